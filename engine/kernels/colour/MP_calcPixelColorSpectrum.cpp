// Colour spectrum: hue-selective saturation and lightness in HSL over
// the palette's colours, one selection exponent (7) for all eight. Rows as the palette:
// 0-7 the weights, 8 layer combo, 9 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourHues.h"

namespace
{
constexpr int kColorSpectrumComboRow = 8;
constexpr int kColorSpectrumGeometryRow = MP_COLORSPECTRUM_GEOMETRY_ROW;

// Entry n belongs to the slider in row n, so the order here must follow the rows. The values
// repeat the palette's own table, and a change to one does not reach the other.
constexpr float kColorSpectrumReference[MP_HUE_FAMILIES][3] = {
    {1.0f, 0.01f, 0.01f}, {1.0f, 0.5f, 0.01f},  {1.0f, 1.0f, 0.01f},  {0.01f, 1.0f, 0.01f},
    {0.01f, 1.0f, 1.0f},  {0.01f, 0.01f, 1.0f}, {1.0f, 0.01f, 1.0f},  {1.0f, 0.05f, 0.5f},
};
// Paired by index with the reference colours. Equal exponents give no family a sharper selection
// than another, unlike the palette's 2 to 12.
constexpr int kColorSpectrumExponent[MP_HUE_FAMILIES] = {7, 7, 7, 7, 7, 7, 7, 7};

void MP_calcPixelColorSpectrum_Rows(MP_Job job)
{
    MP_SpectrumRows(job, kColorSpectrumReference, kColorSpectrumExponent);
}

// Unlike the plain rows, this variant also needs the geometry row.
void MP_calcPixelColorSpectrum_RowsBlend(MP_Job job)
{
    MP_SpectrumRowsBlend(job, kColorSpectrumReference, kColorSpectrumExponent, kColorSpectrumGeometryRow);
}

// Filled by position, so the order of entries matters. MP_ReadHueWeights turns a slider s into 2 s
// - 1: 0.5 gives 0, 0.75 gives 0.5. The null entry means there is no lookup table to build first.
const SColourKernel kColorSpectrum = {
    kColorSpectrumGeometryRow,
    kColorSpectrumComboRow,
    MP_ReadHueWeights,
    nullptr,
    false,
    MP_calcPixelColorSpectrum_Rows,
    MP_calcPixelColorSpectrum_RowsBlend,
    MP_HUE_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelColorSpectrum(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kColorSpectrum, width, height, source, destination, params);
}
