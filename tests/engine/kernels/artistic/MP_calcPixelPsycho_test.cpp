// The psychedelic look against a slow reference of its luminance-driven hue
// turn, with the mask curve at 0, at 1 and rising, and the layer opacity.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "tests/engine/kernels/artistic/HueReference.h"
#include "tests/engine/kernels/common/ReferenceWindow.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace MP_calcPixelPsycho_test
{
namespace
{
using testsupport::ImageRGB16;

// Six pairs with the first value rising from 0 to 1 and the second held at 0, which gives a mask
// of 0 at every luminance.
constexpr float kZeroCurve[12] = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};

// The curve is taken as a reference to an array of exactly 12 floats, so a shorter one fails to
// compile and cannot make the copy below read past its end.
std::unique_ptr<MP_Params> record(float hue, float saturation, float spread, const float (&curve)[12],
                                  float opacityPercent = 100.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = hue;
    p->p[1][0] = saturation;
    p->p[2][0] = spread;
    std::copy(curve, curve + 12, p->p[MP_PSYCHO_MASK_ROW]);
    p->p[4][1] = opacityPercent;
    return p;
}

// Works on a copy of the record, since the tests go on to read the mask curve and the sliders from
// the original for the reference.
ImageRGB16 run(const MP_Params &base, const ImageRGB16 &source)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3, 0);
    EXPECT_EQ(MP_calcPixelPsycho(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6,
                                 6, params.get()),
              MP_SUCCESS);
    return out;
}

// (1 - m) s + m * (s turned by (l - 0.5) sp 360 + h0 degrees).
void reference(const MP_Params &p, const std::vector<float> &curve, const uint16_t *pixel, float *effect)
{
    const float s[3] = {pixel[0] / 65535.0f, pixel[1] / 65535.0f, pixel[2] / 65535.0f};
    const float l = 0.299f * s[0] + 0.587f * s[1] + 0.114f * s[2];
    float turned[3];
    // The turn grows with the distance of the luminance from mid grey. At spread 0.25 and hue 0.5,
    // l = 0.75 gives 0.25 * 10 * 0.25 * 360 = 225 degrees, and l = 0.5 gives none. The saturation
    // slider becomes -1..1, with 0.5 as no change.
    RefTurn(s, (l - 0.5f) * 10.0f * p.p[2][0] * 360.0f + (p.p[0][0] - 0.5f) * 360.0f, 2.0f * p.p[1][0] - 1.0f,
            turned);
    // The mask is looked up by the luminance of the source pixel, not of the turned colour. The
    // curve needs 65536 entries, and the cap keeps the index on the last one if the float sum for
    // white lands just above 1.
    const float m = curve[std::min(65535, (int)(l * 65535.0f))];
    for (int c = 0; c < 3; ++c)
        effect[c] = (1.0f - m) * s[c] + m * turned[c];
}

class Psycho : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(Psycho, EveryPixelFollowsTheReference)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(37, 19, 4u);
    struct Case
    {
        // A reference member only points at the curve, so the array must outlive the case table.
        // It also keeps the length of 12 that record() demands.
        const float (&curve)[12];
        float hue, saturation, spread;
        const char *why;
    };
    const Case cases[] = {
        {kZeroCurve, 0.8f, 0.9f, 0.5f, "mask 0: the source"},
        {kFlatCurve, 0.5f, 0.5f, 0.25f, "mask 1 at the default settings: fully recoloured"},
        {kRampCurve, 0.1f, 0.2f, 1.0f, "a rising and falling mask, ten turns over the luminance"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const auto p = record(c.hue, c.saturation, c.spread, c.curve);
        // The curve is built from the very record the kernel gets, so both sides work from the
        // same mask points.
        const std::vector<float> curve = CurveOfRow(*p, MP_PSYCHO_MASK_ROW);
        const ImageRGB16 out = run(*p, source);
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x) {
                float e[3];
                // Passes the address of the red sample; reference() reads green and blue from the
                // two samples after it.
                reference(*p, curve, &source.at(x, y, 0), e);
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(out.at(x, y, ch), (int)(e[ch] * 65535.0f), 1) << x << "," << y;
            }
    }
    // The loop above tolerates a difference of 1, which would hide a rounding loss on the way
    // through float. With a mask of 0 the source must come back bit for bit.
    EXPECT_TRUE(run(*record(0.8f, 0.9f, 0.5f, kZeroCurve), source).pixels == source.pixels) << "mask 0 exactly";
}

TEST_F(Psycho, HalfOpacityMixesTheLookWithTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(13, 11, 8u);
    // A mask of 1 makes the effect the fully turned colour, so the 50 percent opacity is the only
    // mixing left to test.
    const auto p = record(0.3f, 0.7f, 0.4f, kFlatCurve, 50.0f);
    const std::vector<float> curve = CurveOfRow(*p, MP_PSYCHO_MASK_ROW);
    const ImageRGB16 out = run(*p, source);
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            float e[3];
            reference(*p, curve, &source.at(x, y, 0), e);
            for (int c = 0; c < 3; ++c) {
                const float v = 0.5f * (source.at(x, y, c) / 65535.0f) + 0.5f * e[c];
                ASSERT_NEAR(out.at(x, y, c), (int)(std::min(1.0f, v) * 65535.0f), 1) << x << "," << y;
            }
        }
}

} // namespace MP_calcPixelPsycho_test
