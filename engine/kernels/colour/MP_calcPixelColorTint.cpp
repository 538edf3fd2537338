// Grey tint: bleaches the picture towards white, each channel c becoming
// c + t b (1 - c), as far as a mask curve t over the pixel's luminance
// allows. Rows: 0 bleach b (0..1), 1 mask spline, 2 layer combo, 3 geometry.
// The high-key style calls it directly, in place, with a flat mask of 1.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

namespace
{
constexpr int kBleachRow = 0;
constexpr int kColorTintMaskRow = MP_COLORTINT_MASK_ROW;
constexpr int kColorTintComboRow = 2;
constexpr int kColorTintGeometryRow = MP_COLORTINT_GEOMETRY_ROW;
// Block setting 0 holds the bleach b.

void prepareColorTint(ColourJobBlock &b, const MP_Params &params)
{
    b.setting[0] = params.p[kBleachRow][0];
}

// The mask curve at i / 65535, limited to 0..1, into MP_SharedLut.
void MP_calcPixelColorTint_Lut(MP_Job job)
{
    const float *s = job.params->p[kColorTintMaskRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_SharedLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
}

// On the 16-bit values: the luminance index in 14-bit fixed point, then
// trunc(v (1 - b t) + t b 65535), limited to 16 bits (a bleach slot above 1
// in the record would otherwise leave the range).
void MP_calcPixelColorTint_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &params = *job.params;
    const int wr = MP_TruncToInt(params.lumr * 16384.0f);
    const int wg = MP_TruncToInt(params.lumg * 16384.0f);
    const int wb = MP_TruncToInt(params.lumb * 16384.0f);
    const float bleach = b.setting[0];
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        const int64_t sum = ((int64_t)in[0] * wr + (int64_t)in[1] * wg + (int64_t)in[2] * wb) >> 14;
        // Limited to the table: weights summing above 1 would read past it.
        const int index = sum < 0 ? 0 : (sum > 65535 ? 65535 : (int)sum);
        const float t = MP_SharedLut[index];
        const float keep = 1.0f - bleach * t;
        const float lift = t * bleach * 65535.0f;
        uint16_t *out = b.target + 3 * i;
        for (int c = 0; c < 3; ++c) {
            const float v = (float)in[c] * keep + lift;
            out[c] = v > 0.0f ? (v < 65535.0f ? (uint16_t)(int)v : (uint16_t)65535) : (uint16_t)0;
        }
    }
}

void MP_calcPixelColorTint_RowsBlend(MP_Job job)
{
    const MP_Params &params = *job.params;
    const float lr = params.lumr, lg = params.lumg, lb = params.lumb;
    const float bleach = job.blockAs<ColourJobBlock>().setting[0];
    MP_ColourBlendRows(job, kColorTintGeometryRow, [=](const float *c, float *effect) {
        const float t = MP_SharedLut[MP_OpLutIndexOf(c[0] * lr + c[1] * lg + c[2] * lb)];
        for (int k = 0; k < 3; ++k)
            effect[k] = c[k] + t * bleach * (1.0f - c[k]);
    });
}

const SColourKernel kColorTint = {
    kColorTintGeometryRow,
    kColorTintComboRow,
    prepareColorTint,
    MP_calcPixelColorTint_Lut,
    false,
    MP_calcPixelColorTint_Rows,
    MP_calcPixelColorTint_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelColorTint(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kColorTint, width, height, source, destination, params);
}
