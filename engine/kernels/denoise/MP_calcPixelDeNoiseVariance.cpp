// Variance denoise: an edge-preserving (bilateral) smoothing over a window of
// up to 50 px radius. Samples weigh by a Gaussian of their distance and by
// the reciprocal of their luminance difference to the pixel; the weighted
// mean colour is then mixed back towards the pixel by the weighted mean of a
// power of those differences, so busy neighbourhoods keep more of the pixel.
// Rows: 0 radius, 1 "Schärfe" (the power's exponent), 2 mask curve, 3 layer
// method and opacity, 4 geometry sets.
#include "engine/kernels/denoise/DenoiseBilateral.h"

#include "engine/kernels/common/MP_TableJobs.h"

namespace
{
void MP_calcPixelDeNoiseVariance_Rows(MP_Job job)
{
    DenoiseWindowRows<DenoiseVarianceMean, false>(job);
}

void MP_calcPixelDeNoiseVariance_RowsBlend(MP_Job job)
{
    DenoiseWindowRows<DenoiseVarianceMean, true>(job);
}

// k = trunc(r * 50 * scale), at least 1, every row and column.
const SDenoiseWindowKernel kDeNoiseVariance = {
    50.0f, 1.0f, DenoiseWindowStep::One, true, DenoiseLutJobs::ThreadCount, MP_JobSplinePowerLut,
    DenoiseLutJobs::ThreadCount, MP_calcPixelDeNoiseVariance_Rows, MP_calcPixelDeNoiseVariance_RowsBlend,
    false, false, false, 1.0f, false,
};
} // namespace

int MP_calcPixelDeNoiseVariance(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                MP_Params *params)
{
    static_assert(MP_DENOISE_WINDOW_CURVE_ROW == 2, "MP_JobSplinePowerLut reads the mask curve of row 2");
    return MP_runDenoiseWindowKernel(kDeNoiseVariance, width, height, source, destination, params);
}
