// Colour spectra: hue-selective saturation and lightness in HSL, both kernels.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace MP_calcPixelColorSpectrum_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// Moves one of the eight hue sliders and leaves the others neutral. family must stay within 0 to
// 7, since row 8 carries the opacity.
std::unique_ptr<MP_Params> Weights(int family, float slider)
{
    auto p = Record(8);
    for (int k = 0; k < 8; ++k)
        p->p[k][0] = 0.5f;
    p->p[family][0] = slider;
    return p;
}
struct Kernel
{
    const char *name;
    Driver driver;
};
// Both kernels read the same parameter layout, so one record from Weights can drive either and
// each test loops over the pair.
const Kernel kKernels[] = {{"spectrum", MP_calcPixelColorSpectrum},
                           {"extended spectrum", MP_calcPixelExtendedColorSpectrum}};
} // namespace

TEST(ColorSpectrum, EndsAndNeutralWeights)
{
    testsupport::EnsureEngineStarted();
    // Black and white must come out the same at the neutral position and at both ends of the
    // slider, so no hue weight may act on them.
    for (const Kernel &k : kKernels)
        for (const float slider : {0.5f, 0.0f, 1.0f}) {
            auto p = Weights(0, slider);
            // Black is lifted to lightness 0.001; white keeps lightness 1.
            const ImageRGB16 black = Apply(k.driver, testsupport::MakeFlatRGB16(2, 2, 0, 0, 0), *p);
            // A lightness of 0.001 is 65.5 steps, so 65 and 66 are both accepted.
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(black.at(0, 0, c), 65, 1) << k.name << " " << slider;
            const ImageRGB16 white = Apply(k.driver, testsupport::MakeFlatRGB16(2, 2, 65535, 65535, 65535), *p);
            for (int c = 0; c < 3; ++c)
                EXPECT_GE(white.at(0, 0, c), 65534) << k.name << " " << slider;
        }
    // A coloured pixel under neutral weights has to survive the trip to HSL and back; 2 steps are
    // left for rounding.
    for (const Kernel &k : kKernels) {
        const ImageRGB16 src = testsupport::MakeFlatRGB16(2, 2, 50000, 20000, 7000);
        const ImageRGB16 out = Apply(k.driver, src, *Weights(0, 0.5f));
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out.at(0, 0, c), src.at(0, 0, c), 2) << k.name;
    }
}

TEST(ColorSpectrum, StrengthDarkensAndWeaknessLightensMidTones)
{
    testsupport::EnsureEngineStarted();
    // Orange lies near family 1 of either set of references.
    const ImageRGB16 src = testsupport::MakeFlatRGB16(2, 2, 60000, 36000, 3000);
    // The channel total stands in for lightness; the source has 99000. The picture is flat, so one
    // pixel speaks for all, and the 16-bit values are added as int, which cannot overflow here.
    const auto sum = [](const ImageRGB16 &im) { return im.at(0, 0, 0) + im.at(0, 0, 1) + im.at(0, 0, 2); };
    for (const Kernel &k : kKernels) {
        const ImageRGB16 stronger = Apply(k.driver, src, *Weights(1, 1.0f));
        const ImageRGB16 weaker = Apply(k.driver, src, *Weights(1, 0.0f));
        EXPECT_LT(sum(stronger), sum(src)) << k.name;
        EXPECT_GT(sum(weaker), sum(src)) << k.name;
    }
}

TEST(ColorSpectrum, BlendedMixesTheEffect)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(15, 6, 4);
    for (const Kernel &k : kKernels) {
        // Full opacity gives the reference for the half blend, as both records move the same
        // slider to 0.9. The comparison therefore tests the mixing alone and would not notice a
        // wrong effect.
        const ImageRGB16 full = Apply(k.driver, src, *Weights(3, 0.9f));
        auto half = Weights(3, 0.9f);
        half->p[8][1] = 50.0f;
        const ImageRGB16 out = Apply(k.driver, src, *half);
        for (size_t i = 0; i < src.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], (src.pixels[i] + full.pixels[i]) * 0.5, 1.5) << k.name << " " << i;
    }
}

} // namespace MP_calcPixelColorSpectrum_test
