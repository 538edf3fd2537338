// Warp: against a reference written from its formulas (path samples
// towards the centre, each step the same fraction of the remaining way; glow;
// the mask curve at the pixel's luminance), and the values known in advance:
// the centre pixel, a centre at the right edge, masks of 0 and 1.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace MP_calcPixelWarp_test
{
using testsupport::ImageRGB16;

namespace
{
// Length, glow, centre, the mask curve's six y values (x at 0, 0.2 .. 1).
std::unique_ptr<MP_Params> WarpRecord(float length, float glow, float cx, float cy, const float (&mask)[6])
{
    auto p = testsupport::KernelTestRecord();
    p->p[0][0] = length;
    p->p[1][0] = glow;
    p->p[2][0] = cx;
    p->p[2][1] = cy;
    for (int i = 0; i < 6; ++i) {
        p->p[MP_WARP_MASK_ROW][2 * i] = 0.2f * (float)i;
        p->p[MP_WARP_MASK_ROW][2 * i + 1] = mask[i];
    }
    p->p[4][1] = 100.0f;
    return p;
}

constexpr float kMaskOne[6] = {1, 1, 1, 1, 1, 1};
constexpr float kMaskZero[6] = {0, 0, 0, 0, 0, 0};
constexpr float kMaskRamp[6] = {0.1f, 0.3f, 0.9f, 0.5f, 0.7f, 1.0f};

// The warp from its formulas, blended at `opacity` (layer method 0) when
// below 1. The sample positions follow the same single-precision steps as
// the definition: where a position truncates is part of the result.
ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p, double opacity = 1.0)
{
    const int W = src.width, H = src.height;
    const float *m = p.p[MP_WARP_MASK_ROW];
    std::vector<float> mask(65536);
    MP_calcSplineTable(0, 65536, mask.data(), m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5], m[7], m[9],
                       m[11]);
    const int len = std::max(1, (int)((p.p[0][0] * 500.0f + 1.0f) * 10.0f));
    const float cx = (float)W * p.p[2][0] >= (float)W ? (float)(W - 1) : (float)W * p.p[2][0];
    const float cy = (float)H * p.p[2][1] >= (float)H ? (float)(H - 1) : (float)H * p.p[2][1];
    const float diag = std::sqrt((float)(W * W + H * H));
    const double g = p.p[1][0];
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float dist = std::sqrt((cx - (float)x) * (cx - (float)x) + (cy - (float)y) * (cy - (float)y));
            const int n = std::max(1, (int)((float)len / diag * dist));
            const float t = (float)len * 0.0003f / (float)n;
            double sum[3] = {(double)src.at(x, y, 0), (double)src.at(x, y, 1), (double)src.at(x, y, 2)};
            float fx = (float)x, fy = (float)y;
            for (int i = 1; i < n; ++i) {
                fx += (cx - fx) * t;
                fy += (cy - fy) * t;
                for (int c = 0; c < 3; ++c)
                    sum[c] += src.at((int)fx, (int)fy, c);
            }
            double s[3];
            for (int c = 0; c < 3; ++c)
                s[c] = src.at(x, y, c) / 65535.0;
            const double k = mask[(int)((p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2]) * 65535.0) & 0xFFFF];
            for (int c = 0; c < 3; ++c) {
                const double a = sum[c] / n / 65535.0;
                const double glow = std::min(1.0, (a * a + s[c] * s[c]) * 0.707);
                double e = (1.0 - k) * s[c] + k * (g * glow + (1.0 - g) * a);
                e = (1.0 - opacity) * s[c] + opacity * e;
                out.at(x, y, c) = (uint16_t)(std::clamp(e, 0.0, 1.0) * 65535.0);
            }
        }
    return out;
}

ImageRGB16 Apply(const ImageRGB16 &src, const MP_Params &record, bool inPlace)
{
    auto params = std::make_unique<MP_Params>(record);
    ImageRGB16 out = inPlace ? src : ImageRGB16(src.width, src.height, 3);
    uint16_t *from = inPlace ? out.data() : const_cast<uint16_t *>(src.data());
    EXPECT_EQ(MP_calcPixelWarp(src.width, src.height, from, out.data(), 6, 6, params.get()), MP_SUCCESS);
    return out;
}

class Warp : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(Warp, FollowsTheReference)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(61, 37, 9);
    const struct
    {
        const char *why;
        float length, glow, cx, cy;
        const float (&mask)[6];
        float opacity;
    } cases[] = {
        {"defaults, a ramp mask", 0.5f, 0.8f, 0.5f, 0.5f, kMaskRamp, 100.0f},
        {"long streaks to an off-centre point, no glow", 1.0f, 0.0f, 0.3f, 0.7f, kMaskOne, 100.0f},
        {"centre in the bottom right corner (1, 1)", 0.2f, 0.5f, 1.0f, 1.0f, kMaskRamp, 100.0f},
        {"shortest streaks", 0.0f, 0.8f, 0.1f, 0.2f, kMaskOne, 100.0f},
        {"blended at opacity 60 %", 0.5f, 0.8f, 0.6f, 0.4f, kMaskRamp, 60.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        auto record = WarpRecord(c.length, c.glow, c.cx, c.cy, c.mask);
        record->p[4][1] = c.opacity;
        const ImageRGB16 expected = Reference(src, *record, c.opacity / 100.0);
        EXPECT_TRUE(testsupport::ImagesNear(expected, Apply(src, *record, false), 1));
        EXPECT_TRUE(testsupport::ImagesNear(expected, Apply(src, *record, true), 1));
    }
}

TEST_F(Warp, CentrePixelIsItsOwnGlow)
{
    // n = 1 at the centre: the streak is the pixel, glow min(1, 1.414 s^2).
    const ImageRGB16 grey = testsupport::MakeFlatRGB16(64, 48, 32768, 32768, 32768);
    const ImageRGB16 out = Apply(grey, *WarpRecord(0.5f, 1.0f, 0.5f, 0.5f, kMaskOne), false);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out.at(32, 24, c), 23167);
}

TEST_F(Warp, CentreAtTheRightEdgeIsTheLastColumn)
{
    // x = 1 gives W, which is the column W - 1; without glow that column's
    // pixel on the centre row keeps its value, its neighbours streak.
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(40, 30, 3);
    auto record = WarpRecord(0.5f, 0.0f, 1.0f, 0.5f, kMaskOne);
    const ImageRGB16 out = Apply(src, *record, false);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out.at(39, 15, c), src.at(39, 15, c));
    EXPECT_NE(out.at(0, 15, 0), src.at(0, 15, 0));
    EXPECT_TRUE(testsupport::ImagesNear(Reference(src, *record), out, 1));
}

TEST_F(Warp, MaskZeroKeepsTheImage)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(33, 21, 4);
    EXPECT_TRUE(testsupport::ImagesNear(src, Apply(src, *WarpRecord(0.7f, 0.8f, 0.2f, 0.9f, kMaskZero), true), 0));
}

TEST_F(Warp, CentreOutsideTheImageStaysInside)
{
    // A record from a file may place the centre before the image (or give
    // NaN): the paths then end at the first row or column, never outside.
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(30, 20, 8);
    auto outside = WarpRecord(1.0f, 0.3f, -2.0f, std::nanf(""), kMaskOne);
    auto corner = WarpRecord(1.0f, 0.3f, 0.0f, 0.0f, kMaskOne);
    EXPECT_TRUE(testsupport::ImagesNear(Apply(src, *corner, false), Apply(src, *outside, false), 0));
}

} // namespace MP_calcPixelWarp_test
