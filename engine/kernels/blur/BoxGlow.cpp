#include "engine/kernels/blur/BoxGlow.h"

#include "engine/kernels/blur/BlurKernels.h"
#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

namespace
{
constexpr int kGlowRow = 0;
constexpr int kLineRow = 1;
constexpr int kBoxGlowComboRow = 3;
constexpr int kBoxGlowGeometryRow = MP_DIRBLUR_GEOMETRY_ROW;

// The masked glow of pixel (x, y): O + w ((1 - L) B + L G - O), so that w = 0
// leaves O exactly; B is read exactly as O is.
void glowPixel(const MP_Job &job, int x, int y, const float *o, float *result)
{
    const SBoxGlowBlock &b = job.blockAs<SBoxGlowBlock>();
    const MP_Params &p = *job.params;
    float blurred[3];
    MP_OpReadExact(b.effect + ((size_t)y * (size_t)b.width + (size_t)x) * 3, blurred);
    const float w = MP_SharedLut[MP_OpLutIndexOf(p.lumr * o[0] + p.lumg * o[1] + p.lumb * o[2])];
    for (int c = 0; c < 3; ++c) {
        float g = (blurred[c] * blurred[c] + o[c] * o[c]) * 0.707f;
        g = g < 1.0f ? g : 1.0f;
        const float e = (1.0f - b.glow) * blurred[c] + b.glow * g;
        result[c] = o[c] + w * (e - o[c]);
    }
}
} // namespace

void MP_JobGlowComposite(MP_Job job)
{
    MP_OpPixelRows(job, glowPixel);
}

void MP_JobGlowCompositeBlend(MP_Job job)
{
    MP_OpPixelRowsBlend(job, kBoxGlowGeometryRow, glowPixel);
}

int MP_calcBoxGlowRadius(const MP_Params &params, bool horizontal, int width, int height)
{
    const float *line = params.p[kLineRow];
    const float size = horizontal ? (float)width : (float)height;
    const float first = horizontal ? line[0] : line[1];
    const float second = horizontal ? line[2] : line[3];
    float extent = (second * size - first * size) * 0.125f;
    extent = extent < 0.0f ? -extent : extent;
    return extent < 65535.0f ? (int)extent : (extent >= 65535.0f ? 65535 : 0);
}

int MP_runBoxGlow(bool horizontal, int width, int height, const uint16_t *source, uint16_t *destination,
                  MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1. The blurred image's buffer and the geometry sets.
    MP_WorkBlock blurred;
    if (!blurred.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, kBoxGlowGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    SBoxGlowBlock b;
    MP_Job job;
    job.params = params;
    job.block = &b;
    // 2. The masking curve.
    if (MP_OpRunLutJobs(MP_JobSplineSharedLutRow2, job, MP_OpLutJobCount(false)).aborted)
        return MP_SUCCESS;

    // 3. One box pass; radius 0 leaves the source as the blurred image. A
    // pass that could not get its own buffers left the work image
    // unwritten: that is reported, never composited.
    const int radius = MP_calcBoxGlowRadius(*params, horizontal, width, height);
    b.effect = const_cast<uint16_t *>(source);
    if (radius > 0) {
        const int code = horizontal
                             ? MP_MT_HorBlurRGB16(radius, width, height, source, blurred.as<uint16_t>())
                             : MP_MT_VerBlurRGB16(radius, width, height, source, blurred.as<uint16_t>());
        if (code != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        b.effect = blurred.as<uint16_t>();
    }

    // 4. The composite, straight into the destination: each pixel reads only
    // its own position of the source and the blurred image.
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.glow = params->p[kGlowRow][0];
    MP_OpReadCombo(b, *params, kBoxGlowComboRow);
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? MP_JobGlowCompositeBlend : MP_JobGlowComposite;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 1);
    return MP_SUCCESS;
}
