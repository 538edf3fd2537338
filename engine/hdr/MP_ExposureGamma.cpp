// The exposure curve and the search for the curve that matches a target mean.
#include "engine/hdr/MP_ExposureMatch.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/image/MP_Resize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

namespace
{

constexpr int kEntries = 65536;
constexpr float kExposureGammaUnit = 1.5259022e-05f; // 1 / 65535
// Closer than this to the target ends the search.
constexpr float kGoodEnough = 0.0001f;

void buildCurve(float a, float b, uint16_t *table)
{
    const float E = powf(1.5f - b, 1.3f) * (1.0f / powf(1.5f - a, 1.3f));
    if (std::isnan(E)) {
        for (int i = 0; i < kEntries; ++i)
            table[i] = (uint16_t)i;
        return;
    }
    for (int i = 0; i < kEntries; ++i)
        table[i] = (uint16_t)std::clamp(MP_TruncToInt(powf((float)i * kExposureGammaUnit, E) * 65535.0f), 0, 65535);
}

void applyCurve(size_t pixels, const uint16_t *source, uint16_t *destination, const uint16_t *table)
{
    const size_t values = pixels * 3;
    for (size_t i = 0; i < values; ++i)
        destination[i] = table[source[i]];
}

size_t pixelCount(int width, int height)
{
    return width > 0 && height > 0 ? (size_t)width * (size_t)height : 0;
}

} // namespace

int MP_ApplyExposureGamma(int width, int height, const uint16_t *source, uint16_t *destination, int unused1,
                          int unused2, const MP_Params *params)
{
    (void)unused1;
    (void)unused2;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    const std::unique_ptr<uint16_t[]> table(new (std::nothrow) uint16_t[kEntries]);
    if (!table)
        return MP_OUTOFMEMORY;
    buildCurve(params->p[0][0], params->p[1][0], table.get());
    applyCurve(pixelCount(width, height), source, destination, table.get());
    return MP_SUCCESS;
}

int MP_MatchExposureGamma(int fullWidth, int fullHeight, int previewWidth, int previewHeight, float current,
                          float target, uint16_t *fullImage, void *unused, uint16_t *previewImage)
{
    (void)unused;
    if (!fullImage || !previewImage)
        return MP_ZEROPOINTER;
    if (previewWidth <= 0 || previewHeight <= 0)
        return MP_SUCCESS; // nothing to measure

    // 1.-2. Work images of a quarter of the preview's sides, and the curve
    // table, before anything changes: a candidate must never be measured on
    // an image its curve did not reach.
    const int qw = std::max(2, previewWidth / 4);
    const int qh = std::max(2, previewHeight / 4);
    const size_t quarterValues = (size_t)qw * (size_t)qh * 3;
    const std::unique_ptr<uint16_t[]> quarter(new (std::nothrow) uint16_t[quarterValues]);
    const std::unique_ptr<uint16_t[]> candidate(new (std::nothrow) uint16_t[quarterValues]);
    const std::unique_ptr<uint16_t[]> table(new (std::nothrow) uint16_t[kEntries]);
    if (!quarter || !candidate || !table)
        return MP_OUTOFMEMORY;

    // 3. The quarter copy.
    MP_Resize(qw, qh, qw, previewWidth, previewHeight, 0.0f, 0.0f, (float)previewWidth, (float)previewHeight,
              previewImage, quarter.get());

    // 4.-5. Bisection on h: the first candidate 512/1024 away from the
    // identity, each later one half as far again toward the target.
    float bestU = 0.5f, bestMean = current;
    int h = 512, g = 512;
    float error = std::fabs(current - target);
    while (error > kGoodEnough) {
        const float u = current < target ? 0.5f + (float)h / 1024.0f : 0.5f - (float)h / 1024.0f;
        buildCurve(0.5f, u, table.get());
        applyCurve((size_t)qw * qh, quarter.get(), candidate.get(), table.get());
        const float v = MP_GetAverageLuminanceFull((float)qw, (float)qh, candidate.get());
        error = std::fabs(v - target);
        if (error < std::fabs(bestMean - target)) {
            bestU = u;
            bestMean = v;
        }
        g = std::abs(g) == 1 ? 0 : g / 2;
        g = v < target ? std::abs(g) : -std::abs(g);
        if (current > target)
            g = -g;
        h += g;
        if (g == 0)
            break;
    }

    // 6. The best curve on both images, unless it is the identity.
    if (bestU != 0.5f) {
        buildCurve(0.5f, bestU, table.get());
        applyCurve(pixelCount(fullWidth, fullHeight), fullImage, fullImage, table.get());
        applyCurve(pixelCount(previewWidth, previewHeight), previewImage, previewImage, table.get());
    }
    return MP_SUCCESS;
}
