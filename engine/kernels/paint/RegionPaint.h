// The region painters' shared steps: the seed scan that cuts the image into
// regions ring by ring from the centre outwards, and the painting of every
// pixel with its region's mean source colour. The operators differ only in
// how a region grows from its seed (their fills), which the scan calls back.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

#include <cstdint>

// The step limit N of the fills: (int)(f^1.2 * 1000 * psf^2 + 1), f the
// slider fraction of `row` and psf the preview scale, both limited to 0..1,
// so at most 1001. It bounds the depth of the fills' recursion.
int MP_RegionStepLimit(const MP_Params &params, int row);

// Labels the region that starts at the unlabelled seed (x, y) with regionId.
using MP_RegionFill = void (*)(void *context, int x, int y, int regionId);

// Sets every label to -1, then visits the rings m = 0 .. (max(width, height)
// >> 1) around (width >> 1, height >> 1): the ring's first and last row in
// full, its other rows at its left and right edge. A visited pixel that is
// still unlabelled and lies on ring m starts the next region through `fill`.
// Reports kernel progress m / R * progressShare after the rings m with m mod
// 511 = 0. Every pixel lies on some ring, so every pixel ends labelled.
// Returns the number of regions.
int MP_RegionSeedScan(int width, int height, int32_t *labels, MP_RegionFill fill, void *context, float progressShare);

// Label maps of the two fills, for a whole image: the seed scan with the
// fill of each operator (wrapping around the left and right border when
// `panorama` is set). The Painting fill compares with the seed colour of the
// RGB16 `source` within (int)tolerance, the tolerance shrinking by 0.998 per
// step; the Oelbild fill compares each grey value of `grey` with the pixel it
// came from within tolerance - depth, darker neighbours first. `limit` is the
// step limit N. Return the number of regions.
int MP_PaintingLabelRegions(int width, int height, const uint16_t *source, int limit, float tolerance,
                            bool panorama, int32_t *labels, float progressShare);
int MP_OelbildLabelRegions(int width, int height, const uint16_t *grey, int limit, int tolerance, bool panorama,
                           int32_t *labels, float progressShare);

// Block of the mean-colour rows: the frame members plus the label map and
// each region's mean colour (three values per region).
struct RegionBlock : MP_OpBlock
{
    const int32_t *labels = nullptr;
    const uint16_t *means = nullptr;
    int geometryRow = 0;
};

// Plain rows: every pixel gets its region's mean colour. Blended rows: that
// colour (as value / 65535) laid over the source by the frame's blended step.
void MP_RegionMeanRows(MP_Job job);
void MP_RegionMeanRowsBlend(MP_Job job);

// Paints `block.target` with the regions' mean colours of `block.source`:
// 64-bit sums per region (a float sum would drift past 2^24 values: a
// million pixels of 30000 would average 30243), means by integer division,
// then row passes of `plain` or `blended` (the chosen by MP_OpNeedsBlend).
// The geometry sets of block.geometryRow must be prepared. MP_OUTOFMEMORY with
// the target untouched when the region table cannot be had; 0 otherwise.
// `bands` (when set) receives the passes' bands: after an abort some rows of
// the target keep what they held.
int MP_PaintRegionMeans(RegionBlock &block, int regionCount, const MP_Params *params, MP_JobWorker plain,
                        MP_JobWorker blended, SOpBands *bands = nullptr);
