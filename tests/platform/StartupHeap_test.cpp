// The start-up heap warmer: the heap it sets aside is where the calling
// thread's next allocations come from, and its pages get mapped.
#include "platform/StartupHeap.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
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
    std::vector<void *> small;
    for (int i = 0; i < 2000; ++i)
        small.push_back(std::malloc(24 + (i % 7) * 16));
    for (std::size_t i = 0; i < small.size(); i += 2)
        std::free(small[i]);

    platform::CStartupHeapWarmer warmer(std::size_t(48) << 20);
    if (!warmer.begin())
        GTEST_SKIP() << "no heap of the C library's own here (a sanitizer's allocator)";
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(warmer.begin()) % page, 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(warmer.end()) % page, 0u);
    EXPECT_GE(static_cast<std::size_t>(warmer.end() - warmer.begin()), (std::size_t(48) << 20) - 2 * page);

    // A block larger than any free piece the heap had before comes out of
    // the set-aside stretch (which may start inside the page before the
    // first whole one).
    char *block = static_cast<char *>(std::malloc(std::size_t(16) << 20));
    ASSERT_NE(block, nullptr);
    EXPECT_GE(block + page, warmer.begin());
    EXPECT_LE(block + (std::size_t(16) << 20), warmer.end());
    block[0] = 1;
    warmer.MapInBackground();

    bool mapped = false;
    for (int wait = 0; wait < 500 && !mapped; ++wait)
    {
        mapped = AllResident(warmer.begin(), warmer.end());
        if (!mapped)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(mapped);
    std::free(block);
    for (std::size_t i = 1; i < small.size(); i += 2)
        std::free(small[i]);
}

TEST(StartupHeapWarmer, TooLittleToSetAsideDoesNothing)
{
    platform::CStartupHeapWarmer warmer(4096);
    EXPECT_EQ(warmer.begin(), nullptr);
    EXPECT_EQ(warmer.end(), nullptr);
}

} // namespace StartupHeap_test
