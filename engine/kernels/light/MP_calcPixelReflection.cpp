// Water reflection: below the horizon (row 3, its height) the image becomes a
// rippled water surface mirroring the part above it, darker with intensity
// and fading with the depth. Rows: 0 intensity, 1 stretch (angle), 2
// refraction, 3 horizon, 4 layer combo, 5 geometry sets. The ripples follow
// the animation time in the plain worker. The work runs in column bands, each
// over all rows, into a scratch image copied into the destination at the end.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kReflectionGeometryRow = MP_REFLECTION_GEOMETRY_ROW;
constexpr int kReflectionComboRow = 4;
constexpr float kReflectionPi = 3.14159265358979f;

struct ReflectionBlock : MP_OpBlock
{
    float intensity = 0.0f; // d
    float stretch = 0.0f;   // st
    float refraction = 0.0f;
    float horizon = 0.0f;   // g, in rows
    float time = 0.0f;      // animation time of the plain worker
};

// The source row mirrored into row i and the fade of the mirror image there
// (row i at or below the horizon).
void mirrorRow(const ReflectionBlock &b, int i, bool animated, float &w, float &fade)
{
    const float H = (float)b.height;
    const float depth = ((float)i - b.horizon) / H;
    fade = 1.0f - std::sqrt(std::fmax(0.0f, depth));
    const float u = (float)i / H * kReflectionPi;
    const float rf = b.refraction;
    const float ripple =
        animated ? (std::sin(u * 67.73521f * rf + b.time * 0.89f) + std::cos(u * 91.56325f * rf - b.time * 1.07f)) *
                       0.1f
                 : (std::sin(u * 67.73521f * rf) + std::cos(u * 91.56325f * rf)) * 0.05f;
    w = b.horizon -
        (ripple * H * (std::fabs(b.horizon - (float)i) / H) * rf * (depth * 3.0f) / H + depth) * (b.stretch + 1.0f) * H;
    w = w > 0.0f ? w : 0.0f;
    w = w < H - 1.0f ? w : H - 1.0f;
}

// Water colour: (1 - d) source + d (1 - t) mirror, channels 0..1.
void waterPixel(const ReflectionBlock &b, int x, float w, float fade, const uint16_t *in, float *result)
{
    float mirror[3];
    MP_tex2D16intBilinear((float)x, w, b.width, b.height, b.source, mirror);
    float s[3];
    MP_OpReadExact(in, s);
    for (int c = 0; c < 3; ++c)
        result[c] = (1.0f - b.intensity) * s[c] + mirror[c] * fade * b.intensity;
}

void MP_calcPixelReflection_Cols(MP_Job job)
{
    const ReflectionBlock &b = job.blockAs<ReflectionBlock>();
    const int first = job.x_begin;
    const int end = job.x_end;
    for (int i = 0; i < b.height; ++i) {
        const size_t row = (size_t)i * b.width * 3;
        const uint16_t *in = b.source + row;
        uint16_t *out = b.target + row;
        if ((float)i < b.horizon) {
            std::memcpy(out + 3 * first, in + 3 * first, (size_t)(end - first) * 3 * sizeof(uint16_t));
            continue;
        }
        float w, fade;
        mirrorRow(b, i, true, w, fade);
        for (int x = first; x < end; ++x) {
            float result[3];
            waterPixel(b, x, w, fade, in + 3 * x, result);
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = MP_OpToSample(result[c]);
        }
    }
}

void MP_calcPixelReflection_ColsBlend(MP_Job job)
{
    const ReflectionBlock &b = job.blockAs<ReflectionBlock>();
    for (int i = 0; i < b.height; ++i) {
        const size_t row = (size_t)i * b.width * 3;
        const bool water = !((float)i < b.horizon);
        float w = 0.0f, fade = 0.0f;
        if (water)
            mirrorRow(b, i, false, w, fade);
        for (int x = job.x_begin; x < job.x_end; ++x) {
            const uint16_t *in = b.source + row + 3 * x;
            float effect[3];
            if (water)
                waterPixel(b, x, w, fade, in, effect);
            else
                MP_OpReadExact(in, effect);
            MP_OpBlendPixel(in, effect, x, i, kReflectionGeometryRow, b, *job.params, b.target + row + 3 * x);
        }
    }
}

// A setting read from the record: NaN to 0, limited to `low`..`high`.
float limitedReflection(float v, float low, float high)
{
    if (!(v == v))
        return 0.0f;
    return v < low ? low : (v > high ? high : v);
}
} // namespace

int MP_calcPixelReflection(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                           MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    const size_t bytes = (size_t)width * (size_t)height * 3 * sizeof(uint16_t);
    MP_WorkBlock scratchBlock;
    if (!scratchBlock.acquire(bytes) || MP_prepareGeometrySets(width, height, kReflectionGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    uint16_t *scratch = scratchBlock.as<uint16_t>();

    ReflectionBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = scratch;
    b.intensity = MP_OpSliderFraction(p, 0);
    b.stretch = MP_OpSliderFraction(p, 1) * 2.0f - 0.5f;
    b.refraction = MP_OpSliderFraction(p, 2);
    b.horizon = limitedReflection(p.p[3][1], -1.0f, 2.0f) * (float)height;
    b.time = MP_GetAnimationTime();
    MP_OpReadCombo(b, p, kReflectionComboRow);

    MP_Job job;
    job.params = params;
    job.block = &b;
    job.y_begin = 0;
    job.y_end = height;
    const MP_JobWorker worker = MP_OpNeedsBlend(b, p) ? MP_calcPixelReflection_ColsBlend : MP_calcPixelReflection_Cols;
    const SOpBands bands = MP_OpRunColumnPasses(worker, job, width, MP_OpRowPassCount(height), 8);
    MP_OpCopyResult(bands, scratch, destination, width, height);
    return MP_SUCCESS;
}
