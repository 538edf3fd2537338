// Hue in degrees and saturation of a colour by the six-sector formula, as
// the greyscale and vibrance kernels weigh colours by hue. Any channel unit
// (16-bit values or 0..1): only ratios enter.
#pragma once

// max, min and D = max - min (0.001 when not positive, so grey keeps a tiny
// saturation in 0..1 units); S = D / max, and h =
// 60 (G - B) / D when red is the largest, 60 ((B - R) / D + 2) when green is,
// else 60 ((R - G) / D + 4), plus 360 when negative. Black: S = 0, h = 0.
inline void MP_SectorHueSaturation(float r, float g, float b, float &hue, float &saturation)
{
    const float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
    float delta = mx - mn;
    if (!(delta > 0.0f))
        delta = 0.001f;
    if (!(mx > 0.0f)) {
        hue = 0.0f;
        saturation = 0.0f;
        return;
    }
    saturation = delta / mx;
    if (r == mx)
        hue = 60.0f * ((g - b) / delta);
    else if (g == mx)
        hue = 60.0f * ((b - r) / delta + 2.0f);
    else
        hue = 60.0f * ((r - g) / delta + 4.0f);
    if (hue < 0.0f)
        hue += 360.0f;
}
