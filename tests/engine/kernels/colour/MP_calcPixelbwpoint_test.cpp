// Black and white point kernels against a slow reference of the stretch, the
// values the single-precision table gives at known points, the identity of
// an empty range and the points left in the caller's record.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace MP_calcPixelbwpoint_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// The two points are fractions of full scale, not 16-bit values: 0.1 stands for 6553.5.
std::unique_ptr<MP_Params> Points(int comboRow, float lummin, float lummax)
{
    auto p = Record(comboRow);
    p->lummin = lummin;
    p->lummax = lummax;
    return p;
}

// out[v] for a value v of the red channel of EveryValueImage().
uint16_t Red(const ImageRGB16 &out, int v)
{
    // Pixel v holds v in red, so the sample index is three times the value, and 256 x 256 pixels
    // cover all 65536 values.
    return out.pixels[3 * (size_t)v];
}
} // namespace

TEST(BwPoint, StretchesBetweenThePointsAsTheReference)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = EveryValueImage();
    const ImageRGB16 out = Apply(MP_calcPixelbwpoint, src, *Points(0, 0.1f, 0.9f));
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], StretchValue(src.pixels[i], 0.1f, 0.9f)) << "value " << src.pixels[i];

    // The black point lies at 6553.5 and each input step is worth 1 / 0.8 = 1.25 output steps, cut
    // to whole numbers: 6554 gives 0.625, so 0; 6555 gives 1.875, so 1; 6556 gives 3.125, so 3,
    // and 2 is skipped. 58982 would give 65535.6 and clamps.
    const struct { int in, out; } known[] = {{0, 0},         {6554, 0},         {6555, 1},     {6556, 3},
                                             {32767, 32766}, {32768, 32768},    {58981, 65534}, {58982, 65535},
                                             {65535, 65535}};
    for (const auto &k : known)
        EXPECT_EQ(Red(out, k.in), k.out) << "value " << k.in;
}

TEST(BwPoint, AnEmptyOrReversedRangeLeavesTheImage)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(31, 17, 3);
    // 0.4 equals the black point, so the range is zero and its reciprocal has no finite value; 0.2
    // lies below it and would turn the stretch round. The half kernel also returns the source, as
    // the mean of two equal values.
    for (const float lummax : {0.4f, 0.2f}) {
        EXPECT_EQ(Apply(MP_calcPixelbwpoint, src, *Points(0, 0.4f, lummax)).pixels, src.pixels) << lummax;
        EXPECT_EQ(Apply(MP_calcPixelbwpointHalf, src, *Points(0, 0.4f, lummax)).pixels, src.pixels) << lummax;
        EXPECT_EQ(Apply(MP_calcPixelautomaticbwpoint, src, *Points(0, 0.4f, lummax)).pixels, src.pixels) << lummax;
    }
}

TEST(BwPoint, InPlaceGivesTheSameImage)
{
    testsupport::EnsureEngineStarted();
    ImageRGB16 image = EveryValueImage();
    // This result has to be taken first, since the direct call below overwrites the image it
    // reads.
    const ImageRGB16 apart = Apply(MP_calcPixelbwpoint, image, *Points(0, 0.2f, 0.7f));
    auto p = Points(0, 0.2f, 0.7f);
    ASSERT_EQ(MP_calcPixelbwpoint(256, 256, image.data(), image.data(), 6, 6, p.get()), 0);
    EXPECT_EQ(image.pixels, apart.pixels);
}

TEST(BwPointHalf, TakesTheMeanOfStretchAndSource)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = EveryValueImage();
    const ImageRGB16 out = Apply(MP_calcPixelbwpointHalf, src, *Points(0, 0.5f, 1.0f));
    // The sum is formed in int, so 65535 + 65535 does not wrap, and the shift drops a half. For
    // 32768 the stretch gives about 1, and (1 + 32768) >> 1 is 16384.
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], (StretchValue(src.pixels[i], 0.5f, 1.0f) + src.pixels[i]) >> 1);
    EXPECT_EQ(Red(out, 0), 0);
    EXPECT_EQ(Red(out, 32768), 16384);
    EXPECT_EQ(Red(out, 65535), 65535);
}

TEST(ManualBwPoint, DefaultsLowerOnlyTheValuesTheProductRoundsDown)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = EveryValueImage();
    auto p = Record(2);
    p->p[1][0] = 1.0f;
    // These starting points differ from the 0 and 1 expected afterwards, which shows that the
    // kernel replaces them from its sliders. The record is passed directly so that the written
    // points can be read back.
    p->lummin = 0.3f;
    p->lummax = 0.6f;
    ImageRGB16 in = src;
    ImageRGB16 out(256, 256, 3);
    ASSERT_EQ(MP_calcPixelmanualbwpoint(256, 256, in.data(), out.data(), 6, 6, p.get()), 0);
    EXPECT_EQ(p->lummin, 0.0f);
    EXPECT_EQ(p->lummax, 1.0f);
    int lower = 0;
    // A stretch over the full range is the identity on paper, but in single precision some
    // products land just below the whole number and are cut to one less, as 257 becomes 256.
    for (int v = 0; v < 65536; ++v) {
        ASSERT_LE(src.pixels[3 * (size_t)v] - Red(out, v), 1) << v;
        lower += Red(out, v) != v;
    }
    // The exact count ties the test to the order of the float operations; regrouping the scale
    // factors could change which values fall short.
    EXPECT_EQ(lower, 512);
    EXPECT_EQ(Red(out, 257), 256);
    EXPECT_EQ(Red(out, 65152), 65151);
}

TEST(ManualBwPoint, SlidersAtTheMiddleStretchTheNarrowBand)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = EveryValueImage();
    auto p = Record(2);
    p->p[0][0] = 1.0f; // black slider at "50% grau"
    p->p[1][0] = 0.0f; // white slider at "50% grau"
    const ImageRGB16 out = Apply(MP_calcPixelmanualbwpoint, src, *p);
    // The band is 0.002 of full scale, about 131 values from 32702 to 32833, so 32000 lies wholly
    // below it and 33000 wholly above.
    const float black = 0.499f, white = 0.501f;
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], StretchValue(src.pixels[i], black, white)) << "value " << src.pixels[i];
    EXPECT_EQ(Red(out, 32000), 0);
    EXPECT_EQ(Red(out, 33000), 65535);
}

TEST(ManualRGBpoint, OnlyTheMovedChannelIsStretched)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = EveryValueImage();
    auto p = Record(6);
    p->p[0][0] = 0.5f; // "Dunkelrot"
    // Rows alternate between a channel's black and white slider; a white slider at 1 puts the
    // white point at 0.499 + 0.501 = 1.
    for (int row : {1, 3, 5})
        p->p[row][0] = 1.0f;
    ImageRGB16 in = src;
    ImageRGB16 out(256, 256, 3);
    ASSERT_EQ(MP_calcPixelManualRGBpoint(256, 256, in.data(), out.data(), 6, 6, p.get()), 0);
    const float redBlack = 0.5f * 0.499f, white = 1.0f * 0.499f + 0.501f;
    for (size_t i = 0; i < src.pixels.size(); ++i) {
        const bool red = i % 3 == 0;
        // Green and blue are compared with a stretch from 0 to the white point rather than with
        // the source, because that stretch can itself lower a value by one.
        ASSERT_EQ(out.pixels[i], StretchValue(src.pixels[i], red ? redBlack : 0.0f, white)) << "index " << i;
    }
    // The record ends with the full range, not with red's own black point of 0.2495.
    EXPECT_EQ(p->lummin, 0.0f);
    EXPECT_EQ(p->lummax, 1.0f);
}

TEST(AutomaticBwPoint, HalfOpacityIsTheMeanOfSourceAndStretch)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = EveryValueImage();
    const ImageRGB16 plain = Apply(MP_calcPixelautomaticbwpoint, src, *Points(0, 0.25f, 0.8f));
    auto p = Points(0, 0.25f, 0.8f);
    p->p[0][1] = 50.0f;
    const ImageRGB16 half = Apply(MP_calcPixelautomaticbwpoint, src, *p);
    for (size_t i = 0; i < src.pixels.size(); ++i) {
        const uint16_t stretched = StretchValue(src.pixels[i], 0.25f, 0.8f);
        ASSERT_EQ(plain.pixels[i], stretched);
        // The stretch is already a whole 16-bit value when it is mixed, so the reference converts
        // it back with Unit before blending in floats, unlike the integer mean of the half kernel.
        ASSERT_EQ(half.pixels[i], Store(0.5f * Unit(src.pixels[i]) + 0.5f * Unit(stretched))) << "index " << i;
    }
}

} // namespace MP_calcPixelbwpoint_test
