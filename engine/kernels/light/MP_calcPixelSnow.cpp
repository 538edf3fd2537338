// Snow: ten layers of flakes assembled from the sprite cells of a flake atlas
// (texture slot 32, RGB16, sprites in green), brightening the image. Rows:
// 0 density, 1 flake size, 2 intensity, 3 layer combo, 4 geometry sets. The
// flakes are drawn into a copy of the source in the destination (the source
// is never written), one row band per job; a blended run then lays it over a
// scratch copy of the source. Without the atlas no flake is drawn.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/light/LightDrawing.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

namespace
{
constexpr int kSnowGeometryRow = MP_SNOW_GEOMETRY_ROW;
constexpr int kSnowComboRow = 3;
constexpr int kLayers = 10;
constexpr int kFlakesPerLayer = 40000;
constexpr int kCell = 64;
// The atlas holds the first family in 8 columns of cells for the 10 size
// classes and the second family in one column at 512: 576 x 640 texels.
constexpr int kAtlasWidth = 576;
constexpr int kAtlasHeight = 640;
constexpr int kSecondFamilyColumn = 512;

// Size class, three cell columns, three cell rows, three weights, position.
struct Flake
{
    int32_t sizeClass;
    int32_t column[3];
    int32_t row[3];
    int32_t weight[3];
    int32_t x;
    int32_t y;
};
static_assert(sizeof(Flake) == 48, "twelve 32-bit values per flake");

struct SnowBlock : MP_OpBlock
{
    const Flake *flakes = nullptr;
    int count = 0;
    const uint16_t *atlas = nullptr;
    int atlasWidth = 0;
    uint16_t *image = nullptr;
};

int wrapSnow(int v, int size)
{
    const int m = v % size;
    return m < 0 ? m + size : m;
}

// Green of atlas texel (x, y), halved.
inline int64_t halfGreen(const SnowBlock &b, int x, int y)
{
    return b.atlas[((size_t)y * b.atlasWidth + x) * 3 + 1] / 2;
}

void drawFlake(const SnowBlock &b, const Flake &f, int first, int end)
{
    const int margin = 3 * f.sizeClass < 31 ? 3 * f.sizeClass : 31;
    for (int j = margin; j <= 63 - margin; ++j) {
        const int y = wrapSnow(f.y + j, b.height);
        if (y < first || y >= end)
            continue;
        uint16_t *row = b.image + (size_t)y * b.width * 3;
        for (int sc = margin; sc < kCell - margin; ++sc) {
            int64_t Q = 0;
            for (int k = 2; k >= 0; --k) {
                const int64_t a = halfGreen(b, kCell * f.column[k] + sc, kCell * f.sizeClass + j);
                const int64_t c = halfGreen(b, kSecondFamilyColumn + sc, kCell * f.row[k] + j);
                Q += (f.weight[k] * ((a * c) >> 14)) >> 14;
            }
            uint16_t *px = row + (size_t)wrapSnow(f.x + sc, b.width) * 3;
            for (int c = 0; c < 3; ++c) {
                const int64_t v = px[c] + Q;
                px[c] = (uint16_t)(v < 65535 ? (v > 0 ? v : 0) : 65535);
            }
        }
    }
}

// All layers' flakes, written only into the rows of this band.
void MP_calcPixelSnow_Flakes(MP_Job job)
{
    const SnowBlock &b = job.blockAs<SnowBlock>();
    for (int n = 0; n < b.count; ++n)
        drawFlake(b, b.flakes[n], job.y_begin, job.y_end);
}

// Steps of the flake table, on the calling thread (one random sequence).
int fillFlakes(Flake *flakes, int width, int height, const MP_Params &p)
{
    const float scale = MP_OpPreviewScale(p);
    const int perLayer = (int)((MP_OpSliderFraction(p, 0) * 0.99f + 0.01f) * (float)kFlakesPerLayer * scale);
    const float size = MP_OpSliderFraction(p, 1) * 0.99f + 0.01f;
    const float intensity = MP_OpSliderFraction(p, 2) * 5.065918e-6f;
    MP_SetRandomSeed(0x12345678);
    int count = 0;
    for (int layer = 0; layer < kLayers; ++layer) {
        for (int n = 0; n < perLayer; ++n) {
            Flake &f = flakes[count++];
            const int r1 = MP_Random();
            const int t = 9 - (int)((float)(r1 & 0x7fff) * (float)layer * scale / 32768.0f * size);
            f.sizeClass = t > 0 ? t : 0;
            for (int k = 0; k < 3; ++k)
                f.column[k] = MP_Random() & 7;
            for (int k = 0; k < 3; ++k)
                f.row[k] = MP_Random() % 10;
            for (int k = 0; k < 3; ++k)
                f.weight[k] = (int)((float)MP_Random() * intensity * 16384.0f);
            f.x = (int)((float)width * (float)MP_Random() / 32768.0f);
            f.y = (int)((float)height * (float)MP_Random() / 32768.0f);
        }
    }
    return count;
}
} // namespace

int MP_calcPixelSnow(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    // An atlas of another format or too small to hold every cell counts as
    // missing: reading it would run past its end.
    const uint16_t *atlas =
        reinterpret_cast<const uint16_t *>(MP_OpTextureTexels(MP_SNOW_ATLAS_SLOT, 6, kAtlasWidth, kAtlasHeight));

    // Every buffer before anything is drawn.
    MP_WorkBlock block;
    if (!block.acquire((size_t)kLayers * kFlakesPerLayer * sizeof(Flake)) ||
        MP_prepareGeometrySets(width, height, kSnowGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    SnowBlock b;
    b.width = width;
    b.height = height;
    MP_OpReadCombo(b, p, kSnowComboRow);
    const bool blend = MP_OpNeedsBlend(b, p);
    MP_WorkBlock scratch;
    if (!MP_LightStartDrawing(source, destination, width, height, blend, scratch))
        return MP_OUTOFMEMORY;

    MP_Job job;
    job.params = params;
    job.block = &b;
    SOpBands work;
    if (atlas != nullptr) {
        b.flakes = block.as<Flake>();
        b.count = fillFlakes(block.as<Flake>(), width, height, p);
        b.atlas = atlas;
        b.atlasWidth = MP_GetTextureWidth(MP_SNOW_ATLAS_SLOT);
        b.image = destination;
        // Fixed bands: every call walks the whole flake table.
        work = MP_OpRunOneFixedPass(MP_calcPixelSnow_Flakes, job, height);
    }
    if (blend && !work.aborted) {
        b.source = scratch.as<uint16_t>();
        b.effect = destination;
        b.target = destination;
        MP_OpRunOnePass(MP_JobCompositeRow4, job, height);
    }
    return MP_SUCCESS;
}
