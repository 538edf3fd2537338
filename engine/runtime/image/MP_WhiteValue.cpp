// Channel factors of a colour temperature, the mean colour of a picture as its
// white value, and the fitting of an image size to a megapixel budget.
#include "engine/runtime/image/MP_ImageStats.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ImageSettings.h"

#include <cmath>
#include <cstdio>

namespace
{

// 0..255, with NaN (from a non-positive temperature) counted as 0.
double limitByte(double v)
{
    return !(v > 0.0) ? 0.0 : (v > 255.0 ? 255.0 : v);
}

} // namespace

void MP_ColorTemperatureToRGB(float kelvin, float *red, float *green, float *blue)
{
    // Fit of the black-body colour in 8-bit display values: a power law above
    // the knee, a logarithm below it.
    const double a = std::pow((double)kelvin, -1.5);
    const float l = std::log(kelvin);
    const double r = kelvin >= 800.0f ? a * 5.61e7 + 148.0 : l * 36.09 - 2204.0;
    const double g = kelvin > 6500.0f ? a * 3.52e7 + 184.0 : l * 100.04 - 623.6;
    const double b = l * 194.18 - 1448.6;
    const double rn = limitByte(r) / 255.0, gn = limitByte(g) / 255.0, bn = limitByte(b) / 255.0;
    if (red)
        *red = (float)(rn * rn);
    if (green)
        *green = (float)(gn * gn);
    if (blue)
        *blue = (float)(bn * bn);
}

void MP_GetWhiteValueFromPicture(float width, float height, const uint16_t *image, float *red, float *green,
                                 float *blue)
{
    const int w = (int)width, h = (int)height;
    float tr = 0.0f, tg = 0.0f, tb = 0.0f;
    int64_t count = 0;
    if (image && w > 0 && h > 0) {
        for (int y = 0; y < h; y += 4) {
            const uint16_t *p = image + (size_t)y * w * 3;
            int64_t sr = 0, sg = 0, sb = 0;
            for (int x = 0; x < w - 4; x += 4) {
                sr += p[x * 3];
                sg += p[x * 3 + 1];
                sb += p[x * 3 + 2];
                ++count;
            }
            tr += (float)sr;
            tg += (float)sg;
            tb += (float)sb;
        }
    }
    float r = 0.0f, g = 0.0f, b = 0.0f;
    if (count > 0) {
        const float k = MP_FROM16;
        r = tr * k / (float)count;
        g = tg * k / (float)count;
        b = tb * k / (float)count;
    }
    std::printf("MP_GetWhiteValueFromPicture: %f - %f - %f \r\n", r, g, b);
    if (red)
        *red = r;
    if (green)
        *green = g;
    if (blue)
        *blue = b;
}

void MP_GetWhiteValue(float kelvin, float width, float height, const uint16_t *image, float *red, float *green,
                      float *blue)
{
    if (!red || !green || !blue)
        return;
    if (kelvin >= 0.0f) {
        MP_ColorTemperatureToRGB(kelvin, red, green, blue);
        return;
    }
    MP_GetWhiteValueFromPicture(width, height, image, red, green, blue);
    *red *= *red;
    *green *= *green;
    *blue *= *blue;
}

void MP_FitToMegapixels(float width, float height, float megapixels, float *outWidth, float *outHeight, float *scale)
{
    if (!outWidth || !outHeight)
        return;
    const float target = megapixels * 1000000.0f;
    // An empty size has nothing to shrink (and would divide by zero below).
    if (width * height <= target || !(width > 0.0f) || !(height > 0.0f)) {
        *outWidth = width;
        *outHeight = height;
        if (scale)
            *scale = 1.0f;
        MP_UI_SetPreviewScale(1.0f);
        return;
    }
    float cw = width, ch = height;
    for (float f = 1.0f; f >= 0.0002f; f -= 0.0001f) {
        cw = f * width;
        ch = f * height;
        if (cw * ch <= target)
            break;
    }
    const float ratio = cw / width;
    *outWidth = std::trunc(cw);
    *outHeight = std::trunc(ch);
    if (scale)
        *scale = ratio;
    MP_UI_SetPreviewScale(ratio < 0.0f ? 0.0f : (ratio > 1.0f ? 1.0f : ratio));
}
