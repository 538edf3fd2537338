// Channel mixing: red is mixed with green, then red with blue, then green with
// blue, each by its own fraction; at 1 a pair is swapped. Rows: 0 red-green,
// 1 red-blue, 2 green-blue fractions (0..1), 3 layer method and opacity,
// 4 geometry sets. The steps build on each other: the red-blue step mixes
// the red of the first step, the green-blue step its green and the blue of
// the second.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"

namespace
{
constexpr int kColorExchangeComboRow = 3;
constexpr int kColorExchangeGeometryRow = MP_COLOREXCHANGE_GEOMETRY_ROW;
// Entries of the block's settings.
constexpr int kRG = 0;
constexpr int kRB = 1;
constexpr int kGB = 2;

// Each fraction limited to 0..1 (NaN to 0): every step is then a convex
// combination, so the plain worker's results stay within its inputs' range
// and can be written without a clamp.
void prepareColorExchange(ColourJobBlock &b, const MP_Params &params)
{
    for (int k = 0; k < 3; ++k) {
        const float d = params.p[k][0];
        b.setting[k] = d > 0.0f ? (d < 1.0f ? d : 1.0f) : 0.0f;
    }
}

inline void exchange(const float *d, float r, float g, float bl, float *out)
{
    const float r1 = (1.0f - d[kRG]) * r + d[kRG] * g;
    const float g1 = (1.0f - d[kRG]) * g + d[kRG] * r;
    const float r2 = (1.0f - d[kRB]) * r1 + d[kRB] * bl;
    const float b1 = (1.0f - d[kRB]) * bl + d[kRB] * r1;
    out[0] = r2;
    out[1] = (1.0f - d[kGB]) * g1 + d[kGB] * b1;
    out[2] = (1.0f - d[kGB]) * b1 + d[kGB] * g1;
}

// The mix on the 16-bit values as floats, truncated.
void MP_calcPixelColorExchange_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const float d[3] = {b.setting[kRG], b.setting[kRB], b.setting[kGB]};
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        float mixed[3];
        exchange(d, (float)in[0], (float)in[1], (float)in[2], mixed);
        uint16_t *out = b.target + 3 * i;
        for (int c = 0; c < 3; ++c)
            out[c] = (uint16_t)(int)mixed[c];
    }
}

void MP_calcPixelColorExchange_RowsBlend(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const float d[3] = {b.setting[kRG], b.setting[kRB], b.setting[kGB]};
    MP_ColourBlendRows(job, kColorExchangeGeometryRow,
                       [&d](const float *c, float *effect) { exchange(d, c[0], c[1], c[2], effect); });
}

const SColourKernel kColorExchange = {
    kColorExchangeGeometryRow,
    kColorExchangeComboRow,
    prepareColorExchange,
    nullptr,
    false,
    MP_calcPixelColorExchange_Rows,
    MP_calcPixelColorExchange_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelColorExchange(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kColorExchange, width, height, source, destination, params);
}
