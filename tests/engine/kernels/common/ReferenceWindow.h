// Test support of the window kernels: a record for a radius, a textured test
// image, the curves the tests set, and the stepped window walked pixel by
// pixel, as the kernels define it, for slow in-test references: rows from -k on the
// loop-step grid (in panorama mode a window reaching above the image starts
// at row 0), columns -lx .. lx of the record's half widths, cut at the
// borders or, in panorama mode, wrapped around the width.
#pragma once

#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/support/TestImages.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

// A flat curve at 1, and one that rises and falls again.
inline constexpr float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
inline constexpr float kRampCurve[12] = {0.0f, 0.3f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 0.9f, 1.0f, 0.7f};

// The largest sample difference of two images of one size.
inline int MaxDiff(const testsupport::ImageRGB16 &a, const testsupport::ImageRGB16 &b)
{
    int d = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        d = std::max(d, std::abs((int)a.pixels[i] - (int)b.pixels[i]));
    return d;
}

// Kernel size and loop step of a record's radius slider, as the frame maps them.
inline void ReferenceRadius(const MP_Params &p, int &k, int &step)
{
    const int k0 = (int)(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    step = p.loopstep + k0 / (int)p.cpu_loopstep_mulitplier;
    k = std::max(1, k0 - k0 % step);
}

// Calls visit(column, row, dx, dy) for every sample of pixel (x, y) of a W x
// H image.
template <class Visit>
void ReferenceWindowWalk(int W, int H, int x, int y, int k, int step, const MP_Params &p, bool panorama,
                         Visit &&visit)
{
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
        for (int dx = x0; dx <= x1; dx += step)
            visit(((x + dx) % W + W) % W, y + dy, dx, dy);
    }
}

// The spatial weight of offset (dx, dy) at scale `scale` through the 16-bit
// exponential table, as the kernel weight table holds it.
inline float ReferenceSpatialWeight(int dx, int dy, float scale)
{
    return MP_ExpLut[std::min(65535, (int)((float)(dx * dx + dy * dy) * scale))];
}

// The bilateral weight walk: visit(column, row, q) with q = spatial weight
// (scale 65535 / (2 k^2)) x 1 / (|n - c| / 65535 + epsilon), n and c the
// luminances of the sample and the centre in `lum`.
template <class Visit>
void ReferenceBilateralWalk(const uint16_t *lum, int W, int H, int x, int y, int k, int step, const MP_Params &p,
                            bool panorama, Visit &&visit, float epsilon = 0.010000001f)
{
    const float w = 65535.0f / ((float)k * 2.0f * (float)k);
    const int c = lum[(size_t)y * W + x];
    ReferenceWindowWalk(W, H, x, y, k, step, p, panorama, [&](int column, int row, int dx, int dy) {
        const int v = lum[(size_t)row * W + column];
        const float q =
            ReferenceSpatialWeight(dx, dy, w) * (1.0f / ((float)std::abs(v - c) * (1.0f / 65535.0f) + epsilon));
        visit(column, row, q);
    });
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

// A kernel driver run out of place on a copy of `base`, into a fresh `out`.
using WindowDriver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);
inline int ApplyDriver(WindowDriver driver, const testsupport::ImageRGB16 &src, const MP_Params &base,
                       testsupport::ImageRGB16 &out)
{
    MP_Params params = base;
    out = testsupport::ImageRGB16(src.width, src.height, 3);
    return driver(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &params);
}

// The luminance plane the window kernels measure on: the record's weights in
// 14-bit fixed point, whatever the per-pixel option says.
inline std::vector<uint16_t> GlobalLuminance(const testsupport::ImageRGB16 &src, const MP_Params &p)
{
    const int wr = (int)(p.lumr * 16384), wg = (int)(p.lumg * 16384), wb = (int)(p.lumb * 16384);
    std::vector<uint16_t> lum((size_t)src.width * src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            lum[(size_t)y * src.width + x] =
                (uint16_t)((src.at(x, y, 0) * wr + src.at(x, y, 1) * wg + src.at(x, y, 2) * wb) >> 14);
    return lum;
}

// The curve of spline row `row` as the kernels' table jobs fill it.
inline std::vector<float> CurveOfRow(const MP_Params &p, int row)
{
    std::vector<float> curve(65536);
    const float *s = p.p[row];
    MP_calcSplineTable(0, 65536, curve.data(), s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                       s[11]);
    return curve;
}
