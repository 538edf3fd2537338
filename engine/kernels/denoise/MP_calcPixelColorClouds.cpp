// Colour clouds: removes large, low-frequency colour blotches and keeps the
// brightness structure. Each pixel's window (radius up to 500 px, sampled on
// the loop-step grid) gives an edge-aware mean colour; where the window shows
// little detail it replaces the pixel, scaled back to the pixel's own
// luminance. Rows: 0 radius, 1 strength, 2 mask curve, 3 layer method and
// opacity, 4 geometry sets.
#include "engine/kernels/denoise/DenoiseEdgeMean.h"

namespace
{
using Clouds = DenoiseEdgeMean<true>;

// Detail response (x^(0.05 + 1.95 s))^2: the power first, then squared.
void MP_calcPixelColorClouds_Lut(MP_Job job)
{
    const float s = job.blockAs<DenoiseWindowJobBlock>().strength;
    MP_DenoiseEdgeMeanLut(job, 0.05f + 1.95f * s, true);
}

void MP_calcPixelColorClouds_Rows(MP_Job job)
{
    DenoiseWindowRows<Clouds, false>(job);
}

void MP_calcPixelColorClouds_RowsBlend(MP_Job job)
{
    DenoiseWindowRows<Clouds, true>(job);
}

const SDenoiseWindowKernel kColorClouds = {
    500.0f, 1.0f, DenoiseWindowStep::LoopStep, true, DenoiseLutJobs::AtMostSixteen, MP_calcPixelColorClouds_Lut,
    DenoiseLutJobs::AtMostSixteen, MP_calcPixelColorClouds_Rows, MP_calcPixelColorClouds_RowsBlend,
    false, false, false,
};
} // namespace

int MP_calcPixelColorClouds(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                            MP_Params *params)
{
    return MP_runDenoiseWindowKernel(kColorClouds, width, height, source, destination, params);
}
