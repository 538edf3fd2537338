// Crop rectangles in pixels: aspect ratios narrow around the centre, a
// nearly square ratio counts as square, and the result is never empty.
#include "model/imagefiles/CropRect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace CropRect_test
{
namespace
{
// The relative rectangle as a damaged or hand-made record may hold it: the
// values are stored as they are, without the limits' clamping.
SClampedRectF Rect(float left, float top, float right, float bottom)
{
    SClampedRectF r;
    r.m_TopLeft.m_X.m_fValue = left;
    r.m_TopLeft.m_Y.m_fValue = top;
    r.m_BottomRight.m_X.m_fValue = right;
    r.m_BottomRight.m_Y.m_fValue = bottom;
    return r;
}
} // namespace

TEST(CropRect, TableOfRectanglesAndRatios)
{
    // l..r and t..b are half-open pixel ranges: the expected width is r - l and the expected
    // height b - t.
    struct Case { int width, height; SClampedRectF rect; float aspect; int l, r, t, b; const char *why; };
    const SClampedRectF full = Rect(0, 0, 1, 1);
    // Square: 3000 of 4000 columns around 2000 give 500..3500. 16:9: 4000 * 9 / 16 = 2250 rows
    // around 1500 give 375..2625. Portrait 3:2: 3000 / 1.5 = 2000 rows around 2000 give
    // 1000..3000. The strip is 800 columns wide, so its height shrinks to 800 around 1500, giving
    // 1100..1900.
    const Case cases[] = {
        {4000, 3000, full, -1.0f, 0, 4000, 0, 3000, "free ratio keeps the whole image"},
        {4000, 3000, full, 1.0f, 500, 3500, 0, 3000, "square narrows the width"},
        {4000, 3000, full, 1.0005f, 500, 3500, 0, 3000, "1.0005 counts as square"},
        {4000, 3000, full, 16.0f / 9.0f, 0, 4000, 375, 2625, "16:9 narrows the height"},
        {3000, 4000, full, 1.5f, 0, 3000, 1000, 3000, "portrait at 3:2"},
        {4000, 3000, Rect(0, 0, 0, 0), -1.0f, 0, 1, 0, 1, "all zero: one pixel, never empty"},
        {4000, 3000, Rect(0.9f, 0.9f, 0.1f, 0.1f), -1.0f, 3600, 3601, 2700, 2701, "inverted: one pixel"},
        {4000, 3000, Rect(NAN, 0, 1, NAN), -1.0f, 0, 4000, 0, 1, "NaN from a damaged record reads as the low end"},
        {4000, 3000, Rect(0.8f, 0, 1, 1), 1.0f, 3200, 4000, 1100, 1900, "a narrow strip: the height narrows"},
        {101, 100, full, 0.001f, 50, 51, 0, 100, "narrowed below a pixel: still one"},
    };
    for (const Case &c : cases) {
        SCropData crop;
        crop.rectCrop = c.rect;
        crop.fAspectRatio = c.aspect;
        // No expected value is -1, so an output that was never written fails its check.
        int l = -1, r = -1, t = -1, b = -1, cw = -1, ch = -1;
        // The return value is the height of the crop, the same number that arrives in ch.
        EXPECT_EQ(CalcCropPixelRect(&crop, c.width, c.height, &l, &r, &t, &b, &cw, &ch), c.b - c.t) << c.why;
        EXPECT_EQ(l, c.l) << c.why;
        EXPECT_EQ(r, c.r) << c.why;
        EXPECT_EQ(t, c.t) << c.why;
        EXPECT_EQ(b, c.b) << c.why;
        EXPECT_EQ(cw, c.r - c.l) << c.why;
        EXPECT_EQ(ch, c.b - c.t) << c.why;
    }
}

TEST(CropRect, NullOutputsAndTheSeriesSize)
{
    SCropData crop;
    crop.fAspectRatio = 16.0f / 9.0f;
    // All six outputs may be null at once; the height still comes back: 4000 * 9 / 16 = 2250.
    EXPECT_EQ(CalcCropPixelRect(&crop, 4000, 3000, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 2250);
    int w = 0, h = 0;
    CalcCroppedSize(&crop, 4000, 3000, &w, &h);
    EXPECT_EQ(w, 4000);
    EXPECT_EQ(h, 2250);
    // Without crop data the image size passes through unchanged, overwriting the 4000 x 2250 from
    // the call before.
    CalcCroppedSize(nullptr, 640, 480, &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
}

TEST(CropRect, EmptyRelativeRectangles)
{
    SCropData crop;
    EXPECT_FALSE(RelativeCropIsEmpty(crop)) << "the default frame is the whole image";
    crop.rectCrop = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    EXPECT_TRUE(RelativeCropIsEmpty(crop)) << "left = right";
    // One inverted axis is enough; left to right still spans the whole width here.
    crop.rectCrop = Rect(0.0f, 0.7f, 1.0f, 0.2f);
    EXPECT_TRUE(RelativeCropIsEmpty(crop)) << "inverted";
    // Comparisons such as right <= left are false for NaN, so a check written that way would take
    // this frame for a usable one.
    crop.rectCrop = Rect(NAN, 0.0f, 1.0f, 1.0f);
    EXPECT_TRUE(RelativeCropIsEmpty(crop)) << "NaN from a damaged record";
}

TEST(CropData, DefaultsKeepTheImageRatio)
{
    // Gives a number of fields values other than their defaults, so that SetDefaults has to change
    // them for the checks below to pass.
    SCropData crop;
    crop.bCrop = true;
    crop.rectCrop.Set(0.1f, 0.2f, 0.3f, 0.4f);
    crop.fAspectRatio = 1.5f;
    crop.aspect.fImageA = 1.5f;
    crop.aspect.fValueA = 3.0f;
    crop.iTargetWidth = 640;
    crop.iTextSize = 2;
    crop.bTextBottom = false;
    crop.strText = QStringLiteral("Text");
    crop.strFont = QStringLiteral("Serif");
    crop.SetDefaults();
    EXPECT_FALSE(crop.bCrop);
    EXPECT_EQ(crop.rectCrop.Left(), 0.0f);
    EXPECT_EQ(crop.rectCrop.Bottom(), 1.0f);
    // -1 stands for a free ratio, as in the first row of the rectangle table.
    EXPECT_EQ(crop.fAspectRatio, -1.0f);
    EXPECT_EQ(crop.iHelplineType, 0);
    EXPECT_EQ(crop.aspect.fImageA, 1.5f) << "only the crop window's reset sets the image ratio";
    EXPECT_EQ(crop.aspect.fValueA, 1.0f);
    EXPECT_TRUE(crop.bTextBottom);
    EXPECT_FALSE(crop.bTextBackground);
    EXPECT_EQ(crop.iTextSize, 1);
    EXPECT_FALSE(crop.bScale);
    EXPECT_EQ(crop.fScale, 1.0f);
    // Of these sizes only iTargetWidth was changed above; the others must simply end at -1.
    for (int size : {crop.iScalePreset, crop.iSourceWidth, crop.iSourceHeight, crop.iTargetWidth,
                     crop.iTargetHeight, crop.iUserWidth, crop.iUserHeight})
        EXPECT_EQ(size, -1);
    EXPECT_TRUE(crop.strText.isEmpty());
    EXPECT_EQ(crop.strFont, QStringLiteral("Arial"));
    // A new object starts at 1.0, so the 1.5 kept above shows that SetDefaults leaves this field
    // alone.
    EXPECT_EQ(SCropData().aspect.fImageA, 1.0f);
}

} // namespace CropRect_test
