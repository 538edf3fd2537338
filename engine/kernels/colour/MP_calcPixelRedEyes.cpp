// Red eyes: where red exceeds the mean m of green and blue by more than a
// threshold ratio r0 = (1 - slider) * 5, red is pulled towards m, the more
// the further the ratio lies above r0; green and blue stay. Grey never
// changes (its ratio is 1 and m equals red). The geometry sets confine it to
// the eyes. Rows: 0 the slider ("Korrektur"), 1 layer method and opacity,
// 2 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"

#include <algorithm>

namespace
{
constexpr int kRedEyesComboRow = 1;
constexpr int kRedEyesGeometryRow = MP_REDEYES_GEOMETRY_ROW;
// The block's setting 0 holds r0.

void prepareRedEyes(ColourJobBlock &b, const MP_Params &params)
{
    b.setting[0] = (1.0f - params.p[0][0]) * 5.0f;
}

// The new red of a pixel; the same formula on 16-bit values (plain worker)
// and on 0..1 values (blended worker). A non-positive mean divides by 0.001.
inline float correctedRed(float R, float G, float B, float threshold)
{
    const float m = (G + B) * 0.5f;
    const float ratio = R / (m > 0.0f ? m : 0.001f);
    if (!(ratio > threshold))
        return R;
    const float k = std::min(1.0f, (ratio - threshold) * 0.75f);
    return (1.0f - k) * R + k * m;
}

void MP_calcPixelRedEyes_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const float threshold = b.setting[0];
    const size_t first = (size_t)job.y_begin * (size_t)b.width * 3;
    const size_t end = (size_t)job.y_end * (size_t)b.width * 3;
    for (size_t i = first; i < end; i += 3) {
        const uint16_t *in = b.source + i;
        uint16_t *out = b.target + i;
        // Between 0 and the larger of red and m: no clamp needed.
        const uint16_t red = (uint16_t)(int)correctedRed(in[0], in[1], in[2], threshold);
        const uint16_t green = in[1], blue = in[2];
        out[0] = red;
        out[1] = green;
        out[2] = blue;
    }
}

void MP_calcPixelRedEyes_RowsBlend(MP_Job job)
{
    const float threshold = job.blockAs<ColourJobBlock>().setting[0];
    MP_ColourBlendRows(job, kRedEyesGeometryRow, [=](const float *c, float *effect) {
        effect[0] = correctedRed(c[0], c[1], c[2], threshold);
        effect[1] = c[1];
        effect[2] = c[2];
    });
}

const SColourKernel kRedEyes = {
    kRedEyesGeometryRow,
    kRedEyesComboRow,
    prepareRedEyes,
    nullptr,
    false,
    MP_calcPixelRedEyes_Rows,
    MP_calcPixelRedEyes_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelRedEyes(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kRedEyes, width, height, source, destination, params);
}
