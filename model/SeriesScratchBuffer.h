// The series' reserve of 168,000,000 bytes, held while at least one loading
// or synthetic-exposure operation runs, with the number of its users. Its
// content is never used: holding it keeps that much memory free for the
// operation's own buffers until it is given back.
#pragma once

#include <cstdint>

class CSeriesScratchBuffer
{
public:
    static constexpr uint64_t kBytes = 168000000;

    CSeriesScratchBuffer() = default;
    ~CSeriesScratchBuffer();
    CSeriesScratchBuffer(const CSeriesScratchBuffer &) = delete;
    CSeriesScratchBuffer &operator=(const CSeriesScratchBuffer &) = delete;

    // Allocates the buffer when there is none and counts one more user, also
    // when the allocation failed; false when no buffer exists afterwards (the
    // caller still releases).
    bool Acquire();
    // With no user nothing happens and 0 is returned; otherwise one user
    // less, the buffer freed when none is left. Returns the remaining count.
    unsigned Release();

    unsigned UseCount() const { return m_iUsers; }
    bool HasBuffer() const { return m_pBuffer != nullptr; }

private:
    unsigned char *m_pBuffer = nullptr;
    unsigned m_iUsers = 0;
};
