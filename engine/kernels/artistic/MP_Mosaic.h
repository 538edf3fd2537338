// What the two photo mosaics share: the tile store (cells resized to tile
// size, each stored in five brightness curves and, for the photo mosaic, four
// orientations), the tile-row job that replaces every tile-sized block of the
// image by the stored tile nearest to it, toned toward the block's mean
// colour, and the driver steps after the store is built.
#pragma once

#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/common/MP_OpFrame.h"

#include <cstddef>
#include <cstdint>

// Brightness curves of the store: exponents 0.25, 0.5, 1, 2, 4, in this order.
constexpr int MP_MOSAIC_CURVES = 5;

struct SMosaicBlock : MP_OpBlock
{
    const uint16_t *tiles = nullptr; // the store, tile after tile, RGB16
    int tileWidth = 5;               // tw
    int tileHeight = 5;              // th
    size_t tileValues = 0;           // tw * th * 3
    int tileCount = 0;
    float toning = 0.0f;             // T, 0 keeps the tile, 1 takes the block's mean colour
    // The matching's early rejection (a tile is dropped once its partial
    // distance reaches the best so far). Always on in the drivers; off, every
    // distance is summed in full, which must pick the same tiles.
    bool earlyRejection = true;
};

// The block's image, tile size (tw = max(5, trunc(width * s)), th the same
// of the height, s the tile size factor), toning (row 2) and layer combo
// (row 3): what both mosaics read alike.
void MP_MosaicReadSettings(SMosaicBlock &block, int width, int height, const uint16_t *source, float s,
                           const MP_Params &params);

// The curve of exponent index g (0 .. 4): entry v is
// trunc(powf(v / 65535, e) * 65535). Built once, then shared read-only.
const uint16_t *MP_MosaicGammaCurve(int g);

// Copies a tw x th tile through `curve` into `store`: as it is, with the rows
// in reverse order (vertical flip), with every row reversed (horizontal
// mirror), or both (180 degree rotation).
void MP_MosaicCopyTileGamma(const uint16_t *tile, uint16_t *store, int tw, int th, const uint16_t *curve);
void MP_MosaicCopyTileGammaFlipV(const uint16_t *tile, uint16_t *store, int tw, int th, const uint16_t *curve);
void MP_MosaicCopyTileGammaMirror(const uint16_t *tile, uint16_t *store, int tw, int th, const uint16_t *curve);
void MP_MosaicCopyTileGammaRotate(const uint16_t *tile, uint16_t *store, int tw, int th, const uint16_t *curve);

// Resizes the cell x0 .. x1, y0 .. y1 (fractions of width and height) of the
// RGB16 `source` into `scratch` (tw x th) and appends its variants to the
// store after `count` tiles: per curve the tile as it is and, with
// `orientations`, flipped, mirrored and rotated. Returns the new count
// (count + 20, or + 5), or -1 when the resize could not get its tables.
int MP_MosaicAddCell(int count, int tw, int th, int width, int height, float x0, float y0, float x1, float y1,
                     size_t tileValues, const uint16_t *source, uint16_t *scratch, uint16_t *store,
                     bool orientations);

// One row of tiles whose top row is job.y_begin (y_end is not read): for
// every tile column the nearest stored tile by the sum over the block's rows
// of (row's absolute channel differences >> 8), ties keeping the earlier
// tile; the block's mean colour; the chosen tile toned toward it into the
// block's effect image. The last tile column and row are cut at the image
// border in matching and writing. Reads the source and the store only.
void MP_JobMosaicTileRow(MP_Job job);

// The index of the stored tile nearest to the block at (x0, y0) of cols x
// rows pixels, the first of equals. `hint` (or -1) is a tile likely near,
// tried first to reject the others sooner; it never changes the answer.
int MP_MosaicBestTile(const SMosaicBlock &block, int x0, int y0, int cols, int rows, int hint = -1);

// The driver steps once the store is built: the tile rows into the block's
// effect image (one job per tile row, a wait and a progress report after
// every thread-count jobs), then the geometry sets of row 4 and
// either the composite of the effect image over the source or its copy into
// the destination. `block` holds the image, the store and the combo values;
// its target is set here. 0, MP_OUTOFMEMORY (destination untouched) when the
// geometry tables cannot be had; an abort leaves the destination untouched.
int MP_MosaicFinish(SMosaicBlock &block, uint16_t *destination, MP_Params *params);
