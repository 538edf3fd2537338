// Unprocessed-image blend and colour mix: the blend of the current image (the
// destination) with the unprocessed one (the source) at the intensities
// whose result is known, and the colour mix at its ends and with a black
// colour.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace MP_calcPixelOriginalBlend_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// Gives the mask's six points, at x = 0, 0.2 .. 1.0, one common height, so the mask is the same at
// every brightness. An opacity below 100 percent selects the blended worker.
std::unique_ptr<MP_Params> BlendRecord(float intensity, float maskHeight, float opacity)
{
    auto p = Record(2);
    p->p[0][0] = intensity;
    for (int i = 0; i < 6; ++i) {
        p->p[1][2 * i] = 0.2f * (float)i;
        p->p[1][2 * i + 1] = maskHeight;
    }
    p->p[2][1] = opacity;
    return p;
}

// The kernel with `current` in the destination and `original` as source.
ImageRGB16 Blend(const ImageRGB16 &current, const ImageRGB16 &original, const MP_Params &record)
{
    // The kernel takes non-const pointers, so it gets copies and the caller's images and record
    // can be reused. The output must start as the current image, since the kernel reads its
    // destination as well as writing it.
    auto params = std::make_unique<MP_Params>(record);
    ImageRGB16 out = current;
    ImageRGB16 in = original;
    EXPECT_EQ(MP_calcPixelOriginalBlend(out.width, out.height, in.data(), out.data(), 6, 6, params.get()), 0);
    return out;
}
} // namespace

TEST(OriginalBlend, IntensityMovesTowardsOrAwayFromTheUnprocessedImage)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 current = testsupport::MakeNoiseRGB16(23, 11, 1);
    const ImageRGB16 original = testsupport::MakeNoiseRGB16(23, 11, 2);
    ImageRGB16 pushed = current; // 2 cur - orig, clamped
    // Worked out in int so that values outside 16 bits are clamped instead of wrapping: 10000 and
    // 30000 give -10000, stored as 0; 50000 and 20000 give 80000, stored as 65535.
    for (size_t i = 0; i < pushed.pixels.size(); ++i)
        pushed.pixels[i] = (uint16_t)std::clamp(2 * (int)current.pixels[i] - (int)original.pixels[i], 0, 65535);
    struct Case
    {
        const char *why;
        float intensity, mask;
        const ImageRGB16 *expected;
    };
    // With a full mask c is 2 * intensity - 1, so 0.5, 1 and 0 give 0, 1 and -1. The second case
    // keeps intensity 1 and lets the mask alone bring c to 0.
    const Case cases[] = {
        {"c = 0 keeps the current image", 0.5f, 1.0f, &current},
        {"a zero mask keeps the current image", 1.0f, 0.0f, &current},
        {"c = 1 gives the unprocessed image", 1.0f, 1.0f, &original},
        {"c = -1 pushes away: 2 cur - orig", 0.0f, 1.0f, &pushed},
    };
    // The opacity of 99.999 reaches the blended worker yet shifts a sample by at most 65535 *
    // 0.00001, about 0.66, so both workers can share one expected image and a tolerance of 1.
    for (const Case &c : cases)
        for (float opacity : {100.0f, 99.999f}) {
            SCOPED_TRACE(std::string(c.why) + (opacity < 100.0f ? ", blended" : ", plain"));
            EXPECT_TRUE(testsupport::ImagesNear(*c.expected, Blend(current, original, *BlendRecord(c.intensity, c.mask, opacity)), 1));
        }
}

TEST(OriginalBlend, OneBufferForBothChangesNothing)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(19, 7, 3);
    for (float opacity : {100.0f, 50.0f}) {
        ImageRGB16 inPlace = image;
        // Intensity 0.1 pushes away (c = -0.8), but with one buffer as both images their
        // difference is 0 and nothing may move.
        auto params = BlendRecord(0.1f, 1.0f, opacity);
        ASSERT_EQ(MP_calcPixelOriginalBlend(19, 7, inPlace.data(), inPlace.data(), 6, 6, params.get()), 0);
        // The plain worker must return the exact samples; the blended one may differ by one unit.
        EXPECT_TRUE(testsupport::ImagesNear(image, inPlace, opacity < 100.0f ? 1 : 0));
    }
}

TEST(ColorMix, StrengthAndColour)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(21, 9, 4);
    auto record = [](float s, float r, float g, float b) {
        auto p = Record(2);
        p->p[0][0] = s;
        p->p[1][2] = r;
        p->p[1][3] = g;
        p->p[1][4] = b;
        return p;
    };
    // Strength 0 keeps the image.
    EXPECT_TRUE(testsupport::ImagesNear(noise, Apply(MP_calcPixelColorMix, noise, *record(0.0f, 0.9f, 0.7f, 0.3f)), 1));

    // Strength 1 on grey of luminance L: the colour times L / (lum(k) + 0.001).
    struct Case
    {
        const char *why;
        float colour[3];
        float expected[3]; // per unit of L
    };
    // About 0.7152 for the default colour, so red is scaled by 1.258 and grey 40000 becomes about
    // 50336. That stays below 65535, so clipping can't hide a wrong factor.
    const float lumK = 0.299f * 0.9f + 0.587f * 0.7f + 0.114f * 0.3f + 0.001f;
    // Equal channels of 0.57735 make the factor about 0.9983, not 1, because of the 0.001 in the
    // divisor: grey 40000 comes out near 39931.
    const float neutral = 0.57734996f / (0.57734996f * (0.299f + 0.587f + 0.114f) + 0.001f);
    const Case cases[] = {
        {"the default colour", {0.9f, 0.7f, 0.3f}, {0.9f / lumK, 0.7f / lumK, 0.3f / lumK}},
        {"a black colour counts as neutral grey", {0.0f, 0.0f, 0.0f}, {neutral, neutral, neutral}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        for (uint16_t v : {(uint16_t)10000, (uint16_t)40000}) {
            const ImageRGB16 grey = testsupport::MakeFlatRGB16(3, 3, v, v, v);
            const ImageRGB16 out = Apply(MP_calcPixelColorMix, grey, *record(1.0f, c.colour[0], c.colour[1], c.colour[2]));
            const float L = Unit(v) * (0.299f + 0.587f + 0.114f);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(out.at(2, 2, k), Store(L * c.expected[k]), 2) << v << " channel " << k;
        }
    }
}

} // namespace MP_calcPixelOriginalBlend_test
