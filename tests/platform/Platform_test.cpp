#include "platform/Platform.h"

#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(Platform, CounterIsMonotonic)
{
    const int64_t a = platform::PerformanceCounter();
    const int64_t b = platform::PerformanceCounter();
    EXPECT_LE(a, b);
    EXPECT_GT(platform::PerformanceFrequency(), 0);
}

TEST(Platform, MemoryAndDiskAreReported)
{
    platform::MemoryStatus memory;
    ASSERT_TRUE(platform::QueryMemoryStatus(memory));
    EXPECT_GT(memory.totalPhysical, 0u);
    EXPECT_LE(memory.availablePhysical, memory.totalPhysical);
    EXPECT_LE(memory.memoryLoad, 100u);

    platform::DiskSpace disk;
    ASSERT_TRUE(platform::QueryDiskSpace(testsupport::TestHomeFolder(), disk));
    EXPECT_GT(disk.totalBytes, 0u);
    EXPECT_FALSE(platform::QueryDiskSpace("/no/such/folder/anywhere", disk));
}

TEST(Platform, ErrorTextsAreReadable)
{
    EXPECT_FALSE(platform::SystemErrorText(ENOENT).empty());
}

TEST(TestHome, HomeIsTheTemporaryFolder)
{
    EXPECT_EQ(std::string(getenv("HOME")), testsupport::TestHomeFolder());
}
