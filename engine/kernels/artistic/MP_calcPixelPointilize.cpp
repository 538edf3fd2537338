// Abstract painting: colours flow up a guide plane of brightness and
// saturation. In each of N iterations every pixel takes over (all or most of)
// the colour of its neighbour with the highest guide value, which paints the
// picture into flat, brush-like patches. Rows: 0 brush (iterations), 1
// smoothing (the share a pixel keeps), 2 layer combo, 3 geometry sets
// (rewritten in place).
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

namespace
{
constexpr int kPointilizeGeometryRow = MP_POINTILIZE_GEOMETRY_ROW;
constexpr int kPointilizeComboRow = 2;

struct PointilizeBlock : MP_OpBlock
{
    uint16_t *guide = nullptr;     // one 16-bit guide value per pixel
    uint8_t *direction = nullptr;  // per pixel: 0 itself, 1..8 the best neighbour
    const uint16_t *input = nullptr;
    uint16_t *output = nullptr;
    int keep = 0; // 8-bit share of its own colour a pixel keeps (0 .. 250)
};

// Guide value: half the spread between the strongest and weakest channel
// plus half the luminance (14-bit weights, so >> 15 halves it).
void MP_calcPixelPointilize_Guide(MP_Job job)
{
    const PointilizeBlock &b = job.blockAs<PointilizeBlock>();
    const MP_Params &p = *job.params;
    const int wr = MP_OpFixedWeight(p.lumr, 16384.0f);
    const int wg = MP_OpFixedWeight(p.lumg, 16384.0f);
    const int wb = MP_OpFixedWeight(p.lumb, 16384.0f);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * b.width * 3;
        uint16_t *out = b.guide + (size_t)y * b.width;
        for (int x = 0; x < b.width; ++x, in += 3) {
            const int r = in[0], g = in[1], bl = in[2];
            const int hi = r > g ? (r > bl ? r : bl) : (g > bl ? g : bl);
            const int lo = r < g ? (r < bl ? r : bl) : (g < bl ? g : bl);
            int v = ((hi - lo) >> 1) + ((r * wr + g * wg + bl * wb) >> 15);
            v = v < 0 ? 0 : (v > 65535 ? 65535 : v); // weights of a damaged record
            out[x] = (uint16_t)v;
        }
    }
}

// The neighbour each pixel takes its colour from. The guide plane is fixed
// while the colours move, so the choice is the same in every iteration and
// is made once. Neighbours in the order (-1,-1), (0,-1), (+1,-1), (-1,0),
// (+1,0), (-1,+1), (0,+1), (+1,+1); one replaces the best only when strictly
// higher, so the pixel itself wins ties, then the earlier neighbour. The
// outermost rows and columns keep their own colour (direction 0).
void MP_calcPixelPointilize_Directions(MP_Job job)
{
    const PointilizeBlock &b = job.blockAs<PointilizeBlock>();
    const int w = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint8_t *out = b.direction + (size_t)y * w;
        if (y == 0 || y == b.height - 1 || w < 3) {
            for (int x = 0; x < w; ++x)
                out[x] = 0;
            continue;
        }
        const uint16_t *up = b.guide + (size_t)(y - 1) * w;
        const uint16_t *row = up + w;
        const uint16_t *down = row + w;
        out[0] = 0;
        out[w - 1] = 0;
        for (int x = 1; x < w - 1; ++x) {
            const uint16_t candidates[8] = {up[x - 1],  up[x],   up[x + 1],  row[x - 1],
                                            row[x + 1], down[x - 1], down[x], down[x + 1]};
            int best = row[x];
            uint8_t choice = 0;
            for (int k = 0; k < 8; ++k)
                if (candidates[k] > best) {
                    best = candidates[k];
                    choice = (uint8_t)(k + 1);
                }
            out[x] = choice;
        }
    }
}

// One propagation step: O = (I(best) * (256 - c) + I(x, y) * c) >> 8.
void MP_calcPixelPointilize_Rows(MP_Job job)
{
    const PointilizeBlock &b = job.blockAs<PointilizeBlock>();
    const ptrdiff_t w = b.width;
    // Offsets in samples of the directions 0 .. 8.
    const ptrdiff_t offset[9] = {0,           3 * (-w - 1), 3 * -w,      3 * (-w + 1), -3,
                                 3,           3 * (w - 1),  3 * w,       3 * (w + 1)};
    const uint32_t keep = (uint32_t)b.keep, take = 256u - keep;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * b.width;
        const uint16_t *in = b.input + row * 3;
        uint16_t *out = b.output + row * 3;
        const uint8_t *dir = b.direction + row;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *own = in + 3 * x;
            const uint16_t *from = own + offset[dir[x]];
            out[3 * x] = (uint16_t)((from[0] * take + own[0] * keep) >> 8);
            out[3 * x + 1] = (uint16_t)((from[1] * take + own[1] * keep) >> 8);
            out[3 * x + 2] = (uint16_t)((from[2] * take + own[2] * keep) >> 8);
        }
    }
}
} // namespace

int MP_calcPixelPointilize(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return 0;
    const MP_Params &p = *params;
    PointilizeBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    // Previews take fewer steps (the preview scale squared); a record without
    // a scale counts as the full image.
    float preview = p.previewscalingfactor;
    preview = preview > 0.0f && preview <= 1.0f ? preview : 1.0f;
    const int iterations = (int)(powf(preview, 2.0f) * (MP_OpSliderFraction(p, 0) * 49.0f) + 1.0f); // 1 .. 50
    b.keep = (int)(powf(MP_OpSliderFraction(p, 1), 0.9f) * 0.98f * 256.0f);
    MP_OpReadCombo(b, p, kPointilizeComboRow);

    // 1. Guide plane, direction plane and the two images the steps alternate
    // between.
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock guide, direction, blockA, blockB;
    if (!guide.acquire(pixels * sizeof(uint16_t)) || !direction.acquire(pixels) ||
        !blockA.acquire(pixels * 3 * sizeof(uint16_t)) || !blockB.acquire(pixels * 3 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    b.guide = guide.as<uint16_t>();
    b.direction = direction.as<uint8_t>();
    uint16_t *imageA = blockA.as<uint16_t>();
    uint16_t *imageB = blockB.as<uint16_t>();

    MP_Job job;
    job.params = params;
    job.block = &b;
    // 2.1 The guide plane, softened by two box passes of radius 1, and the
    // neighbour each pixel takes its colour from.
    SOpBands work = MP_OpRunOnePass(MP_calcPixelPointilize_Guide, job, height);
    if (MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, b.guide, b.guide, 2, 2) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_OpJoinBands(work, MP_OpRunOnePass(MP_calcPixelPointilize_Directions, job, height));

    // 2.2 Steps: source -> B, then B -> A and A -> B in turn.
    for (int i = 0; i < iterations; ++i) {
        b.input = i == 0 ? source : (i % 2 == 1 ? imageB : imageA);
        b.output = i % 2 == 0 ? imageB : imageA;
        MP_OpJoinBands(work, MP_OpRunOnePass(MP_calcPixelPointilize_Rows, job, height));
        if (i % 8 == 0)
            MP_ReportKernelProgress((float)(i + 1) * 0.9f / (float)iterations);
    }
    uint16_t *result = iterations % 2 == 1 ? imageB : imageA;

    // 3., 4. The painting over the source: composite or copy. After an abort
    // the images hold rows of an earlier operation; the destination keeps its
    // input.
    if (MP_prepareGeometrySets(width, height, kPointilizeGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    if (MP_OpNeedsBlend(b, p)) {
        if (!work.aborted) {
            b.effect = result;
            MP_OpRunOnePass(MP_JobCompositeRow3, job, height);
        }
    } else {
        MP_OpCopyResult(work, result, destination, width, height);
    }
    // 5.
    MP_ReportKernelProgress(1.0f);
    return 0;
}
