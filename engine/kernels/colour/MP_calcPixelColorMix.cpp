// Colour mix: mixes a colour into the picture, carrying each pixel's
// luminance over to it: (1 - s) c + s L k_c / (luminance of k + 0.001). A
// black colour counts as the neutral unit grey. Rows: 0 strength s, 1 the
// colour (sets 2..4), 2 layer method and opacity, 3 geometry. The
// butter-cream style calls it in place.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"

namespace
{
constexpr int kColorMixColourRow = 1;
constexpr int kColorMixComboRow = 2;
constexpr int kColorMixGeometryRow = MP_COLORMIX_GEOMETRY_ROW;
// The block's settings: 0 the keep factor 1 - s, 1..3 the colour times m =
// s / (luminance of the colour + 0.001).

void prepareColorMix(ColourJobBlock &b, const MP_Params &params)
{
    const float s = params.p[0][0];
    float k[3] = {params.p[kColorMixColourRow][2], params.p[kColorMixColourRow][3], params.p[kColorMixColourRow][4]};
    if (!(k[0] * k[0] + k[1] * k[1] + k[2] * k[2] > 0.0f))
        k[0] = k[1] = k[2] = 0.57734996f;
    const float m = s / (params.lumr * k[0] + params.lumg * k[1] + params.lumb * k[2] + 0.001f);
    b.setting[0] = 1.0f - s;
    for (int c = 0; c < 3; ++c)
        b.setting[1 + c] = m * k[c];
}

inline void mixedColorMix(const float *c, const float *s, const MP_Params &params, float *out)
{
    const float L = params.lumr * c[0] + params.lumg * c[1] + params.lumb * c[2];
    for (int k = 0; k < 3; ++k)
        out[k] = s[0] * c[k] + L * s[1 + k];
}

void MP_calcPixelColorMix_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &params = *job.params;
    const size_t first = (size_t)job.y_begin * (size_t)b.width * 3;
    const size_t end = (size_t)job.y_end * (size_t)b.width * 3;
    for (size_t i = first; i < end; i += 3) {
        const uint16_t *in = b.source + i;
        const float c[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
        float out[3];
        mixedColorMix(c, b.setting, params, out);
        for (int k = 0; k < 3; ++k)
            b.target[i + k] = MP_OpToSample(out[k]);
    }
}

void MP_calcPixelColorMix_RowsBlend(MP_Job job)
{
    const float *s = job.blockAs<ColourJobBlock>().setting;
    const MP_Params &params = *job.params;
    MP_ColourBlendRows(job, kColorMixGeometryRow, [&](const float *c, float *effect) { mixedColorMix(c, s, params, effect); });
}

const SColourKernel kColorMix = {
    kColorMixGeometryRow,
    kColorMixComboRow,
    prepareColorMix,
    nullptr,
    false,
    MP_calcPixelColorMix_Rows,
    MP_calcPixelColorMix_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelColorMix(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kColorMix, width, height, source, destination, params);
}
