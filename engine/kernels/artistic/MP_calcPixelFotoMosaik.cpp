// Photo mosaic: rebuilds the picture from small copies of itself. The image
// is cut into an n x n grid (row 1), every cell shrunk to tile size (row 0)
// and stored in five brightness curves and four orientations; each tile-sized
// block of the image then becomes the stored tile nearest to it, toned toward
// the block's mean colour by row 2. Row 3 the layer combo, 4 the geometry
// sets (rewritten in place).
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/artistic/MP_Mosaic.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"

namespace
{
constexpr int kTilesPerCell = 4 * MP_MOSAIC_CURVES; // five curves in four orientations
} // namespace

int MP_calcPixelFotoMosaik(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return 0;
    const MP_Params &p = *params;
    SMosaicBlock b;
    MP_MosaicReadSettings(b, width, height, source, (1.0f - MP_OpSliderFraction(p, 0)) * 0.022f + 0.008f, p);
    const int n = MP_ClampI((int)((MP_OpSliderFraction(p, 1) + 0.001f) * 9.0f + 1.0f), 1, 10);

    // 1. The mosaic image, the store (20 tiles per cell) and one resized cell.
    MP_WorkBlock mosaic, store, scratch;
    if (!mosaic.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)) ||
        !store.acquire((size_t)kTilesPerCell * n * n * b.tileValues * sizeof(uint16_t)) ||
        !scratch.acquire(b.tileValues * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    b.effect = mosaic.as<uint16_t>();

    // 2. The cells row by row, each with its orientations.
    int count = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const float fn = (float)n;
            count = MP_MosaicAddCell(count, b.tileWidth, b.tileHeight, width, height, (float)j / fn, (float)i / fn,
                                     (float)(j + 1) / fn, (float)(i + 1) / fn, b.tileValues, source,
                                     scratch.as<uint16_t>(), store.as<uint16_t>(), true);
            if (count < 0)
                return MP_OUTOFMEMORY;
        }
    b.tiles = store.as<uint16_t>();
    b.tileCount = count;

    // 3. Tile rows, then the composite or the copy.
    return MP_MosaicFinish(b, destination, params);
}
