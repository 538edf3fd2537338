/*
 * Checks how the settings of a colour look are worked into a three-dimensional table. The settings
 * sit in an MP_LutLookArgs record, which is either spread over the positional arguments of
 * MP_calcLUTtoLUTCalc for a whole grid, or handed to MP_prepareLutLook, whose result
 * MP_calcLutLookPoint applies to one colour. The point path allows single steps to be compared
 * with hand-worked numbers, and one test requires both paths to agree exactly. Further tests cover
 * neutral and extreme settings, the hue windows, thread counts, in-place use and refused input.
 */
#include "engine/view/MP_LutLook.h"

#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/view/MP_Lut3D.h"
#include "tests/engine/view/LutTestSupport.h"
#include "tests/support/EngineChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace MP_LutLook_test
{
using namespace testsupport;
using namespace luttest;

namespace
{

// The operation with the record's arguments in their positional order.
void callLook(int n, const float *in, float *out, const MP_LutLookArgs &a)
{
    // Balance is passed range by range with five values each, tone with four values each, then the
    // seven protections. Nearly all of them are plain floats, so two swapped arguments would still
    // compile; the test of the documented positions is there to notice it.
    const auto &bal = a.balance;
    const auto &t = a.tone;
    const float *p = a.protect;
    MP_calcLUTtoLUTCalc(n, in, out, a.intensity, a.brightness, a.contrast, a.saturation,
                        a.compression, a.whitePoint, a.blackPoint, a.shadowsBalance, a.lightsBalance, bal[0][0],
                        bal[0][1], bal[0][2], bal[0][3], bal[0][4], bal[1][0], bal[1][1], bal[1][2], bal[1][3],
                        bal[1][4], bal[2][0], bal[2][1], bal[2][2], bal[2][3], bal[2][4], a.colortoneSpace,
                        t[0][0], t[0][1], t[0][2], t[0][3], t[1][0], t[1][1], t[1][2], t[1][3], t[2][0], t[2][1],
                        t[2][2], t[2][3], t[3][0], t[3][1], t[3][2], t[3][3], t[4][0], t[4][1], t[4][2], t[4][3],
                        t[5][0], t[5][1], t[5][2], t[5][3], p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
}

// The output starts at -7, which no finished entry can hold because results are clamped to 0..1.
// Entries that were never written can thus be recognised.
Table runLook(int n, const Table &in, const MP_LutLookArgs &a)
{
    Table out(in.size(), -7.0f);
    callLook(n, in.data(), out.data(), a);
    return out;
}

// Every step switched on, most of them far from neutral.
MP_LutLookArgs everyStepOn()
{
    // A new record is neutral, so a setting that is not assigned below would leave its step
    // switched off.
    MP_LutLookArgs a;
    a.intensity = 0.8f;
    a.brightness = 0.65f;
    a.contrast = 0.4f;
    a.saturation = 0.7f;
    a.compression = 0.3f;
    a.whitePoint = 0.9f;
    a.blackPoint = 0.1f;
    a.shadowsBalance = 0.6f;
    a.lightsBalance = 0.35f;
    // The values climb by 0.025 from 0.3 to 0.65 over the fifteen arguments, so two swapped
    // balance arguments would change the result.
    for (int r = 0; r < MP_LUT_BALANCE_RANGES; ++r)
        for (int s = 0; s < MP_LUT_BALANCE_STEPS; ++s)
            a.balance[r][s] = 0.3f + 0.05f * (float)(r * MP_LUT_BALANCE_STEPS + s) / 2.0f;
    a.colortoneSpace = 1;
    // The same idea for the tones: steps of 0.025 from 0.2 to 0.775 over the twenty-four
    // arguments.
    for (int r = 0; r < MP_LUT_TONE_RANGES; ++r)
        for (int k = 0; k < MP_LUT_TONE_ARGUMENTS; ++k)
            a.tone[r][k] = 0.2f + 0.025f * (float)(r * MP_LUT_TONE_ARGUMENTS + k);
    // The protections run from 0.05 to 0.65. Their neutral value is 0, so every one of them is
    // active.
    for (int i = 0; i < MP_LUT_PROTECTIONS; ++i)
        a.protect[i] = 0.05f + 0.1f * (float)i;
    return a;
}

// Grid point colour through the chain, the entry taken as the identity
// colour unless given.
std::vector<float> point(const MP_LutLookArgs &a, std::vector<float> identity, std::vector<float> entry = {})
{
    if (entry.empty())
        entry = identity;
    MP_LutLook look;
    // The record has to be prepared first, as the point function works only from the prepared
    // look. The identity colour and the table entry are passed separately because some steps weigh
    // by the former while they change the latter.
    MP_prepareLutLook(a, look);
    std::vector<float> out(3);
    MP_calcLutLookPoint(look, identity.data(), entry.data(), out.data());
    return out;
}

using LutLook = LutTest;

TEST_F(LutLook, NeutralArgumentsGiveTheInputTableClamped)
{
    const int n = 6;
    const Table in = noiseTable(n, 41u);
    const Table out = runLook(n, in, MP_LutLookArgs());
    // The table itself is not changed by neutral settings, but values outside 0..1 are still cut
    // off, hence the clamp in the expectation.
    for (size_t i = 0; i < in.size(); ++i)
        ASSERT_NEAR(out[i], std::clamp(in[i], 0.0f, 1.0f), 1e-6f) << "value " << i;

    // Arguments within the switch threshold of neutral are off, too.
    MP_LutLookArgs nearly;
    // Each setting below is only 0.0009 away from neutral. The comparison is exact, so the steps
    // have to be skipped altogether; a very weak effect would fail.
    nearly.brightness = 0.5009f;
    nearly.balance[MP_LUT_BALANCE_LIGHTS][MP_LUT_BALANCE_TEMPERATURE] = MP_LUT_NEUTRAL_TEMPERATURE + 0.0009f;
    nearly.tone[MP_LUT_TONE_CYAN][MP_LUT_TONE_CONTRAST] = 0.4991f;
    nearly.protect[MP_LUT_PROTECT_SKY] = 0.0009f;
    EXPECT_EQ(runLook(n, in, nearly), out);
}

// Intensity mixes the finished look with the identity colour. The comparison is exact, so at 0
// nothing of the look may remain, and a NaN from any step would show as well, since NaN times 0 is
// still NaN.
TEST_F(LutLook, IntensityZeroGivesTheIdentityTableWhateverTheRest)
{
    const int n = 5;
    MP_LutLookArgs a = everyStepOn();
    a.intensity = 0.0f;
    // The extreme slider ends as well, in both colour-tone spaces.
    MP_LutLookArgs ends = a;
    ends.brightness = 1.0f, ends.contrast = 0.0f, ends.saturation = 1.0f, ends.compression = 1.0f;
    ends.whitePoint = 0.0f, ends.blackPoint = 1.0f, ends.shadowsBalance = 0.0f, ends.lightsBalance = 1.0f;
    ends.colortoneSpace = 0;
    // The ends alternate between 1 and 0 so that neighbouring sliders pull in opposite directions.
    for (auto &range : ends.balance)
        range[0] = 1.0f, range[1] = 0.0f, range[2] = 1.0f, range[3] = 0.0f, range[4] = 1.0f;
    for (auto &range : ends.tone)
        range[0] = 0.0f, range[1] = 1.0f, range[2] = 0.0f, range[3] = 1.0f;
    std::fill(std::begin(ends.protect), std::end(ends.protect), 1.0f);
    for (const MP_LutLookArgs &args : {a, ends})
        EXPECT_EQ(runLook(n, noiseTable(n, 43u), args), identityTable(n));
}

TEST_F(LutLook, TemperatureExponents)
{
    struct Case
    {
        float position;
        float red, green, blue;
    };
    // The exponents are applied to values in 0..1, where one above 1 darkens and one below 1
    // brightens. Position 0 therefore weakens red and lifts blue, position 1 does the opposite,
    // and the neutral position leaves all channels alone.
    const Case cases[] = {
        {0.0f, 1.4f, 1.05f, 0.7f},
        {1.0f, 0.3f, 0.88f, 1.6f},
        {MP_LUT_NEUTRAL_TEMPERATURE, 1.0f, 1.0f, 1.0f},
    };
    for (const Case &k : cases) {
        float e[3];
        MP_LutTemperatureExponents(k.position, e);
        EXPECT_NEAR(e[0], k.red, 1e-6f) << k.position;
        EXPECT_NEAR(e[1], k.green, 1e-6f) << k.position;
        EXPECT_NEAR(e[2], k.blue, 1e-6f) << k.position;
    }
}

TEST_F(LutLook, SaturationFactor)
{
    struct Case
    {
        float saturation, sigma;
    };
    // The expected factors follow two curves: 2s below the middle, so 0.25 gives 0.5, and (2s)^2.5
    // above it, so 0.75 gives 1.5^2.5 = 2.7557 and 1 gives 2^2.5 = 5.6569.
    for (const Case &k : {Case{1.0f, 5.656854f}, Case{0.75f, 2.7556759f}, Case{0.25f, 0.5f}, Case{0.0f, 0.0f}}) {
        MP_LutLookArgs a;
        a.saturation = k.saturation;
        MP_LutLook look;
        MP_prepareLutLook(a, look);
        EXPECT_NEAR(look.sigma, k.sigma, 1e-5f) << k.saturation;
    }
}

// One step at a time on a single grid point, against values worked out by
// hand from the formulas (intensity 1, identity entry unless given).
TEST_F(LutLook, SingleStepsOnOnePoint)
{
    // A case changes one setting of a neutral record through its function, so every other step
    // stays off. An empty entry stands for the identity colour.
    struct Case
    {
        const char *step;
        std::function<void(MP_LutLookArgs &)> set;
        std::vector<float> identity, entry, expected;
    };
    // The results for temperature 0 on a middle grey: each channel is 0.5 raised to its own
    // exponent, about 0.379, 0.483 and 0.616.
    const float a14 = std::pow(0.5f, 1.4f), a105 = std::pow(0.5f, 1.05f), a07 = std::pow(0.5f, 0.7f);
    // In the protection cases the entry is black, so all the brightness in the result comes from
    // the identity colour and shows the protection weight directly.
    const std::vector<float> grey = {0.5f, 0.5f, 0.5f}, black = {0.0f, 0.0f, 0.0f};
    const std::vector<float> orange = {0.8f, 0.8f * std::sqrt(25.0f / 60.0f), 0.0f};
    // Brightness up: t = 0.75 * 0.5 = 0.375 and 0.5 * 0.625 + 0.375 = 0.6875. Contrast: V0 = 0.75
    // gives the weight sqrt(0.5) = 0.7071, which moves 0.75 by 0.25 * 0.7071 to 0.9268. Shadow
    // red: the step turns 0.25 into 0.5, and the weight (0.25 / 0.65)^2 = 0.1479 belongs to the
    // unadjusted colour, so red is 0.1479 * 0.25 + 0.8521 * 0.5 = 0.4630.
    const Case cases[] = {
        {"brightness up: x(1 - t) + t, t = 0.75 V0", [](auto &a) { a.brightness = 1.0f; }, grey, {}, {0.6875f, 0.6875f, 0.6875f}},
        {"brightness down: x t, t = V0^2", [](auto &a) { a.brightness = 0.0f; }, grey, {}, {0.125f, 0.125f, 0.125f}},
        {"contrast by sqrt(1 - 2|V0 - 0.5|)", [](auto &a) { a.contrast = 1.0f; }, {0.75f, 0.5f, 0.25f}, {}, {0.9267767f, 0.5f, 0.0732233f}},
        {"saturation 0: every channel the mean", [](auto &a) { a.saturation = 0.0f; }, {0.75f, 0.5f, 0.25f}, {}, {0.4999995f, 0.4999995f, 0.4999995f}},
        {"compression pulls HSL lightness to 0.5", [](auto &a) { a.compression = 1.0f; }, {1.0f, 0.5f, 0.5f}, {}, {1.0f, 1.0f / 6.0f, 1.0f / 6.0f}},
        {"levels: black point 0.5", [](auto &a) { a.blackPoint = 0.5f; }, grey, {}, {0.33337778f, 0.33337778f, 0.33337778f}},
        {"shadows balance, u = (1 - V0)^2", [](auto &a) { a.shadowsBalance = 1.0f; }, grey, {}, {0.6875f, 0.6875f, 0.6875f}},
        {"lights balance, u = V0^2 (1 - V0)", [](auto &a) { a.lightsBalance = 0.0f; }, grey, {}, {0.40625f, 0.40625f, 0.40625f}},
        {"red balance: R^0.5, G^1.5, B^1.5", [](auto &a) { a.balance[MP_LUT_BALANCE_ALL][MP_LUT_BALANCE_RED] = 1.0f; }, {0.25f, 0.25f, 0.25f}, {}, {0.5f, 0.125f, 0.125f}},
        {"temperature 0: exponents 1.4, 1.05, 0.7", [](auto &a) { a.balance[MP_LUT_BALANCE_ALL][MP_LUT_BALANCE_TEMPERATURE] = 0.0f; }, grey, {}, {a14, a105, a07}},
        {"hue 1: half a turn", [](auto &a) { a.balance[MP_LUT_BALANCE_ALL][MP_LUT_BALANCE_HUE] = 1.0f; }, {1.0f, 0.0f, 0.0f}, {}, {0.0f, 1.0f, 1.0f}},
        {"protect lights, u = V0", [](auto &a) { a.protect[MP_LUT_PROTECT_LIGHTS] = 1.0f; }, grey, black, {0.25f, 0.25f, 0.25f}},
        {"protect midtones, u = 1 at V0 = 0.5", [](auto &a) { a.protect[MP_LUT_PROTECT_MIDTONES] = 1.0f; }, grey, black, grey},
        {"protect shadows, u = 1 - V0", [](auto &a) { a.protect[MP_LUT_PROTECT_SHADOWS] = 1.0f; }, grey, black, {0.25f, 0.25f, 0.25f}},
        {"protect saturation, u = S0", [](auto &a) { a.protect[MP_LUT_PROTECT_SATURATION] = 1.0f; }, {0.5f, 0.25f, 0.25f}, black, {0.25f, 0.125f, 0.125f}},
        {"shadow red, blended by (mean / 0.65)^2", [](auto &a) { a.balance[MP_LUT_BALANCE_SHADOWS][MP_LUT_BALANCE_RED] = 1.0f; }, {0.25f, 0.25f, 0.25f}, {}, {0.4630178f, 0.1434911f, 0.1434911f}},
        // Squared, (0.8, 0.8 sqrt(25/60), 0) has hue 25 degrees: the red range
        // moves it with weight sqrt(1/6); the neutral yellow range after it
        // leaves it. HSV: value 0.64, k = sqrt(0.72); HSL: lightness 0.32 drops
        // to 0, so only (1 - sqrt(1/6)) of the colour stays.
        {"red tone value, HSV", [](auto &a) { a.colortoneSpace = 1, a.tone[MP_LUT_TONE_RED][MP_LUT_TONE_VALUE] = 0.2f; }, orange, {}, {0.6808310f, 0.4394745f, 0.0f}},
        {"red tone value, HSL", [](auto &a) { a.tone[MP_LUT_TONE_RED][MP_LUT_TONE_VALUE] = 0.2f; }, orange, {}, {0.4734014f, 0.3055793f, 0.0f}},
        {"light red above a mean of 0.35 only", [](auto &a) { a.balance[MP_LUT_BALANCE_LIGHTS][MP_LUT_BALANCE_RED] = 1.0f; }, {0.25f, 0.25f, 0.25f}, {}, {0.25f, 0.25f, 0.25f}},
    };
    for (const Case &k : cases) {
        // Every case gets its own neutral record, otherwise the settings would pile up from case
        // to case.
        MP_LutLookArgs a;
        k.set(a);
        const std::vector<float> out = point(a, k.identity, k.entry);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[c], k.expected[c], 2e-6f) << k.step << ", channel " << c;
    }
}

// A grey has no saturation, so turning its hue or changing its lightness must move all channels
// alike. The channels are compared exactly, which means the way through the hue conversions and
// back may not leave even a rounding difference.
TEST_F(LutLook, GreyStaysGreyThroughColorTonesCompressionAndHue)
{
    for (int space : {0, 1}) {
        MP_LutLookArgs a;
        a.colortoneSpace = space;
        // All ranges are set because grey counts as hue 0, which lies inside the red range; the
        // red tone step therefore does run on it.
        for (auto &range : a.tone)
            range[0] = 0.9f, range[1] = 0.8f, range[2] = 0.3f, range[3] = 0.7f;
        a.compression = 0.6f;
        a.balance[MP_LUT_BALANCE_ALL][MP_LUT_BALANCE_HUE] = 0.8f;
        a.balance[MP_LUT_BALANCE_SHADOWS][MP_LUT_BALANCE_HUE] = 0.2f;
        a.balance[MP_LUT_BALANCE_LIGHTS][MP_LUT_BALANCE_HUE] = 0.7f;
        for (float v : {0.0f, 0.2f, 0.5f, 0.8f, 1.0f}) {
            const std::vector<float> out = point(a, {v, v, v});
            EXPECT_EQ(out[0], out[1]) << "space " << space << ", grey " << v;
            EXPECT_EQ(out[1], out[2]) << "space " << space << ", grey " << v;
        }
    }
}

TEST_F(LutLook, ToneRangesOverlapAndAreHalfOpen)
{
    struct Case
    {
        float degrees;
        std::vector<int> ranges;
        const char *why;
    };
    // Neighbouring ranges share some hues, and the lower end belongs to a range while the upper
    // end does not. This is why each boundary appears with the range that has just ended left out.
    const Case cases[] = {
        {25.0f, {MP_LUT_TONE_RED, MP_LUT_TONE_YELLOW}, "red, then yellow"},
        {350.0f, {MP_LUT_TONE_RED}, "purple ends below 350"},
        {349.99f, {MP_LUT_TONE_RED, MP_LUT_TONE_PURPLE}, "purple's last hues"},
        {30.0f, {MP_LUT_TONE_YELLOW}, "red ends below 30"},
        {0.0f, {MP_LUT_TONE_RED}, "grey's hue"},
        {110.0f, {MP_LUT_TONE_GREEN}, "yellow ends below 110"},
        {170.0f, {MP_LUT_TONE_CYAN, MP_LUT_TONE_BLUE}, "green ends below 170, blue starts"},
        {230.0f, {MP_LUT_TONE_BLUE, MP_LUT_TONE_PURPLE}, "cyan ends below 230"},
        {300.0f, {MP_LUT_TONE_PURPLE}, "purple only"},
    };
    for (const Case &k : cases) {
        // Ranges are collected in the order of their numbers, so the expected lists have to be
        // written in that order too.
        std::vector<int> hit;
        for (int r = 0; r < MP_LUT_TONE_RANGES; ++r) {
            // The weight starts at -1, so a range that reports a hit without storing a weight
            // fails the check below.
            float w = -1.0f;
            if (MP_LutToneRangeWeight(r, k.degrees, &w)) {
                hit.push_back(r);
                EXPECT_GE(w, 0.0f) << k.degrees;
                EXPECT_LE(w, 1.0f) << k.degrees;
            }
        }
        EXPECT_EQ(hit, k.ranges) << k.degrees << ": " << k.why;
    }
    float w = 0.0f;
    // The weights fall linearly from a range's centre to its ends. Red reaches 30 degrees either
    // side of 0, so 25 gives 5 / 30 and 350 gives 20 / 30. Yellow spans 20 to 110 with its centre
    // at 65, so 25 gives 5 / 45 = 1 / 9.
    ASSERT_TRUE(MP_LutToneRangeWeight(MP_LUT_TONE_RED, 25.0f, &w));
    EXPECT_NEAR(w, 1.0f / 6.0f, 1e-6f);
    ASSERT_TRUE(MP_LutToneRangeWeight(MP_LUT_TONE_YELLOW, 25.0f, &w));
    EXPECT_NEAR(w, 1.0f / 9.0f, 1e-6f);
    ASSERT_TRUE(MP_LutToneRangeWeight(MP_LUT_TONE_RED, 350.0f, &w));
    EXPECT_NEAR(w, 2.0f / 3.0f, 1e-6f);
}

TEST_F(LutLook, ColorToneOfAHueReachesOnlyItsRanges)
{
    // Squared, this colour has the HSV hue 25 degrees: red and yellow adjust
    // it, green leaves it as it is.
    const std::vector<float> orange = {1.0f, std::sqrt(25.0f / 60.0f), 0.0f};
    // The identity colour is a middle grey and only the entry is orange, so a hit shows that the
    // range was chosen by the hue of the entry.
    auto withTone = [&](int range) {
        MP_LutLookArgs a;
        a.colortoneSpace = 1;
        a.tone[range][MP_LUT_TONE_HUE] = 0.6f;
        a.tone[range][MP_LUT_TONE_VALUE] = 0.2f;
        return point(a, {0.5f, 0.5f, 0.5f}, orange);
    };
    // The largest change in any channel, measured from the entry that went in.
    auto moved = [&](const std::vector<float> &c) {
        float d = 0.0f;
        for (int i = 0; i < 3; ++i)
            d = std::max(d, std::fabs(c[i] - orange[i]));
        return d;
    };
    EXPECT_GT(moved(withTone(MP_LUT_TONE_RED)), 0.01f);
    EXPECT_GT(moved(withTone(MP_LUT_TONE_YELLOW)), 0.01f);
    // A range that does not apply may still leave a little rounding from the other conversions, so
    // the limit is small but not zero.
    EXPECT_LT(moved(withTone(MP_LUT_TONE_GREEN)), 1e-5f);
    EXPECT_LT(moved(withTone(MP_LUT_TONE_PURPLE)), 1e-5f);
}

TEST_F(LutLook, SkyAndOrganicWindows)
{
    struct Case
    {
        float h0, s0, sky, organic;
        const char *why;
    };
    // Hues are fractions of a full turn. The weight falls from 1 at the centre to 0 at both bounds
    // and is scaled by a root of the saturation: sqrt(0.25) = 0.5 for sky, and the fourth root of
    // 0.0625, also 0.5, for organic. The hue checked after the loop, 0.138888896, is about
    // 50.0000026 degrees; that is only 4e-8 of the way to the centre, yet its fourth root is about
    // 0.014.
    const Case cases[] = {
        {0.47999996f, 1.0f, 0.0f, 0.0f, "sky's lower bound is inside, with weight 0"},
        {0.718f, 1.0f, 0.0f, 0.0f, "sky's upper bound is inside, with weight 0"},
        {0.599f, 1.0f, 1.0f, 0.0f, "sky's centre"},
        {0.599f, 0.25f, 0.5f, 0.0f, "sky weight is sqrt of the saturation"},
        {0.47999993f, 1.0f, 0.0f, 0.0f, "below the sky"},
        // No float hue is exactly 50 degrees; 0.138888881 is 49.9999962.
        {0.138888881f, 1.0f, 0.0f, 0.0f, "organic starts above 50 degrees"},
        {0.472222209f, 1.0f, 0.0f, 0.0f, "organic excludes exactly 170 degrees"},
        {110.0f / 360.0f, 1.0f, 0.0f, 1.0f, "organic centre"},
        {110.0f / 360.0f, 0.0625f, 0.0f, 0.5f, "organic weight is the fourth root"},
    };
    for (const Case &k : cases) {
        const float sky = MP_LutSkyProtection(k.h0, k.s0), organic = MP_LutOrganicProtection(k.h0, k.s0);
        EXPECT_NEAR(sky, k.sky, 1e-5f) << k.why;
        EXPECT_NEAR(organic, k.organic, 1e-5f) << k.why;
    }
    // The fourth root makes the first hue above 50 degrees weigh visibly.
    EXPECT_GT(MP_LutOrganicProtection(0.138888896f, 1.0f), 0.01f);

    // Full sky protection at the sky's centre hands back the identity colour.
    float identity[3];
    // Full saturation at the centre gives a weight of exactly 1, so nothing of the reddish entry
    // may be left in the result.
    MP_HSVtoRGB(0.599f, 1.0f, 1.0f, &identity[0], &identity[1], &identity[2]);
    MP_LutLookArgs a;
    a.protect[MP_LUT_PROTECT_SKY] = 1.0f;
    const std::vector<float> out = point(a, {identity[0], identity[1], identity[2]}, {0.9f, 0.1f, 0.1f});
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[c], identity[c], 1e-5f) << c;
}

TEST_F(LutLook, ArgumentsArriveInTheirDocumentedPositions)
{
    // Every argument different; the positional call must match the chain
    // run on the record filled by name.
    const int n = 9;
    const MP_LutLookArgs a = everyStepOn();
    const Table in = noiseTable(n, 47u);
    const Table out = runLook(n, in, a);
    MP_LutLook look;
    MP_prepareLutLook(a, look);
    const Table id = identityTable(n);
    // Both tables store three floats per grid point in the same order, so one index finds the
    // identity colour and the entry that belong together.
    for (size_t i = 0; i < in.size(); i += 3) {
        float expected[3];
        MP_calcLutLookPoint(look, &id[i], &in[i], expected);
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(out[i + c], expected[c]) << "value " << i + c;
    }
    // Confirms that the record really switches the steps on. A step that was off would match in
    // both paths however its arguments were passed.
    MP_LutLook check;
    MP_prepareLutLook(a, check);
    EXPECT_TRUE(check.tones && check.compression && check.brightness && check.contrast && check.saturation &&
                check.levels && check.shadows && check.lights && check.identityHSV);
}

TEST_F(LutLook, HueSlidersFarOutsideTheirRangeGiveFiniteColours)
{
    // A look file's hue shift of 1e12 moved the hue by billions of circles,
    // beyond what the conversions can take as an int sector.
    const int n = 5;
    const Table in = noiseTable(n, 7u);
    // 1e12 is far beyond the range of an int, and such a conversion is undefined in C++. 3.75 is
    // an ordinary number outside the slider's range, and infinity has no fractional part from
    // which a hue could be taken.
    for (const float hue : {1e12f, -1e12f, 3.75f, INFINITY}) {
        MP_LutLookArgs a = everyStepOn();
        // All ranges get the hue, so whichever of them a colour falls into, the extreme shift is
        // applied.
        for (int r = 0; r < MP_LUT_TONE_RANGES; ++r)
            a.tone[r][MP_LUT_TONE_HUE] = hue;
        for (const int space : {0, 1}) {
            a.colortoneSpace = space;
            const Table out = runLook(n, in, a);
            // Only finiteness is required, because no particular colour is defined for settings
            // like these.
            EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return std::isfinite(v); }))
                << "hue slider " << hue << ", space " << space;
        }
    }
}

TEST_F(LutLook, SameTableAtEveryThreadCountAndInPlace)
{
    const int n = 17;
    const Table in = noiseTable(n, 53u);
    const MP_LutLookArgs a = everyStepOn();
    const Table reference = runLook(n, in, a);
    // Each run builds its own output table, and the bytes have to be identical whatever the number
    // of threads.
    EXPECT_TRUE(SameAtThreadCounts([&] { return BytesOf(runLook(n, in, a)); }));

    Table inPlace = in;
    // Input and output are the same memory here. This works only if an entry is read before it is
    // written and no entry depends on another one.
    callLook(n, inPlace.data(), inPlace.data(), a);
    EXPECT_EQ(inPlace, reference);
}

TEST_F(LutLook, GridsBelowTwoPointsAndNullTablesWriteNothing)
{
    const MP_LutLookArgs a;
    // The table has room for one entry, which is all that a grid of one point needs, so even a
    // call that wrongly accepted n = 1 would stay inside it and be seen as a changed value.
    for (int n : {1, 0, -4}) {
        const Table in = {0.2f, 0.4f, 0.6f};
        const Table out = runLook(n, in, a);
        EXPECT_EQ(out, Table(3, -7.0f)) << "grid size " << n;
    }
    // A grid of two points has 2 * 2 * 2 entries of three floats, which makes 24.
    Table out(24, -7.0f);
    const Table in = identityTable(2);
    // The remaining arguments are valid and neutral, so the null input alone is the reason that
    // nothing is written.
    MP_calcLUTtoLUTCalc(2, nullptr, out.data(), 1, 0.5f, 0.5f, 0.5f, 0, 1, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                        MP_LUT_NEUTRAL_TEMPERATURE, 0.5f, 0.5f, 0.5f, 0.5f, MP_LUT_NEUTRAL_TEMPERATURE, 0.5f, 0.5f,
                        0.5f, 0.5f, MP_LUT_NEUTRAL_TEMPERATURE, 0.5f, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                        0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                        0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(out, Table(24, -7.0f));
}

TEST_F(LutLook, DebugLevelPrintsTheTimingLines)
{
    // The level is a global setting and has to be raised before the calls, as they print their
    // timing only then.
    MP_UI_SetDebugLevel(1);
    const Table lut = identityTable(3);
    // Twelve samples are 2 x 2 pixels of three channels, matching the size passed below.
    std::vector<uint16_t> image(12, 1000);
    ::testing::internal::CaptureStdout();
    runLook(3, lut, MP_LutLookArgs());
    MP_calcLUTtoImage(2, 2, 3, lut.data(), 0, image.data());
    const std::string printed = ::testing::internal::GetCapturedStdout();
    // The measured time differs from run to run, so only the fixed end of each line is searched
    // for, including its line break.
    EXPECT_NE(printed.find(" ms MP_calcLUTtoLUTCalc \r\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" ms MP_calcLUTtoImage \r\n"), std::string::npos) << printed;
}

} // namespace

} // namespace MP_LutLook_test
