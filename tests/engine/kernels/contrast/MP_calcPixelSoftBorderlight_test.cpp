// Soft border light against a slow reference written from its formulas (the
// border plane, the engine's Grey16 box blur, the overlay gain on the channel
// mean), the border values of the plane on images too small to blur, one
// pixel wide or high, and a refused scratch buffer.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace MP_calcPixelSoftBorderlight_test
{
using testsupport::ImageRGB16;

namespace
{
// Slider positions from 0 to 1. The braces in the tests fill them by position, so {0.1, 0.9, 0.3,
// 0.7} means left 0.1, right 0.9, top 0.3 and bottom 0.7; reordering the fields would silently
// change the expected borders.
struct SBorders
{
    float left, right, top, bottom;
};

// Flat curve at 1 in row 6, opacity 100 %, no sets.
std::unique_ptr<MP_Params> Record(float smoothing, float strength, const SBorders &b)
{
    auto p = std::make_unique<MP_Params>();
    // Clearing the whole record first makes every row that is not set below read as zero.
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->p[0][0] = smoothing;
    p->p[1][0] = strength;
    p->p[2][0] = b.left;
    p->p[3][0] = b.right;
    p->p[4][0] = b.top;
    p->p[5][0] = b.bottom;
    // Six points stored as x, y pairs: x runs 0, 0.2 ... 1.0 and y stays 1, so the curve gives
    // full effect at any position.
    for (int i = 0; i < 6; ++i) {
        p->p[6][2 * i] = 0.2f * (float)i;
        p->p[6][2 * i + 1] = 1.0f;
    }
    p->p[7][1] = 100.0f;
    return p;
}

ImageRGB16 Apply(const ImageRGB16 &source, const MP_Params &record)
{
    // The driver takes a non-const record, so it works on a copy and the caller's record stays as
    // built.
    auto params = std::make_unique<MP_Params>(record);
    // The 0xA5A5 fill makes a pixel the driver fails to write stand out in the comparison instead
    // of passing as black.
    ImageRGB16 out(source.width, source.height, 3, 0xA5A5);
    EXPECT_EQ(MP_calcPixelSoftBorderlight(source.width, source.height, const_cast<uint16_t *>(source.data()),
                                          out.data(), 6, 6, params.get()),
              MP_SUCCESS);
    return out;
}

// The gain of one pixel against the plane value q.
void Gained(const uint16_t *C, float S, int q, uint16_t *out)
{
    // For the red pixel (60000, 0, 0) this gives 0.9155 * 0.33333 = 0.305.
    const float L = (C[0] + C[1] + C[2]) / 65535.0f * 0.33333f;
    const float A = q / 32767.0f;
    // Overlay: below half the product is doubled, above it the complements are. With A = 0.5 both
    // branches return L itself, so a plane value near 16384 leaves the pixel almost unchanged.
    const float ov = L < 0.5f ? 2 * L * A : 1 - 2 * (1 - L) * (1 - A);
    // The 0.001 keeps a black pixel from dividing by zero. The floor at 0 is needed because |S|
    // may exceed 1: at S = -3.6 the constant part alone is -2.6. One gain serves all three
    // channels, so their ratios hold until one of them clips at 65535.
    const float g = std::max(0.0f, 1 - std::fabs(S) + std::fabs(S) * ov / (L + 0.001f));
    for (int k = 0; k < 3; ++k)
        out[k] = (uint16_t)std::min(C[k] * g, 65535.0f);
}

// Turns a border slider into a 15-bit plane value: slider 0 gives 32767 and slider 1 gives 0,
// mirrored for negative S. Only the sign of S counts, so the tests may pass 1 or -1. A slider of
// 0.3 gives 22936, or 9831 inverted.
int PlaneValue(float slider, float S)
{
    // The truncation comes before the mirroring, and the order shows at the middle slider: 16383.5
    // becomes 16383, which mirrors to 16384.
    const int q = (int)((1.0f - slider) * 32767.0f);
    return S < 0 ? 32767 - q : q;
}

// Computes the expected image in three steps: border values on a mid-grey plane, the blur with
// per-pass radius r, then one gain per pixel. The caller supplies r as a plain number, so a wrong
// radius in the driver is not copied here.
ImageRGB16 Reference(const ImageRGB16 &src, float strength, const SBorders &b, int r)
{
    const int w = src.width, h = src.height;
    const float S = 8 * strength - 4;
    std::vector<uint16_t> plane((size_t)w * h, 16384);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int q = 16384;
            // The order of these tests decides who owns shared pixels. Rows come first, so corners
            // belong to top or bottom, and a one-row image takes the top value. Right is tested
            // before left, so a one-column image takes the right value.
            if (y == 0)
                q = PlaneValue(b.top, S);
            else if (y == h - 1)
                q = PlaneValue(b.bottom, S);
            else if (x == w - 1)
                q = PlaneValue(b.right, S);
            else if (x == 0)
                q = PlaneValue(b.left, S);
            plane[(size_t)y * w + x] = (uint16_t)q;
        }
    // The blur gets the total radius 2 * r for its 2 passes and works in place. With r = 0 it is
    // skipped and the sharp plane goes straight to the gain.
    if (r > 0) {
        EXPECT_EQ(MP_MT_BlurGrey16(2 * r, 2, w, h, plane.data(), plane.data(), 2, 2), MP_SUCCESS);
    }
    ImageRGB16 out(w, h, 3);
    for (size_t i = 0; i < (size_t)w * h; ++i)
        Gained(&src.pixels[3 * i], S, plane[i], &out.pixels[3 * i]);
    return out;
}

// Panorama mode outlives a single test, so it is switched off both before and after each one; a
// test that turns it on may end early without affecting the next.
class SoftBorderlight : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};
} // namespace

TEST_F(SoftBorderlight, DriverMatchesItsFormulas)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(80, 50, 6);
    const SBorders borders = {0.1f, 0.9f, 0.3f, 0.7f};
    const struct
    {
        float smoothing, strength;
        // The 80 is the longer side of the noise image. For s = 0.75 the formula gives 80 * 0.2375
        // * 0.5 = 9.5, cut to 9; for s = 0 it gives exactly 2. Another image size needs new radii.
        int r; // trunc(80 * (0.25 s + 0.05) * 0.5)
        const char *why;
    } cases[] = {
        {0.75f, 0.05f, 9, "defaults: S = -3.6, the border values inverted"},
        {0.2f, 0.9f, 4, "S = 3.2"},
        {0.0f, 0.55f, 2, "smoothing 0 still blurs from a longer side of 40 on"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(testsupport::ImagesNear(Reference(source, c.strength, borders, c.r),
                                            Apply(source, *Record(c.smoothing, c.strength, borders)), 1));
    }
    // Panorama mode changes nothing: the borders are the point.
    MP_UI_SetPanoramaMode(1);
    // Compared with the same unwrapped reference as the first case, so a driver that wrapped its
    // blur in panorama mode would fail here.
    EXPECT_TRUE(testsupport::ImagesNear(Reference(source, 0.05f, borders, 9),
                                        Apply(source, *Record(0.75f, 0.05f, borders)), 1));
}

// Images below 40 pixels on their longer side are not blurred, so each
// border pixel shows its plane value through its gain.
TEST_F(SoftBorderlight, BorderValuesOfTheUnblurredPlane)
{
    const SBorders middle = {0.5f, 0.5f, 0.5f, 0.5f};
    const SBorders distinct = {0.1f, 0.9f, 0.3f, 0.7f};
    // Bright red with a channel mean below 0.5: the gain moves about 13 steps
    // per plane step at |S| = 3.6, so a plane value one off shows.
    const ImageRGB16 red5x4 = testsupport::MakeFlatRGB16(5, 4, 60000, 0, 0);
    const ImageRGB16 column = testsupport::MakeFlatRGB16(1, 6, 60000, 0, 0);
    const ImageRGB16 row = testsupport::MakeFlatRGB16(7, 1, 60000, 0, 0);
    const struct
    {
        const ImageRGB16 *image;
        SBorders borders;
        float strength;
        // planeValue is what the plane must hold at pixel (x, y) before the gain. It is stated per
        // case rather than taken from Reference, which pins the choice of border directly.
        int x, y, planeValue;
        const char *why;
    } cases[] = {
        {&red5x4, middle, 0.05f, 0, 2, 16384, "sliders at the middle, S = -3.6: 32767 - 16383"},
        {&red5x4, middle, 0.95f, 4, 1, 16383, "sliders at the middle, S = 3.6: trunc(0.5 * 32767)"},
        {&red5x4, middle, 0.95f, 2, 2, 16384, "the interior, for either sign"},
        {&red5x4, middle, 0.05f, 2, 1, 16384, "the interior, for either sign"},
        {&red5x4, distinct, 0.95f, 0, 0, PlaneValue(0.3f, 1), "the top row takes the top value, corners too"},
        {&red5x4, distinct, 0.95f, 4, 3, PlaneValue(0.7f, 1), "the bottom row"},
        {&column, distinct, 0.95f, 0, 2, PlaneValue(0.9f, 1), "one pixel wide: the right value wins"},
        {&column, distinct, 0.05f, 0, 3, PlaneValue(0.9f, -1), "one pixel wide, inverted"},
        {&row, distinct, 0.95f, 3, 0, PlaneValue(0.3f, 1), "one pixel high: the top value"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // Smoothing 0 and a longer side of at most 7 give trunc(7 * 0.05 * 0.5) = 0, so no blur
        // mixes neighbouring plane values.
        const ImageRGB16 out = Apply(*c.image, *Record(0.0f, c.strength, c.borders));
        const size_t i = 3 * ((size_t)c.y * c.image->width + c.x);
        uint16_t expected[3];
        // At S = 3.6 a plane value of 16384 gives a gain of about 0.988 and a red of about 59300.
        // Green and blue are 0 and must stay 0.
        Gained(&c.image->pixels[i], 8 * c.strength - 4, c.planeValue, expected);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.pixels[i + k], expected[k], 1) << k;
    }
}

TEST_F(SoftBorderlight, RefusedScratchBufferFailsWithoutAReport)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(20, 10, 8);
    ImageRGB16 out(20, 10, 3, 0xA5A5);
    auto params = Record(0.75f, 0.05f, {0.25f, 0.25f, 0.25f, 0.25f});
    testsupport::ProgressRecorder recorder;
    MP_SetProgressMapping(0, 0.25f, 0.5f);
    // Without this the driver could reuse a buffer left by an earlier call and never meet the
    // refused allocation.
    MP_UI_FreeScratchBuffer();
    {
        // The argument is the number of allocations granted before refusal starts, so 0 refuses
        // the first. The braces end the refusal before the remaining checks run.
        const testalloc::FailNothrowArrays fail(0);
        EXPECT_EQ(MP_calcPixelSoftBorderlight(20, 10, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                                              params.get()),
                  MP_OUTOFMEMORY);
    }
    // The mapping set above would also scale the reports of later tests, so the full range is
    // restored before the expectations.
    MP_SetProgressMapping(-1, 0.0f, 1.0f);
    // The fill pattern must survive everywhere: the failure has to come before the first write to
    // the destination.
    EXPECT_TRUE(out.pixels == ImageRGB16(20, 10, 3, 0xA5A5).pixels);
    EXPECT_TRUE(recorder.m_messages.empty());
}

} // namespace MP_calcPixelSoftBorderlight_test
