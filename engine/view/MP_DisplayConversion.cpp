// RGB16 to screen pictures: the banded whole-image conversions to ARGB32 and
// 8-bit RGB, and the nearest-neighbour scaled conversions of the central image
// view (plain, gamma, false-colour clipping) and of the weight-map picture.
#include "engine/view/MP_DisplayConversion.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/kernelkit/MP_ToneTables.h"

#include <cmath>
#include <cstddef>
#include <mutex>

namespace
{

struct DisplayConversionBlock : KernelJobBlock
{
    const uint16_t *source = nullptr;
    uint32_t *argb = nullptr;
    uint8_t *rgb8 = nullptr;
    int width = 0;
    int sourceRowLength = 0;
};
DisplayConversionBlock g_displayConversionBlock;

inline uint32_t packARGB(uint32_t r8, uint32_t g8, uint32_t b8)
{
    return 0xFF000000u | (r8 << 16) | (g8 << 8) | b8;
}

void jobRGB16toARGB32(MP_Job job)
{
    const DisplayConversionBlock &b = job.blockAs<DisplayConversionBlock>();
    const size_t begin = (size_t)job.y_begin * b.width;
    const size_t count = (size_t)(job.y_end - job.y_begin) * b.width;
    const uint16_t *__restrict s = b.source + 3 * begin;
    uint32_t *__restrict d = b.argb + begin;
    for (size_t i = 0; i < count; ++i)
        d[i] = packARGB(s[3 * i] >> 8, s[3 * i + 1] >> 8, s[3 * i + 2] >> 8);
}

void jobRGB16toRGB8(MP_Job job)
{
    const DisplayConversionBlock &b = job.blockAs<DisplayConversionBlock>();
    const size_t rowSamples = (size_t)b.width * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *__restrict s = b.source + (size_t)y * b.sourceRowLength * 3;
        uint8_t *__restrict d = b.rgb8 + (size_t)y * rowSamples;
        for (size_t i = 0; i < rowSamples; ++i)
            d[i] = (uint8_t)(s[i] >> 8);
    }
}

// The coordinates both scaled conversions share: destination column j reads
// source column (X0 + j * S) >> 14 (14-bit fixed point, so no division and no
// float per pixel); destination row i reads source row (int)(i * sy + y0).
struct ScaleGeometry
{
    int width = 0;          // destination pixels per row
    int height = 0;         // destination rows
    int destinationRow = 0; // destination row length in pixels
    int sourceRow = 0;      // source row length in pixels
    int64_t columnStart = 0; // X0, 14-bit fixed point
    int64_t columnStep = 0;  // S
    float y0 = 0.0f;
    float rowStep = 0.0f;    // sy

    ptrdiff_t sourceRowStart(int i) const
    {
        const int row = (int)((float)i * rowStep + y0);
        return (ptrdiff_t)row * sourceRow;
    }
};

// A size or coordinate the conversion can work with: finite and small enough
// that its 14-bit fixed-point column (and any int it becomes) fits.
bool usableDisplayConversion(float v)
{
    return std::isfinite(v) && std::fabs(v) < 1.0e8f;
}

bool makeGeometry(float dw, float dh, float dRow, float sRow, float x0, float y0, float x1, float y1,
                  ScaleGeometry &g)
{
    // Also refuses NaN sizes; a NaN or infinite rectangle would index
    // anywhere, so it is refused too.
    if (!(dw > 0.0f) || !(dh > 0.0f))
        return false;
    for (float v : {dw, dh, dRow, sRow, x0, y0, x1, y1})
        if (!usableDisplayConversion(v))
            return false;
    g.width = (int)dw;
    g.height = (int)dh;
    g.destinationRow = (int)dRow;
    g.sourceRow = (int)sRow;
    const float sx = (x1 - x0) / dw;
    g.rowStep = (y1 - y0) / dh;
    g.y0 = y0;
    // 64 bits: a source wider than 131071 pixels overflows a 32-bit counter.
    g.columnStart = (int64_t)((double)x0 * 16384.0);
    g.columnStep = (int64_t)((double)sx * 16384.0);
    return true;
}

// Walks the destination of `g`; `pixel(p)` turns the RGB16 pixel at p into
// the ARGB32 value.
template <class PixelFn>
void scaleRows(const ScaleGeometry &g, const uint16_t *source, uint32_t *destination, PixelFn pixel)
{
    for (int i = 0; i < g.height; ++i) {
        const uint16_t *row = source + g.sourceRowStart(i) * 3;
        uint32_t *d = destination + (ptrdiff_t)i * g.destinationRow;
        int64_t column = g.columnStart;
        for (int j = 0; j < g.width; ++j) {
            d[j] = pixel(row + (ptrdiff_t)(column >> 14) * 3);
            column += g.columnStep;
        }
    }
}

// False-colour clipping view: highlights from L = 0xE000 up run yellow to
// red, shadows below 0x2000 run blue to magenta, the rest is plain grey.
inline uint32_t showLimitsPixel(const uint16_t *p)
{
    const uint32_t L = ((uint32_t)p[0] + 2u * p[1] + p[2]) >> 2;
    if (L >= 57344u)
        return packARGB(255u, 255u - ((L - 57344u) >> 5), 0u);
    if (L < 8192u)
        return packARGB(L >> 5, 0u, 255u);
    const uint32_t grey = L >> 8;
    return packARGB(grey, grey, grey);
}

// The gamma curve, kept between calls while the gamma does not change. It
// stores the high byte of entry v = (int)(powf(v / 65535, gamma) * 65535),
// which is all the display uses. Private to this file, so no other engine
// operation can overwrite it between two pictures.
struct GammaCurve
{
    std::mutex lock;
    float gamma = std::nanf("");
    uint8_t highByte[65536];
};
GammaCurve g_gamma;

void fillGammaCurve(float gamma)
{
    if (g_gamma.gamma == gamma)
        return;
    for (int v = 0; v < 65536; ++v)
        g_gamma.highByte[v] = (uint8_t)(MP_GammaCurveValue(v, gamma) >> 8);
    g_gamma.gamma = gamma;
}

} // namespace

bool MP_MT_RGB16toARGB32(int width, int height, const uint16_t *source, uint32_t *destination)
{
    // The door before the block: a refused call leaves the running
    // operation's block and the destination as they are.
    const MP_EngineOperationScope operation(0, "MP_MT_RGB16toARGB32");
    if (operation.Refused() || !source || !destination)
        return false;
    if (width <= 0 || height <= 0)
        return true;
    g_displayConversionBlock.source = source;
    g_displayConversionBlock.argb = destination;
    g_displayConversionBlock.width = width;
    MP_Job job;
    job.block = &g_displayConversionBlock;
    // Rows in small chunks on demand (the display conversion runs while
    // the user works, often next to other work).
    const int threads = MP_UI_GetThreadCount();
    MP_RunRowChunks(jobRGB16toARGB32, job, height, MP_RowChunkSize(height, threads), threads);
    return true;
}

int MP_RGB16toRGB8BandCount(int width, int height)
{
    const int T = MP_UI_GetThreadCount();
    const long long area = (long long)width * height;
    if (T > 8 && area < 250000)
        return 8;
    if (T > 16 && area < 1000000)
        return 16;
    if (T > 32 && area < 1500000)
        return 32;
    return T;
}

bool MP_MT_RGB16toRGB8(int width, int height, int sourceRowLength, const uint16_t *source, uint8_t *destination)
{
    const MP_EngineOperationScope operation(0, "MP_MT_RGB16toRGB8");
    // A shorter row length would make the last row read past the source.
    if (operation.Refused() || !source || !destination || sourceRowLength < width)
        return false;
    if (width <= 0 || height <= 0)
        return true;
    g_displayConversionBlock.source = source;
    g_displayConversionBlock.rgb8 = destination;
    g_displayConversionBlock.width = width;
    g_displayConversionBlock.sourceRowLength = sourceRowLength;
    MP_Job job;
    job.block = &g_displayConversionBlock;
    // Rows in chunks on demand over the chosen number of jobs.
    const int jobs = MP_RGB16toRGB8BandCount(width, height);
    MP_RunRowChunks(jobRGB16toRGB8, job, height, MP_RowChunkSize(height, jobs), jobs);
    return true;
}

void MP_ScaleRGB16ToARGB32(float destinationWidth, float destinationHeight, float destinationRowLength,
                           float sourceRowLength, float x0, float y0, float x1, float y1, const uint16_t *source,
                           uint32_t *destination, int gammaDisplay)
{
    ScaleGeometry g;
    if (!source || !destination ||
        !makeGeometry(destinationWidth, destinationHeight, destinationRowLength, sourceRowLength, x0, y0, x1, y1, g))
        return;

    if (MP_UI_GetShowLimits() != 0) {
        scaleRows(g, source, destination, showLimitsPixel);
    } else if (gammaDisplay != 0) {
        std::lock_guard<std::mutex> guard(g_gamma.lock);
        fillGammaCurve(MP_UI_GetGamma());
        const uint8_t *curve = g_gamma.highByte;
        scaleRows(g, source, destination,
                  [curve](const uint16_t *p) { return packARGB(curve[p[0]], curve[p[1]], curve[p[2]]); });
    } else {
        scaleRows(g, source, destination,
                  [](const uint16_t *p) { return packARGB(p[0] >> 8u, p[1] >> 8u, p[2] >> 8u); });
    }
}

void MP_ScaleLumDetailToARGB32(float destinationWidth, float destinationHeight, float destinationRowLength,
                               float sourceRowLength, float x0, float y0, float x1, float y1,
                               const uint16_t *luminance, const int16_t *weight, uint32_t *destination)
{
    ScaleGeometry g;
    if (!luminance || !weight || !destination ||
        !makeGeometry(destinationWidth, destinationHeight, destinationRowLength, sourceRowLength, x0, y0, x1, y1, g))
        return;

    const int16_t *contrast = MP_ContrastLut;
    for (int i = 0; i < g.height; ++i) {
        const ptrdiff_t rowStart = g.sourceRowStart(i);
        const uint16_t *lum = luminance + rowStart;
        const int16_t *wgt = weight + rowStart;
        uint32_t *d = destination + (ptrdiff_t)i * g.destinationRow;
        int64_t column = g.columnStart;
        for (int j = 0; j < g.width; ++j) {
            const ptrdiff_t c = (ptrdiff_t)(column >> 14);
            // Signed: a weight that lowers the exposure can push the sum below 0.
            int v = ((int)lum[c] + 2 * (int)contrast[(int)wgt[c] + 32768]) >> 8;
            v = v < 0 ? 0 : (v > 255 ? 255 : v);
            d[j] = 0xFF000000u | (uint32_t)v * 0x010101u;
            column += g.columnStep;
        }
    }
}

int MP_GammaCurveValue(int value, float gamma)
{
    return (int)(powf((float)value / 65535.0f, gamma) * 65535.0f);
}
