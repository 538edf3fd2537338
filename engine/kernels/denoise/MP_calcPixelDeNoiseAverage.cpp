// Average denoise: every pixel moves towards the mean of its 3 x 3
// neighbourhood by 1 - W, where W is the mean of the eight neighbours'
// weights (d / 65535)^(s + 0.005) over their luminance difference d from the
// pixel; flat areas are smoothed, edges kept. Rows: 0 strength s, 1 mask
// curve, 2 layer method and opacity, 3 geometry sets.
#include "engine/kernels/denoise/DenoiseKernels.h"

#include "engine/kernels/denoise/DenoiseFrame.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kDeNoiseAverageGeometryRow = MP_DENOISE_AVERAGE_GEOMETRY_ROW;
constexpr int kDeNoiseAverageLayerRow = 2;
constexpr int kDeNoiseAverageCurveRow = MP_DENOISE_AVERAGE_CURVE_ROW;
constexpr float kDeNoiseAverageUnit = MP_FROM16;
// 1/9 and 1/(9 * 65535) in single precision: the mean of the nine window
// samples, and that mean in 0..1 straight from the integer channel sum.
constexpr float kNinth = 0.11111111f;
constexpr float kNinthUnit = 1.6954469e-06f;
// Pixels per chunk of a row: the three rows' neighbour luminances and column
// sums of one chunk live in fixed arrays on the job's stack.
constexpr int kDeNoiseAverageChunk = 256;

// What one row of pixels needs: the three window rows, the neighbour
// luminance weights in 14-bit fixed point and the float weights of the
// pixel's own luminance.
struct RowContext
{
    const uint16_t *rows[3]; // y - 1, y, y + 1, clamped
    unsigned wr, wg, wb; // 0..16383
    float lumr, lumg, lumb;
};

// Per chunk: column j stands for image column x0 - 1 + j (clamped or
// wrapped), j = 0 .. n + 1.
struct ChunkSums
{
    int lum[3][kDeNoiseAverageChunk + 2];  // neighbour luminance per window row
    int sum[3][kDeNoiseAverageChunk + 2];  // per channel: the three window rows added
};

inline void addColumn(const RowContext &rc, ChunkSums &cs, int j, int x)
{
    int s[3] = {0, 0, 0};
    for (int r = 0; r < 3; ++r) {
        const uint16_t *p = rc.rows[r] + 3 * x;
        // Unsigned: three full channels at the largest weights pass 2^31.
        cs.lum[r][j] = (int)((p[0] * rc.wr + p[1] * rc.wg + p[2] * rc.wb) >> 14);
        s[0] += p[0];
        s[1] += p[1];
        s[2] += p[2];
    }
    for (int c = 0; c < 3; ++c)
        cs.sum[c][j] = s[c];
}

void fillChunkDeNoiseAverage(const RowContext &rc, ChunkSums &cs, int x0, int n, int width, bool panorama)
{
    addColumn(rc, cs, 0, MP_OpWindowColumn(x0 - 1, width, panorama));
    for (int j = 1; j <= n; ++j)
        addColumn(rc, cs, j, x0 + j - 1);
    addColumn(rc, cs, n + 1, MP_OpWindowColumn(x0 + n, width, panorama));
}

// The pixel's luminance as a table index: trunc(lum * 65535). Weights within
// the data model keep it inside 0..65535; the limit (NaN to 0) keeps a record
// outside it from indexing beyond the tables. The index MP_OpLutIndexOf gives,
// written out so that the hot loop makes no call.
inline int levelOf(const RowContext &rc, const float *c)
{
    const float l = ((c[1] * rc.lumg + c[0] * rc.lumr) + c[2] * rc.lumb) * 65535.0f;
    return l > 0.0f ? (l < 65535.0f ? (int)l : 65535) : 0;
}

// Steps 4 and 5: the mean W of the eight neighbour weights of the pixel at
// chunk column j, in the window's row order.
inline float neighbourWeight(const ChunkSums &cs, int j, int level)
{
    const float *w = MP_SharedLut;
    float sum = 0.0f;
    sum += w[(unsigned)std::abs(level - cs.lum[0][j - 1]) & 0xffffu];
    sum += w[(unsigned)std::abs(level - cs.lum[0][j]) & 0xffffu];
    sum += w[(unsigned)std::abs(level - cs.lum[0][j + 1]) & 0xffffu];
    sum += w[(unsigned)std::abs(level - cs.lum[1][j - 1]) & 0xffffu];
    sum += w[(unsigned)std::abs(level - cs.lum[1][j + 1]) & 0xffffu];
    sum += w[(unsigned)std::abs(level - cs.lum[2][j - 1]) & 0xffffu];
    sum += w[(unsigned)std::abs(level - cs.lum[2][j]) & 0xffffu];
    sum += w[(unsigned)std::abs(level - cs.lum[2][j + 1]) & 0xffffu];
    return sum * kNinth;
}

// Steps 6 and 7: f = (1 - W) x mean + W x c, the mean taken from the integer
// channel sum of the nine window samples.
inline float filteredChannel(const ChunkSums &cs, int ch, int j, float W, float c)
{
    const int S = cs.sum[ch][j - 1] + cs.sum[ch][j] + cs.sum[ch][j + 1];
    return (float)S * ((1.0f - W) * kNinthUnit) + W * c;
}

RowContext rowContext(const DenoiseJobBlock &b, const MP_Params &p, int y)
{
    const size_t stride = (size_t)b.width * 3;
    RowContext rc;
    rc.rows[0] = b.source + (size_t)(y > 0 ? y - 1 : 0) * stride;
    rc.rows[1] = b.source + (size_t)y * stride;
    rc.rows[2] = b.source + (size_t)(y + 1 < b.height ? y + 1 : b.height - 1) * stride;
    // Weights outside 0..1 lie outside the data model; limited so that the
    // fixed-point sums stay defined.
    rc.wr = (unsigned)MP_ClampI(MP_TruncToInt(p.lumr * 16383.0f), 0, 16383);
    rc.wg = (unsigned)MP_ClampI(MP_TruncToInt(p.lumg * 16383.0f), 0, 16383);
    rc.wb = (unsigned)MP_ClampI(MP_TruncToInt(p.lumb * 16383.0f), 0, 16383);
    rc.lumr = p.lumr;
    rc.lumg = p.lumg;
    rc.lumb = p.lumb;
    return rc;
}

inline MP_Int4 load4DeNoiseAverage(const int *p)
{
    MP_Int4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline MP_Float4 load4DeNoiseAverage(const float *p)
{
    MP_Float4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The plain worker on one chunk, in loops that each do one kind of work:
// colours and luminance levels, table reads (neighbour weights and mask
// curve), the filter and mask per channel, and the interleaved store; all but
// the table reads run on vector lanes. The chunk's sums past its last column
// are zeroed for the lanes beyond it.
void plainChunkDeNoiseAverage(const RowContext &rc, ChunkSums &cs, int x0, int n, uint16_t *out)
{
    float c[3][kDeNoiseAverageChunk];
    int level[kDeNoiseAverageChunk];
    float W[kDeNoiseAverageChunk];
    float mask[kDeNoiseAverageChunk];
    const uint16_t *in = rc.rows[1] + 3 * x0;
    for (int i = 0; i < n; ++i) {
        for (int ch = 0; ch < 3; ++ch)
            c[ch][i] = in[3 * i + ch] * kDeNoiseAverageUnit;
        const float pixel[3] = {c[0][i], c[1][i], c[2][i]};
        level[i] = levelOf(rc, pixel);
    }
    for (int i = 0; i < n; ++i) {
        W[i] = neighbourWeight(cs, i + 1, level[i]);
        mask[i] = MP_CurveLut[level[i]];
    }
    // Four pixels per step (MP_Lanes.h: each lane does the scalar operations
    // in the same order). The lanes past the chunk's end compute on zeros.
    const int lanes = (n + 3) & ~3;
    for (int i = n; i < lanes; ++i) {
        c[0][i] = c[1][i] = c[2][i] = W[i] = mask[i] = 0.0f;
        cs.sum[0][i + 2] = cs.sum[1][i + 2] = cs.sum[2][i + 2] = 0;
    }
    uint16_t result[3][kDeNoiseAverageChunk];
    for (int ch = 0; ch < 3; ++ch)
        for (int i = 0; i < lanes; i += 4) {
            const MP_Int4 S = load4DeNoiseAverage(cs.sum[ch] + i) + load4DeNoiseAverage(cs.sum[ch] + i + 1) + load4DeNoiseAverage(cs.sum[ch] + i + 2);
            const MP_Float4 w = load4DeNoiseAverage(W + i), m = load4DeNoiseAverage(mask + i), cc = load4DeNoiseAverage(c[ch] + i);
            const MP_Float4 f = MP_ToFloat4(S) * ((1.0f - w) * kNinthUnit) + w * cc;
            MP_Float4 v = (1.0f - m) * cc + m * f;
            // 8.-9. Clamped to 0..1 (NaN to 0), times 65535, truncated.
            v = MP_Select4(v > 0.0f, v, MP_Float4{});
            v = MP_Select4(v < 1.0f, v, MP_Float4{} + 1.0f);
            const MP_Int4 q = __builtin_convertvector(v * 65535.0f, MP_Int4);
            for (int l = 0; l < 4; ++l)
                result[ch][i + l] = (uint16_t)q[l];
        }
    uint16_t *o = out + 3 * x0;
    for (int i = 0; i < n; ++i) {
        o[3 * i] = result[0][i];
        o[3 * i + 1] = result[1][i];
        o[3 * i + 2] = result[2][i];
    }
}

// The blended worker on one chunk: geometry opacity first, then the filter,
// the mask curve, layer method, opacity and geometry blend per pixel.
void blendChunk(const DenoiseJobBlock &b, const MP_Params &p, const RowContext &rc, const ChunkSums &cs, int x0,
                int n, int y, uint16_t *out)
{
    for (int i = 0; i < n; ++i) {
        const int x = x0 + i;
        const uint16_t *in = rc.rows[1] + 3 * x;
        const float c[3] = {in[0] * kDeNoiseAverageUnit, in[1] * kDeNoiseAverageUnit, in[2] * kDeNoiseAverageUnit};
        uint16_t *o = out + 3 * x;
        const float g = MP_OpGeometryOpacity(x, y, kDeNoiseAverageGeometryRow, b, p);
        if (g <= 0.0f) {
            MP_OpWriteBase(c, o); // outside every set: the source, through the float round trip
            continue;
        }
        const int l = levelOf(rc, c);
        const float W = neighbourWeight(cs, i + 1, l);
        float f[3];
        for (int ch = 0; ch < 3; ++ch)
            f[ch] = filteredChannel(cs, ch, i + 1, W, c[ch]);
        MP_OpBlendMasked(c, f, MP_CurveLut[l], g, b, o);
    }
}

template <bool Blend> void rowsDeNoiseAverage(MP_Job job)
{
    const DenoiseJobBlock &b = job.blockAs<DenoiseJobBlock>();
    const MP_Params &p = *job.params;
    ChunkSums cs;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const RowContext rc = rowContext(b, p, y);
        uint16_t *out = b.target + (size_t)y * b.width * 3;
        for (int x0 = 0; x0 < b.width; x0 += kDeNoiseAverageChunk) {
            const int n = b.width - x0 < kDeNoiseAverageChunk ? b.width - x0 : kDeNoiseAverageChunk;
            fillChunkDeNoiseAverage(rc, cs, x0, n, b.width, b.panorama);
            if (Blend)
                blendChunk(b, p, rc, cs, x0, n, y, out);
            else
                plainChunkDeNoiseAverage(rc, cs, x0, n, out);
        }
    }
}

// Neighbour weights W[d] = (d / 65535)^(s + 0.005) into MP_SharedLut, then the
// mask curve of row 1 into MP_CurveLut, over the job's index range.
void MP_calcPixelDeNoiseAverage_Lut(MP_Job job)
{
    const float exponent = job.blockAs<DenoiseJobBlock>().noiseFactor + 0.005f;
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] = powf((float)i * kDeNoiseAverageUnit, exponent);
    const float *s = job.params->p[kDeNoiseAverageCurveRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
}

void MP_calcPixelDeNoiseAverage_Rows(MP_Job job)
{
    rowsDeNoiseAverage<false>(job);
}

void MP_calcPixelDeNoiseAverage_RowsBlend(MP_Job job)
{
    rowsDeNoiseAverage<true>(job);
}

void fillSlotsDeNoiseAverage(DenoiseJobBlock &b, const MP_Params &p)
{
    b.noiseFactor = p.p[0][0];
}

const SDenoiseKernel kAverage = {
    kDeNoiseAverageGeometryRow,
    kDeNoiseAverageLayerRow,
    MP_calcPixelDeNoiseAverage_Lut,
    DenoiseLutJobs::ThreadCount,
    MP_calcPixelDeNoiseAverage_Rows,
    MP_calcPixelDeNoiseAverage_RowsBlend,
    4,
    fillSlotsDeNoiseAverage,
    nullptr,
    false,
};
} // namespace

int MP_calcPixelDeNoiseAverage(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runDenoiseKernel(kAverage, width, height, source, destination, params);
}
