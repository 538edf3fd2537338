// The user's relative crop rectangle turned into pixels.
#pragma once

// A rectangle in fractions 0..1 of the image width and height.
struct SClampedRectF
{
    float left = 0.0f;
    float top = 0.0f;
    float right = 1.0f;
    float bottom = 1.0f;
};

// What the crop window hands to the crop rectangle calculation.
struct SCropData
{
    SClampedRectF m_RelativeRect;
    // Width divided by height; 0 or less is a free ratio.
    float m_fAspectRatio = -1.0f;
};

// The crop rectangle of a width x height image in pixels: the relative
// rectangle scaled and clamped, narrowed to the aspect ratio around its
// centre, then moved back inside the image. right and bottom are exclusive;
// the rectangle is never empty (at least 1 x 1). Any output pointer may be
// null; returns the crop height. A null record gives the whole image.
int CalcCropPixelRect(const SCropData *crop, int width, int height, int *left, int *right, int *top, int *bottom,
                      int *cropWidth, int *cropHeight);

// The crop size of the exposure series, whose size the caller passes.
void CalcCroppedSize(const SCropData *crop, int seriesWidth, int seriesHeight, int *cropWidth, int *cropHeight);
