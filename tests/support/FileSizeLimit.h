// While it lives, files may grow to a given size only, and a write beyond
// fails instead of ending the program: a full disk that even root cannot
// ignore.
#pragma once

#include <sys/resource.h>

namespace testsupport
{
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t bytes);
    ~CFileSizeLimit();
    CFileSizeLimit(const CFileSizeLimit &) = delete;
    CFileSizeLimit &operator=(const CFileSizeLimit &) = delete;

private:
    rlimit m_Saved{};
    void (*m_OldHandler)(int) = nullptr;
};

class COneMegabyteFiles : public CFileSizeLimit
{
public:
    COneMegabyteFiles() : CFileSizeLimit(1 << 20) {}
};
} // namespace testsupport
