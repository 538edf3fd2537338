// Focus peaking overlay, mask and graphic.
#include "engine/view/MP_FocusPeaking.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MP_FocusPeaking_test
{
using namespace testsupport;

namespace
{
// The engine is started before each test body, so a test also works when it is run alone.
class FocusPeaking : public ::testing::Test
{
protected:
    void SetUp() override { EnsureEngineStarted(); }
};
} // namespace

// A flat image has no local contrast, so the result depends only on whether a difference of 0
// reaches the threshold.
TEST_F(FocusPeaking, FlatImagesTurnGreyOrTintedWithKZero)
{
    // Y = (3000 + 6000 + 9001) / 3 = 6000.
    struct Case { int threshold; uint16_t expected; const char *why; };
    // The two results differ by one step: (16383 * 6000) >> 14 is 5999, because the full weight
    // 16383 is one short of the 16384 that the shift divides by.
    for (const Case &c : {Case{1, 6000, "dmax 0 < threshold: the grey plane"},
                          Case{0, (uint16_t)((16383 * 6000) >> 14), "threshold 0: tinted with k = 0"}}) {
        ImageRGB16 image = MakeFlatRGB16(5, 4, 3000, 6000, 9001);
        MP_MT_FocusPeakingOverlay(5, 4, image.data(), 0, 0, 255, c.threshold);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(image.at(2, 2, ch), c.expected) << c.why;
    }
}

TEST_F(FocusPeaking, OneBrightPixelTintsItselfAndItsNeighbours)
{
    ImageRGB16 image = MakeFlatRGB16(7, 7, 0, 0, 0);
    image.at(3, 3, 0) = image.at(3, 3, 1) = image.at(3, 3, 2) = 65535;
    MP_MT_FocusPeakingOverlay(7, 7, image.data(), 0, 0, 255, 1);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            // Contrast is taken against the eight direct neighbours, so only the 3 x 3 block
            // around the bright pixel sees a difference.
            const bool near = std::abs(x - 3) <= 1 && std::abs(y - 3) <= 1;
            if (!near) {
                EXPECT_EQ(image.at(x, y, 2), 0) << x << "," << y;
                continue;
            }
            // Neighbour: dmean = 65535 / 8; k = trunc(sqrt(dmean / 65536) * 16383).
            const int dsum = (x == 3 && y == 3) ? 8 * 65535 : 65535;
            // For a neighbour dmean is 8191.875, which gives k = 5792 and a blue of (65280 * 5792)
            // >> 14 = 23077. In the centre all eight differences are 65535, so k is 16382 and blue
            // becomes 65276.
            const int64_t k = (int64_t)(std::sqrt(((float)dsum / 8.0f) / 65536.0f) * 16383.0f);
            const int64_t Y = (x == 3 && y == 3) ? 65535 : 0;
            EXPECT_EQ(image.at(x, y, 2), (uint16_t)std::min<int64_t>((255 * 256 * k + (16383 - k) * Y) >> 14, 65535))
                << x << "," << y;
            // The tint has no red, so this channel shows only the luminance that is left: 0 for a
            // neighbour, 65535 >> 14 = 3 in the centre.
            EXPECT_EQ(image.at(x, y, 0), (uint16_t)(((16383 - k) * Y) >> 14)) << x << "," << y;
        }
}

TEST_F(FocusPeaking, MaskOfAFlatImageIsBlack)
{
    const ImageRGB16 image = MakeFlatRGB16(6, 5, 20000, 30000, 40000);
    for (int value : {0, 32768, 65535}) {
        // The mask starts filled with 7, so reading 0 proves that the call wrote the pixel.
        ImageRGB16 mask(6, 5, 3, 7);
        MP_CalcFocusPeakingMask(6, 5, image.data(), mask.data(), value);
        EXPECT_EQ(mask.at(3, 2, 1), 0) << value;
    }
}

TEST_F(FocusPeaking, GraphBarsFollowTheThreshold)
{
    const ImageRGB16 image = MakeCheckerRGB16(64, 64, 3, 0, 40000);
    const int W = 100, H = 50;
    ImageARGB32 grey(W, H, 1, 0), tinted(W, H, 1, 0);
    MP_DrawFocusPeakingGraph(grey.data(), W, H, W, image.data(), 64, 64, 0, 0, 255, 65535);
    MP_DrawFocusPeakingGraph(tinted.data(), W, H, W, image.data(), 64, 64, 0, 0, 255, 0);
    // Threshold 65535: every bar grey; threshold 0: every bar tinted blue.
    int greyBars = 0, blueBars = 0;
    for (int x = 1; x < W; x += 2) {
        const uint32_t g = grey.at(x, H - 2), t = tinted.at(x, H - 2);
        // The background is itself grey, 0x20 = 32 in each channel, so only a brighter grey is
        // counted as a bar.
        greyBars += ((g >> 16) & 0xFF) == (g & 0xFF) && (g & 0xFF) > 32 ? 1 : 0;
        blueBars += (t & 0xFF) > ((t >> 16) & 0xFF) ? 1 : 0;
    }
    EXPECT_GT(greyBars, 0);
    EXPECT_GT(blueBars, 0);

    // Images 1 or 2 pixels wide add no sample: background and grid only.
    for (int w : {1, 2}) {
        // Threshold 0 would tint whatever bar there is, so a stray sample would show up as a
        // colour other than the two allowed ones.
        const ImageRGB16 thin = MakeCheckerRGB16(w, 40, 1, 0, 65535);
        ImageARGB32 p(W, H, 1, 0);
        MP_DrawFocusPeakingGraph(p.data(), W, H, W, thin.data(), w, 40, 0, 0, 255, 0);
        for (int x = 1; x < W - 1; x += 2)
            ASSERT_TRUE(p.at(x, H - 2) == 0xFF202020u || p.at(x, H - 2) == 0xFF606060u) << w << " " << x;
    }
}

} // namespace MP_FocusPeaking_test
