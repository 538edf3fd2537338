#include "engine/kernels/denoise/MaskedHDLum.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"

#include <algorithm>

int MP_MaskBlendGain(float maskgain)
{
    const float g = maskgain * 256.0f;
    return g > 0.0f ? (g < 16777216.0f ? (int)g : 16777216) : 0;
}

void MP_JobMaskBlend(MP_Job job)
{
    const SMaskBlendBlock &b = job.blockAs<SMaskBlendBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    const int64_t gain = b.gain;
    const uint16_t *src = b.source;
    const uint16_t *eff = b.effect;
    uint16_t *dst = b.target;
    for (size_t i = first; i < end; ++i) {
        const int64_t g = ((int64_t)b.mask[i] * gain) >> 10;
        for (int c = 0; c < 3; ++c) {
            const int64_t s = src[3 * i + c];
            const int64_t out = s + ((((int64_t)eff[3 * i + c] - s) * g) >> 14);
            dst[3 * i + c] = (uint16_t)std::clamp<int64_t>(out, 0, 65535);
        }
    }
}

SMaskSettings MP_MaskSettings(const MP_Params &params, bool gainFromStrength)
{
    SMaskSettings m;
    m.strength = params.p[2][0];
    m.radius = params.p[3][0] * 50.0f * params.previewscalingfactor;
    const float d = params.p[4][0] - 0.5f;
    m.lumAdd = MP_Sign(d) * ((d * 2.0f) * (d * 2.0f));
    m.invert = MP_TruncToInt(params.p[5][0] + 0.4f);
    m.showmask = std::clamp(MP_TruncToInt(params.p[6][0] * 16384.0f), 0, 16384);
    m.maskgain = gainFromStrength ? 1.0f + 0.75f * params.p[0][0] : 1.0f;
    return m;
}

namespace
{
// The mask from the luminance plane (mask stage steps: measure, then normalise,
// blur and invert in the kernel's order). MP_OUTOFMEMORY when the blur cannot
// have its work planes.
int buildMask(EMaskKind kind, const SMaskSettings &m, int width, int height, const uint16_t *lum, uint16_t *mask,
              const MP_Params *params)
{
    const int bands = MP_UI_GetThreadCount(); // the band multiplier is 1
    const bool smooth = m.radius >= 0.001f;
    if (kind == EMaskKind::Detail) {
        MP_MT_CalcGrey16Refine(m.strength, m.lumAdd, 1.0f, 1, bands, width, height, lum, mask, params);
        if (smooth) {
            MP_MT_CalcGrey16Normalize(mask, width, height, params);
            if (MP_CalcGrey16Blur(mask, width, height, m.radius) != MP_SUCCESS)
                return MP_OUTOFMEMORY;
        }
        MP_MT_CalcGrey16Normalize(mask, width, height, params);
    } else {
        MP_MT_CalcGrey16Artifacts(m.strength, m.lumAdd, 1.0f, bands, width, height, lum, mask, params);
        if (smooth) {
            if (MP_CalcGrey16Blur(mask, width, height, m.radius) != MP_SUCCESS)
                return MP_OUTOFMEMORY;
            MP_MT_CalcGrey16Normalize(mask, width, height, params);
        }
    }
    MP_MT_CalcGrey16Invert(mask, width, height, m.invert, params);
    return MP_SUCCESS;
}
} // namespace

int MP_runMaskedHDLumKernel(const SMaskedHDLumKernel &kernel, int width, int height, const uint16_t *source,
                            uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                            MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const SMaskSettings m = MP_MaskSettings(*params, kernel.gainFromStrength);
    const size_t pixels = (size_t)width * (size_t)height;
    const size_t planeBytes = MP_HDLumPlaneBytes(width, height);
    const size_t effectBytes = pixels * 3 * sizeof(uint16_t);

    // 1. Buffers, all the call's own. One block holds the filter's plane and,
    // for the kernels that keep it there, the effect behind it; once the
    // filter is done the plane's first bytes become the luminance plane and
    // the mask.
    MP_WorkBlock scratchBlock;
    if (!scratchBlock.acquire(kernel.effectInScratch ? planeBytes + effectBytes : planeBytes))
        return MP_OUTOFMEMORY;
    auto *scratch = scratchBlock.as<uint8_t>();
    MP_WorkBlock effectBlock, weights;
    uint16_t *effect = nullptr;
    if (kernel.effectInScratch) {
        effect = reinterpret_cast<uint16_t *>(scratch + planeBytes);
    } else {
        if (!effectBlock.acquire(effectBytes))
            return MP_OUTOFMEMORY;
        effect = effectBlock.as<uint16_t>();
    }
    const bool perPixel = MP_UI_GetLuminancePerPixel() > 0;
    if (perPixel && !weights.acquire(effectBytes))
        return MP_OUTOFMEMORY;

    // 2. Filter stage into the effect, with the mask curve, layer method and
    // geometry sets; it reports the whole progress range. An abort leaves the
    // destination as it was.
    const EHDLumStage stage = MP_runHDLumFilter(kernel.filter, width, height, source, effect, params,
                                                reinterpret_cast<float *>(scratch));
    if (stage == EHDLumStage::OutOfMemory)
        return MP_OUTOFMEMORY;
    if (stage == EHDLumStage::Aborted)
        return MP_SUCCESS;

    // 3. Per-pixel luminance weights of the source.
    if (perPixel && MP_calcPreSmoothing(params->p[0][0], source, weights.as<uint16_t>(), width, height,
                                        sourceBytesPerPixel, destinationBytesPerPixel) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // 4.-5. Luminance plane and mask in the plane's first 4n bytes.
    auto *lumplane = reinterpret_cast<uint16_t *>(scratch);
    uint16_t *mask = lumplane + pixels;
    MP_runLuminancePlane(MP_calcLuminancePlaneBand, width, height, source, lumplane,
                         perPixel ? weights.as<uint16_t>() : nullptr, params);
    if (buildMask(kernel.mask, m, width, height, lumplane, mask, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // 6. Blend stage: source and effect through the mask, no progress.
    SMaskBlendBlock blend;
    blend.width = width;
    blend.height = height;
    blend.source = source;
    blend.effect = effect;
    blend.target = destination;
    blend.mask = mask;
    blend.gain = MP_MaskBlendGain(m.maskgain);
    MP_Job job;
    job.params = params;
    job.block = &blend;
    MP_OpRunPasses(MP_JobMaskBlend, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);

    // 7. Mask display over the result, weighted by the mask curve the filter
    // stage's table jobs filled.
    if (m.showmask > 2) {
        MP_LuminanceJobBlock show;
        show.width = width;
        show.height = height;
        show.image = destination;
        show.plane1 = lumplane;
        show.mask = mask;
        show.strength = m.showmask;
        show.geometryRow = kernel.filter.geometryRow;
        MP_Job showJob;
        showJob.params = params;
        showJob.block = &show;
        MP_OpRunOnePass(MP_JobShowMask, showJob, height);
    }
    return MP_SUCCESS;
}
