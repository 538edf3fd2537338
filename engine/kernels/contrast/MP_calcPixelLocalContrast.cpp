// Local contrast: every pixel's luminance c is compared with M, a bilateral
// mean of its neighbourhood (Gaussian in distance, 1 / (|n - c| / 65535 +
// 0.01) in luminance, so edges do not pull), and pushed away from it by S
// times a power of the difference; the pixel's channels are scaled by the
// ratio, so the hue stays. The neighbourhood is measured on a min-max
// de-noised copy, and a texture mask (the 3 x 3 variance of that copy,
// stretched and blurred) limits the push to textured areas; with S < 0 the
// mask is inverted and the smoothing acts in flat areas instead. Rows: 0
// radius, 1 strength, 2 mask curve, 3 layer method and opacity, 4 geometry.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/kernels/common/MP_BilateralMean.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_SteppedWindow.h"
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"
#include "engine/runtime/kernelkit/MP_KernelWeights.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kCurveRow = MP_LOCALCONTRAST_CURVE_ROW;
constexpr int kLayerRow = MP_LOCALCONTRAST_LAYER_ROW;
constexpr int kGeometryRow = MP_LOCALCONTRAST_GEOMETRY_ROW;
constexpr float kUnit = MP_FROM16;
// Mask values below this leave a pixel's colour alone.
constexpr int kMaskFloor = 256;

struct LocalContrastBlock : MP_OpBlock
{
    SSteppedWindow window;
    int halfWidth[2 * MP_MAX_WINDOW_RADIUS + 1] = {};
    const uint16_t *plane = nullptr; // luminance of the de-noised copy
    const uint16_t *mask = nullptr;  // texture mask
    float strength = 0.0f;           // S
};

float strengthOf(const MP_Params &params)
{
    return MP_LocalContrastStrength(MP_OpSliderFraction(params, 1));
}

void MP_calcPixelLocalContrast_Lut(MP_Job job)
{
    const float *s = job.params->p[kCurveRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float d = (float)i * kUnit;
        MP_ContrastPowLut[i] = powf(d, 1.0f + (float)i * 4.0f * kUnit);
        const float w = 1.0f / (d + 0.010000001f);
        MP_RangeWeightLut[65536 + i] = w;
        MP_RangeWeightLut[65536 - i] = w;
    }
}

// The plain worker: the factor f = r h + 1 - h on every channel, clamped at
// 65535; a pixel under the mask floor is copied.
void plainPixel(const LocalContrastBlock &b, int c, float sqn, float sq, int m, const uint16_t *s, uint16_t *o)
{
    // A window without any sample has no mean: no push (t = c).
    const float M = MP_BilateralMeanOf(sqn, sq, c);
    const int a = std::min(std::abs((int)((float)c - M)), 65535);
    const float Z = b.strength * 65535.0f * MP_ContrastPowLut[a];
    const float t = M > (float)c ? (float)c - Z : (float)c + Z;
    const float r = t / ((float)c + 65.536f);
    const float h = (float)m * MP_CurveLut[c] * kUnit;
    float f = r * h + (1.0f - h);
    if (f < 0.0f)
        f = 0.0f;
    for (int ch = 0; ch < 3; ++ch)
        o[ch] = MP_OpToSample16((float)s[ch] * f);
}

// The blended worker's effect colour, on the 0..1 scale: r times the colour,
// clamped, mixed with the colour by the mask and curve weight h.
void blendEffect(const LocalContrastBlock &b, int c, float sqn, float sq, int m, const float *o, float *e)
{
    const float c1 = (float)c * kUnit;
    const float M1 = sq > 0.0f ? (1.0f / sq) * (sqn * kUnit) : c1;
    const float a = c1 - M1;
    const float p = MP_ContrastPowLut[MP_OpLutIndexOf(fabsf(a))];
    const float t = a < 0.0f ? c1 - p * b.strength : c1 + p * b.strength;
    const float r = t / (c1 + 0.001f);
    const float h = (float)m * MP_CurveLut[c] * kUnit;
    for (int ch = 0; ch < 3; ++ch) {
        const float v = std::clamp(r * o[ch], 0.0f, 1.0f);
        e[ch] = h * v + (1.0f - h) * o[ch];
    }
}

template <bool Blend> void rows(MP_Job job)
{
    const LocalContrastBlock &b = job.blockAs<LocalContrastBlock>();
    const MP_Params &p = *job.params;
    const int width = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * width * 3;
        uint16_t *out = b.target + (size_t)y * width * 3;
        const uint16_t *maskRow = b.mask + (size_t)y * width;
        for (int x0 = 0; x0 < width; x0 += 4) {
            const int count = std::min(4, width - x0);
            float g[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            bool any = false;
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                if (Blend) {
                    g[i] = MP_OpGeometryOpacity(x, y, kGeometryRow, b, p);
                    if (g[i] <= 0.0f) {
                        const float o[3] = {in[3 * x] * kUnit, in[3 * x + 1] * kUnit, in[3 * x + 2] * kUnit};
                        MP_OpWriteBase(o, out + 3 * x);
                        continue;
                    }
                }
                any |= maskRow[x] >= kMaskFloor;
                if (!Blend && maskRow[x] < kMaskFloor) {
                    out[3 * x] = in[3 * x];
                    out[3 * x + 1] = in[3 * x + 1];
                    out[3 * x + 2] = in[3 * x + 2];
                }
            }
            // Untextured groups (most of a flat picture) need no window.
            SBilateralMeanSums sums{};
            if (any)
                sums = MP_bilateralMeanSums(b.window, MP_SteppedLanes(b.window, x0, y), b.plane);
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                const int m = maskRow[x];
                if (!Blend) {
                    if (m >= kMaskFloor)
                        plainPixel(b, sums.centre[i], sums.weighted[i], sums.weight[i], m, in + 3 * x, out + 3 * x);
                    continue;
                }
                if (g[i] <= 0.0f)
                    continue;
                const float o[3] = {in[3 * x] * kUnit, in[3 * x + 1] * kUnit, in[3 * x + 2] * kUnit};
                float e[3] = {o[0], o[1], o[2]};
                if (m >= kMaskFloor)
                    blendEffect(b, sums.centre[i], sums.weighted[i], sums.weight[i], m, o, e);
                MP_OpBlendEffect(o, e, g[i], b, out + 3 * x);
            }
        }
    }
}

void MP_calcPixelLocalContrast_Rows(MP_Job job)
{
    rows<false>(job);
}

void MP_calcPixelLocalContrast_RowsBlend(MP_Job job)
{
    rows<true>(job);
}

// The de-noising's record: the caller's with a fixed strength, a flat curve
// at 1, no layer method and no geometry sets.
void denoiseRecord(MP_Params &local)
{
    local.p[0][0] = 0.5f;
    const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(curve, curve + 12, local.p[1]);
    local.p[2][0] = 0.0f;
    local.p[2][1] = 100.0f;
    std::fill(local.p[3], local.p[3] + MP_MAX_PARAMETERSETS, 0.0f);
}

// The buffers of one run: the driver's own, or the caller's for the variant.
struct SLocalContrastBuffers
{
    uint16_t *mask = nullptr;     // texture mask, Grey16
    uint16_t *weights = nullptr;  // per-pixel luminance weights, or null
    uint16_t *denoised = nullptr; // de-noised copy, RGB16
};

// Steps 4 to 15, shared by the driver and the variant. `quiet`: the
// variant's run, which neither reports progress nor touches the progress
// mapping, and keeps its kernel-row jobs few.
int runLocalContrast(LocalContrastBlock &b, const SLocalContrastBuffers &buffers, bool quiet, int sourceBytesPerPixel,
                     int destinationBytesPerPixel, MP_Params *params)
{
    const int width = b.width, height = b.height;
    const size_t pixels = (size_t)width * (size_t)height;
    SSteppedWindow &w = b.window;

    // 3. De-noise into the copy with a record of its own. A failed
    // de-noising leaves the copy undefined: stop.
    {
        MP_Params local = *params;
        denoiseRecord(local);
        int denoise;
        if (quiet) {
            denoise = MP_calcPixelDeNoiseMinMaxQuiet(width, height, const_cast<uint16_t *>(b.source),
                                                     buffers.denoised, sourceBytesPerPixel, destinationBytesPerPixel,
                                                     &local);
        } else {
            // A tenth of the progress range.
            const float scale = MP_ProgressScale;
            MP_ProgressScale = scale / 10.0f;
            denoise = MP_calcPixelDeNoiseMinMax(width, height, const_cast<uint16_t *>(b.source), buffers.denoised,
                                                sourceBytesPerPixel, destinationBytesPerPixel, &local);
            MP_ProgressScale = scale;
        }
        if (denoise != MP_SUCCESS)
            return MP_OUTOFMEMORY;
    }

    // 4. Luminance plane, the one buffer the variant takes itself.
    MP_WorkBlock lumBlock;
    if (!lumBlock.acquire(pixels * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    uint16_t *lum = lumBlock.as<uint16_t>();
    b.plane = lum;
    b.mask = buffers.mask;

    // 5. Per-pixel weights of the de-noised copy; should their smoothing lack
    // memory they are still written, only unsmoothed.
    if (buffers.weights)
        MP_calcPreSmoothing(params->p[0][0], buffers.denoised, buffers.weights, width, height, sourceBytesPerPixel,
                            destinationBytesPerPixel);

    // 6.-7. Tables, then the plane of the de-noised copy.
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunLutJobs(MP_calcPixelLocalContrast_Lut, job, MP_OpLutJobCount(true));
    MP_runLuminancePlane(MP_calcLuminancePlaneBand, width, height, buffers.denoised, lum, buffers.weights, params);
    if (!quiet)
        MP_ReportKernelProgress(0.2f);

    // 9.-10. Texture mask: detail measure, stretched, blurred, stretched.
    uint16_t *mask = buffers.mask;
    MP_MT_CalcGrey16Refine(0.8f, 0.0f, b.strength, 1, MP_UI_GetThreadCount(), width, height, lum, mask, params);
    const float blur = 20.0f * params->previewscalingfactor;
    if (blur >= 0.001f) {
        MP_MT_CalcGrey16Normalize(mask, width, height, params);
        if (MP_CalcGrey16Blur(mask, width, height, blur) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
    }
    MP_MT_CalcGrey16Normalize(mask, width, height, params);

    // 11. Spatial weights for every offset a window visits: rows -k..k,
    // columns out to the widest row, which may reach beyond k.
    const float k = (float)b.kernelSize;
    MP_KernelWeightBlock spatial;
    spatial.weightRadius = std::min(std::max(b.kernelSize, w.columnReach), MP_MAX_WINDOW_RADIUS);
    spatial.weightScale = 65535.0f / (k * 2.0f * k);
    MP_Job weightJob = job;
    weightJob.block = &spatial;
    MP_RunKernelWeightRows(weightJob, b.kernelSize, MP_OpLutJobCount(quiet));
    if (!quiet)
        MP_ReportKernelProgress(0.5f);

    // 13. Geometry sets. Without their tables the record would say "no set"
    // and the effect would cover the whole image: a failure.
    if (MP_prepareGeometrySets(width, height, kGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 14.-15. The driver's row passes take the second half of the progress
    // range and leave it so; the variant's report nothing.
    if (!quiet) {
        MP_ProgressOffset = MP_ProgressOffset + 0.5f * MP_ProgressScale;
        MP_ProgressScale = 0.5f * MP_ProgressScale;
    }
    const MP_JobWorker worker =
        MP_OpNeedsBlend(b, *params) ? MP_calcPixelLocalContrast_RowsBlend : MP_calcPixelLocalContrast_Rows;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), quiet ? MP_OP_NO_PROGRESS : 1);
    return MP_SUCCESS;
}

// 1. Controls; the block lives on the caller's stack, so drivers that run
// local contrast between their own job loops keep their blocks.
void readControls(LocalContrastBlock &b, int width, int height, uint16_t *source, uint16_t *destination,
                  const MP_Params &params)
{
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    MP_OpReadRadius(b, params);
    b.strength = strengthOf(params);
    MP_OpReadCombo(b, params, kLayerRow);
    b.window = MP_makeSteppedWindow(params, width, height, b.kernelSize, b.loopStep, b.halfWidth);
}
} // namespace

float MP_LocalContrastStrength(float slider)
{
    float g = slider - 0.25f;
    if (g > 0.0f) {
        g = 0.75f * powf(g / 0.75f, 0.75f);
        if (g > 0.0f)
            g = 2.0f * g;
    }
    return 5.0f * g;
}

int MP_calcPixelLocalContrast(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const size_t pixels = (size_t)width * (size_t)height;
    LocalContrastBlock b;
    readControls(b, width, height, source, destination, *params);

    // 2. Buffers: the mask plane, the de-noised copy in the scratch buffer,
    // the per-pixel weights while that option is on (without them the plane
    // takes the record's weights), the panorama wrap table.
    MP_WorkBlock maskBlock, weightsBlock, wrapBlock;
    SLocalContrastBuffers buffers;
    if (!maskBlock.acquire(pixels * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    buffers.mask = maskBlock.as<uint16_t>();
    buffers.denoised = static_cast<uint16_t *>(MP_GetScratchBuffer(pixels * 6));
    if (!buffers.denoised)
        return MP_OUTOFMEMORY;
    if (MP_UI_GetLuminancePerPixel() > 0 && weightsBlock.acquire(pixels * 6))
        buffers.weights = weightsBlock.as<uint16_t>();
    if (b.window.panorama && !(b.window.wrap = MP_FillSteppedWrap(wrapBlock, width, b.window.columnReach)))
        return MP_OUTOFMEMORY;
    return runLocalContrast(b, buffers, false, sourceBytesPerPixel, destinationBytesPerPixel, params);
}

int MP_calcPixelLocalContrastIter(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                                  uint16_t *maskPlane, uint16_t *weights, uint16_t *denoised)
{
    if (!maskPlane || !denoised)
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    LocalContrastBlock b;
    readControls(b, width, height, source, destination, *params);
    SLocalContrastBuffers buffers;
    buffers.mask = maskPlane;
    buffers.denoised = denoised;
    buffers.weights = MP_UI_GetLuminancePerPixel() > 0 ? weights : nullptr;
    // The panorama wrap table is a row of ints, not an image-sized buffer.
    MP_WorkBlock wrapBlock;
    if (b.window.panorama && !(b.window.wrap = MP_FillSteppedWrap(wrapBlock, width, b.window.columnReach)))
        return MP_OUTOFMEMORY;
    return runLocalContrast(b, buffers, true, sourceBytesPerPixel, destinationBytesPerPixel, params);
}
