// Work memory: where an engine call gets its large, short-lived buffers (a
// blur's temporary plane, a luminance plane, a result image kept apart from
// the source). The first touch of freshly mapped memory costs a page fault per
// page, and on a 24-megapixel image those faults cost more than the pixel
// work; so blocks come with their pages already mapped, and a released block
// is kept for the next call that fits into it, up to a budget. Beyond the
// budget, and at MP_UI_Exit, the memory goes back to the system.
//
// Any thread may take and give back blocks at once (band jobs, alignment
// groups); a block belongs to whoever holds its MP_WorkBlock.
#pragma once

#include <cstddef>

// One block. A failed request leaves the handle empty; the caller reports
// MP_OUTOFMEMORY before it writes anything.
class MP_WorkBlock
{
public:
    MP_WorkBlock() = default;
    explicit MP_WorkBlock(size_t bytes) { acquire(bytes); }
    ~MP_WorkBlock() { release(); }
    MP_WorkBlock(MP_WorkBlock &&other) noexcept;
    MP_WorkBlock &operator=(MP_WorkBlock &&other) noexcept;
    MP_WorkBlock(const MP_WorkBlock &) = delete;
    MP_WorkBlock &operator=(const MP_WorkBlock &) = delete;

    // Gives back what the handle holds, then takes a block of at least
    // `bytes` bytes (0 counts as 1). False, holding nothing, when there is no
    // memory for it. The content is whatever its last user left.
    bool acquire(size_t bytes);
    // Gives the block back (kept for reuse or returned to the system).
    void release();

    void *data() const { return m_pData; }
    template <class T> T *as() const { return static_cast<T *>(m_pData); }
    size_t size() const { return m_size; }
    explicit operator bool() const { return m_pData != nullptr; }

private:
    void *m_pData = nullptr;
    size_t m_size = 0;
};

// Bytes of released blocks kept for reuse at most. The default is a quarter
// of physical memory; lowering it gives the excess back at once.
void MP_UI_SetWorkMemoryBudget(size_t bytes);
size_t MP_UI_GetWorkMemoryBudget();

// Bytes kept for reuse, and bytes held by callers, right now.
size_t MP_GetWorkMemoryCached();
size_t MP_GetWorkMemoryInUse();

// Gives every kept block back to the system (blocks held by callers come
// back later and are kept again). MP_UI_Exit runs it.
void MP_FreeWorkMemory();

// For tests that drive the out-of-memory paths: asked before every hand-out,
// kept block or fresh; false makes that request fail. Null removes it.
using MP_WorkMemoryGate = bool (*)();
void MP_SetWorkMemoryGate(MP_WorkMemoryGate gate);
