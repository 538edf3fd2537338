// Drivers of the paint operators (paint unit). Each takes the whole image,
// RGB16 source and destination (which may be one buffer), their bytes per
// pixel and the operator's parameter record, and returns an engine code.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter row of the brush drawing's geometry sets.
constexpr int MP_PAINTING_GEOMETRY_ROW = 3;
// Brush drawing: regions grown ring by ring from the centre, each by the
// colour distance to its seed with a tolerance (row 1) that shrinks along the
// growth path of at most N steps (row 0 and the preview scale), painted in
// their mean colour; row 2 the layer combo, 3 the geometry sets (rewritten in
// place). 0, or MP_OUTOFMEMORY with the destination untouched.
int MP_calcPixelPainting(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the baroque painting's geometry sets.
constexpr int MP_OELBILD_GEOMETRY_ROW = 5;
// Baroque painting: regions grown over the grey plane by the grey step from
// pixel to pixel (row 2), darker neighbours first, at most N levels deep (row
// 1), painted in their mean colour and embossed by the wax relief (radius row
// 0, light row 3); row 4 the layer combo, 5 the geometry sets (rewritten in
// place). 0, or MP_OUTOFMEMORY with the destination untouched.
int MP_calcPixelOelbild(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);

// Parameter row of both brush stroke painters' geometry sets, and their
// brush texture slots (RGB16; the green channel's high byte is the coverage).
constexpr int MP_PAINTBRUSH_GEOMETRY_ROW = 8;
constexpr int MP_PAINTBRUSH_FIRST_SLOT = 440;
constexpr int MP_PAINTBRUSH_LAST_SLOT = 471;
constexpr int MP_AQUAPAINTBRUSH_FIRST_SLOT = 770;
constexpr int MP_AQUAPAINTBRUSH_LAST_SLOT = 785;
// Brush strokes: layers (row 1) of brush stamps (texture row 0, size row 2,
// paint opacity row 3, random stream row 4) from large to small over a copy
// of the source, each filled with the source's mean colour under it, then
// the wax relief (strength row 5, light row 6); row 7 the layer combo, 8 the
// geometry sets (rewritten in place). 0, or MP_OUTOFMEMORY with the
// destination untouched (no brush texture among others).
int MP_calcPixelPaintbrush(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
// Watercolour brush strokes on white paper: large stamps where the picture
// has little detail, small ones where it has much. Rows: 0 texture, 1 layers,
// 2 paint opacity, 3 detail, 4 fineness, 5 smoothing of the detail bands, 6
// random stream, 7 layer combo, 8 geometry sets (rewritten in place). Codes
// as the brush strokes.
int MP_calcPixelAquaPaintbrush(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the chalk drawing's geometry sets, and its chalk textures:
// 8-bit RGB slots 510 .. 513, chosen by the "Typ" slider of row 0.
constexpr int MP_CHALKPAINT_GEOMETRY_ROW = 7;
constexpr int MP_CHALKPAINT_FIRST_SLOT = 510;
constexpr int MP_CHALKPAINT_LAST_SLOT = 513;
// Chalk drawing: edges of a smoothed copy stamped as soft discs whose radius
// follows the edge strength, broken up by the chalk texture, in the pixel's
// colour at full brightness (or white, row 3) over a board of the colour of
// row 5 mixed with the photograph by row 4. Rows: 0 texture, 1 details,
// 2 fineness, 3 bleach, 4 board mix, 5 board colour (entries 2..4), 6 layer
// combo, 7 geometry sets (rewritten in place). 0, or MP_OUTOFMEMORY with the
// destination untouched when the texture slot is empty or not 8-bit RGB, a
// work image cannot be had or the smoothing fails.
int MP_calcPixelChalkPaint(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the hatching's geometry sets.
constexpr int MP_HATCHING_GEOMETRY_ROW = 5;
// Hatching: seeded slanted pen strokes, each in the colour under its middle.
// Rows: 0 density, 1 length, 2 direction, 3 intensity, 4 layer combo,
// 5 geometry sets (rewritten in place). The same settings give the same
// strokes at any thread count. 0, or MP_OUTOFMEMORY with the destination
// untouched when the geometry tables, or (in place, with a blend) the copy
// of the source, cannot be had.
int MP_calcPixelHatching(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);

// The chalk drawing's disc step over the rows firstRow .. endRow - 1 of the
// chalk map K (width x height Grey16): every pixel of the edge map G with
// value u stamps a disc of radius r = trunc(u / 65535 * discScale), where
// K = max(K, trunc((1 - d^2 / r^2) * u)) at distance d < r. The rows are
// cleared first; discs from edge pixels up to trunc(discScale) rows away
// reach in, so bands of target rows never share a pixel of K.
void MP_ChalkPaintStampDiscRows(const uint16_t *edges, uint16_t *chalk, int width, int height, float discScale,
                                int firstRow, int endRow);

// The hatching's stroke count for an image and its density slider (row 0):
// trunc((height + width) * 250 * (p * 0.99 + 0.01)); drawn in chunks of at
// most MP_HATCHING_CHUNK strokes.
constexpr int MP_HATCHING_CHUNK = 65536;
int MP_HatchingStrokeCount(int width, int height, const MP_Params &params);

// Parameter row of the light drawing's geometry sets.
constexpr int MP_LIGHTPAINT_GEOMETRY_ROW = 6;
// Light drawing: the source colour kept where the grey image has a strong
// gradient (threshold row 1), accumulated over 1 .. 10 progressively blurred
// copies (row 3) into glowing strokes of intensity row 0, their saturation
// moved by row 2 and the source mixed back by row 4; row 5 the layer combo, 6
// the geometry sets (rewritten in place). 0, or MP_OUTOFMEMORY with the
// destination untouched when a work image, the halo blur's memory or the
// geometry tables cannot be had.
int MP_calcPixelLightPaint(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);

// Parameter rows of the oil painting.
constexpr int MP_OILPAINT_COMBO_ROW = 1;
constexpr int MP_OILPAINT_GEOMETRY_ROW = 2;
// Oil painting: each pixel becomes the mean of its window (radius row 0, on
// the loop-step grid) unless its window is a balanced edge, more than a
// quarter and less than three quarters of it darker than the pixel: there it
// stays sharp. Row 1 the layer combo, 2 the geometry sets.
int MP_calcPixelOilpaint(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);

// Parameter rows of both pencil drawings.
constexpr int MP_PENCIL_MASK_ROW = 2;
constexpr int MP_PENCIL_COMBO_ROW = 3;
constexpr int MP_PENCIL_GEOMETRY_ROW = 4;
// Pencil drawing: dark lines where the luminance changes within a window of
// radius max(2, 25 previewscalingfactor unit_kernel_multiplier), white
// elsewhere, faded in by the masking curve of row 2 at the pixel's
// luminance. Row 0 the line width (the difference exponent), 1 the line
// hardness, 3 the layer combo, 4 the geometry sets.
int MP_calcPixelPencilPaint(int width, int height, uint16_t *source, uint16_t *destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Colour pencil drawing: the same lines in the pixel's own colour, white
// elsewhere; the same rows.
int MP_calcPixelColorPencilPaint(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Parameter rows of the comic style.
constexpr int MP_COMIC_INK_ROW = 4;
constexpr int MP_COMIC_COMBO_ROW = 5;
constexpr int MP_COMIC_GEOMETRY_ROW = 6;
// Comic style: the window mean (radius row 0, every second row and column),
// solarised by row 2 and lifted by a log curve, with edges (line width row 1)
// drawn in the ink colour of row 4 and the brightness posterised in the
// steps of row 3. Row 5 the layer combo, 6 the geometry sets.
int MP_calcPixelComicPaint(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
