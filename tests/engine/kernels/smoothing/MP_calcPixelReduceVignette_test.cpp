// Vignette reduction: the iteration count and its progress reports, a slow
// reference of the iterations written from their steps, the pixels the
// formulas leave alone (strength 0, the centre, black), and the report a
// failed allocation still makes.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace MP_calcPixelReduceVignette_test
{
using testsupport::ImageRGB16;

namespace
{
std::unique_ptr<MP_Params> Record(float strength, float iterations, float opacity = 100.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->p[0][0] = strength;
    p->p[1][0] = iterations;
    p->p[2][1] = opacity;
    return p;
}

// The return code is checked with EXPECT because ASSERT needs a function returning void; after a
// wrong code the test goes on with the image as it is.
ImageRGB16 Apply(const ImageRGB16 &source, const MP_Params &base, int expectedCode = MP_SUCCESS)
{
    auto params = std::make_unique<MP_Params>(base);
    ImageRGB16 out(source.width, source.height, 3);
    EXPECT_EQ(MP_calcPixelReduceVignette(source.width, source.height, const_cast<uint16_t *>(source.data()),
                                         out.data(), 6, 6, params.get()),
              expectedCode);
    return out;
}

// Straight from the steps: N times blur (2b over 2 passes) and correct.
ImageRGB16 Reference(const ImageRGB16 &source, float strength, int iterations)
{
    const int w = source.width, h = source.height;
    // Blur size, blur and HSV conversion are the engine's own functions, so this reference checks
    // how they are combined, not their results.
    const int b = MP_OpBlurSize(w, h, strength);
    // The root makes weak settings count for more: strength 0.25 already mixes in half of the
    // correction, 0.5 about 0.71.
    const float c = std::sqrt(strength);
    const float unit = 1.0f / 65535.0f;
    ImageRGB16 working = source, blurred(w, h, 3);
    for (int i = 0; i < iterations; ++i) {
        // The blur has to finish before the pixel loop, because that loop overwrites the working
        // image. Each further iteration blurs the result of the one before.
        EXPECT_EQ(MP_MT_BlurRGB16(2 * b, 2, w, h, working.data(), blurred.data(), 6, 6), MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float hs, ss, vs, he, se, vb;
                MP_RGBtoHSV(working.at(x, y, 0) * unit, working.at(x, y, 1) * unit, working.at(x, y, 2) * unit, &hs,
                            &ss, &vs);
                MP_RGBtoHSV(blurred.at(x, y, 0) * unit, blurred.at(x, y, 1) * unit, blurred.at(x, y, 2) * unit, &he,
                            &se, &vb);
                // Bright pixels hold on to their own value: at V = 1 the weight o is 1, at V =
                // 0.0625 it is 0.5.
                const float o = std::pow(vs, 0.25f);
                // For V = 0.0625 and a blurred value of 0.25 this gives 0.246 * 0.5 + 0.5 * 0.0625
                // = 0.154. The 0.001 keeps the division defined for black, which stays 0.
                const float v1 = vb / (vs + 0.001f) * vs * (1.0f - o) + o * vs;
                // The factor falls below 1 only for V under 1/16, and it applies anew in each
                // iteration, so dark pixels lose saturation step by step.
                const float s1 = std::min(1.0f, 4.0f * std::sqrt(vs)) * ss;
                const float dx = (x - w / 2.0f) / (w / 2.0f), dy = (y - h / 2.0f) / (h / 2.0f);
                // The distance is 0 at the centre, 0.71 at the middle of the left or top border
                // and 1 at the corner (0, 0).
                const float u = std::sqrt(dx * dx * 0.5f + dy * dy * 0.5f);
                // Two blends follow each other: u fades the correction in towards the corners, c
                // scales it by the strength. With u or c at 0 the value stays vs.
                const float v2 = ((1.0f - u) * vs + u * v1) * c + (1.0f - c) * vs;
                float rgb[3];
                MP_HSVtoRGB(hs, s1, v2, &rgb[0], &rgb[1], &rgb[2]);
                // Every iteration ends in whole 16-bit values, so the truncation adds up over the
                // iterations.
                for (int k = 0; k < 3; ++k)
                    working.at(x, y, k) = (uint16_t)(std::clamp(rgb[k], 0.0f, 1.0f) * 65535.0f);
            }
    }
    return working;
}

// A dark-cornered picture: a bright, slightly coloured centre falling off
// towards the corners.
ImageRGB16 Vignetted(int w, int h)
{
    ImageRGB16 image(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x - w / 2.0f) / (w / 2.0f), dy = (y - h / 2.0f) / (h / 2.0f);
            // The factor runs from 1 at the centre to 0.4 at the corner (0, 0), where red drops
            // from 50000 to 20000.
            const float f = 1.0f - 0.6f * (dx * dx + dy * dy) / 2.0f;
            image.at(x, y, 0) = (uint16_t)(50000 * f);
            image.at(x, y, 1) = (uint16_t)(42000 * f + 900 * ((x * 7 + y * 3) % 5));
            image.at(x, y, 2) = (uint16_t)(30000 * f);
        }
    return image;
}

class ReduceVignette : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        // Offset 0 and scale 1 let the recorder see the reports unscaled. The mapping outlives a
        // test, so TearDown puts it back to -1, also after the test that sets its own.
        MP_SetProgressMapping(0, 0.0f, 1.0f);
        MP_UI_ResetProgress();
    }
    void TearDown() override { MP_SetProgressMapping(-1, 0.0f, 1.0f); }
};
} // namespace

TEST_F(ReduceVignette, IterationSliderGivesFourToTwelveIterationsWithTwoReportsEach)
{
    const ImageRGB16 source = Vignetted(50, 32); // 50 columns: four pixels at a time and two alone
    const struct
    {
        float slider;
        int iterations;
    } cases[] = {{0.0f, 4}, {0.251f, 6}, {1.0f, 12}, {-3.0f, 4}, {7.0f, 12}, {std::nanf(""), 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.slider);
        MP_UI_ResetProgress();
        // A new recorder for each case keeps the counts apart: 10 reports for 4 iterations, 14 for
        // 6 and 26 for 12.
        testsupport::ProgressRecorder sink;
        const ImageRGB16 result = Apply(source, *Record(0.5f, c.slider));
        // Two per iteration, 0.95 before the final rows and the end.
        EXPECT_EQ(sink.progressValues().size(), (size_t)(2 * c.iterations + 2));
        // Calling back() on an empty vector is undefined, so the test stops here if nothing was
        // reported.
        ASSERT_FALSE(sink.progressValues().empty());
        EXPECT_FLOAT_EQ(sink.progressValues().back(), 1.0f);
        EXPECT_TRUE(testsupport::ImagesNear(Reference(source, 0.5f, c.iterations), result, 1));
    }
}

TEST_F(ReduceVignette, CornersBrightenWhileTheCentreKeepsItsValue)
{
    const ImageRGB16 source = Vignetted(40, 30);
    const ImageRGB16 result = Apply(source, *Record(1.0f, 0.0f));
    // The largest channel is the V of HSV, the quantity the correction changes; single channels
    // also move with the saturation.
    auto value = [](const ImageRGB16 &i, int x, int y) {
        return std::max({i.at(x, y, 0), i.at(x, y, 1), i.at(x, y, 2)});
    };
    EXPECT_GT(value(result, 0, 0), value(source, 0, 0) + 1000) << "a corner should brighten";
    // Both sides are even, so (20, 15) lies exactly on the centre and both dx and dy are 0.
    EXPECT_NEAR(value(result, 20, 15), value(source, 20, 15), 4) << "u = 0: the centre keeps its value";
}

TEST_F(ReduceVignette, StrengthZeroKeepsValuesAndDesaturatesOnlyDarkPixels)
{
    ImageRGB16 source = Vignetted(32, 24);
    // The saturation factor is 4 * sqrt(0.0458) = 0.856. Over six iterations the saturation falls
    // from 0.83 to about 0.33, which lifts blue from 500 to roughly 2000.
    source.at(3, 3, 0) = 3000; // V = 3000 / 65535 < 1/16: loses saturation
    source.at(3, 3, 1) = 1000;
    source.at(3, 3, 2) = 500;
    source.at(30, 2, 0) = source.at(30, 2, 1) = source.at(30, 2, 2) = 0; // black stays black
    const ImageRGB16 result = Apply(source, *Record(0.0f, 0.251f));
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) {
            // This pixel is checked by itself below. The others except the black one have V of at
            // least about 0.3, far above 1/16, so their saturation is kept.
            if (x == 3 && y == 3)
                continue;
            for (int c = 0; c < 3; ++c)
                ASSERT_LE(std::abs(result.at(x, y, c) - source.at(x, y, c)), 6)
                    << "six HSV round trips at " << x << "," << y;
        }
    EXPECT_NEAR(result.at(3, 3, 0), 3000, 6) << "the value stays";
    EXPECT_GT(result.at(3, 3, 2), 500 + 200) << "the dark pixel greys";
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(result.at(30, 2, c), 0);
}

TEST_F(ReduceVignette, FailedAllocationLeavesTheDestinationAndStillReportsTheEnd)
{
    const ImageRGB16 source = Vignetted(16, 12);
    MP_SetProgressMapping(0, 0.25f, 0.5f);
    testsupport::ProgressRecorder sink;
    ImageRGB16 out(16, 12, 3, 0xA5A5);
    // The record is built before the failing allocations begin, and the block ends them before the
    // checks.
    auto params = Record(0.5f, 0.251f);
    {
        const testalloc::FailNothrowArrays fail(0);
        EXPECT_EQ(MP_calcPixelReduceVignette(16, 12, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                                             params.get()),
                  MP_OUTOFMEMORY);
    }
    EXPECT_TRUE(out.pixels == ImageRGB16(16, 12, 3, 0xA5A5).pixels);
    // Exactly one report: no iteration has run, yet a listener still learns that the operation is
    // over.
    ASSERT_EQ(sink.progressValues().size(), 1u);
    EXPECT_FLOAT_EQ(sink.progressValues().back(), 0.75f) << "offset + scale";
}

} // namespace MP_calcPixelReduceVignette_test
