// Before/after views drawn into caller-owned ARGB32 buffers: the compare
// dock's split view and luminance bar, the loupe of the post-processing dock
// and the side-by-side view of the enlargement compare window.
#pragma once

#include <cstdint>

// Two images of one size fitted into the view and split along the line
// (x0, y0)-(x1, y1) (fractions of the fitted picture): left of the line the
// first image, from it on the second. A non-zero gamma flag shows that image
// through the display gamma; `swap` exchanges the images with their flags.
// Pixels whose luminance the selection marks (mode 0 none, 1 two bands of
// +-1/22 around the levels, 2 between them, 3 outside) are inverted on a
// hatch; `colour` 0 shows grey. Returns 1, or 0 on a null buffer or image or
// when its split table cannot be allocated.
int MP_MT_RenderComparePreview(int viewWidth, int viewHeight, uint32_t *view, int imageWidth, int imageHeight,
                               const uint16_t *first, const uint16_t *second, int gammaFirst, int gammaSecond,
                               float x0, float y0, float x1, float y1, int swap, float lowLevel, float highLevel,
                               int selectionMode, int colour);

// The luminance bar: a grey ramp with ten ticks whose selected levels carry a
// diagonal hatch of period 6 shifted by `hatchPhase`. Rows packed. Returns 1,
// or 0 on a null buffer, width < 1 or height <= 0.
int MP_CalcLuminanceSelection(int width, int height, uint32_t *buffer, float lowLevel, float highLevel,
                              int selectionMode, int hatchPhase);

// The loupe: a 1:1 crop around (positionX, positionY) (0..1), its left half
// from `left` and its right half from `right`; mode 0 one crop split in two,
// mode 1 the same crop twice. Framed, with a divider, and a dashed frame when
// `locked`. Rows `rowLength` pixels apart. Returns 0, or MP_ZEROPOINTER on a
// null buffer (the images are not tested).
int MP_DrawLoupeView(uint32_t *buffer, int viewWidth, int viewHeight, int rowLength, float positionX,
                     float positionY, int imageWidth, int imageHeight, const uint16_t *left, const uint16_t *right,
                     int mode, int locked);
// The loupe's empty picture: background with the divider. Returns 0, or
// MP_ZEROPOINTER on a null buffer.
int MP_DrawEmptyView(uint32_t *buffer, int width, int height, int rowLength);

// The side-by-side record of the enlargement compare window; the field order
// is the window's.
struct SSideBySide
{
    const uint16_t *source = nullptr;   // RGB16
    int sourceWidth = 0;
    int sourceHeight = 0;
    const uint16_t *enlarged = nullptr; // RGB16
    int enlargedWidth = 0;
    int enlargedHeight = 0;
    uint32_t *destination = nullptr;    // ARGB32, rows packed
    int outputWidth = 0;
    int outputHeight = 0;
    int split = 0;                      // output column of the divider
    float top = 0.0f;                   // view rectangle, fractions of the images
    float left = 0.0f;
    float bottom = 1.0f;
    float right = 1.0f;
    int mode = 0;                       // 0..3
    int bilinear = 0;                   // 1 bilinear, else nearest
};
// Modes 0 and 1: one view, the enlarged image left (0) or right (1) of the
// split; modes 2 and 3: the two images side by side, each from the view's left
// edge. Returns 0, or MP_ZEROPOINTER when the destination or an image is null.
int MP_MT_RenderSideBySide(const SSideBySide *record);
