// Building blocks of the slow tone-mapping references, written straight from
// the formulas (one pixel at a time, every weight evaluated directly) and
// shared by the kernels' tests: a parameter record, the window's samples in
// walking order, the weights, the tone compression before a kernel step and
// the common chain after it.
#pragma once

#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/support/TestImages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace tmref
{
constexpr float kUnit = 1.0f / 65535.0f;

// A record as the kernel runner completes it: `runnerRadius` is the radius it
// fills the footprint table for (trunc(p[0][0] * 500)).
inline std::unique_ptr<MP_Params> Record(float radiusSlider, int runnerRadius, int loopstep = 1)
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
    p->tmedgeprotectmul = 0.4f;
    p->tmedgeprotectexp = 0.7f;
    p->p[0][0] = radiusSlider;
    p->p[1][0] = 0.7f;
    p->p[2][0] = 0.6f; // light compression: highlights above l0 = 0.4 are compressed
    const float spline[12] = {0.0f, 0.3f, 0.2f, 0.6f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.7f};
    std::copy(spline, spline + 12, p->p[5]);
    p->p[6][1] = 100.0f;
    MP_calcKernelWidths(runnerRadius, p.get());
    return p;
}

// Radius, loop step and the worker the record selects.
struct Plan
{
    int radius, step;
    bool full, small;
};
inline Plan PlanOf(const MP_Params &p)
{
    const int R0 = (int)(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int step = p.loopstep + R0 / (int)p.cpu_loopstep_mulitplier;
    const int R = std::max(1, R0 - R0 % step);
    const bool full = (int)p.p[6][0] > 0 || p.p[6][1] * 0.01f < 1.0f;
    return {R, step, full, !full && R == 1};
}

// The 16-bit plane luminance with the record's global weights.
inline int PlaneLuminance(const testsupport::ImageRGB16 &src, const MP_Params &p, int x, int y)
{
    const int wr = (int)(p.lumr * 16384.0f), wg = (int)(p.lumg * 16384.0f), wb = (int)(p.lumb * 16384.0f);
    return (wr * src.at(x, y, 0) + wg * src.at(x, y, 1) + wb * src.at(x, y, 2)) >> 14;
}

struct Sample
{
    int x, y, kx, ky;
};
// The window of pixel (x, y) in walking order: the 3 x 3 neighbourhood with
// clamped rows and clamped (or, in panorama mode, wrapped) columns, or the
// footprint rows and columns on the loop-step grid.
inline std::vector<Sample> WindowOf(const Plan &plan, const MP_Params &p, int W, int H, int x, int y,
                                    bool panorama)
{
    std::vector<Sample> samples;
    if (plan.small) {
        for (int ky = -1; ky <= 1; ++ky)
            for (int kx = -1; kx <= 1; ++kx) {
                int sx = x + kx;
                if (panorama)
                    sx = sx < 0 ? W - 1 : (sx >= W ? 0 : sx);
                samples.push_back({std::clamp(sx, 0, W - 1), std::clamp(y + ky, 0, H - 1), kx, ky});
            }
        return samples;
    }
    const int R = plan.radius;
    const int kyStart = panorama && y - R < 0 ? -y : -R;
    for (int ky = kyStart; ky <= R; ky += plan.step) {
        if (y + ky < 0 || y + ky >= H)
            continue;
        const int h = p.lx[500 + ky];
        for (int kx = -h; kx <= h; kx += plan.step) {
            int sx = x + kx;
            if (panorama)
                sx = ((sx % W) + W) % W;
            else if (sx < 0 || sx >= W)
                continue;
            samples.push_back({sx, y + ky, kx, ky});
        }
    }
    return samples;
}

// exp(-min(65535, trunc((kx^2 + ky^2) scale)) / 65535).
inline float Spatial(int kx, int ky, float scale)
{
    const float e = (float)(kx * kx + ky * ky) * scale;
    return (float)std::exp(-(double)std::min(65535, (int)e) / 65535.0);
}
inline float Range(int d)
{
    return 1.0f / ((float)d * kUnit + 0.001f);
}

// Highlights above 1 - v (v = 0.99 x + 0.01 of the light compression x) are
// blended towards the channel's power 1.001 + 0.999 x.
inline void CompressTones(const MP_Params &p, float l0, const float *c0, float *c0b)
{
    const float lc = p.p[2][0];
    const float v = lc * 0.99f + 0.01f;
    const float t = (l0 - (1.0f - v)) / v;
    for (int c = 0; c < 3; ++c) {
        const float power = std::pow((float)((int)(c0[c] * 65535.0f)) * kUnit, 1.0f + 0.999f * lc + 0.001f);
        c0b[c] = t > 0.0f ? t * power + (1.0f - t) * c0[c] : c0[c];
    }
}

inline void Mix(float *ce, const float *base, float t)
{
    for (int c = 0; c < 3; ++c)
        ce[c] = base[c] * (1.0f - t) + ce[c] * t;
}

// The chain after the kernel step: brightness damping, dark compression, edge
// protection, gradation mask at `gradationIndex`, layer opacity (full
// worker), clamp and store into `out`.
inline void FinishChain(const MP_Params &p, const Plan &plan, float s, float l0, float g, int gradationIndex,
                        const float *c0, const float *c0b, float *ce, uint16_t *out)
{
    const float lumCe = ce[0] * p.lumr + ce[1] * p.lumg + ce[2] * p.lumb;
    Mix(ce, c0b, 1.0f - 0.7f * std::clamp(lumCe, 0.0f, 1.0f));
    Mix(ce, c0b, 1.0f - std::pow((0.5f - l0) * 2.0f, 6.0f));
    if (p.tmedgeprotectmul >= 0.001f) {
        const float e = (float)((int)(g * s * 65535.0f) & 0xffff) * kUnit;
        Mix(ce, c0b, 1.0f - std::pow(e, p.tmedgeprotectexp) * p.tmedgeprotectmul);
    }
    const float *sp = p.p[5];
    const float gradation = MP_cubicSpline((float)gradationIndex * kUnit, sp[0], sp[2], sp[4], sp[6], sp[8],
                                           sp[10], sp[1], sp[3], sp[5], sp[7], sp[9], sp[11], 1);
    Mix(ce, c0, gradation);
    const float opacity = p.p[6][1] * 0.01f;
    for (int c = 0; c < 3; ++c) {
        float r = plan.full ? (1.0f - opacity) * c0[c] + opacity * ce[c] : ce[c];
        r = std::clamp(r, 0.0f, 1.0f);
        out[c] = (uint16_t)(int)(r * 65535.0f);
    }
}
} // namespace tmref
