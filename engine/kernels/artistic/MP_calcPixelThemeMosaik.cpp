// Theme mosaic: rebuilds the picture from the 36 pictures of a theme sheet
// (a 6 x 6 grid in the texture slot row 0 chooses, 540 .. 542), each stored
// in five brightness curves; every tile-sized block (row 1) becomes the
// nearest stored picture, toned toward the block's mean colour by row 2.
// Row 3 the layer combo, 4 the geometry sets (rewritten in place).
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/artistic/MP_Mosaic.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Resize.h"

#include <cstring>

namespace
{
constexpr int kSheetCells = 6;  // pictures per row and column of the sheet
constexpr int kTileCount = kSheetCells * kSheetCells * MP_MOSAIC_CURVES;
} // namespace

int MP_calcPixelThemeMosaik(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return 0;
    const MP_Params &p = *params;

    // The sheet: RGB16 and at least one texel per picture, else there are no
    // tiles to choose from and nothing is written.
    const int slot = MP_OpTypSlot(p, 0, MP_THEMEMOSAIK_FIRST_SLOT, MP_THEMEMOSAIK_LAST_SLOT);
    const auto *sheet =
        reinterpret_cast<const uint16_t *>(MP_OpTextureTexels(slot, 6, kSheetCells, kSheetCells));
    if (sheet == nullptr)
        return MP_OUTOFMEMORY;
    const int sheetWidth = MP_GetTextureWidth(slot);
    const int cw = sheetWidth / kSheetCells;
    const int ch = MP_GetTextureHeight(slot) / kSheetCells;

    SMosaicBlock b;
    MP_MosaicReadSettings(b, width, height, source, (1.0f - MP_OpSliderFraction(p, 1)) * 0.026f + 0.004f, p);

    // 1. The mosaic image, the store, one cell of the sheet and one tile.
    MP_WorkBlock mosaic, store, cell, scratch;
    if (!mosaic.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)) ||
        !store.acquire((size_t)kTileCount * b.tileValues * sizeof(uint16_t)) ||
        !cell.acquire((size_t)cw * ch * 3 * sizeof(uint16_t)) || !scratch.acquire(b.tileValues * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    b.effect = mosaic.as<uint16_t>();

    // 2. The pictures row by row: each cut out (a remainder at the right and
    // bottom of the sheet is never used), shrunk and stored in five curves.
    uint16_t *tiles = store.as<uint16_t>();
    uint16_t *tile = scratch.as<uint16_t>();
    int count = 0;
    for (int cy = 0; cy < kSheetCells; ++cy)
        for (int cx = 0; cx < kSheetCells; ++cx) {
            uint16_t *c = cell.as<uint16_t>();
            for (int r = 0; r < ch; ++r)
                std::memcpy(c + (size_t)r * cw * 3, sheet + ((size_t)(cy * ch + r) * sheetWidth + cx * cw) * 3,
                            (size_t)cw * 3 * sizeof(uint16_t));
            if (!MP_MT_Resize(b.tileWidth, b.tileHeight, b.tileWidth, cw, ch, 0.0f, 0.0f, (float)cw, (float)ch, c,
                              tile))
                return MP_OUTOFMEMORY;
            for (int g = 0; g < MP_MOSAIC_CURVES; ++g)
                MP_MosaicCopyTileGamma(tile, tiles + (size_t)count++ * b.tileValues, b.tileWidth, b.tileHeight,
                                       MP_MosaicGammaCurve(g));
        }
    b.tiles = tiles;
    b.tileCount = count;

    // 3. Tile rows, then the composite or the copy.
    return MP_MosaicFinish(b, destination, params);
}
