// The kaleidoscope against a slow reference of its mirror passes (sample one
// sector on, keep the brighter value, alternate two images) followed by the
// contrast stretch, the caller's record, and the layer opacity.
#include "engine/kernels/analysis/AnalysisKernels.h"
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace MP_calcPixelKaleidoskop_test
{
namespace
{
using testsupport::ImageRGB16;

std::unique_ptr<MP_Params> record(float corners, float twist, float zoom, float contrast, float cx, float cy,
                                  float opacityPercent = 100.0f)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor = 1.0f;
    params->p[0][0] = corners;
    params->p[1][0] = twist;
    params->p[2][0] = zoom;
    params->p[3][0] = contrast;
    params->p[4][0] = cx;
    params->p[4][1] = cy;
    params->p[5][1] = opacityPercent;
    return params;
}

// Runs the driver on a copy of the record; when after is given, it receives that copy as the
// driver left it, so a test can see which fields were changed.
ImageRGB16 run(const MP_Params &base, const ImageRGB16 &source, MP_Params *after = nullptr)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3, 0);
    EXPECT_EQ(MP_calcPixelKaleidoskop(source.width, source.height, const_cast<uint16_t *>(source.data()),
                                      out.data(), 6, 6, params.get()),
              MP_SUCCESS);
    if (after != nullptr)
        *after = *params;
    return out;
}

// Entry i of the sine table: one turn over 65535 entries.
float sine(int i)
{
    return std::sin((float)i * (1.0f / 65535.0f) * 6.28318530717958647692f);
}

// One mirror pass, written from the formulas: the sample at the point turned
// back by one sector (sine from its own table of 65536 entries per turn).
ImageRGB16 mirrorPass(const ImageRGB16 &in, float cx, float cy, float rotation, float twist, float zoom)
{
    // Samples come from in while results go to out, so no pixel of a pass sees another pixel's new
    // value.
    ImageRGB16 out = in;
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            const float dx = (float)x - cx, dy = (float)y - cy;
            // Zoom divides the sampling distance, which enlarges the picture: at zoom 2 a pixel
            // 100 away reads from about 50 away.
            const float d = sqrtf(dx * dx + dy * dy) * (1.0f / zoom * 0.9995f);
            // 10430.378 is 65536 / (2 * pi), radians to table steps. The uint16_t casts below wrap
            // the angle into one turn, negative ones too: -1 becomes 65535. Adding 16384, a
            // quarter turn, makes the sine a cosine.
            const int phase = (int)((atan2f(dy, dx) + rotation + d * twist) * 10430.378f);
            const float s = sine((uint16_t)phase);
            const float c = sine((uint16_t)(phase + 16384));
            int sample[3];
            // Using (-s, c) instead of (c, s) adds a quarter turn to the angle, which the rotation
            // passed in by reference() already allows for.
            MP_tex2D16intBilinearIntSeemless(cx - d * s, d * c + cy, in.width, in.height, in.data(), sample);
            // The maximum is taken per channel, so a result may combine red from one sector with
            // blue from another.
            for (int ch = 0; ch < 3; ++ch)
                out.at(x, y, ch) = (uint16_t)std::max<int>(sample[ch], in.at(x, y, ch));
        }
    return out;
}

ImageRGB16 reference(const ImageRGB16 &source, const MP_Params &p)
{
    // The slider is cut to a whole number of corners: 0 gives 3, 0.25 gives 6.301 and so 6, 1
    // gives 16.
    const int n = (int)(p.p[0][0] * 13.0f + 3.05f + 0.001f);
    // The middle of the slider, 0.5, means no twist; 0.1 gives 0.4 * 0.0007 = 0.00028 radians per
    // pixel of distance.
    const float twist = ((1.0f - p.p[1][0]) - 0.5f) * 0.0007f;
    const float zoom = powf(p.p[2][0], 1.8f) + 1.0f;
    // Works out to minus a quarter turn minus 1/n turn. For n = 3 that is -210 degrees, and with
    // the quarter turn added in mirrorPass -120, exactly one sector.
    const float rotation = ((1.0f - (0.5f / (float)n * 2.0f + 0.5f)) - 0.75f) * 2.0f * 3.1415927f;
    const float cx = (float)source.width * p.p[4][0], cy = (float)source.height * p.p[4][1];
    ImageRGB16 image = source;
    // Each pass extends the maximum by one more sector, so n - 1 passes let a point gather all n,
    // itself included.
    for (int j = 0; j < n - 1; ++j)
        image = mirrorPass(image, cx, cy, rotation, twist, zoom);
    // The stretch kernel reads the same rows with other meanings, so twist and zoom must be
    // cleared from rows 1 and 2, or they would act as its settings. Contrast moves to row 0,
    // mapped from 0 .. 1 to 0.01 .. 1.
    auto stretch = std::make_unique<MP_Params>(p);
    stretch->p[0][0] = p.p[3][0] * 0.99f + 0.01f;
    stretch->p[1][0] = 0.0f;
    stretch->p[1][1] = 100.0f;
    std::memset(stretch->p[2], 0, sizeof stretch->p[2]);
    ImageRGB16 out(source.width, source.height, 3, 0);
    // The real stretch kernel runs here, so the comparison covers the mirror passes and the
    // settings handed over, not the stretch formula itself.
    EXPECT_EQ(MP_calcPixelWeighedBW(source.width, source.height, image.data(), out.data(), 6, 6, stretch.get()),
              MP_SUCCESS);
    return out;
}

class Kaleidoskop : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(Kaleidoskop, MirrorPassesAndStretchFollowTheFormulas)
{
    struct Case
    {
        float corners, twist, zoom, contrast, cx, cy;
        const char *why;
    };
    const Case cases[] = {
        {0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, "3 corners: two passes, the stretch in place on A"},
        {0.25f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, "6 corners, the default: five passes, the stretch from B"},
        {0.6f, 0.1f, 0.7f, 0.9f, 0.3f, 0.8f, "10 corners with twist, zoom and an off-centre point"},
    };
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(33, 26, 4u);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const auto params = record(c.corners, c.twist, c.zoom, c.contrast, c.cx, c.cy);
        // Compared bit for bit, so even the order of float operations in the reference matters.
        EXPECT_TRUE(run(*params, source).pixels == reference(source, *params).pixels);
    }
}

TEST_F(Kaleidoskop, TheCallersBlackAndWhitePointsStay)
{
    // The stretch measures its points into a private record.
    auto params = record(0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f);
    // 0.125 and 0.875 are exact in binary, so the checks below can demand equality.
    params->lummin = 0.125f;
    params->lummax = 0.875f;
    MP_Params after;
    run(*params, testsupport::MakeNoiseRGB16(9, 7, 2u), &after);
    EXPECT_EQ(after.lummin, 0.125f);
    EXPECT_EQ(after.lummax, 0.875f);
}

TEST_F(Kaleidoskop, HalfOpacityMixesThePatternWithTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(25, 19, 8u);
    // The full-opacity pattern comes from the driver itself, so this test isolates the mixing from
    // the mirror formulas.
    const ImageRGB16 plain = run(*record(0.25f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f), source);
    const ImageRGB16 mixed = run(*record(0.25f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 50.0f), source);
    const float toUnit = 0x1.0001p-16f;
    for (size_t i = 0; i < mixed.pixels.size(); ++i) {
        const float v = 0.5f * ((float)source.pixels[i] * toUnit) + 0.5f * ((float)plain.pixels[i] * toUnit);
        // The sum is limited to 1 before scaling and then truncated. No tolerance is given, unlike
        // in the halftone test.
        ASSERT_EQ(mixed.pixels[i], (int)((v < 1.0f ? v : 1.0f) * 65535.0f)) << "sample " << i;
    }
}

} // namespace MP_calcPixelKaleidoskop_test
