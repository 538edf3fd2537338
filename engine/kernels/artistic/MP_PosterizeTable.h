// The posterise gain table that the posterise and pop-art operators share,
// and the hue steps of the operators that turn a colour on the HSV wheel
// (pop-art, psychedelic).
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

// Block of the operators that fill the gain table: the quantisation step q
// of the luminance (0.005 .. 0.5).
struct SPosterizeBlock : MP_OpBlock
{
    float step = 0.1f;
};

// MP_SharedLut[i] for its share of the entries: 0 at i = 0, else
// (b - fmodf(b, q)) / b * 0.99 + 0.005 with b = i / 65535 and q the step of
// the job's SPosterizeBlock. A pixel times the gain of its luminance keeps its
// colour ratios while its luminance falls onto the steps.
void MP_calcPixelPosterize_Lut(MP_Job job);

// A colour on the HSV wheel: hue in degrees 0 .. 360, saturation and value
// 0 .. 1.
struct SHueColour
{
    float hue = 0.0f;
    float saturation = 0.0f;
    float value = 0.0f;
};

// RGB 0..1 to HSV. A grey colour (no spread) counts as a spread of 0.001,
// so it gets hue 0 and a small saturation that a saturation offset can
// raise; black gives 0, 0, 0.
inline SHueColour MP_ArtRGBtoHSV(float r, float g, float b)
{
    SHueColour c;
    const float v = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float lo = r < g ? (r < b ? r : b) : (g < b ? g : b);
    if (v == 0.0f)
        return c;
    float d = v - lo;
    if (d <= 0.0f)
        d = 0.001f;
    float h;
    if (r == v)
        h = 60.0f * (g - b) / d;
    else if (g == v)
        h = 60.0f * ((b - r) / d + 2.0f);
    else
        h = 60.0f * ((r - g) / d + 4.0f);
    if (h < 0.0f)
        h += 360.0f;
    c.hue = h;
    c.saturation = d / v;
    c.value = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return c;
}

// Turns the hue by `degrees` and moves the saturation by `saturationOffset`,
// then limits the saturation to 0.001 .. 1 and brings the hue back into
// 0 .. 360. The operators keep the turn within a few circles; a turn that is
// not finite leaves the hue where it was.
inline void MP_ArtTurnHue(SHueColour &c, float degrees, float saturationOffset)
{
    float s = c.saturation + saturationOffset;
    c.saturation = s > 0.001f ? (s < 1.0f ? s : 1.0f) : 0.001f;
    float h = c.hue + degrees;
    if (!(h > -36000.0f && h < 36000.0f))
        h = c.hue == c.hue ? c.hue : 0.0f;
    while (h < 0.0f)
        h += 360.0f;
    while (h >= 360.0f)
        h -= 360.0f;
    c.hue = h >= 0.0f && h < 360.0f ? h : 0.0f;
}

// HSV to RGB 0..1 by the six sectors of the wheel.
inline void MP_ArtHSVtoRGB(const SHueColour &c, float *rgb)
{
    const float sector = c.hue / 60.0f;
    int i = (int)sector;
    i = i < 0 ? 0 : (i > 5 ? 5 : i);
    const float f = sector - (float)i;
    const float v = c.value, s = c.saturation;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - f * s);
    const float t = v * (1.0f - (1.0f - f) * s);
    switch (i) {
    case 0: rgb[0] = v; rgb[1] = t; rgb[2] = p; break;
    case 1: rgb[0] = q; rgb[1] = v; rgb[2] = p; break;
    case 2: rgb[0] = p; rgb[1] = v; rgb[2] = t; break;
    case 3: rgb[0] = p; rgb[1] = q; rgb[2] = v; break;
    case 4: rgb[0] = t; rgb[1] = p; rgb[2] = v; break;
    default: rgb[0] = v; rgb[1] = p; rgb[2] = q; break;
    }
}
