// Logarithmic gradation curve: the six points of row 0 are squared in the
// caller's record (every x and y; a second call squares them again), then
// applied as MP_calcPixelGradationLagrange does, with the gain table in a
// work block of the call's and progress every 8th pass. Row 1 layer method and
// opacity, 2 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/LuminanceGain.h"
#include "engine/runtime/core/MP_WorkMemory.h"

namespace
{
constexpr int kLogGradationLagrangeSplineRow = MP_GRADATIONLAGRANGE_SPLINE_ROW;
constexpr int kLogGradationLagrangeComboRow = 1;
constexpr int kLogGradationLagrangeGeometryRow = MP_GRADATIONLAGRANGE_GEOMETRY_ROW;

void gainTableLogGradationLagrange(MP_Job job)
{
    MP_SplineGainJob(job, kLogGradationLagrangeSplineRow, job.blockAs<ColourJobBlock>().gain);
}

const SColourKernel kLogGradation = {
    kLogGradationLagrangeGeometryRow,         kLogGradationLagrangeComboRow, nullptr, gainTableLogGradationLagrange, true, MP_LuminanceGainRowsRaw, MP_LuminanceGainRowsBlend,
    MP_COLOUR_PROGRESS_EVERY, false,
};
} // namespace

int MP_calcPixelLogGradationLagrange(int width, int height, uint16_t *source, uint16_t *destination,
                                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    // 1. The points squared, whatever happens next.
    for (int i = 0; i < 12; ++i)
        params->p[kLogGradationLagrangeSplineRow][i] *= params->p[kLogGradationLagrangeSplineRow][i];
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;

    // 2. The table and the per-pixel weights.
    MP_WorkBlock table, weights;
    if (!table.acquire(65536 * sizeof(float)) || !MP_AcquireLuminanceWeights(weights, source, width, height))
        return MP_OUTOFMEMORY;

    const ColourJobBlock seed = MP_LuminanceGainSeed(table.as<float>(), weights, kLogGradationLagrangeGeometryRow);
    return MP_runColourKernel(kLogGradation, width, height, source, destination, params, nullptr, &seed);
}
