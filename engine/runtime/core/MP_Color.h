// Colour conversions between RGB and HSV / HSL (all components 0..1, hue as a
// fraction of the circle with red at 0), the luminance weight presets and the
// skin, sky and grass likeness weights. Pure functions, safe in band jobs.
#pragma once

void MP_RGBtoHSV(float r, float g, float b, float *h, float *s, float *v);
// The steps of MP_RGBtoHSV inline, for per-pixel loops and the colour
// module's tables, which must agree with each other to the last bit: order
// the channels so that r is the largest, k keeping the hue offset of the
// sector the swaps came from. The 1e-20 keeps grey and black free of a
// division by zero.
inline void MP_RGBtoHSVInline(float r, float g, float b, float &h, float &s, float &v)
{
    float k = 0.0f;
    if (g < b) {
        const float t = g;
        g = b;
        b = t;
        k = -1.0f;
    }
    if (r < g) {
        const float t = r;
        r = g;
        g = t;
        k = -1.0f / 3.0f - k;
    }
    const float chroma = r - (g < b ? g : b);
    const float hue = k + (g - b) / (6.0f * chroma + 1e-20f);
    h = hue < 0.0f ? -hue : hue;
    s = chroma / (r + 1e-20f);
    v = r;
}
// Hue 1 gives the colour of hue 0.
void MP_HSVtoRGB(float h, float s, float v, float *r, float *g, float *b);
// The same inline, for per-pixel loops. The sector is the hue's floor taken
// through an int (exact for every hue a colour can have), so no library call
// sits in the loop; hues outside 0..1 wrap.
inline void MP_HSVtoRGBInline(float h, float s, float v, float &r, float &g, float &b)
{
    if (s == 0.0f) {
        r = g = b = v;
        return;
    }
    const float h6 = h * 6.0f;
    int sector = (int)h6;
    if ((float)sector > h6)
        --sector;
    const float f = h6 - (float)sector;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    int i = sector % 6;
    if (i < 0)
        i += 6;
    switch (i) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
    }
}
void MP_RGBtoHSL(float r, float g, float b, float *h, float *s, float *l);
void MP_HSLtoRGB(float h, float s, float l, float *r, float *g, float *b);
float MP_hue2rgb(float p, float q, float t);

// Preset 1 equal thirds, 2 (0.2125, 0.7154, 0.0721), 3 (0.299, 0.587, 0.114);
// other presets write nothing; null outputs are skipped.
void MP_GetLuminancePreset(int preset, float *red, float *green, float *blue);

// Likeness of an HSV colour to skin, sky or grass, 0..1; `tolerance` 0..1
// widens the hue window and flattens the fall-off.
float MP_calcSkinWeight(float h, float s, float v, float tolerance);
float MP_calcSkyWeight(float h, float s, float v, float tolerance);
float MP_calcGrassWeight(float h, float s, float v, float tolerance);
