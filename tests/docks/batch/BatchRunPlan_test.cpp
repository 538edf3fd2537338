// The batch run's pure rules: which file a box is written to, and the
// progress line with its estimate of the time left.
#include "docks/batch/BatchRunPlan.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace BatchRunPlan_test
{
namespace
{
// Creates an empty file. A failed ASSERT returns only from this helper, so the calling test runs
// on with the failure recorded.
void Touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
}

TEST(BatchRunNames, NormalModeTakesTheFirstFreeNameAnd32BitReplacesOnlyOlderFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    // With a.jpg and a_0.jpg both taken, a .jpg result has to count on to a_1.jpg. For .exr and
    // .tif only the plain name is taken, so the 32-bit cases show either a replacement or the
    // first counter, _0. b.tif has another base name and must not matter.
    for (const char *name : {"a.jpg", "a_0.jpg", "a.exr", "a.tif", "b.tif"})
        Touch(folder + QLatin1Char('/') + QLatin1String(name));
    const QStringList none;
    const QStringList wroteA = {folder + "/a.exr", folder + "/a.tif"};

    struct Case
    {
        const char *extension;
        bool hdr32;
        QStringList written;
        const char *expected;
        const char *why;
    } cases[] = {
        {".jpg", false, none, "a_1.jpg", "a.jpg and a_0.jpg exist"},
        {".png", false, none, "a.png", "nothing of that name yet"},
        {".exr", true, none, "a.exr", "a 32-bit file from before the run is replaced"},
        {".tif32", true, none, "a.tif", "the float TIFF is stored as .tif"},
        {".exr", true, wroteA, "a_0.exr", "a result of this run is never replaced"},
        {".tif32", true, wroteA, "a_0.tif", "the same for the float TIFF's stored name"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NextFreeOutputName(folder, "a", c.extension, c.hdr32, c.written),
                  folder + QLatin1Char('/') + QLatin1String(c.expected))
            << c.why;
}

TEST(BatchRunNames, TheFloatTiffIsHandedToItsWriterByItsOwnEnding)
{
    // Only the ending is swapped; the counter _0 in the name stays. Other formats pass through
    // unchanged.
    EXPECT_EQ(HDRWriterPath("/t/a_0.tif", ".tif32"), "/t/a_0.tif32");
    EXPECT_EQ(HDRWriterPath("/t/a.pfm", ".pfm"), "/t/a.pfm");
}

TEST(BatchRunProgress, TheLineEstimatesTheTimeLeftFromTheAverageBox)
{
    struct Case
    {
        // The time left is totalMs / done * (active - done). For 2 of 4 boxes after 250000 ms that
        // is 125 s a box, so 250 s or 4 minutes 10 seconds. Fractions are cut off, not rounded:
        // 1500 ms gives 1 second.
        int done;
        int active;
        double totalMs;
        const char *expected;
    } cases[] = {
        // 60 s left: whole minutes only, with their trailing blank.
        {1, 3, 30000, "1/3 abgeschlossen - geschätze Restzeit: 1 Minute "},
        {1, 2, 125000, "1/2 abgeschlossen - geschätze Restzeit: 2 Minuten 5 Sekunden"},
        {1, 2, 1500, "1/2 abgeschlossen - geschätze Restzeit: 1 Sekunde"},
        {2, 4, 250000, "2/4 abgeschlossen - geschätze Restzeit: 4 Minuten 10 Sekunden"},
        // Less than a second left, and nothing left: no estimate.
        {1, 2, 500, "1/2 abgeschlossen"},
        {3, 3, 90000, "3/3 abgeschlossen"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BatchProgressLine(c.done, c.active, c.totalMs), QString::fromUtf8(c.expected))
            << c.done << "/" << c.active << " after " << c.totalMs << " ms";
}
} // namespace

} // namespace BatchRunPlan_test
