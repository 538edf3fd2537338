// Chalk drawing: the edges of a min-max smoothed copy become soft chalk discs
// whose radius follows the edge strength, a chalk texture (slots 510 .. 513,
// row 0) breaks them up, and they carry the pixel's colour at full
// brightness (white when bleached, row 3) over a board of the colour of row 5
// mixed with the photograph by row 4. Rows 1 and 2 set the edge curve and the
// disc and texture scale; row 6 is the layer combo, row 7 the geometry sets.
#include "engine/kernels/paint/PaintKernels.h"

#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace
{
constexpr int kChalkPaintGeometryRow = MP_CHALKPAINT_GEOMETRY_ROW;
constexpr int kChalkPaintComboRow = 6;

struct ChalkBlock : MP_OpBlock
{
    const uint16_t *smooth = nullptr; // S: the smoothed copy, RGB16
    uint16_t *chroma = nullptr;       // C: chalk colours, RGB16
    uint16_t *edges = nullptr;        // G: edge strength after the curve, Grey16
    uint16_t *chalk = nullptr;        // K: chalk map, Grey16
    const uint8_t *texture = nullptr; // 8-bit RGB, only green is read
    int textureWidth = 0;
    int textureHeight = 0;
    float exponent = 1.0f;  // edge curve exponent e
    int bleach14 = 0;       // q = trunc(b * 16384)
    float discScale = 7.0f; // a
    float repeat = 2.0f;    // B
    float boardMix = 0.0f;  // m
    float board[3] = {0.0f, 0.0f, 0.0f};
    float chalkGain = 1.0f;                 // 1 / f of the normalisation
    std::atomic<int> *chalkMax = nullptr;   // largest K after the texture
};

// Step 3, S -> C: the colour lifted towards white by the bleach, then scaled
// so that its largest channel becomes 65535; the +1 keeps black defined
// (it turns white).
void MP_calcPixelChalkPaint_Chroma(MP_Job job)
{
    const ChalkBlock &b = job.blockAs<ChalkBlock>();
    const int q = b.bleach14;
    const size_t first = (size_t)job.y_begin * (size_t)b.width * 3;
    const size_t end = (size_t)job.y_end * (size_t)b.width * 3;
    for (size_t i = first; i < end; i += 3) {
        float lifted[3];
        for (int c = 0; c < 3; ++c)
            lifted[c] = (float)(((q * 65535 + (int)b.smooth[i + c] * (16384 - q)) >> 14) + 1) / 65535.0f;
        float largest = lifted[0] > lifted[1] ? lifted[0] : lifted[1];
        largest = largest > lifted[2] ? largest : lifted[2];
        for (int c = 0; c < 3; ++c)
            b.chroma[i + c] = MP_OpToSample16(65535.0f * lifted[c] / largest);
    }
}

// Step 4: the edge curve max(0, x^e - 0.2) / 0.8 * 65535 into MP_SharedLut,
// so that weak edges vanish.
void MP_calcPixelChalkPaint_Lut(MP_Job job)
{
    const ChalkBlock &b = job.blockAs<ChalkBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float v = powf((float)i / 65535.0f, b.exponent) - 0.2f;
        MP_SharedLut[i] = (v > 0.0f ? v : 0.0f) / 0.8f * 65535.0f;
    }
}

// Step 5, S -> G: the mean absolute difference of the channel sum to its
// eight neighbours (clamped at the border), through the edge curve.
void MP_calcPixelChalkPaint_Edges(MP_Job job)
{
    const ChalkBlock &b = job.blockAs<ChalkBlock>();
    const int w = b.width;
    auto sum = [&](int x, int y) {
        const uint16_t *p = b.smooth + ((size_t)y * (size_t)w + (size_t)x) * 3;
        return (int)p[0] + (int)p[1] + (int)p[2];
    };
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < b.height ? y + 1 : b.height - 1};
        for (int x = 0; x < w; ++x) {
            const int cols[3] = {x > 0 ? x - 1 : 0, x, x + 1 < w ? x + 1 : w - 1};
            const int s = sum(x, y);
            int total = 0;
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i)
                    if (i != 1 || j != 1)
                        total += std::abs(s - sum(cols[i], rows[j]));
            b.edges[(size_t)y * (size_t)w + (size_t)x] = (uint16_t)MP_SharedLut[(total >> 3) / 3];
        }
    }
}

// Step 6, G -> K: the discs, stamped by target rows (each band owns its rows
// of K), so the per-pixel maximum never depends on band order.
void MP_calcPixelChalkPaint_Discs(MP_Job job)
{
    const ChalkBlock &b = job.blockAs<ChalkBlock>();
    MP_ChalkPaintStampDiscRows(b.edges, b.chalk, b.width, b.height, b.discScale, job.y_begin, job.y_end);
}

// Step 7, K -> K: the chalk texture's green channel (integer bilinear, wrapped
// around) repeated B times over the longer side; each band adds its largest
// value to the shared maximum.
void MP_calcPixelChalkPaint_Texture(MP_Job job)
{
    const ChalkBlock &b = job.blockAs<ChalkBlock>();
    const float longer = (float)(b.width > b.height ? b.width : b.height);
    const float tw = (float)b.textureWidth;
    const float th = (float)b.textureHeight;
    int largest = 0;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *k = b.chalk + (size_t)y * (size_t)b.width;
        // (x / M - 0.5) * tw * B, in this order.
        const float ty = ((float)y / longer - 0.5f) * th * b.repeat;
        for (int x = 0; x < b.width; ++x) {
            if (k[x] == 0)
                continue; // the product is 0 whatever the texture holds
            const unsigned h = MP_tex2D8intBilinearGSeemlessInt(((float)x / longer - 0.5f) * tw * b.repeat, ty,
                                                                b.textureWidth, b.textureHeight, b.texture);
            const int v = (int)(((uint64_t)(h >> 2) * k[x]) >> 14);
            k[x] = (uint16_t)v;
            largest = v > largest ? v : largest;
        }
    }
    int seen = b.chalkMax->load(std::memory_order_relaxed);
    while (largest > seen && !b.chalkMax->compare_exchange_weak(seen, largest, std::memory_order_relaxed)) {
    }
}

// Steps 8 and 9, into E (over S): K normalised so that the strongest chalk
// reaches 65535, then w = K / 65535 mixes the board (its colour mixed with the
// photograph by m) with the chalk colour.
void MP_calcPixelChalkPaint_Compose(MP_Job job)
{
    const ChalkBlock &b = job.blockAs<ChalkBlock>();
    const float m = b.boardMix;
    const float board[3] = {b.board[0] * 65535.0f * (1.0f - m), b.board[1] * 65535.0f * (1.0f - m),
                            b.board[2] * 65535.0f * (1.0f - m)};
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            const float w = (float)(int)((float)b.chalk[row + x] * b.chalkGain) / 65535.0f;
            const size_t at = (row + x) * 3;
            for (int c = 0; c < 3; ++c) {
                const float ground = (float)b.source[at + c] * m + board[c];
                b.effect[at + c] = MP_OpToSample16(ground * (1.0f - w) + (float)b.chroma[at + c] * w);
            }
        }
    }
}

// The largest dx with dx^2 < limit (limit >= 1).
inline int spanHalfWidth(int limit)
{
    int d = (int)std::sqrt((float)(limit - 1));
    while ((d + 1) * (d + 1) < limit)
        ++d;
    while (d > 0 && d * d >= limit)
        --d;
    return d;
}
} // namespace

void MP_ChalkPaintStampDiscRows(const uint16_t *edges, uint16_t *chalk, int width, int height, float discScale,
                                int firstRow, int endRow)
{
    if (firstRow >= endRow)
        return;
    std::memset(chalk + (size_t)firstRow * (size_t)width, 0, (size_t)(endRow - firstRow) * (size_t)width * 2);
    const int reach = (int)discScale; // the radius of an edge of 65535
    const int sourceFirst = firstRow - reach > 0 ? firstRow - reach : 0;
    const int sourceEnd = endRow + reach < height ? endRow + reach : height;
    for (int sy = sourceFirst; sy < sourceEnd; ++sy) {
        const uint16_t *g = edges + (size_t)sy * (size_t)width;
        for (int sx = 0; sx < width; ++sx) {
            const int u = g[sx];
            if (u == 0)
                continue;
            const int r = (int)((float)u / 65535.0f * discScale);
            if (r <= 0)
                continue;
            // Rows with |dy| < r: dy = +-r only holds dx = 0, where d^2 = r^2.
            const int y0 = sy - r + 1 > firstRow ? sy - r + 1 : firstRow;
            const int y1 = sy + r < endRow ? sy + r : endRow;
            const int r2 = r * r;
            const float inverse = 1.0f / (float)r2;
            const float value = (float)u;
            for (int y = y0; y < y1; ++y) {
                const int dy2 = (y - sy) * (y - sy);
                const int half = spanHalfWidth(r2 - dy2);
                const int x0 = sx - half > 0 ? sx - half : 0;
                const int x1 = sx + half < width - 1 ? sx + half : width - 1;
                uint16_t *k = chalk + (size_t)y * (size_t)width;
                for (int x = x0; x <= x1; ++x) {
                    const int d2 = (x - sx) * (x - sx) + dy2;
                    const int v = (int)((1.0f - (float)d2 * inverse) * value);
                    k[x] = (uint16_t)(v > k[x] ? v : k[x]);
                }
            }
        }
    }
}

int MP_calcPixelChalkPaint(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const MP_Params &p = *params;
    ChalkBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    const int slot = MP_OpTypSlot(p, 0, MP_CHALKPAINT_FIRST_SLOT, MP_CHALKPAINT_LAST_SLOT);
    const int type = slot - MP_CHALKPAINT_FIRST_SLOT;
    const float details = MP_OpSliderFraction(p, 1);
    const float fineness = MP_OpSliderFraction(p, 2);
    b.exponent = (1.0f - std::sqrt(details)) * 0.65f + 0.25f;
    b.bleach14 = (int)(MP_OpSliderFraction(p, 3) * 16384.0f);
    const float longer = (float)(width > height ? width : height);
    b.discScale = (longer * 0.02f > 7.0f ? longer * 0.02f : 7.0f) * ((1.0f - fineness) * 0.5f + 0.5f);
    b.repeat = (fineness * 20.0f + 2.0f) * (type == 1 || type == 2 ? 0.4f : 1.0f);
    b.boardMix = MP_OpSliderFraction(p, 4);
    for (int c = 0; c < 3; ++c) {
        const float v = p.p[5][2 + c];
        b.board[c] = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; // a damaged colour reads as black or full
    }
    MP_OpReadCombo(b, p, kChalkPaintComboRow);

    // 1. The texture and the four work images.
    b.texture = MP_OpTextureTexels(slot, 3, 1, 1);
    if (b.texture == nullptr)
        return MP_OUTOFMEMORY;
    b.textureWidth = MP_GetTextureWidth(slot);
    b.textureHeight = MP_GetTextureHeight(slot);
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock smoothBlock, chromaBlock, edgeBlock, chalkBlock;
    if (!smoothBlock.acquire(pixels * 6) || !chromaBlock.acquire(pixels * 6) || !edgeBlock.acquire(pixels * 2) ||
        !chalkBlock.acquire(pixels * 2))
        return MP_OUTOFMEMORY;
    uint16_t *smooth = smoothBlock.as<uint16_t>();
    b.smooth = smooth;
    b.effect = smooth; // E replaces S in step 9, when S is no longer read
    b.chroma = chromaBlock.as<uint16_t>();
    b.edges = edgeBlock.as<uint16_t>();
    b.chalk = chalkBlock.as<uint16_t>();

    // 2. The smoothed copy, softest, unmasked and unblended. Its failure
    // would leave S undefined, so it ends the operator.
    MP_Params smoothing = p;
    smoothing.p[0][0] = 1.0f;
    for (int i = 0; i < 6; ++i) {
        smoothing.p[1][2 * i] = 0.2f * (float)i;
        smoothing.p[1][2 * i + 1] = 1.0f;
    }
    smoothing.p[2][0] = 0.0f;
    smoothing.p[2][1] = 100.0f;
    std::fill(std::begin(smoothing.p[3]), std::end(smoothing.p[3]), 0.0f);
    if (MP_calcPixelDeNoiseMinMax(width, height, source, smooth, sourceBytesPerPixel, destinationBytesPerPixel,
                                  &smoothing) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // 3. - 7. The row steps, each joined before the next.
    MP_Job job;
    job.params = params;
    job.block = &b;
    std::atomic<int> chalkMax{0};
    b.chalkMax = &chalkMax;
    const int passes = MP_OpRowPassCount(height);
    SOpBands work = MP_OpRunPasses(MP_calcPixelChalkPaint_Chroma, job, height, passes, MP_OP_NO_PROGRESS);
    MP_OpJoinBands(work, MP_OpRunLutJobs(MP_calcPixelChalkPaint_Lut, job, MP_OpLutJobCount(false)));
    MP_OpJoinBands(work, MP_OpRunPasses(MP_calcPixelChalkPaint_Edges, job, height, passes, MP_OP_NO_PROGRESS));
    MP_OpJoinBands(work, MP_OpRunPasses(MP_calcPixelChalkPaint_Discs, job, height, passes, 1));
    MP_OpJoinBands(work, MP_OpRunPasses(MP_calcPixelChalkPaint_Texture, job, height, passes, MP_OP_NO_PROGRESS));

    // 8. Normalisation, folded into the compose step: f = kmax / 65535, or
    // 0.001 without chalk (K stays 0 then).
    const float f = (float)chalkMax.load() / 65535.0f;
    b.chalkGain = 1.0f / (f > 0.0f ? f : 0.001f);
    // 9. Compose into E.
    MP_OpJoinBands(work, MP_OpRunPasses(MP_calcPixelChalkPaint_Compose, job, height, passes, MP_OP_NO_PROGRESS));

    // 10. Blend with the source, or copy E; after an abort E is partly stale
    // and the destination keeps its input.
    if (MP_prepareGeometrySets(width, height, kChalkPaintGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    if (!MP_OpNeedsBlend(b, p)) {
        MP_OpCopyResult(work, smooth, destination, width, height);
        return MP_SUCCESS;
    }
    if (work.aborted)
        return MP_SUCCESS;
    MP_OpRunPasses(MP_JobCompositeRow7, job, height, passes, MP_OP_NO_PROGRESS);
    return MP_SUCCESS;
}
