// Colour contrast: an edge-preserving mean of every colour channel around
// each pixel (the samples weighted by distance and by luminance likeness, as
// in local contrast) from which the pixel's channels are pushed away by a
// power of their difference, which raises local colour contrast. The window
// reads the colours of its neighbours, so the result goes to the scratch
// image and is copied at the end. Rows: 0 radius, 1 strength S = 8 (p -
// 0.25), 2 mask curve, 3 layer method and opacity, 4 geometry.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/kernels/common/MP_BilateralMean.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_SteppedWindow.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_KernelWeights.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kColorContrastCurveRow = MP_COLORCONTRAST_CURVE_ROW;
constexpr int kColorContrastGeometryRow = MP_COLORCONTRAST_GEOMETRY_ROW;
constexpr float kColorContrastUnit = MP_FROM16;

struct ColorContrastBlock : MP_OpBlock
{
    SSteppedWindow window;
    int halfWidth[2 * MP_MAX_WINDOW_RADIUS + 1] = {};
    const uint16_t *plane = nullptr;
    float strength = 0.0f; // S
};

// The curve, the range weights and P = S x^(1 + 4x), x = i / 65535, in
// MP_SharedLut.
void MP_calcPixelColorContrast_Lut(MP_Job job)
{
    const ColorContrastBlock &b = job.blockAs<ColorContrastBlock>();
    const float *s = job.params->p[kColorContrastCurveRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float d = (float)i * kColorContrastUnit;
        const float w = 1.0f / (d + 0.010000001f);
        MP_RangeWeightLut[65536 + i] = w;
        MP_RangeWeightLut[65536 - i] = w;
        MP_SharedLut[i] = b.strength * powf(d, 1.0f + (float)i * 4.0f * kColorContrastUnit);
    }
}

// Effect colour of one pixel: each channel pushed away from its mean by the
// power table, relative to the luminance c'.
void colourEffect(float S, int c, float weight, const float *sum, const float *o, float *e)
{
    const float c1 = (float)c * kColorContrastUnit;
    for (int ch = 0; ch < 3; ++ch) {
        // A window without samples: the mean is the colour itself.
        const float mean = weight > 0.0f ? sum[ch] * (kColorContrastUnit / weight) : o[ch];
        const float d = o[ch] - mean;
        float t = mean * (S / 7.0f) + (1.0f - S / 7.0f) * c1;
        if (d >= 0.0f)
            t += MP_SharedLut[MP_OpLutIndexOf(d)];
        else
            t -= MP_SharedLut[MP_OpLutIndexOf(-d)];
        e[ch] = std::clamp(t * o[ch] / (c1 + 0.001f), 0.0f, 1.0f);
    }
}

template <bool Blend> void rowsColorContrast(MP_Job job)
{
    const ColorContrastBlock &b = job.blockAs<ColorContrastBlock>();
    const MP_Params &p = *job.params;
    const int width = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * width * 3;
        uint16_t *out = b.target + (size_t)y * width * 3;
        for (int x0 = 0; x0 < width; x0 += 4) {
            const int count = std::min(4, width - x0);
            const SBilateralColourSums sums =
                MP_bilateralColourSums(b.window, MP_SteppedLanes(b.window, x0, y), b.plane, b.source);
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                const float o[3] = {in[3 * x] * kColorContrastUnit, in[3 * x + 1] * kColorContrastUnit, in[3 * x + 2] * kColorContrastUnit};
                const int c = sums.centre[i];
                float g = 1.0f;
                if (Blend) {
                    g = MP_OpGeometryOpacity(x, y, kColorContrastGeometryRow, b, p);
                    if (g <= 0.0f) {
                        MP_OpWriteBase(o, out + 3 * x);
                        continue;
                    }
                }
                const float sum[3] = {sums.r[i], sums.g[i], sums.b[i]};
                float e[3];
                colourEffect(b.strength, c, sums.weight[i], sum, o, e);
                if (Blend) {
                    MP_OpBlendMasked(o, e, MP_CurveLut[c], g, b, out + 3 * x);
                    continue;
                }
                const float O = MP_CurveLut[c] * 65535.0f;
                for (int ch = 0; ch < 3; ++ch)
                    out[3 * x + ch] = MP_OpToSample16((65535.0f - O) * o[ch] + e[ch] * O);
            }
        }
    }
}

void MP_calcPixelColorContrast_Rows(MP_Job job)
{
    rowsColorContrast<false>(job);
}

void MP_calcPixelColorContrast_RowsBlend(MP_Job job)
{
    rowsColorContrast<true>(job);
}
} // namespace

int MP_calcPixelColorContrast(int width, int height, uint16_t *source, uint16_t *destination,
                              int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const size_t pixels = (size_t)width * (size_t)height;
    ColorContrastBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    MP_OpReadRadius(b, *params);
    MP_OpReadCombo(b, *params, MP_COLORCONTRAST_LAYER_ROW);
    b.window = MP_makeSteppedWindow(*params, width, height, b.kernelSize, b.loopStep, b.halfWidth);

    // The luminance plane, the result image (RGB16: the workers write three
    // samples a pixel), the panorama wrap table: work blocks of the call's
    // own, which a run started inside one of its progress reports cannot
    // overwrite.
    MP_WorkBlock planeBlock, wrapBlock;
    if (!planeBlock.acquire(pixels * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    MP_WorkBlock resultBlock;
    if (!resultBlock.acquire(pixels * 6))
        return MP_OUTOFMEMORY;
    auto *result = resultBlock.as<uint16_t>();
    if (b.window.panorama && !(b.window.wrap = MP_FillSteppedWrap(wrapBlock, width, b.window.columnReach)))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, kColorContrastGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    b.plane = planeBlock.as<uint16_t>();
    b.target = result;

    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_RunBilateralSpatialWeights(job, b.window, b.kernelSize, MP_BilateralWeightScale(b.kernelSize), MP_OpLutJobCount(false));

    b.strength = (MP_OpSliderFraction(*params, 1) - 0.25f) * 8.0f;
    MP_OpRunLutJobs(MP_calcPixelColorContrast_Lut, job, MP_OpLutJobCount(false));
    MP_runLuminancePlane(MP_JobLuminancePlane, width, height, source, planeBlock.as<uint16_t>(), nullptr, params);

    const MP_JobWorker worker =
        MP_OpNeedsBlend(b, *params) ? MP_calcPixelColorContrast_RowsBlend : MP_calcPixelColorContrast_Rows;
    const SOpBands bands = MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 1);
    MP_OpCopyResult(bands, result, destination, width, height);
    return MP_SUCCESS;
}
