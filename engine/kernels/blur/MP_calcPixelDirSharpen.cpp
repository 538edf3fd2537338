// Directional sharpen: undoes a motion smear along the drawn line by pushing
// each channel away from the line mean M: S = O - sign(M - O) |M - O|^0.65,
// mixed in by the strength and weighted per pixel by the masking curve over
// luminance. Rows: 0 strength, 1 line, 2 masking curve, 3 layer method and
// opacity, 4 geometry sets.
#include "engine/kernels/blur/BlurKernels.h"

#include "engine/kernels/blur/DirectionalLine.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
constexpr int kDirSharpenGeometryRow = MP_DIRBLUR_GEOMETRY_ROW;

// MP_CurveLut[i] = (i / 65535)^0.65, and the masking curve into MP_SharedLut.
void MP_calcPixelDirSharpen_Lut(MP_Job job)
{
    MP_JobSplineSharedLutRow2(job);
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_CurveLut[i] = std::pow((float)i * 1.5259022e-05f, 0.65f);
}

// One pixel: the layer steps and the geometry opacity apply only with
// `blend` (a layer method, an opacity below 1 or geometry sets in use).
inline void sharpenPixel(const MP_Job &job, int x, int y, const uint32_t *sums, bool blend)
{
    const SDirLineBlock &b = job.blockAs<SDirLineBlock>();
    const MP_Params &p = *job.params;
    const size_t at = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
    float o[3];
    MP_OpReadExact(b.source + at, o);
    const float g = blend ? MP_OpGeometryOpacity(x, y, kDirSharpenGeometryRow, b, p) : 1.0f;
    if (g <= 0.0f) {
        MP_OpWriteBase(o, b.target + at);
        return;
    }
    const float w = MP_SharedLut[MP_OpLutIndexOf(p.lumr * o[0] + p.lumg * o[1] + p.lumb * o[2])];
    float result[3];
    for (int c = 0; c < 3; ++c) {
        const float m = (float)sums[c] * b.line->scale;
        const float t = MP_CurveLut[MP_OpLutIndexOf(std::fabs(m - o[c]))];
        const float sharpened = o[c] <= m ? o[c] - t : o[c] + t;
        // w ((1 - f) O + f S) + (1 - w) O, written so that f = 0 or w = 0
        // leaves O exactly.
        result[c] = o[c] + w * b.amount * (sharpened - o[c]);
    }
    if (blend) {
        MP_OpBlendEffect(o, result, g, b, b.target + at);
    } else {
        for (int c = 0; c < 3; ++c)
            b.target[at + c] = MP_OpToSample(result[c]);
    }
}

void plainPixelDirSharpen(const MP_Job &job, int x, int y, const uint32_t *sums)
{
    sharpenPixel(job, x, y, sums, false);
}

void blendedPixelDirSharpen(const MP_Job &job, int x, int y, const uint32_t *sums)
{
    sharpenPixel(job, x, y, sums, true);
}

// The single worker, plain or blended by the record.
void MP_calcPixelDirSharpen_Rows(MP_Job job)
{
    const SDirLineBlock &b = job.blockAs<SDirLineBlock>();
    MP_DirLineRows(job, *b.line, b.panorama, MP_OpNeedsBlend(b, *job.params) ? blendedPixelDirSharpen : plainPixelDirSharpen);
}
} // namespace

int MP_calcPixelDirSharpen(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                           MP_Params *params)
{
    return MP_runDirLineKernel(width, height, source, destination, params, MP_calcPixelDirSharpen_Lut,
                               MP_OpLutJobCount(false), MP_calcPixelDirSharpen_Rows, MP_calcPixelDirSharpen_Rows);
}
