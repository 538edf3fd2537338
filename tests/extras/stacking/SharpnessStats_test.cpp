// The sharpness check's arithmetic and texts: normalisation and spread, the
// quantile search's stop rule, the report's rows and file, the limit
// question's counts, which frames a limit drops, and the frame list's
// clean-up.
#include "extras/stacking/SharpnessStats.h"
#include "extras/stacking/StackingOptions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace SharpnessStats_test
{
namespace
{
SFrameSharpness Measured(float sharpness, float brightness) { return {sharpness, brightness, true}; }
} // namespace

TEST(SharpnessStats, OneFrameIsItsOwnLimitAndNeverSettlesTheSearch)
{
    const SharpnessStats stats = SharpnessStats::Compute({Measured(3.0f, 0.4f)});
    ASSERT_EQ(stats.v.size(), 1u);
    EXPECT_FLOAT_EQ(stats.v[0], 1.0f);
    EXPECT_FLOAT_EQ(stats.deviation, 0.0f);
    EXPECT_FLOAT_EQ(stats.sigmaLimit, 1.0f);
    // A count of 0 or 1 out of 1 never comes within 0.001 of 0.1, 0.5 or 0.9.
    for (float share : {1.0f - 0.9f, 0.5f, 0.9f})
    {
        int steps = 0;
        const float limit = SharpnessQuantile(stats.v, stats.mean, share, &steps);
        EXPECT_EQ(steps, 2000) << share;
        EXPECT_LT(limit, 1.0f) << share;
        EXPECT_GT(limit, 0.99f) << share;
    }
    EXPECT_EQ(stats.countSigma, 1);
    EXPECT_EQ(stats.count90, 1);
    EXPECT_EQ(stats.count50, 1);
    EXPECT_EQ(stats.count10, 1);
}

TEST(SharpnessStats, DeviationIsTheRootOfTheSumDividedByTheCount)
{
    // Equal brightness: v = (1, 0.5) exactly.
    const SharpnessStats stats = SharpnessStats::Compute({Measured(2.0f, 0.5f), Measured(1.0f, 0.5f)});
    EXPECT_FLOAT_EQ(stats.v[1], 0.5f);
    EXPECT_FLOAT_EQ(stats.minimum, 0.5f);
    EXPECT_FLOAT_EQ(stats.maximum, 1.0f);
    EXPECT_FLOAT_EQ(stats.mean, 0.75f);
    EXPECT_NEAR(stats.deviation, 0.1767767f, 1e-7f);
    EXPECT_NEAR(stats.sigmaLimit, 0.3964466f, 1e-7f);
}

TEST(SharpnessStats, BrightnessScalesTheSharpnessAndAnUnmeasuredFrameCountsAsZero)
{
    // The darker frame is as sharp relative to its brightness.
    const SharpnessStats stats =
        SharpnessStats::Compute({Measured(1.0f, 0.25f - 0.00001f), Measured(2.0f, 0.5f - 0.00001f), {}});
    EXPECT_FLOAT_EQ(stats.v[0], 1.0f);
    EXPECT_FLOAT_EQ(stats.v[1], 1.0f);
    EXPECT_FLOAT_EQ(stats.v[2], 0.0f);
    EXPECT_LT(stats.v[2], stats.Limit(eLIMIT_90));
    EXPECT_LT(stats.v[2], stats.Limit(7)); // the mean
}

TEST(SharpnessStats, AFrameWithoutAFiniteValueCountsAsUnmeasuredAndLeavesTheLimitsFinite)
{
    // A damaged measurement: one NaN or infinite value must not make the
    // largest value, and with it every share and limit, NaN.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        SFrameSharpness odd;
        const char *why;
    } cases[] = {
        {Measured(nan, 0.5f), "NaN sharpness"},
        {Measured(inf, 0.5f), "infinite sharpness"},
        {Measured(1.0f, nan), "NaN brightness"},
        {Measured(1.0f, -0.00001f), "brightness that makes the divisor 0"},
    };
    for (const auto &c : cases)
    {
        const SharpnessStats stats = SharpnessStats::Compute({Measured(2.0f, 0.5f), c.odd, Measured(1.0f, 0.5f)});
        EXPECT_FLOAT_EQ(stats.v[0], 1.0f) << c.why;
        EXPECT_FLOAT_EQ(stats.v[1], 0.0f) << c.why;
        EXPECT_FLOAT_EQ(stats.v[2], 0.5f) << c.why;
        for (float limit : {stats.mean, stats.sigmaLimit, stats.limit90, stats.limit50, stats.limit10})
            EXPECT_TRUE(std::isfinite(limit)) << c.why;
    }
}

TEST(SharpnessStats, QuantileSearchStopsAfterTheStepThatCameClose)
{
    std::vector<float> v;
    for (int i = 1; i <= 10; ++i)
        v.push_back((float)i / 10.0f);
    // Starting at the mean 0.55 exactly half lies below: done at once.
    int steps = 0;
    EXPECT_FLOAT_EQ(SharpnessQuantile(v, 0.55f, 0.5f, &steps), 0.55f);
    EXPECT_EQ(steps, 1);
    // Lowered 0.1 % a step until one value of ten lies below; 0.1 is a hair
    // under the single-precision 1 - 0.9, so that last step raises it again.
    const float limit = SharpnessQuantile(v, 0.55f, 1.0f - 0.9f, &steps);
    EXPECT_LT(steps, 2000);
    EXPECT_GT(limit, 0.2f * 0.999f);
    EXPECT_LE(limit, 0.2f * 1.001f);
}

TEST(SharpnessStats, ReportRowsMarkEveryLimitAFrameReaches)
{
    SharpnessStats stats;
    stats.v = {1.0f, 0.5f, 0.25f};
    stats.minimum = 0.25f;
    stats.maximum = 1.0f;
    stats.mean = 0.5833333f;
    stats.deviation = 0.18f;
    stats.sigmaLimit = 0.2233333f;
    stats.limit90 = 0.25f; // equal to the third frame's value: reached
    stats.limit50 = 0.5f;
    stats.limit10 = 0.9f;
    const QStringList rows = StackingLogRows(stats, {"/f/a.png", "/f/b.png", "/f/c.png"});
    const QString rule(141, QLatin1Char('-'));
    const QStringList expected{
        rule,
        "Sharpness Minimum  : 0.2500000",
        "Sharpness Average  : 0.5833333",
        "Sharpness Maximum  : 1.0000000",
        "Standard Derivation: 0.1800000",
        "",
        "Sigma-percentil: 0.2233333",
        "90-percentil   : 0.2500000",
        "50-percentil   : 0.5000000",
        "10-percentil   : 0.9000000",
        rule,
        "     | Sharpness | Sigma |  90%  |  50%  |  10%  | Filename",
        rule,
        "   1 | 1.0000000 |   +   |   +   |   +   |   +   | /f/a.png",
        "   2 | 0.5000000 |   +   |   +   |   +   |       | /f/b.png",
        "   3 | 0.2500000 |   +   |   +   |       |       | /f/c.png",
        rule,
    };
    EXPECT_EQ(rows, expected);
}

TEST(SharpnessStats, ReportFileIsReplacedWithCrLfLines)
{
    QTemporaryDir folder;
    const QString path = StackingLogPath(folder.path() + "/first.png");
    EXPECT_EQ(path, folder.path() + "/Stacking_log.txt");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and much longer report\n");
    old.close();
    ASSERT_TRUE(WriteStackingLog(path, {"one", "", "two"}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("one\r\n\r\ntwo\r\n"));
    // A folder in its place cannot be written: nothing, and false.
    QTemporaryDir blocked;
    ASSERT_TRUE(QDir(blocked.path()).mkdir("Stacking_log.txt"));
    EXPECT_FALSE(WriteStackingLog(blocked.path() + "/Stacking_log.txt", {"x"}));
}

TEST(SharpnessStats, LimitQuestionTakesNineValuesInOrder)
{
    SharpnessStats stats;
    stats.v = {1.0f, 0.8f, 0.6f, 0.1f};
    stats.countSigma = 3;
    stats.count90 = 4;
    stats.count50 = 2;
    stats.count10 = 1;
    EXPECT_EQ(ApplySharpnessCounts("%1/%2 %3/%4 %5/%6 %7/%8 %9", stats, "/f/Stacking_log.txt"),
              QString("3/4 4/4 2/4 1/4 /f/Stacking_log.txt"));
    // Without placeholders the question stays as it is.
    EXPECT_EQ(ApplySharpnessCounts("Welche Schärfegrenze möchten Sie festlegen?", stats, "/r"),
              QString("Welche Schärfegrenze möchten Sie festlegen?"));
}

TEST(SharpnessStats, RemovalDropsOnlyValuesBelowTheLimitAndNeverTheLastFrame)
{
    SharpnessStats stats;
    stats.v = {0.5f, 1.0f, 0.25f, 0.4f};
    QStringList frames{"a", "b", "c", "d"};
    RemoveUnsharpFrames(frames, stats, {}, 0.4f);
    EXPECT_EQ(frames, (QStringList{"a", "b", "d"})); // 0.4 equals the limit and stays

    SharpnessStats lone;
    lone.v = {0.0f};
    QStringList one{"only.png"};
    RemoveUnsharpFrames(one, lone, {}, 0.5f);
    EXPECT_EQ(one, QStringList{"only.png"});
}

TEST(StackingFrames, CleanUpDropsTextFilesButNeverTheLastEntry)
{
    struct SCase
    {
        QStringList chosen;
        QStringList kept;
        const char *why;
    };
    const SCase cases[] = {
        {{"a.TXT", "b.jpg", "c.txt"}, {"a.TXT", "b.jpg"}, "the ending is compared case-sensitively"},
        {{"x.txt"}, {"x.txt"}, "the last entry stays"},
        {{"d\\e.log", "f.dat"}, {"d/e.log"}, "one of two goes, the other is the last; slashes turned"},
    };
    for (const SCase &c : cases)
    {
        QStringList frames = c.chosen;
        CleanUpFrameList(frames);
        EXPECT_EQ(frames, c.kept) << c.why;
    }
}

TEST(StackingFrames, CleanUpTouchesOnlyTheFirst30000Entries)
{
    QStringList frames;
    for (int i = 0; i <= kMaxStackFrames; ++i)
        frames << QString("C:\\frames\\%1.txt").arg(i);
    CleanUpFrameList(frames);
    // Every text file among the first 30000 goes, since entry 30001 is
    // still there; that one is never looked at and keeps its backslashes.
    EXPECT_EQ(frames, QStringList{QString("C:\\frames\\%1.txt").arg(kMaxStackFrames)});

    QStringList images;
    for (int i = 0; i <= kMaxStackFrames; ++i)
        images << QString("C:\\frames\\%1.png").arg(i);
    CleanUpFrameList(images);
    ASSERT_EQ(images.size(), kMaxStackFrames + 1);
    EXPECT_EQ(images[kMaxStackFrames - 1], QString("C:/frames/%1.png").arg(kMaxStackFrames - 1));
    EXPECT_EQ(images[kMaxStackFrames], QString("C:\\frames\\%1.png").arg(kMaxStackFrames));
}
} // namespace SharpnessStats_test
