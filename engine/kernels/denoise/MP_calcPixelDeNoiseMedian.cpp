// Median denoise: every channel moves towards the median of that channel over
// the 3 x 3 window by the share n, and the mask curve (at the pixel's
// luminance) decides how much of that reaches the pixel. With n = 1 and the
// curve at 1 it is the plain 3 x 3 median the hot-pixel removal relies on.
// Rows: 0 share n, 1 mask curve, 2 layer method and opacity, 3 geometry sets.
#include "engine/kernels/denoise/DenoiseKernels.h"

#include "engine/kernels/denoise/DenoiseFrame.h"
#include "engine/kernels/denoise/DenoiseWindow.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>

namespace
{
constexpr int kGeometryRow = MP_DENOISE_MEDIAN_GEOMETRY_ROW;
constexpr int kLayerRow = 2;
constexpr int kCurveRow = MP_DENOISE_MEDIAN_CURVE_ROW;
constexpr float kUnit = 1.0f / 65535.0f;
// Pixels per chunk of a row; the sorted column triples of one chunk live in
// fixed arrays on the job's stack.
constexpr int kChunk = 256;

// The three window rows of a column sorted: low, middle, high per channel.
// Column j stands for image column x0 - 1 + j (clamped or wrapped).
struct ChunkTriples
{
    uint16_t lo[3][kChunk + 2];
    uint16_t mid[3][kChunk + 2];
    uint16_t hi[3][kChunk + 2];
};

inline void sortColumn(const uint16_t *const rows[3], ChunkTriples &t, int j, int x)
{
    for (int ch = 0; ch < 3; ++ch) {
        const uint16_t a = rows[0][3 * x + ch], b = rows[1][3 * x + ch], c = rows[2][3 * x + ch];
        t.lo[ch][j] = MP_DenoiseMin3(a, b, c);
        t.mid[ch][j] = MP_DenoiseMed3(a, b, c);
        t.hi[ch][j] = MP_DenoiseMax3(a, b, c);
    }
}

// The median of the window centred on chunk column j: the largest of the
// column minima, the median of the column medians and the smallest of the
// column maxima hold the median between them.
inline uint16_t windowMedian(const ChunkTriples &t, int ch, int j)
{
    return MP_DenoiseMed3(MP_DenoiseMax3(t.lo[ch][j - 1], t.lo[ch][j], t.lo[ch][j + 1]),
                          MP_DenoiseMed3(t.mid[ch][j - 1], t.mid[ch][j], t.mid[ch][j + 1]),
                          MP_DenoiseMin3(t.hi[ch][j - 1], t.hi[ch][j], t.hi[ch][j + 1]));
}

// The curve index of the plain workers: the 16-bit luminance truncated, taken
// modulo 65536; weights outside the data model (negative, NaN) read entry 0.
inline int plainLevel(const MP_Params &p, const float *c)
{
    const float l = (c[1] * p.lumg + c[0] * p.lumr) + c[2] * p.lumb;
    return l > 0.0f && l < 2147483520.0f ? (int)l & 0xffff : 0;
}

inline float maskOf(int level)
{
    const float m = MP_CurveLut[level];
    return m < 1.0f ? m : 1.0f; // at or above 1: the mixed value alone
}

template <bool Blend> void rows(MP_Job job)
{
    const DenoiseJobBlock &b = job.blockAs<DenoiseJobBlock>();
    const MP_Params &p = *job.params;
    const float n = b.noiseFactor;
    const size_t stride = (size_t)b.width * 3;
    ChunkTriples t;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *const window[3] = {b.source + (size_t)(y > 0 ? y - 1 : 0) * stride,
                                           b.source + (size_t)y * stride,
                                           b.source + (size_t)(y + 1 < b.height ? y + 1 : b.height - 1) * stride};
        uint16_t *out = b.target + (size_t)y * stride;
        for (int x0 = 0; x0 < b.width; x0 += kChunk) {
            const int count = std::min(kChunk, b.width - x0);
            sortColumn(window, t, 0, MP_OpWindowColumn(x0 - 1, b.width, b.panorama));
            for (int j = 1; j <= count; ++j)
                sortColumn(window, t, j, x0 + j - 1);
            sortColumn(window, t, count + 1, MP_OpWindowColumn(x0 + count, b.width, b.panorama));
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                const uint16_t *in = window[1] + 3 * x;
                uint16_t *o = out + 3 * x;
                if (!Blend) {
                    // 16-bit units; for n and the curve in 0..1 the result stays in range,
                    // a record outside the data model is clamped rather than wrapped.
                    const float c[3] = {(float)in[0], (float)in[1], (float)in[2]};
                    const float m = maskOf(plainLevel(p, c));
                    for (int ch = 0; ch < 3; ++ch) {
                        const float mixed = (float)windowMedian(t, ch, i + 1) * n + (1.0f - n) * c[ch];
                        const float v = m < 1.0f ? m * mixed + (1.0f - m) * c[ch] : mixed;
                        o[ch] = v > 0.0f ? (v < 65535.0f ? (uint16_t)(int)v : (uint16_t)65535) : (uint16_t)0;
                    }
                    continue;
                }
                const float c[3] = {in[0] * kUnit, in[1] * kUnit, in[2] * kUnit};
                const float g = MP_OpGeometryOpacity(x, y, kGeometryRow, b, p);
                if (g <= 0.0f) {
                    MP_OpWriteBase(c, o); // outside every set: the source, through the float round trip
                    continue;
                }
                const float lum = (c[1] * p.lumg + c[0] * p.lumr) + c[2] * p.lumb;
                const float m = maskOf(MP_OpLutIndexOf(lum));
                float f[3];
                for (int ch = 0; ch < 3; ++ch) {
                    const float mixed = (float)windowMedian(t, ch, i + 1) * n * kUnit + (1.0f - n) * c[ch];
                    f[ch] = m < 1.0f ? m * mixed + (1.0f - m) * c[ch] : mixed;
                }
                MP_OpBlendEffect(c, f, g, b, o);
            }
        }
    }
}

void MP_calcPixelDeNoiseMedian_Lut(MP_Job job)
{
    const float *s = job.params->p[kCurveRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
}

// The panorama variants differ only in how the window's outer columns are
// found (MP_OpWindowColumn wraps them); the frame's block carries the mode.
void MP_calcPixelDeNoiseMedian_Rows(MP_Job job)
{
    rows<false>(job);
}
void MP_calcPixelDeNoiseMedian_RowsPano(MP_Job job)
{
    rows<false>(job);
}
void MP_calcPixelDeNoiseMedian_RowsBlend(MP_Job job)
{
    rows<true>(job);
}
void MP_calcPixelDeNoiseMedian_RowsBlendPano(MP_Job job)
{
    rows<true>(job);
}

void plainWorker(MP_Job job)
{
    if (job.blockAs<DenoiseJobBlock>().panorama)
        MP_calcPixelDeNoiseMedian_RowsPano(job);
    else
        MP_calcPixelDeNoiseMedian_Rows(job);
}
void blendWorker(MP_Job job)
{
    if (job.blockAs<DenoiseJobBlock>().panorama)
        MP_calcPixelDeNoiseMedian_RowsBlendPano(job);
    else
        MP_calcPixelDeNoiseMedian_RowsBlend(job);
}
void fillSlots(DenoiseJobBlock &b, const MP_Params &p)
{
    b.noiseFactor = p.p[0][0];
}

const SDenoiseKernel kMedian = {
    kGeometryRow, kLayerRow, MP_calcPixelDeNoiseMedian_Lut, DenoiseLutJobs::AtMostSixteen, plainWorker, blendWorker,
    8,            fillSlots,
};
} // namespace

int MP_calcPixelDeNoiseMedian(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runDenoiseKernel(kMedian, width, height, source, destination, params);
}
