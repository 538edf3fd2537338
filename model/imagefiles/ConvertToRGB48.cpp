// Bitmap to RGB16: one branch per FreeImage type, rows reversed (FreeImage
// keeps scan line 0 at the bottom), then the luminance weights.
#include "model/imagefiles/ConvertToRGB48.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/image/MP_FreeImageConvert.h"
#include "engine/view/MP_AdaptiveLuminance.h"
#include "gui/toolkit/Options.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace
{
struct BitmapUnloader
{
    void operator()(FIBITMAP *b) const { FreeImage_Unload(b); }
};
using BitmapCopy = std::unique_ptr<FIBITMAP, BitmapUnloader>;

// Engine row y comes from scan line height - 1 - y.
template <class T> const T *sourceRow(FIBITMAP *bitmap, int height, int y)
{
    return reinterpret_cast<const T *>(FreeImage_GetScanLine(bitmap, height - 1 - y));
}

inline uint16_t *outputRow(uint16_t *output, int width, int y)
{
    return output + (size_t)y * width * 3;
}

// Float sample to 16 bits: NaN is 0, anything above the range 65535.
inline uint16_t floatTo16(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? 65535 : (uint16_t)v;
}

// Float images are compressed with the engine gamma: a range above 1 lifts
// the exponent's denominator by ln(ln(range) + 1), so bright HDR values keep
// detail. Non-finite samples take no part in the range.
struct FloatRange
{
    float minimum = 100000000.0f;
    float maximum = 0.0f;

    void add(float v)
    {
        if (!std::isfinite(v))
            return;
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
    }

    // Exponent and range, with the log line of the conversion.
    void finish(float &range, float &exponent)
    {
        if (minimum >= maximum)
            maximum = minimum + 0.001f;
        range = maximum - minimum;
        if (!(range > 0.0f)) // 0.001 is lost next to a huge minimum
            range = 0.001f;
        const float add = range <= 1.0f ? 0.0f : (float)std::log(std::log((double)range) + 1.0);
        std::printf("Min: %f | Max: %f -> add: %f\r\n", minimum, maximum, add);
        exponent = 1.0f / (MP_UI_GetGamma() + add);
    }

    uint16_t map(float v, float range, float exponent) const
    {
        if (std::isnan(v))
            return 0;
        return floatTo16(std::pow((v - minimum) / range, exponent) * 65535.0f);
    }
};

// Float grey or float RGBA (the first `channels` of `stride` floats per
// pixel): negative samples cleared in the bitmap, then one range over all.
void convertFloat(FIBITMAP *bitmap, int width, int height, int stride, int channels, uint16_t *output)
{
    FloatRange r;
    for (int y = 0; y < height; ++y) {
        float *row = reinterpret_cast<float *>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) {
                float &v = row[(size_t)x * stride + c];
                if (v < 0.0f)
                    v = 0.0f;
                r.add(v);
            }
    }
    float range, exponent;
    r.finish(range, exponent);
    for (int y = 0; y < height; ++y) {
        const float *row = sourceRow<float>(bitmap, height, y);
        uint16_t *out = outputRow(output, width, y);
        for (int x = 0; x < width; ++x, out += 3)
            for (int c = 0; c < 3; ++c)
                out[c] = r.map(row[(size_t)x * stride + (channels == 1 ? 0 : c)], range, exponent);
    }
}

// Standard bitmaps: anything but 24- or 32-bit RGB goes through a 24-bit copy.
bool convertStandard(FIBITMAP *bitmap, int width, int height, uint16_t *output, bool multiThreaded)
{
    const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap);
    const unsigned bpp = FreeImage_GetBPP(bitmap);
    BitmapCopy copy;
    if (!((colour == FIC_RGB || colour == FIC_RGBALPHA) && (bpp == 24 || bpp == 32))) {
        copy.reset(FreeImage_ConvertTo24Bits(bitmap));
        if (!copy)
            return false;
        bitmap = copy.get();
    }
    if (multiThreaded)
        return MP_MT_FreeImageBitmapToRGB16(width, height, bitmap, (int)FreeImage_GetPitch(bitmap), output) ==
               MP_SUCCESS;
    const int bytesPerPixel = (int)(FreeImage_GetLine(bitmap) / (unsigned)width);
    for (int y = 0; y < height; ++y) {
        const uint8_t *row = sourceRow<uint8_t>(bitmap, height, y);
        uint16_t *out = outputRow(output, width, y);
        for (int x = 0; x < width; ++x, out += 3) {
            const uint8_t *px = row + (size_t)x * bytesPerPixel;
            out[0] = (uint16_t)(px[FI_RGBA_RED] << 8);
            out[1] = (uint16_t)(px[FI_RGBA_GREEN] << 8);
            out[2] = (uint16_t)(px[FI_RGBA_BLUE] << 8);
        }
    }
    return true;
}

} // namespace

void PublishOptionsLuminanceWeights()
{
    // The options window publishes its sliders; weights it never stored leave
    // the engine's current ones, which the window set at start.
    const IOptions &options = IOptions::Get();
    const QVariant r = options.Value("luminance/r"), g = options.Value("luminance/g"), b = options.Value("luminance/b");
    if (r.isValid() && g.isValid() && b.isValid())
        MP_UI_SetLuminanceWeights(r.toFloat(), g.toFloat(), b.toFloat());
}

void PublishLuminanceWeights(const uint16_t *output, int width, int height, bool multiThreaded)
{
    if (IOptions::Get().Bool("luminance/auto")) {
        MP_CalcAdaptiveLuminanceWeights(output, width, height, multiThreaded ? 1 : 0);
        return;
    }
    PublishOptionsLuminanceWeights();
}

bool ConvertToRGB48Pixels(FIBITMAP *bitmap, uint16_t *output, bool multiThreaded)
{
    if (!bitmap || !output || !FreeImage_HasPixels(bitmap))
        return false;
    const int width = (int)FreeImage_GetWidth(bitmap), height = (int)FreeImage_GetHeight(bitmap);
    if (width <= 0 || height <= 0)
        return false;
    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_BITMAP:
        if (!convertStandard(bitmap, width, height, output, multiThreaded))
            return false; // no 24-bit copy or a refused bitmap: nothing written, weights kept
        break;
    case FIT_UINT16:
        for (int y = 0; y < height; ++y) {
            const uint16_t *row = sourceRow<uint16_t>(bitmap, height, y);
            uint16_t *out = outputRow(output, width, y);
            for (int x = 0; x < width; ++x)
                out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = row[x];
        }
        break;
    case FIT_FLOAT:
        convertFloat(bitmap, width, height, 1, 1, output);
        break;
    case FIT_RGB16:
        if (multiThreaded) {
            if (MP_MT_FreeImageRGB16toRGB16(width, height, bitmap, (int)FreeImage_GetPitch(bitmap), output) !=
                MP_SUCCESS)
                return false;
        } else {
            for (int y = 0; y < height; ++y)
                std::copy_n(sourceRow<uint16_t>(bitmap, height, y), (size_t)width * 3, outputRow(output, width, y));
        }
        break;
    case FIT_RGBA16:
        for (int y = 0; y < height; ++y) {
            const uint16_t *row = sourceRow<uint16_t>(bitmap, height, y);
            uint16_t *out = outputRow(output, width, y);
            for (int x = 0; x < width; ++x)
                std::copy_n(row + (size_t)x * 4, 3, out + (size_t)x * 3);
        }
        break;
    case FIT_RGBF:
        if (multiThreaded) {
            if (MP_MT_FreeImageRGBFtoRGB16(width, height, bitmap, (int)FreeImage_GetPitch(bitmap), output) !=
                MP_SUCCESS)
                return false;
        } else {
            // On the calling thread: the gamma alone, without normalisation.
            const float exponent = 1.0f / MP_UI_GetGamma();
            for (int y = 0; y < height; ++y) {
                const float *row = sourceRow<float>(bitmap, height, y);
                uint16_t *out = outputRow(output, width, y);
                for (size_t i = 0; i < (size_t)width * 3; ++i)
                    out[i] = std::isnan(row[i]) ? 0 : floatTo16(std::pow(row[i], exponent) * 65535.0f);
            }
        }
        break;
    case FIT_RGBAF:
        convertFloat(bitmap, width, height, 4, 3, output);
        break;
    default:
        return false; // 32-bit integers, doubles and complex values are not images here
    }
    return true;
}

bool ConvertToRGB48(FIBITMAP *bitmap, uint16_t *output, bool multiThreaded)
{
    if (!ConvertToRGB48Pixels(bitmap, output, multiThreaded))
        return false;
    PublishLuminanceWeights(output, (int)FreeImage_GetWidth(bitmap), (int)FreeImage_GetHeight(bitmap),
                            multiThreaded);
    return true;
}
