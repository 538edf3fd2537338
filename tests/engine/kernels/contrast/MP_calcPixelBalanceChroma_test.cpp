// Balance chroma: the control mappings, a per-pixel reference of the
// iteration and the sum-preserving power curve, the pixels it must keep
// (black, grey), and record weights that sum above 1.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/engine/kernels/contrast/LocalContrastTest.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace MP_calcPixelBalanceChroma_test
{
using testsupport::ImageRGB16;

namespace
{
// Runs the balance-chroma kernel on small hand-picked images and compares each output channel with
// a scalar recomputation, to within one level. Record builds the parameters, Apply runs the kernel
// on its own copy of them, and Reference takes one pixel through the iteration and the curve from
// the same record, so both sides must be given identical settings. The fixture starts the engine
// before each test.
constexpr float kUnit = 1.0f / 65535.0f;

std::unique_ptr<MP_Params> Record(float strength, float iterations)
{
    auto p = RadiusRecord(1);
    p->p[0][0] = strength;
    p->p[1][0] = iterations;
    // Reference has neither a curve lookup nor a blend with the source, so the record must hold
    // the curve flat at 1 and 100 % here.
    std::copy(kFlatCurve, kFlatCurve + 12, p->p[2]);
    p->p[3][1] = 100.0f;
    return p;
}

ImageRGB16 Apply(const ImageRGB16 &src, const MP_Params &base)
{
    MP_Params params = base;
    ImageRGB16 out(src.width, src.height, 3);
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void; after a failed
    // call the callers' pixel checks still run.
    EXPECT_EQ(MP_calcPixelBalanceChroma(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6,
                                        &params),
              MP_SUCCESS);
    return out;
}

// One pixel through the formulas, the curve flat at 1.
void Reference(const MP_Params &p, const uint16_t *in, int *out)
{
    const int n = (int)(p.p[1][0] * 19.0f + 0.1f) + 1;
    const float a = p.p[0][0] * 0.1f;
    const float gamma = ((a * 1.5f * (float)n) / 20.0f + 0.5f - 0.375f) * 10.0f;
    // Normalises the curve so that full scale maps to itself: log(1 + 1)^gamma * z = 1.
    const float z = 1.0f / powf(logf(2.0f), gamma);
    auto lum = [&](const float *c) { return p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2]; };
    float ch[3] = {in[0] * kUnit, in[1] * kUnit, in[2] * kUnit};
    // Fades the pull in dark pixels: f rises from 0 at black to 1 at luminance 1/15. It is taken
    // from the input pixel and stays fixed through the iterations.
    const float f = std::min(15.0f * lum(ch), 1.0f);
    for (int it = 0; it < n; ++it) {
        const float L = lum(ch);
        float q[3], o[3];
        for (int k = 0; k < 3; ++k)
            q[k] = ch[k] * ch[k] + 0.001f;
        const float C = sqrtf(std::max(0.0f, (1.0f - L) / (q[0] * q[0] + q[1] * q[1] + q[2] * q[2]))) * a;
        for (int k = 0; k < 3; ++k)
            o[k] = std::max(ch[k] - C * q[k], 0.001f);
        // Scales the pulled colour to luminance L * f; mixed with (1 - f) of the old colour, the
        // pixel keeps L unless a channel clamps at 1. The 0.001 floor in o keeps this divisor
        // above zero for black.
        const float D = L * f / lum(o);
        for (int k = 0; k < 3; ++k)
            ch[k] = std::min((1.0f - f) * ch[k] + o[k] * D, 1.0f);
    }
    float t[3];
    for (int k = 0; k < 3; ++k)
        t[k] = powf(logf((float)(int)(ch[k] * 65535.0f) * kUnit + 1.0f), gamma) * z;
    const float ts = t[0] + t[1] + t[2];
    // Restores the channel sum from before the curve; black has ts = 0 and takes factor 1 instead
    // of a division by zero.
    const float v = ts > 0.0f ? (ch[0] + ch[1] + ch[2]) / ts : 1.0f;
    for (int k = 0; k < 3; ++k)
        out[k] = (int)(std::min(t[k] * v, 1.0f) * 65535.0f);
}
} // namespace

using BalanceChromaTest = LocalContrastFixture;

TEST_F(BalanceChromaTest, ControlsMapToIterationsAndExponent)
{
    EXPECT_EQ(MP_BalanceChromaIterations(0.0f), 1);
    // 0.49 * 19 + 0.1 = 9.41, cut to 9, plus 1 gives 10.
    EXPECT_EQ(MP_BalanceChromaIterations(0.49f), 10);
    EXPECT_EQ(MP_BalanceChromaIterations(1.0f), 20);
    EXPECT_FLOAT_EQ(MP_BalanceChromaPower(0.0f, 10), 1.25f);
    EXPECT_NEAR(MP_BalanceChromaPower(1.0f, 20), (0.1f * 1.5f + 0.125f) * 10.0f, 1e-5f);
}

TEST_F(BalanceChromaTest, PixelsFollowTheReference)
{
    const uint16_t colours[][3] = {{60000, 20000, 5000}, {3000, 1500, 900}, {12000, 50000, 30000},
                                   {65535, 0, 0},        {400, 300, 200},   {40000, 40000, 52000}};
    const int n = (int)(sizeof colours / sizeof colours[0]);
    ImageRGB16 src(n, 1, 3);
    for (int x = 0; x < n; ++x)
        for (int c = 0; c < 3; ++c)
            src.at(x, 0, c) = colours[x][c];
    for (float strength : {0.0f, 0.5f, 1.0f})
        for (float iterations : {0.0f, 0.49f, 1.0f}) {
            auto p = Record(strength, iterations);
            const ImageRGB16 out = Apply(src, *p);
            for (int x = 0; x < n; ++x) {
                int expected[3];
                Reference(*p, colours[x], expected);
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(out.at(x, 0, c), expected[c], 1)
                        << "strength " << strength << ", iterations " << iterations << ", pixel " << x;
            }
        }
}

TEST_F(BalanceChromaTest, BlackAndGreyStay)
{
    // Equal channels are pulled alike and scaled back alike, and the sum-preserving curve returns
    // them to their level, whatever the strength.
    ImageRGB16 src(3, 1, 3);
    const uint16_t greys[3] = {0, 20000, 52000};
    for (int x = 0; x < 3; ++x)
        for (int c = 0; c < 3; ++c)
            src.at(x, 0, c) = greys[x];
    for (float strength : {0.0f, 0.5f, 1.0f}) {
        const ImageRGB16 out = Apply(src, *Record(strength, 0.49f));
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out.at(x, 0, c), greys[x], 1) << strength << " " << x;
    }
}

TEST_F(BalanceChromaTest, WeightsAboveOneGiveNoNaN)
{
    // Weights summing to 1.8: 1 - L turns negative in bright pixels; the pull
    // stops there instead of writing a NaN (which would come out as 0).
    auto p = Record(1.0f, 1.0f);
    // L = 0.6 * 150000 / 65535 = 1.37, so the root's argument is clamped to 0, C is 0 and the
    // iterations leave the pixel as it is; only the curve changes it.
    p->lumr = p->lumg = p->lumb = 0.6f;
    ImageRGB16 src(1, 1, 3);
    src.at(0, 0, 0) = 60000;
    src.at(0, 0, 1) = 50000;
    src.at(0, 0, 2) = 40000;
    const ImageRGB16 out = Apply(src, *p);
    int expected[3];
    Reference(*p, &src.pixels[0], expected);
    for (int c = 0; c < 3; ++c) {
        // Independent of Reference, which has the same clamp: the smallest channel should end near
        // 30200, far from a NaN's 0.
        EXPECT_GT(out.at(0, 0, c), 10000) << c;
        EXPECT_NEAR(out.at(0, 0, c), expected[c], 1) << c;
    }
}

} // namespace MP_calcPixelBalanceChroma_test
