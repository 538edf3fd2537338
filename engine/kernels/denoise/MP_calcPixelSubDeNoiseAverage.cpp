// Smoothing sub-step after tone mapping: every pixel moves towards the mean of
// its 3 x 3 neighbourhood by strength x weight x (1 - H), H being how far its
// luminance lies from a mix of its own and the neighbourhood's mean
// luminance. Works in 16-bit units. Rows: 0 strength s, 1 weight a, 2
// geometry sets.
#include "engine/kernels/denoise/DenoiseKernels.h"

#include "engine/kernels/denoise/DenoiseFrame.h"
#include "engine/runtime/core/MP_Math.h"

#include <cstdlib>

namespace
{
constexpr int kSubDeNoiseAverageGeometryRow = MP_SUB_DENOISE_AVERAGE_GEOMETRY_ROW;
constexpr float kSubDeNoiseAverageUnit = MP_FROM16;

struct SubContext
{
    const uint16_t *rows[3]; // y - 1, y, y + 1 (clamped; see `rowUsed`)
    bool rowUsed[3];         // panorama mode leaves out rows outside the image
    int64_t wr, wg, wb;
    int u;                   // trunc(a * 16384)
    float a, s;
};

SubContext subContext(const DenoiseJobBlock &b, const MP_Params &p, int y)
{
    const size_t stride = (size_t)b.width * 3;
    SubContext sc;
    sc.rows[0] = b.source + (size_t)(y > 0 ? y - 1 : 0) * stride;
    sc.rows[1] = b.source + (size_t)y * stride;
    sc.rows[2] = b.source + (size_t)(y + 1 < b.height ? y + 1 : b.height - 1) * stride;
    // Normal mode counts a clamped row again; panorama mode leaves it out.
    sc.rowUsed[0] = !b.panorama || y > 0;
    sc.rowUsed[1] = true;
    sc.rowUsed[2] = !b.panorama || y + 1 < b.height;
    // The fixed-point weights are limited (luminance weights to -1..1, the
    // weight to -16..16, far beyond what the pipeline passes) so the 64-bit
    // sums below cannot overflow on a damaged record; NaN reads as 0.
    const auto limited = [](float v, float bound) { return v > -bound ? (v < bound ? v : bound) : (v < 0.0f ? -bound : 0.0f); };
    sc.wr = MP_TruncToInt(limited(p.lumr, 1.0f) * 16383.0f);
    sc.wg = MP_TruncToInt(limited(p.lumg, 1.0f) * 16383.0f);
    sc.wb = MP_TruncToInt(limited(p.lumb, 1.0f) * 16383.0f);
    sc.a = b.weight;
    sc.s = b.strength;
    sc.u = MP_TruncToInt(limited(b.weight, 16.0f) * 16384.0f);
    return sc;
}

// v / n truncated toward zero. The window always has three rows or three
// columns and one to three of the other, so n is 3, 6 or 9; division by a
// constant is a multiplication, by a variable a slow divide.
inline int64_t divideByCount(int64_t v, int n)
{
    return n == 9 ? v / 9 : (n == 6 ? v / 6 : v / 3);
}

// The pulled value of the pixel at column x before the store (steps 1 to 8),
// per channel into `v`; `c` receives the centre's samples.
inline void pulled(const DenoiseJobBlock &b, const SubContext &sc, int x, float *v, int *c)
{
    // 2.-3. Window and channel sums. Normal mode: three rows, the columns
    // beside x only inside the image. Panorama mode: three wrapped columns,
    // the rows present.
    int columns[3] = {x - 1, x, x + 1};
    bool columnUsed[3] = {true, true, true};
    if (b.panorama) {
        columns[0] = MP_OpWindowColumn(x - 1, b.width, true);
        columns[2] = MP_OpWindowColumn(x + 1, b.width, true);
    } else {
        columnUsed[0] = x > 0;
        columnUsed[2] = x + 1 < b.width;
    }
    int64_t S[3] = {0, 0, 0};
    int n = 0;
    for (int r = 0; r < 3; ++r) {
        if (!sc.rowUsed[r])
            continue;
        for (int k = 0; k < 3; ++k) {
            if (!columnUsed[k])
                continue;
            const uint16_t *q = sc.rows[r] + 3 * columns[k];
            S[0] += q[0];
            S[1] += q[1];
            S[2] += q[2];
            ++n;
        }
    }
    const uint16_t *centre = sc.rows[1] + 3 * x;
    for (int ch = 0; ch < 3; ++ch)
        c[ch] = centre[ch];
    // 1. and 4.-5. Luminance of the centre, mean luminance M, reference X. The
    // sums run in 64 bits: nine bright pixels times the weights pass 2^31.
    const int64_t Lc = (c[0] * sc.wr + c[1] * sc.wg + c[2] * sc.wb) >> 14;
    const int64_t M = divideByCount(S[0] * sc.wr + S[1] * sc.wg + S[2] * sc.wb, n) >> 14;
    const int64_t X = divideByCount(((16384 - (int64_t)sc.u) * Lc + (int64_t)sc.u * M) >> 14, n);
    const int64_t d = Lc - X;
    // 6.-8. Distance share H, the two factors and the pull.
    const float invN = 1.0f / (float)n;
    const float H = (float)(d < 0 ? -d : d) * invN * kSubDeNoiseAverageUnit;
    const float A = invN * sc.a * (1.0f - H) * sc.s;
    const float B = 1.0f - sc.s + ((1.0f - sc.a) * (1.0f - H) + H) * sc.s;
    for (int ch = 0; ch < 3; ++ch)
        v[ch] = (float)S[ch] * A + (float)c[ch] * B;
}

// The value as a 16-bit sample: truncated and clamped to 0..65535. A weight
// above 1 (the pipeline passes up to about 1.43) can pull beyond the range;
// keeping only the low 16 bits would wrap a bright pixel to black.
inline uint16_t toSample16(float v)
{
    return v > 0.0f ? (v < 65535.0f ? (uint16_t)(int)v : (uint16_t)65535) : (uint16_t)0;
}

template <bool Blend> void rowsSubDeNoiseAverage(MP_Job job)
{
    const DenoiseJobBlock &b = job.blockAs<DenoiseJobBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const SubContext sc = subContext(b, p, y);
        uint16_t *out = b.target + (size_t)y * b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            uint16_t *o = out + 3 * x;
            float g = 1.0f;
            if (Blend) {
                g = MP_OpGeometryOpacity(x, y, kSubDeNoiseAverageGeometryRow, b, p);
                if (g <= 0.0f) {
                    const uint16_t *in = sc.rows[1] + 3 * x;
                    o[0] = in[0];
                    o[1] = in[1];
                    o[2] = in[2];
                    continue;
                }
            }
            float v[3];
            int c[3];
            pulled(b, sc, x, v, c);
            if (Blend && g < 1.0f)
                for (int ch = 0; ch < 3; ++ch)
                    v[ch] = (1.0f - g) * (float)c[ch] + g * v[ch];
            for (int ch = 0; ch < 3; ++ch)
                o[ch] = toSample16(v[ch]);
        }
    }
}

void MP_calcPixelSubDeNoiseAverage_Rows(MP_Job job)
{
    rowsSubDeNoiseAverage<false>(job);
}

void MP_calcPixelSubDeNoiseAverage_RowsBlend(MP_Job job)
{
    rowsSubDeNoiseAverage<true>(job);
}

void fillSlotsSubDeNoiseAverage(DenoiseJobBlock &b, const MP_Params &p)
{
    b.weight = p.p[1][0];
    b.strength = p.p[0][0];
}

// No layer row: the geometry sets alone choose the worker.
const SDenoiseKernel kSubAverage = {
    kSubDeNoiseAverageGeometryRow,
    -1,
    nullptr,
    DenoiseLutJobs::ThreadCount,
    MP_calcPixelSubDeNoiseAverage_Rows,
    MP_calcPixelSubDeNoiseAverage_RowsBlend,
    8,
    fillSlotsSubDeNoiseAverage,
    nullptr,
    false,
};
} // namespace

int MP_calcPixelSubDeNoiseAverage(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runDenoiseKernel(kSubAverage, width, height, source, destination, params);
}
