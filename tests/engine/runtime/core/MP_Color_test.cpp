// Colour conversions, luminance weights, colour likeness weights, the
// stopwatch and the scalar maths helpers.
#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_SettingsInit.h"
#include "engine/runtime/core/MP_Timer.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace MP_Color_test
{
// Calls the engine's colour, weight, timer and scalar functions directly and compares their
// results with literal values, mostly from case tables walked by a loop. Comparison is exact where
// a result is copied, limited or exactly representable, and allows a small tolerance where
// rounding enters. The luminance test changes process-wide settings, so it saves them first and
// restores them at its end. The stopwatch test needs its start call before its stop call.
TEST(ColorConversion, HsvOfPrimariesAndBlack)
{
    struct Case { float r, g, b; float h, s, v; };
    // Hue is a fraction of the full circle, one sixth per sector. Magenta is the wrapping case:
    // red counts as the maximum, (0 - 1) / 6 gives -1/6, and one turn is added to reach 5/6. Grey
    // and black have no hue and must report 0.
    const Case cases[] = {
        {1, 0, 0, 0.0f, 1.0f, 1.0f},
        {0, 1, 0, 1.0f / 3.0f, 1.0f, 1.0f},
        {0, 0, 1, 2.0f / 3.0f, 1.0f, 1.0f},
        {1, 1, 0, 1.0f / 6.0f, 1.0f, 1.0f},
        {1, 0, 1, 5.0f / 6.0f, 1.0f, 1.0f},
        {0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f},
        {0, 0, 0, 0.0f, 0.0f, 0.0f}, // no division by zero for black
    };
    for (const Case &c : cases) {
        float h, s, v;
        MP_RGBtoHSV(c.r, c.g, c.b, &h, &s, &v);
        EXPECT_NEAR(h, c.h, 1e-6) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(s, c.s, 1e-6);
        // Value is the largest channel taken over unchanged, so it can be compared exactly, unlike
        // hue and saturation.
        EXPECT_EQ(v, c.v);
    }
}

TEST(ColorConversion, HsvAndHslRoundTrips)
{
    // The step 0.125 is a power of two, so the sums are exact and each loop reaches 1.0: 9 values
    // per channel, 729 colours.
    for (float r = 0.0f; r <= 1.0f; r += 0.125f)
        for (float g = 0.0f; g <= 1.0f; g += 0.125f)
            for (float b = 0.0f; b <= 1.0f; b += 0.125f) {
                float h, s, v, rr, gg, bb;
                MP_RGBtoHSV(r, g, b, &h, &s, &v);
                MP_HSVtoRGB(h, s, v, &rr, &gg, &bb);
                // ASSERT ends the test at the first bad colour instead of printing failures for
                // hundreds of them.
                ASSERT_NEAR(rr, r, 2e-6) << "HSV " << r << "," << g << "," << b;
                ASSERT_NEAR(gg, g, 2e-6) << "HSV " << r << "," << g << "," << b;
                ASSERT_NEAR(bb, b, 2e-6) << "HSV " << r << "," << g << "," << b;
                float l;
                // Overwrites h and s, because the two models define saturation differently: (1,
                // 0.5, 0.5) has saturation 0.5 in HSV but 1 in HSL.
                MP_RGBtoHSL(r, g, b, &h, &s, &l);
                MP_HSLtoRGB(h, s, l, &rr, &gg, &bb);
                ASSERT_NEAR(rr, r, 2e-6) << "HSL " << r << "," << g << "," << b;
                ASSERT_NEAR(gg, g, 2e-6) << "HSL " << r << "," << g << "," << b;
                ASSERT_NEAR(bb, b, 2e-6) << "HSL " << r << "," << g << "," << b;
            }
}

TEST(ColorConversion, EdgesOfTheHueCircleAndGrey)
{
    float r, g, b, r0, g0, b0;
    // Hue 1 times 6 would land in a seventh sector, so it has to wrap before the sector is chosen.
    MP_HSVtoRGB(1.0f, 0.8f, 0.6f, &r, &g, &b); // hue 1 is hue 0
    MP_HSVtoRGB(0.0f, 0.8f, 0.6f, &r0, &g0, &b0);
    EXPECT_EQ(r, r0);
    EXPECT_EQ(g, g0);
    EXPECT_EQ(b, b0);
    // With saturation 0 the hue 0.7 must have no influence, and the lightness must come through
    // unrounded.
    MP_HSLtoRGB(0.7f, 0.0f, 0.4f, &r, &g, &b);
    EXPECT_EQ(r, 0.4f);
    EXPECT_EQ(g, 0.4f);
    EXPECT_EQ(b, 0.4f);
    float h, s, l;
    MP_RGBtoHSL(0.0f, 0.0f, 1.0f, &h, &s, &l); // blue: h 2/3, full saturation at l 0.5
    EXPECT_NEAR(h, 2.0f / 3.0f, 1e-6);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(l, 0.5f);
}

TEST(LuminanceWeights, PresetsAndNormalisation)
{
    // -1 is a marker that shows which outputs a call left alone.
    float r = -1, g = -1, b = -1;
    MP_GetLuminancePreset(4, &r, &g, &b);
    EXPECT_EQ(r, -1.0f); // unknown presets write nothing
    // A null output is skipped while the others are still written.
    MP_GetLuminancePreset(3, &r, nullptr, &b);
    EXPECT_EQ(r, 0.299f);
    EXPECT_EQ(g, -1.0f);
    EXPECT_EQ(b, 0.114f);
    MP_GetLuminancePreset(2, &r, &g, &b);
    EXPECT_EQ(g, 0.7154f);

    MP_SaveEngineSettings();
    // Each weight is divided by the sum 4, giving 0.25, 0.25 and 0.5, all exact in binary.
    MP_UI_SetLuminanceWeights(1, 1, 2);
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_EQ(r, 0.25f);
    EXPECT_EQ(g, 0.25f);
    EXPECT_EQ(b, 0.5f);
    MP_UI_SetLuminanceWeights(0, 0, 0); // nothing to normalise: stored as given
    MP_UI_GetLuminanceWeights(&r, nullptr, &b);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(b, 0.0f);
    // Stores known non-zero weights again, so that a rejected call can be told from one that
    // stored zeros.
    MP_UI_SetLuminanceWeights(1, 1, 2);
    // One non-finite weight rejects the whole triple, since its sum would spoil all three
    // quotients.
    MP_UI_SetLuminanceWeights(NAN, 1, 1); // from a damaged options file: ignored
    MP_UI_SetLuminanceWeights(1, INFINITY, 1);
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_EQ(r, 0.25f);
    EXPECT_EQ(b, 0.5f);
    MP_RestoreEngineSettings();
}

TEST(ColorWeights, SkinSkyAndGrassWindows)
{
    struct Case { const char *what; float (*weight)(float, float, float, float); float h, s, v, d; float expected; };
    // Centre rows with d = 0 still expect 1, so a zero tolerance must not blank the centre. The
    // wrapping row measures hue distance the short way round: 0.98 lies 0.103 from 0.083 across
    // red, not 0.897.
    const Case cases[] = {
        {"skin centre, any tolerance", MP_calcSkinWeight, 0.083f, 0.35f, 0.8f, 0.0f, 1.0f},
        {"skin centre, wide", MP_calcSkinWeight, 0.083f, 0.35f, 0.6f, 1.0f, 1.0f},
        {"skin far hue", MP_calcSkinWeight, 0.5f, 0.35f, 0.8f, 1.0f, 0.0f},
        {"skin hue wrapping past red", MP_calcSkinWeight, 0.98f, 0.35f, 1.0f, 1.0f, 0.6950854f},
        {"skin dark", MP_calcSkinWeight, 0.083f, 0.35f, 0.0f, 0.5f, 0.0f},
        {"sky centre", MP_calcSkyWeight, 0.6f, 0.7f, 1.0f, 0.0f, 1.0f},
        {"sky too dark", MP_calcSkyWeight, 0.6f, 0.7f, 0.05f, 0.0f, 0.0f},
        {"sky dark ramp", MP_calcSkyWeight, 0.6f, 0.7f, 0.275f, 0.0f, 0.0486111f},
        {"sky outside window", MP_calcSkyWeight, 0.3f, 0.7f, 1.0f, 1.0f, 0.0f},
        {"grass centre", MP_calcGrassWeight, 0.31f, 1.0f, 1.0f, 0.0f, 1.0f},
        {"grass half saturation", MP_calcGrassWeight, 0.31f, 0.5125f, 1.0f, 0.0f, 0.7071068f},
        {"grass grey", MP_calcGrassWeight, 0.31f, 0.02f, 1.0f, 0.0f, 0.0f},
        {"grass black", MP_calcGrassWeight, 0.31f, 1.0f, 0.03f, 0.0f, 0.0f},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(c.weight(c.h, c.s, c.v, c.d), c.expected, 2e-6) << c.what;
}

// Units only, no timing: a start one counter second in the past is at least
// 1000 ms ago, whatever the machine's load.
TEST(Stopwatch, MillisecondsFromCounterTicks)
{
    const double now = MP_TimerTicks();
    EXPECT_GE(MP_TimerElapsedMs(now), 0.0);
    EXPECT_GE(MP_TimerElapsedMs(now - (double)platform::PerformanceFrequency()), 1000.0);
    EXPECT_EQ(MP_TimerStart(), 1);
    EXPECT_GE(MP_TimerStop(), 0.0);
}

TEST(ScalarMaths, Helpers)
{
    EXPECT_EQ(MP_Sign(0.0f), 0.0f);
    // Negative zero compares equal to zero, so this rules out -1 but says nothing about the sign
    // of the zero.
    EXPECT_EQ(MP_Sign(-0.0f), 0.0f);
    EXPECT_EQ(MP_Sign(2.5f), 1.0f);
    EXPECT_EQ(MP_Sign(-2.5f), -1.0f);
    EXPECT_EQ(MP_ClampF(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(MP_ClampF(-5.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(MP_ClampI(7, 0, 5), 5);
    EXPECT_EQ(MP_MinI(3, -2), -2);
    EXPECT_EQ(MP_MaxF(3.0f, -2.0f), 3.0f);
    EXPECT_EQ(MP_Log2(8.0f), 3.0f);
    EXPECT_FLOAT_EQ(MP_LogBase(100.0f, 10.0f), 2.0f);
    EXPECT_FLOAT_EQ(MP_Exp(1.0f), 2.7182817f);
    EXPECT_EQ(MP_Pow(0.0f, 0.5f), 0.0f);

    float v[3] = {3.0f, 0.0f, 4.0f}, out[3];
    // The vector is normalised in place and also copied to the optional second argument: length 5
    // gives 0.6, 0, 0.8.
    MP_Normalize3(v, out);
    EXPECT_FLOAT_EQ(v[0], 0.6f);
    EXPECT_FLOAT_EQ(out[2], 0.8f);
    float zero[3] = {0.0f, 0.0f, 0.0f};
    MP_Normalize3(zero);
    EXPECT_EQ(zero[1], 0.57734996f); // no direction: the grey diagonal
}

TEST(ScalarMaths, TruncationToIntIsDefinedForEveryValue)
{
    struct Case { double value; int expected; };
    // Converting NaN or an out-of-range floating value to int is undefined in C++, so the limits
    // must be tested before the cast. 2147483648 is one past INT_MAX.
    const Case cases[] = {
        {2.9, 2},   {-2.9, -2}, {0.0, 0},
        {std::nan(""), 0},                                    // NaN from a broken preset
        {1e30, INT_MAX}, {-1e30, INT_MIN},                    // far outside the int range
        {2147483648.0, INT_MAX}, {-2147483648.0, INT_MIN},    // the edges themselves
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MP_TruncToInt(c.value), c.expected) << c.value;
        // As a float, INT_MAX itself rounds up to 2147483648, so the upper limit has to hold for
        // that value too.
        EXPECT_EQ(MP_TruncToInt((float)c.value), c.expected) << "float " << c.value;
    }
}

} // namespace MP_Color_test
