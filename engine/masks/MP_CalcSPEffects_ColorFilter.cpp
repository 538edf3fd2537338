// A coloured glass filter through a mask: the filtered grey F (the channels
// weighted by the filter) over the plain mean gives the gain A, which scales
// all three channels alike, so the hue stays and only the brightness follows
// how much of the colour the filter lets through.
#include "engine/masks/MP_SPColourEffects.h"
#include "engine/masks/MP_SPLayerRows.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr SSPColorFilterLayer kLayers[MP_SP_CF_LAYERS] = {
    {0.0f, 0.45f},   {30.0f, 0.55f},  {60.0f, 0.6f},   {90.0f, 0.55f},
    {120.0f, 0.45f}, {180.0f, 0.6f},  {240.0f, 0.45f}, {300.0f, 0.6f},
};

// Channel weights at the start of each 60-degree hue sector.
constexpr float kAnchors[3][6] = {
    {1.0f, 1.0f, 0.1f, 0.1f, 0.1f, 1.0f},
    {0.1f, 1.0f, 1.0f, 1.0f, 0.1f, 0.1f},
    {0.1f, 0.1f, 0.1f, 1.0f, 1.0f, 1.0f},
};

struct ColorFilter
{
    struct Layer
    {
        int strength = 0; // trunc(intensity x 16384)
        float weights[3] = {};
        float sum = 0.0f;
    };

    static void Pixel(const Layer &layer, int, int, int m, uint16_t *px)
    {
        const float s = static_cast<float>((layer.strength * m) >> 14) / 65535.0f;
        const float R = px[0], G = px[1], B = px[2];
        float F = R * layer.weights[0] + G * layer.weights[1] + B * layer.weights[2];
        if (layer.sum > 0.0f)
            F /= layer.sum;
        const float mu = (R + G + B) * 0.33333f;
        const float A = std::max(0.0f, 1.0f - s + std::min(F, 65535.0f) * s / std::max(mu, 0.001f));
        for (int k = 0; k < 3; ++k)
            px[k] = static_cast<uint16_t>(std::min(A * static_cast<float>(px[k]), 65535.0f));
    }
};
} // namespace

SSPColorFilterLayer MP_SPColorFilterLayer(int layer)
{
    return kLayers[std::clamp(layer, 0, MP_SP_CF_LAYERS - 1)];
}

void MP_SPColorFilterWeights(float hue, float width, float weights[3])
{
    const float e = hue / 360.0f * 6.0f;
    const float frac = e - std::floor(e);
    // Hues below 0 wrap into the last sectors instead of indexing before the table.
    const int s0 = ((static_cast<int>(e) % 6) + 6) % 6;
    const int s1 = (s0 + 1) % 6;
    const float u = width * 4.0f;
    const float v = (1.0f - u) * 0.5f;
    for (int k = 0; k < 3; ++k)
        weights[k] = ((1.0f - frac) * kAnchors[k][s0] + frac * kAnchors[k][s1]) * u + v;
}

void MP_CalcSPEffects_ColorFilter(const SSPEffectCall &call, float hue, float width)
{
    const SSePa_CalcParams &p = *call.params;
    ColorFilter::Layer layer;
    layer.strength = static_cast<int>(p.fCF_Intensity[call.slot] * 16384.0f);
    MP_SPColorFilterWeights(hue, width, layer.weights);
    layer.sum = layer.weights[0] + layer.weights[1] + layer.weights[2];
    MP_RunSPLayer<ColorFilter>(call, p.pCF_Mask[call.slot], layer);
}

void MP_CalcSPEffects_ColorFilterLayer(const SSPEffectCall &call)
{
    const SSPColorFilterLayer layer = MP_SPColorFilterLayer(call.slot);
    MP_CalcSPEffects_ColorFilter(call, layer.hue, layer.width);
}
