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

std::uintptr_t Address(const void *pointer)
{
    return reinterpret_cast<std::uintptr_t>(pointer);
}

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
    // The blocks stay taken until the helper thread has mapped their pages,
    // so that it writes only to memory it holds, and are freed then. One
    // more block of the same size, taken after them from the heap's top and
    // kept until the end, keeps them from joining the top, where the
    // allocator would hand them back to the system straight away (a small
    // block would not do: it may come from a free piece further down).
    // Freed, they form one free stretch that later allocations of this
    // thread are cut from.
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
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = (first + page - 1) & ~(page - 1);
    const auto end = (first + span) & ~(page - 1);
    if (!contiguous || end <= begin)
    {
        for (char *block : blocks)
            std::free(block);
        return;
    }
    // Freed in the order of their addresses, each joins the one before.
    std::sort(blocks.begin(), blocks.end());
    m_Blocks = std::move(blocks);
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

void CStartupHeapWarmer::WaitUntilMapped()
{
    if (m_Thread.joinable())
        m_Thread.join();
}

CStartupHeapWarmer::~CStartupHeapWarmer()
{
    m_bStop.store(true, std::memory_order_relaxed);
    WaitUntilMapped();
    for (std::size_t i = m_iFreedBlocks; i < m_Blocks.size(); ++i)
        std::free(m_Blocks[i]);
    std::free(m_pPlug);
}

void CStartupHeapWarmer::MapPages()
{
#if defined(MADV_HUGEPAGE)
    // Large pages cover only whole 2 MB steps of addresses. A system that
    // offers none, or none on request, keeps small pages, which work as well.
    constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
    auto largeBegin = (Address(m_pBegin) + kLargePage - 1) & ~(kLargePage - 1);
    auto largeEnd = Address(m_pEnd) & ~(kLargePage - 1);
    if (largeEnd > largeBegin)
        madvise(reinterpret_cast<void *>(largeBegin), largeEnd - largeBegin, MADV_HUGEPAGE);
    else
        largeBegin = largeEnd = 0;
#else
    const std::uintptr_t largeBegin = 0, largeEnd = 0;
#endif
    // Each block goes back to the heap as soon as its pages are mapped, so
    // the GUI thread finds the first ones while the rest are still mapped.
    for (; m_iFreedBlocks < m_Blocks.size() && !m_bStop.load(std::memory_order_relaxed); ++m_iFreedBlocks)
    {
        char *const block = m_Blocks[m_iFreedBlocks];
        const std::uintptr_t from = std::max(Address(block), Address(m_pBegin));
        const std::uintptr_t to = std::min(Address(block) + kBlockBytes, Address(m_pEnd));
        const std::uintptr_t lowEnd = std::clamp(largeBegin, from, to);
        const std::uintptr_t highBegin = std::clamp(largeEnd, lowEnd, to);
        RequestPages(from, lowEnd);
        TouchPages(lowEnd, highBegin);
        RequestPages(highBegin, to);
        std::free(block);
    }
}

// The large pages are mapped by writing to them, one store per small page,
// not by asking the system to map the range: that request holds the
// process's memory map while it runs, and each thread the GUI thread starts
// and each block it maps meanwhile waited for all of it, under X most of the
// engine's start. A write fault holds only this stretch of the map. The
// bytes written lie in the block being mapped, which is still this
// warmer's own.
void CStartupHeapWarmer::TouchPages(std::uintptr_t from, std::uintptr_t to) const
{
    if (from >= to)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    *reinterpret_cast<volatile char *>(from) = 0;
    for (std::uintptr_t at = (from + page) & ~(page - 1); at < to; at += page)
        *reinterpret_cast<volatile char *>(at) = 0;
}

// The few small pages at the stretch's ends, outside the large ones: a
// small page's write fault costs more than a request for many, and the
// short steps keep the map held only briefly. A request leaves the contents
// as they are, so it may cover the bytes around the block.
void CStartupHeapWarmer::RequestPages(std::uintptr_t from, std::uintptr_t to) const
{
#if defined(MADV_POPULATE_WRITE)
    if (from >= to)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = std::max(from & ~(page - 1), Address(m_pBegin));
    const std::uintptr_t end = std::min((to + page - 1) & ~(page - 1), Address(m_pEnd));
    for (std::uintptr_t at = begin; at < end; at += kStepBytes)
        if (madvise(reinterpret_cast<void *>(at), std::min<std::uintptr_t>(kStepBytes, end - at),
                    MADV_POPULATE_WRITE) != 0)
            return;
#else
    (void)from;
    (void)to;
#endif
}

} // namespace platform
