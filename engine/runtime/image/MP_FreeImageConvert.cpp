// FreeImage bitmap <-> engine buffer conversions, over engine rows in chunks.
// Bitmap addresses are taken once by the driver; jobs work on raw rows.
#include "engine/runtime/image/MP_FreeImageConvert.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <FreeImage.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace
{

constexpr float kFreeImageConvertToUnit = MP_FROM16;

struct ConvertBlock : KernelJobBlock
{
    int width = 0;
    int height = 0;
    uint8_t *bits = nullptr; // scan line 0 (the bottom row of the picture)
    size_t pitch = 0;
    int bytesPerPixel = 0;
    uint16_t *engine16 = nullptr;
    const uint16_t *source16 = nullptr;
    const float *sourceF = nullptr;
    float minimum = 0.0f;
    float range = 1.0f;
    float exponent = 1.0f;
    float gamma = 1.0f;
    float *gammaLut = nullptr; // (i / 65535)^gamma, or null
};
ConvertBlock g_convertBlock;

inline uint8_t *scanLineOf(const ConvertBlock &b, int engineRow)
{
    return b.bits + (size_t)(b.height - 1 - engineRow) * b.pitch;
}

void rgb16RowsJob(MP_Job job)
{
    const ConvertBlock &b = job.blockAs<ConvertBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
        std::memcpy(b.engine16 + (size_t)y * b.width * 3, scanLineOf(b, y), (size_t)b.width * 6);
}

void bitmapRowsJob(MP_Job job)
{
    const ConvertBlock &b = job.blockAs<ConvertBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint8_t *in = scanLineOf(b, y);
        uint16_t *out = b.engine16 + (size_t)y * b.width * 3;
        for (int x = 0; x < b.width; ++x, in += b.bytesPerPixel, out += 3) {
            // Bytes are stored blue, green, red (, alpha).
            out[0] = (uint16_t)(in[2] << 8);
            out[1] = (uint16_t)(in[1] << 8);
            out[2] = (uint16_t)(in[0] << 8);
        }
    }
}

// (v - min) / (max - min) raised to the exponent, in the 16-bit range. NaN
// (from a NaN component) becomes 0, +infinity 65535.
inline uint16_t stretch(float v, const ConvertBlock &b)
{
    const float s = std::pow((v - b.minimum) / b.range, b.exponent) * 65535.0f;
    return (uint16_t)(!(s > 0.0f) ? 0.0f : (s > 65535.0f ? 65535.0f : s));
}

void rgbfRowsJob(MP_Job job)
{
    const ConvertBlock &b = job.blockAs<ConvertBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const float *in = reinterpret_cast<const float *>(scanLineOf(b, y));
        uint16_t *out = b.engine16 + (size_t)y * b.width * 3;
        for (int i = 0; i < b.width * 3; ++i)
            out[i] = stretch(in[i], b);
    }
}

void toBitmapRowsJob(MP_Job job)
{
    const ConvertBlock &b = job.blockAs<ConvertBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source16 + (size_t)y * b.width * 3;
        uint8_t *out = scanLineOf(b, y);
        for (int x = 0; x < b.width; ++x, in += 3, out += b.bytesPerPixel) {
            out[FI_RGBA_RED] = (uint8_t)(in[0] >> 8);
            out[FI_RGBA_GREEN] = (uint8_t)(in[1] >> 8);
            out[FI_RGBA_BLUE] = (uint8_t)(in[2] >> 8);
        }
    }
}

void toRgb16RowsJob(MP_Job job)
{
    const ConvertBlock &b = job.blockAs<ConvertBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
        std::memcpy(scanLineOf(b, y), b.source16 + (size_t)y * b.width * 3, (size_t)b.width * 6);
}

void toRgbfRowsJob(MP_Job job)
{
    const ConvertBlock &b = job.blockAs<ConvertBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        float *out = reinterpret_cast<float *>(scanLineOf(b, y));
        if (b.source16) {
            const uint16_t *in = b.source16 + (size_t)y * b.width * 3;
            if (b.gammaLut) {
                for (int i = 0; i < b.width * 3; ++i)
                    out[i] = b.gammaLut[in[i]];
            } else {
                for (int i = 0; i < b.width * 3; ++i)
                    out[i] = std::pow((float)in[i] * kFreeImageConvertToUnit, b.gamma);
            }
        } else {
            const float *in = b.sourceF + (size_t)y * b.width * 3;
            for (int i = 0; i < b.width * 3; ++i)
                out[i] = std::pow(in[i], b.gamma);
        }
    }
}

void gammaLutJob(MP_Job job)
{
    const ConvertBlock &b = job.blockAs<ConvertBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i)
        b.gammaLut[i] = std::pow((float)i * kFreeImageConvertToUnit, b.gamma);
}

// Checks the bitmap against what a conversion reads or writes: its type and
// bits per pixel, at least width x height pixels, and scan lines `pitch`
// apart that stay inside its own rows.
int prepare(int width, int height, FIBITMAP *bitmap, size_t pitch, const void *buffer, FREE_IMAGE_TYPE type,
            unsigned bitsLow, unsigned bitsHigh)
{
    if (!bitmap || !buffer || !FreeImage_HasPixels(bitmap) || !FreeImage_GetBits(bitmap))
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_EMPTYSIZE;
    const unsigned bits = FreeImage_GetBPP(bitmap);
    const size_t rowBytes = (size_t)width * (bits / 8);
    if (FreeImage_GetImageType(bitmap) != type || bits < bitsLow || bits > bitsHigh ||
        FreeImage_GetWidth(bitmap) < (unsigned)width || FreeImage_GetHeight(bitmap) < (unsigned)height ||
        pitch < rowBytes || pitch > FreeImage_GetPitch(bitmap))
        return MP_WRONGFORMAT;
    g_convertBlock = ConvertBlock{};
    g_convertBlock.width = width;
    g_convertBlock.height = height;
    g_convertBlock.bits = FreeImage_GetBits(bitmap);
    g_convertBlock.pitch = pitch;
    g_convertBlock.bytesPerPixel = (int)(bits / 8);
    return MP_SUCCESS;
}

void runRows(MP_JobWorker worker, int height)
{
    MP_Job job;
    job.block = &g_convertBlock;
    MP_RunRowChunksDefault(worker, job, height);
}

} // namespace

int MP_MT_FreeImageRGB16toRGB16(int width, int height, FIBITMAP *bitmap, int pitch, uint16_t *destination)
{
    const MP_EngineOperationScope operation(0, "MP_MT_FreeImageRGB16toRGB16");
    if (operation.Refused())
        return MP_NESTEDRUN;
    const int code = prepare(width, height, bitmap, (size_t)pitch, destination, FIT_RGB16, 48, 48);
    if (code != MP_SUCCESS)
        return code;
    g_convertBlock.engine16 = destination;
    runRows(rgb16RowsJob, height);
    return MP_SUCCESS;
}

int MP_MT_FreeImageBitmapToRGB16(int width, int height, FIBITMAP *bitmap, int pitch, uint16_t *destination)
{
    const MP_EngineOperationScope operation(0, "MP_MT_FreeImageBitmapToRGB16");
    if (operation.Refused())
        return MP_NESTEDRUN;
    // Only 24 and 32 bits have a red byte to read.
    const int code = prepare(width, height, bitmap, (size_t)pitch, destination, FIT_BITMAP, 24, 32);
    if (code != MP_SUCCESS)
        return code;
    g_convertBlock.engine16 = destination;
    runRows(bitmapRowsJob, height);
    return MP_SUCCESS;
}

int MP_MT_FreeImageRGBFtoRGB16(int width, int height, FIBITMAP *bitmap, int pitch, uint16_t *destination)
{
    const MP_EngineOperationScope operation(0, "MP_MT_FreeImageRGBFtoRGB16");
    if (operation.Refused())
        return MP_NESTEDRUN;
    const int code = prepare(width, height, bitmap, (size_t)pitch, destination, FIT_RGBF, 96, 96);
    if (code != MP_SUCCESS)
        return code;
    // 1. On this thread: clear negative components in the bitmap and find the
    // range. Non-finite values are left out of it, or a single infinity or
    // NaN would squash (or poison) the whole picture.
    float minimum = 1e8f, maximum = 0.0f;
    for (int line = 0; line < height; ++line) {
        float *v = reinterpret_cast<float *>(g_convertBlock.bits + (size_t)line * g_convertBlock.pitch);
        for (int i = 0; i < width * 3; ++i) {
            if (v[i] < 0.0f)
                v[i] = 0.0f;
            if (!std::isfinite(v[i]))
                continue;
            minimum = v[i] < minimum ? v[i] : minimum;
            maximum = v[i] > maximum ? v[i] : maximum;
        }
    }
    if (minimum >= maximum)
        maximum = minimum + 0.001f;
    // 2. Wide ranges get a flatter curve.
    const float d = maximum - minimum;
    const float add = d <= 1.0f ? 0.0f : (float)std::log((double)(std::log(d) + 1.0f));
    // 3. The range found, for the log.
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("Min: %f | Max: %f -> add: %f\r\n", minimum, maximum, add);
    // 4. and 5. Hand the range to the bands and convert.
    g_convertBlock.minimum = minimum;
    g_convertBlock.range = maximum - minimum;
    g_convertBlock.exponent = 1.0f / (MP_UI_GetGamma() + add);
    g_convertBlock.engine16 = destination;
    runRows(rgbfRowsJob, height);
    return MP_SUCCESS;
}

namespace
{
// The float RGB bitmap a conversion writes, at its own pitch, and the gamma
// as it stands when the conversion starts.
int prepareFloatTarget(int width, int height, FIBITMAP *bitmap, const void *source)
{
    const int code =
        prepare(width, height, bitmap, bitmap ? FreeImage_GetPitch(bitmap) : 0, source, FIT_RGBF, 96, 96);
    g_convertBlock.gamma = MP_UI_GetGamma();
    return code;
}
} // namespace

int MP_MT_RGB16toFreeImageRGBF(int width, int height, FIBITMAP *bitmap, const uint16_t *source)
{
    const MP_EngineOperationScope operation(0, "MP_MT_RGB16toFreeImageRGBF");
    if (operation.Refused())
        return MP_NESTEDRUN;
    const int code = prepareFloatTarget(width, height, bitmap, source);
    if (code != MP_SUCCESS)
        return code;
    g_convertBlock.source16 = source;
    // One power per 16-bit value instead of one per sample, when the table
    // can be had; the values are the same either way.
    std::unique_ptr<float[]> lut(new (std::nothrow) float[65536]);
    if (lut && (int64_t)width * height > 65536) {
        g_convertBlock.gammaLut = lut.get();
        runRows(gammaLutJob, 65536);
    }
    runRows(toRgbfRowsJob, height);
    g_convertBlock.gammaLut = nullptr;
    return MP_SUCCESS;
}

int MP_MT_FloatToFreeImageRGBF(int width, int height, FIBITMAP *bitmap, const float *source)
{
    const MP_EngineOperationScope operation(0, "MP_MT_FloatToFreeImageRGBF");
    if (operation.Refused())
        return MP_NESTEDRUN;
    const int code = prepareFloatTarget(width, height, bitmap, source);
    if (code != MP_SUCCESS)
        return code;
    g_convertBlock.sourceF = source;
    runRows(toRgbfRowsJob, height);
    return MP_SUCCESS;
}

namespace
{
// A slice of engine rows into a bitmap checked like every conversion here.
int fillRows(MP_JobWorker worker, int width, int height, FIBITMAP *bitmap, const uint16_t *source, int firstRow,
             int endRow, FREE_IMAGE_TYPE type, unsigned bits)
{
    const int code = prepare(width, height, bitmap, bitmap ? FreeImage_GetPitch(bitmap) : 0, source, type, bits, bits);
    if (code != MP_SUCCESS)
        return code;
    firstRow = firstRow < 0 ? 0 : firstRow;
    endRow = endRow > height ? height : endRow;
    if (endRow <= firstRow)
        return MP_SUCCESS;
    g_convertBlock.source16 = source;
    MP_Job job;
    job.block = &g_convertBlock;
    job.y_begin = firstRow;
    MP_RunRowChunksDefault(worker, job, endRow - firstRow);
    return MP_SUCCESS;
}
} // namespace

int MP_MT_RGB16toFreeImageBitmap(int width, int height, FIBITMAP *bitmap, const uint16_t *source, int firstRow,
                                 int endRow)
{
    const MP_EngineOperationScope operation(0, "MP_MT_RGB16toFreeImageBitmap");
    if (operation.Refused())
        return MP_NESTEDRUN;
    return fillRows(toBitmapRowsJob, width, height, bitmap, source, firstRow, endRow, FIT_BITMAP, 24);
}

int MP_MT_RGB16toFreeImageRGB16(int width, int height, FIBITMAP *bitmap, const uint16_t *source, int firstRow,
                                int endRow)
{
    const MP_EngineOperationScope operation(0, "MP_MT_RGB16toFreeImageRGB16");
    if (operation.Refused())
        return MP_NESTEDRUN;
    return fillRows(toRgb16RowsJob, width, height, bitmap, source, firstRow, endRow, FIT_RGB16, 48);
}
