// Colour-channel gradations: three identity curves, a red curve raised at
// mid-tones (read at the luminance, so a blue of that luminance reddens too),
// and the log variant's squared points.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace MP_calcPixelColorGradation_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kCombo = 3;
// Curve heights at x = 0, 0.2, 0.4, 0.6, 0.8 and 1. The ends lie slightly outside 0..1, and
// kRedMid shares them, so the two curves differ only in their four inner points.
const float kIdentity[6] = {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f};
const float kRedMid[6] = {-0.01f, 0.25f, 0.55f, 0.7f, 0.85f, 1.01f};

std::unique_ptr<MP_Params> CurvesRecord(const float (&red)[6], const float (&green)[6], const float (&blue)[6])
{
    auto p = Record(kCombo);
    // Pointers to the arrays keep their length of six. Rows 0 to 2 take red, green and blue, each
    // as x, y pairs.
    const float(*curves[3])[6] = {&red, &green, &blue};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 6; ++i) {
            p->p[c][2 * i] = 0.2f * (float)i;
            p->p[c][2 * i + 1] = (*curves[c])[i];
        }
    return p;
}
} // namespace

TEST(ColorGradation, IdentityCurvesKeepPixelsButTheDarkest)
{
    testsupport::EnsureEngineStarted();
    ImageRGB16 src = testsupport::MakeNoiseRGB16(29, 19, 6);
    src.at(0, 0, 0) = 3, src.at(0, 0, 1) = 0, src.at(0, 0, 2) = 0; // luminance sum 0.9: index 0
    // At 99.999 % the source keeps a share of 0.00001, at most 0.66 of a unit, so the same limits
    // hold with blending.
    for (float opacity : {100.0f, 99.999f}) {
        auto params = CurvesRecord(kIdentity, kIdentity, kIdentity);
        params->p[kCombo][1] = opacity;
        const ImageRGB16 out = Apply(MP_calcPixelColorGradation, src, *params);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out.at(0, 0, c), 0) << "opacity " << opacity;
        for (size_t i = 3; i < src.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], src.pixels[i], 1) << "sample " << i << ", opacity " << opacity;
    }
}

TEST(ColorGradation, RedCurveReddensByLuminance)
{
    testsupport::EnsureEngineStarted();
    const auto params = CurvesRecord(kRedMid, kIdentity, kIdentity);
    const struct
    {
        const char *why;
        uint16_t in[3];
    } cases[] = {
        {"mid grey", {30000, 30000, 30000}},
        {"a blue of mid luminance", {20000, 30000, 65535}},
    };
    for (const auto &c : cases) {
        const ImageRGB16 out =
            Apply(MP_calcPixelColorGradation, testsupport::MakeFlatRGB16(1, 1, c.in[0], c.in[1], c.in[2]), *params);
        EXPECT_GT(out.pixels[0], c.in[0] * 1.2) << c.why;
        EXPECT_NEAR(out.pixels[1], c.in[1], 1) << c.why;
        EXPECT_NEAR(out.pixels[2], c.in[2], 1) << c.why;
    }
    // Each channel clips on its own.
    const ImageRGB16 bright =
        Apply(MP_calcPixelColorGradation, testsupport::MakeFlatRGB16(1, 1, 60000, 30000, 30000), *params);
    // This pixel has luminance 0.595, where the red curve lies about 1.17 times above the
    // identity. Red at 60000 reaches the top at 1.09 times already.
    EXPECT_EQ(bright.pixels[0], 65535);
    EXPECT_NEAR(bright.pixels[1], 30000, 1);
}

TEST(LogColorGradation, SquaresThePointsOfEveryCall)
{
    testsupport::EnsureEngineStarted();
    const auto params = CurvesRecord(kRedMid, kIdentity, kRedMid);
    auto record = std::make_unique<MP_Params>(*params);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(11, 7, 1);
    ImageRGB16 in = src, out(src.width, src.height, 3);
    // Called directly because Apply works on a copy of the record, while this test needs the
    // points the driver writes back.
    ASSERT_EQ(MP_calcPixelLogColorGradation(src.width, src.height, in.data(), out.data(), 6, 6, record.get()), 0);
    auto squared = std::make_unique<MP_Params>(*params);
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 12; ++i)
            squared->p[c][i] *= squared->p[c][i];
    EXPECT_EQ(out.pixels, Apply(MP_calcPixelColorGradation, src, *squared).pixels);
    // The same record goes in again without a reset, so its points are squared once more: 0.4
    // becomes 0.16, then 0.0256. Anyone who wants the same curve twice must pass a fresh record.
    ASSERT_EQ(MP_calcPixelLogColorGradation(src.width, src.height, in.data(), out.data(), 6, 6, record.get()), 0);
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 12; ++i)
            EXPECT_FLOAT_EQ(record->p[c][i], squared->p[c][i] * squared->p[c][i]) << c << ", " << i;
}

} // namespace MP_calcPixelColorGradation_test
