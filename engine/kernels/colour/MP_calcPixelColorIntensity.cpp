// Colour intensity: raises or lowers the saturation of every pixel with a
// power curve on its channels, kept to the pixel's channel sum and applied as
// far as a mask curve over luminance allows. The flatten-luminance analysis
// and the aging, high-key and low-key styles call it in place.
// Rows: 0 strength, 1 mask curve, 2 layer method and opacity, 3 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourSaturation.h"

namespace
{
constexpr ESaturationKind kColorIntensityKind = ESaturationKind::Intensity;

void prepareColorIntensity(ColourJobBlock &b, const MP_Params &params)
{
    MP_SaturationPrepare(b, params, kColorIntensityKind);
}

void MP_calcPixelColorIntensity_Rows(MP_Job job)
{
    MP_SaturationRows(job, kColorIntensityKind);
}

void MP_calcPixelColorIntensity_RowsBlend(MP_Job job)
{
    MP_SaturationRowsBlend(job, kColorIntensityKind);
}

const SColourKernel kColorIntensity = {
    MP_SATURATION_GEOMETRY_ROW,
    2,
    prepareColorIntensity,
    MP_JobLogPowerLut,
    true,
    MP_calcPixelColorIntensity_Rows,
    MP_calcPixelColorIntensity_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelColorIntensity(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kColorIntensity, width, height, source, destination, params);
}
