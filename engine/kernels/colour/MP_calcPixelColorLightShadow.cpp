// Coloured light and shadow: changes the colour balance of highlights and
// shadows while keeping their brightness. Each channel goes through a curve
// log2(1 + x)^P (one exponent for pixels brighter than mid-grey, one for
// darker ones), the curved colour is rescaled to the pixel's channel sum and
// mixed in by the distance k of the luminance from mid-grey. Rows: 0 light
// slider, 1 shadow slider, 2 layer combo, 3 geometry. The polarising filter
// calls it directly, in place.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
constexpr int kLightRow = 0;
constexpr int kShadowRow = 1;
constexpr int kColorLightShadowComboRow = 2;
constexpr int kColorLightShadowGeometryRow = MP_COLORLIGHTSHADOW_GEOMETRY_ROW;
// Block settings: 0 the light exponent, 1 the shadow exponent.

void prepareColorLightShadow(ColourJobBlock &b, const MP_Params &params)
{
    b.setting[0] = MP_ColorLightShadowExponent(params.p[kLightRow][0]);
    b.setting[1] = MP_ColorLightShadowExponent(params.p[kShadowRow][0]);
}

// MP_SharedLut: the light curve, MP_SharedLut2: the shadow curve, entry i
// (ln(1 + x))^P / (ln 2)^P for x = i / 65535, 1 at x = 1.
void MP_calcPixelColorLightShadow_Lut(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const float light = b.setting[0], shadow = b.setting[1];
    const float ln2 = std::log(2.0f);
    const float lightScale = std::pow(ln2, light), shadowScale = std::pow(ln2, shadow);
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float l = std::log(1.0f + (float)i * MP_FROM16);
        MP_SharedLut[i] = std::pow(l, light) / lightScale;
        MP_SharedLut2[i] = std::pow(l, shadow) / shadowScale;
    }
}

// The curved colour of pixel `in` (16-bit values) rescaled to its channel
// sum and mixed in by k, on channels 0..1 (`c`).
void effectOfColorLightShadow(const uint16_t *in, const float *c, const MP_Params &params, float *out)
{
    const int64_t s = (int64_t)MP_TruncToInt(params.lumr * 16384.0f) * in[0] +
                      (int64_t)MP_TruncToInt(params.lumg * 16384.0f) * in[1] +
                      (int64_t)MP_TruncToInt(params.lumb * 16384.0f) * in[2];
    // Limited to 0..65535: weights summing above 1 would push k past 1.
    const int64_t l64 = s >> 14;
    const int l = l64 < 0 ? 0 : (l64 > 65535 ? 65535 : (int)l64);
    const bool light = l >= 32767;
    const float *table = light ? MP_SharedLut : MP_SharedLut2;
    const float k = light ? ((float)l * MP_FROM16 - 0.5f) * 2.0f : (0.5f - (float)l * MP_FROM16) * 2.0f;
    const float t[3] = {table[in[0]], table[in[1]], table[in[2]]};
    const float curvedSum = t[0] + t[1] + t[2];
    const float factor = curvedSum > 0.0f ? (c[0] + c[1] + c[2]) / curvedSum : 1.0f;
    const float f = factor * k;
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = (1.0f - k) * c[ch] + t[ch] * f;
}

void MP_calcPixelColorLightShadow_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &params = *job.params;
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        const float c[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
        float e[3];
        effectOfColorLightShadow(in, c, params, e);
        uint16_t *out = b.target + 3 * i;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = MP_OpToSample(e[ch]);
    }
}

void MP_calcPixelColorLightShadow_RowsBlend(MP_Job job)
{
    const MP_Params &params = *job.params;
    MP_ColourBlendRows(job, kColorLightShadowGeometryRow, [&params](const float *c, float *effect) {
        // The base colour is v / 65535 exactly enough that rounding gives v back.
        const uint16_t in[3] = {(uint16_t)(c[0] * 65535.0f + 0.5f), (uint16_t)(c[1] * 65535.0f + 0.5f),
                                (uint16_t)(c[2] * 65535.0f + 0.5f)};
        effectOfColorLightShadow(in, c, params, effect);
    });
}

const SColourKernel kColorLightShadow = {
    kColorLightShadowGeometryRow,
    kColorLightShadowComboRow,
    prepareColorLightShadow,
    MP_calcPixelColorLightShadow_Lut,
    true,
    MP_calcPixelColorLightShadow_Rows,
    MP_calcPixelColorLightShadow_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

float MP_ColorLightShadowExponent(float slider)
{
    float g = slider * 0.99f + 0.01f;
    if (g < 0.5f)
        g = g * 0.25f;
    else
        g = g - 0.375f;
    return g * 10.0f;
}

int MP_calcPixelColorLightShadow(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kColorLightShadow, width, height, source, destination, params);
}
