// The average denoise against a slow reference written from its formulas (one
// pixel at a time, every weight evaluated directly), and the cases the
// formulas make easy to get wrong: the float round trip of an unfiltered
// pixel, the smoothing left at strength 0, a single pixel, the panorama wrap,
// geometry sets, in-place calls, thread counts and a missing scratch buffer.
#include "engine/kernels/denoise/DenoiseKernels.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/engine/kernels/denoise/DenoiseTest.h"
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

namespace MP_calcPixelDeNoiseAverage_test
{
using testsupport::ImageRGB16;

namespace
{
const float kFlat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

std::unique_ptr<MP_Params> Record(float strength, const float *curve = kFlat, float method = 0.0f,
                                  float opacity = 100.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = strength;
    std::copy(curve, curve + 12, p->p[1]);
    p->p[2][0] = method;
    p->p[2][1] = opacity;
    return p;
}

ImageRGB16 Apply(const ImageRGB16 &src, const MP_Params &base)
{
    MP_Params params = base; // the driver prepares its geometry row in place
    ImageRGB16 out(src.width, src.height, 3);
    EXPECT_EQ(MP_calcPixelDeNoiseAverage(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6,
                                         &params),
              MP_SUCCESS);
    return out;
}

// Straight from the formulas: no table, no chunking, no shared code path.
ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p, bool panorama)
{
    const int W = src.width, H = src.height;
    const float k = 1.0f / 65535.0f;
    const int wr = (int)(p.lumr * 16383.0f), wg = (int)(p.lumg * 16383.0f), wb = (int)(p.lumb * 16383.0f);
    const float *g = p.p[1];
    const int method = (int)p.p[2][0];
    const float opacity = p.p[2][1] * 0.01f;
    const bool blended = method > 0 || opacity < 1.0f;
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float c[3];
            for (int ch = 0; ch < 3; ++ch)
                c[ch] = src.at(x, y, ch) * k;
            const int Lc = (int)(((c[1] * p.lumg + c[0] * p.lumr) + c[2] * p.lumb) * 65535.0f);
            float weights = 0.0f;
            int S[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int ny = std::clamp(y + dy, 0, H - 1);
                    int nx = x + dx;
                    nx = panorama ? (nx + W) % W : std::clamp(nx, 0, W - 1);
                    for (int ch = 0; ch < 3; ++ch)
                        S[ch] += src.at(nx, ny, ch);
                    if (dx == 0 && dy == 0)
                        continue;
                    const int Ln = (src.at(nx, ny, 0) * wr + src.at(nx, ny, 1) * wg + src.at(nx, ny, 2) * wb) >> 14;
                    weights += powf((float)std::abs(Lc - Ln) * k, p.p[0][0] + 0.005f);
                }
            const float Wm = weights * 0.11111111f;
            const float m = MP_cubicSpline((float)Lc * k, g[0], g[2], g[4], g[6], g[8], g[10], g[1], g[3], g[5], g[7],
                                           g[9], g[11], 1);
            float f[3];
            for (int ch = 0; ch < 3; ++ch) {
                f[ch] = S[ch] * ((1.0f - Wm) * 1.6954469e-06f) + Wm * c[ch];
                f[ch] = (1.0f - m) * c[ch] + m * f[ch];
            }
            if (blended) {
                float r[3];
                MP_calcLayerMethodOpacity(r, c, f, method, opacity);
            }
            for (int ch = 0; ch < 3; ++ch)
                out.at(x, y, ch) = (uint16_t)(int)(std::clamp(f[ch], 0.0f, 1.0f) * 65535.0f);
        }
    return out;
}

class DeNoiseAverage : public DenoiseTest
{
};
} // namespace

TEST_F(DeNoiseAverage, AgreesWithTheFormulasWithinOneStep)
{
    // One step: the reference evaluates the curve and the weights directly,
    // the driver reads them from tables filled in single precision.
    const float ramp[12] = {0.0f, 0.1f, 0.2f, 0.9f, 0.4f, 0.5f, 0.6f, 1.0f, 0.8f, 0.3f, 1.0f, 0.8f};
    struct Case
    {
        float strength;
        const float *curve;
        float method, opacity;
        bool panorama;
        const char *why;
    };
    const Case cases[] = {
        {0.1f, kFlat, 0.0f, 100.0f, false, "default strength, plain worker"},
        {0.0f, kFlat, 0.0f, 100.0f, true, "strength 0 in panorama mode"},
        {0.8f, ramp, 0.0f, 100.0f, false, "strong, shaped mask curve"},
        {0.3f, ramp, 3.0f, 60.0f, true, "blended: multiply at 60 %"},
    };
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(37, 23, 5);
    const ImageRGB16 checker = testsupport::MakeCheckerRGB16(37, 23, 3, 9000, 52000);
    for (const Case &c : cases)
        for (const ImageRGB16 *src : {&noise, &checker}) {
            MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
            const auto p = Record(c.strength, c.curve, c.method, c.opacity);
            EXPECT_TRUE(testsupport::ImagesNear(Reference(*src, *p, c.panorama), Apply(*src, *p), 1)) << c.why;
        }
}

TEST_F(DeNoiseAverage, UnfilteredPixelsTakeTheFloatRoundTrip)
{
    // Mask curve 0: every pixel is written back as v / 65535 * 65535,
    // truncated, which lowers exactly 512 of the 65536 values by one.
    const float zero[12] = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};
    ImageRGB16 src(256, 256, 3);
    for (int i = 0; i < 65536; ++i)
        for (int ch = 0; ch < 3; ++ch)
            src.pixels[3 * i + ch] = (uint16_t)i;
    const ImageRGB16 out = Apply(src, *Record(0.5f, zero));
    std::vector<int> lowered;
    for (int i = 0; i < 65536; ++i) {
        ASSERT_GE(out.pixels[3 * i], i - 1);
        ASSERT_LE(out.pixels[3 * i], i);
        if (out.pixels[3 * i] != i)
            lowered.push_back(i);
    }
    ASSERT_EQ(lowered.size(), 512u);
    EXPECT_EQ(lowered[0], 257);
    EXPECT_EQ(lowered[1], 261);
    EXPECT_EQ(lowered[2], 265);
}

TEST_F(DeNoiseAverage, StrengthZeroStillMovesAPixelSlightlyTowardsTheMean)
{
    // Grey checkerboard of single pixels: every neighbour differs in
    // luminance, so each weighs about 0.95 and the pixel moves 11 to 16 % of
    // the way towards the window mean.
    const ImageRGB16 src = testsupport::MakeCheckerRGB16(9, 9, 1, 30000, 34000);
    const ImageRGB16 out = Apply(src, *Record(0.0f));
    const int centre = src.at(4, 4, 0);
    const int other = centre == 30000 ? 34000 : 30000;
    const float mean = (5.0f * centre + 4.0f * other) / 9.0f;
    for (int ch = 0; ch < 3; ++ch) {
        const float moved = (out.at(4, 4, ch) - centre) / (mean - centre);
        EXPECT_GT(moved, 0.11f);
        EXPECT_LT(moved, 0.16f);
    }
}

TEST_F(DeNoiseAverage, SinglePixelStripsAndFlatImages)
{
    // A flat image is its own window mean: at most the float round trip.
    for (uint16_t v : {0, 257, 30000, 65535}) {
        const ImageRGB16 flat = testsupport::MakeFlatRGB16(7, 5, v, (uint16_t)(65535 - v), v);
        EXPECT_TRUE(testsupport::ImagesNear(flat, Apply(flat, *Record(0.9f)), 1)) << v;
    }
    // Every neighbour of a single pixel is the pixel itself.
    const ImageRGB16 one = testsupport::MakeFlatRGB16(1, 1, 40000, 20000, 65535);
    EXPECT_TRUE(testsupport::ImagesNear(one, Apply(one, *Record(0.4f)), 1));
    for (const auto &size : {std::pair{1, 9}, std::pair{9, 1}, std::pair{2, 2}}) {
        const ImageRGB16 src = testsupport::MakeNoiseRGB16(size.first, size.second, 3);
        EXPECT_TRUE(testsupport::ImagesNear(Reference(src, *Record(0.4f), false), Apply(src, *Record(0.4f)), 1));
    }
}

TEST_F(DeNoiseAverage, PanoramaWrapsColumnsButNotRows)
{
    // A flat image with a bright last column and a bright last row: with the
    // wrap, column 0 sees the bright column; row 0 never sees the last row.
    ImageRGB16 src = testsupport::MakeFlatRGB16(12, 8, 20000, 20000, 20000);
    for (int y = 0; y < 8; ++y)
        for (int ch = 0; ch < 3; ++ch)
            src.at(11, y, ch) = 60000;
    for (int x = 0; x < 12; ++x)
        for (int ch = 0; ch < 3; ++ch)
            src.at(x, 7, ch) = 60000;
    const auto p = Record(0.1f);
    const ImageRGB16 clamped = Apply(src, *p);
    MP_UI_SetPanoramaMode(1);
    const ImageRGB16 wrapped = Apply(src, *p);
    EXPECT_EQ(clamped.at(0, 3, 0), clamped.at(5, 3, 0)) << "clamped: column 0 is an inner flat pixel";
    EXPECT_GT(wrapped.at(0, 3, 0), clamped.at(0, 3, 0)) << "wrapped: column 0 sees column 11";
    EXPECT_EQ(wrapped.at(5, 0, 0), clamped.at(5, 0, 0)) << "rows never wrap";
}

TEST_F(DeNoiseAverage, PixelsOutsideEveryGeometrySetKeepTheirColour)
{
    auto p = Record(0.6f);
    // One additive set: flat inside a circle of radius 0.2 around the centre.
    const float set[8] = {1.0f, 0.2f, 0.2f, 1.0f, 0.0f, 1.0f, 0.5f, 0.5f};
    std::copy(set, set + 8, p->p[3]);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(40, 40, 21);
    const ImageRGB16 out = Apply(src, *p);
    const ImageRGB16 plain = Apply(src, *Record(0.6f));
    for (int ch = 0; ch < 3; ++ch) {
        EXPECT_NEAR(out.at(0, 0, ch), src.at(0, 0, ch), 1);
        EXPECT_NEAR(out.at(39, 39, ch), src.at(39, 39, ch), 1);
        EXPECT_EQ(out.at(20, 20, ch), plain.at(20, 20, ch)) << "full effect inside the set";
    }
}

TEST_F(DeNoiseAverage, BlendedWorkerWithNeutralSettingsGivesThePlainBytes)
{
    // A tiny subtractive set in the top-left corner makes the blended worker
    // run while every other pixel has opacity 1, no layer method and full
    // opacity: there it must compute exactly what the plain worker does.
    const float ramp[12] = {0.0f, 0.1f, 0.2f, 0.9f, 0.4f, 0.5f, 0.6f, 1.0f, 0.8f, 0.3f, 1.0f, 0.8f};
    auto p = Record(0.3f, ramp);
    const float set[8] = {2.0f, 0.001f, 0.001f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    std::copy(set, set + 8, p->p[3]);
    MP_Params prepared = *p;
    ASSERT_EQ(MP_prepareGeometrySets(300, 40, 3, &prepared), MP_SUCCESS);
    ASSERT_NE(prepared.geometry_needed, 0) << "the set must make the blended worker run";
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(300, 40, 17);
    const ImageRGB16 blended = Apply(src, *p);
    const ImageRGB16 plain = Apply(src, *Record(0.3f, ramp));
    int differing = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 300; ++x)
            for (int ch = 0; ch < 3; ++ch)
                if (x + y > 4 && blended.at(x, y, ch) != plain.at(x, y, ch))
                    ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_F(DeNoiseAverage, SameBytesInPlaceAndAtEveryThreadCount)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(300, 70, 9);
    for (const auto &p : {Record(0.2f), Record(0.2f, kFlat, 5.0f, 70.0f)}) {
        EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(testsupport::BytesOf(src.pixels), [&](const void *s, void *d) {
            MP_Params params = *p;
            return MP_calcPixelDeNoiseAverage(300, 70, (uint16_t *)s, (uint16_t *)d, 6, 6, &params);
        }));
        EXPECT_TRUE(testsupport::SameAtThreadCounts([&] { return testsupport::BytesOf(Apply(src, *p).pixels); }));
    }
}

TEST_F(DeNoiseAverage, NoScratchBufferLeavesTheDestinationUntouched)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(30, 20, 4);
    ImageRGB16 dst = testsupport::MakeFlatRGB16(30, 20, 1, 2, 3);
    MP_UI_FreeScratchBuffer();
    MP_Params params = *Record(0.3f);
    {
        testalloc::FailNothrowArrays fail;
        EXPECT_EQ(MP_calcPixelDeNoiseAverage(30, 20, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, &params),
                  MP_OUTOFMEMORY);
    }
    EXPECT_EQ(dst.pixels, testsupport::MakeFlatRGB16(30, 20, 1, 2, 3).pixels);
}

} // namespace MP_calcPixelDeNoiseAverage_test
