// Edge-preserving smoothing ("kantenerhaltende Weichzeichnung"): every pixel
// moves towards the bilateral mean of its window, as far as its neighbourhood
// is uniform, so areas soften and edges stay. It is the variance denoise's
// mean over the radius slider's window of up to 500 px on the loop-step grid,
// with twice its exponent. Rows: 0 radius, 1 "Schärfe" (exponent of the
// difference power), 2 mask curve over luminance, 3 layer method and
// opacity, 4 geometry sets.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/denoise/DenoiseBilateral.h"

namespace
{
void MP_calcPixelImageSmooth_Rows(MP_Job job)
{
    // The lanes' interior test splits each row into the three column bands:
    // windows reaching the left border, windows clear of both borders (no
    // border tests), windows reaching the right border.
    DenoiseWindowRows<DenoiseVarianceMean, false>(job);
}

void MP_calcPixelImageSmooth_RowsBlend(MP_Job job)
{
    DenoiseWindowRows<DenoiseVarianceMean, true>(job);
}

static_assert(MP_IMAGE_SMOOTH_CURVE_ROW == MP_DENOISE_WINDOW_CURVE_ROW,
              "MP_JobSplinePowerLut reads the mask curve of row 2");

// k0 = trunc(r * 500 * scale), the loop step, e = (p1 * 0.999 + 0.001) * 2;
// tables: the mask curve, the signed power and range weights.
const SDenoiseWindowKernel kImageSmooth = {
    .radiusScale = 500.0f,
    .radiusDivisor = 1.0f,
    .stepRule = DenoiseWindowStep::LoopStep,
    .gaussWeights = true,
    .gaussJobs = DenoiseLutJobs::ThreadCount,
    .lutJob = MP_JobSplinePowerLut,
    .lutJobs = DenoiseLutJobs::ThreadCount,
    .plainWorker = MP_calcPixelImageSmooth_Rows,
    .blendWorker = MP_calcPixelImageSmooth_RowsBlend,
    .writesDestination = false,
    .destinationIsCurrent = false,
    .columnTiles = false,
    .powerScale = 2.0f,
    .targetColour = false,
    .layerRow = MP_IMAGE_SMOOTH_LAYER_ROW,
    .geometryRow = MP_IMAGE_SMOOTH_GEOMETRY_ROW,
};
} // namespace

int MP_calcPixelImageSmooth(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                            MP_Params *params)
{
    return MP_runDenoiseWindowKernel(kImageSmooth, width, height, source, destination, params);
}
