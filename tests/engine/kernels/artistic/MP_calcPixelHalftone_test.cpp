// Halftone against a slow reference of its dot lattice: the measuring
// windows, the dot radii, the darkening from the centre to the rim, the
// later dot over the earlier; white pictures and intensity 0 keep the
// source, in place equals out of place, and the layer opacity.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace MP_calcPixelHalftone_test
{
namespace
{
using testsupport::ImageRGB16;

// Fields not set here stay 0. Opacity 100 and preview factor 1 are the defaults, so a test names
// them only when it varies them.
std::unique_ptr<MP_Params> record(float size, float intensity, float sharpness, float opacityPercent = 100.0f,
                                  float preview = 1.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->previewscalingfactor = preview;
    p->p[0][0] = size;
    p->p[1][0] = intensity;
    p->p[2][0] = sharpness;
    p->p[3][1] = opacityPercent;
    return p;
}

// The driver takes a writable record, so it works on a copy and the caller's settings can be
// reused for the reference.
ImageRGB16 run(const MP_Params &base, const ImageRGB16 &source)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3, 0);
    EXPECT_EQ(MP_calcPixelHalftone(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(),
                                   6, 6, params.get()),
              MP_SUCCESS);
    return out;
}

// The dots drawn one after the other over a copy of the source, each
// measured on and multiplying the untouched source.
ImageRGB16 reference(const MP_Params &p, const ImageRGB16 &src)
{
    const int W = src.width, H = src.height;
    const float S = p.p[0][0] * 48.0f * p.previewscalingfactor + 2.0f;
    // The half spacing is cut to whole pixels; the 0.05 keeps a sum just under an integer from
    // losing a pixel. Size 0.1 gives S = 6.8 and l = 6.
    const int l = (int)(S + 0.05f);
    const float I = p.p[1][0], ex = (p.p[2][0] + 1.0f) * (p.p[2][0] + 1.0f);
    ImageRGB16 out = src;
    int row = 0;
    // Rows lie 2 * l apart and odd rows are shifted by l, which staggers the dots. The lattice
    // starts outside the image and ends beyond it so that dots centred past an edge still reach
    // in.
    for (int u = -2 * l; u < H + 2 * l; u += 2 * l, ++row)
        for (int D = row % 2 == 0 ? -l : -2 * l; D < W + 2 * l; D += 2 * l) {
            long long sum = 0, count = 0;
            for (int y = std::max(0, u - l); y <= std::min(H - 1, u + l); ++y)
                for (int x = std::max(0, D - l); x <= std::min(W - 1, D + l); ++x, ++count)
                    sum += (src.at(x, y, 0) + 2 * src.at(x, y, 1) + src.at(x, y, 2)) >> 2;
            // A window wholly outside the image has no pixels, and its mean would divide by zero.
            if (count == 0)
                continue;
            const int mean = (int)(sum / count);
            // Darker windows give larger dots, and sharpness raises the exponent from 1 to 4. With
            // a mean at half scale, S = 6.8 and exponent 1, K is about 4.81, so ri = 4 and Q = 23.
            const float K = powf((float)(65535 - mean) / 65535.0f, ex) * S * 1.414f;
            if (!(K > p.previewscalingfactor))
                continue;
            const int ri = (int)K, Q = (int)(K * K);
            for (int y = std::max(0, u - ri); y <= std::min(H - 1, u + ri); ++y)
                for (int x = std::max(0, D - ri); x <= std::min(W - 1, D + ri); ++x) {
                    const int d2 = (x - D) * (x - D) + (y - u) * (y - u);
                    if (d2 >= Q)
                        continue;
                    // The weight has 14 fractional bits, 16384 being 1. At intensity 1 the centre
                    // gets 0 and a pixel at half of K squared 8192. The largest product, 65535 *
                    // 16384, still fits a signed int.
                    const int X = (int)((float)d2 * I * 16384.0f / (K * K) + (1.0f - I) * 16384.0f);
                    // Assigned from src rather than multiplied into out, so where dots overlap the
                    // last one drawn wins and the order of the lattice loops matters.
                    for (int c = 0; c < 3; ++c)
                        out.at(x, y, c) = (uint16_t)((src.at(x, y, c) * X) >> 14);
                }
        }
    return out;
}

class Halftone : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(Halftone, DotsFollowTheReferenceInAndOutOfPlace)
{
    struct Case
    {
        int width, height;
        float size, intensity, sharpness, preview;
    };
    const Case cases[] = {
        {61, 43, 0.0f, 0.5f, 0.5f, 1.0f},  // spacing 2: dense, overlapping dots
        {70, 55, 0.1f, 1.0f, 0.0f, 1.0f},  // spacing 6.8, black centres
        {50, 90, 0.49f, 0.7f, 1.0f, 0.25f}, // preview: spacing and least radius scaled
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        const ImageRGB16 source = testsupport::MakeGradientRGB16(c.width, c.height, 30000, 30000);
        const auto p = record(c.size, c.intensity, c.sharpness, 100.0f, c.preview);
        const ImageRGB16 expected = reference(*p, source);
        EXPECT_TRUE(run(*p, source).pixels == expected.pixels) << "out of place";
        // Windows and dots need original samples, including those under dots already drawn, so a
        // driver writing straight over its input would differ here.
        ImageRGB16 inPlace = source;
        auto params = std::make_unique<MP_Params>(*p);
        ASSERT_EQ(MP_calcPixelHalftone(c.width, c.height, inPlace.data(), inPlace.data(), 6, 6, params.get()), 0);
        EXPECT_TRUE(inPlace.pixels == expected.pixels) << "in place";
    }
}

// White has a mean of 65535, so K is 0 and no dot is drawn. At intensity 0 dots are drawn, but
// their weight is exactly 16384 and the shift returns each sample unchanged.
TEST_F(Halftone, WhiteAndIntensityZeroKeepTheSource)
{
    const ImageRGB16 white = testsupport::MakeFlatRGB16(40, 30, 65535, 65535, 65535);
    EXPECT_TRUE(run(*record(0.2f, 1.0f, 0.5f), white).pixels == white.pixels);
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(40, 30, 2u);
    EXPECT_TRUE(run(*record(0.1f, 0.0f, 0.5f), noise).pixels == noise.pixels);
}

TEST_F(Halftone, HalfOpacityMixesTheDotsWithTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(33, 27, 6u);
    // The reference does not read the opacity, so it supplies the full-strength dots for the mix.
    const ImageRGB16 dots = reference(*record(0.05f, 0.8f, 0.5f), source);
    const ImageRGB16 out = run(*record(0.05f, 0.8f, 0.5f, 50.0f), source);
    // This is 65537 / 2^32, the closest short form of 1/65535, so 65535 maps to 1 in float.
    const float toUnit = 0x1.0001p-16f;
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        const float v = 0.5f * ((float)source.pixels[i] * toUnit) + 0.5f * ((float)dots.pixels[i] * toUnit);
        ASSERT_NEAR(out.pixels[i], (int)(std::min(1.0f, v) * 65535.0f), 1) << i;
    }
}

} // namespace MP_calcPixelHalftone_test
