// Dust: particles cut from a 16-bit atlas of 4 x 4 tiles (128 x 128 each),
// scattered at random over the image and stamped darker (black dust) or
// lighter (white dust). All random draws happen here on the calling thread,
// so the pattern depends only on the record and the image size; the bands
// then stamp only their own rows, in particle order, in 10-bit fixed point.
#include "engine/kernels/structure/StructureKernels.h"

#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/structure/StructureFrame.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

namespace
{
constexpr int kStructureDustGeometryRow = MP_STRUCTURE_DUST_GEOMETRY_ROW;
constexpr int kTile = 128;
constexpr int kTiles = 16;
constexpr int kAtlasSize = 4 * kTile;
constexpr int kMaxParticles = 128;
constexpr int kBackground = 65000; // atlas green at or above: no dust

// Row j of a tile counts as dust when tile row j or j + 1 holds any dust
// texel: a bilinear sample between the two rows may reach it.
void buildRowMask(const uint16_t *atlas, int atlasWidth, int *mask)
{
    for (int t = 0; t < kTiles; ++t) {
        bool rowHasDust[kTile];
        for (int j = 0; j < kTile; ++j) {
            const uint16_t *row = atlas + ((size_t)((t / 4) * kTile + j) * atlasWidth + (t % 4) * kTile) * 3;
            bool dust = false;
            for (int k = 0; k < kTile && !dust; ++k)
                dust = row[3 * k + 1] < kBackground;
            rowHasDust[j] = dust;
        }
        for (int j = 0; j < kTile; ++j)
            mask[t * kTile + j] = rowHasDust[j] || (j + 1 < kTile && rowHasDust[j + 1]) ? 1 : 0;
    }
}

// One particle row: pixels left .. left + n - 1 of `out` (clipped to the
// image) take the dust of tile row ty.
void stampRow(const StructureBlock &b, int tile, float ty, int left, int n, uint16_t *out)
{
    const float step = (float)kTile / (float)n;
    const float tileLeft = (float)((tile % 4) * kTile);
    const int first = left < 0 ? -left : 0;
    const int end = left + n > b.width ? b.width - left : n;
    const bool darken = b.intensity >= 0.0f;
    const int m = (int)((darken ? b.intensity : -b.intensity) * 1024.0f);
    for (int k = first; k < end; ++k) {
        const int v = MP_tex2D16intBilinearChannel((float)k * step + tileLeft, ty, b.layerTextureWidth,
                                                   b.layerTextureHeight, b.layerTexture);
        if (v >= kBackground)
            continue;
        uint16_t *px = out + 3 * (size_t)(left + k);
        if (darken) {
            const int factor = ((v * m) >> 16) - m + 1024;
            for (int c = 0; c < 3; ++c)
                px[c] = (uint16_t)(((int)px[c] * factor) >> 10);
        } else {
            const int light = kBackground - v;
            for (int c = 0; c < 3; ++c) {
                const int value = (((light + px[c]) * m) >> 10) + (((1024 - m) * px[c]) >> 10);
                px[c] = (uint16_t)(value < 65535 ? value : 65535);
            }
        }
    }
}

void MP_calcPixelStructureDust_Rows(MP_Job job)
{
    const StructureBlock &b = job.blockAs<StructureBlock>();
    const int n = (int)(b.dustScale * (float)kTile);
    if (n <= 0)
        return;
    const float step = (float)kTile / (float)n;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *row = b.target + (size_t)y * b.width * 3;
        for (int i = 0; i < b.dustCount; ++i) {
            const int j = y - (b.dustY[i] - (n >> 1));
            if (j < 0 || j >= n)
                continue;
            const int tile = i % kTiles;
            if (b.dustRowMask[tile * kTile + (int)((float)j * step)] == 0)
                continue;
            const float ty = (float)j / (float)n * (float)kTile + (float)((tile / 4) * kTile);
            stampRow(b, tile, ty, b.dustX[i] - (n >> 1), n, row);
        }
    }
}
} // namespace

int MP_calcPixelStructureDust(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                              MP_Params *params)
{
    const MP_Params &p = *params;
    const int slot = MP_OpTypSlot(p, 0, 61, 67);
    const auto *atlas = reinterpret_cast<const uint16_t *>(MP_OpTextureTexels(slot, 6, kAtlasSize, kAtlasSize));
    if (atlas == nullptr)
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    StructureBlock b;
    b.width = width;
    b.height = height;
    MP_OpReadCombo(b, p, MP_STRUCTURE_DUST_COMBO_ROW);
    MP_WorkBlock work;
    // The sets decide the path; the plain path needs no work image.
    if (MP_prepareGeometrySets(width, height, kStructureDustGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const bool blended = MP_OpNeedsBlend(b, p);
    if (blended && !work.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;

    // The random pattern: Zufall reseeds the stream, Position shifts it
    // cyclically over the image.
    const int count = (int)(MP_OpSliderFraction(p, 1) * 127.0f + 1.0f);
    const int variation = (int)(MP_OpSliderFraction(p, 4) * 1000.0f);
    const float px = MP_StructurePosition(p, 5, 0);
    const float py = MP_StructurePosition(p, 5, 1);
    MP_SetRandomSeed(0x12345678);
    for (int z = 0; z < variation; ++z) {
        const int a = MP_Random() & 0x7fff;
        const int c = MP_Random() & 0x7fff;
        MP_SetRandomSeed((a << 16) + c);
    }
    int dustX[2 * kMaxParticles];
    int dustY[2 * kMaxParticles];
    for (int i = 0; i < count; ++i) {
        const float dx = (float)(MP_Random() & 0x7fff) / 32767.0f;
        int x = (int)(dx * (float)width + (float)width * px);
        dustX[i] = x >= width ? x - width : x;
        const float dy = (float)(MP_Random() & 0x7fff) / 32767.0f;
        int y = (int)(dy * (float)height + (float)height * py);
        dustY[i] = y >= height ? y - height : y;
    }
    int rowMask[kTiles * kTile];
    buildRowMask(atlas, MP_GetTextureWidth(slot), rowMask);

    b.dustScale = (float)(width > height ? width : height) * MP_OpSliderFraction(p, 2) / 640.0f;
    b.intensity = 2.0f * MP_OpSliderFraction(p, 3) - 1.0f;
    b.dustCount = count;
    b.dustX = dustX;
    b.dustY = dustY;
    b.dustRowMask = rowMask;
    b.layerTexture = atlas;
    b.layerTextureWidth = MP_GetTextureWidth(slot);
    b.layerTextureHeight = MP_GetTextureHeight(slot);
    b.source = source;
    // The particles are stamped onto a copy of the source: the destination
    // itself on the plain path, the work image on the blended one.
    b.target = blended ? work.as<uint16_t>() : destination;
    if (b.target != source)
        MP_MT_CopyRGB16(source, b.target, width, height);

    MP_Job job;
    job.params = params;
    job.block = &b;
    const SOpBands stamped = MP_OpRunPasses(MP_calcPixelStructureDust_Rows, job, height, MP_OpRowPassCount(height),
                                            MP_OP_NO_PROGRESS);
    if (!blended || stamped.aborted)
        return MP_SUCCESS;
    b.effect = b.target;
    b.target = destination;
    MP_OpRunPasses(MP_JobCompositeRow7, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);
    return MP_SUCCESS;
}
