// The user's relative crop rectangle turned into pixels.
#pragma once

#include "model/imagefiles/CropData.h"

// The crop rectangle of a width x height image in pixels: the relative
// rectangle scaled and clamped, narrowed to the aspect ratio around its
// centre, then moved back inside the image. right and bottom are exclusive;
// the rectangle is never empty (at least 1 x 1): callers to whom an empty
// relative rectangle means "no crop" check it first (RelativeCropIsEmpty).
// Any output pointer may be null; returns the crop height. A null record
// gives the whole image.
int CalcCropPixelRect(const SCropData *crop, int width, int height, int *left, int *right, int *top, int *bottom,
                      int *cropWidth, int *cropHeight);

// The crop size of the exposure series, whose size the caller passes.
void CalcCroppedSize(const SCropData *crop, int seriesWidth, int seriesHeight, int *cropWidth, int *cropHeight);

// True when the relative rectangle holds no area (right <= left or bottom <=
// top, NaN included): such a record leaves the picture uncropped.
bool RelativeCropIsEmpty(const SCropData &crop);
