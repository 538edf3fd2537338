// Colour filter: the picture seen through a coloured filter. Each pixel's
// brightness o is measured through the filter colour, its colours are scaled
// to that brightness and washed towards the grey o by the "Entfärbung"
// amount. Rows: 0 filter hue (six sectors, red at 0 and at 1), 1 intensity
// (4 s; 0 is a neutral grey filter, 1 at position 0.25 the sector colours
// themselves), 2 washing amount, 3 layer method and opacity, 4 geometry. The
// infrared style calls it twice, in place.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/runtime/core/MP_Math.h"

#include <cmath>

namespace
{
constexpr int kColorFilterComboRow = 3;
constexpr int kColorFilterGeometryRow = MP_COLORFILTER_GEOMETRY_ROW;
// The block's settings: 0..2 the filter colour, 3 the keep factor, 4 the
// reciprocal of the filter's channel sum (1 when that is not positive).

// Red, yellow, green, cyan, blue, magenta.
constexpr float kSectors[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                  {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

void prepareColorFilter(ColourJobBlock &b, const MP_Params &params)
{
    const float H = 6.0f * params.p[0][0];
    const int whole = MP_TruncToInt(H);
    const int i0 = ((whole % 6) + 6) % 6; // a position below 0 from a file turns the other way
    const int i1 = (i0 + 1) % 6;
    const float f = H - std::floor(H);
    const float q = 4.0f * params.p[1][0];
    for (int c = 0; c < 3; ++c)
        b.setting[c] = (f * kSectors[i1][c] + (1.0f - f) * kSectors[i0][c]) * q + (1.0f - q) * 0.5f;
    b.setting[3] = 1.0f - params.p[2][0];
    const float sum = b.setting[0] + b.setting[1] + b.setting[2];
    b.setting[4] = sum > 0.0f ? 1.0f / sum : 1.0f;
}

// The filtered colour of a pixel in units where `full` is white: the
// filter brightness o (capped at white), the channels scaled from their
// mean (at least 0.001) to o, mixed with o by 1 - keep.
inline void filtered(const float *c, const float *s, float full, float *out)
{
    float o = (s[0] * c[0] + s[1] * c[1] + s[2] * c[2]) * s[4];
    if (o > full)
        o = full;
    float mean = (c[0] + c[1] + c[2]) * 0.33333f;
    if (mean < 0.001f)
        mean = 0.001f;
    const float keep = s[3];
    for (int k = 0; k < 3; ++k)
        out[k] = (o / mean) * keep * c[k] + (1.0f - keep) * o;
}

void MP_calcPixelColorFilter_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width * 3;
    const size_t end = (size_t)job.y_end * (size_t)b.width * 3;
    for (size_t i = first; i < end; i += 3) {
        const uint16_t *in = b.source + i;
        const float c[3] = {(float)in[0], (float)in[1], (float)in[2]};
        float out[3];
        filtered(c, b.setting, 65535.0f, out);
        for (int k = 0; k < 3; ++k)
            b.target[i + k] = MP_OpToSample16(out[k]);
    }
}

void MP_calcPixelColorFilter_RowsBlend(MP_Job job)
{
    const float *s = job.blockAs<ColourJobBlock>().setting;
    MP_ColourBlendRows(job, kColorFilterGeometryRow, [=](const float *c, float *effect) {
        filtered(c, s, 1.0f, effect);
        // Clamped before the layer method, not only after it.
        for (int k = 0; k < 3; ++k)
            effect[k] = effect[k] > 0.0f ? (effect[k] < 1.0f ? effect[k] : 1.0f) : 0.0f;
    });
}

const SColourKernel kColorFilter = {
    kColorFilterGeometryRow,
    kColorFilterComboRow,
    prepareColorFilter,
    nullptr,
    false,
    MP_calcPixelColorFilter_Rows,
    MP_calcPixelColorFilter_RowsBlend,
    4,
    false,
};
} // namespace

int MP_calcPixelColorFilter(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kColorFilter, width, height, source, destination, params);
}
