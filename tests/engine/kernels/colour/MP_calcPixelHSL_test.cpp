// Hue, saturation and value kernels: the neutral round trip with its grey
// cases, the hue turn both ways, full saturation, the mask, and the hue
// correction's weight (circular hue distance, its ends, dark greys whose
// weight lies far outside 0..1) against a reference written from the formulas.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/kernels/colour/Hexcone.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace MP_calcPixelHSL_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// The record puts the blend row after the effect's own rows: rows 0 to 3 hold the three sliders
// and the mask curve, and row 4, indexed by this constant, holds the opacity that
// BlendedWorkerMixesByOpacity sets in slot 1.
constexpr int kHslCombo = 4;
constexpr int kAdjustCombo = 5;

// Slider positions run from 0 to 1 with 0.5 as neutral, so hue 0.5 is no turn and hue 1 is +180
// degrees. The mask argument is the height of a flat curve.
std::unique_ptr<MP_Params> HslRecord(float hue, float saturation, float value, float mask)
{
    auto p = Record(kHslCombo);
    p->p[0][0] = hue;
    p->p[1][0] = saturation;
    p->p[2][0] = value;
    // Six x, y pairs at x = 0, 0.2 up to 1.0 share one y. A flat curve gives the same mask
    // strength wherever it is read, so a test can expect one factor for the whole image.
    for (int i = 0; i < 6; ++i) {
        p->p[3][2 * i] = 0.2f * (float)i;
        p->p[3][2 * i + 1] = mask;
    }
    return p;
}

// The reference colour goes in slots 2 to 4 of row 4 as fractions of full scale, not as 16-bit
// values. RefAdjust reads the same slots, so the kernel and the reference work from one record.
std::unique_ptr<MP_Params> AdjustRecord(float hue, float saturation, float value, float tolerance, float r, float g,
                                        float b)
{
    auto p = Record(kAdjustCombo);
    p->p[0][0] = hue;
    p->p[1][0] = saturation;
    p->p[2][0] = value;
    p->p[3][0] = tolerance;
    p->p[4][2] = r;
    p->p[4][3] = g;
    p->p[4][4] = b;
    return p;
}

ImageRGB16 Pixel(uint16_t r, uint16_t g, uint16_t b)
{
    return testsupport::MakeFlatRGB16(1, 1, r, g, b);
}

void ExpectPixelNear(const ImageRGB16 &image, int r, int g, int b, int tolerance, const std::string &why)
{
    // The loop reads the first three samples, so this check covers the first pixel and fits the
    // one-pixel images made by Pixel.
    const int expected[3] = {r, g, b};
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(image.pixels[c], expected[c], tolerance) << why << ", channel " << c;
}

// The hexcone conversions written out again in double, from the formulas.
struct SRefHsv
{
    double h, s, v;
};
SRefHsv RefToHsv(double r, double g, double b)
{
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    double d = mx - mn;
    // A grey has no spread between its channels. The substitute 0.001 keeps the hue division
    // defined and gives the grey a small saturation of 0.001 / mx, which passes 1 once mx is below
    // 0.001.
    if (d <= 0.0)
        d = 0.001;
    // Black leaves before d / mx, which would divide by zero.
    if (mx == 0.0)
        return {0.0, 0.0, 0.0};
    // Red is tested first and green second, so ties go to the earlier channel and a grey gets (g -
    // b) / d = 0, hue 0. For (0.2, 0.5, 0.9) blue is largest: (0.2 - 0.5) / 0.7 + 4 = 3.571, times
    // 60 about 214 degrees.
    double h = r == mx ? (g - b) / d : (g == mx ? (b - r) / d + 2.0 : (r - g) / d + 4.0);
    h *= 60.0;
    if (h < 0.0)
        h += 360.0;
    return {h, d / mx, mx};
}
void RefToRgb(double h, double s, double v, double *rgb)
{
    // fmod keeps the sign of its argument, so -450 becomes -90 and the next step lifts it to 270.
    h = std::fmod(h, 360.0);
    if (h < 0.0)
        h += 360.0;
    // Adding 360 to a tiny negative hue can round to exactly 360, which would select row 6 of a
    // table with rows 0 to 5. The limit keeps row 5 with f = 1.
    const int i = std::min(5, (int)std::floor(h / 60.0));
    const double f = h / 60.0 - i;
    const double p = (1 - s) * v, q = (1 - f * s) * v, t = (1 - (1 - f) * s) * v;
    // One row per 60 degree sector. Hue 90 with s = v = 1 gives i = 1, f = 0.5 and q = 0.5, so row
    // 1 yields (0.5, 1, 0), halfway from yellow to green.
    const double table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    std::copy(table[i], table[i] + 3, rgb);
}

// The hue correction of one pixel, as the formulas give it.
void RefAdjust(const MP_Params &p, const uint16_t *in, double *out)
{
    // Positions become signed amounts: hue spans -180 to +180 degrees, saturation and value -1 to
    // +1. A saturation position of 0.25 is therefore -0.5.
    const double dh = (p.p[0][0] - 0.5) * 360.0, ds = p.p[1][0] * 2.0 - 1.0, dv = p.p[2][0] * 2.0 - 1.0;
    // t is the hue similarity below which the weight is 0. Position 0 gives 0.55, 0.5 gives about
    // 0.923 and 1 gives 0.95, so a higher position narrows the range of hues affected.
    const double t = std::pow((double)p.p[3][0], 0.1) * 0.4 + 0.55;
    const SRefHsv ref = RefToHsv(p.p[4][2], p.p[4][3], p.p[4][4]);
    const SRefHsv px = RefToHsv(in[0] / 65535.0, in[1] / 65535.0, in[2] / 65535.0);
    // Hues 350 and 10 differ by 340 here; the min with 360 - delta in the weight turns that into
    // the 20 degrees between them on the circle.
    const double delta = std::fabs(ref.h - px.h);
    // The hue factor alone is held at 0 or above. For 20 degrees and t = 0.55 it is (0.944 - 0.55)
    // / 0.45 = 0.877. The saturation and value factors stay unlimited, so a grey whose saturation
    // is far above 1 gives a negative weight; limiting it here would break the dark grey cases.
    const double w = std::max(0.0, 1.0 - std::min(delta, 360.0 - delta) / 360.0 - t) / (1.0 - t) *
                     (1.0 - std::fabs(ref.s - px.s)) * (1.0 - std::fabs(ref.v - px.v));
    // The hue goes in unlimited because RefToRgb wraps it. Saturation is kept within 0.001 to 1,
    // and a full value slider moves the value by at most a quarter at weight 1.
    RefToRgb(px.h + w * dh, std::clamp(px.s + w * ds * px.s * 2.0, 0.001, 1.0),
             std::clamp(px.v + w * dv * 0.25, 0.0, 1.0),
             out);
}
} // namespace

TEST(HSL, NeutralSlidersKeepColoursAndTintGreysRed)
{
    testsupport::EnsureEngineStarted();
    const auto params = HslRecord(0.5f, 0.5f, 0.5f, 1.0f);
    // A grey x has d = 0.001, so S = 0.001 / x and hue 0: it comes back as
    // (x, x - 0.001, x - 0.001), or (x, 0, 0) once S reaches 1 below 0.001.
    const float x = Unit(32768);
    // Worked through: 32768 / 65535 - 0.001 is about 0.49901, which times 65535 truncates to
    // 32702, some 66 units below the red channel.
    const int lowered = (int)((x - 0.001f) * 65535.0f);
    const struct
    {
        const char *why;
        uint16_t in[3];
        int out[3];
    } cases[] = {
        {"coloured", {40000, 20000, 5000}, {40000, 20000, 5000}},
        {"another hue", {1200, 30000, 64000}, {1200, 30000, 64000}},
        {"grey 0.5", {32768, 32768, 32768}, {32768, lowered, lowered}},
        {"grey below 0.001", {40, 40, 40}, {40, 0, 0}},
        {"black", {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto &c : cases) {
        const ImageRGB16 out = Apply(MP_calcPixelHSL, Pixel(c.in[0], c.in[1], c.in[2]), *params);
        ExpectPixelNear(out, c.out[0], c.out[1], c.out[2], 1, c.why);
    }
}

// Slider ends and simple fractions are chosen so the results can be worked out by hand. 2/3 gives
// (0.667 - 0.5) * 360 = 60 degrees. The last case ends at saturation 0.001 with hue 30: 60000 *
// 0.999 = 59940 for blue and 60000 * 0.9995 = 59970 for green.
TEST(HSL, HueTurnAndFullSaturation)
{
    testsupport::EnsureEngineStarted();
    const struct
    {
        const char *why;
        float hue, saturation;
        uint16_t in[3];
        int out[3];
    } cases[] = {
        {"+180 degrees: red to cyan", 1.0f, 0.5f, {65535, 0, 0}, {0, 65535, 65535}},
        {"-180 degrees: the same hue", 0.0f, 0.5f, {65535, 0, 0}, {0, 65535, 65535}},
        {"+180 degrees: green to magenta", 1.0f, 0.5f, {0, 50000, 0}, {50000, 0, 50000}},
        {"+60 degrees: red to yellow", 2.0f / 3.0f, 0.5f, {65535, 0, 0}, {65535, 65535, 0}},
        {"saturation 100 %: grey to pure red of its value", 0.5f, 1.0f, {30000, 30000, 30000}, {30000, 0, 0}},
        {"saturation -100 %: colour to almost grey", 0.5f, 0.0f, {60000, 30000, 0}, {60000, 59970, 59940}},
    };
    for (const auto &c : cases) {
        const auto params = HslRecord(c.hue, c.saturation, 0.5f, 1.0f);
        const ImageRGB16 out = Apply(MP_calcPixelHSL, Pixel(c.in[0], c.in[1], c.in[2]), *params);
        ExpectPixelNear(out, c.out[0], c.out[1], c.out[2], 2, c.why);
    }
}

TEST(HSL, MaskCurveLimitsTheChange)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(23, 17, 3);
    // Mask 0: the image back within one unit, whatever the sliders say.
    const ImageRGB16 none = Apply(MP_calcPixelHSL, src, *HslRecord(0.8f, 0.1f, 0.9f, 0.0f));
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_NEAR(none.pixels[i], src.pixels[i], 1) << "sample " << i;
    // Mask 0.5: half way between the image and the fully changed one.
    const ImageRGB16 full = Apply(MP_calcPixelHSL, src, *HslRecord(0.8f, 0.1f, 0.9f, 1.0f));
    const ImageRGB16 half = Apply(MP_calcPixelHSL, src, *HslRecord(0.8f, 0.1f, 0.9f, 0.5f));
    // The fully changed image is already rounded to whole units and the mean can end in .5, hence
    // a tolerance above one unit.
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i], (src.pixels[i] + full.pixels[i]) / 2.0, 1.5) << "sample " << i;
}

TEST(HSL, BlendedWorkerMixesByOpacity)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(19, 13, 8);
    auto params = HslRecord(0.3f, 0.7f, 0.6f, 1.0f);
    const ImageRGB16 full = Apply(MP_calcPixelHSL, src, *params);
    // Slot 1 of the blend row is a percentage: 40 means 0.4 of the effect and 0.6 of the source.
    // The full result has to be taken before this line, because both runs share the record.
    params->p[kHslCombo][1] = 40.0f;
    const ImageRGB16 mixed = Apply(MP_calcPixelHSL, src, *params);
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_NEAR(mixed.pixels[i], src.pixels[i] * 0.6 + full.pixels[i] * 0.4, 1.5) << "sample " << i;
}

// Tolerance 0.5 gives t of about 0.923, so hues further than about 28 degrees from the reference
// get weight 0. Blue's similarity is 1 - 120 / 360 = 0.667, well below that. Pure red drops to
// saturation 0.001, so its other channels become 65535 * 0.999 = 65469.
TEST(AdjustHSL, WeightEndsWithTheDefaultRedReference)
{
    testsupport::EnsureEngineStarted();
    // Saturation -50 %: S' = S + W * (-0.5) * S * 2 = S (1 - W).
    const auto params = AdjustRecord(0.5f, 0.25f, 0.5f, 0.5f, 1.0f, 0.0f, 0.0f);
    const struct
    {
        const char *why;
        uint16_t in[3];
        int out[3];
    } cases[] = {
        {"pure red: weight 1, saturation 0 (kept at 0.001)", {65535, 0, 0}, {65535, 65469, 65469}},
        {"black: value 0 against 1, weight 0", {0, 0, 0}, {0, 0, 0}},
        {"blue, 120 degrees away: weight 0", {0, 0, 50000}, {0, 0, 50000}},
    };
    for (const auto &c : cases) {
        const ImageRGB16 out = Apply(MP_calcPixelAdjustHSL, Pixel(c.in[0], c.in[1], c.in[2]), *params);
        ExpectPixelNear(out, c.out[0], c.out[1], c.out[2], 1, c.why);
    }
}

TEST(AdjustHSL, MatchesTheReference)
{
    testsupport::EnsureEngineStarted();
    const struct
    {
        const char *why;
        float hue, saturation, value, tolerance, ref[3];
        uint16_t in[3];
    } cases[] = {
        // Reference hue 350, pixel hue 10: 20 degrees apart across 0.
        {"circular hue distance", 0.75f, 0.5f, 0.5f, 0.0f, {1.0f, 0.0f, 1.0f / 6.0f}, {65535, 10923, 0}},
        {"soft tolerance, all three changed", 0.6f, 0.8f, 0.3f, 0.2f, {0.8f, 0.6f, 0.2f}, {50000, 30000, 9000}},
        {"sharp tolerance", 0.4f, 0.3f, 0.7f, 1.0f, {0.2f, 0.5f, 0.9f}, {10000, 28000, 60000}},
        // A grey far below 0.001 against a dark reference: S = 0.001 / x is
        // far above 1, W near -63, the turned hue many turns below 0.
        {"dark grey, weight far below 0", 1.0f, 0.5f, 0.5f, 0.5f, {0.01f, 0.0f, 0.0f}, {1, 1, 1}},
        {"dark grey, weight below 0, value down", 0.9f, 0.5f, 0.0f, 0.5f, {0.01f, 0.0f, 0.0f}, {3, 3, 3}},
    };
    for (const auto &c : cases) {
        const auto params = AdjustRecord(c.hue, c.saturation, c.value, c.tolerance, c.ref[0], c.ref[1], c.ref[2]);
        const ImageRGB16 out = Apply(MP_calcPixelAdjustHSL, Pixel(c.in[0], c.in[1], c.in[2]), *params);
        double expected[3];
        // The reference reads the same record as the kernel. Its fractions are scaled and
        // truncated to whole units, with one unit allowed for the kernel's single precision.
        RefAdjust(*params, c.in, expected);
        ExpectPixelNear(out, (int)(expected[0] * 65535.0), (int)(expected[1] * 65535.0), (int)(expected[2] * 65535.0),
                        1, c.why);
    }
    // The circular case moved: a straight distance of 340 degrees would give weight 0.
    const auto circular = AdjustRecord(0.75f, 0.5f, 0.5f, 0.0f, 1.0f, 0.0f, 1.0f / 6.0f);
    // The weight is 0.877 and the slider asks for 90 degrees, so hue 10 moves to about 89, where
    // green is the largest channel at full value. With weight 0 green would stay at 10923.
    EXPECT_GT(Apply(MP_calcPixelAdjustHSL, Pixel(65535, 10923, 0), *circular).pixels[1], 60000);
}

// The result must lie in 0 up to but not including 360. -11300 plus 32 turns is 220. For -1e-6 a
// single added turn rounds to 360 in single precision, so that end has to come back as 0.
TEST(Hexcone, TurnedHuesWrapIntoOneCircle)
{
    const struct
    {
        float in, out;
    } cases[] = {{0.0f, 0.0f}, {359.5f, 359.5f}, {360.0f, 0.0f}, {540.0f, 180.0f}, {-180.0f, 180.0f},
                 {-11300.0f, 220.0f}, {7230.0f, 30.0f}, {-1e-6f, 0.0f}};
    for (const auto &c : cases) {
        const float h = MP_WrapHue(c.in);
        EXPECT_NEAR(h, c.out, 0.01f) << c.in;
        EXPECT_TRUE(h >= 0.0f && h < 360.0f) << c.in;
    }
    // NaN fails both range comparisons, so it needs a defined answer, here 0.
    EXPECT_EQ(MP_WrapHue(std::nanf("")), 0.0f);
}

// Sectors are centred on multiples of 60 degrees, and a hue halfway between two centres belongs to
// the upper one: 29.9 is sector 0, 30 is sector 1. From 330 on, the sector wraps to 0 and the
// distance is measured to 360.
TEST(Hexcone, SectorsAndTheirBoundaries)
{
    const struct
    {
        float hue;
        int sector;
        float distance;
    } cases[] = {{0.0f, 0, 0.0f},      {29.9f, 0, 29.9f},   {30.0f, 1, 30.0f},   {60.0f, 1, 0.0f},
                 {90.0f, 2, 30.0f},    {149.0f, 2, 29.0f},  {150.0f, 3, 30.0f},  {240.0f, 4, 0.0f},
                 {270.0f, 5, 30.0f},   {329.9f, 5, 29.9f},  {330.0f, 0, 30.0f},  {359.0f, 0, 1.0f}};
    for (const auto &c : cases) {
        // Starting from -1, which no case expects, makes a distance left unwritten show up as a
        // failure.
        float distance = -1.0f;
        EXPECT_EQ(MP_HueSector(c.hue, &distance), c.sector) << c.hue;
        EXPECT_NEAR(distance, c.distance, 1e-3f) << c.hue;
    }
}

} // namespace MP_calcPixelHSL_test
