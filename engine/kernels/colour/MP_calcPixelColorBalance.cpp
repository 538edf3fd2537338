// Colour balance: per-channel power curves whose exponents are balanced
// against each other. The plain path reads 16-bit results from integer tables
// (three table reads per pixel); the blended path reads the float tables.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/runtime/core/MP_Tables.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kColorBalanceComboRow = 3;
constexpr int kColorBalanceGeometryRow = MP_COLORBALANCE_GEOMETRY_ROW;
// The block's settings 0..2 hold the balanced exponents of red, green, blue.

void prepareColorBalance(ColourJobBlock &b, const MP_Params &params)
{
    float a[3];
    for (int c = 0; c < 3; ++c)
        a[c] = (1.0f - params.p[c][0]) * 1.99f + 0.005f;
    for (int c = 0; c < 3; ++c) {
        const float others = std::fabs(1.0f - a[(c + 1) % 3]) + std::fabs(1.0f - a[(c + 2) % 3]);
        b.setting[c] = std::clamp(a[c] - others * 0.5f, 0.0f, 4.0f);
    }
}

// Table c of MP_SharedIntLut at i: the 16-bit value of (i / 65535)^e_c.
void intPowerLut(MP_Job job)
{
    const float *e = job.blockAs<ColourJobBlock>().setting;
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * 1.5259022e-05f;
        for (int c = 0; c < 3; ++c)
            MP_SharedIntLut[c * MP_LUT_SIZE + i] = MP_OpToSample(std::pow(x, e[c]));
    }
}

// The blended worker reads the float tables, the plain one the integer tables.
void MP_calcPixelColorBalance_Lut(MP_Job job)
{
    if (MP_OpNeedsBlend(job.blockAs<ColourJobBlock>(), *job.params))
        MP_JobRGBPowerLut(job);
    else
        intPowerLut(job);
}

void MP_calcPixelColorBalance_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const int32_t *red = MP_SharedIntLut;
    const int32_t *green = MP_SharedIntLut + MP_LUT_SIZE;
    const int32_t *blue = MP_SharedIntLut + 2 * MP_LUT_SIZE;
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        uint16_t *out = b.target + 3 * i;
        const uint16_t r = in[0], g = in[1], bl = in[2];
        out[0] = (uint16_t)red[r];
        out[1] = (uint16_t)green[g];
        out[2] = (uint16_t)blue[bl];
    }
}

void MP_calcPixelColorBalance_RowsBlend(MP_Job job)
{
    MP_RGBPowerRowsBlend(job, kColorBalanceGeometryRow);
}

const SColourKernel kColorBalance = {
    kColorBalanceGeometryRow,
    kColorBalanceComboRow,
    prepareColorBalance,
    MP_calcPixelColorBalance_Lut,
    true,
    MP_calcPixelColorBalance_Rows,
    MP_calcPixelColorBalance_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelColorBalance(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kColorBalance, width, height, source, destination, params);
}
