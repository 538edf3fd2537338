// Pastes the slot's picture into the painted area. The picture is zoomed
// (zoom^5, so 0.5..1.5 spans 1/32 to about 7.6), stretched to an aspect,
// scrolled and optionally tiled; each bilinear sample gets contrast (ends
// protected), saturation, the temperature curves and the luminance curve of
// MP_CalcSPCompositeTable, and is blended in by the mask with weights that
// sum to 16383, plainly or through a layer blend method.
#include "engine/masks/MP_SPColourEffects.h"
#include "engine/masks/MP_SPLayerRows.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr float kNormalise = 65537.0f / 4294967296.0f; // 0x10001 x 2^-32, just below 1/65535

// The temperature curves of red, green and blue.
float *const kCurves[3] = {MP_SharedLut2, MP_SharedLut3, MP_SharedLutWide};

struct CurvesBlock : KernelJobBlock
{
    float gamma[3] = {1.0f, 1.0f, 1.0f};
    bool identity = true;
};

void fillCurves(MP_Job job)
{
    const CurvesBlock &b = job.blockAs<CurvesBlock>();
    for (int c = 0; c < 3; ++c) {
        float *curve = kCurves[c];
        for (int i = job.y_begin; i < job.y_end; ++i)
            curve[i] = b.identity ? static_cast<float>(i)
                                  : std::min(std::max(std::pow(static_cast<float>(i) / 65535.0f, b.gamma[c]), 0.0f),
                                             1.0f) * 65535.0f;
    }
}

// Exponents of the temperature t (0..1, neutral at 0.35): below cooler
// (red and green up, blue down), above warmer; then balanced so that one
// channel's change is partly taken back from the others.
void temperatureGammas(float t, float gamma[3])
{
    t = std::min(std::max(t, 0.0f), 1.0f);
    float e[3];
    if (t < 0.35f) {
        const float g = 0.35f - t;
        e[0] = 1.0f + g * 0.4f / 0.35f;
        e[1] = 1.0f + g * 0.05f / 0.35f;
        e[2] = 1.0f - g * 0.3f / 0.35f;
    } else {
        const float g = t - 0.35f;
        e[0] = 1.0f - g * 0.7f / 0.65f;
        e[1] = 1.0f - g * 0.12f / 0.65f;
        e[2] = 1.0f + g * 0.6f / 0.65f;
    }
    const float d[3] = {std::fabs(1.0f - e[0]), std::fabs(1.0f - e[1]), std::fabs(1.0f - e[2])};
    gamma[0] = e[0] - (d[1] - d[2]) * 0.5f;
    gamma[1] = e[1] - (d[0] - d[2]) * 0.5f;
    gamma[2] = e[2] - (d[0] - d[1]) * 0.5f;
    for (int c = 0; c < 3; ++c)
        gamma[c] = std::min(std::max(gamma[c], 0.0f), 4.0f);
}

struct CompositeSlot
{
    const uint16_t *image = nullptr;
    int maskWidth = 0, maskHeight = 0;
    float width = 1.0f, height = 1.0f;
    float C = 1.0f, a = 1.0f; // 1 / zoom^5 and the aspect
    float scrollH = 0.0f, scrollV = 0.0f;
    bool tiling = false;
    int strength = 0;
    int contrast = 1024, saturation = 0;
    int method = 0;
};

// The adjusted and luminance-curved sample for image pixel (x, y); false
// when the pixel maps outside an untiled picture.
bool sample(const CompositeSlot &s, int x, int y, int L[3])
{
    const float v = ((static_cast<float>(y) / s.height - 0.5f) * s.C / s.a + 0.5f - s.scrollV * s.C / s.a * 0.5f) *
                    static_cast<float>(s.maskHeight);
    const float u = ((static_cast<float>(x) / s.width - 0.5f) * s.C * s.a + 0.5f - s.scrollH * s.C * s.a * 0.5f) *
                    static_cast<float>(s.maskWidth);
    if (s.tiling) {
        MP_tex2D16intBilinearIntSeemless(u, v, s.maskWidth, s.maskHeight, s.image, L);
    } else {
        if (!(u >= 0.0f && u <= static_cast<float>(s.maskWidth - 1) && v >= 0.0f &&
              v <= static_cast<float>(s.maskHeight - 1)))
            return false;
        MP_tex2D16intBilinearInt3(u, v, s.maskWidth, s.maskHeight, s.image, L);
    }
    MP_SPCompositeAdjustColor(L, s.contrast, s.saturation);
    for (int c = 0; c < 3; ++c)
        L[c] = MP_SharedIntLut[L[c]];
    return true;
}

struct CompositePlain
{
    using Layer = CompositeSlot;
    static void Pixel(const Layer &s, int x, int y, int m, uint16_t *px)
    {
        int L[3];
        if (!sample(s, x, y, L))
            return;
        const int hi = (s.strength * m) >> 16;
        for (int c = 0; c < 3; ++c)
            px[c] = static_cast<uint16_t>(((16383 - hi) * px[c] + hi * L[c]) >> 14);
    }
};

struct CompositeMethod
{
    using Layer = CompositeSlot;
    static void Pixel(const Layer &s, int x, int y, int m, uint16_t *px)
    {
        int L[3];
        if (!sample(s, x, y, L))
            return;
        const float base[3] = {px[0] * kNormalise, px[1] * kNormalise, px[2] * kNormalise};
        float picture[3] = {L[0] / 65535.0f, L[1] / 65535.0f, L[2] / 65535.0f};
        float P[3];
        MP_calcLayerMethod(P, base, picture, s.method);
        const int hi = (s.strength * m) >> 16;
        for (int c = 0; c < 3; ++c) {
            const int blended = static_cast<int>(std::min(std::max(P[c], 0.0f), 1.0f) * 65535.0f);
            px[c] = static_cast<uint16_t>((hi * blended + (16383 - hi) * px[c]) >> 14);
        }
    }
};

// A size below 2 counts as 1 in the automatic aspect.
float aspectSize(int size) { return size < 2 ? 1.0f : static_cast<float>(size); }
} // namespace

void MP_SPCompositeAdjustColor(int rgb[3], int contrast, int saturation)
{
    for (int c = 0; c < 3; ++c) {
        const int x = rgb[c];
        // The stretch fades out towards black and white, so the ends never clip hard.
        const int h = 1023 - ((32768 - std::abs(32768 - x)) >> 5);
        const int hh = (h * h) >> 10;
        rgb[c] = ((((contrast * (x - 32768)) >> 10) + 32768) * (1023 - hh) + x * (hh + 1)) >> 10;
    }
    const int mu = (rgb[0] + rgb[1] + rgb[2]) / 3;
    for (int c = 0; c < 3; ++c) {
        const int x = std::clamp(rgb[c] + ((saturation * (rgb[c] - mu)) >> 10), 0, 65535);
        rgb[c] = static_cast<int>(kCurves[c][x]);
    }
}

void MP_CalcSPComposite(const SSPEffectCall &call)
{
    const SSePa_CalcParams &p = *call.params;
    const int i = call.slot;
    if (!p.pCOM_Image[i] || !p.pCOM_Mask[i])
        return;

    // Temperature curves first; the bands only read them.
    CurvesBlock curves;
    temperatureGammas(p.fCOM_Temperature[i], curves.gamma);
    curves.identity = std::fabs(curves.gamma[0] - 1.0f) <= 0.001f && std::fabs(curves.gamma[1] - 1.0f) <= 0.001f &&
                      std::fabs(curves.gamma[2] - 1.0f) <= 0.001f;
    MP_SPFillTable(fillCurves, curves, std::min(MP_UI_GetThreadCount(), 16));

    CompositeSlot s;
    s.image = p.pCOM_Image[i];
    s.maskWidth = p.iMaskWidth;
    s.maskHeight = p.iMaskHeight;
    s.width = static_cast<float>(p.iWidth);
    s.height = static_cast<float>(p.iHeight);
    const float zoom = p.fCOM_Zoom[i];
    s.C = 1.0f / (zoom * zoom * zoom * zoom * zoom);
    if (p.iCOM_AutoAspect[i] == 1) {
        s.a = std::sqrt((aspectSize(p.iMaskWidth) / aspectSize(p.iMaskHeight)) /
                        (aspectSize(p.iCOM_OriginalWidth[i]) / aspectSize(p.iCOM_OriginalHeight[i])));
    } else {
        const float aspect = p.fCOM_Aspect[i];
        s.a = aspect > 1.0f ? aspect * aspect : (aspect < 1.0f ? std::sqrt(aspect) : aspect);
    }
    s.scrollH = p.fCOM_ScrollH[i];
    s.scrollV = p.fCOM_ScrollV[i];
    s.tiling = p.iCOM_Tiling[i] != 0;
    s.strength = static_cast<int>(p.fCOM_Intensity[i] * 16384.0f);
    int k = static_cast<int>(p.fCOM_Contrast[i] * 2048.0f);
    if (k <= 1023)
        k = k * 80 / 100 + 204;
    s.contrast = k;
    int q = static_cast<int>((p.fCOM_Saturation[i] - 0.5f) * 2048.0f);
    if (q > 0)
        q *= 2;
    s.saturation = q;
    s.method = p.iCOM_LayerFX[i];
    if (s.method < 1)
        MP_RunSPLayer<CompositePlain>(call, p.pCOM_Mask[i], s);
    else
        MP_RunSPLayer<CompositeMethod>(call, p.pCOM_Mask[i], s);
}
