#include "platform/StartupHeap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace platform
{
namespace
{

// The allocator maps every block of 128 KB and more apart from the heap
// until a freed one shows it that the program uses large blocks: from then
// on blocks below the freed one's size come from the heap. A block of the
// largest size it adapts to (32 MB), taken and freed at once, moves that
// threshold now rather than at the program's first freed picture, so that
// the few large blocks below come from the heap, one after another, instead
// of thousands of small ones that each cost a fault for their header.
constexpr std::size_t kThresholdBlockBytes = 32 * 1024 * 1024 - 64 * 1024;
constexpr std::size_t kBlockBytes = 8 * 1024 * 1024;
// Pages mapped per call: the call holds the process's memory map for
// reading, and every file or block the program maps meanwhile waits for it;
// small steps keep those waits short and let a stop request through soon.
constexpr std::size_t kStepBytes = 256 * 1024;

constexpr bool SanitizedBuild()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

} // namespace

CStartupHeapWarmer::CStartupHeapWarmer(std::size_t bytes)
{
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    if (SanitizedBuild() || bytes < kBlockBytes)
        return;
    // Written to, so that the compiler keeps the pair it could otherwise
    // drop as unused.
    if (auto *threshold = static_cast<volatile char *>(std::malloc(kThresholdBlockBytes)))
    {
        threshold[0] = 0;
        std::free(const_cast<char *>(threshold));
    }
    // The blocks are freed again at once, but one more block of the same
    // size, taken after them from the heap's top and kept until the end,
    // keeps them from joining the top, where the allocator would hand them
    // back to the system straight away (a small block would not do: it may
    // come from a free piece further down). Freed, they form one free
    // stretch that later allocations of this thread are cut from.
    std::vector<char *> blocks;
    blocks.reserve(bytes / kBlockBytes);
    for (std::size_t taken = 0; taken + kBlockBytes <= bytes; taken += kBlockBytes)
    {
        void *block = std::malloc(kBlockBytes);
        if (!block)
            break;
        blocks.push_back(static_cast<char *>(block));
    }
    m_pPlug = std::malloc(kBlockBytes);
    if (blocks.empty() || !m_pPlug)
    {
        for (char *block : blocks)
            std::free(block);
        return;
    }
    const auto [low, high] = std::minmax_element(blocks.cbegin(), blocks.cend());
    const auto first = reinterpret_cast<std::uintptr_t>(*low);
    const std::size_t span = static_cast<std::size_t>(*high - *low) + kBlockBytes;
    // Only a stretch without holes is mapped: blocks from anywhere else
    // (memory mapped apart, a heap that could not grow in place) are left
    // as they are.
    const auto *plug = static_cast<const char *>(m_pPlug);
    const bool contiguous = span <= blocks.size() * (kBlockBytes + 64) && plug > *high &&
                            static_cast<std::size_t>(plug - *high) <= kBlockBytes + 64;
    for (char *block : blocks)
        std::free(block);
    if (!contiguous)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = (first + page - 1) & ~(page - 1);
    const auto end = (first + span) & ~(page - 1);
    if (end <= begin)
        return;
    m_pBegin = reinterpret_cast<char *>(begin);
    m_pEnd = reinterpret_cast<char *>(end);
#else
    (void)bytes;
#endif
}

void CStartupHeapWarmer::MapInBackground()
{
    if (m_pBegin && !m_Thread.joinable())
        m_Thread = std::thread([this] { MapPages(); });
}

CStartupHeapWarmer::~CStartupHeapWarmer()
{
    m_bStop.store(true, std::memory_order_relaxed);
    if (m_Thread.joinable())
        m_Thread.join();
    std::free(m_pPlug);
}

void CStartupHeapWarmer::MapPages()
{
#if defined(MADV_POPULATE_WRITE)
    // Mapping a page for writing leaves its contents as they are (a fresh
    // page reads as zeros either way), so it does not matter whether the
    // GUI thread has taken it meanwhile. A kernel without the request says
    // so at the first call.
#if defined(MADV_HUGEPAGE)
    // Large pages cover only whole 2 MB steps of addresses. A system that
    // offers none, or none on request, keeps small pages, which work as well.
    constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
    const auto largeBegin = (reinterpret_cast<std::uintptr_t>(m_pBegin) + kLargePage - 1) & ~(kLargePage - 1);
    const auto largeEnd = reinterpret_cast<std::uintptr_t>(m_pEnd) & ~(kLargePage - 1);
    if (largeEnd > largeBegin)
        madvise(reinterpret_cast<void *>(largeBegin), largeEnd - largeBegin, MADV_HUGEPAGE);
#endif
    for (char *at = m_pBegin; at < m_pEnd && !m_bStop.load(std::memory_order_relaxed); at += kStepBytes)
    {
        const std::size_t length = std::min<std::size_t>(kStepBytes, static_cast<std::size_t>(m_pEnd - at));
        if (madvise(at, length, MADV_POPULATE_WRITE) != 0)
            return;
    }
#endif
}

} // namespace platform
