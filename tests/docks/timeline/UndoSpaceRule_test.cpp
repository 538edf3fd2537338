// The rule that keeps the undo points within the user's limits, and what it
// measures: the folders' size and the free space of their drive.
#include "docks/timeline/UndoSpaceRule.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace UndoSpaceRule_test
{
namespace
{
// Checks the arithmetic that says how many undo points to drop and the two measurements behind it.
// The rule itself is driven through a table of plain numbers, so that test touches no disk. The
// other tests measure files written to a temporary folder and the free space of the test home's
// drive. The free-space query can be swapped and stays swapped between calls, so the test that
// replaces it has to put the usual one back.
void WriteFile(const QString &path, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT leaves only this helper, so the calling test would run on and report a wrong
    // size as well.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(bytes));
}
} // namespace

TEST(UndoSpaceRule, CountTable)
{
    const struct
    {
        double used, free;
        // The highest index, not a count: last 3 means four undo points. In the first row 2 GB / 4
        // is 0.5 GB each and 2 - 1 = 1 GB is missing, so two go.
        int last, maxCount;
        double minFree;
        int expected;
        const char *why;
    } cases[] = {
        {2, 1, 3, 50, 2, 2, "1 GB missing, 0.5 GB per undo point"},
        {2, 10, 3, 1, 0, 3, "four undo points, one allowed"},
        {2, 0, 3, 1, 5, -1, "a full drive is not measured as free"},
        {2, 10, 0, 1, 20, -1, "the only undo point stays"},
        {0, 10, 3, 1, 20, -1, "nothing used, nothing to free"},
        {2, -1, 3, 1, 5, -1, "a failed free-space query removes nothing"},
        {2, 10, 3, 4, 5, -1, "within both limits"},
        {2, 10, 4, 4, 5, 1, "one over the count"},
        {4, 1, 3, 3, 3.5, 2, "the larger of count (1) and space (2.5 -> 2)"},
        {4, 5, 3, 1, 5.5, 3, "the larger of count (3) and space (0.5 -> 0)"},
        {4, 1, 3, 50, 1.9, 0, "less missing than one undo point: nothing whole to remove"},
        {1e-9, 1, 3, 50, 1e6, 3, "never more than all but the newest"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UndoPointsToRemove(c.used, c.free, c.last, c.maxCount, c.minFree), c.expected) << c.why;
}

TEST(UndoSpaceRule, FolderSizeCountsEveryFileBelowTheUndoPoints)
{
    QTemporaryDir settings;
    const QString root = settings.path() + QLatin1Char('/');
    // A GB is 2^30 bytes here: 0.5 + 0.25 in temp0 and 0.25 in temp2 make 1.0.
    WriteFile(root + QStringLiteral("temp0/undo.dat"), 1 << 29);
    WriteFile(root + QStringLiteral("temp0/undo.vorneldata/.hidden"), 1 << 28);
    WriteFile(root + QStringLiteral("temp2/a/b/deep.bin"), 1 << 28);
    WriteFile(root + QStringLiteral("temp3/beyond.bin"), 1 << 30);
    WriteFile(root + QStringLiteral("other/not.bin"), 1 << 30);

    EXPECT_DOUBLE_EQ(UndoPointsSizeGB(root, 2), 1.0) << "temp1 is missing and adds nothing; temp3 is past the last";
    EXPECT_DOUBLE_EQ(UndoPointsSizeGB(root, 0), 0.75);
    EXPECT_LT(UndoPointsSizeGB(root, -1), 0.0);
    EXPECT_EQ(UndoPointFolder(root, 12), root + QStringLiteral("temp12"));
}

TEST(UndoSpaceRule, FreeSpaceFromTheEngineInGigabytes)
{
    const QString home = QString::fromStdString(testsupport::TestHomeFolder());
    EXPECT_GT(UndoFreeSpaceGB(home), 0.0);
    EXPECT_EQ(UndoFreeSpaceGB(QStringLiteral("/no/such/folder/anywhere")), -1.0) << "a failure stays -1";

    SetUndoFreeSpaceQuery([](const QString &) { return 2048.0 / 1024.0; });
    EXPECT_EQ(UndoFreeSpaceGB(home), 2.0);
    // Null brings the usual query back; without this, later tests in the process would still be
    // told 2 GB.
    SetUndoFreeSpaceQuery(nullptr);
    EXPECT_NE(UndoFreeSpaceGB(home), 2.0);
}

} // namespace UndoSpaceRule_test
