#include "engine/kernels/light/TextureOverlay.h"

#include "engine/runtime/core/MP_Color.h"

void MP_OverlayTint(const float *rgb, float hueShift, float saturationShift, float *out)
{
    const float r = rgb[0], g = rgb[1], b = rgb[2];
    const float v = r > g ? (r > b ? r : b) : (g > b ? g : b);
    if (v <= 0.0f) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    const float low = r < g ? (r < b ? r : b) : (g < b ? g : b);
    float c = v - low;
    if (c <= 0.0f)
        c = 0.001f;
    float degrees;
    if (r == v)
        degrees = 60.0f * (g - b) / c;
    else if (g == v)
        degrees = 60.0f * ((b - r) / c + 2.0f);
    else
        degrees = 60.0f * ((r - g) / c + 4.0f);
    if (degrees < 0.0f)
        degrees += 360.0f;
    float h = degrees / 360.0f + hueShift;
    if (h < 0.0f)
        h += 1.0f;
    if (h >= 1.0f)
        h -= 1.0f;
    if (!(h >= 0.0f && h < 1.0f)) // a damaged record's shift: red
        h = 0.0f;
    float s = c / v + saturationShift;
    s = s > 0.001f ? (s < 1.0f ? s : 1.0f) : 0.001f;
    MP_HSVtoRGB(h, s, v, &out[0], &out[1], &out[2]);
}
