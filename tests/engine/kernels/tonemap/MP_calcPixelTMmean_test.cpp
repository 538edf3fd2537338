// The three mean-based tone-mapping kernels against a slow reference written
// straight from their formulas (one pixel at a time, every weight evaluated
// directly), and the properties every driver must have: the same bytes in
// place and out of place and at any thread count, the flat-neighbourhood gain
// of the linear kernel, pixels outside every geometry set, pixels whose
// window holds no sample, per-pixel luminance without weights, and failed
// work memory.
#include "engine/kernels/tonemap/TonemapKernels.h"

#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/engine/kernels/tonemap/TonemapReference.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace MP_calcPixelTMmean_test
{
using testsupport::ImageRGB16;

namespace
{
enum class Kind
{
    MeanDiff,
    MeanLog,
    MeanLin,
};
const Kind kKinds[] = {Kind::MeanDiff, Kind::MeanLog, Kind::MeanLin};

const char *Name(Kind kind)
{
    return kind == Kind::MeanDiff ? "TMmeandiff" : kind == Kind::MeanLog ? "TMmeanlog" : "TMmeanlin";
}

int RunKernel(Kind kind, int w, int h, const uint16_t *src, uint16_t *dst, const MP_Params &base)
{
    MP_Params params = base; // the driver prepares its geometry row in place
    uint16_t *s = const_cast<uint16_t *>(src);
    switch (kind) {
    case Kind::MeanDiff: return MP_calcPixelTMmeandiff(w, h, s, dst, 6, 6, &params);
    case Kind::MeanLog: return MP_calcPixelTMmeanlog(w, h, s, dst, 6, 6, &params);
    case Kind::MeanLin: return MP_calcPixelTMmeanlin(w, h, s, dst, 6, 6, &params);
    }
    return -1;
}

using tmref::Record;

// ---- The reference: straight from the formulas, nothing shared with the driver.
ImageRGB16 Reference(Kind kind, const ImageRGB16 &src, const MP_Params &p, bool panorama)
{
    using namespace tmref;
    const int W = src.width, H = src.height;
    const float k = kUnit;
    const Plan plan = PlanOf(p);
    const bool small = plan.small;
    const int R = plan.radius;
    const float s = kind == Kind::MeanDiff ? p.p[1][0] * 0.99f + 0.01f : p.p[1][0] + 0.001f;
    const float scale = kind == Kind::MeanDiff ? 1.0f / (float)(R * R) : 65535.0f / ((float)R * 2.0f * (float)R);
    auto log2lut = [&](int i) { return i == 0 ? 0.001f : (float)std::log2(1.0 + (double)i / 65535.0); };

    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int L0 = PlaneLuminance(src, p, x, y);
            const float start = kind == Kind::MeanDiff && !small ? 0.01f : 0.0f;
            float sw = 0, sl = 0, sd = 0, sr = start, sg = start, sb = start, sc = 0;
            for (const Sample &t : WindowOf(plan, p, W, H, x, y, panorama)) {
                const int L1 = PlaneLuminance(src, p, t.x, t.y);
                const int d = std::abs(L0 - L1);
                const float w = Range(d) * Spatial(t.kx, t.ky, scale);
                sw += w;
                sl += (float)L1 * w;
                sd += (float)d * w;
                sr += (float)src.at(t.x, t.y, 0) * w;
                sg += (float)src.at(t.x, t.y, 1) * w;
                sb += (float)src.at(t.x, t.y, 2) * w;
                sc += (L0 >= L1 ? w : -w) * std::sqrt((float)d * k);
            }
            if (sw == 0.0f) { // no sample: the pixel keeps its colour
                for (int c = 0; c < 3; ++c)
                    out.at(x, y, c) = src.at(x, y, c);
                continue;
            }
            float c0[3], c0b[3], ce[3];
            for (int c = 0; c < 3; ++c)
                c0[c] = (float)src.at(x, y, c) * k;
            const float l0 = (float)L0 * k;
            const float q = (1.0f / sw) * k;
            const float m = sl * q, g = sd * q;
            CompressTones(p, l0, c0, c0b);
            // Kernel step.
            if (kind == Kind::MeanDiff) {
                const float a[3] = {sr * q, sg * q, sb * q};
                const float gamma = 1.0f / std::sqrt(std::sqrt(a[1] * a[0] * a[2] + 0.001f));
                const float f = (l0 + 0.001f) / (m + 0.001f) * s;
                for (int c = 0; c < 3; ++c)
                    ce[c] = c0b[c] * (1.0f - s) + f * gamma * a[c];
            } else if (kind == Kind::MeanLog) {
                const float vv = s * 0.999f;
                const float b = std::pow(log2lut((int)(vv * 65535.0f)), vv);
                const float gain = b / std::pow(log2lut((int)(sl / sw)), vv);
                for (int c = 0; c < 3; ++c)
                    ce[c] = c0b[c] * gain;
            } else {
                const float vv = std::clamp(m - sc / sw, 0.0f, 1.0f);
                const float n = std::sqrt(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + 0.001f);
                const float gain = s * (l0 + 1.0f) / (n * (vv + 1.0f)) + (1.0f - s);
                for (int c = 0; c < 3; ++c)
                    ce[c] = c0b[c] * gain;
            }
            const bool levelIndex = plan.full && kind != Kind::MeanDiff;
            FinishChain(p, plan, s, l0, g, levelIndex ? (int)(l0 * 65535.0f) : L0, c0, c0b, ce, &out.at(x, y, 0));
        }
    return out;
}

class TonemapMean : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetLuminancePerPixel(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    static ImageRGB16 Apply(Kind kind, const ImageRGB16 &src, const MP_Params &p)
    {
        ImageRGB16 out(src.width, src.height, 3);
        EXPECT_EQ(RunKernel(kind, src.width, src.height, src.data(), out.data(), p), MP_SUCCESS);
        return out;
    }
};
} // namespace

TEST_F(TonemapMean, AgreesWithTheReferenceWithinOneStep)
{
    struct Case
    {
        const char *why;
        float slider;
        int runnerRadius, loopstep;
        float opacity;
        bool panorama;
    };
    // Radius slider 0.0101 gives R = 5 (0.01 would truncate to 4).
    const Case cases[] = {
        {"fast worker, radius 5", 0.0101f, 5, 1, 100.0f, false},
        {"full worker (opacity 60 %), radius 5", 0.0101f, 5, 1, 60.0f, false},
        {"loop step 2: R = 4, footprint of radius 5 reaching beyond R", 0.0101f, 5, 2, 100.0f, false},
        {"panorama, loop step 2", 0.0101f, 5, 2, 100.0f, true},
        {"3 x 3 worker", 0.0f, 1, 1, 100.0f, false},
        {"3 x 3 worker, panorama", 0.0f, 1, 1, 100.0f, true},
        {"full worker, R = 1 with loop step 3: rows and columns without samples", 0.002f, 1, 3, 99.9f, false},
    };
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(37, 23, 77);
    for (const Case &c : cases)
        for (Kind kind : kKinds) {
            auto p = Record(c.slider, c.runnerRadius, c.loopstep);
            p->p[6][1] = c.opacity;
            MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
            const ImageRGB16 expected = Reference(kind, src, *p, c.panorama);
            EXPECT_TRUE(testsupport::ImagesNear(expected, Apply(kind, src, *p), 1)) << Name(kind) << ": " << c.why;
        }
}

TEST_F(TonemapMean, EmptyWindowKeepsTheSourceColour)
{
    // R = 1 with loop step 3: window rows -1 and 2, columns -1 and 2, so row 0
    // and column 0 have no sample inside the image. Without a guard the weight
    // sum 0 would divide by zero.
    auto p = Record(0.002f, 1, 3);
    p->p[6][1] = 99.9f; // the full worker walks the window even at radius 1
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(9, 6, 3);
    for (Kind kind : kKinds) {
        const ImageRGB16 out = Apply(kind, src, *p);
        for (int x = 0; x < 9; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.at(x, 0, c), src.at(x, 0, c)) << Name(kind) << " column " << x;
        EXPECT_NE(out.pixels, src.pixels) << Name(kind) << ": the other pixels are mapped";
    }
}

TEST_F(TonemapMean, InPlaceEqualsOutOfPlaceAndThreadCountsAgree)
{
    // 150 rows: several row passes at one thread, one at 64; loop step 2 so the
    // window has edge columns on the step grid.
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(45, 150, 11);
    auto fast = Record(0.018f, 9, 2);
    auto full = Record(0.018f, 9, 2);
    full->p[6][0] = 3.0f; // a layer method
    MP_UI_SetPanoramaMode(1);
    auto small = Record(0.0f, 1);
    for (Kind kind : kKinds)
        for (const MP_Params *p : {fast.get(), full.get(), small.get()}) {
            EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(testsupport::BytesOf(src.pixels),
                                                             [&](const void *s, void *d) {
                                                                 return RunKernel(kind, 45, 150, (const uint16_t *)s,
                                                                            (uint16_t *)d, *p);
                                                             }))
                << Name(kind);
            EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
                return testsupport::BytesOf(Apply(kind, src, *p).pixels);
            })) << Name(kind);
        }
}

// The mean difference walks two groups of four pixels at once in AVX2 lanes
// (windows cut by the left or right edge included; in panorama mode those
// wrap and stay with the four-lane walk) and runs its step, tone compression
// and tempering on the two as eight lanes: the same bytes as the four-lane
// walk and chain, for the fast worker, the full one with a layer method and
// with a geometry set that hides some groups, at loop steps 1 and 2, on a
// width that leaves a tail of groups.
TEST_F(TonemapMean, EightLaneWalkGivesTheBytesOfTheFourLaneWalk)
{
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "no AVX2";
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(93, 40, 5);
    auto fast = Record(0.018f, 9, 1);
    auto stepped = Record(0.018f, 9, 2);
    auto layered = Record(0.018f, 9, 2);
    layered->p[6][0] = 3.0f;
    auto masked = Record(0.018f, 9, 1);
    const float set[8] = {1.0f, 0.2f, 0.2f, 1.0f, 0.0f, 1.0f, 0.5f, 0.5f};
    std::copy(set, set + 8, masked->p[7]);
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        for (const MP_Params *p : {fast.get(), stepped.get(), layered.get(), masked.get()}) {
            MP_SetAvx2Allowed(false);
            const ImageRGB16 four = Apply(Kind::MeanDiff, src, *p);
            MP_SetAvx2Allowed(true);
            const ImageRGB16 eight = Apply(Kind::MeanDiff, src, *p);
            EXPECT_EQ(testsupport::BytesOf(four.pixels), testsupport::BytesOf(eight.pixels)) << "panorama " << panorama;
        }
    }
}

TEST_F(TonemapMean, LinearGainOnAFlatNeighbourhood)
{
    // All samples equal L0: the signed contrast is 0 and v = m = l0, so the
    // gain is s (l0 + 1) / (n (l0 + 1)) + 1 - s = s / n + 1 - s. Light
    // compression 0, no edge protection and a gradation of 1 leave only the
    // brightness damping after it; l0 near 0.5 makes the dark compression 1.
    auto p = Record(0.02f, 10);
    p->p[2][0] = 0.0f;
    p->tmedgeprotectmul = 0.0f;
    for (int i = 1; i < 12; i += 2)
        p->p[5][i] = 1.0f;
    const uint16_t colour[3] = {40000, 30000, 25000};
    const ImageRGB16 src = testsupport::MakeFlatRGB16(21, 17, colour[0], colour[1], colour[2]);
    const ImageRGB16 out = Apply(Kind::MeanLin, src, *p);

    const float k = 1.0f / 65535.0f;
    const float s = 0.7f + 0.001f;
    const float c0[3] = {colour[0] * k, colour[1] * k, colour[2] * k};
    const float n = std::sqrt(c0[0] * c0[0] + c0[1] * c0[1] + c0[2] * c0[2] + 0.001f);
    const float gain = s / n + 1.0f - s;
    ASSERT_GT(gain, 1.05f);
    const float damping = 1.0f - 0.7f * (gain * (c0[0] * p->lumr + c0[1] * p->lumg + c0[2] * p->lumb));
    for (int c = 0; c < 3; ++c) {
        const float expected = (c0[c] * (1.0f - damping) + c0[c] * gain * damping) * 65535.0f;
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 21; ++x)
                ASSERT_NEAR(out.at(x, y, c), expected, 1.0) << "channel " << c << " at " << x << "," << y;
    }
}

TEST_F(TonemapMean, PixelsOutsideEveryGeometrySetKeepTheirColour)
{
    auto p = Record(0.0101f, 5);
    // One additive set: flat inside a circle of radius 0.2 around the centre.
    const float set[8] = {1.0f, 0.2f, 0.2f, 1.0f, 0.0f, 1.0f, 0.5f, 0.5f};
    std::copy(set, set + 8, p->p[7]);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(40, 40, 21);
    for (Kind kind : kKinds) {
        const ImageRGB16 out = Apply(kind, src, *p);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(out.at(0, 0, c), src.at(0, 0, c), 1) << Name(kind);
            EXPECT_NEAR(out.at(39, 39, c), src.at(39, 39, c), 1) << Name(kind);
        }
        const ImageRGB16 plain = Apply(kind, src, *Record(0.0101f, 5));
        EXPECT_EQ(out.at(20, 20, 1), plain.at(20, 20, 1)) << Name(kind) << ": full effect inside the set";
    }
}

TEST_F(TonemapMean, PerPixelLuminanceWithoutAWeightExponentUsesTheGlobalWeights)
{
    // Option 0x20 (two blur passes) sets no weight exponent, so the
    // pre-smoothing writes no weight image; the plane must not be built from
    // the unwritten buffer. With an exponent (0x2221) the weights take effect.
    // 0x11020 adds smoothing and the edge guard without an exponent: nothing
    // may smooth (read) the unwritten buffer either (run under valgrind).
    auto p = Record(0.0101f, 5);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(33, 21, 8);
    for (Kind kind : kKinds) {
        const ImageRGB16 global = Apply(kind, src, *p);
        MP_UI_SetLuminancePerPixel(0x11020);
        const ImageRGB16 smoothedNothing = Apply(kind, src, *p);
        EXPECT_EQ(smoothedNothing.pixels, global.pixels) << Name(kind);
        MP_UI_SetLuminancePerPixel(0x20);
        const ImageRGB16 noWeights = Apply(kind, src, *p);
        MP_UI_SetLuminancePerPixel(0x2221);
        const ImageRGB16 weighted = Apply(kind, src, *p);
        MP_UI_SetLuminancePerPixel(0);
        EXPECT_EQ(noWeights.pixels, global.pixels) << Name(kind);
        EXPECT_NE(weighted.pixels, global.pixels) << Name(kind);
    }
}

TEST_F(TonemapMean, FailedWorkMemoryLeavesTheDestination)
{
    // Every work allocation fails: the drivers report it and write nothing.
    auto p = Record(0.02f, 10);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(23, 17, 5);
    for (Kind kind : kKinds) {
        ImageRGB16 out(src.width, src.height, 3, 4321);
        {
            testalloc::FailNothrowArrays fail(0);
            EXPECT_EQ(RunKernel(kind, src.width, src.height, src.data(), out.data(), *p), MP_OUTOFMEMORY)
                << Name(kind);
        }
        EXPECT_EQ(out.pixels, std::vector<uint16_t>(out.pixels.size(), 4321)) << Name(kind);
    }
}

} // namespace MP_calcPixelTMmean_test
