// Local contour: every pixel is brightened (or, with a strength below the
// middle, darkened) by how far its luminance lies from the bilateral mean of
// its neighbourhood, quadratically in the channel value, which draws the
// contours out. It measures on the source's own luminance (no de-noising, no
// texture mask), and each pixel reads only its own colour, so it writes the
// destination directly. Rows: 0 radius, 1 strength S = 3 (p - 0.5), 2 mask
// curve, 3 layer method and opacity, 4 geometry.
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
constexpr int kLocalContourCurveRow = MP_LOCALCONTOUR_CURVE_ROW;
constexpr int kLocalContourGeometryRow = MP_LOCALCONTOUR_GEOMETRY_ROW;
constexpr float kLocalContourUnit = MP_FROM16;

struct ContourBlock : MP_OpBlock
{
    SSteppedWindow window;
    int halfWidth[2 * MP_MAX_WINDOW_RADIUS + 1] = {};
    const uint16_t *plane = nullptr;
    float strength = 0.0f; // S
};

void MP_calcPixelLocalContour_Lut(MP_Job job)
{
    const float *s = job.params->p[kLocalContourCurveRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float w = 1.0f / ((float)i * kLocalContourUnit + 0.010000001f);
        MP_RangeWeightLut[65536 + i] = w;
        MP_RangeWeightLut[65536 - i] = w;
    }
}

// The effect colour before the curve: e = clamp(g o^2 + o) per channel with
// g = |D| S 20, D the pixel's distance from its mean on the 0..1 scale.
void contourEffect(float strength, int c, float sqn, float sq, const float *o, float *e)
{
    const float D = sq > 0.0f ? (float)c * kLocalContourUnit - sqn * kLocalContourUnit / sq : 0.0f;
    const float v = 1.0f - fabsf(D) * (strength * 20.0f);
    const float g = 1.0f - v;
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = std::clamp(g * o[ch] * o[ch] + o[ch], 0.0f, 1.0f);
}

template <bool Blend> void rowsLocalContour(MP_Job job)
{
    const ContourBlock &b = job.blockAs<ContourBlock>();
    const MP_Params &p = *job.params;
    const int width = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * width * 3;
        uint16_t *out = b.target + (size_t)y * width * 3;
        for (int x0 = 0; x0 < width; x0 += 4) {
            const int count = std::min(4, width - x0);
            const SBilateralMeanSums sums = MP_bilateralMeanSums(b.window, MP_SteppedLanes(b.window, x0, y), b.plane);
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                const float o[3] = {in[3 * x] * kLocalContourUnit, in[3 * x + 1] * kLocalContourUnit, in[3 * x + 2] * kLocalContourUnit};
                const int c = sums.centre[i];
                if (Blend) {
                    const float g = MP_OpGeometryOpacity(x, y, kLocalContourGeometryRow, b, p);
                    if (g <= 0.0f) {
                        MP_OpWriteBase(o, out + 3 * x);
                        continue;
                    }
                    float e[3];
                    contourEffect(b.strength, c, sums.weighted[i], sums.weight[i], o, e);
                    MP_OpBlendMasked(o, e, MP_CurveLut[c], g, b, out + 3 * x);
                    continue;
                }
                float e[3];
                contourEffect(b.strength, c, sums.weighted[i], sums.weight[i], o, e);
                const float h = MP_CurveLut[c];
                for (int ch = 0; ch < 3; ++ch)
                    out[3 * x + ch] = MP_OpToSample(e[ch] * h + (1.0f - h) * o[ch]);
            }
        }
    }
}

void MP_calcPixelLocalContour_Rows(MP_Job job)
{
    rowsLocalContour<false>(job);
}

void MP_calcPixelLocalContour_RowsBlend(MP_Job job)
{
    rowsLocalContour<true>(job);
}
} // namespace

int MP_calcPixelLocalContour(int width, int height, uint16_t *source, uint16_t *destination,
                             int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const size_t pixels = (size_t)width * (size_t)height;
    ContourBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    MP_OpReadRadius(b, *params);
    b.strength = (MP_OpSliderFraction(*params, 1) - 0.5f) * 3.0f;
    MP_OpReadCombo(b, *params, MP_LOCALCONTOUR_LAYER_ROW);
    b.window = MP_makeSteppedWindow(*params, width, height, b.kernelSize, b.loopStep, b.halfWidth);

    // The luminance plane and the panorama wrap table (a row of ints) are
    // work blocks of the call's own, which a run started inside one of its
    // progress reports cannot overwrite.
    MP_WorkBlock planeBlock;
    if (!planeBlock.acquire(pixels * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    auto *plane = planeBlock.as<uint16_t>();
    MP_WorkBlock wrapBlock;
    if (b.window.panorama && !(b.window.wrap = MP_FillSteppedWrap(wrapBlock, width, b.window.columnReach)))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, kLocalContourGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    b.plane = plane;
    MP_runLuminancePlane(MP_JobLuminancePlane, width, height, source, plane, nullptr, params);

    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_RunBilateralSpatialWeights(job, b.window, b.kernelSize, MP_BilateralWeightScale(b.kernelSize), MP_OpLutJobCount(false));
    MP_OpRunLutJobs(MP_calcPixelLocalContour_Lut, job, MP_OpLutJobCount(false));

    const MP_JobWorker worker =
        MP_OpNeedsBlend(b, *params) ? MP_calcPixelLocalContour_RowsBlend : MP_calcPixelLocalContour_Rows;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 1);
    return MP_SUCCESS;
}
