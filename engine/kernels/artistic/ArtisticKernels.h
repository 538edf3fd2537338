// Drivers of the artistic operators (art unit). Each takes the whole image,
// RGB16 source and destination (which may be one buffer), their bytes per
// pixel and the operator's parameter record, and returns an engine code.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter row of the Mandelbrot operator's geometry sets.
constexpr int MP_MANDELBROT_GEOMETRY_ROW = 9;
// Escape-time rendering of the Mandelbrot set, tinted; rows 0-7 the fractal,
// 8 the layer combo, 9 the geometry sets (rewritten in place). 0, or
// MP_OUTOFMEMORY with the destination untouched when the geometry tables
// cannot be had.
int MP_calcPixelMandelbrot(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the underwater look's geometry sets.
constexpr int MP_UNDERWATER_GEOMETRY_ROW = 2;
// Underwater look: red, green and blue absorbed in turn with the water depth
// (row 0), more toward the bottom; row 1 the layer combo, 2 the geometry sets
// (rewritten in place). 0, or MP_OUTOFMEMORY with the destination untouched
// when the geometry tables cannot be had.
int MP_calcPixelUnderWater(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the sixteen-colour look's geometry sets.
constexpr int MP_C64_GEOMETRY_ROW = 2;
// Sixteen-colour look: cells of e x 2e pixels (e = 1 .. 10 from row 0), each
// in the nearest of sixteen fixed colours; row 1 the layer combo, 2 the
// geometry sets (rewritten in place). 0, or MP_OUTOFMEMORY with the
// destination untouched when the geometry tables cannot be had.
int MP_calcPixelC64(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                    int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the kaleidoscope's geometry sets.
constexpr int MP_KALEIDOSKOP_GEOMETRY_ROW = 6;
// Kaleidoscope: n - 1 mirror passes (n = 3 .. 16 corners, row 0) that keep
// the brighter of each pixel and its sample one sector on, with twist (row
// 1), zoom (row 2) and centre (row 4), then a black-and-white-point stretch
// of strength row 3; row 5 the layer combo, 6 the geometry sets (rewritten in
// place). The caller's lummin and lummax stay as they were. 0, or
// MP_OUTOFMEMORY with the destination untouched when a work image, the
// stretch's histogram or the geometry tables cannot be had.
int MP_calcPixelKaleidoskop(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the abstract painting's geometry sets.
constexpr int MP_POINTILIZE_GEOMETRY_ROW = 3;
// Abstract painting: N = 1 .. 50 steps (row 0, fewer for previews) in which
// each pixel takes the colour of its neighbour with the highest guide value
// (half saturation spread plus half luminance, softened), keeping the share
// of row 1 of its own; row 2 the layer combo, 3 the geometry sets (rewritten
// in place). 0, or MP_OUTOFMEMORY with the destination untouched when a
// work plane or image, or the geometry tables, cannot be had.
int MP_calcPixelPointilize(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the cube tiling's geometry sets, and the texture slot of
// its cube strip (RGB16, at least 50 x 498 texels: eight bands of 64 rows,
// one per size step; a texel whose first channel is 0 lies outside the cube).
constexpr int MP_CUBIFY_GEOMETRY_ROW = 5;
constexpr int MP_CUBIFY_TEXTURE_SLOT = 3;
// Cube tiling: a brick pattern of shaded cubes (size row 0, border row 2),
// each the mean colour of the source under it mixed with the source by the
// transparency (row 1), weighed against the source by the masking curve of
// row 3; row 4 the layer combo, 5 the geometry sets (rewritten in place). 0,
// or MP_OUTOFMEMORY with the destination untouched when the strip is missing
// or too small, or the cube image or geometry tables cannot be had.
int MP_calcPixelCubify(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the ornament's geometry sets.
constexpr int MP_ORNAMENT_GEOMETRY_ROW = 9;
// Ornament: soft discs along wavy rays (length row 0, disc radius 1, extent
// 2, rays 3, fluctuation 4, attraction 5, variation 6), mirrored into all
// quadrants and across the diagonal, as the opacity of the colour of row 7
// over the picture; row 8 the layer combo, 9 the geometry sets (rewritten in
// place). The same settings give the same ornament at any thread count. 0,
// or MP_OUTOFMEMORY with the destination untouched when the plane, a stroke
// table or the geometry tables cannot be had.
int MP_calcPixelOrnament(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);

// Renders the position picker's 250 x 250 fractal background into
// MP_PickerBackground (MP_Tables.h) with the fractal operator's default
// settings, at engine start. Returns the fractal's engine code.
int MP_RenderPickerBackground();

// Parameter row of the wax picture's and the foil's geometry sets.
constexpr int MP_RELIEF_GEOMETRY_ROW = 4;
// Wax picture: the luminance relief over the footprint of the record's half
// widths (lx, filled for a radius of at least the kernel's), lit from the
// light position; each channel times the lit brightness. Rows: 0 radius,
// 1 sharpness, 2 light position, 3 layer combo, 4 geometry sets. Source and
// destination may be one buffer (the painting operators run it in place on
// a private record). 0, or MP_OUTOFMEMORY with the destination untouched.
int MP_calcPixelWaxPaint(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);
// Foil: the wax picture's lit brightness as a floor under every channel.
// Rows and codes as MP_calcPixelWaxPaint.
int MP_calcPixelPlastics(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);

// Parameter rows of the warp's mask curve and geometry sets.
constexpr int MP_WARP_MASK_ROW = 3;
constexpr int MP_WARP_GEOMETRY_ROW = 5;
// Zoom streaks towards a centre, glowing, mixed in by a luminance mask
// curve. Rows: 0 length, 1 glow, 2 centre, 3 mask curve, 4 layer combo,
// 5 geometry sets. 0, or MP_OUTOFMEMORY with the destination untouched when
// its work image cannot be had.
int MP_calcPixelWarp(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                     int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the flag and motif overlays' geometry sets, and their
// picture slots (8-bit RGB), chosen by the "Typ" slider of row 0.
constexpr int MP_FLAGS_GEOMETRY_ROW = 3;
constexpr int MP_MOTIV_GEOMETRY_ROW = 3;
constexpr int MP_FLAGS_FIRST_SLOT = 360;
constexpr int MP_FLAGS_LAST_SLOT = 391;
constexpr int MP_MOTIV_FIRST_SLOT = 420;
constexpr int MP_MOTIV_LAST_SLOT = 429;
constexpr int MP_HWMOTIV_FIRST_SLOT = 480;
constexpr int MP_HWMOTIV_LAST_SLOT = 497;
// Flags: the picture stretched over the image, mixed in by the intensity of
// row 1; row 2 the layer combo, 3 the geometry sets (rewritten in place). 0,
// or MP_OUTOFMEMORY with the destination untouched when the slot holds no
// 8-bit RGB picture or the geometry tables cannot be had.
int MP_calcPixelFlags(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params);
// Football and Halloween motifs: the picture scaled to cover the image
// without distortion, centred, multiplied in by the intensity of row 1. Rows
// and codes as MP_calcPixelFlags.
int MP_calcPixelMotiv(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHWMotiv(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);

// Parameter rows of the tone and colour reshuffling operators' geometry sets.
constexpr int MP_POSTERIZE_GEOMETRY_ROW = 2;
constexpr int MP_POPART_GEOMETRY_ROW = 6;
constexpr int MP_PSYCHO_MASK_ROW = 3;
constexpr int MP_PSYCHO_GEOMETRY_ROW = 5;
constexpr int MP_HALFTONE_GEOMETRY_ROW = 4;
// Posterize: each pixel times the gain that puts its luminance on one of
// about 1/q steps (row 0), colour ratios kept, black stays black; row 1 the
// layer combo, 2 the geometry sets (rewritten in place). 0, or
// MP_OUTOFMEMORY with the destination untouched when the geometry tables
// cannot be had.
int MP_calcPixelPosterize(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
// Pop-art: N x N tiles of the whole picture (row 0), each with its hue turned
// by its own offset (rows 1 turn, 3 spread), more saturation (row 2) and a
// posterised luminance (row 4); row 5 the layer combo, 6 the geometry sets
// (rewritten in place). 0, or MP_OUTOFMEMORY with the destination untouched
// when its work image or the geometry tables cannot be had.
int MP_calcPixelPopart(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params);
// Psychedelic: each pixel's hue turned by h0 (row 0) plus an amount growing
// with its luminance (row 2), saturation offset row 1, mixed in by the mask
// curve of row 3; row 4 the layer combo, 5 the geometry sets (rewritten in
// place). 0, or MP_OUTOFMEMORY with the destination untouched when the
// geometry tables cannot be had.
int MP_calcPixelPsycho(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params);
// Halftone: a diamond lattice of dots (spacing row 0) darker at their centre
// by the intensity of row 1, sized by the darkness under them (exponent row
// 2); row 3 the layer combo, 4 the geometry sets (rewritten in place). 0, or
// MP_OUTOFMEMORY with the destination untouched when the work image (taken
// when blending or working in place) or the geometry tables cannot be had.
int MP_calcPixelHalftone(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);

// Parameter rows of the frame, black-and-white, solarize and aging
// operators' geometry sets and masks.
constexpr int MP_BORDER_GEOMETRY_ROW = 4;
constexpr int MP_BLACKWHITE_MASK_ROW = 2;
constexpr int MP_BLACKWHITE_GEOMETRY_ROW = 4;
constexpr int MP_COLORSOLARIZE_GEOMETRY_ROW = 2;
constexpr int MP_AGING_GEOMETRY_ROW = 4;
// Frame of the colour of row 2, T * max(width, height) thick (row 1), with
// inner corners rounded by row 0; row 3 the layer combo, 4 the geometry sets
// (rewritten in place). 0, or MP_OUTOFMEMORY with the destination untouched
// when the geometry tables cannot be had.
int MP_calcPixelBorder(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params);
// Adaptive black and white: white where the luminance reaches the quantile
// (row 1) of the window of radius row 0, mixed in by the mask curve of row 2;
// row 3 the layer combo, 4 the geometry sets (rewritten in place). 0, or
// MP_OUTOFMEMORY with the destination untouched when the luminance plane or
// the geometry tables cannot be had.
int MP_calcPixelBlackWhite(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
// Solarisation: the luminance folded by the factor of row 0 with the hue
// kept; row 1 the layer combo, 2 the geometry sets (rewritten in place). 0,
// or MP_OUTOFMEMORY with the destination untouched when the geometry tables
// cannot be had.
int MP_calcPixelColorSolarize(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Old photograph: grain, colour intensity, sepia, contrast and grain again
// on a temporary image, by age (row 0), variation (row 1) and tone colour
// (row 2); row 3 the layer combo, 4 the geometry sets (rewritten in place).
// 0, or MP_OUTOFMEMORY with the destination untouched and the progress
// mapping restored when the temporary image, a step or the geometry tables
// fail.
int MP_calcPixelAging(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the photo mosaics' geometry sets, and the texture slots
// of the theme mosaic's sheets (RGB16, 6 x 6 pictures each; row 0 chooses).
constexpr int MP_MOSAIC_GEOMETRY_ROW = 4;
constexpr int MP_THEMEMOSAIK_FIRST_SLOT = 540;
constexpr int MP_THEMEMOSAIK_LAST_SLOT = 542;
// Photo mosaic: the image cut into n x n cells (n = 1 .. 10, row 1), each
// shrunk to tile size (row 0) and stored in five brightness curves and four
// orientations; every tile-sized block becomes the nearest stored tile,
// toned toward the block's mean colour by row 2. Row 3 the layer combo, 4
// the geometry sets (rewritten in place). 0, or MP_OUTOFMEMORY with the
// destination untouched when a buffer or the geometry tables cannot be had.
int MP_calcPixelFotoMosaik(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
// Theme mosaic: as the photo mosaic, with the 36 pictures of the theme sheet
// chosen by row 0 (five brightness curves each) as tiles; row 1 the tile
// size, 2 the toning, 3 the layer combo, 4 the geometry sets. MP_OUTOFMEMORY
// with the destination untouched also when the sheet is missing, not RGB16
// or under 6 texels in either direction.
int MP_calcPixelThemeMosaik(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the bubble grid's geometry sets.
constexpr int MP_BUBBLE_GEOMETRY_ROW = 4;
// Bubble grid: one shaded sphere per grid cell (cell size row 0), as large
// as the cell is bright, coloured between the cell's mean colour and the
// pixels under it (row 1), lit from the position of row 2; black where no
// sphere lies. Row 3 the layer combo, 4 the geometry sets (rewritten in
// place). 0, or MP_OUTOFMEMORY with the destination untouched when its work
// image or the geometry tables cannot be had.
int MP_calcPixelBubble(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the textured bubbles' geometry sets, and their six
// texture slots (RGB16, all of slot 40's size and format; a slot that
// differs counts as missing and no bubble is drawn).
constexpr int MP_TEXTURED_BUBBLES_GEOMETRY_ROW = 6;
constexpr int MP_BUBBLE_FIRST_TEXTURE_SLOT = 40;
constexpr int MP_BUBBLE_TEXTURE_SLOTS = 6;
// Air bubbles: 10 .. 1000 bubbles (row 0) of size row 1 scattered around the
// emitter (spread row 3, position row 4), each risen along a short curved
// path and added by its texture's brightness times the intensity (row 2).
// Soap bubbles: the same without motion, each texture channel added to its
// own. Row 5 the layer combo, 6 the geometry sets (rewritten in place). The
// same settings give the same bubbles. 0, or MP_OUTOFMEMORY with the
// destination untouched when the geometry tables, or the copy of the source a
// blend needs, cannot be had.
int MP_calcPixelAirBubbles(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelSoapBubbles(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the polygon picture's geometry sets.
constexpr int MP_POLYGONIZE_GEOMETRY_ROW = 9;
// Polygon picture: a jittered grid of triangles or quadrilaterals (fineness
// row 1, corners row 3) whose corners snap to strong edges (edge radius row
// 0), each filled with its mean colour; polygons of similar colour merged
// (row 6), the image's luminance brought back (row 5), outlines in the colour
// of row 7 (strength row 4) and a wax relief (row 2); row 8 the layer combo,
// 9 the geometry sets (rewritten in place). The source is read, the
// destination written (they may be one buffer). 0, or MP_OUTOFMEMORY with the
// destination untouched when a work buffer, the relief or the geometry
// tables cannot be had.
int MP_calcPixelPolygonize(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
