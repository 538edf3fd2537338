// The gap-fill denoise against a slow reference written from its formulas
// (nine-pixel luminance steps, a sorted median, the shrinking threshold and
// smoothing of every iteration), and the cases its settings promise: the
// iteration count, the step band that decides which pixels are filled,
// smoothing 0 and 1, threshold 0, the copy without a final pass and an abort.
#include "engine/kernels/denoise/DenoiseKernels.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tables.h"
#include "tests/engine/kernels/denoise/DenoiseTest.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <random>

namespace MP_calcPixelDeNoiseGapfill_test
{
using testsupport::ImageRGB16;

namespace
{
constexpr float k = 1.0f / 65535.0f;
const float kFlat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
const float kFalling[12] = {0.0f, 1.0f, 0.2f, 0.9f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1.0f, 0.1f};

struct SGapfill
{
    float threshold = 0.25f;
    float iterations = 0.0f; // slider: 0 one iteration, 1 ten
    float smoothing = 0.0f;
    const float *curve = kFlat;
    float opacity = 100.0f;
};

std::unique_ptr<MP_Params> Record(const SGapfill &g)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = g.threshold;
    p->p[1][0] = g.iterations;
    p->p[2][0] = g.smoothing;
    std::copy(g.curve, g.curve + 12, p->p[3]);
    p->p[4][1] = g.opacity;
    return p;
}

ImageRGB16 Apply(const ImageRGB16 &src, const SGapfill &g, uint16_t fill = 0)
{
    auto params = Record(g);
    ImageRGB16 out(src.width, src.height, 3, fill);
    EXPECT_EQ(MP_calcPixelDeNoiseGapfill(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6,
                                         params.get()),
              MP_SUCCESS);
    return out;
}

// One iteration from the formulas, pixel by pixel. The mask curve is read
// from the engine table a run of the kernel with the same record filled (the
// spline has tests of its own), so call it after that run.
ImageRGB16 ReferenceIteration(const ImageRGB16 &in, const MP_Params &p, float t, float s, bool panorama)
{
    const int W = in.width, H = in.height;
    const int wr = (int)(p.lumr * 16384), wg = (int)(p.lumg * 16384), wb = (int)(p.lumb * 16384);
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float c[3] = {in.at(x, y, 0) * k, in.at(x, y, 1) * k, in.at(x, y, 2) * k};
            const int lc = (int)((c[1] * p.lumg + c[0] * p.lumr + c[2] * p.lumb) * 65535.0f);
            int D = 0;
            int nx[9], ny[9];
            for (int i = 0; i < 9; ++i) {
                const int dx = i % 3 - 1, dy = i / 3 - 1;
                ny[i] = std::clamp(y + dy, 0, H - 1);
                nx[i] = panorama ? (x + dx + W) % W : std::clamp(x + dx, 0, W - 1);
                const int l = (in.at(nx[i], ny[i], 0) * wr + in.at(nx[i], ny[i], 1) * wg +
                               in.at(nx[i], ny[i], 2) * wb) >> 14;
                D = std::max(D, std::abs(l - lc));
            }
            const float d = D * k;
            const bool treated = t > d && std::min(t * 0.25f, 0.02f) <= d;
            const float m = MP_CurveLut[lc % 65536];
            for (int ch = 0; ch < 3; ++ch) {
                float f = c[ch];
                if (treated) {
                    uint16_t v[9];
                    int sum = 0;
                    for (int i = 0; i < 9; ++i) {
                        v[i] = in.at(nx[i], ny[i], ch);
                        sum += v[i];
                    }
                    std::sort(v, v + 9);
                    f = (1 - m) * c[ch] + ((float)v[4] * (1 - s) * k + (float)sum * (s * k * 0.11111111f)) * m;
                }
                out.at(x, y, ch) = (uint16_t)(int)(f * 65535.0f);
            }
        }
    return out;
}

// Every iteration with (N - j) / N of the threshold and smoothing; no final
// pass (layer row 0, 100 %).
ImageRGB16 Reference(const ImageRGB16 &src, const SGapfill &g, bool panorama)
{
    const auto p = Record(g);
    const int n = (int)(g.iterations * 9.0f + 0.1f) + 1;
    ImageRGB16 result = src;
    for (int j = 0; j < n; ++j)
        result = ReferenceIteration(result, *p, (float)(n - j) * g.threshold / (float)n,
                                    (float)(n - j) * g.smoothing / (float)n, panorama);
    return result;
}

// Two grey levels 20000 apart (an edge above every threshold used here) under
// seeded noise of up to +-2500 per channel, so that many windows fall into
// the step band and many do not.
ImageRGB16 NoisyEdge(int width, int height, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-2500, 2500);
    ImageRGB16 img(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int ch = 0; ch < 3; ++ch)
                img.at(x, y, ch) = (uint16_t)((x < width / 2 ? 20000 : 40000) + noise(rng));
    return img;
}

// A flat grey image with one spot `step` brighter in every channel.
ImageRGB16 Spot(int step)
{
    ImageRGB16 img = testsupport::MakeFlatRGB16(7, 7, 30000, 30000, 30000);
    for (int ch = 0; ch < 3; ++ch)
        img.at(3, 3, ch) = (uint16_t)(30000 + step);
    return img;
}

class DeNoiseGapfill : public DenoiseTest
{
};

TEST_F(DeNoiseGapfill, IterationCountFollowsTheSliderWithinOneToTen)
{
    const struct
    {
        float slider;
        int iterations;
    } cases[] = {{0.0f, 1},    {0.3f, 3},     {1.0f, 10}, {-4.0f, 1}, {250.0f, 10}, {1e30f, 10}, {-1e30f, 1},
                 {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (const auto &c : cases)
        EXPECT_EQ(MP_DenoiseGapfillIterations(c.slider), c.iterations) << c.slider;

    // The driver reports once per iteration, (j + 1) / N.
    const ImageRGB16 src = NoisyEdge(12, 8, 1);
    for (const auto &c : {cases[0], cases[2]}) {
        testsupport::ProgressRecorder sink;
        MP_UI_ResetProgress();
        MP_SetProgressMapping(0, 0.0f, 1.0f);
        SGapfill g;
        g.iterations = c.slider;
        Apply(src, g);
        MP_SetProgressMapping(-1, 0.0f, 1.0f);
        std::vector<float> expected;
        for (int j = 1; j <= c.iterations; ++j)
            expected.push_back((float)j / (float)c.iterations);
        EXPECT_EQ(sink.progressValues(), expected) << c.slider;
    }
}

TEST_F(DeNoiseGapfill, MatchesTheReferenceOverIterationsInBothModes)
{
    const ImageRGB16 src = NoisyEdge(41, 13, 7);
    for (float iterations : {0.0f, 0.3f, 1.0f})
        for (const float *curve : {kFlat, kFalling})
            for (int panorama : {0, 1}) {
                MP_UI_SetPanoramaMode(panorama);
                SGapfill g;
                g.iterations = iterations;
                g.smoothing = 0.4f;
                g.curve = curve;
                const ImageRGB16 got = Apply(src, g);
                EXPECT_TRUE(got.pixels == Reference(src, g, panorama != 0).pixels)
                    << "iterations slider " << iterations << ", curve " << (curve == kFlat ? "flat" : "falling")
                    << ", panorama " << panorama;
                EXPECT_FALSE(got.pixels == src.pixels);
            }
}

TEST_F(DeNoiseGapfill, OnlyStepsBelowTheThresholdAndNotBelowAQuarterOfItAreFilled)
{
    const struct
    {
        float threshold;
        int step;
        bool filled;
        const char *why;
    } cases[] = {
        {0.25f, 1000, false, "below the lower bound 0.02: a flat area"},
        {0.25f, 3000, true, "inside the band"},
        {0.25f, 20000, false, "above the threshold: an edge"},
        {0.04f, 1000, true, "a threshold of 0.04 lowers the bound to 0.01"},
        {0.0f, 3000, false, "threshold 0: nothing passes"},
    };
    for (const auto &c : cases) {
        SGapfill g;
        g.threshold = c.threshold;
        const ImageRGB16 out = Apply(Spot(c.step), g);
        // Filled, the spot takes its window's median, the background.
        EXPECT_NEAR(out.at(3, 3, 1), c.filled ? 30000 : 30000 + c.step, 1) << c.why;
    }
}

TEST_F(DeNoiseGapfill, SmoothingZeroTakesTheMedianAndOneTheWindowMean)
{
    const ImageRGB16 src = Spot(3000);
    SGapfill g;
    g.smoothing = 0.0f;
    EXPECT_NEAR(Apply(src, g).at(3, 3, 0), 30000, 1);
    g.smoothing = 1.0f;
    EXPECT_NEAR(Apply(src, g).at(3, 3, 0), 30000 + 3000 / 9, 1);
    // A neighbour of the spot sees it in its window too.
    EXPECT_NEAR(Apply(src, g).at(2, 3, 0), 30000 + 3000 / 9, 1);
}

TEST_F(DeNoiseGapfill, ThresholdZeroIsTheFloatRoundTripOnly)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(40, 9, 3);
    SGapfill g;
    g.threshold = 0.0f;
    g.iterations = 1.0f;
    const ImageRGB16 out = Apply(src, g);
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], (uint16_t)(int)(src.pixels[i] * k * 65535.0f)) << i;
}

TEST_F(DeNoiseGapfill, NeutralLayerCopiesTheLastIterationAndTheFinalPassBlends)
{
    const ImageRGB16 src = NoisyEdge(30, 10, 11);
    SGapfill g;
    g.iterations = 0.3f;
    const ImageRGB16 copied = Apply(src, g); // also fills the curve table the reference reads
    const ImageRGB16 last = Reference(src, g, false);
    // Without a final pass no further float round trip lowers any value.
    EXPECT_TRUE(copied.pixels == last.pixels);
    g.opacity = 50.0f;
    const ImageRGB16 half = Apply(src, g);
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i], 0.5f * src.pixels[i] + 0.5f * last.pixels[i], 1.0f) << i;
}

TEST_F(DeNoiseGapfill, AnAbortLeavesTheDestinationWithItsInput)
{
    const ImageRGB16 src = NoisyEdge(20, 6, 5);
    constexpr uint16_t kUnwritten = 0xA5A5;
    MP_UI_SetAbort(1);
    const ImageRGB16 out = Apply(src, SGapfill(), kUnwritten);
    MP_UI_SetAbort(0);
    EXPECT_TRUE(out.pixels == ImageRGB16(src.width, src.height, 3, kUnwritten).pixels);
}
} // namespace

} // namespace MP_calcPixelDeNoiseGapfill_test
