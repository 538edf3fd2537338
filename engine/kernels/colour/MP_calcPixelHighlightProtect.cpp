// Highlight protection ("_Highlight Recover"): compresses bright tones. The
// brighter a pixel, the more its channels move towards a logarithmic power
// curve of themselves (rescaled to keep the channel sum) and the more its
// brightness is pulled down in proportion to how light its channels are.
// Rows: 0 iteration count (1 .. 10), 1 strength, 2 colour (the curve's
// exponent), 3 layer method and opacity, 4 geometry.
//
// Every iteration reads the source and writes the destination: in place, as
// the pipeline runs it, each builds on the one before; with separate buffers
// each computes the same single iteration.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

namespace
{
constexpr int kHighlightProtectComboRow = 3;
constexpr int kHighlightProtectGeometryRow = MP_HIGHLIGHTPROTECT_GEOMETRY_ROW;
constexpr int kHighlightProtectExponent = 0; // E
constexpr int kScale = 1;    // F = 1 / ln(2)^E
constexpr int kHighlightProtectStrength = 2; // s

// The colour curve: MP_SharedLut[i] = ln(1 + i / 65535)^E * F = log2(1 + i /
// 65535)^E, rising from 0 to 1.
void tableJobHighlightProtect(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const float e = b.setting[kHighlightProtectExponent], f = b.setting[kScale];
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] = std::pow(std::log((float)i * 1.5259022e-05f + 1.0f), e) * f;
}

// The effect of one pixel (channels c, 0..1). Black, white and pixels whose
// luminance leaves 0 < L < 1 keep their colour.
inline void protect(const float *c, float s, const MP_Params &p, float *out)
{
    const float R = c[0], G = c[1], B = c[2];
    const float L = p.lumg * G + p.lumr * R + p.lumb * B;
    const float S = (1.0f - G) + (1.0f - R) + (1.0f - B);
    if (!(L > 0.0f && L < 1.0f) || S == 0.0f) {
        out[0] = R;
        out[1] = G;
        out[2] = B;
        return;
    }
    const float l = L * L * L;
    const float q = s * l;
    // Brightness: the channels weighted by how far each is from full value.
    const float K = (((1.0f - G) / S) * G + ((1.0f - R) / S) * R + ((1.0f - B) / S) * B) * q / L + (1.0f - q);
    float P[3];
    for (int i = 0; i < 3; ++i)
        P[i] = MP_SharedLut[MP_OpLutIndexOf(c[i])];
    const float sumP = P[0] + P[1] + P[2];
    const float r = sumP > 0.0f ? (R + G + B) / sumP : 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float curve = P[i] * r < 1.0f ? P[i] * r : 1.0f;
        out[i] = (1.0f - l) * K * c[i] + curve * l;
    }
}

// One worker for the plain and the blended path: with layer method 0,
// opacity 100 % and no geometry the blend reduces to the clamped effect.
void rowsHighlightProtect(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    const float s = b.setting[kHighlightProtectStrength];
    MP_ColourBlendRows(job, kHighlightProtectGeometryRow, [&](const float *base, float *effect) { protect(base, s, p, effect); });
}
} // namespace

int MP_calcPixelHighlightProtect(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;

    // 1. N = trunc(p0 * 9 + 1), the slider limited to its travel so that a
    // record cannot ask for endless iterations; the damping c lowers the
    // curve exponent as N grows, so more iterations do not simply add up.
    const int iterations = (int)(MP_OpSliderFraction(*params, 0) * 9.0f + 1.0f);
    const float damping = std::sqrt((float)(20 - iterations) / 20.0f);
    const float v = damping * 0.45f * params->p[2][0] + 0.25f;
    // Two pieces that meet at v = 0.5: 2.5 v below, 10 v - 3.75 above.
    const float exponent = v < 0.5f ? v * 0.25f * 10.0f : (v - 0.375f) * 10.0f;

    // 2. Geometry sets.
    if (MP_prepareGeometrySets(width, height, kHighlightProtectGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    ColourJobBlock b;
    b.setting[kHighlightProtectExponent] = exponent;
    b.setting[kScale] = 1.0f / std::pow(std::log(2.0f), exponent);
    b.setting[kHighlightProtectStrength] = params->p[1][0];
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    MP_OpReadCombo(b, *params, kHighlightProtectComboRow);
    MP_Job job;
    job.params = params;
    job.block = &b;

    // 3. The curve, thread-count jobs.
    if (MP_OpRunLutJobs(tableJobHighlightProtect, job, MP_OpLutJobCount(false)).aborted)
        return MP_SUCCESS;

    // 4. N iterations without progress.
    const int passes = MP_OpRowPassCount(height);
    for (int n = 0; n < iterations; ++n)
        if (MP_OpRunPasses(rowsHighlightProtect, job, height, passes, MP_OP_NO_PROGRESS).aborted)
            break;
    return MP_SUCCESS;
}
