// Directional blur: each pixel becomes the mean M of the pixels on a quarter
// of the drawn line centred on it (a motion blur), with the glow min(1, (M^2
// + O^2) * 0.707) mixed in by the glow amount, and the effect weighted per
// pixel by the masking curve over luminance. Rows: 0 glow, 1 line, 2 masking
// curve, 3 layer method and opacity, 4 geometry sets.
#include "engine/kernels/blur/BlurKernels.h"

#include "engine/kernels/blur/DirectionalLine.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"

namespace
{
constexpr int kDirBlurGeometryRow = MP_DIRBLUR_GEOMETRY_ROW;

// The masked effect of one pixel: O the source colour, sums the line's
// channel sums. Returns the mask weight w; effect receives E.
inline float dirBlurEffect(const SDirLineBlock &b, const MP_Params &p, const float *o, const uint32_t *sums,
                           float *effect)
{
    for (int c = 0; c < 3; ++c) {
        const float m = (float)sums[c] * b.line->scale;
        float g = (m * m + o[c] * o[c]) * 0.707f;
        g = g < 1.0f ? g : 1.0f;
        effect[c] = (1.0f - b.amount) * m + b.amount * g;
    }
    return MP_SharedLut[MP_OpLutIndexOf(p.lumr * o[0] + p.lumg * o[1] + p.lumb * o[2])];
}

// Plain: O + w (E - O), so that w = 0 leaves O exactly.
void plainPixelDirBlur(const MP_Job &job, int x, int y, const uint32_t *sums)
{
    const SDirLineBlock &b = job.blockAs<SDirLineBlock>();
    const size_t at = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
    float o[3], e[3];
    MP_OpReadExact(b.source + at, o);
    const float w = dirBlurEffect(b, *job.params, o, sums, e);
    for (int c = 0; c < 3; ++c)
        b.target[at + c] = MP_OpToSample(o[c] + w * (e[c] - o[c]));
}

void blendedPixelDirBlur(const MP_Job &job, int x, int y, const uint32_t *sums)
{
    const SDirLineBlock &b = job.blockAs<SDirLineBlock>();
    const size_t at = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
    float o[3], e[3];
    MP_OpReadExact(b.source + at, o);
    const float g = MP_OpGeometryOpacity(x, y, kDirBlurGeometryRow, b, *job.params);
    if (g <= 0.0f) {
        MP_OpWriteBase(o, b.target + at);
        return;
    }
    const float w = dirBlurEffect(b, *job.params, o, sums, e);
    MP_OpBlendMasked(o, e, w, g, b, b.target + at);
}

void MP_calcPixelDirBlur_Rows(MP_Job job)
{
    const SDirLineBlock &b = job.blockAs<SDirLineBlock>();
    MP_DirLineRows(job, *b.line, b.panorama, plainPixelDirBlur);
}

void MP_calcPixelDirBlur_RowsBlend(MP_Job job)
{
    const SDirLineBlock &b = job.blockAs<SDirLineBlock>();
    MP_DirLineRows(job, *b.line, b.panorama, blendedPixelDirBlur);
}
} // namespace

int MP_calcPixelDirBlur(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    return MP_runDirLineKernel(width, height, source, destination, params, MP_JobSplineSharedLutRow2,
                               MP_OpLutJobCount(true), MP_calcPixelDirBlur_Rows, MP_calcPixelDirBlur_RowsBlend);
}
