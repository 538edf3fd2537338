// Colour smoothing ("Farbton Weichzeichnung"): bilateral smoothing over a
// window of up to 500 px radius, sampled on the loop-step grid, applied where
// the window's weighted colour has the direction of the chosen colour (white
// by default: neutral areas smooth, saturated ones keep their colours).
// Rows: 0 radius, 1 "Schärfe" (exponent of the difference power), 2 colour
// (slots 2..4), 3 layer method and opacity, 4 geometry sets.
#include "engine/kernels/denoise/DenoiseColourSmooth.h"

#include "engine/kernels/common/MP_TableJobs.h"

void MP_calcPixelColorSmooth_Lut(MP_Job job)
{
    MP_FillSignedPowerRange(job.y_begin, job.y_end, job.blockAs<DenoiseWindowJobBlock>().powerExponent);
    // (1 - D / 3)^24 at index trunc((1 - D / 3) * 65535): the response falls
    // to 1/e around D = 0.125 and to nothing by D = 1.
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_CurveLut[i] = powf((float)i * MP_FROM16, 24.0f);
}

void MP_calcPixelColorSmooth_RowsBlend(MP_Job job)
{
    DenoiseWindowRows<DenoiseColourSmooth<false>, true>(job);
}

namespace
{
void MP_calcPixelColorSmooth_Rows(MP_Job job)
{
    DenoiseWindowRows<DenoiseColourSmooth<false>, false>(job);
}
} // namespace

int MP_calcPixelColorSmooth(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                            MP_Params *params)
{
    static const SDenoiseWindowKernel kernel = MP_DenoiseColourSmoothKernel(MP_calcPixelColorSmooth_Rows);
    return MP_runDenoiseWindowKernel(kernel, width, height, source, destination, params);
}
