// Gauss aura: a soft glow. The image is darkened by a power curve, a heavily
// box-blurred copy is laid over it with the screen method, and the result's
// luminance range is stretched to the full range by the automatic black and
// white point. Rows: 0 blur size (percent of the shorter side), 1 intensity,
// 2 darkening (exponent 3 p + 1), 3 layer method and opacity, 4 geometry.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kGaussAuraGeometryRow = MP_GAUSS_AURA_GEOMETRY_ROW;
constexpr float kGaussAuraUnit = MP_FROM16;

struct AuraBlock : MP_OpBlock
{
    const uint16_t *effect = nullptr; // the blurred source
    float intensity = 0.0f;           // a
};

// The darkened source screened with the blur, mixed in by the intensity.
inline float auraChannel(float a, int v, uint16_t e)
{
    const float d = MP_SharedLut[v];
    const float s = 1.0f - (1.0f - d) * (1.0f - (float)e * kGaussAuraUnit);
    return std::clamp(d + a * (s - d), 0.0f, 1.0f);
}

template <bool Blend> void rowsGaussAura(MP_Job job)
{
    const AuraBlock &b = job.blockAs<AuraBlock>();
    const MP_Params &p = *job.params;
    const int width = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * width * 3;
        const uint16_t *in = b.source + row;
        const uint16_t *blur = b.effect + row;
        uint16_t *out = b.target + row;
        for (int x = 0; x < width; ++x) {
            float r[3];
            for (int ch = 0; ch < 3; ++ch)
                r[ch] = auraChannel(b.intensity, in[3 * x + ch], blur[3 * x + ch]);
            if (!Blend) {
                for (int ch = 0; ch < 3; ++ch)
                    out[3 * x + ch] = (uint16_t)(int)(r[ch] * 65535.0f);
                continue;
            }
            const float o[3] = {in[3 * x] * kGaussAuraUnit, in[3 * x + 1] * kGaussAuraUnit, in[3 * x + 2] * kGaussAuraUnit};
            const float g = MP_OpGeometryOpacity(x, y, kGaussAuraGeometryRow, b, p);
            if (g <= 0.0f)
                MP_OpWriteBase(o, out + 3 * x);
            else
                MP_OpBlendEffect(o, r, g, b, out + 3 * x);
        }
    }
}

void MP_calcPixelGaussAura_Rows(MP_Job job)
{
    rowsGaussAura<false>(job);
}

void MP_calcPixelGaussAura_RowsBlend(MP_Job job)
{
    rowsGaussAura<true>(job);
}

// Steps shared by the driver and the variant; `blurTemp` may be null (the
// blur then takes its own temporary and the aura is written in place).
int runAura(int passes, int width, int height, uint16_t *source, uint16_t *destination, MP_Params *params,
            uint16_t *effect, uint16_t *blurTemp)
{
    // 1. The geometry row as the caller passed it: the stretch at the end
    // applies the same sets.
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, params->p[kGaussAuraGeometryRow], sizeof geometry);

    AuraBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.effect = effect;
    b.kernelSize = MP_OpBlurSize(width, height, MP_OpSliderFraction(*params, 0));
    b.loopStep = params->loopstep;
    b.intensity = MP_OpSliderFraction(*params, 1);
    b.powerExponent = MP_OpSliderFraction(*params, 2) * 3.0f + 1.0f;
    MP_OpReadCombo(b, *params, MP_GAUSS_AURA_LAYER_ROW);

    // The stretch's table, taken before anything is written (the stretch of
    // its own would take it from the scratch buffer, which holds the blur).
    MP_WorkBlock tableBlock;
    if (!tableBlock.acquire(65536 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, kGaussAuraGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunLutJobs(MP_JobPowerLut, job, MP_OpLutJobCount(true));
    // A blur that cannot have its buffers would leave the effect image
    // stale: stop before anything is written.
    const int blurred = blurTemp ? MP_MT_BlurRGB16Temp(b.kernelSize, passes, width, height, source, effect, 6, 6,
                                                       blurTemp)
                                 : MP_MT_BlurRGB16(b.kernelSize, passes, width, height, source, effect, 6, 6);
    if (blurred != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // The aura goes into the blur's temporary, free once the blur is done,
    // so that the stretch writes the destination only when it can run: an
    // aura left unstretched is not the operator's result.
    uint16_t *aura = blurTemp ? blurTemp : destination;
    b.target = aura;
    const MP_JobWorker worker =
        MP_OpNeedsBlend(b, *params) ? MP_calcPixelGaussAura_RowsBlend : MP_calcPixelGaussAura_Rows;
    const SOpBands bands = MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 4);
    if (bands.aborted)
        return MP_SUCCESS;

    // The stretch to the full range, with the aura's sets: the record now
    // describes that step (rows 0..10 cleared, full opacity, the saved sets
    // in row 1, the aura's luminance range).
    for (int row = 0; row <= 10; ++row)
        std::fill(params->p[row], params->p[row] + MP_MAX_PARAMETERSETS, 0.0f);
    params->p[0][1] = 100.0f;
    std::memcpy(params->p[1], geometry, sizeof geometry);
    MP_MT_GetMinMaxLuminance((float)width, (float)height, aura, &params->lummin, &params->lummax);
    if (MP_calcPixelautomaticbwpointWithTable(width, height, aura, destination, params,
                                              tableBlock.as<uint16_t>()) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelGaussAura(int passes, int width, int height, uint16_t *source, uint16_t *destination,
                          int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const size_t pixels = (size_t)width * (size_t)height;
    // The call's own work block: a run started inside one of its
    // progress reports cannot overwrite it.
    MP_WorkBlock scratchBlock;
    if (!scratchBlock.acquire(pixels * 12))
        return MP_OUTOFMEMORY;
    auto *scratch = scratchBlock.as<uint16_t>();
    return runAura(passes, width, height, source, destination, params, scratch, scratch + pixels * 3);
}

int MP_calcPixelGaussAuraIter(int passes, int width, int height, uint16_t *source, uint16_t *destination,
                              int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params *params,
                              uint16_t *effect, uint16_t *blurTemp)
{
    if (!effect)
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    return runAura(passes, width, height, source, destination, params, effect, blurTemp);
}

int MP_calcPixelGaussAuraIterEntry(int passes, int width, int height, uint16_t *source, uint16_t *destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                                   uint16_t *effect, uint16_t *blurTemp)
{
    return MP_calcPixelGaussAuraIter(passes, width, height, source, destination, sourceBytesPerPixel,
                                     destinationBytesPerPixel, params, effect, blurTemp);
}
