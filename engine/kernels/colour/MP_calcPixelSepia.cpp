// Sepia toning: each pixel moves towards its own luminance tinted by a tone
// colour, as far as a mask curve over luminance allows. Rows: 0 mask spline
// (luminance to strength 0..1), 1 tone colour (red, green, blue in sets
// 2..4), 2 layer method and opacity, 3 geometry sets. Only the colour's
// deviation from grey tints: a grey tone gives plain luminance.
//
// Style operators call it directly, in place, with only these rows set.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "engine/runtime/core/MP_Tables.h"

#include <algorithm>

namespace
{
constexpr int kSepiaMaskRow = MP_SEPIA_MASK_ROW;
constexpr int kSepiaColourRow = 1;
constexpr int kSepiaComboRow = 2;
constexpr int kSepiaGeometryRow = MP_SEPIA_GEOMETRY_ROW;
// The block's settings 0..2 hold the tone factors t_R, t_G, t_B.

// Tone factors t_c = c - m + 1 with m the mean of the tone colour.
void prepareSepia(ColourJobBlock &b, const MP_Params &params)
{
    const float *colour = params.p[kSepiaColourRow];
    const float m = (colour[2] + colour[3] + colour[4]) / 3.0f;
    for (int c = 0; c < 3; ++c)
        b.setting[c] = colour[2 + c] - m + 1.0f;
}

// The mask at i / 65535 into MP_SharedLut, and the same as the plain
// worker's 14-bit weight trunc(mask * 16384) into MP_AuxIntLut, so that no
// pixel converts it.
void MP_calcPixelSepia_Lut(MP_Job job)
{
    const float *s = job.params->p[kSepiaMaskRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_SharedLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_AuxIntLut[i] = std::clamp(MP_TruncToInt(MP_SharedLut[i] * 16384.0f), 0, 16384);
}

// A 14-bit fixed-point factor trunc(x * scale), limited to 0..limit. The
// limits keep every sum of the plain worker inside 32 bits, whatever the
// record holds; weights and tones of sensible records lie well inside them.
uint32_t fixedPoint(float x, float scale, int limit)
{
    return (uint32_t)std::clamp(MP_TruncToInt(x * scale), 0, limit);
}

// In 14-bit fixed point on the 16-bit values: V the luminance, W the mask
// weight, each channel (c (16384 - W) + W ((V T_c) >> 14)) >> 14, at most 65535.
void MP_calcPixelSepia_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &params = *job.params;
    const uint32_t lr = fixedPoint(params.lumr, 16384.0f, 16384);
    const uint32_t lg = fixedPoint(params.lumg, 16384.0f, 16384);
    const uint32_t lb = fixedPoint(params.lumb, 16384.0f, 16384);
    // 16383, not 16384: a grey tone maps white to 65531, never above 65535.
    uint32_t tone[3];
    for (int c = 0; c < 3; ++c)
        tone[c] = fixedPoint(b.setting[c], 16383.0f, 32767);
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        const uint32_t rgb[3] = {in[0], in[1], in[2]};
        // Limited to the table: weights summing above 1 would read past it.
        const uint32_t v = (uint32_t)MP_OpLutIndex((int)((rgb[0] * lr + rgb[1] * lg + rgb[2] * lb) >> 14));
        const uint32_t w = (uint32_t)MP_AuxIntLut[v];
        uint16_t *out = b.target + 3 * i;
        for (int c = 0; c < 3; ++c) {
            const uint32_t toned = (rgb[c] * (16384 - w) + w * ((v * tone[c]) >> 14)) >> 14;
            out[c] = (uint16_t)std::min(toned, 65535u);
        }
    }
}

void MP_calcPixelSepia_RowsBlend(MP_Job job)
{
    const MP_Params &params = *job.params;
    const float lr = params.lumr, lg = params.lumg, lb = params.lumb;
    const float *t = job.blockAs<ColourJobBlock>().setting;
    MP_ColourBlendRows(job, kSepiaGeometryRow, [=](const float *c, float *effect) {
        const float lum = lr * c[0] + lg * c[1] + lb * c[2];
        const float w = MP_SharedLut[MP_OpLutIndexOf(lum)];
        for (int k = 0; k < 3; ++k)
            effect[k] = (1.0f - w) * c[k] + lum * w * t[k];
    });
}

const SColourKernel kSepia = {
    kSepiaGeometryRow,
    kSepiaComboRow,
    prepareSepia,
    MP_calcPixelSepia_Lut,
    true,
    MP_calcPixelSepia_Rows,
    MP_calcPixelSepia_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelSepia(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kSepia, width, height, source, destination, params);
}
