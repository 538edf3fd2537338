// Extended colour spectrum: hue-selective saturation and lightness in HSL over
// colours between the palette's, one selection exponent (7) for all eight. Rows as the palette:
// 0-7 the weights, 8 layer combo, 9 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourHues.h"

namespace
{
constexpr int kExtendedColorSpectrumComboRow = 8;
constexpr int kExtendedColorSpectrumGeometryRow = MP_EXTENDEDCOLORSPECTRUM_GEOMETRY_ROW;

// One RGB reference per hue family, running round the hue circle from about 15 degrees ({1, 0.25,
// 0.01}: 60 * 0.24 / 0.99) to about 347. The order matters: entry i shares its index with exponent
// i.
constexpr float kExtendedColorSpectrumReference[MP_HUE_FAMILIES][3] = {
    {1.0f, 0.25f, 0.01f}, {1.0f, 0.75f, 0.01f}, {0.5f, 1.0f, 0.01f}, {0.01f, 1.0f, 0.5f},
    {0.01f, 0.5f, 1.0f},  {0.51f, 0.01f, 1.0f}, {1.0f, 0.01f, 0.75f}, {1.0f, 0.05f, 0.25f},
};
constexpr int kExtendedColorSpectrumExponent[MP_HUE_FAMILIES] = {7, 7, 7, 7, 7, 7, 7, 7};

void MP_calcPixelExtendedColorSpectrum_Rows(MP_Job job)
{
    MP_SpectrumRows(job, kExtendedColorSpectrumReference, kExtendedColorSpectrumExponent);
}

// Unlike the plain worker, this one also needs the geometry row; both must get the same references
// and exponents, or the effect would change with the blend settings.
void MP_calcPixelExtendedColorSpectrum_RowsBlend(MP_Job job)
{
    MP_SpectrumRowsBlend(job, kExtendedColorSpectrumReference, kExtendedColorSpectrumExponent, kExtendedColorSpectrumGeometryRow);
}

// Filled by position, so the order of entries must follow SColourKernel. The nullptr stands where
// other kernels name their table job: this one has no table to fill.
const SColourKernel kExtendedColorSpectrum = {
    kExtendedColorSpectrumGeometryRow,
    kExtendedColorSpectrumComboRow,
    MP_ReadHueWeights,
    nullptr,
    false,
    MP_calcPixelExtendedColorSpectrum_Rows,
    MP_calcPixelExtendedColorSpectrum_RowsBlend,
    MP_HUE_PROGRESS_EVERY,
    false,
};
} // namespace

// The two bytes-per-pixel arguments are not passed on, so they have no influence on the result.
int MP_calcPixelExtendedColorSpectrum(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kExtendedColorSpectrum, width, height, source, destination, params);
}
