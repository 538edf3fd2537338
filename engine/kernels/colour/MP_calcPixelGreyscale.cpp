// Greyscale with a brightness per hue: six weights (red, yellow, green,
// cyan, blue, violet; slider s gives 2 s, 1 at the default) decide how bright
// each colour becomes, in proportion to its saturation; grey stays at its
// channel mean whatever the weights. Rows: 0-5 the weights, 6 layer method
// and opacity, 7 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/colour/ColourSectorHue.h"

namespace
{
constexpr int kGreyscaleComboRow = 6;
constexpr int kGreyscaleGeometryRow = MP_GREYSCALE_GEOMETRY_ROW;
// The block's settings 0..5 hold the six hue weights.

void prepareGreyscale(ColourJobBlock &b, const MP_Params &params)
{
    for (int i = 0; i < 6; ++i)
        b.setting[i] = 2.0f * params.p[i][0];
}

// The grey value of a pixel in the units of its channels: the hue weight W,
// linear between the sector centres 0, 60, .. 300 degrees (and red again at
// 360), scaled by saturation, times the channel mean.
inline float greyOf(float r, float g, float b, const float *weight)
{
    float h, s;
    MP_SectorHueSaturation(r, g, b, h, s);
    int i = (int)(h / 60.0f);
    i = i < 0 ? 0 : (i > 5 ? 5 : i); // h may round up to 360
    const float start = 60.0f * (float)i;
    const float W = ((start + 60.0f - h) * weight[i] + (h - start) * weight[i == 5 ? 0 : i + 1]) * 0.016666668f;
    const float mean = (r + g + b) * 0.3333f;
    return (W * s + (1.0f - s)) * mean;
}

void MP_calcPixelGreyscale_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width * 3;
    const size_t end = (size_t)job.y_end * (size_t)b.width * 3;
    for (size_t i = first; i < end; i += 3) {
        const uint16_t *in = b.source + i;
        const float grey = greyOf(in[0], in[1], in[2], b.setting);
        // A NaN weight from a record gives black.
        const uint16_t v = MP_OpToSample16(grey);
        b.target[i] = b.target[i + 1] = b.target[i + 2] = v;
    }
}

void MP_calcPixelGreyscale_RowsBlend(MP_Job job)
{
    const float *weight = job.blockAs<ColourJobBlock>().setting;
    MP_ColourBlendRows(job, kGreyscaleGeometryRow, [=](const float *c, float *effect) {
        const float grey = greyOf(c[0], c[1], c[2], weight);
        const float v = grey > 0.0f ? (grey < 1.0f ? grey : 1.0f) : 0.0f;
        effect[0] = effect[1] = effect[2] = v;
    });
}

const SColourKernel kGreyscale = {
    kGreyscaleGeometryRow,
    kGreyscaleComboRow,
    prepareGreyscale,
    nullptr,
    false,
    MP_calcPixelGreyscale_Rows,
    MP_calcPixelGreyscale_RowsBlend,
    4,
    false,
};
} // namespace

int MP_calcPixelGreyscale(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kGreyscale, width, height, source, destination, params);
}
