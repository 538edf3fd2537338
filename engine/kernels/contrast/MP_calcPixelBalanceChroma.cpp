// Balance chroma: evens out strong colour casts pixel by pixel. A few
// iterations pull each pixel's dominant channels down in proportion to their
// squares while its luminance stays (dark pixels change less), then a
// logarithmic power curve re-shapes the channels, rescaled to keep their
// sum. No neighbourhood: source and destination may be one buffer. Rows: 0
// strength, 1 iterations, 2 mask curve, 3 layer method and opacity, 4
// geometry.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kBalanceChromaCurveRow = MP_BALANCECHROMA_CURVE_ROW;
constexpr int kBalanceChromaGeometryRow = MP_BALANCECHROMA_GEOMETRY_ROW;
constexpr float kBalanceChromaUnit = MP_FROM16;

// Filled in full by the driver before the first job starts; the workers take it by const
// reference, so the threads share it without locking.
struct BalanceChromaBlock : MP_OpBlock
{
    float strength = 0.0f;   // a
    int iterations = 1;      // n
    float chromaPower = 1.0f; // gamma
    float chromaNorm = 1.0f;  // z = 1 / log(2)^gamma
};

// The job range counts table entries here, not image rows. MP_SharedLut is also filled by other
// kernels with curves of their own, so each run has to refill it before its row passes.
void MP_calcPixelBalanceChroma_Lut(MP_Job job)
{
    const BalanceChromaBlock &b = job.blockAs<BalanceChromaBlock>();
    const float *s = job.params->p[kBalanceChromaCurveRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
    // Entry 0 gives log(1) = 0 and stays 0; the top entry gives log(2)^gamma * z = 1, so the curve
    // keeps both ends of the range.
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] = powf(logf((float)i * kBalanceChromaUnit + 1.0f), b.chromaPower) * b.chromaNorm;
}

// The effect colour of one pixel (0..1) and its curve index.
int balance(const BalanceChromaBlock &b, float lr, float lg, float lb, const float *src, float *e)
{
    const float L0 = lr * src[0] + lg * src[1] + lb * src[2];
    // Taken once from the source luminance and kept for all iterations: L0 = 1/30 gives f = 0.5,
    // from 1/15 on the pull acts in full, and black (f = 0) passes through unchanged.
    const float f = std::min(15.0f * L0, 1.0f);
    float ch[3] = {src[0], src[1], src[2]};
    for (int it = 0; it < b.iterations; ++it) {
        const float L = lr * ch[0] + lg * ch[1] + lb * ch[2];
        float q[3];
        // The small offset keeps the sum of squares below above zero, so a black pixel does not
        // divide by zero.
        for (int k = 0; k < 3; ++k)
            q[k] = ch[k] * ch[k] + 0.001f;
        // Weights that sum above 1 can make 1 - L negative: no pull then,
        // rather than a NaN that would reach the 16-bit write.
        const float C = sqrtf(std::max(0.0f, (1.0f - L) / (q[0] * q[0] + q[1] * q[1] + q[2] * q[2]))) * b.strength;
        // C normalises q, so the pull has length strength * sqrt(1 - L): bright pixels move less,
        // and a grey pixel loses the same in each channel, which D then restores. The floor of
        // 0.001 keeps a channel from going negative and the divisor of D from vanishing.
        float o[3];
        for (int k = 0; k < 3; ++k)
            o[k] = std::max(ch[k] - C * q[k], 0.001f);
        // D brings o to luminance L * f; added to the (1 - f) share of the old colour this gives L
        // again, unless the limit at 1 cuts a channel.
        const float D = L * f / (lr * o[0] + lg * o[1] + lb * o[2]);
        for (int k = 0; k < 3; ++k)
            ch[k] = std::min((1.0f - f) * ch[k] + o[k] * D, 1.0f);
    }
    float t[3];
    for (int k = 0; k < 3; ++k)
        t[k] = MP_SharedLut[MP_OpLutIndexOf(ch[k])];
    // The curve changes the ratios between channels, and v restores their sum. A black pixel has
    // tsum = 0 and takes v = 1, so it stays black.
    const float tsum = t[0] + t[1] + t[2];
    const float v = tsum > 0.0f ? (ch[0] + ch[1] + ch[2]) / tsum : 1.0f;
    for (int k = 0; k < 3; ++k)
        e[k] = std::min(t[k] * v, 1.0f);
    // The index comes from the source luminance, so the mask curve does not shift with the
    // strength or the iteration count.
    return MP_OpLutIndexOf(L0);
}

template <bool Blend> void rowsBalanceChroma(MP_Job job)
{
    const BalanceChromaBlock &b = job.blockAs<BalanceChromaBlock>();
    const MP_Params &p = *job.params;
    const float lr = p.lumr, lg = p.lumg, lb = p.lumb;
    const int width = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * width * 3;
        uint16_t *out = b.target + (size_t)y * width * 3;
        for (int x = 0; x < width; ++x) {
            // The pixel is copied before anything is written, which is what lets source and
            // destination be one buffer.
            const float o[3] = {in[3 * x] * kBalanceChromaUnit, in[3 * x + 1] * kBalanceChromaUnit, in[3 * x + 2] * kBalanceChromaUnit};
            float g = 1.0f;
            // Zero opacity skips the costly iterations and writes the base colour.
            if (Blend) {
                g = MP_OpGeometryOpacity(x, y, kBalanceChromaGeometryRow, b, p);
                if (g <= 0.0f) {
                    MP_OpWriteBase(o, out + 3 * x);
                    continue;
                }
            }
            float e[3];
            const float h = MP_CurveLut[balance(b, lr, lg, lb, o, e)];
            if (Blend) {
                MP_OpBlendMasked(o, e, h, g, b, out + 3 * x);
                continue;
            }
            for (int k = 0; k < 3; ++k)
                out[3 * x + k] = MP_OpToSample((1.0f - h) * o[k] + e[k] * h);
        }
    }
}

void MP_calcPixelBalanceChroma_Rows(MP_Job job)
{
    rowsBalanceChroma<false>(job);
}

void MP_calcPixelBalanceChroma_RowsBlend(MP_Job job)
{
    rowsBalanceChroma<true>(job);
}
} // namespace

// The 0.1 absorbs rounding before the cast truncates: 0 gives 1 pass, 0.5 gives (int)9.6 + 1 = 10,
// and 1 gives 20.
int MP_BalanceChromaIterations(float slider)
{
    return (int)(slider * 19.0f + 0.1f) + 1;
}

// Strength 0 gives 1.25 for any iteration count; strength 1 with 20 iterations gives (0.15 +
// 0.125) * 10 = 2.75.
float MP_BalanceChromaPower(float strengthSlider, int iterations)
{
    const float a = strengthSlider * 0.1f;
    return ((a * 1.5f * (float)iterations) / 20.0f + 0.5f - 0.375f) * 10.0f;
}

int MP_calcPixelBalanceChroma(int width, int height, uint16_t *source, uint16_t *destination,
                              int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    BalanceChromaBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    const float strength = MP_OpSliderFraction(*params, 0);
    b.strength = strength * 0.1f;
    // The iteration count must be set before the power, which depends on it, and the power before
    // its norm.
    b.iterations = MP_BalanceChromaIterations(MP_OpSliderFraction(*params, 1));
    b.chromaPower = MP_BalanceChromaPower(strength, b.iterations);
    b.chromaNorm = 1.0f / powf(logf(2.0f), b.chromaPower);
    MP_OpReadCombo(b, *params, MP_BALANCECHROMA_LAYER_ROW);
    if (MP_prepareGeometrySets(width, height, kBalanceChromaGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    MP_Job job;
    job.params = params;
    job.block = &b;
    // The row workers read both tables, so the table jobs come first, and they in turn need
    // chromaPower and chromaNorm in the block.
    MP_OpRunLutJobs(MP_calcPixelBalanceChroma_Lut, job, MP_OpLutJobCount(false));
    const MP_JobWorker worker =
        MP_OpNeedsBlend(b, *params) ? MP_calcPixelBalanceChroma_RowsBlend : MP_calcPixelBalanceChroma_Rows;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 1);
    return MP_SUCCESS;
}
