#include "engine/kernels/blur/BoxGlow.h"

#include "engine/kernels/blur/BlurKernels.h"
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
constexpr int kComboRow = 3;
constexpr int kGeometryRow = MP_DIRBLUR_GEOMETRY_ROW;

// O and B as 0..1 (read exactly, MP_OpReadExact), and the effect colour;
// returns the mask weight.
inline float glowPixel(const SBoxGlowBlock &b, const MP_Params &p, size_t at, float *o, float *e)
{
    const float glow = b.glow;
    float blurredPixel[3];
    MP_OpReadExact(b.source + at, o);
    MP_OpReadExact(b.effect + at, blurredPixel);
    for (int c = 0; c < 3; ++c) {
        const float blurred = blurredPixel[c];
        float g = (blurred * blurred + o[c] * o[c]) * 0.707f;
        g = g < 1.0f ? g : 1.0f;
        e[c] = (1.0f - glow) * blurred + glow * g;
    }
    return MP_SharedLut[MP_OpLutIndexOf(p.lumr * o[0] + p.lumg * o[1] + p.lumb * o[2])];
}
} // namespace

void MP_JobGlowComposite(MP_Job job)
{
    const SBoxGlowBlock &b = job.blockAs<SBoxGlowBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const size_t at = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
            float o[3], e[3];
            const float w = glowPixel(b, p, at, o, e);
            for (int c = 0; c < 3; ++c)
                b.target[at + c] = MP_OpToSample(o[c] + w * (e[c] - o[c]));
        }
    }
}

void MP_JobGlowCompositeBlend(MP_Job job)
{
    const SBoxGlowBlock &b = job.blockAs<SBoxGlowBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const size_t at = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
            float o[3], e[3];
            const float w = glowPixel(b, p, at, o, e);
            const float g = MP_OpGeometryOpacity(x, y, kGeometryRow, b, p);
            if (g <= 0.0f)
                MP_OpWriteBase(o, b.target + at);
            else
                MP_OpBlendMasked(o, e, w, g, b, b.target + at);
        }
    }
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
    if (MP_prepareGeometrySets(width, height, kGeometryRow, params) == MP_OUTOFMEMORY)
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
    MP_OpReadCombo(b, *params, kComboRow);
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? MP_JobGlowCompositeBlend : MP_JobGlowComposite;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 1);
    return MP_SUCCESS;
}
