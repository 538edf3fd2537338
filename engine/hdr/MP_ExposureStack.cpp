// The float merge of an exposure stack: a weighted mean per pixel, then a
// stretch of the pixel means to 0..1 and the engine gamma.
#include "engine/hdr/MP_ExposureStack.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/kernelkit/MP_ToneTables.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace
{

constexpr float kExposureStackUnit = 1.5259022e-05f; // 1 / 65535
// Progress is reported on rows whose low 7 bits are 0.
constexpr int kProgressRowMask = 127;

bool usableBitmap(FIBITMAP *bitmap, int width, int height)
{
    return bitmap && width > 0 && height > 0 && FreeImage_GetImageType(bitmap) == FIT_RGBF &&
           FreeImage_GetWidth(bitmap) == (unsigned)width && FreeImage_GetHeight(bitmap) == (unsigned)height;
}

float *scanline(FIBITMAP *bitmap, int height, int y)
{
    // FreeImage keeps rows bottom-up: row 0 of the planes is the last scanline.
    return reinterpret_cast<float *>(FreeImage_GetScanLine(bitmap, height - 1 - y));
}

} // namespace

int MP_ExposureStack::MergeToFloatBitmap(int firstRow, int endRow, int progressStep)
{
    // 1. Gamma, and a bitmap the rows can be written to.
    const float gamma = MP_UI_GetGamma();
    if (!usableBitmap(bitmap, width, height))
        return MP_ZEROPOINTER;
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, (int)height);
    const int w = width;

    // 2. The valid slots.
    int valid[MP_EXPOSURE_STACK_SLOTS];
    int validCount = 0;
    for (int i = 0; i < MP_EXPOSURE_STACK_SLOTS; ++i)
        if (slot_image[i] && slot_luminance[i] && slot_weights[i])
            valid[validCount++] = i;

    // 3. Work rows: the column totals, one weight row per valid slot, and the
    // colour accumulator. Without them nothing is merged and the bitmap is
    // left as it was, so that the producer reports a failure instead of
    // saving stale content.
    const std::unique_ptr<float[]> weights(new (std::nothrow) float[(size_t)(validCount + 1) * (size_t)w]);
    const std::unique_ptr<float[]> accumulator(new (std::nothrow) float[(size_t)3 * (size_t)w]);
    if (!weights || !accumulator)
        return MP_OUTOFMEMORY;
    float *total = weights.get();
    float *acc = accumulator.get();

    // 4. First pass: weighted mean colours and the range of the pixel means.
    float minimum = 100000.0f, maximum = 0.0f;
    for (int y = firstRow; y < endRow; ++y) {
        if ((y & kProgressRowMask) == 0)
            ProgressUpdate(progressStep, (float)y / (float)height * 0.4f);
        const size_t rowStart = (size_t)y * (size_t)w;
        std::fill(total, total + (size_t)(validCount + 1) * w, 0.0f);
        for (int k = 0; k < validCount; ++k) {
            const uint16_t *L = slot_luminance[valid[k]] + rowStart;
            const int16_t *G = slot_weights[valid[k]] + rowStart;
            float *slotRow = total + (size_t)(k + 1) * w;
            for (int x = 0; x < w; ++x) {
                const int32_t sum = (int32_t)L[x] + 2 * (int32_t)MP_ContrastLut[G[x] + 32768];
                const float wgt = std::max((float)sum * kExposureStackUnit, kExposureStackUnit);
                total[x] += wgt;
                slotRow[x] = wgt;
            }
        }
        for (int x = 0; x < w; ++x)
            if (total[x] > 0.0f)
                total[x] = 1.0f / total[x];
        std::fill(acc, acc + (size_t)3 * w, 0.0f);
        for (int k = 0; k < validCount; ++k) {
            const uint16_t *rgb = slot_image[valid[k]] + rowStart * 3;
            const float *slotRow = total + (size_t)(k + 1) * w;
            for (int x = 0; x < w; ++x) {
                const float share = slotRow[x] * total[x];
                for (int c = 0; c < 3; ++c)
                    acc[3 * x + c] += (float)rgb[3 * x + c] * kExposureStackUnit * share;
            }
        }
        float *out = scanline(bitmap, height, y);
        for (int x = 0; x < w; ++x) {
            const float r = acc[3 * x], g = acc[3 * x + 1], b = acc[3 * x + 2];
            out[3 * x] = r;
            out[3 * x + 1] = g;
            out[3 * x + 2] = b;
            const float m = (r + g + b) / 3.0f;
            minimum = std::min(minimum, m);
            maximum = std::max(maximum, m);
        }
    }
    // 5.
    ProgressUpdate(progressStep, 0.25f);

    // 6. The stretch; a flat result has no range to stretch and keeps only
    // the gamma.
    const bool stretch = maximum > minimum;
    const float offset = stretch ? minimum : 0.0f;
    const float scale = stretch ? 1.0f / (maximum - minimum) : 1.0f;

    // 7. Second pass. No upper limit: a channel brighter than the brightest
    // pixel mean ends above 1.
    for (int y = firstRow; y < endRow; ++y) {
        if ((y & kProgressRowMask) == 0)
            ProgressUpdate(progressStep, (float)y / (float)height * 0.4f + 0.4f);
        float *out = scanline(bitmap, height, y);
        for (int i = 0; i < 3 * w; ++i)
            out[i] = powf(std::max(0.0f, (out[i] - offset) * scale), gamma);
    }
    // 8.
    ProgressUpdate(progressStep, 0.8f);
    return MP_SUCCESS;
}
