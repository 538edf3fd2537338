// Posterize against a slow reference of its gain table and per-pixel step,
// the step sizes at both ends of the slider, black, and the layer opacity.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "tests/engine/kernels/artistic/HueReference.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>

namespace MP_calcPixelPosterize_test
{
namespace
{
using testsupport::ImageRGB16;

// The steps slider and the opacity sit in different rows and columns, p[0][0] and p[1][1].
// Everything else is zero apart from the luminance weights, which reference() repeats as literals,
// so the two must be changed together.
std::unique_ptr<MP_Params> record(float steps, float opacityPercent = 100.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = steps;
    p->p[1][1] = opacityPercent;
    return p;
}

// The copied record keeps the caller's intact, and the zeroed output exposes pixels that were
// never written.
ImageRGB16 run(const MP_Params &base, const ImageRGB16 &source)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3, 0);
    EXPECT_EQ(MP_calcPixelPosterize(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(),
                                    6, 6, params.get()),
              MP_SUCCESS);
    return out;
}

// Maps the slider backwards onto the step size: 0 gives the coarsest step, 0.3 * 0.99 + 0.005 =
// 0.302, 1 the finest, 0.005, and 0.48 about 0.159.
float stepOf(float slider)
{
    return (0.3f - 0.3f * slider) * 0.99f + 0.005f;
}

// The plain step: each channel times the gain of the 14-bit luminance.
uint16_t reference(const ImageRGB16 &s, int x, int y, int c, float q)
{
    // The truncated weights add up to 16382, not 16384, so white has luminance 65527. The sum
    // stays below 2^31, and the result always fits the 16-bit range.
    const int lum = ((int)(0.299f * 16384) * s.at(x, y, 0) + (int)(0.587f * 16384) * s.at(x, y, 1) +
                     (int)(0.114f * 16384) * s.at(x, y, 2)) >>
                    14;
    const float v = (float)s.at(x, y, c) * RefPosterizeGain(lum, q);
    // A gain above 1 can push a bright channel past the range, so the value is capped before the
    // cast, which would otherwise wrap.
    return (uint16_t)(v < 65535.0f ? (int)v : 65535);
}

class Posterize : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(Posterize, EveryPixelTakesTheGainOfItsLuminance)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(31, 23, 7u);
    for (float slider : {0.0f, 0.48f, 1.0f}) {
        SCOPED_TRACE(slider);
        const ImageRGB16 out = run(*record(slider), source);
        // Equality is exact here, so the reference has to truncate at the same places as the
        // kernel: the weights, the luminance shift and the final product.
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out.at(x, y, c), reference(source, x, y, c, stepOf(slider))) << x << "," << y;
    }
}

TEST_F(Posterize, StepSizesAtTheSliderEndsAndBlack)
{
    EXPECT_FLOAT_EQ(stepOf(1.0f), 0.005f);
    EXPECT_NEAR(stepOf(0.0f), 0.302f, 1e-6f);
    // A grey ramp falls onto four levels at the coarsest step (0, 0.302,
    // 0.604, 0.906 of luminance before the 0.99 / 0.005 mapping), black stays
    // black.
    ImageRGB16 ramp(256, 1, 3, 0);
    // 255 * 257 = 65535, so the ramp covers the full 16-bit range in even steps.
    for (int x = 0; x < 256; ++x)
        for (int c = 0; c < 3; ++c)
            ramp.at(x, 0, c) = (uint16_t)(x * 257);
    const ImageRGB16 coarse = run(*record(0.0f), ramp);
    // Pixels of one level can differ slightly through rounding, so values are grouped by thousands
    // before they are counted. Pixel 0 is left out and checked on its own below.
    std::set<int> levels;
    for (int x = 1; x < 256; ++x)
        levels.insert(coarse.at(x, 0, 1) / 1000);
    EXPECT_EQ(levels.size(), 4u);
    EXPECT_EQ(coarse.at(0, 0, 0), 0);
    EXPECT_EQ(run(*record(1.0f), testsupport::MakeFlatRGB16(4, 4, 0, 0, 0)).at(2, 2, 1), 0);
}

TEST_F(Posterize, HalfOpacityMixesTheStepWithTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(17, 9, 3u);
    const ImageRGB16 out = run(*record(0.3f, 50.0f), source);
    // This is (1 + 2^-16) / 2^16, the float form of 1 / 65535, and it brings the 16-bit reference
    // value back to 0..1.
    const float toUnit = 0x1.0001p-16f;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const float s = (float)source.at(x, y, c) / 65535.0f;
                const float e = std::fmin(1.0f, (float)reference(source, x, y, c, stepOf(0.3f)) * toUnit);
                const int expected = (int)(std::fmin(1.0f, 0.5f * s + 0.5f * e) * 65535.0f);
                // The mix runs in float and is then truncated, so a tiny rounding difference can
                // move the result by one whole value.
                ASSERT_NEAR(out.at(x, y, c), expected, 1) << x << "," << y;
            }
}

} // namespace MP_calcPixelPosterize_test
