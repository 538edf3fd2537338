// Blending the user's texture sets into the cells that have no file: the 64
// sets lie on an 8 x 8 grid (cell k in row k / 8, column k % 8); a missing
// cell becomes a mix of the anchors (the cells with a file and the four
// corners 0, 7, 56, 63), each weighted by how close it lies on the grid.
//
// Grid distances are normalised by the grid side minus one and limited to
// 0..1: n(a, b) = min(1, sqrt(drow^2 + dcolumn^2) / 7).
#pragma once

#include <QString>

#include <cstdint>

constexpr int kTextureCells = 64;
constexpr int kTextureCellSide = 1024;
// One generated cell or set file: 1024 x 1024 pixels of three 16-bit values.
constexpr int kTextureCellValues = kTextureCellSide * kTextureCellSide * 3;
constexpr int kTextureCellBytes = kTextureCellValues * 2;

// The blend of one missing cell k.
struct STextureBlend
{
    // e: the smallest n between two different anchors (anchors that crowd
    // together make the fall steeper); l: the smallest n from k to an anchor
    // at another cell; p = 1 + 7 (1 - ((1 - e) l + e^2)), the fall's exponent.
    double e = 7.0;
    double l = 7.0;
    double p = 1.0;
    bool anchor[kTextureCells] = {};
    // (1 - n(k, j))^p for each anchor j (1 for k itself when it is a corner),
    // 0 for every other cell.
    float weight[kTextureCells] = {};
};
// `present`: which cells have a set file.
STextureBlend TextureBlendWeights(const bool present[kTextureCells], int k);

// The pixels of one set slot as the blend reads them: 1024 x 1024 8-bit RGB
// (3 bytes per pixel) or RGB16 (6, of which the high bytes count). A null
// `data` is a slot without a texture: its anchor is left out of the blend.
struct STextureSource
{
    const uint8_t *data = nullptr;
    int bytesPerPixel = 3;
};

// Writes cell `out` (kTextureCellValues values, rows top-down): per channel
// trunc(sum_j(v_j * w_j / 255) / sum_j(w_j) * 65535) over the anchors with
// data, summed in single precision in anchor order; black where the weights
// sum to 0. Runs in row bands on the band pool.
void BlendTextureCell(const STextureBlend &blend, const STextureSource sources[kTextureCells], uint16_t *out);
// The same, row by row on the calling thread: the measure the band pool is
// compared against.
void BlendTextureCellSingleThread(const STextureBlend &blend, const STextureSource sources[kTextureCells],
                                  uint16_t *out);

// The blender CreateTextureSetFiles uses.
using TextureCellBlender = void (*)(const STextureBlend &, const STextureSource *, uint16_t *);

// Steps 4 to 6 of making the sets: every cell not `present` is blended into
// `work` (kTextureCellValues values) and written little-endian as
// "sp_NNN.dat" into `texturesFolder` (made when missing), each file replaced
// only once it is complete. `progress` (may be null) hears each finished
// cell, present or not. Returns the paths that could not be written.
using TextureCellProgress = void (*)(int cell);
QStringList CreateTextureSetFiles(const QString &texturesFolder, const bool present[kTextureCells],
                                  const STextureSource sources[kTextureCells], uint16_t *work,
                                  TextureCellBlender blender = &BlendTextureCell,
                                  TextureCellProgress progress = nullptr);
