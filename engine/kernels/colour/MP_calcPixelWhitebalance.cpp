// Manual white balance: a colour picked from what should be neutral sets one
// gain per channel, (m - c)^2 with m the colour's mean + 1, so a cast towards
// blue gives red a gain above 1 and blue one below 1. Rows: 0 the colour
// (red, green, blue in sets 2..4), 1 layer method and opacity, 2 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"

namespace
{
constexpr int kWhitebalanceColourRow = 0;
constexpr int kWhitebalanceComboRow = 1;
constexpr int kWhitebalanceGeometryRow = MP_WHITEBALANCE_GEOMETRY_ROW;
// The block's settings 0..2 hold the plain worker's gains, 3..5 the blended
// worker's: their means are taken differently (0.33333 against a division by
// 3), so white stays exactly white only in the blended one.

void prepareWhitebalance(ColourJobBlock &b, const MP_Params &params)
{
    const float r = params.p[kWhitebalanceColourRow][2], g = params.p[kWhitebalanceColourRow][3], bl = params.p[kWhitebalanceColourRow][4];
    const float plainMean = (r + g + bl) * 0.33333f + 1.0f;
    const float blendMean = (g + r + bl) / 3.0f + 1.0f;
    const float colour[3] = {r, g, bl};
    for (int c = 0; c < 3; ++c) {
        b.setting[c] = (plainMean - colour[c]) * (plainMean - colour[c]);
        b.setting[3 + c] = (blendMean - colour[c]) * (blendMean - colour[c]);
    }
}

void MP_calcPixelWhitebalance_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const float gain[3] = {b.setting[0], b.setting[1], b.setting[2]};
    const size_t first = (size_t)job.y_begin * (size_t)b.width * 3;
    const size_t end = (size_t)job.y_end * (size_t)b.width * 3;
    for (size_t i = first; i < end; i += 3)
        for (int c = 0; c < 3; ++c)
            b.target[i + c] = MP_OpToSample(b.source[i + c] * MP_FROM16 * gain[c]);
}

void MP_calcPixelWhitebalance_RowsBlend(MP_Job job)
{
    const float *s = job.blockAs<ColourJobBlock>().setting;
    const float gain[3] = {s[3], s[4], s[5]};
    MP_ColourBlendRows(job, kWhitebalanceGeometryRow, [&](const float *c, float *effect) {
        for (int k = 0; k < 3; ++k)
            effect[k] = c[k] * gain[k];
    });
}

const SColourKernel kWhitebalance = {
    kWhitebalanceGeometryRow,
    kWhitebalanceComboRow,
    prepareWhitebalance,
    nullptr,
    false,
    MP_calcPixelWhitebalance_Rows,
    MP_calcPixelWhitebalance_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelWhitebalance(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kWhitebalance, width, height, source, destination, params);
}
