// Light drawing against a slow reference written from its formulas (edge
// image, weighted accumulation with the halo blur between iterations, the
// light colour over the source) over a table of settings, and the cases whose
// result is known without it: a flat image, grey light, dark borders.
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace MP_calcPixelLightPaint_test
{
namespace
{
using testsupport::ImageRGB16;

// One row of the settings table. The members are filled by position in the test tables, so their
// order must not change. The five sliders run from 0 to 1, preview is the preview scale with 1 as
// full size, and why is printed when the row fails.
struct SLightCase
{
    float intensity, contrast, saturation, smoothing, blend, preview;
    const char *why;
};

std::unique_ptr<MP_Params> record(const SLightCase &c)
{
    auto p = testsupport::KernelTestRecord();
    // The order here fixes which slider lands in which parameter row: intensity is row 0 and blend
    // is row 4, each in column 0.
    const float sliders[5] = {c.intensity, c.contrast, c.saturation, c.smoothing, c.blend};
    for (int i = 0; i < 5; ++i)
        p->p[i][0] = sliders[i];
    // The reference has no opacity step, so a comparison with it only holds while this entry stays
    // at 100.
    p->p[5][1] = 100.0f;
    p->previewscalingfactor = c.preview;
    return p;
}

// Mean of the three channels as a fraction 0..1. Coordinates outside the image are clamped, so a
// border pixel is repeated outwards and adds no edge of its own.
float grey(const ImageRGB16 &im, int x, int y)
{
    x = std::clamp(x, 0, im.width - 1);
    y = std::clamp(y, 0, im.height - 1);
    return (float)(im.at(x, y, 0) + im.at(x, y, 1) + im.at(x, y, 2)) / 65535.0f / 3.0f;
}

// The driver's steps, pixel by pixel; the halo blur is the engine's box blur.
ImageRGB16 reference(const ImageRGB16 &src, const SLightCase &c, int *blurs = nullptr)
{
    const int W = src.width, H = src.height;
    // The threshold stops at 0.95, so the divisor 1 - theta in the edge strength is at least 0.05
    // and never zero.
    const float theta = c.contrast * 0.95f;
    // The cast cuts off the fraction: 0.223 gives 3.007 and so 3 iterations, 0 gives 1 and 1 gives
    // 10.
    const int n = (int)(c.smoothing * 9.0f + 1.0f);
    // Maps saturation 0, 0.5 and 1 to 1, 0 and -1. At 1 only the channel mean is left in the
    // light, at 0 each channel stands alone, and at -1 each channel is doubled and the mean taken
    // off.
    const float d = (1.0f - c.saturation) * 2.0f - 1.0f;
    // A smaller preview gets stronger light: the factor is 0.7 at full size and 0.85 at half size.
    // Intensity 0.75 at full size gives 0.7 * 4.5 = 3.15.
    const float intensity = (1.0f - c.preview * 0.3f) * (c.intensity * 6.0f);
    ImageRGB16 edge(W, H, 3), acc(W, H, 3, 0), out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Left column minus right column with the middle row counted three times. The weights
            // cancel on a flat area, and a full black to white step gives 5 in size.
            const float gx = grey(src, x - 1, y - 1) + 3.0f * grey(src, x - 1, y) + grey(src, x - 1, y + 1) -
                             grey(src, x + 1, y - 1) - 3.0f * grey(src, x + 1, y) - grey(src, x + 1, y + 1);
            const float gy = grey(src, x - 1, y - 1) + 3.0f * grey(src, x, y - 1) + grey(src, x + 1, y - 1) -
                             grey(src, x - 1, y + 1) - 3.0f * grey(src, x, y + 1) - grey(src, x + 1, y + 1);
            // Gradients up to theta give 0, and from 1 upwards the strength stays at 1.
            const float h = std::clamp((std::sqrt(gx * gx + gy * gy) - theta) / (1.0f - theta), 0.0f, 1.0f);
            // The strength scales the pixel's own colour, so an edge is lit in the source colour
            // and a black pixel stays black however strong the gradient.
            for (int k = 0; k < 3; ++k)
                edge.at(x, y, k) = (uint16_t)(int)((float)src.at(x, y, k) * h);
        }
    if (blurs)
        *blurs = 0;
    for (int j = 0; j < n; ++j) {
        // Later and more blurred passes count a little less: at full size the weights are 0.30,
        // 0.29, 0.28 and so on, down to 0.21 in the tenth pass.
        const float w = std::pow(c.preview, 0.85f) * (0.3f - (float)j * 0.01f);
        // The sum is cut to an integer and capped at 65535 in every pass. Adding up in float and
        // converting once at the end would round differently.
        for (size_t i = 0; i < acc.pixels.size(); ++i)
            acc.pixels[i] = (uint16_t)std::min(65535, (int)((float)edge.pixels[i] * w + (float)acc.pixels[i]));
        // The edge image is not read after the last pass, so n passes need n - 1 blurs.
        if (j < n - 1) {
            // Source and target are the same buffer, so each pass blurs the already blurred edges
            // again and the halo keeps widening.
            MP_MT_BlurRGB16((int)(c.preview * 30.0f), 2, W, H, edge.data(), edge.data(), 6, 6);
            if (blurs)
                ++*blurs;
        }
    }
    for (size_t i = 0; i < out.pixels.size(); i += 3) {
        float s[3], a[3];
        for (int k = 0; k < 3; ++k) {
            s[k] = (float)src.pixels[i + k] / 65535.0f;
            a[k] = (float)acc.pixels[i + k] / 65535.0f;
        }
        // The part of the light shared by all channels: their mean times d. It is negative when
        // saturation is above 0.5, which pushes the channels apart.
        const float F = (a[0] + a[1] + a[2]) * 0.3333f * d;
        for (int k = 0; k < 3; ++k) {
            const float e = std::clamp(((1.0f - d) * a[k] + F) * intensity + s[k] * c.blend, 0.0f, 1.0f);
            out.pixels[i + k] = (uint16_t)(int)(e * 65535.0f);
        }
    }
    return out;
}

ImageRGB16 run(const SLightCase &c, const ImageRGB16 &source)
{
    return testsupport::ApplyKernel(MP_calcPixelLightPaint, source, *record(c));
}

// Largest difference of any sample. Both images must have the same size, as the loop runs over the
// samples of the first.
int maxDiff(const ImageRGB16 &a, const ImageRGB16 &b)
{
    int d = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        d = std::max(d, std::abs((int)a.pixels[i] - (int)b.pixels[i]));
    return d;
}

// Coloured blocks on a ramp: edges of every strength and colour.
ImageRGB16 blocks(int W, int H)
{
    // At 90 x 70 the first block covers columns 18..44 and rows 17..34. The second covers columns
    // 48..81 and rows 35..63 and changes blue alone.
    ImageRGB16 im = testsupport::MakeRampRGB16(W, H);
    for (int y = H / 4; y < H / 2; ++y)
        for (int x = W / 5; x < W / 2; ++x) {
            im.at(x, y, 0) = 60000;
            im.at(x, y, 1) = 12000;
            im.at(x, y, 2) = 3000;
        }
    for (int y = H / 2; y < H - 6; ++y)
        for (int x = W / 2 + 3; x < W - 8; ++x)
            im.at(x, y, 2) = 50000;
    return im;
}

class LightPaint : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(LightPaint, MatchesTheReferenceOverItsSettings)
{
    const SLightCase cases[] = {
        {0.75f, 0.25f, 0.5f, 0.223f, 0.0f, 1.0f, "defaults: three iterations, two blurs"},
        {0.75f, 0.25f, 0.5f, 0.0f, 0.0f, 1.0f, "Glätten 0: one iteration at weight 0.3, no blur"},
        {0.75f, 0.25f, 0.5f, 1.0f, 0.0f, 1.0f, "Glätten 1: ten iterations 0.30 .. 0.21, nine blurs"},
        {1.0f, 0.0f, 0.0f, 0.5f, 0.3f, 1.0f, "Sättigung -100, no threshold, some source"},
        {0.6f, 1.0f, 1.0f, 0.5f, 0.0f, 1.0f, "Sättigung 100: doubled around the mean; only the strongest edges"},
        {0.9f, 0.1f, 0.7f, 0.6f, 1.0f, 0.5f, "a half-size preview: smaller blur, weights and stronger light"},
        {0.5f, 0.25f, 0.5f, 1.0f, 0.0f, 0.05f, "a preview so small the halo blur has radius 0"},
    };
    const ImageRGB16 source = blocks(90, 70);
    // One step of 65535 is allowed, which leaves room for float rounding just before the cast to
    // an integer.
    for (const SLightCase &c : cases)
        EXPECT_LE(maxDiff(run(c, source), reference(source, c)), 1) << c.why;
    // Counting the blurs in the reference proves that the table reaches both ends of the smoothing
    // range, no blur and nine.
    int blurs = 0;
    reference(source, cases[1], &blurs);
    EXPECT_EQ(blurs, 0);
    reference(source, cases[2], &blurs);
    EXPECT_EQ(blurs, 9);
    EXPECT_TRUE(testsupport::SameAtThreadCounts(
        [&] { return testsupport::BytesOf(run(cases[0], source).pixels); }));
}

TEST_F(LightPaint, FlatImageGivesTheSourceTimesBlenden)
{
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(64, 48, 20000, 35000, 50000);
    // Without a gradient the edge strength is clamped to 0, so no light is left, and with blend 0
    // the source adds nothing either.
    const ImageRGB16 black = run({0.75f, 0.25f, 0.5f, 0.223f, 0.0f, 1.0f, ""}, flat);
    EXPECT_TRUE(std::all_of(black.pixels.begin(), black.pixels.end(), [](uint16_t v) { return v == 0; }));
    const ImageRGB16 same = run({0.75f, 0.25f, 0.5f, 0.223f, 1.0f, 1.0f, ""}, flat);
    EXPECT_LE(maxDiff(same, flat), 1);
}

TEST_F(LightPaint, SaturationAtItsLowestGivesGreyLight)
{
    // A red square on black: its edge light is red at the default, grey at -100.
    ImageRGB16 im = testsupport::MakeFlatRGB16(60, 60, 0, 0, 0);
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            im.at(x, y, 0) = 50000;
    // Smoothing 0 means one pass without a blur, so light stays on the edge pixels. Saturation 0
    // gives d = 1, which puts the same mean into all three channels.
    const ImageRGB16 grey = run({0.75f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, ""}, im);
    const ImageRGB16 coloured = run({0.75f, 0.0f, 0.5f, 0.0f, 0.0f, 1.0f, ""}, im);
    int lit = 0;
    for (size_t i = 0; i < grey.pixels.size(); i += 3) {
        if (grey.pixels[i] == 0)
            continue;
        ++lit;
        EXPECT_LE(std::abs((int)grey.pixels[i] - (int)grey.pixels[i + 1]), 1);
        EXPECT_LE(std::abs((int)grey.pixels[i] - (int)grey.pixels[i + 2]), 1);
        EXPECT_EQ(coloured.pixels[i + 1], 0);
    }
    // The black surround cannot light up, which leaves the outer ring of the 20 x 20 square: 76
    // pixels by the formulas.
    EXPECT_GT(lit, 60);
}

TEST_F(LightPaint, UniformBordersStayDark)
{
    // A bright square away from the border of a grey field, at the default
    // smoothing (two blurs, 60 pixels of halo): the clamped neighbours see no
    // edge at the border, and the halo does not reach it.
    ImageRGB16 im = testsupport::MakeFlatRGB16(200, 160, 20000, 20000, 20000);
    // The square covers rows 70..89, and its edge also lights the field rows 69 and 90. A halo of
    // 60 pixels from there ends at rows 9 and 150, inside the 160 rows.
    for (int y = 70; y < 90; ++y)
        for (int x = 90; x < 110; ++x)
            im.at(x, y, 0) = im.at(x, y, 1) = im.at(x, y, 2) = 60000;
    const ImageRGB16 out = run({0.75f, 0.0f, 0.5f, 0.223f, 0.0f, 1.0f, ""}, im);
    for (int x = 0; x < 200; ++x)
        for (int y : {0, 159})
            ASSERT_EQ(out.at(x, y, 0), 0) << x << "," << y;
    for (int y = 0; y < 160; ++y)
        for (int x : {0, 199})
            ASSERT_EQ(out.at(x, y, 0), 0) << x << "," << y;
    // Column 89 is the field pixel beside the square. The first pass alone gives 20000 * 0.3 =
    // 6000, times intensity 3.15 about 18900.
    EXPECT_GT(out.at(89, 80, 0), 10000); // the square's edge glows
}

} // namespace MP_calcPixelLightPaint_test
