// Renderers of the tool widgets that show an image fitted into a label of
// fixed size with its aspect ratio kept (crop window, geometry painter,
// texture buttons). Each fills a caller-owned ARGB32 view buffer (rows packed)
// and returns 1 when it drew, 0 when it refused; the bands outside the fitted
// rectangle get the interface background colour.
#pragma once

#include <cstdint>

// The fitted rectangle in view pixels: left and top inclusive, right and
// bottom exclusive.
struct SFitRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// Integer letterbox fit of an image into a view. Image sizes must be positive.
SFitRect MP_FitLetterbox(int viewWidth, int viewHeight, int imageWidth, int imageHeight);
// Background pixel of the current interface style, 0xFF000000 | colour.
uint32_t MP_ViewBackgroundPixel();
// Fills every view pixel outside the fitted rectangle with the background.
void MP_FillLetterboxBands(uint32_t *view, int viewWidth, int viewHeight, const SFitRect &fit);

// The integer fit as fractions of the view size (null outputs skipped).
// Returns 1.
int MP_FitCompareRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float *left, float *top,
                      float *right, float *bottom);
// The same fit computed in float (may differ from the integer fit by one
// pixel), as fractions of the view size. Returns 1.
int MP_FitGeometryRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float *left, float *top,
                       float *right, float *bottom);

// Crop preview: the picture in colour inside the crop lines and dimmed grey
// outside. The crop is given as fractions of the fitted picture. When all of
// left, top and right outputs are given, nothing is drawn and the outputs
// receive the fitted rectangle as fractions (the crop window's first call).
// A null buffer or source writes -1 into every given output and returns 0.
// Each preview here (crop, geometry, texture) draws as an engine operation:
// started inside a progress report of the operation running on this thread
// it is refused, draws nothing and returns 0 (the crop window's first call
// draws nothing and is never refused).
int MP_MT_RenderCropPreview(int viewWidth, int viewHeight, uint32_t *view, int imageWidth, int imageHeight,
                            const uint16_t *source, float cropLeft, float cropTop, float cropRight, float cropBottom,
                            float *left, float *top, float *right, float *bottom);

// Geometry painter preview: the image at half brightness with the opacity of
// the geometry sets laid over it as a grey veil of weight `opacity` (0..1);
// without a block (null or 0 floats) the plain image. `geometry` holds up to
// 256 floats, the geometry sets in the layout of the record's first parameter
// row. Refused while the engine is busy (MP_UI_GetProcessing) or on a null
// buffer or source.
int MP_MT_RenderGeometryPreview(int viewWidth, int viewHeight, uint32_t *view, int imageWidth, int imageHeight,
                                const uint16_t *source, const float *geometry, int geometryCount, float opacity);

// Texture button: the texture of slot `index` (0..1279) fitted into the view,
// drawn by its kind (0 grey, 1 colour with a magenta key over a checkerboard,
// 2 colour lifted, 3 two-channel grey). Refused for an index outside the
// table, a null buffer or an empty slot.
int MP_MT_RenderTexturePreview(int viewWidth, int viewHeight, uint32_t *view, int index);
