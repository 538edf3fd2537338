// Highlight protection: the iteration count against a slow reference applied
// N times in place, the single iteration of separate buffers, the colour
// exponent at "Farbe" 0, black and white, strength 0 and the absence of
// progress reports.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/runtime/core/MP_Progress.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProgressRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace MP_calcPixelHighlightProtect_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// Rows 0 to 2 hold the iteration, strength and colour sliders. The number is handed to Record.
constexpr int kCombo = 3;

std::unique_ptr<MP_Params> Sliders(float iteration, float strength, float colour)
{
    auto p = Record(kCombo);
    p->p[0][0] = iteration;
    p->p[1][0] = strength;
    p->p[2][0] = colour;
    return p;
}

int IterationsOf(float slider)
{
    // The cast truncates, so the slider's travel maps to 1 to 10: 0 gives 1, 0.3 gives 3 (from
    // 3.7), 0.495 gives 5 (from 5.455), and 10 is reached at position 1.
    return (int)(slider * 9.0f + 1.0f);
}

// The curve exponent E for N iterations and the "Farbe" slider.
float ExponentOf(int iterations, float colour)
{
    // More iterations lower v, so the curve is gentler per step when it is applied more often.
    // Five iterations with colour 0.5 give 0.866 * 0.45 * 0.5 + 0.25 = 0.445.
    const float v = std::sqrt((float)(20 - iterations) / 20.0f) * 0.45f * colour + 0.25f;
    // The two pieces meet at v = 0.5, where both give 1.25. The example above lands in the lower
    // piece with E = 1.11; three iterations at colour 1 give v = 0.665 and E = 2.90 from the
    // steeper one.
    return v < 0.5f ? 2.5f * v : 10.0f * v - 3.75f;
}

// One iteration in place, from the formulas, the curve taken per value.
void ReferenceIteration(ImageRGB16 &image, float exponent, float strength, const MP_Params &p)
{
    // Full scale enters the curve as log(2), so this factor brings it back to 1 for whatever
    // exponent is in use.
    const float scale = 1.0f / std::pow(std::log(2.0f), exponent);
    auto curve = [&](float c) {
        // The cast to int drops the fraction of the 16-bit level before the logarithm. The
        // comparisons allow no difference, so this truncation must stay.
        return std::pow(std::log((float)(int)(c * 65535.0f) * 1.5259022e-05f + 1.0f), exponent) * scale;
    };
    for (size_t i = 0; i < image.pixels.size(); i += 3) {
        uint16_t *px = &image.pixels[i];
        const float R = Unit(px[0]), G = Unit(px[1]), B = Unit(px[2]);
        const float L = p.lumg * G + p.lumr * R + p.lumb * B;
        const float S = (1.0f - G) + (1.0f - R) + (1.0f - B);
        // L and S are divisors below. L is 0 for black and S is 0 for white, so such pixels are
        // written back unchanged before either division.
        if (L <= 0.0f || L >= 1.0f || S == 0.0f) {
            px[0] = Store(R), px[1] = Store(G), px[2] = Store(B);
            continue;
        }
        const float q = strength * (L * L * L);
        // Weights (1 - c) / S favour the darker channels. For R = 1, G = B = 0.5, S is 1, red gets
        // weight 0 and the mean is 0.5. K moves from 1 towards mean / L as q grows, and strength 0
        // leaves it at exactly 1.
        const float K = (((1.0f - G) / S) * G + ((1.0f - R) / S) * R + ((1.0f - B) / S) * B) * q / L + (1.0f - q);
        const float c[3] = {R, G, B};
        float P[3] = {curve(R), curve(G), curve(B)};
        const float sum = P[0] + P[1] + P[2];
        // r rescales the curved channels to the sum the pixel had before, so the curve shifts
        // colour rather than brightness, apart from the cap at 1 below. If the curve gives three
        // zeros, 1 avoids the division.
        const float r = sum > 0.0f ? (R + G + B) / sum : 1.0f;
        // The cube confines the curve to bright pixels: L = 0.2 gives it a share of 0.008, L = 0.9
        // a share of 0.729.
        const float l = L * L * L;
        for (int k = 0; k < 3; ++k)
            px[k] = Store((1.0f - l) * K * c[k] + std::min(1.0f, P[k] * r) * l);
    }
}

ImageRGB16 RunInPlace(const ImageRGB16 &source, const MP_Params &record)
{
    auto params = std::make_unique<MP_Params>(record);
    ImageRGB16 image = source;
    // Source and destination are the same buffer on purpose. That is the condition under which the
    // kernel repeats; with separate buffers it makes a single iteration.
    EXPECT_EQ(MP_calcPixelHighlightProtect(image.width, image.height, image.data(), image.data(), 6, 6,
                                           params.get()),
              0);
    return image;
}

ImageRGB16 Scene()
{
    ImageRGB16 image = testsupport::MakeNoiseRGB16(33, 21, 8);
    // Black and white sit at fixed places in the noise, so the tests can check by position the two
    // ends that skip the formula.
    image.at(0, 0, 0) = image.at(0, 0, 1) = image.at(0, 0, 2) = 0;
    image.at(1, 0, 0) = image.at(1, 0, 1) = image.at(1, 0, 2) = 65535;
    return image;
}
} // namespace

TEST(HighlightProtect, IterationsInPlaceMatchTheReferenceRepeated)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = Scene();
    struct Case
    {
        const char *why;
        float iteration, strength, colour;
        int iterations;
    };
    const Case cases[] = {
        {"slider 0: one iteration", 0.0f, 0.5f, 0.5f, 1},
        {"the default 0.495: five", 0.495f, 0.5f, 0.5f, 5},
        {"slider 1: ten", 1.0f, 0.5f, 0.5f, 10},
        {"strength 0: no brightness term, the curve still acts", 0.495f, 0.0f, 0.5f, 5},
        {"strongest, most colour (the upper piece of E)", 0.3f, 1.0f, 1.0f, 3},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.why);
        // Checks the test's own slider mapping first, since a wrong count would make the
        // comparison below misleading.
        ASSERT_EQ(IterationsOf(k.iteration), k.iterations);
        const auto p = Sliders(k.iteration, k.strength, k.colour);
        ImageRGB16 expected = source;
        // The exponent comes from the total count and stays the same for the repeats. Each repeat
        // starts from the stored 16-bit result of the one before, so rounding builds up as it does
        // in the kernel.
        for (int n = 0; n < k.iterations; ++n)
            ReferenceIteration(expected, ExponentOf(k.iterations, k.colour), k.strength, *p);
        const ImageRGB16 out = RunInPlace(source, *p);
        EXPECT_TRUE(testsupport::ImagesNear(expected, out, 0));
        EXPECT_EQ(out.at(0, 0, 1), 0) << "black stays black";
        EXPECT_EQ(out.at(1, 0, 1), 65535) << "white stays white";
    }
}

// With colour 0 the term holding the count vanishes: v = 0.25 and E = 2.5 * 0.25 = 0.625, written
// out as a number so the check doesn't lean on ExponentOf.
TEST(HighlightProtect, ColourZeroGivesExponentFiveEighthsForEveryCount)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = Scene();
    for (float iteration : {0.0f, 0.495f, 1.0f}) {
        const auto p = Sliders(iteration, 0.5f, 0.0f);
        ImageRGB16 expected = source;
        for (int n = 0; n < IterationsOf(iteration); ++n)
            ReferenceIteration(expected, 0.625f, 0.5f, *p);
        EXPECT_TRUE(testsupport::ImagesNear(expected, RunInPlace(source, *p), 0)) << "slider " << iteration;
    }
}

TEST(HighlightProtect, SeparateBuffersGiveOneIterationWhateverTheCount)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = Scene();
    const auto p = Sliders(1.0f, 0.8f, 0.5f);
    ImageRGB16 expected = source;
    // One iteration is run, yet its exponent is the one for ten, because the slider still sets the
    // curve.
    ReferenceIteration(expected, ExponentOf(10, 0.5f), 0.8f, *p);
    testsupport::ProgressRecorder progress;
    // A mapping is active during the call, so the empty message list shows that the kernel sent
    // nothing, not that reporting was off. The second call puts the mapping back.
    MP_SetProgressMapping(3, 0.0f, 1.0f);
    EXPECT_TRUE(testsupport::ImagesNear(expected, Apply(MP_calcPixelHighlightProtect, source, *p), 0));
    MP_SetProgressMapping(-1, 0.0f, 0.0f);
    EXPECT_TRUE(progress.m_messages.empty()) << "no progress, however many iterations";
}

// White with weights that add up to just below 1 in single precision: the
// channel sum S = 0 keeps it white all the same.
TEST(HighlightProtect, WhiteStaysWhiteWhenTheWeightsFallShortOfOne)
{
    testsupport::EnsureEngineStarted();
    // The weights sum to 0.9999, so the L >= 1 test doesn't catch white. Without the test on S the
    // channel weights would be 0 / 0.
    auto p = Sliders(1.0f, 1.0f, 1.0f);
    p->lumr = 0.2126f;
    p->lumg = 0.7152f;
    p->lumb = 0.0721f;
    const ImageRGB16 white = testsupport::MakeFlatRGB16(5, 3, 65535, 65535, 65535);
    EXPECT_EQ(RunInPlace(white, *p).pixels, white.pixels);
}

// An iteration position from a damaged record is limited to the slider's
// travel: 50 would otherwise ask for 451 iterations, 1e9 for billions.
TEST(HighlightProtect, IterationPositionsBeyondTheTravelRunTenTimes)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = Scene();
    const ImageRGB16 ten = RunInPlace(source, *Sliders(1.0f, 0.5f, 0.5f));
    // The limit has to come before the conversion to int: 1e9 * 9 + 1 doesn't fit an int, and such
    // a conversion is undefined.
    EXPECT_EQ(RunInPlace(source, *Sliders(50.0f, 0.5f, 0.5f)).pixels, ten.pixels);
    EXPECT_EQ(RunInPlace(source, *Sliders(1e9f, 0.5f, 0.5f)).pixels, ten.pixels);
}

} // namespace MP_calcPixelHighlightProtect_test
