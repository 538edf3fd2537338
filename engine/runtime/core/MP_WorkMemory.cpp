#include "engine/runtime/core/MP_WorkMemory.h"

#include "platform/Platform.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>

// AddressSanitizer cannot see into mapped pages: there the blocks come from
// the C library, and kept blocks and the unused tail of a block are poisoned,
// so that a read past a request or after its release is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define MP_WORKMEMORY_ASAN 1
#include <sanitizer/asan_interface.h>
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MP_WORKMEMORY_ASAN 1
#include <sanitizer/asan_interface.h>
#endif
#endif

namespace
{
struct KeptBlock
{
    void *data = nullptr;
    size_t size = 0;
    uint64_t lastUse = 0; // the oldest goes first when the budget is exceeded
};

// Kept blocks at most: an engine call holds a handful at a time, and a full
// table gives up its oldest block rather than allocating.
constexpr int kMaxKept = 64;
// A kept block serves a smaller request only while the waste stays below the
// request itself or this much: a big plane must not go to a small table and
// leave the next big request to fresh memory.
constexpr size_t kSlack = size_t(1) << 20;

std::mutex g_lock;
KeptBlock g_kept[kMaxKept];
int g_keptCount = 0;
size_t g_keptBytes = 0;
size_t g_inUseBytes = 0;
uint64_t g_clock = 0;
size_t g_budget = 0;
bool g_budgetSet = false; // until set, the default applies
std::atomic<MP_WorkMemoryGate> g_gate{nullptr};

size_t defaultBudget()
{
    platform::MemoryStatus status;
    if (platform::QueryMemoryStatus(status) && status.totalPhysical > 0)
        return (size_t)(status.totalPhysical / 4);
    return size_t(1) << 30;
}

size_t budgetLocked()
{
    if (!g_budgetSet) {
        g_budget = defaultBudget();
        g_budgetSet = true;
    }
    return g_budget;
}

size_t roundToPages(size_t bytes)
{
#ifdef MP_WORKMEMORY_ASAN
    return std::max<size_t>(bytes, 1); // exact: the sanitizer checks the request's end
#else
    const size_t page = platform::PageBytes();
    bytes = std::max<size_t>(bytes, 1);
    if (bytes > SIZE_MAX - page)
        return 0;
    return (bytes + page - 1) / page * page;
#endif
}

void *mapBlock(size_t size)
{
#ifdef MP_WORKMEMORY_ASAN
    return std::malloc(size);
#else
    return platform::MapPrefaultedPages(size);
#endif
}

void unmapBlock(void *data, size_t size)
{
#ifdef MP_WORKMEMORY_ASAN
    (void)size;
    std::free(data);
#else
    platform::UnmapPages(data, size);
#endif
}

void poison(void *data, size_t size)
{
#ifdef MP_WORKMEMORY_ASAN
    ASAN_POISON_MEMORY_REGION(data, size);
#else
    (void)data;
    (void)size;
#endif
}

void unpoison(void *data, size_t size)
{
#ifdef MP_WORKMEMORY_ASAN
    ASAN_UNPOISON_MEMORY_REGION(data, size);
#else
    (void)data;
    (void)size;
#endif
}

void removeKept(int i)
{
    g_keptBytes -= g_kept[i].size;
    g_kept[i] = g_kept[--g_keptCount];
}

int oldestKept()
{
    int oldest = 0;
    for (int i = 1; i < g_keptCount; ++i)
        if (g_kept[i].lastUse < g_kept[oldest].lastUse)
            oldest = i;
    return oldest;
}

// Moves kept blocks into `out` (to be unmapped outside the lock), oldest
// first, until the kept bytes fit `limit`.
int evictLocked(size_t limit, KeptBlock *out)
{
    int n = 0;
    while (g_keptCount > 0 && g_keptBytes > limit) {
        const int i = oldestKept();
        out[n++] = g_kept[i];
        removeKept(i);
    }
    return n;
}

void unmapAll(const KeptBlock *blocks, int count)
{
    for (int i = 0; i < count; ++i) {
        unpoison(blocks[i].data, blocks[i].size);
        unmapBlock(blocks[i].data, blocks[i].size);
    }
}

// The smallest kept block that serves `size` within the slack, or -1.
int bestFitLocked(size_t size)
{
    int best = -1;
    for (int i = 0; i < g_keptCount; ++i) {
        const size_t s = g_kept[i].size;
        if (s < size || s - size > std::max(size, kSlack))
            continue;
        if (best < 0 || s < g_kept[best].size)
            best = i;
    }
    return best;
}

// Fresh memory; when the system refuses, the kept blocks go back first and
// the request is tried once more.
void *freshBlock(size_t size)
{
    void *data = mapBlock(size);
    if (!data) {
        MP_FreeWorkMemory();
        data = mapBlock(size);
    }
    return data;
}
} // namespace

bool MP_WorkBlock::acquire(size_t bytes)
{
    release();
    const MP_WorkMemoryGate gate = g_gate.load();
    if (gate && !gate())
        return false;
    const size_t size = roundToPages(bytes);
    if (size == 0)
        return false;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        const int i = bestFitLocked(size);
        if (i >= 0) {
            m_pData = g_kept[i].data;
            m_size = g_kept[i].size;
            removeKept(i);
            g_inUseBytes += m_size;
        }
    }
    if (!m_pData) {
        m_pData = freshBlock(size);
        if (!m_pData)
            return false;
        m_size = size;
        std::lock_guard<std::mutex> guard(g_lock);
        g_inUseBytes += m_size;
    }
    unpoison(m_pData, m_size);
    poison(static_cast<char *>(m_pData) + std::max<size_t>(bytes, 1), m_size - std::max<size_t>(bytes, 1));
    return true;
}

void MP_WorkBlock::release()
{
    if (!m_pData)
        return;
    void *data = m_pData;
    const size_t size = m_size;
    m_pData = nullptr;
    m_size = 0;
    poison(data, size);

    KeptBlock evicted[kMaxKept + 1];
    int n = 0;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_inUseBytes -= size;
        const size_t budget = budgetLocked();
        if (size > budget) {
            evicted[n++] = KeptBlock{data, size, 0};
        } else {
            if (g_keptCount == kMaxKept) {
                const int i = oldestKept();
                evicted[n++] = g_kept[i];
                removeKept(i);
            }
            g_kept[g_keptCount++] = KeptBlock{data, size, ++g_clock};
            g_keptBytes += size;
            n += evictLocked(budget, evicted + n);
        }
    }
    unmapAll(evicted, n);
}

MP_WorkBlock::MP_WorkBlock(MP_WorkBlock &&other) noexcept
    : m_pData(other.m_pData), m_size(other.m_size)
{
    other.m_pData = nullptr;
    other.m_size = 0;
}

MP_WorkBlock &MP_WorkBlock::operator=(MP_WorkBlock &&other) noexcept
{
    if (this != &other) {
        release();
        m_pData = other.m_pData;
        m_size = other.m_size;
        other.m_pData = nullptr;
        other.m_size = 0;
    }
    return *this;
}

void MP_UI_SetWorkMemoryBudget(size_t bytes)
{
    KeptBlock evicted[kMaxKept];
    int n = 0;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_budget = bytes;
        g_budgetSet = true;
        n = evictLocked(bytes, evicted);
    }
    unmapAll(evicted, n);
}

size_t MP_UI_GetWorkMemoryBudget()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return budgetLocked();
}

size_t MP_GetWorkMemoryCached()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_keptBytes;
}

size_t MP_GetWorkMemoryInUse()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_inUseBytes;
}

void MP_FreeWorkMemory()
{
    KeptBlock evicted[kMaxKept];
    int n = 0;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        n = evictLocked(0, evicted);
    }
    unmapAll(evicted, n);
}

void MP_SetWorkMemoryGate(MP_WorkMemoryGate gate)
{
    g_gate.store(gate);
}
