// What the local-contrast and gradient HD tests share: the mask curves they
// set, the largest sample difference of two images, the engine started.
#pragma once

#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

// A flat curve at 1, and one that rises and falls again.
inline constexpr float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
inline constexpr float kRampCurve[12] = {0.0f, 0.3f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 0.9f, 1.0f, 0.7f};

inline int MaxDiff(const testsupport::ImageRGB16 &a, const testsupport::ImageRGB16 &b)
{
    int d = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        d = std::max(d, std::abs((int)a.pixels[i] - (int)b.pixels[i]));
    return d;
}

// The record local contrast de-noises with: the caller's with a fixed
// strength, a flat curve at 1, no layer method and no geometry sets.
inline MP_Params DenoiseRecordOf(const MP_Params &p)
{
    MP_Params local = p;
    local.p[0][0] = 0.5f;
    std::copy(kFlatCurve, kFlatCurve + 12, local.p[1]);
    local.p[2][0] = 0.0f;
    local.p[2][1] = 100.0f;
    std::fill(local.p[3], local.p[3] + MP_MAX_PARAMETERSETS, 0.0f);
    return local;
}

// A zeroed record whose radius slider (row 0) gives kernel size k at preview
// scale `preview`, the window widths filled for it as the kernel runner
// fills them.
inline std::unique_ptr<MP_Params> RadiusRecord(int k, float preview = 1.0f, int loopstep = 1)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = loopstep;
    p->cpu_loopstep_mulitplier = 1000.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->previewscalingfactor = preview;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = ((float)k + 0.5f) / (500.0f * preview);
    MP_calcKernelWidths(std::max(1, k), p.get());
    return p;
}

// Patches of texture on a smooth ramp, so a texture mask spans its range.
inline testsupport::ImageRGB16 TexturedNoise(int w, int h, unsigned seed)
{
    testsupport::ImageRGB16 img(w, h, 3);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool textured = ((x / 6) + (y / 5)) % 2 == 0;
            for (int c = 0; c < 3; ++c) {
                const int base = 8000 + x * 900 + c * 2500;
                const int noise = textured ? (int)(rng() % 12000) : 0;
                img.at(x, y, c) = (uint16_t)std::min(65535, base + noise);
            }
        }
    return img;
}

// The bilateral mean's window walked pixel by pixel, as the kernels define
// it: calls visit(column, row, q) for every sample of pixel (x, y) over the
// W x H luminance plane `lum` (q = spatial x range weight), window radius k,
// loop step `step`, row half widths from the record's lx.
template <class Visit>
void ReferenceBilateralWalk(const uint16_t *lum, int W, int H, int x, int y, int k, int step, const MP_Params &p,
                            bool panorama, Visit &&visit)
{
    const float w = 65535.0f / ((float)k * 2.0f * (float)k);
    const int c = lum[(size_t)y * W + x];
    int y0 = -k;
    if (panorama && y - k < 0)
        y0 = -y; // the top row, off the grid
    while (y + y0 < 0)
        y0 += step;
    const int y1 = y + k < H - 1 ? k : H - 1 - y;
    for (int dy = y0; dy <= y1; dy += step) {
        const int h = p.lx[500 + dy];
        int x0 = -h;
        while (!panorama && x + x0 < 0)
            x0 += step;
        const int x1 = panorama || x + h < W - 1 ? h : W - 1 - x;
        for (int dx = x0; dx <= x1; dx += step) {
            const int column = ((x + dx) % W + W) % W;
            const int v = lum[(size_t)(y + dy) * W + column];
            const float spatial = MP_ExpLut[std::min(65535, (int)((float)(dx * dx + dy * dy) * w))];
            const float q = spatial * (1.0f / ((float)std::abs(v - c) * (1.0f / 65535.0f) + 0.010000001f));
            visit(column, y + dy, q);
        }
    }
}

// Kernel size and loop step of a record's radius slider, as the frame maps them.
inline void ReferenceRadius(const MP_Params &p, int &k, int &step)
{
    const int k0 = (int)(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    step = p.loopstep + k0 / (int)p.cpu_loopstep_mulitplier;
    k = std::max(1, k0 - k0 % step);
}

class LocalContrastFixture : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
