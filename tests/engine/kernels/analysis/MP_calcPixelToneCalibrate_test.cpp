// The tone calibration: its band weight and curve points, the result as the
// colour-channel curves followed by the luminance curve, the diagram (and
// none on images too small for it), and a refused curve operator reported
// with the destination untouched.
#include "tests/engine/kernels/analysis/AnalysisRecords.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace MP_calcPixelToneCalibrate_test
{
using namespace analysistest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kComboRow = 7;

struct SSettings
{
    float amounts[4] = {0.5f, 0.5f, 0.5f, 0.5f}; // red, green, blue, luminance sliders
    float smoothing = 0.5f;
    float reference[3] = {0.5f, 0.5f, 0.5f};
    bool diagram = false;
};

std::unique_ptr<MP_Params> Sliders(const SSettings &s)
{
    auto p = Record(kComboRow);
    for (int k = 0; k < 4; ++k)
        p->p[k][0] = s.amounts[k];
    p->p[4][0] = s.smoothing;
    p->p[5][0] = s.diagram ? 1.0f : 0.0f;
    for (int c = 0; c < 3; ++c)
        p->p[6][2 + c] = s.reference[c];
    return p;
}

// The four curves of the settings: red, green, blue, luminance.
std::vector<SCurvePoints> Curves(const SSettings &s)
{
    const float outer = (0.4f * s.smoothing + 0.1f) * 0.5f;
    const float mean = (s.reference[0] + s.reference[1] + s.reference[2]) / 3.0f;
    std::vector<SCurvePoints> curves;
    for (int k = 0; k < 4; ++k)
        curves.push_back(MP_calcToneCalibrateCurve(k < 3 ? s.reference[k] : mean, 2.0f * s.amounts[k] - 1.0f, outer));
    return curves;
}

// The operator as its two curve operators, each on a plain record.
ImageRGB16 Composed(const ImageRGB16 &source, const SSettings &s)
{
    const std::vector<SCurvePoints> curves = Curves(s);
    auto colour = Record(3);
    for (int c = 0; c < 3; ++c)
        std::memcpy(colour->p[c], curves[c].v, sizeof curves[c].v);
    auto luminance = Record(1);
    std::memcpy(luminance->p[0], curves[3].v, sizeof curves[3].v);
    return Apply(MP_calcPixelGradationLagrange, Apply(MP_calcPixelColorGradation, source, *colour), *luminance);
}

// The diagram drawn as described, one curve after the other: for each of the
// 65536 table positions a cross of five pixels at its column and the curve's
// row, kept one pixel inside the border, in a value from mid grey to white.
void DrawReferenceDiagram(ImageRGB16 &image, const std::vector<SCurvePoints> &curves)
{
    std::vector<float> table(65536);
    const int w = image.width, h = image.height;
    std::vector<std::vector<float>> tables;
    for (const SCurvePoints &c : curves) {
        const float *v = c.v;
        MP_calcSplineTable(0, 65536, table.data(), v[0], v[2], v[4], v[6], v[8], v[10], v[1], v[3], v[5], v[7], v[9],
                           v[11]);
        tables.push_back(table);
    }
    for (int i = 0; i < 65536; ++i) {
        const int x = std::min(std::max((int)((double)w * i / 65536.0), 1), w - 2);
        const uint16_t value = (uint16_t)(int)(((float)i / 65536.0f * 0.5f + 0.5f) * 65535.0f);
        for (int k = 0; k < 4; ++k) {
            int y = h - (int)((float)h * tables[k][i]) - 1;
            y = y < 1 ? 1 : (y > h - 2 ? h - 2 : y);
            for (const auto &d : {std::make_pair(0, 0), std::make_pair(-1, 0), std::make_pair(1, 0),
                                  std::make_pair(0, -1), std::make_pair(0, 1)})
                for (int c = 0; c < 3; ++c)
                    if (k == 3 || c == k)
                        image.pixels[((size_t)(y + d.second) * w + (size_t)(x + d.first)) * 3 + c] = value;
        }
    }
}
} // namespace

TEST(ToneCalibrate, BandWeight)
{
    const struct
    {
        float reference, amount, weight;
        const char *why;
    } cases[] = {
        {0.2f, 0.6f, 0.2f, "a dark reference lifted moves little"},
        {0.8f, 0.6f, 0.8f, "a bright reference lifted moves much"},
        {0.2f, -0.6f, 0.8f, "lowered, the weights are reversed"},
        {0.8f, -0.6f, 0.2f, "lowered, the weights are reversed"},
        {0.5f, -0.6f, 1.0f, "the default reference"},
        {0.2f, 0.0f, 1.0f, "no amount"},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(MP_calcToneCalibrateBandWeight(c.reference, c.amount), c.weight, 1e-6f) << c.why;
}

TEST(ToneCalibrate, CurvePoints)
{
    const struct
    {
        const char *why;
        float reference, amount;
        float points[8];
    } cases[] = {
        {"no amount: on the diagonal", 0.3f, 0.0f, {0.162f, 0.162f, 0.27f, 0.27f, 0.37f, 0.37f, 0.622f, 0.622f}},
        {"\"Rot\" at its maximum", 0.5f, 1.0f, {0.27f, 0.3795f, 0.45f, 0.725f, 0.55f, 0.775f, 0.73f, 0.7705f}},
        {"\"Rot\" at its minimum", 0.5f, -1.0f, {0.27f, 0.2295f, 0.45f, 0.225f, 0.55f, 0.275f, 0.73f, 0.6205f}},
        // h = 0.2: outer shift 0.03, inner 0.1.
        {"a dark reference lifted", 0.2f, 1.0f, {0.108f, 0.13476f, 0.18f, 0.262f, 0.28f, 0.352f, 0.568f, 0.58096f}},
    };
    for (const auto &c : cases) {
        const SCurvePoints p = MP_calcToneCalibrateCurve(c.reference, c.amount, 0.15f); // "Glättung" 0.5
        EXPECT_EQ(p.v[0], 0.0f);
        EXPECT_EQ(p.v[1], 0.0f);
        EXPECT_EQ(p.v[10], 1.0f);
        EXPECT_EQ(p.v[11], 1.0f);
        for (int s = 0; s < 8; ++s)
            EXPECT_NEAR(p.v[2 + s], c.points[s], 1e-6f) << c.why << ", slot " << 2 + s;
    }
}

TEST(ToneCalibrate, IsTheChannelCurvesThenTheLuminanceCurve)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(41, 27, 6);
    SSettings neutral;
    SSettings moved;
    const float amounts[4] = {0.9f, 0.3f, 0.55f, 0.2f};
    std::copy(amounts, amounts + 4, moved.amounts);
    moved.smoothing = 0.8f;
    const float reference[3] = {0.3f, 0.62f, 0.45f};
    std::copy(reference, reference + 3, moved.reference);
    for (const SSettings &s : {neutral, moved})
        EXPECT_EQ(Apply(MP_calcPixelToneCalibrate, source, *Sliders(s)).pixels, Composed(source, s).pixels);
}

// The diagram over the result; below 3 x 3 pixels a cross and its
// neighbours cannot lie inside the image, so those sizes get none.
TEST(ToneCalibrate, DiagramOnlyWhereItFits)
{
    testsupport::EnsureEngineStarted();
    SSettings s;
    s.amounts[0] = 0.8f;
    s.amounts[3] = 0.35f;
    s.reference[1] = 0.3f;
    const int sizes[][2] = {{64, 40}, {3, 3}, {1, 9}, {9, 1}, {9, 2}, {2, 9}};
    for (const auto &size : sizes) {
        SCOPED_TRACE(std::to_string(size[0]) + " x " + std::to_string(size[1]));
        const ImageRGB16 source = testsupport::MakeNoiseRGB16(size[0], size[1], 3);
        ImageRGB16 expected = Composed(source, s);
        if (size[0] >= 3 && size[1] >= 3)
            DrawReferenceDiagram(expected, Curves(s));
        s.diagram = true;
        EXPECT_EQ(Apply(MP_calcPixelToneCalibrate, source, *Sliders(s)).pixels, expected.pixels);
        s.diagram = false;
    }
}

// The colour curves' own failure (their gain tables) is the operator's:
// without their result the work image holds nothing to copy.
TEST(ToneCalibrate, RefusedCurveOperatorLeavesTheDestinationUntouched)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(19, 13, 2);
    SSettings s;
    s.amounts[2] = 0.7f;
    Apply(MP_calcPixelToneCalibrate, source, *Sliders(s)); // the geometry tables exist from here on
    // The work image, not the colour curves' tables.
    ExpectRefusedAndUntouched(MP_calcPixelToneCalibrate, source, *Sliders(s), 1);
}

} // namespace MP_calcPixelToneCalibrate_test
