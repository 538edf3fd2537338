// Grey tint: the plain worker's luminance index in 14-bit fixed point and its
// bleach on the 16-bit values, the float blended worker, and the settings
// whose result is known in advance.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace MP_calcPixelColorTint_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// Row 2 of the record is the combo row, after the bleach in row 0 and the mask curve in row 1. Its
// element 1 holds the opacity in percent.
constexpr int kCombo = 2;

// The six mask heights sit at fixed luminances 0, 0.2 up to 1 and are stored in row 1 as x, y
// pairs: point 3 puts 0.6 in p[1][6] and mask[3] in p[1][7]. MaskTable relies on this layout.
std::unique_ptr<MP_Params> TintRecord(float bleach, const float (&mask)[6])
{
    auto p = Record(kCombo);
    p->p[0][0] = bleach;
    for (int i = 0; i < 6; ++i) {
        p->p[1][2 * i] = 0.2f * (float)i;
        p->p[1][2 * i + 1] = mask[i];
    }
    return p;
}

std::vector<float> MaskTable(const MP_Params &p)
{
    const float *s = p.p[1];
    std::vector<float> table(65536);
    // The spline takes the six x positions first and the six heights after them, so the even
    // elements of the row are passed before the odd ones. The table has one entry for each 16-bit
    // luminance.
    MP_calcSplineTable(0, 65536, table.data(), s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                       s[11]);
    return table;
}

// The plain worker from its description.
void PlainReference(const MP_Params &p, const std::vector<float> &mask, const uint16_t *in, uint16_t *out)
{
    // Each weight is cut to a multiple of 1/16384. Cutting rounds down, so weights that sum to 1
    // at most keep the index within 65535: white gives at most 65535 * 16384 >> 14. That product
    // is about 1.07e9 and still fits a 32-bit long.
    const long wr = (long)(p.lumr * 16384.0f), wg = (long)(p.lumg * 16384.0f), wb = (long)(p.lumb * 16384.0f);
    const float t = mask[(in[0] * wr + in[1] * wg + in[2] * wb) >> 14];
    const float b = p.p[0][0];
    // The result is cut, not rounded: with b = 0.5 and t = 1 a value of 10000 becomes 5000 +
    // 32767.5, stored as 37767. The test compares for equality, so a change of rounding or
    // precision here shows up as a failure.
    for (int c = 0; c < 3; ++c)
        out[c] = (uint16_t)((float)in[c] * (1.0f - b * t) + t * b * 65535.0f);
}
} // namespace

TEST(ColorTint, PlainWorkerBleachesAsTheMaskAllows)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(41, 23, 21u);
    const float full[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    const float rising[6] = {0.0f, 0.0f, 0.2f, 0.6f, 1.0f, 1.0f};
    struct Case
    {
        const char *why;
        float bleach;
        const float (&mask)[6];
        int everywhere; // the whole output, or -1 for the reference
    };
    const Case cases[] = {
        {"bleach 0 leaves the picture", 0.0f, full, -2},
        {"bleach 100 % under a mask of 1 makes everything white", 1.0f, full, 65535},
        {"a mask rising with luminance: shadows keep, highlights go towards white", 0.7f, rising, -1},
        {"half bleach everywhere", 0.5f, full, -1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.why);
        auto record = TintRecord(k.bleach, k.mask);
        const ImageRGB16 out = Apply(MP_calcPixelColorTint, source, *record);
        // The marker -2 means the source itself. With b = 0 the factor is 1 and the added part 0,
        // and a 16-bit value passes through a float unchanged, so equality is the right check.
        if (k.everywhere == -2) {
            EXPECT_TRUE(out.pixels == source.pixels);
            continue;
        }
        // With b = 1 and t = 1 the source term vanishes and 65535 remains. This needs mask entries
        // of exactly 1, since a slightly smaller one could be cut to 65534.
        if (k.everywhere >= 0) {
            EXPECT_TRUE(out.pixels == ImageRGB16(source.width, source.height, 3, (uint16_t)k.everywhere).pixels);
            continue;
        }
        const std::vector<float> mask = MaskTable(*record);
        for (size_t i = 0; i < source.pixels.size() / 3; ++i) {
            uint16_t expected[3];
            PlainReference(*record, mask, &source.pixels[3 * i], expected);
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.pixels[3 * i + c], expected[c]) << "pixel " << i;
        }
    }
    // The rising mask leaves black exactly black.
    const ImageRGB16 dark = testsupport::MakeFlatRGB16(3, 2, 0, 0, 0);
    // Black has index 0, where the rising mask is 0, so b * t is 0 and nothing is added in spite
    // of the bleach of 0.7.
    EXPECT_TRUE(Apply(MP_calcPixelColorTint, dark, *TintRecord(0.7f, rising)).pixels == dark.pixels);
}

TEST(ColorTint, BlendedWorkerMixesTheFloatEffect)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(29, 13, 22u);
    const float rising[6] = {0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    auto record = TintRecord(0.6f, rising);
    // An opacity below 100 brings in the blend, where the bleach is worked out on 0..1 floats
    // instead of the 16-bit values.
    record->p[kCombo][1] = 40.0f;
    const ImageRGB16 out = Apply(MP_calcPixelColorTint, source, *record);
    const std::vector<float> mask = MaskTable(*record);
    const float opacity = 40.0f * 0.01f; // as the combo row is read
    for (size_t i = 0; i < source.pixels.size() / 3; ++i) {
        const float c[3] = {Unit(source.pixels[3 * i]), Unit(source.pixels[3 * i + 1]), Unit(source.pixels[3 * i + 2])};
        const float lum = c[0] * record->lumr + c[1] * record->lumg + c[2] * record->lumb;
        // Here the index comes from the float luminance and not from the 14-bit weights, so a
        // pixel may read a neighbouring entry to the one PlainReference would pick.
        const float t = mask[(int)(lum * 65535.0f)];
        for (int k = 0; k < 3; ++k) {
            // This is the plain formula rearranged: c + tb(1 - c) equals c(1 - tb) + tb. For c =
            // 0.5 and t = 1 the effect is 0.8, and 40 % opacity stores 0.6 * 0.5 + 0.4 * 0.8 =
            // 0.62.
            const float effect = c[k] + t * 0.6f * (1.0f - c[k]);
            ASSERT_EQ(out.pixels[3 * i + k], Store((1.0f - opacity) * c[k] + opacity * effect)) << "pixel " << i;
        }
    }
}

} // namespace MP_calcPixelColorTint_test
