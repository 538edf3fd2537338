// Banding: smooths brightness and colour steps in flat gradients. Each
// pixel's window (radius up to 500 px, sampled on the loop-step grid) gives
// an edge-aware mean colour that replaces the pixel where the window shows
// little detail, brightness included. Rows: 0 radius, 1 strength, 2 mask
// curve, 3 layer method and opacity, 4 geometry sets.
#include "engine/kernels/denoise/DenoiseEdgeMean.h"

namespace
{
using Banding = DenoiseEdgeMean<false>;

// Detail response x^(0.05 + 1.45 s).
void MP_calcPixelDeNoiseBanding_Lut(MP_Job job)
{
    const float s = job.blockAs<DenoiseWindowJobBlock>().strength;
    MP_DenoiseEdgeMeanLut(job, 0.05f + 1.45f * s, false);
}

void MP_calcPixelDeNoiseBanding_Rows(MP_Job job)
{
    DenoiseWindowRows<Banding, false>(job);
}

void MP_calcPixelDeNoiseBanding_RowsBlend(MP_Job job)
{
    DenoiseWindowRows<Banding, true>(job);
}

const SDenoiseWindowKernel kBanding = {
    500.0f, 1.0f, DenoiseWindowStep::LoopStep, true, DenoiseLutJobs::AtMostSixteen, MP_calcPixelDeNoiseBanding_Lut,
    DenoiseLutJobs::AtMostSixteen, MP_calcPixelDeNoiseBanding_Rows, MP_calcPixelDeNoiseBanding_RowsBlend,
    false, false, false,
};
} // namespace

int MP_calcPixelDeNoiseBanding(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    return MP_runDenoiseWindowKernel(kBanding, width, height, source, destination, params);
}
