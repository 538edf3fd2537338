// Clamped values, predicates, rounding, fitting, interpolation, wrapping and
// the screen scaling, as tables of the cases that pin each rule down.
#include "gui/toolkit/ClampedTypes.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/NumericHelpers.h"

#include "engine/runtime/core/MP_SettingsInit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Geometry_test
{
namespace
{
// These tests feed literal inputs to the geometry and number helpers and to the clamped types, and
// compare the results with values worked out by hand. The helper tests keep no state between
// checks, while the clamped-type tests build on earlier steps: limits are set first, then values,
// and later checks read what the previous setter left behind. Only the screen scaling depends on
// global engine settings, so its fixture saves them before each test and restores them afterwards.
// Changing a rounding, boundary or limit rule shows up here as one failing row.
class ScreenWidthScope : public ::testing::Test
{
protected:
    void SetUp() override { MP_SaveEngineSettings(); }
    void TearDown() override { MP_RestoreEngineSettings(); }
    // Installs a desktop width by initialising the engine settings again. Whatever that prints is
    // captured and dropped; the capture must be closed on each call because googletest allows only
    // one stdout capture at a time.
    static void SetScreenWidth(int width)
    {
        ::testing::internal::CaptureStdout();
        MP_InitEngineSettings(width, 1080);
        ::testing::internal::GetCapturedStdout();
    }
};
using ScreenScaling = ScreenWidthScope;
} // namespace

TEST_F(ScreenScaling, GrowsWithTheDesktopWidth)
{
    // The widths sit on both sides of each step, 2559/2560 and 3839/3840, so a boundary moved by
    // one pixel fails.
    struct Case { int width; int scaled; float maxZoom; };
    // 24 + 1.25 x 2 = 26.5 and 24 + 1.25 x 6 = 31.5 round away from zero.
    const Case cases[] = {{1920, 24, 10.0f}, {2559, 24, 10.0f}, {2560, 27, 15.0f}, {3839, 27, 15.0f},
                          {3840, 32, 20.0f}};
    for (const Case &c : cases)
    {
        SetScreenWidth(c.width);
        EXPECT_EQ(ScaleToScreen(24, 1.25f), c.scaled) << c.width;
        EXPECT_EQ(MaxPixelZoom(), c.maxZoom) << c.width;
    }
    // The settings still hold the last width, 3840, so this checks the minimum at the largest
    // scale.
    EXPECT_EQ(MinZoom(), 1.0f);
}

TEST(Geometry, FitSizeKeepsTheAspect)
{
    struct Case { QSize size; QSize aspect; int mode; QSize fitted; };
    // Mode 0 fits inside the size, 1 keeps the width and 2 keeps the height. For 3:2 in 100 x 50
    // the full width would need a height of about 67, so the height stays and the width becomes 50
    // x 3 / 2 = 75.
    const Case cases[] = {
        {{100, 50}, {1, 1}, 0, {50, 50}},   // largest square inside
        {{100, 50}, {1, 1}, 1, {100, 100}}, // width kept
        {{100, 50}, {1, 1}, 2, {50, 50}},   // height kept
        {{50, 100}, {1, 1}, 0, {50, 50}},   // the other side shrinks
        {{100, 50}, {2, 1}, 0, {100, 50}},  // already there
        {{100, 50}, {3, 2}, 0, {75, 50}},
        {{100, 50}, {0, 1}, 0, {100, 50}},  // no aspect source
        {{0, 50}, {1, 1}, 1, {0, 50}},      // nothing to fit
    };
    for (const Case &c : cases)
        EXPECT_EQ(FitSize(c.size, c.aspect, c.mode), c.fitted) << c.mode << " " << c.aspect.width();
    // The floating-point variant keeps the fraction: width 10 at 3:1 gives a height of 3.33, not
    // 3.
    EXPECT_EQ(FitSizeF(QSizeF(10, 10), QSizeF(3, 1), 1), QSizeF(10, 10.0 / 3.0));
}

TEST(Geometry, WrapAndInterpolate)
{
    struct HueCase { float in; float out; };
    // At most one turn is added or removed: 720 - 360 leaves 360, not 0, while 360 itself becomes
    // 0.
    const HueCase hues[] = {{-30, 330}, {360, 0}, {370, 10}, {720, 360}, {-360, 0}, {359.5f, 359.5f}};
    for (const HueCase &c : hues)
        EXPECT_FLOAT_EQ(WrapHue(c.in), c.out) << c.in;

    // Both ends belong to the range, so 0 to 9 has a period of 10: 12 - 10 = 2, and -25 + 30 = 5.
    EXPECT_EQ(WrapInRange(12, 0, 9), 2);
    EXPECT_EQ(WrapInRange(-1, 0, 9), 9);
    EXPECT_EQ(WrapInRange(-25, 0, 9), 5);
    EXPECT_EQ(WrapInRange(5, 9, 0), 5);  // reversed range: only clamped
    EXPECT_EQ(WrapInRange(12, 9, 0), 9);
    // The period here is 2^31, one more than an int can hold, so the arithmetic needs a wider
    // type.
    EXPECT_EQ(WrapInRange(std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()), 0);

    // The float nearest 0.26 is slightly smaller, so the exact product lies just under 26; the
    // result must not drop to 25.
    EXPECT_EQ(LerpClamped(0, 100, 0.26f), 26);
    EXPECT_EQ(LerpClamped(0, 100, 2.0f), 100); // kept between the ends
    EXPECT_EQ(LerpClamped(100, 0, -1.0f), 100);
    // The distance between these ends does not fit in an int, and the upper end has no exact
    // float, yet the end must be hit exactly.
    EXPECT_EQ(LerpClamped(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1.0f),
              std::numeric_limits<int>::max());
    // 65535 x 0.5 = 32767.5 rounds up.
    EXPECT_EQ(LerpClampedU16(0, 65535, 0.5f), 32768);
    // The value reaches the far end at 0.5 and is back at the start at 1. A phase of 1.5 is held
    // at 1 and gives 0; repeating the cycle would give 100.
    EXPECT_EQ(PingPongLerp(0, 100, 0.25f), 50);
    EXPECT_EQ(PingPongLerp(0, 100, 0.5f), 100);
    EXPECT_EQ(PingPongLerp(0, 100, 1.5f), 0);

    EXPECT_FLOAT_EQ(AngleOfVector(QPointF(0, 0), QPointF(0, -10)), 90.0f); // up on screen
    EXPECT_FLOAT_EQ(AngleOfVector(QPointF(0, 0), QPointF(0, 10)), 270.0f);
    EXPECT_FLOAT_EQ(AngleOfVector(QPointF(5, 5), QPointF(5, 5)), 0.0f);

    // With a zero offset the quotient is clamped to 0 to 1, so 5 / 4 gives 1; with an offset of
    // 0.5 the sum 1.25 + 0.5 wraps to 0.75 instead.
    EXPECT_FLOAT_EQ(FractionalPhase(1, 4, 0), 0.25f);
    EXPECT_FLOAT_EQ(FractionalPhase(5, 4, 0), 1.0f);    // clamped
    EXPECT_FLOAT_EQ(FractionalPhase(5, 4, 0.5f), 0.75f); // fraction of 1.75
    EXPECT_FLOAT_EQ(FractionalPhase(-1, 4, 0), 0.0f);
}

TEST(Geometry, RoundingAndPredicates)
{
    // Halves round away from zero on both sides.
    EXPECT_EQ(RoundToInt(2.5f), 3);
    EXPECT_EQ(RoundToInt(-2.5f), -3);
    EXPECT_EQ(RoundToInt(1e20f), std::numeric_limits<int>::max()); // saturates
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
    EXPECT_NEAR(RoundToDecimals(2.345f, 2), 2.35f, 1e-6f);
    EXPECT_NEAR(RoundToDecimals(-2.345f, 2), -2.35f, 1e-6f);
    EXPECT_EQ(RoundToDecimals(2.345f, 0), 2.0f);
    EXPECT_EQ(RoundToDecimals(1.23456789f, 9), 1.23456789f);
    EXPECT_EQ(ToPointRounded(QPointF(1.5, -1.5), true), QPoint(2, -2));
    // Without rounding the fraction is cut towards zero: -1.5 becomes -1, where a floor would give
    // -2.
    EXPECT_EQ(ToPointRounded(QPointF(1.5, -1.5), false), QPoint(1, -1));
    // The base comes first. The true logarithm of 0.5 is -1, but the helper returns 0.
    EXPECT_EQ(LogBase(2, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(LogBase(2, 8), 3.0f);
    EXPECT_FLOAT_EQ(DistanceF(QPointF(0, 0), QPointF(3, 4)), 5.0f);

    // QRect's right and bottom are inclusive, so a size of 10 ends at 9 and x = 10 is already
    // outside.
    const QRect zeroToNine(0, 0, 10, 10);
    EXPECT_TRUE(IsInside(zeroToNine, QPoint(-5, 3))); // negative coordinates are not tested
    EXPECT_FALSE(IsInside(zeroToNine, QPoint(10, 3)));
    // A default QRect runs from 0 to -1, so even the origin lies beyond its right edge.
    EXPECT_FALSE(IsInside(QRect(), QPoint(0, 0)));
    EXPECT_TRUE(IsInsideF(QRectF(0, 0, 1, 1), QPointF(0, 0.999)));
    // The floating-point test leaves out the right edge: 0.999 is inside, 1 is not.
    EXPECT_FALSE(IsInsideF(QRectF(0, 0, 1, 1), QPointF(1, 0)));
    EXPECT_TRUE(IsBetween(3, 3, 3));
    // Both ends count as between, but reversed bounds are not swapped, so 3 fails against 4 to 2.
    EXPECT_FALSE(IsBetween(3, 4, 2));
    EXPECT_TRUE(IsValidIndex(0, 1));
    EXPECT_FALSE(IsValidIndex(0, std::numeric_limits<int>::min()));
    EXPECT_TRUE(IsInsideSize(QPoint(9, 0), QSize(10, 1)));
    EXPECT_FALSE(IsInsideSize(QPoint(0, 1), QSize(10, 1)));
    EXPECT_TRUE(RectCanHold(zeroToNine, QSize(10, 10)));
    // Each side must fit by itself; the small area of 11 x 1 does not help.
    EXPECT_FALSE(RectCanHold(zeroToNine, QSize(11, 1)));
    // These two checks bracket the tolerance near 1: a difference of about 1e-6 passes, 1e-5 does
    // not.
    EXPECT_TRUE(IsEqual(1.0f, 1.000001f));
    EXPECT_FALSE(IsEqual(1.0f, 1.00001f));
    EXPECT_TRUE(HasLeftButton(Qt::LeftButton | Qt::RightButton));
    EXPECT_FALSE(IsLeftButton(Qt::RightButton));

    // The limit points are crossed in x (10 to 0) and ordered in y, so each axis must sort its own
    // limits.
    EXPECT_EQ(ClampPoint(QPoint(-3, 30), QPoint(10, 0), QPoint(0, 20)), QPoint(0, 20));
    QRect r(QPoint(-5, 2), QPoint(50, 8));
    ClampRect(r, QRect(QPoint(0, 0), QPoint(9, 9)));
    EXPECT_EQ(r, QRect(QPoint(0, 2), QPoint(9, 8)));
}

TEST(ClampedValues, KeepThemselvesInsideLimitsInEitherOrder)
{
    SClampedFloat f;
    f.SetLimits(1.0f, 0.0f);
    f.Set(2.0f);
    EXPECT_EQ(f.Value(), 1.0f);
    f.Set(-1.0f);
    EXPECT_EQ(f.Value(), 0.0f);
    // A NaN would slip through every comparison; it lands on the lower limit.
    f.Set(std::nanf(""));
    EXPECT_EQ(f.Value(), 0.0f);
    // Without SetLimits the range is 0 to 1.
    EXPECT_EQ(SClampedFloat(1.5f).Value(), 1.0f);

    SClampedRectF relative;
    relative.Set(-1.0f, 0.25f, 2.0f, 0.75f);
    EXPECT_EQ(relative.Left(), 0.0f);
    EXPECT_EQ(relative.Top(), 0.25f);
    EXPECT_EQ(relative.Right(), 1.0f);
    EXPECT_EQ(SClampedPointF(0.5f, 3.0f).m_Y.Value(), 1.0f);

    // Integer rectangles: limits in reverse order clamp like in order, and
    // values outside them land on the nearest limit, not on 0.
    SClampedRect inOrder, reversed;
    inOrder.SetHorizontalLimits({10, 20});
    inOrder.SetVerticalLimits({5, 7});
    reversed.SetHorizontalLimits({20, 10});
    reversed.SetVerticalLimits({7, 5});
    for (SClampedRect *rect : {&inOrder, &reversed})
    {
        rect->Set(0, 0, 0, 0);
        EXPECT_EQ(rect->ToQRect(), QRect(QPoint(10, 5), QPoint(10, 5)));
        rect->Set(12, 6, 99, 99);
        EXPECT_EQ(rect->ToQRect(), QRect(QPoint(12, 6), QPoint(20, 7)));
        rect->SetLeft(-4);
        rect->SetBottom(6);
        EXPECT_EQ(rect->Left(), 10);
        EXPECT_EQ(rect->Bottom(), 6);
    }
    // New limits re-clamp the values at once.
    inOrder.SetHorizontalLimits({0, 15});
    EXPECT_EQ(inOrder.Right(), 15);
    EXPECT_EQ(inOrder.m_TopLeft.ToPoint(), QPoint(10, 6));

    // Integer rectangles start with limits of 0 to 0, so each 5 becomes 0. Equal inclusive corners
    // still make a QRect of one pixel.
    SClampedRect zero;
    zero.Set(5, 5, 5, 5);
    EXPECT_EQ(zero.ToQRect(), QRect(0, 0, 1, 1));
}

TEST(ClampedRect, SpanRestrictAndMapRelative)
{
    // Clamp spans the rectangle over its limits, whatever it held.
    SClampedRect view;
    view.SetHorizontalLimits({0, 200});
    view.SetVerticalLimits({0, 100});
    view.Set(50, 60, 70, 80);
    view.Clamp();
    EXPECT_EQ(view.ToQRect(), QRect(QPoint(0, 0), QPoint(200, 100)));

    // Limits (9, 2) behave as (2, 9).
    for (const std::pair<int, int> &limits : {std::pair{9, 2}, std::pair{2, 9}})
    {
        SClampedRect r;
        r.SetHorizontalLimits(limits);
        r.SetLeft(12);
        r.SetRight(0);
        // Each edge is clamped by itself to 2 to 9, so left may end up greater than right; the
        // edges are not swapped.
        EXPECT_EQ(r.Left(), 9);
        EXPECT_EQ(r.Right(), 2);
    }

    // After LimitToEdges a value beyond the old extent stays on its edge.
    SClampedRect shrink;
    shrink.SetHorizontalLimits({0, 50});
    shrink.SetVerticalLimits({0, 50});
    shrink.Set(10, 20, 30, 40);
    // The current edges become the limits, here 10 to 30 across and 20 to 40 down, so 45 later
    // lands on 30 and 0 on 20.
    shrink.LimitToEdges();
    EXPECT_EQ(shrink.ToQRect(), QRect(QPoint(10, 20), QPoint(30, 40)));
    shrink.SetLeft(45);
    shrink.SetBottom(0);
    EXPECT_EQ(shrink.Left(), 30);
    EXPECT_EQ(shrink.Bottom(), 20);

    // Assign copies values and limits without clamping.
    SClampedRect copy;
    // The copy still has its default limits of 0 to 0; clamping against those would turn every
    // value into 0.
    copy.Assign(shrink);
    EXPECT_EQ(copy.ToQRect(), shrink.ToQRect());
    EXPECT_EQ(copy.m_TopLeft.m_X.m_iSecond, 30);

    SClampedRectF half;
    half.Set(0.25f, 0.0f, 0.75f, 1.0f);
    SClampedRect parent;
    parent.SetHorizontalLimits({0, 10});
    parent.SetVerticalLimits({0, 7});
    parent.Clamp();
    // Fractions scale the distance right minus left, not QRect's width, which is one larger: 10 x
    // 0.25 = 2.5 rounds to 3, 7.5 to 8, and the bottom stays at 7.
    EXPECT_EQ(SClampedRect::FromRelative(parent, half).ToQRect(), QRect(QPoint(3, 0), QPoint(8, 7)));
    // A parent of zero width puts both edges on its left.
    parent.Set(4, 0, 4, 7);
    const SClampedRect thin = SClampedRect::FromRelative(parent, half);
    EXPECT_EQ(thin.Left(), 4);
    EXPECT_EQ(thin.Right(), 4);
}

} // namespace Geometry_test
