/*
 * Checks the platform layer against the running system: clock, program folder, memory, disk and
 * error texts, where only relations between the reported values can be tested. It also checks the
 * support code that other tests lean on, namely the temporary home folder and the gradient images.
 * The last test changes HOME, which the whole process shares, and puts it back before it ends.
 */
#include "platform/Platform.h"
#include "platform/SettingsFolder.h"

#include "tests/support/TestHome.h"
#include "tests/support/TestImages.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace Platform_test
{
TEST(Platform, CounterIsMonotonic)
{
    const int64_t a = platform::PerformanceCounter();
    const int64_t b = platform::PerformanceCounter();
    // Two readings may fall within one tick, so equal values pass; only a step backwards fails.
    EXPECT_LE(a, b);
    EXPECT_GT(platform::PerformanceFrequency(), 0);
}

TEST(Platform, ProgramFolderHoldsTheRunningProgram)
{
    const QString folder = QString::fromStdString(platform::ProgramFolder());
    ASSERT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
    // glibc takes this name from the last path component of argv[0], so joining it to the folder
    // must lead to an existing file.
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QString::fromLocal8Bit(program_invocation_short_name))).isFile());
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

// Tests compare engine means against these fixtures, so the stated mean must
// hold exactly in every layout and for odd and even heights alike.
TEST(TestImages, GradientsHoldTheirStatedMean)
{
    // Height 1 has no second row to differ from the first, so the flatness check further down
    // leaves it out.
    for (int height : {1, 2, 5, 6, 101}) {
        double sumRGB = 0.0, sumGrey = 0.0, sumFloat = 0.0, sumARGB = 0.0;
        const testsupport::ImageRGB16 rgb = testsupport::MakeGradientRGB16(3, height, 20000, 30001);
        const testsupport::ImageGrey16 grey = testsupport::MakeGradientGrey16(3, height, 20000, 30001);
        const testsupport::ImageFloat flt = testsupport::MakeGradientFloat(3, height, 3, 0.25f, 0.5f);
        const testsupport::ImageARGB32 argb = testsupport::MakeGradientARGB32(3, height, 100, 77);
        for (uint16_t v : rgb.pixels)
            sumRGB += v;
        for (uint16_t v : grey.pixels)
            sumGrey += v;
        for (float v : flt.pixels)
            sumFloat += v;
        for (uint32_t v : argb.pixels) {
            EXPECT_EQ(v >> 24, 0xFFu);
            // Only the three colour bytes are added, alpha being checked apart, so the mean below
            // divides by three times the pixel count.
            sumARGB += (double)((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF);
        }
        // Sums of whole numbers this small are exact in a double, so the means can be compared for
        // equality; the float image gets a tolerance for rounding.
        EXPECT_EQ(sumRGB / rgb.pixels.size(), 20000.0) << height;
        EXPECT_EQ(sumGrey / grey.pixels.size(), 20000.0) << height;
        EXPECT_NEAR(sumFloat / flt.pixels.size(), 0.25, 1e-7) << height;
        EXPECT_EQ(sumARGB / (3.0 * argb.pixels.size()), 100.0) << height;
        if (height > 1) {
            EXPECT_NE(grey.at(0, 0), grey.at(0, height - 1)) << "a gradient, not a flat image";
        }
    }
}

// An empty or missing HOME never puts the settings folder at the file-system
// root: the account's home from the system stands in for it.
TEST(SettingsFolder, EmptyHomeFallsBackToTheAccountsHome)
{
    const QByteArray saved = qgetenv("HOME");
    // The account is looked up by user id before HOME is touched, so a failed lookup leaves the
    // environment as it was.
    const passwd *account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    const QString expected =
        QDir(QString::fromLocal8Bit(account->pw_dir)).absoluteFilePath(QStringLiteral("Vornel Qel"));
    for (bool unset : {false, true}) {
        if (unset)
            qunsetenv("HOME");
        else
            qputenv("HOME", QByteArray());
        const QString folder = platform::SettingsFolder();
        EXPECT_EQ(folder, expected);
        // This is the path that joining the folder name to an empty home would give.
        EXPECT_NE(folder, QStringLiteral("/Vornel Qel"));
        EXPECT_TRUE(platform::SettingsFilePath(QStringLiteral("kernel.ini")).startsWith(expected));
    }
    qputenv("HOME", saved);
    // With HOME back the answer follows it again, so the fallback must not be remembered between
    // calls.
    EXPECT_EQ(platform::SettingsFolder(), QDir(QString::fromLocal8Bit(saved)).absoluteFilePath(QStringLiteral("Vornel Qel")));
}

} // namespace Platform_test
