// Tints the painted area: the brightness A (from flat at luminance 0 to the
// pixel's own at 1) times the destination colour looks up a gamma curve, the
// contrast factor E pushes the midtones of the result, and the tint is mixed
// in by the mask, plainly or through a layer blend method.
#include "engine/masks/MP_SPColourEffects.h"
#include "engine/masks/MP_SPLayerRows.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr float kCalcSPEffectsColorizeNormalise = 65537.0f / 4294967296.0f; // 0x10001 x 2^-32, just below 1/65535

// The curve with its exponent: (i / 65535)^gamma x 65535. A brush stroke
// asks for the same brightness at every step, so the curve is built only when
// the exponent changes. It is the colorize's own table, not a shared work
// table that another effect may have overwritten since, so a repeated curve
// costs nothing: no copy and no jobs for a brush square's few pixels.
struct SColorizeCurve
{
    bool valid;
    float gamma;
    float curve[MP_LUT_SIZE];
};
SColorizeCurve g_colorizeCurve; // zero-filled: not valid

struct CurveBlock : KernelJobBlock
{
    float gamma = 1.0f;
};

void fillCurve(MP_Job job)
{
    const CurveBlock &b = job.blockAs<CurveBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i)
        g_colorizeCurve.curve[i] = std::pow(static_cast<float>(i) / 65535.0f, b.gamma) * 65535.0f;
}

float clamp01CalcSPEffectsColorize(float x) { return std::min(std::max(x, 0.0f), 1.0f); }

struct ColorizeLayer
{
    const float *curve = nullptr;
    int strength = 0;
    int method = 0;
    float colour[3] = {};
    float luminance = 0.0f;
    float contrast = 0.0f; // E
};

// Curve entry for brightness A and channel colour c; an index past the
// table wraps as the 16-bit index it stands for.
inline float curveAt(const float *curve, float A, float c)
{
    return curve[static_cast<int>(A * c) & 0xFFFF];
}

struct ColorizePlain
{
    using Layer = ColorizeLayer;
    static void Pixel(const Layer &layer, int, int, int m, uint16_t *px)
    {
        const float ch[3] = {static_cast<float>(px[0]), static_cast<float>(px[1]), static_cast<float>(px[2])};
        const float mu = (ch[0] + ch[1] + ch[2]) * 0.33333f;
        const float A = (1.0f - layer.luminance) * 65535.0f + mu * layer.luminance;
        const float s = static_cast<float>((layer.strength * m) >> 14) / 65535.0f;
        const float d = std::fabs(0.5f - mu / 65535.0f) * 2.0f;
        const float wm = 1.0f - d * d;
        for (int k = 0; k < 3; ++k) {
            const float T = curveAt(layer.curve, A, layer.colour[k]);
            const float tint = ((T - 32767.5f) * layer.contrast + T) * wm + (1.0f - wm) * T;
            const float x = (1.0f - s) * ch[k] + tint * s;
            px[k] = static_cast<uint16_t>(std::min(std::max(x, 0.0f), 65535.0f));
        }
    }
};

struct ColorizeMethod
{
    using Layer = ColorizeLayer;
    static void Pixel(const Layer &layer, int, int, int m, uint16_t *px)
    {
        const float base[3] = {px[0] * kCalcSPEffectsColorizeNormalise, px[1] * kCalcSPEffectsColorizeNormalise, px[2] * kCalcSPEffectsColorizeNormalise};
        const float mu = (base[0] + base[1] + base[2]) * 0.33333f;
        const float A = (1.0f - layer.luminance + mu * layer.luminance) * 65535.0f;
        const float d = std::fabs(0.5f - mu) * 2.0f;
        const float wm = 1.0f - d * d;
        float tint[3];
        for (int k = 0; k < 3; ++k) {
            const float T = curveAt(layer.curve, A, layer.colour[k]) / 65535.0f;
            tint[k] = clamp01CalcSPEffectsColorize(((T - 0.5f) * layer.contrast + T) * wm + (1.0f - wm) * T);
        }
        float P[3];
        MP_calcLayerMethod(P, base, tint, layer.method);
        const float s = static_cast<float>((layer.strength * m) >> 14) / 65535.0f;
        for (int k = 0; k < 3; ++k)
            px[k] = static_cast<uint16_t>(clamp01CalcSPEffectsColorize((1.0f - s) * base[k] + P[k] * s) * 65535.0f);
    }
};
} // namespace

float MP_SPColorizeGamma(float brightness)
{
    const float base = (1.0f - brightness) * 2.0f;
    return base > 1.0f ? std::pow(base, 2.5f) : base * 0.85f + 0.15f;
}

float MP_SPColorizeContrast(float contrast)
{
    return contrast < 0.5f ? (contrast * 0.5f + 0.25f) * 2.0f - 1.0f : contrast * 2.0f - 1.0f;
}

void MP_CalcSPEffects_Colorize(const SSPEffectCall &call)
{
    const SSePa_CalcParams &p = *call.params;
    const int i = call.slot;
    // The curve is complete before the first pixel band reads it.
    CurveBlock curve;
    curve.gamma = MP_SPColorizeGamma(p.fCZ_Brightness[i]);
    SColorizeCurve &table = g_colorizeCurve;
    if (!table.valid || std::memcmp(&table.gamma, &curve.gamma, sizeof curve.gamma) != 0) {
        table.valid = false;
        MP_SPFillTable(fillCurve, curve, MP_UI_GetThreadCount());
        table.gamma = curve.gamma;
        table.valid = true;
    }

    ColorizeLayer layer;
    layer.curve = table.curve;
    layer.strength = static_cast<int>(p.fCZ_Intensity[i] * 16384.0f);
    layer.method = p.iCZ_LayerFX[i];
    layer.colour[0] = p.fCZ_Red[i];
    layer.colour[1] = p.fCZ_Green[i];
    layer.colour[2] = p.fCZ_Blue[i];
    layer.luminance = p.fCZ_Luminance[i];
    layer.contrast = MP_SPColorizeContrast(p.fCZ_Contrast[i]);
    if (layer.method < 1)
        MP_RunSPLayer<ColorizePlain>(call, p.pCZ_Mask[i], layer);
    else
        MP_RunSPLayer<ColorizeMethod>(call, p.pCZ_Mask[i], layer);
}
