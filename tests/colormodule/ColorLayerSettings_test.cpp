// The colour layer record: its reset table, the source window with its wrap
// through red, and what picks do to windows, reset values and flags.
#include "colormodule/ColorLayerSettings.h"

#include <gtest/gtest.h>

#include <QColor>

#include <cmath>
#include <limits>

namespace ColorLayerSettings_test
{
namespace
{
constexpr float kTol = 1e-4f; // QColor keeps hues in hundredths of a degree

// Filled by position in the tests, so the field order must stay as it is: hue with its two bounds,
// saturation with its two bounds, then the value, which has no window. hueMin may be greater than
// hueMax; that is how a window through red is written, for example 0.95 to 0.05.
struct SWindow
{
    float hue, hueMin, hueMax, sat, satMin, satMax, val;
};

// Checks with EXPECT rather than ASSERT, so one wrong bound still lets the others be reported.
// `why` is what tells the cases of a table apart in the output.
void ExpectSrcWindow(const SColorLayerSettings &s, const SWindow &w, const char *why)
{
    EXPECT_NEAR(s.m_fSrcHue, w.hue, kTol) << why;
    EXPECT_NEAR(s.m_fSrcHueMin, w.hueMin, kTol) << why;
    EXPECT_NEAR(s.m_fSrcHueMax, w.hueMax, kTol) << why;
    EXPECT_NEAR(s.m_fSrcSat, w.sat, kTol) << why;
    EXPECT_NEAR(s.m_fSrcSatMin, w.satMin, kTol) << why;
    EXPECT_NEAR(s.m_fSrcSatMax, w.satMax, kTol) << why;
    EXPECT_NEAR(s.m_fSrcVal, w.val, kTol) << why;
}

// Calls Reset() itself, so these tests start from the reset table and not from the declared member
// defaults. The two are compared only in the first test.
SColorLayerSettings Fresh()
{
    SColorLayerSettings s;
    s.Reset();
    return s;
}
} // namespace

TEST(ColorLayerSettings, ResetBuildsTheDefaultTableFromARedPick)
{
    // Start from a record whose every field differs from its default.
    SColorLayerSettings s;
    s.m_bActive = s.m_bShowModifiedMask = s.m_bShowSrcBaseCtrls = s.m_bInverted = true;
    s.m_bSrcFirstSet = s.m_bDstFirstSet = false;
    s.m_pntSrcImagePosRel = s.m_pntDstImagePosRel = QPointF(0.3, 0.4);
    // Gives hue 0.4 to 0.6 and saturation 0.2 to 0.4, so that no bound already holds the value
    // Reset() has to write.
    s.SetSrcWindow(0.5f, 0.3f, 0.2f, -0.1f, 0.1f, -0.1f, 0.1f);
    s.m_fSrcHueReset = s.m_fSrcSatReset = s.m_fSrcValReset = s.m_fSrcSoftness = 0.25f;
    s.m_fDstHue = s.m_fDstHueReset = s.m_fDstSat = s.m_fDstSatReset = s.m_fDstVal = s.m_fDstValReset = 0.25f;
    s.m_fDstSatContrast = s.m_fDstValContrast = 0.25f;
    s.Reset();

    EXPECT_FALSE(s.m_bActive);
    EXPECT_TRUE(s.m_bSrcFirstSet);
    EXPECT_TRUE(s.m_bDstFirstSet);
    EXPECT_FALSE(s.m_bShowModifiedMask);
    EXPECT_FALSE(s.m_bShowSrcBaseCtrls);
    EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(-1, -1));
    EXPECT_EQ(s.m_pntDstImagePosRel, QPointF(-1, -1));
    EXPECT_FALSE(s.m_bInverted);
    // Exact: a centre of 0.99999999 must have become red's 0, not 1.
    EXPECT_EQ(s.m_fSrcHue, 0.0f);
    ExpectSrcWindow(s, {0.0f, 0.95f, 0.05f, 0.9f, 0.8f, 1.0f, 1.0f}, "red window");
    // The two arrays are matched by index, and the index is all that a failure prints. A field
    // added here needs its expected value at the same place below and a higher loop bound.
    const float resets[] = {s.m_fSrcHueReset, s.m_fSrcSatReset, s.m_fSrcValReset, s.m_fDstHue,
                            s.m_fDstHueReset, s.m_fDstSat,      s.m_fDstSatReset, s.m_fDstVal,
                            s.m_fDstValReset};
    const float expected[] = {0.0f, 0.9f, 1.0f, 0.0f, 0.0f, 0.9f, 0.9f, 1.0f, 1.0f};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(resets[i], expected[i], kTol) << "reset/destination field " << i;
    // Exact comparison works for these three because 0.5 has an exact binary form, unlike 0.9 or
    // 0.05.
    EXPECT_EQ(s.m_fSrcSoftness, 0.5f);
    EXPECT_EQ(s.m_fDstSatContrast, 0.5f);
    EXPECT_EQ(s.m_fDstValContrast, 0.5f);
    // The right-hand record is only constructed, never reset, so this catches a default changed in
    // the declaration but not in Reset(), or the other way round.
    EXPECT_TRUE(s.IsEqualSettings(SColorLayerSettings())) << "the declared defaults are the same table";
}

TEST(ColorLayerSettings, SourceWindowsWrapThroughRedAndKeepSaturationAboveATenth)
{
    struct Case
    {
        const char *why;
        // The d values are signed offsets from h and s, lower bound first, and not absolute
        // limits: h 0.5 with -0.1 and 0.3 asks for 0.4 to 0.8.
        float h, s, v, dh0, dh1, ds0, ds1;
        SWindow expected;
    };
    // A hue bound that leaves 0..1 goes round: 0.02 - 0.05 = -0.03 becomes 0.97. A saturation
    // bound is cut off instead, at 0.1 and 1. The stored centre is the middle of the resulting
    // window and not the value passed in: saturation 0 with ±0.2 gives 0.1 to 0.2 and so 0.15, and
    // hue 0.4 to 0.8 gives 0.6.
    const Case cases[] = {
        {"window around 0.02 wraps below red", 0.02f, 0.5f, 0.7f, -0.05f, 0.05f, -0.2f, 0.2f,
         {0.02f, 0.97f, 0.07f, 0.5f, 0.3f, 0.7f, 0.7f}},
        {"window around 0.98 wraps above red", 0.98f, 0.5f, 0.7f, -0.05f, 0.05f, -0.2f, 0.2f,
         {0.98f, 0.93f, 0.03f, 0.5f, 0.3f, 0.7f, 0.7f}},
        {"grey: saturation window starts at 0.1", 0.4f, 0.0f, 0.5f, -0.05f, 0.05f, -0.2f, 0.2f,
         {0.4f, 0.35f, 0.45f, 0.15f, 0.1f, 0.2f, 0.5f}},
        {"out-of-range values are clamped first", 1.5f, 2.0f, -1.0f, -0.1f, 0.1f, -0.2f, 0.2f,
         {0.0f, 0.9f, 0.1f, 0.9f, 0.8f, 1.0f, 0.0f}},
        {"uneven window recentres", 0.5f, 0.5f, 1.0f, -0.1f, 0.3f, -0.4f, 0.0f,
         {0.6f, 0.4f, 0.8f, 0.3f, 0.1f, 0.5f, 1.0f}},
    };
    for (const Case &c : cases) {
        SColorLayerSettings s = Fresh();
        s.SetSrcWindow(c.h, c.s, c.v, c.dh0, c.dh1, c.ds0, c.ds1);
        ExpectSrcWindow(s, c.expected, c.why);
    }
}

TEST(ColorLayerSettings, HueWidthsMeasureTheWindowOnBothSidesOfItsCentre)
{
    struct Case
    {
        const char *why;
        float h, dh0, dh1, below, above;
    };
    // Recentring makes both widths half the window: 0.4 to 0.7 has its centre at 0.55 and 0.15 on
    // each side. In the second case the lower bound is 0.97 and the centre 0.02, so a plain
    // difference would be -0.95; one full turn has to be added to get 0.05.
    const Case cases[] = {
        {"plain window, recentred at 0.55", 0.5f, -0.1f, 0.2f, 0.15f, 0.15f},
        {"window through red", 0.02f, -0.05f, 0.05f, 0.05f, 0.05f},
        {"centre just above red", 0.99f, -0.02f, 0.04f, 0.03f, 0.03f},
    };
    for (const Case &c : cases) {
        SColorLayerSettings s = Fresh();
        s.SetSrcWindow(c.h, 0.5f, 1.0f, c.dh0, c.dh1, -0.1f, 0.1f);
        EXPECT_NEAR(s.GetHueWidthBelow(), c.below, kTol) << c.why;
        EXPECT_NEAR(s.GetHueWidthAbove(), c.above, kTol) << c.why;
        // Moving the window with its own widths keeps its shape.
        SColorLayerSettings moved = s;
        // The widths are positive amounts while the window takes signed offsets, hence the minus
        // on the lower one. At hue 0.3 these windows no longer touch red, so widths measured
        // across the wrap are compared with widths measured without it.
        moved.SetSrcWindow(0.3f, 0.5f, 1.0f, -s.GetHueWidthBelow(), s.GetHueWidthAbove(), -0.1f, 0.1f);
        EXPECT_NEAR(moved.GetHueWidthBelow(), c.below, kTol) << c.why;
        EXPECT_NEAR(moved.GetHueWidthAbove(), c.above, kTol) << c.why;
    }
}

TEST(ColorLayerSettings, FirstSourcePickActivatesAndSetsEveryResetValue)
{
    SColorLayerSettings s = Fresh();
    s.PickSrcColor(QColor(0, 0, 255), QPointF(0.25, 0.75));
    // Blue is 240 of 360 degrees, or 0.6667, with 0.05 on either side. Its full saturation puts
    // the window at 0.8 to 1.0, so the centre becomes 0.9 and not 1.0.
    ExpectSrcWindow(s, {0.6667f, 0.6167f, 0.7167f, 0.9f, 0.8f, 1.0f, 1.0f}, "blue pick");
    EXPECT_NEAR(s.m_fDstHue, 0.6667f, kTol);
    // The destination receives the recentred 0.9, not the picked colour's own saturation of 1.0.
    EXPECT_NEAR(s.m_fDstSat, 0.9f, kTol);
    EXPECT_NEAR(s.m_fDstVal, 1.0f, kTol);
    // Compared exactly, without the tolerance, because each reset value has to be the very number
    // stored beside it.
    EXPECT_EQ(s.m_fSrcHueReset, s.m_fSrcHue);
    EXPECT_EQ(s.m_fSrcSatReset, s.m_fSrcSat);
    EXPECT_EQ(s.m_fSrcValReset, s.m_fSrcVal);
    EXPECT_EQ(s.m_fDstHueReset, s.m_fDstHue);
    EXPECT_EQ(s.m_fDstSatReset, s.m_fDstSat);
    EXPECT_EQ(s.m_fDstValReset, s.m_fDstVal);
    EXPECT_TRUE(s.m_bActive);
    EXPECT_FALSE(s.m_bSrcFirstSet);
    EXPECT_FALSE(s.m_bDstFirstSet);
    EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(0.25, 0.75));
    EXPECT_EQ(s.m_pntDstImagePosRel, QPointF(-1, -1)) << "a source pick is not a destination pick";

    // A second pick keeps the first pick's colour as the reset values, and
    // leaves the destination alone.
    s.PickSrcColor(QColor(0, 255, 0), QPointF(0.5, 0.5));
    EXPECT_NEAR(s.m_fSrcHue, 1.0f / 3.0f, kTol);
    EXPECT_NEAR(s.m_fSrcHueReset, 0.6667f, kTol);
    EXPECT_NEAR(s.m_fDstHue, 0.6667f, kTol);
    EXPECT_NEAR(s.m_fDstHueReset, 0.6667f, kTol);
}

TEST(ColorLayerSettings, SourcePickOfAGreyGivesTheNarrowestSaturationWindow)
{
    SColorLayerSettings s = Fresh();
    // The hue is left unchecked on purpose: a grey has none, and QColor reports -1 for it.
    s.PickSrcColor(QColor(128, 128, 128), QPointF(0.1, 0.1));
    EXPECT_NEAR(s.m_fSrcSatMin, 0.1f, kTol);
    EXPECT_NEAR(s.m_fSrcSatMax, 0.2f, kTol);
    EXPECT_NEAR(s.m_fSrcSat, 0.15f, kTol);
    EXPECT_NEAR(s.m_fSrcVal, 128.0f / 255.0f, kTol);
}

TEST(ColorLayerSettings, DestinationPicksNeverChangeTheDestinationValue)
{
    SColorLayerSettings s = Fresh();
    // Differs from both the default 1.0 and the picked colour's value, so a pick that wrote the
    // value could not go unnoticed.
    s.m_fDstVal = 0.3f;
    s.PickDstColor(QColor(0, 0, 128), QPointF(0.5, 0.25)); // value 0.5, which a pick ignores
    EXPECT_NEAR(s.m_fDstHue, 0.6667f, kTol);
    // The destination has no window, so the picked saturation is kept as it is; a source pick of
    // the same colour would store 0.9.
    EXPECT_NEAR(s.m_fDstSat, 1.0f, kTol);
    EXPECT_EQ(s.m_fDstVal, 0.3f);
    EXPECT_EQ(s.m_fDstValReset, 0.3f);
    EXPECT_NEAR(s.m_fDstHueReset, 0.6667f, kTol) << "first destination pick: reset = new value";
    EXPECT_FALSE(s.m_bDstFirstSet);
    EXPECT_TRUE(s.m_bSrcFirstSet);
    EXPECT_FALSE(s.m_bActive) << "only a source pick activates";
    EXPECT_EQ(s.m_pntDstImagePosRel, QPointF(0.5, 0.25));

    s.PickDstColor(QColor(0, 255, 0), QPointF(0.0, 0.0));
    EXPECT_NEAR(s.m_fDstHue, 1.0f / 3.0f, kTol);
    EXPECT_NEAR(s.m_fDstHueReset, 0.6667f, kTol) << "later pick: reset = value before it";
    EXPECT_EQ(s.m_fDstVal, 0.3f);
}

TEST(ColorLayerSettings, EqualSettingsIgnoreTheStatePartAndNeverMatchANaN)
{
    const SColorLayerSettings reference = Fresh();
    SColorLayerSettings s = reference;
    s.m_bActive = true;
    s.m_bSrcFirstSet = false;
    s.m_pntSrcImagePosRel = QPointF(0.5, 0.5);
    EXPECT_TRUE(s.IsEqualSettings(reference)) << "state part is not compared";

    // The record is restored before each change, so every check below depends on one differing
    // field alone.
    s = reference;
    s.m_bInverted = true;
    EXPECT_FALSE(s.IsEqualSettings(reference));
    s = reference;
    s.m_fDstValContrast = 0.51f;
    EXPECT_FALSE(s.IsEqualSettings(reference)) << "the last compared float";
    s = reference;
    s.m_fSrcHue = std::numeric_limits<float>::quiet_NaN();
    // Comparing the record with itself rules out a shortcut by address or by raw bytes, either of
    // which would call it equal.
    EXPECT_FALSE(s.IsEqualSettings(s)) << "NaN never equals, not even itself";
}

} // namespace ColorLayerSettings_test
