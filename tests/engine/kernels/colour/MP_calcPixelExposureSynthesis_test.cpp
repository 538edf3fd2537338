// Synthetic exposure and re-exposure against slow references written from
// their formulas (a power per pixel instead of the tables), their neutral
// settings, the clamped ends and the direction of the re-exposure.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace MP_calcPixelExposureSynthesis_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// Every 16-bit value once per channel (channels shifted against each other),
// so every table entry the kernels can read is read.
ImageRGB16 AllValues()
{
    ImageRGB16 image(256, 256, 3);
    for (int i = 0; i < 65536; ++i)
        for (int c = 0; c < 3; ++c)
            image.pixels[3 * (size_t)i + c] = (uint16_t)((i + c * 21845) & 0xFFFF);
    return image;
}

std::unique_ptr<MP_Params> Exposure(float v)
{
    auto p = Record(0);
    p->p[0][0] = v;
    return p;
}

std::unique_ptr<MP_Params> ReExposure(float a, float b)
{
    auto p = Record(0);
    p->p[0][0] = a;
    p->p[1][0] = b;
    return p;
}

// The synthetic exposure of one pixel, the power taken per pixel.
void SyntheticReference(const uint16_t *in, float v, const MP_Params &p, uint16_t *out)
{
    const bool brighten = v > 0.5f;
    const float d = brighten ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
    const float x = brighten ? 1.0f / (1.0f + 2.0f * d) : 1.0f + 2.0f * d;
    const float c[3] = {Unit(in[0]), Unit(in[1]), Unit(in[2])};
    const float lum = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
    const int index = std::min(65535, (int)((lum + 0.001f) * 65535.0f));
    const float k = std::pow((float)index * (1.0f / 65535.0f), x - 1.0f);
    for (int i = 0; i < 3; ++i)
        out[i] = Store(brighten ? std::min(1.0f, k * c[i] + 0.5f * d) : std::max(0.0f, k * c[i] - 0.125f * d));
}

uint16_t ReExposeReference(uint16_t value, float a, float b)
{
    const float q = std::pow(1.0f - b + 0.5f, 1.3f) / std::pow(1.0f - a + 0.5f, 1.3f);
    return (uint16_t)(int)(std::pow((float)value * (1.0f / 65535.0f), q) * 65535.0f);
}
} // namespace

TEST(SyntheticExposure, MatchesThePerPixelPowerOverEveryValue)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = AllValues();
    // Darkening, neutral and brightening, the ends of the slider included.
    for (float v : {0.0f, 0.2f, 0.45f, 0.5f, 0.55f, 0.8f, 1.0f}) {
        SCOPED_TRACE("v = " + std::to_string(v));
        const auto p = Exposure(v);
        const ImageRGB16 out = Apply(MP_calcPixelSyntheticExposePicture, source, *p);
        for (size_t i = 0; i < source.pixels.size(); i += 3) {
            uint16_t expected[3];
            SyntheticReference(&source.pixels[i], v, *p, expected);
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.pixels[i + c], expected[c]) << "pixel " << i / 3 << " channel " << c;
        }
    }
}

TEST(SyntheticExposure, NeutralAndClampedEnds)
{
    testsupport::EnsureEngineStarted();
    // v = 0.5: exponent 0, factor 1, offset 0: the image but for the last bit.
    const ImageRGB16 source = AllValues();
    const ImageRGB16 neutral = Apply(MP_calcPixelSyntheticExposePicture, source, *Exposure(0.5f));
    for (size_t i = 0; i < source.pixels.size(); ++i)
        ASSERT_LE(std::abs(neutral.pixels[i] - source.pixels[i]), 1) << "value " << i;

    // Darkest setting on white with weights summing to exactly 1: the last
    // table entry (1) and the full drop, 1 - 0.125.
    auto p = Exposure(0.0f);
    p->lumr = 0.25f;
    p->lumg = 0.5f;
    p->lumb = 0.25f;
    const ImageRGB16 white = testsupport::MakeFlatRGB16(4, 3, 65535, 65535, 65535);
    EXPECT_EQ(Apply(MP_calcPixelSyntheticExposePicture, white, *p).pixels, std::vector<uint16_t>(36, 57343));

    // Brightest setting: black reads entry 65 at the lowest (entry 0 would be
    // infinite, times 0 NaN), so only the lift of 0.5 remains; white stays white.
    const ImageRGB16 black = testsupport::MakeFlatRGB16(4, 3, 0, 0, 0);
    EXPECT_EQ(Apply(MP_calcPixelSyntheticExposePicture, black, *Exposure(1.0f)).pixels,
              std::vector<uint16_t>(36, 32767));
    EXPECT_EQ(Apply(MP_calcPixelSyntheticExposePicture, white, *Exposure(1.0f)).pixels,
              std::vector<uint16_t>(36, 65535));
}

TEST(ReExposure, MatchesTheCurveAndItsDirection)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = AllValues();
    struct Case
    {
        const char *why;
        float a, b;
        int direction; // sign of output - input for mid values
    };
    const Case cases[] = {
        {"a = b: q = 1, the image but for the last bit", 0.5f, 0.5f, 0},
        {"b > a: q < 1 brightens", 0.3f, 0.7f, 1},
        {"b < a: q > 1 darkens", 0.8f, 0.2f, -1},
        {"the slider ends", 0.0f, 1.0f, 1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.why);
        const ImageRGB16 out = Apply(MP_calcPixelReExposePicture, source, *ReExposure(k.a, k.b));
        for (size_t i = 0; i < source.pixels.size(); ++i) {
            const uint16_t in = source.pixels[i];
            ASSERT_EQ(out.pixels[i], ReExposeReference(in, k.a, k.b)) << "value " << in;
            if (k.direction == 0) {
                ASSERT_LE(std::abs(out.pixels[i] - in), 1) << "value " << in;
            } else if (in > 1000 && in < 64000) {
                ASSERT_EQ(out.pixels[i] > in ? 1 : -1, k.direction) << "value " << in;
            }
        }
        EXPECT_EQ(out.at(0, 0, 0), 0) << "black stays black";
    }
}

// Positions past 1.5 would make the power's base negative: such a record
// leaves the image as it is instead of writing undefined values.
TEST(ReExposure, ANegativeBaseLeavesTheImage)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(17, 9, 3);
    EXPECT_EQ(Apply(MP_calcPixelReExposePicture, source, *ReExposure(2.0f, 0.5f)).pixels, source.pixels);
    EXPECT_EQ(Apply(MP_calcPixelReExposePicture, source, *ReExposure(0.5f, 1.75f)).pixels, source.pixels);
}

} // namespace MP_calcPixelExposureSynthesis_test
