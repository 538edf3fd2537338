// What the enhance kernel tests share: a record as the kernel runner completes
// it, and a slow reference of the window each pixel looks at, written from
// the rules (one pixel at a time, every weight evaluated directly), with
// nothing shared with the drivers.
#pragma once

#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace enhancetest
{
using testsupport::ImageRGB16;

constexpr float kUnit = 1.0f / 65535.0f;

// `runnerRadius`: the radius the kernel runner fills the footprint for
// (trunc(p[0][0] * 500)); layer method 0 at full opacity.
inline std::unique_ptr<MP_Params> Record(float radiusSlider, int runnerRadius, int comboRow, int loopstep = 1)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = loopstep;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 4.0f;
    p->cpu_loopstep_mulitplier = 0.9f * 17.5f;
    p->p[0][0] = radiusSlider;
    p->p[comboRow][1] = 100.0f;
    MP_calcKernelWidths(runnerRadius, p.get());
    return p;
}

inline int Luminance(const MP_Params &p, const ImageRGB16 &img, int x, int y)
{
    const int wr = (int)(p.lumr * 16384.0f), wg = (int)(p.lumg * 16384.0f), wb = (int)(p.lumb * 16384.0f);
    return (wr * img.at(x, y, 0) + wg * img.at(x, y, 1) + wb * img.at(x, y, 2)) >> 14;
}

struct Sample
{
    int x, y;   // image position
    float w;    // spatial weight
};

// The samples of pixel (x, y) in walking order. `gauss`: weights
// exp(-(kx^2 + ky^2) / (2 r^2)); else the scale 1 / r^2.
inline std::vector<Sample> Window(const MP_Params &p, int W, int H, int x, int y, bool panorama, bool gauss)
{
    const int R0 = (int)(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int s = std::max(1, p.loopstep + R0 / (int)p.cpu_loopstep_mulitplier);
    const int r = std::max(1, R0 - R0 % s);
    const float scale = gauss ? 65535.0f / (2.0f * (float)r * (float)r) : 1.0f / (float)(r * r);
    int first = -r;
    while (first < -y)
        first += panorama ? 1 : s;
    std::vector<Sample> out;
    for (int ky = first; ky <= std::min(r, H - 1 - y); ky += s) {
        const int h = std::min<int>(p.lx[500 + ky], 500);
        for (int kx = -h; kx <= h; kx += s) {
            int sx = x + kx;
            if (panorama)
                sx = ((sx % W) + W) % W;
            else if (sx < 0 || sx >= W)
                continue;
            const int i = std::min(65535, (int)((float)(kx * kx + ky * ky) * scale));
            out.push_back({sx, y + ky, (float)std::exp(-(double)i / 65535.0)});
        }
    }
    return out;
}

inline float Reciprocal(int v)
{
    return 1.0f / ((float)std::abs(v) * kUnit + 0.001f);
}
inline float SignedPower(int v, float power)
{
    const float m = std::pow((float)std::abs(v) * kUnit, power);
    return v < 0 ? -m : m;
}

// Layer method 0 with opacity o (fraction), clamp, 16-bit store.
inline void Store(ImageRGB16 &out, int x, int y, const float *c, const float *e, float o)
{
    for (int ch = 0; ch < 3; ++ch) {
        const float v = o < 1.0f ? (1.0f - o) * c[ch] + o * e[ch] : e[ch];
        out.at(x, y, ch) = (uint16_t)(int)(std::clamp(v, 0.0f, 1.0f) * 65535.0f);
    }
}
// A row of the reference comparisons of the kernels with a detail row.
struct DetailCase
{
    const char *why;
    float detail; // p[1][0]
    int loopstep;
    float opacity; // %, below 100 the full worker
    bool panorama;
};

using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// The engine started and panorama mode off around every test.
class EnhanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    // Runs the driver on a copy of the record (it prepares its geometry row
    // in place) into a new image.
    static ImageRGB16 Apply(Driver driver, const ImageRGB16 &src, const MP_Params &base)
    {
        MP_Params p = base;
        ImageRGB16 out(src.width, src.height, 3);
        EXPECT_EQ(driver(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &p), MP_SUCCESS);
        return out;
    }

    // The same bytes at every thread count and in place as out of place.
    static void ExpectSameEverywhere(Driver driver, const ImageRGB16 &src, const MP_Params &p)
    {
        EXPECT_TRUE(testsupport::SameAtThreadCounts([&] { return testsupport::BytesOf(Apply(driver, src, p).pixels); }));
        EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(testsupport::BytesOf(src.pixels), [&](const void *s, void *d) {
            MP_Params record = p;
            return driver(src.width, src.height, (uint16_t *)s, (uint16_t *)d, 6, 6, &record);
        }));
    }
};
} // namespace enhancetest
