// Indian summer: green foliage turned to the yellows and reds of autumn. The
// band worker moves the hue of saturated pixels between 50° and 130° towards
// red, less in light pixels and fading in below 75°, and offsets their value
// and saturation; blue-dominated, near-grey and black pixels stay exactly as
// they were. An optional glow and grain follow on the effect image. Rows: 0
// "Intensität", 1 "Helligkeit", 2 "Sättigung", 3 "Körnung", 4 "Leuchten", 5
// layer method and opacity, 6 geometry sets.
#include "engine/kernels/styles/StylesKernels.h"

#include "engine/kernels/analysis/AnalysisBlend.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/smoothing/SmoothingKernels.h"
#include "engine/kernels/styles/StyleChain.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{

constexpr int kLayerRow = MP_INDIANSUMMER_LAYER_ROW;
constexpr int kGeometryRow = MP_INDIANSUMMER_GEOMETRY_ROW;
// Grain over most of the tonal range, a little even at black and white.
constexpr float kAutumnGrainMask[12] = {0.0f, 0.3f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.3f};

struct IndianSummerBlock : MP_OpBlock
{
    float intensity = 0.0f;        // a
    float valueOffset = 0.0f;      // dv
    float saturationOffset = 0.0f; // ds
};

void copyPixel(const uint16_t *in, uint16_t *out)
{
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
}

void recolour(const IndianSummerBlock &b, const uint16_t *in, uint16_t *out)
{
    const float r = (float)in[0] * MP_FROM16;
    const float g = (float)in[1] * MP_FROM16;
    const float bl = (float)in[2] * MP_FROM16;
    const float v0 = std::max(r, std::max(g, bl));
    if (bl >= v0 || v0 < 0.001f ||
        (std::fabs(r - g) < 0.05f && std::fabs(r - bl) < 0.05f && std::fabs(g - bl) < 0.05f)) {
        copyPixel(in, out);
        return;
    }
    float d = v0 - std::min(r, std::min(g, bl));
    if (d <= 0.0f)
        d = 0.001f;
    float h = v0 == r ? 60.0f * (g - bl) / d : 60.0f * ((bl - r) / d + 2.0f);
    if (h < 0.0f)
        h += 360.0f;
    float s = d / v0;
    float v = v0;
    if (s > 0.1f && h >= 50.0f && h < 130.0f) {
        // Light pixels move less; below 75° the shift fades in from none at 50°.
        float shift = std::sqrt(1.0f - v) * h * b.intensity;
        if (h < 75.0f)
            shift *= 1.0f - (75.0f - h) / 25.0f;
        h -= shift;
        if (h < 0.0f)
            h += 360.0f;
        else if (h >= 360.0f)
            h -= 360.0f;
        v = std::clamp(v + b.valueOffset, 0.0f, 1.0f);
        s = std::clamp(s + b.saturationOffset, 0.001f, 1.0f);
    }
    const float sector = std::floor(h / 60.0f);
    // A hue that rounded up to 360 has no sector: the pixel keeps its colour.
    if (!(sector >= 0.0f && sector <= 5.0f)) {
        copyPixel(in, out);
        return;
    }
    const float f = h / 60.0f - sector;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - f * s);
    const float t = v * (1.0f - (1.0f - f) * s);
    float rgb[3];
    switch ((int)sector) {
    case 0: rgb[0] = v, rgb[1] = t, rgb[2] = p; break;
    case 1: rgb[0] = q, rgb[1] = v, rgb[2] = p; break;
    case 2: rgb[0] = p, rgb[1] = v, rgb[2] = t; break;
    case 3: rgb[0] = p, rgb[1] = q, rgb[2] = v; break;
    case 4: rgb[0] = t, rgb[1] = p, rgb[2] = v; break;
    default: rgb[0] = v, rgb[1] = p, rgb[2] = q; break;
    }
    for (int k = 0; k < 3; ++k)
        out[k] = (uint16_t)(int)(rgb[k] * 65535.0f);
}

void MP_calcPixelStyleIndianSummer_Rows(MP_Job job)
{
    const IndianSummerBlock &b = job.blockAs<IndianSummerBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * b.width * 3;
        uint16_t *out = b.target + (size_t)y * b.width * 3;
        for (int x = 0; x < b.width; ++x)
            recolour(b, in + 3 * x, out + 3 * x);
    }
}

} // namespace

int MP_calcPixelStyleIndianSummer(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // The caller's record is kept twice: a copy the nested steps write their
    // entries into, and a backup to restore it from, since preparing the
    // geometry row converts the row's values in place.
    MP_Params working = *params;
    const MP_Params backup = *params;
    if (MP_prepareGeometrySets(width, height, kGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    IndianSummerBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    MP_OpReadCombo(b, *params, kLayerRow);
    const bool blend = MP_OpNeedsBlend(b, *params);
    // Without a blend the effect is the result: no temporary image at all.
    MP_WorkBlock temporary;
    if (blend && !temporary.acquire((size_t)width * (size_t)height * (size_t)destinationBytesPerPixel)) {
        *params = backup;
        return MP_OUTOFMEMORY;
    }
    uint16_t *effect = blend ? temporary.as<uint16_t>() : destination;
    b.target = effect;
    b.intensity = params->p[0][0];
    b.valueOffset = (params->p[1][0] - 0.5f) * 2.0f * 0.2f;
    b.saturationOffset = (params->p[2][0] - 0.5f) * 2.0f * 0.2f;
    const float glow = params->p[4][0];
    const float grain = params->p[3][0];

    // Three progress shares: the recolouring, the glow and the grain, the
    // last two also when skipped.
    const int step = MP_ProgressStep;
    const float offset = MP_ProgressOffset;
    const float share = MP_ProgressScale / 3.0f;
    MP_SetProgressMapping(step, offset, share);
    MP_Job job;
    job.params = params;
    job.block = &b;
    const SOpBands work = MP_OpRunPasses(MP_calcPixelStyleIndianSummer_Rows, job, height, MP_OpRowPassCount(height), 1);

    MP_SetProgressMapping(step, offset + share, share);
    if (glow > 0.001f) {
        MP_calcKernelWidths(MP_TruncToInt(working.previewscalingfactor * 25.0f * working.unit_kernel_multiplier), &working);
        working.p[0][0] = 0.05f;
        working.p[1][0] = 0.75f * glow;
        working.p[2][0] = 0.348148f;
        MP_StyleSetCurve(working, 3, MP_StyleGlowMask);
        working.p[4][0] = 0.0f;
        working.p[4][1] = 100.0f;
        std::fill(std::begin(working.p[5]), std::end(working.p[5]), 0.0f);
        MP_calcPixelImageBloom(width, height, effect, effect, sourceBytesPerPixel, destinationBytesPerPixel, &working);
    }
    MP_SetProgressMapping(step, offset + 2.0f * share, share);
    if (grain > 0.001f) {
        working.p[0][0] = grain;
        working.p[1][0] = 0.1f;
        MP_StyleSetCurve(working, 2, kAutumnGrainMask);
        working.p[3][0] = 0.0f;
        working.p[3][1] = 100.0f;
        std::fill(std::begin(working.p[4]), std::end(working.p[4]), 0.0f);
        MP_calcPixelAddGrain(width, height, effect, effect, sourceBytesPerPixel, destinationBytesPerPixel, &working);
    }
    MP_SetProgressMapping(step, offset + 3.0f * share, share);

    // The nested steps prepared their own (empty) geometry; the caller's sets
    // are prepared again from its unconverted values for the blend.
    // Without a blend the result is already in place and there is no set to
    // prepare tables for.
    *params = backup;
    if (MP_prepareGeometrySets(width, height, kGeometryRow, params) == MP_OUTOFMEMORY)
        return blend ? MP_OUTOFMEMORY : MP_SUCCESS;
    if (blend && !work.aborted && MP_UI_GetAbort() == 0)
        MP_runAnalysisBlend(MP_JobCompositeRow6, kLayerRow, width, height, source, effect, destination, *params);
    return MP_SUCCESS;
}
