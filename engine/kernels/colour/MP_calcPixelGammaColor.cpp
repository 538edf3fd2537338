// Channel gamma: red, green and blue each through their own power curve,
// read from float tables filled before the row passes.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/runtime/core/MP_Tables.h"

namespace
{
constexpr int kGammaColorComboRow = 3;
constexpr int kGammaColorGeometryRow = MP_GAMMACOLOR_GEOMETRY_ROW;
// The block's settings 0..2 hold the exponents of red, green and blue.

void prepareGammaColor(ColourJobBlock &b, const MP_Params &params)
{
    for (int c = 0; c < 3; ++c)
        b.setting[c] = (1.0f - params.p[c][0]) * 1.99f + 0.005f;
}

void MP_calcPixelGammaColor_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        uint16_t *out = b.target + 3 * i;
        const uint16_t r = in[0], g = in[1], bl = in[2];
        // Limited to 0..1: exponents of sliders beyond the ends exceed it.
        out[0] = MP_OpToSample(MP_SharedLut[r]);
        out[1] = MP_OpToSample(MP_SharedLut2[g]);
        out[2] = MP_OpToSample(MP_SharedLut3[bl]);
    }
}

void MP_calcPixelGammaColor_RowsBlend(MP_Job job)
{
    MP_RGBPowerRowsBlend(job, kGammaColorGeometryRow);
}

const SColourKernel kGammaColor = {
    kGammaColorGeometryRow,
    kGammaColorComboRow,
    prepareGammaColor,
    MP_JobRGBPowerLut,
    false,
    MP_calcPixelGammaColor_Rows,
    MP_calcPixelGammaColor_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelGammaColor(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kGammaColor, width, height, source, destination, params);
}
