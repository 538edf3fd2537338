// Image bloom: bright regions glow. The luminance is averaged over a large
// soft window (spatial weights only, no edge stop), scaled by the pixel's own
// colour over its luminance where the pixel is bright, tinted by a colour
// temperature, squared and mixed in by the strength, all weighted by a curve
// over the pixel's luminance. The window reads only the luminance plane, so
// the photo styles may call it in place. Rows: 0 radius, 1 strength (s =
// p / 2), 2 temperature (p 15500 + 1000 K), 3 curve, 4 layer method and
// opacity, 5 geometry.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/common/MP_BilateralMean.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_SteppedWindow.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kImageBloomGeometryRow = MP_IMAGE_BLOOM_GEOMETRY_ROW;
constexpr float kImageBloomUnit = MP_FROM16;

struct BloomBlock : MP_OpBlock
{
    SSteppedWindow window;
    int halfWidth[2 * MP_MAX_WINDOW_RADIUS + 1] = {};
    const uint16_t *plane = nullptr;
    float strength = 0.0f; // s
    float factor[3] = {1.0f, 1.0f, 1.0f}; // v - t per channel
};

// The bloom colour r of a pixel with colour c (0..1), luminance L0 and window
// sums; the pixel keeps its colour where its window held no sample.
void bloomPixel(const BloomBlock &b, int L0, float sum, float weight, const float *c, float *r)
{
    if (!(weight > 0.0f)) {
        r[0] = c[0], r[1] = c[1], r[2] = c[2];
        return;
    }
    const float A = sum / weight * kImageBloomUnit;
    const float K = MP_SqrtTable[L0];
    const float M = MP_CurveLut[L0];
    const float N = K / ((float)L0 * kImageBloomUnit + 0.001f);
    const float s = b.strength;
    for (int i = 0; i < 3; ++i) {
        const float a = A * ((1.0f - K) + N * c[i]) * b.factor[i];
        const float e = (1.0f - s) * c[i] + s * 1.7f * a * a;
        r[i] = (1.0f - M) * c[i] + M * e;
    }
}

template <bool Blend> void rowsImageBloom(MP_Job job)
{
    const BloomBlock &b = job.blockAs<BloomBlock>();
    const MP_Params &p = *job.params;
    const int width = b.width;
    const size_t planeWidth = (size_t)width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * width * 3;
        uint16_t *out = b.target + (size_t)y * width * 3;
        for (int x0 = 0; x0 < width; x0 += 4) {
            const int count = std::min(4, width - x0);
            const SSteppedLanes lanes = MP_SteppedLanes(b.window, x0, y);
            MP_Float4 sum{}, weight{};
            MP_walkSteppedWindow(b.window, lanes,
                                 [&](auto contiguous, int dy, int dx, int row, MP_Int4 columns, MP_Int4 inside) {
                                     using Contiguous = decltype(contiguous);
                                     const uint16_t *rowStart = b.plane + (size_t)row * planeWidth;
                                     const MP_Int4 n = Contiguous::value ? MP_LoadU16x4(rowStart + columns[0])
                                                                         : MP_Gather4(rowStart, columns);
                                     const float w = MP_KernelWeightTable[MP_KERNEL_WEIGHT_RADIUS + dy]
                                                                         [MP_KERNEL_WEIGHT_RADIUS + dx];
                                     MP_Float4 q = MP_Float4{} + w;
                                     if constexpr (!Contiguous::value)
                                         q = MP_Select4(inside, q, MP_Float4{});
                                     sum += q * MP_ToFloat4(n);
                                     weight += q;
                                 });
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                const float c[3] = {in[3 * x] * kImageBloomUnit, in[3 * x + 1] * kImageBloomUnit, in[3 * x + 2] * kImageBloomUnit};
                const int L0 = b.plane[(size_t)y * planeWidth + x];
                if (Blend) {
                    const float g = MP_OpGeometryOpacity(x, y, kImageBloomGeometryRow, b, p);
                    if (g <= 0.0f) {
                        MP_OpWriteBase(c, out + 3 * x);
                        continue;
                    }
                    float r[3];
                    bloomPixel(b, L0, sum[i], weight[i], c, r);
                    MP_OpBlendEffect(c, r, g, b, out + 3 * x);
                    continue;
                }
                float r[3];
                bloomPixel(b, L0, sum[i], weight[i], c, r);
                for (int ch = 0; ch < 3; ++ch)
                    out[3 * x + ch] = MP_OpToSample(r[ch]);
            }
        }
    }
}

void MP_calcPixelImageBloom_Rows(MP_Job job)
{
    rowsImageBloom<false>(job);
}

void MP_calcPixelImageBloom_RowsBlend(MP_Job job)
{
    rowsImageBloom<true>(job);
}

// The plane from the per-pixel weights when they exist, else from the
// record's weights in 14-bit fixed point.
void MP_calcPixelImageBloom_Lum(MP_Job job)
{
    MP_calcLuminancePlaneBand(job);
}
} // namespace

int MP_calcPixelImageBloom(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const size_t pixels = (size_t)width * (size_t)height;
    BloomBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    MP_OpReadRadius(b, *params);
    b.strength = MP_OpSliderFraction(*params, 1) * 0.5f;
    MP_OpReadCombo(b, *params, MP_IMAGE_BLOOM_LAYER_ROW);
    b.window = MP_makeSteppedWindow(*params, width, height, b.kernelSize, b.loopStep, b.halfWidth);

    // The plane, the per-pixel weights while that option is on, the panorama
    // wrap table: work blocks of the call's own, which a run started inside
    // one of its progress reports cannot overwrite.
    MP_WorkBlock planeBlock;
    if (!planeBlock.acquire(pixels * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    auto *plane = planeBlock.as<uint16_t>();
    MP_WorkBlock weightsBlock, wrapBlock;
    uint16_t *weights = nullptr;
    if (MP_UI_GetLuminancePerPixel() > 0) {
        if (!weightsBlock.acquire(pixels * 6))
            return MP_OUTOFMEMORY;
        weights = weightsBlock.as<uint16_t>();
    }
    if (b.window.panorama && !(b.window.wrap = MP_FillSteppedWrap(wrapBlock, width, b.window.columnReach)))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, kImageBloomGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    if (weights)
        MP_calcPreSmoothing(params->p[0][0], source, weights, width, height, sourceBytesPerPixel,
                            destinationBytesPerPixel);

    MP_Job job;
    job.params = params;
    job.block = &b;
    const float k = (float)b.kernelSize;
    MP_RunBilateralSpatialWeights(job, b.window, b.kernelSize, 65535.0f / (k * k), MP_OpLutJobCount(true));
    MP_OpRunLutJobs(MP_JobSplineLutRow3, job, MP_OpLutJobCount(true));
    b.plane = plane;
    MP_runLuminancePlane(MP_calcPixelImageBloom_Lum, width, height, source, plane, weights, params);

    float t[3];
    MP_ColorTemperatureToRGB(MP_OpSliderFraction(*params, 2) * 15500.0f + 1000.0f, &t[0], &t[1], &t[2]);
    const float v = 1.0f + (t[0] + t[1] + t[2]) * 0.33333f;
    for (int i = 0; i < 3; ++i)
        b.factor[i] = v - t[i];

    const MP_JobWorker worker =
        MP_OpNeedsBlend(b, *params) ? MP_calcPixelImageBloom_RowsBlend : MP_calcPixelImageBloom_Rows;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 1);
    return MP_SUCCESS;
}
