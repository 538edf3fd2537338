// The hexcone model of the hue kernels: value V = largest channel, saturation
// S = (largest - smallest) / largest, hue H in degrees with red at 0, and the
// six hue sectors of 60 degrees centred on red, yellow, green, cyan, blue and
// violet. A grey pixel takes the difference 0.001 instead of 0, so it has hue
// 0 (red) and saturation 0.001 / V: the operators have always treated greys as
// a faint red, and their results depend on it.
//
// The conversions are inline because the row workers convert every pixel
// there and back; they are short and have no state.
#pragma once

#include "engine/kernels/colour/ColourSectorHue.h"

#include <algorithm>
#include <cmath>

struct SHexcone
{
    float h; // degrees, 0 .. 360
    float s;
    float v;
};

// Channels 0..1 to (H, S, V); black gives (0, 0, 0). Hue and saturation
// are the six-sector formula the greyscale and vibrance kernels use.
inline SHexcone MP_HexconeFromRGB(float r, float g, float b)
{
    SHexcone c;
    MP_SectorHueSaturation(r, g, b, c.h, c.s);
    c.v = std::max(r, std::max(g, b));
    return c;
}

// A hue of any size into [0, 360) by a floor modulo; NaN becomes 0. Hues
// turned by weights far outside 0..1 (a grey darker than 0.001 has a
// saturation far above 1) lie many turns away, where one correction by 360
// would leave the sector undefined.
inline float MP_WrapHue(float h)
{
    h -= 360.0f * std::floor(h * (1.0f / 360.0f));
    if (h >= 360.0f)
        h -= 360.0f;
    return h >= 0.0f ? h : 0.0f;
}

// (H, S, V) back to channels: the sector i = floor(H / 60) (by the factor
// 0.016666666, just below 1/60), limited to 0..5, picks the channel order.
inline void MP_HexconeToRGB(float h, float s, float v, float *rgb)
{
    const float hh = h * 0.016666666f;
    const int i = hh >= 1.0f ? (hh < 5.0f ? (int)hh : 5) : 0;
    const float f = hh - (float)i;
    const float p = (1.0f - s) * v;
    const float q = (1.0f - f * s) * v;
    const float t = (1.0f - (1.0f - f) * s) * v;
    const float table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    rgb[0] = table[i][0];
    rgb[1] = table[i][1];
    rgb[2] = table[i][2];
}

// The sector of hue h (0 red for 330 <= h or h < 30, then 1 yellow 30..90,
// 2 green, 3 cyan, 4 blue, 5 violet 270..330) and h's distance in degrees
// from the sector's centre (0 or 360 for red, 60 k for the others), 0..30.
inline int MP_HueSector(float h, float *distance)
{
    if (h >= 330.0f) {
        *distance = 360.0f - h;
        return 0;
    }
    if (h < 30.0f) {
        *distance = h;
        return 0;
    }
    const int k = h < 90.0f ? 1 : (h < 150.0f ? 2 : (h < 210.0f ? 3 : (h < 270.0f ? 4 : 5)));
    *distance = std::fabs(60.0f * (float)k - h);
    return k;
}
