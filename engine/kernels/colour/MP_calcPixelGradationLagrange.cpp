// Gradation curve: a six-point spline (row 0) applied to the luminance as a
// gain, so every pixel keeps its colour ratios; channels clip one by one at
// full scale. Row 1 layer method and opacity, 2 geometry. The engine's curve
// tool as well: style operators, the tone-mapping iteration and automatic
// settings call it directly, in place, with only these rows set.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/LuminanceGain.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <algorithm>

namespace
{
constexpr int kGradationLagrangeSplineRow = MP_GRADATIONLAGRANGE_SPLINE_ROW;
constexpr int kGradationLagrangeComboRow = 1;
constexpr int kGradationLagrangeGeometryRow = MP_GRADATIONLAGRANGE_GEOMETRY_ROW;

void gainTableGradationLagrange(MP_Job job)
{
    MP_SplineGainJob(job, kGradationLagrangeSplineRow, MP_SharedLut);
}
} // namespace

int MP_GradationLagrangeBands(int width, int height)
{
    const int64_t pixels = (int64_t)width * height;
    const int bands = MP_UI_GetThreadCount();
    if (pixels < 125000)
        return std::min(bands, 2);
    if (pixels < 250000)
        return std::min(bands, 4);
    if (pixels < 500000)
        return std::min(bands, 8);
    return bands;
}

int MP_calcPixelGradationLagrange(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // 1. Per-pixel weights where the option asks for them; without them the
    // record's weights serve, so the curve tool never fails for them.
    MP_WorkBlock weights;
    MP_AcquireLuminanceWeights(weights, source, width, height);

    // 2. Geometry sets: without their tables the effect would cover the
    // whole image instead of the sets' regions.
    if (MP_prepareGeometrySets(width, height, kGradationLagrangeGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 3. The gain table in few jobs: the curve is cheap.
    ColourJobBlock b = MP_LuminanceGainSeed(MP_SharedLut, weights, kGradationLagrangeGeometryRow);
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    MP_OpReadCombo(b, *params, kGradationLagrangeComboRow);
    MP_Job job;
    job.params = params;
    job.block = &b;
    if (MP_OpRunLutJobs(gainTableGradationLagrange, job, MP_OpLutJobCount(true)).aborted)
        return MP_SUCCESS;

    // 4. One stage of rows in chunks on demand over fewer jobs on small
    // images, and one report at its end.
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? MP_LuminanceGainRowsBlend : MP_LuminanceGainRowsRaw;
    const int jobs = MP_GradationLagrangeBands(width, height);
    MP_RunRowChunks(worker, job, height, MP_RowChunkSize(height, jobs), jobs);
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
