// What the tests of the window denoisers share: the record as the kernel
// runner completes it, a run through the dispatcher, and a slow reference of
// the stepped window written from its rules (a loop raising the first row and
// column by the step, not the closed form the kernels use).
#pragma once

#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelDispatch.h"
#include "engine/pipeline/MP_KernelParams.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Tables.h"
#include "tests/engine/kernels/denoise/DenoiseTest.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

// Full quality (kernel-size multiplier 1), so that the window sizes the
// tests name are the ones the kernels use; restored afterwards.
class DenoiseWindowTest : public DenoiseTest
{
protected:
    void SetUp() override
    {
        DenoiseTest::SetUp();
        m_fQuality = MP_UI_GetQuality();
        MP_UI_SetQuality(1.0f);
    }
    void TearDown() override
    {
        MP_UI_SetQuality(m_fQuality);
        DenoiseTest::TearDown();
    }

private:
    float m_fQuality = 1.0f;
};

namespace denoisewindow
{
using testsupport::ImageRGB16;

// A record with radius r, strength s, the mask curve flat at `curve`, layer
// method 0 at `opacity` percent and the usual luminance weights.
inline std::unique_ptr<MP_Params> Record(float radius, float strength, float curve = 1.0f, float opacity = 100.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    for (int i = 0; i < 6; ++i) {
        p->p[MP_DENOISE_WINDOW_CURVE_ROW][2 * i] = 0.2f * (float)i;
        p->p[MP_DENOISE_WINDOW_CURVE_ROW][2 * i + 1] = curve;
    }
    p->p[3][1] = opacity;
    return p;
}

// The record completed for `kernel` on this image, as the kernel runner does.
inline std::unique_ptr<MP_Params> Completed(const char *kernel, const MP_Params &record, int width, int height)
{
    auto p = std::make_unique<MP_Params>(record);
    MP_CompleteKernelParams(*MP_FindKernel(kernel), width, height, *p);
    return p;
}

// Runs `kernel` through the dispatcher with a completed copy of `record`;
// `current` is the destination's content on entry (recover reads it).
inline ImageRGB16 RunKernel(const char *kernel, const MP_Params &record, const ImageRGB16 &source,
                      const ImageRGB16 *current = nullptr)
{
    auto params = Completed(kernel, record, source.width, source.height);
    ImageRGB16 out = current ? *current : ImageRGB16(source.width, source.height, 3);
    EXPECT_EQ(MP_calcPixelDispatch(kernel, source.width, source.height, const_cast<uint16_t *>(source.data()),
                                   out.data(), 6, 6, params.get(), -1, 0.0f, 1.0f),
              0);
    return out;
}

// The record's luminance plane: (R wr + G wg + B wb) >> 14, w = trunc(lum * 16384).
inline std::vector<int> Plane(const ImageRGB16 &img, const MP_Params &p)
{
    const int wr = (int)(p.lumr * 16384.0f), wg = (int)(p.lumg * 16384.0f), wb = (int)(p.lumb * 16384.0f);
    std::vector<int> plane((size_t)img.width * img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            plane[(size_t)y * img.width + x] =
                (img.at(x, y, 0) * wr + img.at(x, y, 1) * wg + img.at(x, y, 2) * wb) >> 14;
    return plane;
}

// Gaussian weight of offset (dx, dy) for kernel size k: exp(-min(trunc(d^2 q), 65535) / 65535).
inline float Gauss(int k, int dx, int dy)
{
    const float q = 65535.0f / (float)(2 * k * k);
    const float e = (float)(dx * dx + dy * dy) * q;
    return MP_ExpLut[e >= 65535.0f ? 65535 : (int)e];
}

// Calls f(dx, dy, sx, sy) for every sample of pixel (x, y)'s window: rows -k
// raised by s until inside (in panorama mode from row 0 when the window
// reaches above the image), columns -h raised by s until inside, h from the
// record's half-widths; in panorama mode every column, wrapped.
template <class F>
void ForEachSample(const MP_Params &p, int width, int height, int k, int s, bool panorama, int x, int y, F f)
{
    int y1 = -k;
    if (panorama && y - k < 0)
        y1 = -y;
    while (y + y1 < 0)
        y1 += s;
    const int y2 = y + k < height - 1 ? k : height - 1 - y;
    for (int dy = y1; dy <= y2; dy += s) {
        const int h = std::min<int>(p.lx[MP_MAX_KERNEL_HEIGHT + dy], 500);
        if (panorama) {
            for (int dx = -h; dx <= h; dx += s)
                f(dx, dy, ((x + dx) % width + width) % width, y + dy);
            continue;
        }
        int x1 = -h;
        while (x + x1 < 0)
            x1 += s;
        const int x2 = x + h < width - 1 ? h : width - 1 - x;
        for (int dx = x1; dx <= x2; dx += s)
            f(dx, dy, x + dx, y + dy);
    }
}

// A grey image with a little seeded colour noise.
inline ImageRGB16 NoisyGrey(int width, int height, uint32_t seed, int amplitude)
{
    ImageRGB16 img = testsupport::MakeNoiseRGB16(width, height, seed);
    for (uint16_t &v : img.pixels)
        v = (uint16_t)(30000 + (int)v % (2 * amplitude + 1) - amplitude);
    return img;
}

} // namespace denoisewindow
