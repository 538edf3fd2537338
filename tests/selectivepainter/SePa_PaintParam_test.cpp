// A slot's brush: its pixel range for the picture, its size in pixels and
// the stamp spacing that follows, the engine form, and its values in a
// brush file of either version.
#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_PaintParam.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace SePa_PaintParam_test
{

namespace
{
using D = CSePa_MaskDescription;

// Builds the default brush for a family and slot. No range is set on it, so a test that needs a
// real pixel size must call InitRange() first.
CSePa_PaintParam Brush(int family = D::eSTANDARD, int slot = 0)
{
    return CSePa_PaintParam(eGC_PAINTPARAM_STANDARD + family, slot, SePa_DefaultBrush(family, slot));
}
} // namespace

TEST(SePaPaintParam, PixelRangeFollowsThePicture)
{
    struct Case
    {
        int width, height, max;
    };
    const Case cases[] = {
        {6000, 4000, 1414}, {12000, 9000, 1414}, {3000, 2000, 707}, {100, 100, 29},
        {10, 10, 3},        {1, 1, 2},           {0, 0, 707}, // no current result
    };
    // The maximum never drops below 2, the size every brush has before a range is set, so a 1 x 1
    // picture gives the one-value range 2..2.
    for (const Case &c : cases)
        EXPECT_EQ(SePa_BrushSizeMaxFor(c.width, c.height), c.max) << c.width << " x " << c.height;

    CSePa_PaintParam brush = Brush();
    EXPECT_EQ(brush.BrushSizePixels(), 2) << "before a range is set every brush is 2 pixels";
    brush.InitRange(1414);
    EXPECT_TRUE(brush.bRangeSet);
    // The size is interpolated between minimum and maximum: 2 + 0.49505049 * 1412 = 701.01,
    // rounded to 701.
    EXPECT_EQ(brush.BrushSizePixels(), 701) << "the default 0.49505049 on 2..1414";
    brush.SetBrushSizeRel(0.5f);
    brush.InitRange(707);
    // 2 + 0.5 * 705 is exactly 354.5; rounding halves to even would give 354 here.
    EXPECT_EQ(brush.BrushSizePixels(), 355) << "0.5 on 2..707, halves away from zero";
    brush.SetBrushSizeRel(1.5f);
    EXPECT_FLOAT_EQ(brush.m_fBrushSizeRel, 1.0f);
    // Reset() drops the range as well as the size, so InitRange() has to run again before the
    // brush has a useful pixel size.
    brush.Reset();
    EXPECT_FALSE(brush.bRangeSet);
    EXPECT_EQ(brush.iBrushSizeMax, 2);
    EXPECT_FLOAT_EQ(brush.m_fBrushSizeRel, 0.49505049f);
}

// The quarter is cut off, not rounded, and then held within 1..5: 7 / 4 = 1.75 gives 1, 19 / 4 =
// 4.75 gives 4, 2 / 4 is raised to 1 and 1414 / 4 is lowered to 5.
TEST(SePaPaintParam, StampSpacingIsAQuarterOfTheBrushBetweenOneAndFive)
{
    struct Case
    {
        int pixels, spacing;
    };
    const Case cases[] = {{2, 1}, {7, 1}, {8, 2}, {11, 2}, {12, 3}, {19, 4}, {20, 5}, {1414, 5}};
    for (const Case &c : cases) {
        CSePa_PaintParam brush = Brush();
        // With the relative size at 1.0 the brush sits at the top of its range, so the maximum
        // passed here is its exact pixel size.
        brush.InitRange(c.pixels);
        brush.SetBrushSizeRel(1.0f);
        ASSERT_EQ(brush.BrushSizePixels(), c.pixels);
        EXPECT_EQ(SePa_StampSpacing(brush), c.spacing) << c.pixels;
    }
}

TEST(SePaPaintParam, DefaultsByMaskAndTheEngineForm)
{
    EXPECT_FLOAT_EQ(SePa_DefaultBrush(D::eSTANDARD, 12).m_fOpacityRel, 0.75f);
    EXPECT_FLOAT_EQ(SePa_DefaultBrush(D::eSTANDARD, 12).m_fEdgeDetectRel, 0.0f);
    EXPECT_FLOAT_EQ(SePa_DefaultBrush(D::eSTANDARD, 13).m_fSoftnessRel, 1.0f);
    EXPECT_FLOAT_EQ(SePa_DefaultBrush(D::eSTANDARD, 14).m_fBrushSizeRel, 0.49505049f);
    EXPECT_FLOAT_EQ(SePa_DefaultBrush(D::eCOMPOSITE, 7).m_fBrushSizeRel, 1.0f);
    EXPECT_FLOAT_EQ(SePa_DefaultBrush(D::eTEXTURE, 12).m_fOpacityRel, 0.5f) << "slot 12 is special in Standard only";

    CSePa_PaintParam brush = Brush(D::eCOMPOSITE, 3);
    brush.InitRange(707);
    brush.m_bRayCastEnabled = true;
    brush.m_iPickMode = 3;
    brush.m_fToleranceRel = 0.25f;
    const SSePa_EngineBrush engine = brush.GetEngineBrush();
    EXPECT_EQ(engine.iBrushType, 1) << "ray casting";
    EXPECT_EQ(engine.iPickMode, 3);
    EXPECT_EQ(engine.iBrushSize, 707);
    // The brush's own relative size is 1.0, as 707 pixels is its maximum, yet the engine receives
    // 0.5. That equals 707 / 1414, with 1414 the largest maximum in the range test above.
    EXPECT_FLOAT_EQ(engine.fBrushSizeRel, 0.5f);
    EXPECT_FLOAT_EQ(engine.fOpacity, 1.0f);
    EXPECT_FLOAT_EQ(engine.fSoftness, 0.75f);
    EXPECT_FLOAT_EQ(engine.fTolerance, 0.25f);
    brush.m_bRayCastEnabled = false;
    EXPECT_EQ(brush.GetEngineBrush().iBrushType, 2) << "region growth";
}

TEST(SePaPaintParam, BrushFileValuesAndTheOlderLuminanceKey)
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath("b.spb"), QSettings::IniFormat);
    CSePa_PaintParam saved = Brush(D::eSTANDARD, 13);
    saved.m_bRayCastEnabled = true;
    saved.m_fOpacityRel = 0.125f;
    settings.beginGroup("PaintParam_User");
    saved.SaveData(settings);
    // Counted before the older key is added by hand below; a further saved value changes this
    // number.
    EXPECT_EQ(settings.childKeys().size(), 7);
    EXPECT_FALSE(settings.contains("m_bPickLuminanceEnabled")) << "never written";
    settings.setValue("m_bPickLuminanceEnabled", true);

    struct Case
    {
        int major, minor, pickMode;
        const char *why;
    };
    const Case cases[] = {
        {2, 0, 2, "version 2.0 turns the luminance flag into pick mode 2"},
        {2, 1, 1, "version 2.1 ignores it"},
    };
    for (const Case &c : cases) {
        // Starts from slot 0's defaults, so the ray casting flag and the opacity of 0.125 checked
        // below must come from the file.
        CSePa_PaintParam loaded = Brush();
        loaded.LoadData(settings, c.major, c.minor);
        EXPECT_EQ(loaded.m_iPickMode, c.pickMode) << c.why;
        EXPECT_TRUE(loaded.m_bRayCastEnabled);
        EXPECT_FLOAT_EQ(loaded.m_fOpacityRel, 0.125f);
        EXPECT_FLOAT_EQ(loaded.m_fSoftnessRel, 1.0f);
    }
    settings.setValue("m_iPickMode", 9);
    CSePa_PaintParam loaded = Brush();
    // Set to 3 before loading, so that keeping the brush's value can be told from falling back to
    // pick mode 1 or 2.
    loaded.m_iPickMode = 3;
    loaded.LoadData(settings, 2, 1);
    EXPECT_EQ(loaded.m_iPickMode, 3) << "an unknown pick mode keeps the brush's own";
    settings.endGroup();
}

} // namespace SePa_PaintParam_test
