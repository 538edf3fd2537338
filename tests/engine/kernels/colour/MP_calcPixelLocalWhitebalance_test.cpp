// Local white balance: the kernel against a slow reference written straight
// from its formulas (Gaussian distance weights, luminance similarity, the
// squared and normalised average, the push away from it), with both sampling
// steps, both worker kinds and both edge rules; then the cases whose result
// is known in advance.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace MP_calcPixelLocalWhitebalance_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kCombo = 2;

// Radius position for k = `radius` pixels (truncation of position * 500),
// the loop step `step` at every radius, and the window shape of that radius.
std::unique_ptr<MP_Params> LocalRecord(int radius, int step, float strength)
{
    auto p = Record(kCombo);
    p->p[0][0] = ((float)radius + 0.5f) / 500.0f;
    p->p[1][0] = strength;
    p->loopstep = step;
    p->cpu_loopstep_mulitplier = 1000.0f; // adds nothing to the step below radius 1000
    p->kernel_exponent = 4.0f;
    MP_calcKernelWidths(std::max(radius, 1), p.get());
    return p;
}

// Panorama mode for one scope, restored afterwards.
struct PanoramaScope
{
    explicit PanoramaScope(bool on) : saved(MP_UI_GetPanoramaMode()) { MP_UI_SetPanoramaMode(on ? 1 : 0); }
    ~PanoramaScope() { MP_UI_SetPanoramaMode(saved); }
    int saved;
};

// The kernel's result written from the formulas, one pixel at a time: window
// rows ky from -k on the step grid (from row 0 in panorama mode), columns -lx
// .. lx on the step grid, skipped outside the image or wrapped in panorama
// mode; weight exp(-min(65535, trunc((kx^2 + ky^2) 65535 / (2 k^2))) / 65535)
// / (|dL| / 65535 + 0.001). The sums are single precision in the window's
// order, as the kernel takes them: the average is truncated to a table index,
// and a sum that differs in its last bits could land on the neighbouring one.
ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p, int k, int s, bool panorama)
{
    const int W = src.width, H = src.height;
    const int lr = (int)(p.lumr * 16384.0f), lg = (int)(p.lumg * 16384.0f), lb = (int)(p.lumb * 16384.0f);
    std::vector<int> plane((size_t)W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            plane[(size_t)y * W + x] = (lb * src.at(x, y, 2) + lg * src.at(x, y, 1) + lr * src.at(x, y, 0)) >> 14;
    const double w = p.p[1][0] * 0.45;
    const double opacity = p.p[kCombo][1] * 0.01;
    const float scale = 65535.0f / (2.0f * (float)k * (float)k);
    ImageRGB16 out(W, H, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int l0 = plane[(size_t)y * W + x];
            float sum[3] = {}, weights = 0.0f;
            int ky = -k;
            if (panorama && y - k < 0)
                ky = -y;
            for (; ky <= k && y + ky < H; ky += s) {
                if (y + ky < 0)
                    continue;
                const int h = p.lx[500 + ky];
                for (int kx = -h; kx <= h; kx += s) {
                    int xx = x + kx;
                    if (panorama)
                        xx = ((xx % W) + W) % W;
                    else if (xx < 0 || xx >= W)
                        continue;
                    const int steps = std::min(65535, (int)((float)(kx * kx + ky * ky) * scale));
                    const float distance = (float)std::exp(-(double)steps / 65535.0);
                    const int d = std::abs(plane[(size_t)(y + ky) * W + xx] - l0);
                    const float weight = distance * (1.0f / ((float)d * (1.0f / 65535.0f) + 0.001f));
                    for (int c = 0; c < 3; ++c)
                        sum[c] += weight * (float)src.at(xx, y + ky, c);
                    weights += weight;
                }
            }
            double m[3];
            for (int c = 0; c < 3; ++c) {
                const double i = (double)(int)(sum[c] / weights);
                m[c] = (i / 65535.0) * (i / 65535.0);
            }
            const double M = std::max(m[0], std::max(m[1], m[2]));
            double n[3] = {};
            if (M > 0.0)
                for (int c = 0; c < 3; ++c)
                    n[c] = m[c] / M;
            const double v = (n[0] + n[1] + n[2]) * 0.33333 + 1.0;
            for (int c = 0; c < 3; ++c) {
                const double base = src.at(x, y, c) / 65535.0;
                const double e = base * ((v - n[c]) * (v - n[c]) * w + (1.0 - w));
                out.at(x, y, c) = Store((float)(base * (1.0 - opacity) + e * opacity));
            }
        }
    return out;
}

// A picture with casts and edges: soft colour gradients and a bright block.
ImageRGB16 CastPicture(int width, int height)
{
    ImageRGB16 img(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool block = x > width / 3 && x < width / 2 && y > height / 4 && y < height * 3 / 4;
            img.at(x, y, 0) = (uint16_t)(block ? 60000 : 20000 + 1000 * x);
            img.at(x, y, 1) = (uint16_t)(block ? 52000 : 15000 + 900 * y);
            img.at(x, y, 2) = (uint16_t)(block ? 30000 : 40000 - 500 * x);
        }
    return img;
}
} // namespace

TEST(LocalWhitebalance, FollowsTheSlowReference)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = CastPicture(37, 23);
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(37, 23, 5);
    struct Case
    {
        const char *why;
        const ImageRGB16 *image;
        int radius, step; // the radius before it is cut to a multiple of the step
        bool panorama;
        float opacity;
        int k; // the radius the reference walks
    };
    const Case cases[] = {
        {"every sample of the window", &src, 5, 1, false, 100.0f, 5},
        {"every second sample: k cut to 4", &src, 5, 2, false, 100.0f, 4},
        {"noise, step 2, rows above the image start off the grid in panorama mode", &noise, 5, 2, true, 100.0f, 4},
        {"panorama mode wraps the columns", &src, 5, 1, true, 100.0f, 5},
        {"blended worker at 60 % opacity", &src, 5, 2, false, 60.0f, 4},
        {"radius position 0 is k = 1", &src, 0, 1, false, 100.0f, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        auto p = LocalRecord(c.radius, c.step, 1.0f);
        if (c.radius == 0) {
            p->p[0][0] = 0.0f;
            MP_calcKernelWidths(1, p.get());
        }
        p->p[kCombo][1] = c.opacity;
        const PanoramaScope scope(c.panorama);
        const ImageRGB16 expected = Reference(*c.image, *p, c.k, c.step, c.panorama);
        EXPECT_TRUE(testsupport::ImagesNear(expected, Apply(MP_calcPixelLocalWhitebalance, *c.image, *p), 1));
    }
}

TEST(LocalWhitebalance, UniformImagesGiveTheirKnownResult)
{
    testsupport::EnsureEngineStarted();
    struct Case
    {
        const char *why;
        uint16_t in[3];
        float strength;
        uint16_t out[3];
        int tolerance;
    };
    const Case cases[] = {
        {"strength 0 leaves a colour", {50000, 20000, 9000}, 0.0f, {50000, 20000, 9000}, 1},
        {"grey stays grey (the factor lies just below 1)", {30000, 30000, 30000}, 1.0f, {30000, 30000, 30000}, 1},
        // n = (1, 0.25, 0.25), v = 1.5: red x 0.6625, green and blue x 1.2531.
        {"a red cast is reduced", {65535, 32768, 32768}, 1.0f, {43416, 41062, 41062}, 2},
        {"black has no cast and stays black", {0, 0, 0}, 1.0f, {0, 0, 0}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const ImageRGB16 src = testsupport::MakeFlatRGB16(19, 13, c.in[0], c.in[1], c.in[2]);
        const ImageRGB16 out = Apply(MP_calcPixelLocalWhitebalance, src, *LocalRecord(4, 1, c.strength));
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(out.at(x, y, ch), c.out[ch], c.tolerance) << x << "," << y << " channel " << ch;
    }
}

// Left half red-cast, right half blue-cast, both of the same luminance:
// column 0 sees the right half across the seam only in panorama mode.
TEST(LocalWhitebalance, PanoramaModeAveragesAcrossTheSeam)
{
    testsupport::EnsureEngineStarted();
    const int width = 24, height = 9;
    ImageRGB16 src(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool left = x < width / 2;
            src.at(x, y, 0) = left ? 40000 : 20000;
            src.at(x, y, 1) = 30000;
            src.at(x, y, 2) = left ? 20000 : 40000;
        }
    const ImageRGB16 flatLeft = testsupport::MakeFlatRGB16(width, height, 40000, 30000, 20000);
    const auto p = LocalRecord(4, 1, 1.0f);
    for (bool panorama : {false, true}) {
        SCOPED_TRACE(panorama ? "panorama" : "clipped");
        const PanoramaScope scope(panorama);
        const ImageRGB16 out = Apply(MP_calcPixelLocalWhitebalance, src, *p);
        const ImageRGB16 alone = Apply(MP_calcPixelLocalWhitebalance, flatLeft, *p);
        for (int y = 0; y < height; ++y) {
            const bool same = out.at(0, y, 0) == alone.at(0, y, 0) && out.at(0, y, 2) == alone.at(0, y, 2);
            EXPECT_EQ(same, !panorama) << "row " << y;
        }
    }
}

TEST(LocalWhitebalance, RadiusFromAFileIsLimitedToTheWeightTable)
{
    testsupport::EnsureEngineStarted();
    // Position 3 would be k = 1500: rows past the 1001 x 1001 table and
    // past lx. It runs as k = 500, the largest radius.
    const ImageRGB16 src = CastPicture(23, 17);
    auto big = LocalRecord(500, 1, 1.0f);
    big->cpu_loopstep_mulitplier = 100.0f;
    auto huge = std::make_unique<MP_Params>(*big);
    huge->p[0][0] = 3.0f;
    EXPECT_EQ(Apply(MP_calcPixelLocalWhitebalance, src, *huge).pixels,
              Apply(MP_calcPixelLocalWhitebalance, src, *big).pixels);
}

} // namespace MP_calcPixelLocalWhitebalance_test
