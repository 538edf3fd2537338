// Crop rectangles in pixels: aspect ratios narrow around the centre, a
// nearly square ratio counts as square, and the result is never empty.
#include "model/imagefiles/CropRect.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CropRect, TableOfRectanglesAndRatios)
{
    struct Case { int width, height; SClampedRectF rect; float aspect; int l, r, t, b; const char *why; };
    const SClampedRectF full{0, 0, 1, 1};
    const Case cases[] = {
        {4000, 3000, full, -1.0f, 0, 4000, 0, 3000, "free ratio keeps the whole image"},
        {4000, 3000, full, 1.0f, 500, 3500, 0, 3000, "square narrows the width"},
        {4000, 3000, full, 1.0005f, 500, 3500, 0, 3000, "1.0005 counts as square"},
        {4000, 3000, full, 16.0f / 9.0f, 0, 4000, 375, 2625, "16:9 narrows the height"},
        {3000, 4000, full, 1.5f, 0, 3000, 1000, 3000, "portrait at 3:2"},
        {4000, 3000, {0, 0, 0, 0}, -1.0f, 0, 1, 0, 1, "all zero: one pixel, never empty"},
        {4000, 3000, {0.9f, 0.9f, 0.1f, 0.1f}, -1.0f, 3600, 3601, 2700, 2701, "inverted: one pixel"},
        {4000, 3000, {NAN, 0, 1, NAN}, -1.0f, 0, 4000, 0, 1, "NaN from a damaged record reads as the low end"},
        {4000, 3000, {0.8f, 0, 1, 1}, 1.0f, 3200, 4000, 1100, 1900, "a narrow strip: the height narrows"},
        {101, 100, full, 0.001f, 50, 51, 0, 100, "narrowed below a pixel: still one"},
    };
    for (const Case &c : cases) {
        SCropData crop;
        crop.m_RelativeRect = c.rect;
        crop.m_fAspectRatio = c.aspect;
        int l = -1, r = -1, t = -1, b = -1, cw = -1, ch = -1;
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
    crop.m_fAspectRatio = 16.0f / 9.0f;
    EXPECT_EQ(CalcCropPixelRect(&crop, 4000, 3000, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 2250);
    int w = 0, h = 0;
    CalcCroppedSize(&crop, 4000, 3000, &w, &h);
    EXPECT_EQ(w, 4000);
    EXPECT_EQ(h, 2250);
    CalcCroppedSize(nullptr, 640, 480, &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
}
