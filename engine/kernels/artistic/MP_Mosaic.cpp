#include "engine/kernels/artistic/MP_Mosaic.h"

#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
// The five curves, 65536 entries each. A table instead of a powf per value:
// the photo mosaic stores up to 2000 tiles of a few thousand values each.
const std::vector<uint16_t> &gammaCurves()
{
    static const std::vector<uint16_t> curves = [] {
        const float exponents[MP_MOSAIC_CURVES] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
        std::vector<uint16_t> table((size_t)MP_MOSAIC_CURVES * 65536);
        for (int g = 0; g < MP_MOSAIC_CURVES; ++g)
            for (int v = 0; v < 65536; ++v)
                table[(size_t)g * 65536 + v] =
                    (uint16_t)(int)(powf((float)v / 65535.0f, exponents[g]) * 65535.0f);
        return table;
    }();
    return curves;
}

// One tile row of `tw` pixels through the curve, in order or reversed.
inline void curveRow(const uint16_t *from, uint16_t *to, int tw, const uint16_t *curve, bool reversed)
{
    for (int c = 0; c < tw; ++c) {
        const uint16_t *s = from + 3 * (reversed ? tw - 1 - c : c);
        to[3 * c] = curve[s[0]];
        to[3 * c + 1] = curve[s[1]];
        to[3 * c + 2] = curve[s[2]];
    }
}

void copyTile(const uint16_t *tile, uint16_t *store, int tw, int th, const uint16_t *curve, bool flip, bool mirror)
{
    for (int j = 0; j < th; ++j) {
        const int from = flip ? th - 1 - j : j;
        curveRow(tile + (size_t)from * tw * 3, store + (size_t)j * tw * 3, tw, curve, mirror);
    }
}

// Sum of absolute differences of n 16-bit values. A row of a tile of up to
// 21845 pixels fits into 32 bits; tiles are a few percent of the image wide.
// This is the matching's inner loop (blocks x tiles x rows): eight values at
// a time, |a - b| as the larger of the two saturated differences.
inline uint32_t rowDistance(const uint16_t *a, const uint16_t *b, int n)
{
    uint32_t sum = 0;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i acc = zero;
    for (; i + 8 <= n; i += 8) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i));
        const __m128i d = _mm_or_si128(_mm_subs_epu16(va, vb), _mm_subs_epu16(vb, va));
        acc = _mm_add_epi32(acc, _mm_add_epi32(_mm_unpacklo_epi16(d, zero), _mm_unpackhi_epi16(d, zero)));
    }
    uint32_t lanes[4];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(lanes), acc);
    sum = lanes[0] + lanes[1] + lanes[2] + lanes[3];
#endif
    for (; i < n; ++i) {
        const int d = (int)a[i] - (int)b[i];
        sum += (uint32_t)(d < 0 ? -d : d);
    }
    return sum;
}
} // namespace

void MP_MosaicReadSettings(SMosaicBlock &b, int width, int height, const uint16_t *source, float s,
                           const MP_Params &params)
{
    b.width = width;
    b.height = height;
    b.source = source;
    b.tileWidth = MP_MaxI(5, (int)((float)width * s));
    b.tileHeight = MP_MaxI(5, (int)((float)height * s));
    b.tileValues = (size_t)b.tileWidth * (size_t)b.tileHeight * 3;
    b.toning = MP_OpSliderFraction(params, 2);
    MP_OpReadCombo(b, params, 3);
}

const uint16_t *MP_MosaicGammaCurve(int g)
{
    g = g < 0 ? 0 : (g >= MP_MOSAIC_CURVES ? MP_MOSAIC_CURVES - 1 : g);
    return gammaCurves().data() + (size_t)g * 65536;
}

void MP_MosaicCopyTileGamma(const uint16_t *tile, uint16_t *store, int tw, int th, const uint16_t *curve)
{
    copyTile(tile, store, tw, th, curve, false, false);
}

void MP_MosaicCopyTileGammaFlipV(const uint16_t *tile, uint16_t *store, int tw, int th, const uint16_t *curve)
{
    copyTile(tile, store, tw, th, curve, true, false);
}

void MP_MosaicCopyTileGammaMirror(const uint16_t *tile, uint16_t *store, int tw, int th, const uint16_t *curve)
{
    copyTile(tile, store, tw, th, curve, false, true);
}

void MP_MosaicCopyTileGammaRotate(const uint16_t *tile, uint16_t *store, int tw, int th, const uint16_t *curve)
{
    copyTile(tile, store, tw, th, curve, true, true);
}

int MP_MosaicAddCell(int count, int tw, int th, int width, int height, float x0, float y0, float x1, float y1,
                     size_t tileValues, const uint16_t *source, uint16_t *scratch, uint16_t *store,
                     bool orientations)
{
    const float w = (float)width, h = (float)height;
    if (!MP_MT_Resize(tw, th, tw, width, height, w * x0, h * y0, w * x1, h * y1, source, scratch))
        return -1;
    for (int g = 0; g < MP_MOSAIC_CURVES; ++g) {
        const uint16_t *curve = MP_MosaicGammaCurve(g);
        MP_MosaicCopyTileGamma(scratch, store + (size_t)count++ * tileValues, tw, th, curve);
        if (!orientations)
            continue;
        MP_MosaicCopyTileGammaFlipV(scratch, store + (size_t)count++ * tileValues, tw, th, curve);
        MP_MosaicCopyTileGammaMirror(scratch, store + (size_t)count++ * tileValues, tw, th, curve);
        MP_MosaicCopyTileGammaRotate(scratch, store + (size_t)count++ * tileValues, tw, th, curve);
    }
    return count;
}

namespace
{
// The distance of `tile` to the block, summed row by row; stops and answers
// `bound` or more as soon as the partial sum reaches `bound`.
inline int64_t tileDistance(const SMosaicBlock &b, const uint16_t *tile, int x0, int y0, int cols, int rows,
                            int64_t bound)
{
    const size_t tileStride = (size_t)b.tileWidth * 3;
    int64_t distance = 0;
    for (int j = 0; j < rows && distance < bound; ++j) {
        const uint16_t *s = b.source + ((size_t)(y0 + j) * b.width + x0) * 3;
        distance += rowDistance(s, tile + (size_t)j * tileStride, cols * 3) >> 8;
    }
    return distance;
}
} // namespace

int MP_MosaicBestTile(const SMosaicBlock &b, int x0, int y0, int cols, int rows, int hint)
{
    constexpr int64_t kFar = 2147483647; // the best distance before any tile
    int best = 0;
    if (!b.earlyRejection) {
        int64_t bestDistance = kFar;
        for (int t = 0; t < b.tileCount; ++t) {
            const int64_t d = tileDistance(b, b.tiles + (size_t)t * b.tileValues, x0, y0, cols, rows, INT64_MAX);
            if (d < bestDistance) {
                bestDistance = d;
                best = t;
            }
        }
        return best;
    }
    // A tile is rejected once its partial distance reaches `bound`. The hint
    // (the neighbour's tile, usually near) sets the first bound one above its
    // own distance, so that from the start most tiles end after a row or two;
    // a tile as near as the hint still survives, and the first of the nearest
    // tiles wins exactly as with the bound starting far away.
    int64_t bound = kFar;
    if (hint >= 0 && hint < b.tileCount) {
        const int64_t d = tileDistance(b, b.tiles + (size_t)hint * b.tileValues, x0, y0, cols, rows, kFar);
        if (d < kFar) {
            bound = d + 1;
            best = hint;
        }
    }
    for (int t = 0; t < b.tileCount; ++t) {
        const int64_t d = tileDistance(b, b.tiles + (size_t)t * b.tileValues, x0, y0, cols, rows, bound);
        if (d < bound) {
            bound = d; // from now on only strictly nearer tiles replace it
            best = t;
        }
    }
    return best;
}

void MP_JobMosaicTileRow(MP_Job job)
{
    const SMosaicBlock &b = job.blockAs<SMosaicBlock>();
    const int y0 = job.y_begin;
    const int tw = b.tileWidth;
    const int rows = b.tileHeight < b.height - y0 ? b.tileHeight : b.height - y0;
    if (rows <= 0)
        return;
    const float keep = 1.0f - b.toning;
    int chosen = -1;
    for (int x0 = 0; x0 < b.width; x0 += tw) {
        const int cols = tw < b.width - x0 ? tw : b.width - x0;
        chosen = MP_MosaicBestTile(b, x0, y0, cols, rows, chosen);
        const uint16_t *tile = b.tiles + (size_t)chosen * b.tileValues;

        // The block's mean colour, each channel truncated.
        uint64_t sum[3] = {0, 0, 0};
        for (int j = 0; j < rows; ++j) {
            const uint16_t *s = b.source + ((size_t)(y0 + j) * b.width + x0) * 3;
            for (int c = 0; c < cols; ++c) {
                sum[0] += s[3 * c];
                sum[1] += s[3 * c + 1];
                sum[2] += s[3 * c + 2];
            }
        }
        const uint64_t pixels = (uint64_t)rows * (uint64_t)cols;
        const float mean[3] = {(float)(sum[0] / pixels), (float)(sum[1] / pixels), (float)(sum[2] / pixels)};
        const float meanLevel = std::fmax(0.001f, (mean[0] + mean[1] + mean[2]) / 3.0f / 65535.0f);

        // The tile toned toward the mean at the tile pixel's own brightness.
        for (int j = 0; j < rows; ++j) {
            const uint16_t *p = tile + (size_t)j * tw * 3;
            uint16_t *out = b.effect + ((size_t)(y0 + j) * b.width + x0) * 3;
            for (int c = 0; c < cols; ++c, p += 3, out += 3) {
                const float level = ((float)p[0] + (float)p[1] + (float)p[2]) / 3.0f / 65535.0f;
                for (int k = 0; k < 3; ++k) {
                    const float toned = std::fmin(65535.0f, mean[k] * level / meanLevel);
                    out[k] = (uint16_t)(int)((float)p[k] * keep + toned * b.toning);
                }
            }
        }
    }
}

int MP_MosaicFinish(SMosaicBlock &b, uint16_t *destination, MP_Params *params)
{
    // 1. Tile rows, one job each, joined after every thread-count jobs.
    const int threads = MP_UI_GetThreadCount() > 0 ? MP_UI_GetThreadCount() : 1;
    MP_Job job;
    job.params = params;
    job.block = &b;
    SOpBands work;
    int running = 0;
    for (int y0 = 0; y0 < b.height; y0 += b.tileHeight) {
        if (MP_UI_GetAbort() != 0) {
            work.aborted = true;
            break;
        }
        job.y_begin = y0;
        job.y_end = y0 + b.tileHeight;
        StartTask(MP_JobMosaicTileRow, job);
        ++work.started;
        if (++running == threads) {
            WaitForTasks();
            running = 0;
            MP_ReportKernelProgress((float)y0 / (float)b.height);
        }
    }
    if (running > 0)
        WaitForTasks();
    if (work.aborted)
        return 0; // rows of the mosaic are missing: the destination keeps its input

    // 2. The mosaic laid over the source, or copied.
    if (MP_prepareGeometrySets(b.width, b.height, MP_MOSAIC_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    if (MP_OpNeedsBlend(b, *params)) {
        b.target = destination;
        MP_OpRunPasses(MP_JobCompositeRow4, job, b.height, MP_OpRowPassCount(b.height), MP_OP_NO_PROGRESS);
    } else {
        MP_OpCopyResult(work, b.effect, destination, b.width, b.height);
    }
    MP_ReportKernelProgress(1.0f);
    return 0;
}
