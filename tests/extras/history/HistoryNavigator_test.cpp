// The browser's arithmetic without a widget: the moves, the band, the
// filtering counts, the age and search filter, where an item of the strip
// lands and how it looks, the title and the frame period.
#include "extras/history/HistoryNavigator.h"

#include <gtest/gtest.h>

#include <QString>

namespace HistoryNavigator_test
{
namespace
{
// An image list of ten entries standing at `target`.
CHistoryNavigator TenImages(float target)
{
    // SetCounts has to come before the assignment, since it places the position of a new list
    // itself. Only target is set here, so a test that checks shown after Ease gives it its own
    // start value.
    CHistoryNavigator navigator;
    navigator.SetCounts(10, 0);
    navigator.m_Images.target = target;
    return navigator;
}

TEST(HistoryNavigator, KeysMoveByWholeEntriesWithinTheList)
{
    struct SCase
    {
        void (CHistoryNavigator::*move)();
        float from, to;
        const char *why;
    };
    // The fractional starts show that a move lands on a whole position by cutting, not rounding:
    // ToNext from 4.6 reaches 5.6 and gives 5, where rounding would give 6.
    const SCase cases[] = {
        {&CHistoryNavigator::PreviousPage, 1.7f, 0.0f, "trunc(-0.81) is 0"},
        {&CHistoryNavigator::PreviousPage, 6.0f, 3.0f, "a page is three entries"},
        {&CHistoryNavigator::NextPage, 9.0f, 9.0f, "the end stays the end"},
        {&CHistoryNavigator::NextPage, 2.4f, 5.0f, "whole positions"},
        {&CHistoryNavigator::ToPrev, 4.0f, 3.0f, "one step"},
        {&CHistoryNavigator::ToNext, 4.6f, 5.0f, "one step, truncated"},
        {&CHistoryNavigator::ToStart, 4.0f, 0.0f, "the oldest"},
        {&CHistoryNavigator::ToEnd, 4.0f, 9.0f, "the newest"},
    };
    for (const SCase &c : cases)
    {
        // A new navigator for each row keeps one move's target from becoming the next row's start.
        CHistoryNavigator navigator = TenImages(c.from);
        (navigator.*c.move)();
        EXPECT_FLOAT_EQ(navigator.m_Images.target, c.to) << c.why;
    }
}

TEST(HistoryNavigator, AnEmptyListEndsAtMinusOne)
{
    CHistoryNavigator navigator;
    navigator.SetCounts(0, 0);
    navigator.ToEnd();
    EXPECT_FLOAT_EQ(navigator.m_Images.target, -1.0f) << "draws nothing";
    // The flag chooses the list the moves act on, so the same ToEnd now sets the project target.
    // The end is count - 1, which is -1 for no entries.
    navigator.m_bImagesActive = false;
    navigator.ToEnd();
    EXPECT_FLOAT_EQ(navigator.m_Projects.target, -1.0f);
}

TEST(HistoryNavigator, ADragOf280PixelsLeftMovesOneEntryNewer)
{
    CHistoryNavigator navigator = TenImages(2.0f);
    navigator.Drag(280);
    EXPECT_FLOAT_EQ(navigator.m_Images.target, 3.0f);
    // The target stands at 3 here; -10000 / 280 is about -35.7 entries, which would end near -32.7
    // without the lower limit.
    navigator.Drag(-10000);
    EXPECT_FLOAT_EQ(navigator.m_Images.target, 0.0f) << "clamped";
}

TEST(HistoryNavigator, APressJumpsOnlyWithinTheBand)
{
    CHistoryNavigator navigator = TenImages(4.0f);
    EXPECT_FALSE(navigator.Press(0, 50)) << "no band before the first drawing";
    // The band reads as left, top, right, bottom, and both its top and bottom rows belong to it: y
    // = 100 and y = 120 are accepted below, 99 and 121 are refused and leave the target alone.
    navigator.m_Band = {0, 100, 1000, 120};
    for (const int y : {99, 121})
    {
        EXPECT_FALSE(navigator.Press(500, y)) << y;
        EXPECT_FLOAT_EQ(navigator.m_Images.target, 4.0f) << y;
    }
    EXPECT_TRUE(navigator.Press(0, 110));
    EXPECT_FLOAT_EQ(navigator.m_Images.target, 0.0f) << "the left edge is the oldest";
    // The band's width spans positions 0 to 9, so x = 500 of 1000 gives 0.5 * 9 = 4.5. Unlike the
    // paging moves, a press keeps the fraction.
    navigator.Press(500, 100);
    EXPECT_FLOAT_EQ(navigator.m_Images.target, 4.5f) << "proportional";
    // Only y decides whether the press counts. An x beyond the right edge would give 18 and is
    // limited to the last entry, 9.
    navigator.Press(2000, 120);
    EXPECT_FLOAT_EQ(navigator.m_Images.target, 9.0f);
}

TEST(HistoryNavigator, ANewEntryStartsAQuarterShortOfTheNewestAndANarrowedListFromTheOldest)
{
    CHistoryNavigator navigator = TenImages(4.0f);
    navigator.m_Images.shown = 4.0f;
    // A search that matches nothing; the next frame leaves the position at
    // 0, so the cleared search shows the list from its oldest entry.
    navigator.SetCounts(0, 0);
    // One 30 ms frame takes shown from 4 all the way to 0, whereas an ordinary easing step of that
    // length covers only a tenth of the distance.
    navigator.Ease(30.0f);
    EXPECT_FLOAT_EQ(navigator.m_Images.shown, 0.0f);
    navigator.SetCounts(10, 0);
    EXPECT_FLOAT_EQ(navigator.m_Images.shown, 0.0f);

    // Without this reset the list would stay at its oldest entry, as the check above shows. After
    // it, ten entries give target 10 - 1 = 9 and shown 9 - 0.25 = 8.75.
    navigator.ResetListPosition(false);
    navigator.SetCounts(10, 3);
    EXPECT_FLOAT_EQ(navigator.m_Images.shown, 8.75f);
    EXPECT_FLOAT_EQ(navigator.m_Images.target, 9.0f);
    EXPECT_FLOAT_EQ(navigator.m_Projects.shown, 0.0f) << "an empty list filtered before starts at 0";
    // The same three projects as above, but on a navigator with no earlier counts: 3 - 1 - 0.25 =
    // 1.75 instead of 0.
    CHistoryNavigator fresh;
    fresh.SetCounts(0, 3);
    EXPECT_FLOAT_EQ(fresh.m_Projects.shown, 1.75f) << "never filtered: at the newest too";
}

TEST(HistoryNavigator, EasingCoversATenthPer30msAndTheSweepKeepsOneEntryAtZero)
{
    CHistoryNavigator navigator = TenImages(9.0f);
    // The share covered grows linearly with the frame time: 30 ms gives 4 + 0.1 * 5 = 4.5, then 60
    // ms gives 4.5 + 0.2 * 4.5 = 5.4. Two compounded 30 ms steps would give 5.355.
    navigator.m_Images.shown = 4.0f;
    EXPECT_FLOAT_EQ(navigator.Ease(30.0f), 4.5f);
    EXPECT_FLOAT_EQ(navigator.Ease(60.0f), 5.4f);

    CHistoryNavigator one;
    one.SetCounts(1, 0);
    for (int frame = 0; frame < 50; ++frame)
    {
        one.Sweep(33.33f);
        EXPECT_FLOAT_EQ(one.m_Images.target, 0.0f);
    }
    // Ten entries: from the newest towards the oldest.
    CHistoryNavigator ten = TenImages(0.0f);
    // The sweep derives the target from its phase, not from the previous target, so the 0 set
    // above jumps to about 9. The tolerance leaves room for the phase moving on within the frame.
    ten.Sweep(30.0f);
    EXPECT_NEAR(ten.m_Images.target, 9.0f, 0.02f);
    // Half a phase is the oldest end; setting it directly saves running the frames in between.
    ten.m_fAutoPhase = 0.5f;
    ten.Sweep(30.0f);
    EXPECT_NEAR(ten.m_Images.target, 0.0f, 1e-4f);
}

TEST(HistoryFilter, AgeAndSearch)
{
    const qint64 today = 2461114;
    const QStringList paths = {"/photos/Trip/IMG_1.jpg"};
    struct SCase
    {
        int day, daysBack;
        QString search;
        QStringList paths;
        bool passes;
        const char *why;
    };
    // The age limit is inclusive: a difference of 7 passes under 7 days, 8 does not. The search
    // rows pair today's day with a limit of 0, so the age passes and the search alone decides.
    const SCase cases[] = {
        {int(today), 7, "", paths, true, "today under one week"},
        {int(today) - 7, 7, "", paths, true, "seven days back is still the week"},
        {int(today) - 8, 7, "", paths, false, "eight days back is not"},
        {kHistoryAllDays, 0, "", paths, true, "no day number always passes"},
        {int(today), 0, "trip", paths, true, "the search ignores case"},
        {int(today), 0, "beach", paths, false, "nothing matches"},
        {int(today), 0, "", {}, false, "an entry without paths never passes"},
    };
    for (const SCase &c : cases)
        EXPECT_EQ(PassesHistoryFilter(c.day, today, c.daysBack, c.paths, c.search), c.passes) << c.why;
    EXPECT_EQ(HistoryDaysBack(1), 7);
    EXPECT_EQ(HistoryDaysBack(5), kHistoryAllDays);
    EXPECT_EQ(HistoryDaysBack(9), kHistoryAllDays);
}

TEST(HistoryStrip, TheMiddleItemIsLargestAndTheEdgesVanish)
{
    const int W = 1728, H = 864;
    // A 4:3 thumbnail exactly in the middle.
    const SStripItem middle = StripPlacement(0, 5.0f, W, H, 400, 300, -1, -1);
    EXPECT_FLOAT_EQ(middle.J, 1.0f);
    EXPECT_FLOAT_EQ(middle.scale, 2.59f * W / 3000.0f);
    // The pointer at (-1, -1) touches nothing, so this is the resting opacity; the hovered item
    // below rises to 1.
    EXPECT_FLOAT_EQ(middle.opacity, 0.75f);
    EXPECT_FLOAT_EQ(middle.reflectionOpacity, 0.09f);
    EXPECT_FLOAT_EQ(middle.K, H * 0.65f) << "the baseline";
    EXPECT_EQ(middle.left, int(W / 2 - middle.width * 0.5f));
    EXPECT_FALSE(middle.hovered);

    // 864 * 0.65 is 561.6, cut to 561: a pointer at y = 560 hits the item and one at 561 misses
    // it.
    const SStripItem hovered = StripPlacement(0, 5.0f, W, H, 400, 300, W / 2, int(middle.K) - 1);
    EXPECT_TRUE(hovered.hovered);
    EXPECT_FLOAT_EQ(hovered.opacity, 1.0f);
    EXPECT_FALSE(StripPlacement(0, 5.0f, W, H, 400, 300, W / 2, int(middle.K)).hovered) << "below the baseline";

    // Three entries away the item is at the view's edge.
    const SStripItem edge = StripPlacement(3, 5.0f, W, H, 400, 300, W - 1, int(middle.K) - 1);
    EXPECT_FLOAT_EQ(edge.J, 0.0f);
    EXPECT_FLOAT_EQ(edge.scale, 0.001f);
    // 400 * 0.001 is 0.4 of a pixel, which leaves a width of 0, so no pointer column can hit the
    // item; the loop below tries every eighth one.
    EXPECT_EQ(edge.width, 0);
    EXPECT_FALSE(edge.hovered) << "nothing left to hover";
    for (int mx = 0; mx < W; mx += 8)
        EXPECT_FALSE(StripPlacement(3, 5.0f, W, H, 400, 300, mx, int(edge.K) - 1).hovered);
}

TEST(HistoryTitle, ShortenedAroundTheMiddleAndCountingFurtherImages)
{
    const int W = 1728; // W / 14 = 123 characters
    const QString kept(123, QLatin1Char('a'));
    EXPECT_EQ(ShortenTitle(kept, W), kept);
    // 124 characters are one too many. The separator takes 5 of the 123 allowed, leaving (123 - 5)
    // / 2 = 59 for each end.
    const QString longer = QString(62, QLatin1Char('a')) + QString(62, QLatin1Char('b'));
    EXPECT_EQ(ShortenTitle(longer, W), QString(59, QLatin1Char('a')) + " ... " + QString(59, QLatin1Char('b')));

    // The suffix counts the images besides the one named, 2 - 1, and is left out when there are
    // none. A project path takes precedence over the image paths and gets no suffix, even with a
    // count of 3.
    EXPECT_EQ(HistoryEntryTitle("", {"/a.jpg", "/b.jpg"}, 2), "/a.jpg (+1)");
    EXPECT_EQ(HistoryEntryTitle("", {"/a.jpg"}, 1), "/a.jpg");
    EXPECT_EQ(HistoryEntryTitle("/p.vornelProject", {"/a.jpg"}, 3), "/p.vornelProject");
}

TEST(HistoryFramePeriod, MeasuredTimesBecomeFivePeriods)
{
    // The periods are about 1, 2, 3, 4 and 6 times 16.66 ms. The steps come slightly before each
    // period is used up: 16 already gives 33.33, and 65 gives 100 although 66.66 would still be
    // longer.
    const float cases[][2] = {{5, 16.66f}, {16, 33.33f}, {31.9f, 33.33f}, {48, 50}, {64, 66.66f}, {65, 100}};
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(FramePeriod(c[0]), c[1]) << c[0];
}

} // namespace
} // namespace HistoryNavigator_test
