/*
 * Turns a tone curve into a table of gains, then multiplies a pixel's three channels by the one
 * gain found at its luminance. The table, the optional per-pixel weights and the geometry row
 * reach the row workers through a seed block, so the table must be complete before the first row
 * runs. The three workers share one lookup and differ in value scale and blending.
 */
#include "engine/kernels/colour/LuminanceGain.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>

namespace
{
// 1/32767: the per-pixel weights' unit.
constexpr float kWeightUnit = 3.0518509e-05f;

// The luminance index of the pixel `pixel` with channels c, scaled by `scale`
// (1 for raw 16-bit values, 65535 for values 0..1).
inline int gainIndex(const uint16_t *w, const float *c, size_t pixel, const MP_Params &p, float scale)
{
    float sum;
    // Weights stored per pixel replace lumr, lumg and lumb. With weights 16384, 8192, 8191 (sum
    // 1), the raw pixel 40000, 20000, 20000 gives about 30000.3, hence index 30000.
    if (w) {
        w += 3 * pixel;
        sum = scale == 1.0f ? w[0] * kWeightUnit * c[0] + w[1] * kWeightUnit * c[1] + w[2] * kWeightUnit * c[2]
                            : (w[0] * c[0] + w[1] * c[1] + w[2] * c[2]) * kWeightUnit * scale;
    } else {
        sum = (c[1] * p.lumg + c[0] * p.lumr + c[2] * p.lumb) * scale;
    }
    return MP_OpLutIndexScaled(sum);
}
} // namespace

ColourJobBlock MP_LuminanceGainSeed(float *gain, const MP_WorkBlock &weights, int geometryRow)
{
    ColourJobBlock seed;
    // Only pointers are stored, so both buffers must outlive the kernel run.
    seed.gain = gain;
    seed.weights = weights.as<uint16_t>();
    seed.gainGeometryRow = geometryRow;
    return seed;
}

void MP_CurveToGain(int first, int end, float *table)
{
    // Starts at 1 because entry 0 would divide by zero. The division is in place, so an entry may
    // pass here only once per curve.
    for (int i = std::max(first, 1); i < end; ++i)
        table[i] /= (float)i * MP_GAIN_STEP;
    // Only the band holding entry 0 writes it; its gain of 0 turns pixels of index 0 black.
    if (first == 0 && end > 0)
        table[0] = 0.0f;
}

void MP_SplineGainJob(const MP_Job &job, int splineRow, float *table)
{
    const float *s = job.params->p[splineRow];
    MP_calcSplineTable(job.y_begin, job.y_end, table, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7],
                       s[9], s[11]);
    MP_CurveToGain(job.y_begin, job.y_end, table);
}

bool MP_AcquireLuminanceWeights(MP_WorkBlock &weights, const uint16_t *source, int width, int height)
{
    if (MP_UI_GetLuminancePerPixel() <= 0)
        return true;
    // Smoothing runs only once the memory is held; a failure of either step falls through to the
    // release.
    if (weights.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)) &&
        MP_calcPreSmoothing(0.25f, source, weights.as<uint16_t>(), width, height, 6, 6) != MP_OUTOFMEMORY)
        return true;
    weights.release();
    return false;
}

void MP_LuminanceGainRowsRaw(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    const float *gain = b.gain;
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        // Copied before any channel is written, so source and target may be one buffer.
        const float c[3] = {(float)in[0], (float)in[1], (float)in[2]};
        const float g = gain[gainIndex(b.weights, c, i, p, 1.0f)];
        // 60000 with gain 1.2 would be 72000, beyond 16 bits, and is held at 65535.
        for (int k = 0; k < 3; ++k)
            b.target[3 * i + k] = (uint16_t)std::min(65535.0f, c[k] * g);
    }
}

void MP_LuminanceGainRowsUnit(MP_Job job)
{
    const MP_Params &p = *job.params;
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const float *gain = b.gain;
    MP_ColourPlainRows(job, [&](size_t pixel, const float *c, float *out) {
        const float g = gain[gainIndex(b.weights, c, pixel, p, 65535.0f)];
        for (int k = 0; k < 3; ++k)
            out[k] = std::min(1.0f, c[k] * g);
    });
}

void MP_LuminanceGainRowsBlend(MP_Job job)
{
    const MP_Params &p = *job.params;
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const float *gain = b.gain;
    MP_ColourBlendRowsAt(job, b.gainGeometryRow,
                         [&](int, int, size_t pixel, const float *c, float *out) {
                             // The effect is limited to 1 before it is blended, not after.
                             const float g = gain[gainIndex(b.weights, c, pixel, p, 65535.0f)];
                             for (int k = 0; k < 3; ++k)
                                 out[k] = std::min(1.0f, c[k] * g);
                         });
}
