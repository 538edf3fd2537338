/*
 * Shifts a pixel's saturation and lightness by a signed strength that depends on its hue. Sliders
 * become weights in the block's settings, each row job builds a strength object from them and the
 * reference colours, and the plain and blended workers share one pixel function.
 */
#include "engine/kernels/colour/ColourHues.h"

#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_Math.h"

#include <algorithm>
#include <cmath>

// A slider at 0.5 gives weight 0, so that family has no effect; 0 gives -1 and 1 gives +1.
void MP_ReadHueWeights(ColourJobBlock &block, const MP_Params &params)
{
    for (int k = 0; k < MP_HUE_FAMILIES; ++k)
        block.setting[k] = 2.0f * params.p[k][0] - 1.0f;
}

// Exponents and weights are kept as pointers, so both arrays must outlive this object.
SHueStrength::SHueStrength(const float (*reference)[3], const int *exponents, const float *weights)
    : exponent(exponents), weight(weights)
{
    for (int k = 0; k < MP_HUE_FAMILIES; ++k) {
        float v[3] = {reference[k][0], reference[k][1], reference[k][2]};
        MP_Normalize3(v, unit[k]);
    }
}

float SHueStrength::operator()(float r, float g, float b) const
{
    // The offset gives black a non-zero length to normalise, and so the direction of grey.
    float n[3] = {r + 0.001f, g + 0.001f, b + 0.001f};
    MP_Normalize3(n);
    float sum = 0.0f;
    for (int k = 0; k < MP_HUE_FAMILIES; ++k) {
        const float d = std::fabs(n[0] - unit[k][0]) + std::fabs(n[1] - unit[k][1]) + std::fabs(n[2] - unit[k][2]);
        // Pure red against pure green has d near 2, so s is about 0.333, and an exponent of 4 cuts
        // it to about 0.012.
        const float s = 1.0f - d * 0.3333f;
        float power = s;
        for (int i = 1; i < exponent[k]; ++i)
            power *= s;
        sum += weight[k] * power;
    }
    return sum;
}

void MP_SpectrumColour(const SHueStrength &hues, const float *c, float *out)
{
    float h, s, l;
    MP_RGBtoHSL(c[0], c[1], c[2], &h, &s, &l);
    const float strength = hues(c[0], c[1], c[2]);
    // The square root keeps grey from gaining colour: at s = 0 the strength drops out and only the
    // 0.001 floor remains.
    const float s2 = std::clamp(s + std::sqrt(s) * strength, 0.001f, 1.0f);
    float edge = 2.0f * std::fabs(l - 0.5f);
    edge *= edge;
    edge *= edge;
    // At l = 0.75 edge is 0.0625, so strength 0.4 lowers l to 0.5625; at l = 0 or 1 the shift
    // vanishes.
    const float l2 = std::clamp(l - 0.5f * strength * (1.0f - edge), 0.001f, 1.0f);
    MP_HSLtoRGB(h, s2, l2, &out[0], &out[1], &out[2]);
}

void MP_SpectrumRows(const MP_Job &job, const float (*reference)[3], const int *exponents)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const SHueStrength hues(reference, exponents, b.setting);
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        uint16_t *out = b.target + 3 * i;
        // All three channels are read before any is written, because source and target may be one
        // buffer.
        const float c[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
        float e[3];
        MP_SpectrumColour(hues, c, e);
        out[0] = MP_OpToSample(e[0]);
        out[1] = MP_OpToSample(e[1]);
        out[2] = MP_OpToSample(e[2]);
    }
}

void MP_SpectrumRowsBlend(const MP_Job &job, const float (*reference)[3], const int *exponents, int geometryRow)
{
    const SHueStrength hues(reference, exponents, job.blockAs<ColourJobBlock>().setting);
    MP_ColourBlendRows(job, geometryRow, [&hues](const float *c, float *effect) { MP_SpectrumColour(hues, c, effect); });
}
