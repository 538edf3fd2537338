/*
 * Shifts a colour's hue and saturation in HSV, wrapping one and clamping the other.
 */
#include "engine/kernels/light/TextureOverlay.h"

#include "engine/runtime/core/MP_Color.h"

void MP_OverlayTint(const float *rgb, float hueShift, float saturationShift, float *out)
{
    float h, s, v;
    MP_StructureToHsv(rgb, true, &h, &s, &v);
    if (v <= 0.0f) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    h += hueShift;
    if (h < 0.0f)
        h += 1.0f;
    // Not an else: a tiny negative hue plus 1 can round to 1.0.
    if (h >= 1.0f)
        h -= 1.0f;
    if (!(h >= 0.0f && h < 1.0f)) // a damaged record's shift: red
        h = 0.0f;
    s += saturationShift;
    // NaN fails the first comparison and becomes 0.001.
    s = s > 0.001f ? (s < 1.0f ? s : 1.0f) : 0.001f;
    MP_HSVtoRGB(h, s, v, &out[0], &out[1], &out[2]);
}
