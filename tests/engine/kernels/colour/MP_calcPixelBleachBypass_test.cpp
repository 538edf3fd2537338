// Bleach bypass and the Sin City looks: the neutral settings (an S-curve that
// is the identity at strength 0), full decolouring, a mask sparing the
// shadows, weights summing above 1, and the key colour, greys and black in
// both Sin City looks.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MP_calcPixelBleachBypass_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kBleachCombo = 3;
constexpr int kSinCityCombo = 2;

std::unique_ptr<MP_Params> BleachRecord(float strength, float decolour, const float (&mask)[6])
{
    auto p = Record(kBleachCombo);
    p->p[0][0] = strength;
    p->p[1][0] = decolour;
    for (int i = 0; i < 6; ++i) {
        p->p[2][2 * i] = 0.2f * (float)i;
        p->p[2][2 * i + 1] = mask[i];
    }
    return p;
}

std::unique_ptr<MP_Params> SinCityRecord(const float (&curve)[6], float r, float g, float b)
{
    auto p = Record(kSinCityCombo);
    for (int i = 0; i < 6; ++i) {
        p->p[0][2 * i] = 0.2f * (float)i;
        p->p[0][2 * i + 1] = curve[i];
    }
    p->p[1][2] = r;
    p->p[1][3] = g;
    p->p[1][4] = b;
    return p;
}

const float kFull[6] = {1, 1, 1, 1, 1, 1};
const float kShadowsSpared[6] = {0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
const float kIdentity[6] = {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f};
const float kBlack[6] = {0, 0, 0, 0, 0, 0};
} // namespace

TEST(BleachBypass, NeutralSettingsKeepTheImage)
{
    testsupport::EnsureEngineStarted();
    ImageRGB16 src = testsupport::MakeNoiseRGB16(31, 17, 9);
    // Deep shadows too: the S-curve's ends at -0.01 and 1.01 make strength 0
    // the identity there as well.
    for (int x = 0; x < 8; ++x)
        for (int c = 0; c < 3; ++c)
            src.at(x, 0, c) = (uint16_t)(20 + 40 * x + 7 * c);
    for (float opacity : {100.0f, 99.999f}) {
        auto params = BleachRecord(0.0f, 0.0f, kFull);
        params->p[kBleachCombo][1] = opacity;
        const ImageRGB16 out = Apply(MP_calcPixelBleachBypass, src, *params);
        for (size_t i = 0; i < src.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], src.pixels[i], 2) << "sample " << i << ", opacity " << opacity;
    }
}

TEST(BleachBypass, DecolouringAndMask)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(23, 13, 2);
    // Full decolouring with a full mask: every pixel becomes the grey L' of
    // its contrast-raised colour.
    const ImageRGB16 grey = Apply(MP_calcPixelBleachBypass, src, *BleachRecord(0.6f, 1.0f, kFull));
    for (size_t i = 0; i < src.pixels.size(); i += 3) {
        EXPECT_NEAR(grey.pixels[i], grey.pixels[i + 1], 1) << "pixel " << i / 3;
        EXPECT_NEAR(grey.pixels[i], grey.pixels[i + 2], 1) << "pixel " << i / 3;
    }
    // A mask of 0 up to luminance 0.2 leaves the shadows untouched.
    const ImageRGB16 spared = Apply(MP_calcPixelBleachBypass, src, *BleachRecord(1.0f, 0.8f, kShadowsSpared));
    int shadows = 0;
    for (size_t i = 0; i < src.pixels.size(); i += 3) {
        const float lum = 0.299f * src.pixels[i] + 0.587f * src.pixels[i + 1] + 0.114f * src.pixels[i + 2];
        if (lum >= 0.15f * 65535.0f)
            continue;
        ++shadows;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(spared.pixels[i + c], src.pixels[i + c], 1) << "pixel " << i / 3;
    }
    EXPECT_GT(shadows, 5);
}

TEST(BleachBypass, WeightsAboveOneReadTheLastEntry)
{
    testsupport::EnsureEngineStarted();
    // Weights summing to 1.01: white's sum lies past the table; it reads the
    // last entry (gain 1, white stays white), not a dark pixel's gain.
    auto params = BleachRecord(1.0f, 0.0f, kFull);
    params->lumr = 0.3f, params->lumg = 0.6f, params->lumb = 0.11f;
    const ImageRGB16 out =
        Apply(MP_calcPixelBleachBypass, testsupport::MakeFlatRGB16(2, 2, 65535, 65535, 65535), *params);
    for (uint16_t v : out.pixels)
        EXPECT_GE(v, 65534);
}

TEST(SinCity, KeyColourGreysAndBlack)
{
    testsupport::EnsureEngineStarted();
    // A pixel in the key colour's direction: Sin City keeps its colour with
    // the channel curve T(x) = ln(1 + x)^3 / ln(2)^3 rescaled to the channel
    // sum; the inverse look turns it into its grey part (here its luminance).
    const uint16_t key[3] = {43000, 20000, 20000};
    const auto keyed = SinCityRecord(kIdentity, key[0] / 65535.0f, key[1] / 65535.0f, key[2] / 65535.0f);
    const ImageRGB16 pixel = testsupport::MakeFlatRGB16(1, 1, key[0], key[1], key[2]);
    double t[3], tsum = 0.0, csum = 0.0;
    for (int c = 0; c < 3; ++c) {
        const double x = key[c] / 65535.0;
        t[c] = std::pow(std::log(1.0 + x), 3.0) / std::pow(std::log(2.0), 3.0);
        tsum += t[c];
        csum += x;
    }
    const ImageRGB16 kept = Apply(MP_calcPixelSinCity, pixel, *keyed);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(kept.pixels[c], t[c] * csum / tsum * 65535.0, 3.0) << "channel " << c;
    const ImageRGB16 greyed = Apply(MP_calcPixelInvSinCity, pixel, *keyed);
    const double lum = (0.299 * key[0] + 0.587 * key[1] + 0.114 * key[2]);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(greyed.pixels[c], lum, 3.0) << "channel " << c;

    // A grey with the default key lies at d = 0.211: with a grey curve of 0,
    // the coloured share shows alone: (1 - d)^8, about 15 %, and for the
    // inverse look 1 - (1 - (1.2 d - 0.2))^4, about 20 %.
    const auto dark = SinCityRecord(kBlack, 0.43f, 0.2f, 0.2f);
    const ImageRGB16 grey = testsupport::MakeFlatRGB16(1, 1, 40000, 40000, 40000);
    const double d = 0.21117;
    EXPECT_NEAR(Apply(MP_calcPixelSinCity, grey, *dark).pixels[0], std::pow(1.0 - d, 8.0) * 40000.0, 40.0);
    EXPECT_NEAR(Apply(MP_calcPixelInvSinCity, grey, *dark).pixels[0],
                (1.0 - std::pow(1.0 - (1.2 * d - 0.2), 4.0)) * 40000.0, 40.0);
    // With the identity curve a grey keeps its grey in both looks.
    const auto plain = SinCityRecord(kIdentity, 0.43f, 0.2f, 0.2f);
    for (auto driver : {MP_calcPixelSinCity, MP_calcPixelInvSinCity})
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(Apply(driver, grey, *plain).pixels[c], 40000, 2);

    // Black: coloured part 0, grey part the curve at 0.
    const float lifted[6] = {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
    const ImageRGB16 black = testsupport::MakeFlatRGB16(1, 1, 0, 0, 0);
    const auto liftedRecord = SinCityRecord(lifted, 0.43f, 0.2f, 0.2f);
    const ImageRGB16 out = Apply(MP_calcPixelSinCity, black, *liftedRecord);
    const double s = std::pow(1.0 - 0.21117, 8.0);
    EXPECT_NEAR(out.pixels[0], (1.0 - s) * 0.3 * 65535.0, 40.0);
}

} // namespace MP_calcPixelBleachBypass_test
