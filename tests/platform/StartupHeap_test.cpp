// The start-up heap warmer: the heap it sets aside is where the calling
// thread's next allocations come from once its pages are mapped.
#include "platform/StartupHeap.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace StartupHeap_test
{
namespace
{
bool AllResident(const char *begin, const char *end)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident((static_cast<std::size_t>(end - begin) + page - 1) / page);
    if (mincore(const_cast<char *>(begin), static_cast<std::size_t>(end - begin), resident.data()) != 0)
        return false;
    for (unsigned char flag : resident)
        if (!(flag & 1))
            return false;
    return true;
}
} // namespace

TEST(StartupHeapWarmer, SetsHeapAsideAndMapsIt)
{
    // Small free pieces lower down, as any running program has: a small
    // block taken to cap the stretch would come from one of them.
    // The odd ones stay taken through the test and are freed on every way
    // out of it, a skip or a failed assertion included.
    struct SSmallBlocks
    {
        std::vector<void *> blocks;
        ~SSmallBlocks()
        {
            for (std::size_t i = 1; i < blocks.size(); i += 2)
                std::free(blocks[i]);
        }
    } small;
    for (int i = 0; i < 2000; ++i)
        small.blocks.push_back(std::malloc(24 + (i % 7) * 16));
    for (std::size_t i = 0; i < small.blocks.size(); i += 2)
        std::free(small.blocks[i]);

    platform::CStartupHeapWarmer warmer(std::size_t(48) << 20);
    if (!warmer.begin())
        GTEST_SKIP() << "no heap of the C library's own here (a sanitizer's allocator)";
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(warmer.begin()) % page, 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(warmer.end()) % page, 0u);
    EXPECT_GE(static_cast<std::size_t>(warmer.end() - warmer.begin()), (std::size_t(48) << 20) - 2 * page);

    // Until its pages are mapped the stretch stays set aside: the helper
    // thread writes to it then. A block larger than any free piece the heap
    // had before comes from elsewhere meanwhile...
    const auto inStretch = [&](const char *block) {
        // The stretch may start inside the page before its first whole one.
        return block + page >= warmer.begin() && block + (std::size_t(16) << 20) <= warmer.end();
    };
    char *early = static_cast<char *>(std::malloc(std::size_t(16) << 20));
    ASSERT_NE(early, nullptr);
    EXPECT_FALSE(inStretch(early));
    std::free(early);

    // ...and from the stretch once it is mapped.
    warmer.MapInBackground();
    warmer.WaitUntilMapped();
    EXPECT_TRUE(AllResident(warmer.begin(), warmer.end()));
    char *block = static_cast<char *>(std::malloc(std::size_t(16) << 20));
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(inStretch(block));
    block[0] = 1;
    std::free(block);
}

TEST(StartupHeapWarmer, TooLittleToSetAsideDoesNothing)
{
    platform::CStartupHeapWarmer warmer(4096);
    EXPECT_EQ(warmer.begin(), nullptr);
    EXPECT_EQ(warmer.end(), nullptr);
}

} // namespace StartupHeap_test
