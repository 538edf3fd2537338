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

// S from the slider p: 5 (p - 0.25) below the zero point 0.25, 7.5 ((p -
// 0.25) / 0.75)^0.75 above it.
float strengthOf(const MP_Params &params)
{
    float g = MP_OpSliderFraction(params, 1) - 0.25f;
    if (g > 0.0f) {
        g = 0.75f * powf(g / 0.75f, 0.75f);
        if (g > 0.0f)
            g = 2.0f * g;
    }
    return 5.0f * g;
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

// The bilateral sums of four neighbouring pixels: sum q n and sum q over the
// window, q = spatial weight * range weight of the luminance difference.
struct SMeanSums
{
    MP_Int4 centre;
    MP_Float4 weighted;
    MP_Float4 weight;
};

inline SMeanSums meanSums(const LocalContrastBlock &b, const SSteppedLanes &l)
{
    const int width = b.width;
    SMeanSums s;
    s.centre = MP_Gather4(b.plane + (size_t)l.y * width, l.lanes);
    const MP_Int4 index = 65536 - s.centre;
    MP_Float4 sqn{}, sq{};
    MP_walkSteppedWindow(b.window, l, [&](auto contiguous, int dy, int dx, int row, MP_Int4 columns, MP_Int4 inside) {
        using Contiguous = decltype(contiguous);
        const uint16_t *rowStart = b.plane + (size_t)row * width;
        MP_Int4 n;
        if constexpr (Contiguous::value)
            n = MP_LoadU16x4(rowStart + columns[0]);
        else
            n = MP_Gather4(rowStart, columns);
        MP_Float4 q = MP_KernelWeightTable[MP_KERNEL_WEIGHT_RADIUS + dy][MP_KERNEL_WEIGHT_RADIUS + dx] *
                      MP_Gather4(MP_RangeWeightLut, index + n);
        if constexpr (!Contiguous::value)
            q = MP_Select4(inside, q, MP_Float4{});
        sqn += q * MP_ToFloat4(n);
        sq += q;
    });
    s.weighted = sqn;
    s.weight = sq;
    return s;
}

// The plain worker: the factor f = r h + 1 - h on every channel, clamped at
// 65535; a pixel under the mask floor is copied.
void plainPixel(const LocalContrastBlock &b, int c, float sqn, float sq, int m, const uint16_t *s, uint16_t *o)
{
    // A window without any sample has no mean: no push (t = c).
    const float M = sq > 0.0f ? sqn / sq : (float)c;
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
            SMeanSums sums{};
            if (any)
                sums = meanSums(b, MP_SteppedLanes(b.window, x0, y));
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
} // namespace

int MP_calcPixelLocalContrast(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const size_t pixels = (size_t)width * (size_t)height;

    // 1. Controls; the block lives on this call's stack, so callers that run
    // local contrast between their own job loops keep their blocks.
    LocalContrastBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    MP_OpReadRadius(b, *params);
    b.strength = strengthOf(*params);
    MP_OpReadCombo(b, *params, kLayerRow);
    const float k = (float)b.kernelSize;
    const float weightScale = 65535.0f / (k * 2.0f * k);
    SSteppedWindow &w = b.window;
    w = MP_makeSteppedWindow(*params, width, height, b.kernelSize, b.loopStep, b.halfWidth);

    // 2. Buffers: the mask plane, the de-noised copy in the scratch buffer,
    // the per-pixel weights while that option is on (without them the plane
    // takes the record's weights), the panorama wrap table.
    MP_WorkBlock maskBlock, weightsBlock, wrapBlock, lumBlock;
    if (!maskBlock.acquire(pixels * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    auto *denoised = static_cast<uint16_t *>(MP_GetScratchBuffer(pixels * 6));
    if (!denoised)
        return MP_OUTOFMEMORY;
    const bool perPixel = MP_UI_GetLuminancePerPixel() > 0;
    const uint16_t *weights = nullptr;
    if (perPixel && weightsBlock.acquire(pixels * 6))
        weights = weightsBlock.as<uint16_t>();
    if (w.panorama && !(w.wrap = MP_FillSteppedWrap(wrapBlock, width, w.columnReach)))
        return MP_OUTOFMEMORY;

    // 3. De-noise into the copy with a record of its own, a tenth of the
    // progress range. A failed de-noising leaves the copy undefined: stop.
    {
        MP_Params local = *params;
        denoiseRecord(local);
        const float scale = MP_ProgressScale;
        MP_ProgressScale = scale / 10.0f;
        const int denoise = MP_calcPixelDeNoiseMinMax(width, height, source, denoised, sourceBytesPerPixel,
                                                      destinationBytesPerPixel, &local);
        MP_ProgressScale = scale;
        if (denoise != MP_SUCCESS)
            return MP_OUTOFMEMORY;
    }

    // 4. Luminance plane.
    if (!lumBlock.acquire(pixels * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    uint16_t *lum = lumBlock.as<uint16_t>();
    uint16_t *mask = maskBlock.as<uint16_t>();
    b.plane = lum;
    b.mask = mask;

    // 5. Per-pixel weights of the de-noised copy; should their smoothing lack
    // memory they are still written, only unsmoothed.
    if (weights)
        MP_calcPreSmoothing(params->p[0][0], denoised, weightsBlock.as<uint16_t>(), width, height,
                            sourceBytesPerPixel, destinationBytesPerPixel);

    // 6.-7. Tables, then the plane of the de-noised copy.
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunLutJobs(MP_calcPixelLocalContrast_Lut, job, MP_OpLutJobCount(true));
    MP_runLuminancePlane(MP_calcLuminancePlaneBand, width, height, denoised, lum, weights, params);
    MP_ReportKernelProgress(0.2f);

    // 9.-10. Texture mask: detail measure, stretched, blurred, stretched.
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
    MP_KernelWeightBlock spatial;
    spatial.weightRadius = std::min(std::max(b.kernelSize, w.columnReach), MP_MAX_WINDOW_RADIUS);
    spatial.weightScale = weightScale;
    MP_Job weightJob = job;
    weightJob.block = &spatial;
    MP_RunKernelWeightRows(weightJob, b.kernelSize, MP_OpLutJobCount(false));
    MP_ReportKernelProgress(0.5f);

    // 13. Geometry sets. Without their tables the record would say "no set"
    // and the effect would cover the whole image: a failure.
    if (MP_prepareGeometrySets(width, height, kGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 14.-15. The row passes take the second half of the progress range and
    // leave it so.
    MP_ProgressOffset = MP_ProgressOffset + 0.5f * MP_ProgressScale;
    MP_ProgressScale = 0.5f * MP_ProgressScale;
    const MP_JobWorker worker =
        MP_OpNeedsBlend(b, *params) ? MP_calcPixelLocalContrast_RowsBlend : MP_calcPixelLocalContrast_Rows;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 1);
    return MP_SUCCESS;
}
