// Resampling a rectangle of an RGB16 image to a destination size: exact row
// copy, bilinear (14-bit weights) or area average, on one thread or banded
// over destination rows; and the banded bilinear crop-and-scale of a Grey16
// plane.
//
// Arguments of every function here: destination width W and height H, the
// destination row stride in pixels, the source width (also its row stride)
// and height, the source rectangle x0, y0 (inclusive) to x1, y1 (exclusive),
// then source and destination. Destination pixel (i, j) starts at source
// position (x0 + i * (x1 - x0) / W, y0 + j * (y1 - y0) / H). Nothing is
// written for null buffers, W or H <= 0, an empty source or a failed table
// allocation.
#pragma once

#include <cstdint>

// Chooses the method: copy when the rectangle is exactly W x H, bilinear when
// either ratio (rectangle / destination) is below 2, else the area average.
// The banded member answers false when its column table could not be had
// (nothing written), so that a caller whose result depends on the resampled
// image can report the failure. Every banded member (MP_MT_) is an engine
// operation: started inside a progress report of the operation running on
// this thread it is refused, writes nothing and answers false. The members
// without MP_MT_ run on the calling thread and are never refused.
void MP_Resize(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1, float y1,
               const uint16_t *source, uint16_t *destination);
bool MP_MT_Resize(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1, float y1,
                  const uint16_t *source, uint16_t *destination);

// Copies W pixels of source row y0 + j, from column x0, to destination row j.
// Parts of the rectangle outside the source repeat its edge pixels.
void MP_ResizeCopy(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1,
                   float y1, const uint16_t *source, uint16_t *destination);

void MP_ResizeBilinear(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1,
                       float y1, const uint16_t *source, uint16_t *destination);
bool MP_MT_ResizeBilinear(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1,
                          float y1, const uint16_t *source, uint16_t *destination);

// Each channel = sum(pixel * row weight * column weight) / sum(weights), in
// float and truncated; edge rows and columns count by their covered part.
void MP_ResizeArea(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1,
                   float y1, const uint16_t *source, uint16_t *destination);
bool MP_MT_ResizeArea(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1,
                      float y1, const uint16_t *source, uint16_t *destination);

// Bilinear resampling of a one-value-per-pixel plane, banded. False when its
// column table could not be had (nothing written), so that a caller whose
// result depends on the resampled plane can report the failure.
bool MP_MT_CropScale(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1,
                     float y1, const uint16_t *source, uint16_t *destination);

// Fits a box (width x height, in and out) to the proportions of an image.
// When both box sides are positive and neither exceeds the image, the side
// that limits stays and the other is cut to the image's proportions;
// otherwise the box becomes the image size (pictures are never enlarged).
// Returns whether a box was asked for (width > 0 or height > 0).
bool FitImageSizeToBox(int &width, int &height, int imageWidth, int imageHeight);
