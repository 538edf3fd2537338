// Cube tiling: rebuilds the picture as a brick pattern of shaded cube tiles
// whose shapes and shading come from the cube strip in texture slot 3, each
// tile filled with the mean colour of the source under it, then weighs tiles
// against the source by a masking curve of the source brightness. Rows: 0
// size, 1 transparency, 2 border, 3 masking curve, 4 layer combo, 5 geometry
// sets (rewritten in place).
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cstring>

namespace
{
constexpr int kCubifyGeometryRow = MP_CUBIFY_GEOMETRY_ROW;
constexpr int kCubifyComboRow = 4;
constexpr int kCubifyReportEvery = 8; // progress after the passes 0, 8, 16, ...
constexpr int kBandRows = 64;   // rows of the strip per size step

struct CubifyBlock : MP_OpBlock
{
    const uint16_t *strip = nullptr; // texture slot 3, RGB16
    int stripWidth = 0;
    int sizeStep = 1;           // s, 1 .. 8
    int half = 4;               // o = border + 2 s + 1
    float transparency = 0.0f;  // share of the source pixel in a cube
};

// The strip texel of tile pixel (dr, dc), both 0 .. 2o - 1.
inline const uint16_t *texel(const CubifyBlock &b, int dr, int dc)
{
    return b.strip + ((size_t)((b.sizeStep - 1) * kBandRows + dr) * b.stripWidth + dc) * 3;
}

// Paints the tile centred at (X, Y) into the rows firstRow .. endRow - 1 of
// the cube image: the mean colour of the source under the tile's cube texels
// (all of its window, so a tile cut by a band has the same mean on both
// sides), mixed with the source pixel by the transparency and shaded by the
// texel (43690 keeps the colour, 65535 brightens by half).
void paintTile(const CubifyBlock &b, int X, int Y, int firstRow, int endRow)
{
    const int o = b.half;
    const int r0 = Y - o > 0 ? Y - o : 0;
    const int r1 = Y + o < b.height ? Y + o : b.height;
    const int c0 = X - o > 0 ? X - o : 0;
    const int c1 = X + o < b.width ? X + o : b.width;
    if (r0 >= r1 || c0 >= c1)
        return;
    int32_t sum[3] = {0, 0, 0};
    int32_t count = 0;
    for (int r = r0; r < r1; ++r) {
        const uint16_t *src = b.source + ((size_t)r * b.width + c0) * 3;
        for (int c = c0; c < c1; ++c, src += 3) {
            if (texel(b, r - Y + o, c - X + o)[0] == 0)
                continue;
            sum[0] += src[0];
            sum[1] += src[1];
            sum[2] += src[2];
            ++count;
        }
    }
    if (count == 0)
        return;
    const float mean[3] = {(float)(sum[0] / count), (float)(sum[1] / count), (float)(sum[2] / count)};
    const float tau = b.transparency;
    const int p0 = r0 > firstRow ? r0 : firstRow;
    const int p1 = r1 < endRow ? r1 : endRow;
    for (int r = p0; r < p1; ++r) {
        const size_t row = (size_t)r * b.width;
        for (int c = c0; c < c1; ++c) {
            const uint16_t *t = texel(b, r - Y + o, c - X + o);
            if (t[0] == 0)
                continue;
            const uint16_t *src = b.source + (row + c) * 3;
            uint16_t *out = b.effect + (row + c) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const float v = ((float)src[ch] * tau + (1.0f - tau) * mean[ch]) * ((float)t[ch] * 2.2888533e-5f);
                out[ch] = (uint16_t)(int)(v < 65535.0f ? v : 65535.0f);
            }
        }
    }
}

// Tile drawing over the band's rows of the cube image: every tile whose
// window reaches the band, in the drawing order (tile rows top to bottom,
// tiles left to right), so a later tile overwrites an earlier one exactly as
// when the whole image is drawn in one go.
void MP_calcPixelCubify_Tiles(MP_Job job)
{
    const CubifyBlock &b = job.blockAs<CubifyBlock>();
    const int o = b.half;
    const int pitchDown = 2 * o - b.sizeStep;
    std::memset(b.effect + (size_t)job.y_begin * b.width * 3, 0,
                (size_t)(job.y_end - job.y_begin) * b.width * 3 * sizeof(uint16_t));
    int parity = 0;
    for (int Y = -2 * o; Y < b.height + 2 * o; Y += pitchDown, parity ^= 1) {
        if (Y + o <= job.y_begin || Y - o >= job.y_end)
            continue;
        for (int X = parity * o - 2 * o; X < (parity + 2) * o + b.width; X += 2 * o)
            paintTile(b, X, Y, job.y_begin, job.y_end);
    }
}

// The mask weight u of the source pixel's mean brightness, from the curve
// table; 65535 in every channel reads entry 65534.
inline float maskWeight(const uint16_t *s)
{
    return MP_SharedLut[(uint16_t)(int)(((float)s[0] + (float)s[1] + (float)s[2]) * 0.33333f)];
}

// mix = min(1, ((1 - u) S + u E) / 65535) per channel.
inline void maskedMix(const uint16_t *s, const uint16_t *e, float *mix)
{
    const float u = maskWeight(s);
    for (int ch = 0; ch < 3; ++ch) {
        const float m = ((1.0f - u) * (float)s[ch] + u * (float)e[ch]) * 0x1.0001p-16f;
        mix[ch] = m < 1.0f ? m : 1.0f;
    }
}

void MP_calcPixelCubify_Rows(MP_Job job)
{
    const CubifyBlock &b = job.blockAs<CubifyBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            float mix[3];
            maskedMix(b.source + row + 3 * x, b.effect + row + 3 * x, mix);
            for (int ch = 0; ch < 3; ++ch)
                b.target[row + 3 * x + ch] = MP_OpToSample(mix[ch]);
        }
    }
}

void MP_calcPixelCubify_RowsBlend(MP_Job job)
{
    const CubifyBlock &b = job.blockAs<CubifyBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            float mix[3];
            maskedMix(b.source + row + 3 * x, b.effect + row + 3 * x, mix);
            MP_OpBlendPixel(b.source + row + 3 * x, mix, x, y, kCubifyGeometryRow, b, *job.params, b.target + row + 3 * x);
        }
    }
}
} // namespace

int MP_calcPixelCubify(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return 0;
    const MP_Params &p = *params;
    CubifyBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.sizeStep = (int)(MP_OpSliderFraction(p, 0) * 7.0f + 1.0f);       // 1 .. 8
    b.transparency = MP_OpSliderFraction(p, 1);
    const int border = (int)(MP_OpSliderFraction(p, 2) * 8.0f + 0.05f); // 0 .. 8
    b.half = border + 2 * b.sizeStep + 1;
    MP_OpReadCombo(b, p, kCubifyComboRow);

    // 1. The cube strip and the cube image. The largest tile reads strip
    // column 49 and row 7 * 64 + 49: a smaller or 8-bit strip counts as none.
    b.strip = reinterpret_cast<const uint16_t *>(MP_OpTextureTexels(MP_CUBIFY_TEXTURE_SLOT, 6, 50, 498));
    if (b.strip == nullptr)
        return MP_OUTOFMEMORY;
    b.stripWidth = MP_GetTextureWidth(MP_CUBIFY_TEXTURE_SLOT);
    MP_WorkBlock cubes;
    if (!cubes.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    b.effect = cubes.as<uint16_t>();

    // 2. Geometry; 3. the masking curve into MP_SharedLut.
    if (MP_prepareGeometrySets(width, height, kCubifyGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_Job job;
    job.params = params;
    job.block = &b;
    SOpBands work = MP_OpRunLutJobs(MP_JobSharedSplineLutRow3, job, MP_OpLutJobCount(false));

    // 4., 5. The cube image, black where no cube lies, in row bands.
    const int passes = MP_OpRowPassCount(height);
    MP_OpJoinBands(work, MP_OpRunPasses(MP_calcPixelCubify_Tiles, job, height, passes, MP_OP_NO_PROGRESS));

    // 6. Always through the curve weight. After an abort the cube image holds
    // rows of an earlier operation; the destination keeps its input.
    if (work.aborted)
        return 0;
    const MP_JobWorker worker = MP_OpNeedsBlend(b, p) ? MP_calcPixelCubify_RowsBlend : MP_calcPixelCubify_Rows;
    MP_OpRunPasses(worker, job, height, passes, kCubifyReportEvery);
    return 0;
}
