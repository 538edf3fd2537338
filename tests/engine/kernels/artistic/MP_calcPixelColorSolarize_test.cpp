// Solarize against a slow reference of its luminance fold with the hue kept,
// the weakest setting on grey and black, and the layer opacity.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace MP_calcPixelColorSolarize_test
{
namespace
{
using testsupport::ImageRGB16;

// The luminance weights belong to the record and must equal those written into reference(). They
// add up to 1, so a grey pixel's luminance is its own value.
std::unique_ptr<MP_Params> record(float strength, float opacityPercent = 100.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = strength;
    p->p[1][1] = opacityPercent;
    return p;
}

ImageRGB16 run(const MP_Params &base, const ImageRGB16 &source)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3, 0);
    EXPECT_EQ(MP_calcPixelColorSolarize(source.width, source.height, const_cast<uint16_t *>(source.data()),
                                        out.data(), 6, 6, params.get()),
              MP_SUCCESS);
    return out;
}

// The effect 0..1 of one pixel: the largest channel becomes the folded
// luminance, the others keep their ratio to it.
void reference(float strength, const uint16_t *pixel, float *e)
{
    const float s[3] = {pixel[0] / 65535.0f, pixel[1] / 65535.0f, pixel[2] / 65535.0f};
    const float l = 0.299f * s[0] + 0.587f * s[1] + 0.114f * s[2];
    // The gain runs from 0.999 at strength 0 to 5.999 at strength 1, so the loop subtracts 2 at
    // most twice. For luminance 0.9 at full strength, t is 5.3991, then 1.3991.
    float t = l * (5.0f * strength + 0.999f);
    while (t >= 2.0f)
        t -= 2.0f;
    const float largest = std::max(s[0], std::max(s[1], s[2]));
    // A triangle wave: rising up to t = 1, falling back to 0 at t = 2. The 1.3991 above gives
    // 0.6009.
    const float w = t <= 1.0f ? t : 2.0f - t;
    // Black would divide by a largest channel of 0, so it keeps its source value, as does a pixel
    // whose t lands exactly on 0. Example at strength 0.2: (1, 0.5, 0) has luminance 0.5925 and t
    // = 1.1844, so w is 0.8156 and the result is (0.8156, 0.4078, 0).
    for (int c = 0; c < 3; ++c)
        e[c] = t > 0.0f && l > 0.0f ? w * s[c] / largest : s[c];
}

class ColorSolarize : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

// The strengths give gains of 0.999, 1.999, 3.749 and 5.999: no fold, one fold, and two settings
// where bright pixels also wrap past 2.
TEST_F(ColorSolarize, EveryPixelFollowsTheFold)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(29, 21, 14u);
    for (float strength : {0.0f, 0.2f, 0.55f, 1.0f}) {
        SCOPED_TRACE(strength);
        const ImageRGB16 out = run(*record(strength), source);
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x) {
                float e[3];
                reference(strength, &source.at(x, y, 0), e);
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(out.at(x, y, c), (int)(std::min(1.0f, e[c]) * 65535.0f), 1) << x << "," << y;
            }
    }
}

// At a gain of 0.999 t stays below 1 and nothing folds, so each grey is only scaled. The factor
// 257 spreads 0..255 over the full 16-bit range, and the brightest grey comes out near 65469.
TEST_F(ColorSolarize, WeakestSettingScalesGreyAndKeepsBlack)
{
    ImageRGB16 greys(256, 1, 3, 0);
    for (int x = 0; x < 256; ++x)
        for (int c = 0; c < 3; ++c)
            greys.at(x, 0, c) = (uint16_t)(x * 257);
    const ImageRGB16 out = run(*record(0.0f), greys);
    for (int x = 0; x < 256; ++x)
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(out.at(x, 0, c), 0.999f * (float)(x * 257), 1.0f) << x;
    EXPECT_EQ(out.at(0, 0, 0), 0);
}

// The mix is worked out from the unrounded effect, not from a second run at full opacity, so just
// one truncation takes place and a tolerance of 1 is enough.
TEST_F(ColorSolarize, HalfOpacityMixesTheFoldWithTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(15, 12, 2u);
    const ImageRGB16 out = run(*record(0.6f, 50.0f), source);
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            float e[3];
            reference(0.6f, &source.at(x, y, 0), e);
            for (int c = 0; c < 3; ++c) {
                const float v = 0.5f * (source.at(x, y, c) / 65535.0f) + 0.5f * e[c];
                ASSERT_NEAR(out.at(x, y, c), (int)(std::min(1.0f, v) * 65535.0f), 1) << x << "," << y;
            }
        }
}

} // namespace MP_calcPixelColorSolarize_test
