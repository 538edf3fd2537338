// Crop rectangle: every float-to-integer conversion truncates toward zero.
#include "model/imagefiles/CropRect.h"

#include <algorithm>
#include <cmath>

namespace
{
// clamp(v, lo, hi) then truncation; NaN, which the rectangle of a damaged
// record may hold, counts as lo.
int clampToInt(float v, int lo, int hi)
{
    if (!(v >= (float)lo))
        return lo;
    if (v > (float)hi)
        return hi;
    return (int)v;
}

// Moves [lo, hi) inside [0, size) keeping its length where it fits, then
// clamps and keeps at least one pixel.
void fitInside(int &lo, int &hi, int size)
{
    if (lo < 0) {
        hi += -lo;
        lo = 0;
    }
    if (hi > size) {
        lo -= hi - size;
        hi = size;
    }
    lo = std::clamp(lo, 0, size);
    hi = std::clamp(hi, 0, size);
    if (hi <= lo) {
        hi = std::min(lo + 1, size);
        lo = hi - 1;
    }
}

// Narrows [lo, hi) to `length` around `centre`.
void narrow(int &lo, int &hi, float centre, float length)
{
    lo = (int)(centre - length * 0.5f);
    hi = (int)(length * 0.5f + centre);
}
} // namespace

int CalcCropPixelRect(const SCropData *crop, int width, int height, int *left, int *right, int *top, int *bottom,
                      int *cropWidth, int *cropHeight)
{
    const SCropData whole;
    if (!crop)
        crop = &whole;
    width = std::max(width, 1);
    height = std::max(height, 1);
    const SClampedRectF &r = crop->rectCrop;
    // 1. An inverted or empty rectangle still keeps one pixel.
    int l = clampToInt((float)width * r.Left(), 0, width - 1);
    int rt = clampToInt((float)width * r.Right(), 1, width);
    int t = clampToInt((float)height * r.Top(), 0, height - 1);
    int b = clampToInt((float)height * r.Bottom(), 1, height);
    if (rt <= l)
        rt = l + 1;
    if (b <= t)
        b = t + 1;
    // 2.
    const float a = crop->fAspectRatio;
    if (a > 0.0f) {
        const float dw = (float)(rt - l);
        const float dh = (float)(b - t);
        const float cx = (float)(l + rt) * 0.5f;
        const float cy = (float)(t + b) * 0.5f;
        if (std::fabs(a - 1.0f) < 0.001f) {
            // Square, so that a ratio typed as 1.0005 gives exact squares.
            if (dw > dh)
                narrow(l, rt, cx, dh);
            else if (dh > dw)
                narrow(t, b, cy, dw);
        } else {
            const float q = dw / dh;
            if (q > a)
                narrow(l, rt, cx, dh * a);
            else if (a > q)
                narrow(t, b, cy, dw / a);
        }
        fitInside(l, rt, width);
        fitInside(t, b, height);
    }
    // 3.
    if (left)
        *left = l;
    if (right)
        *right = rt;
    if (top)
        *top = t;
    if (bottom)
        *bottom = b;
    if (cropWidth)
        *cropWidth = rt - l;
    if (cropHeight)
        *cropHeight = b - t;
    return b - t;
}

void CalcCroppedSize(const SCropData *crop, int seriesWidth, int seriesHeight, int *cropWidth, int *cropHeight)
{
    CalcCropPixelRect(crop, seriesWidth, seriesHeight, nullptr, nullptr, nullptr, nullptr, cropWidth, cropHeight);
}

bool RelativeCropIsEmpty(const SCropData &crop)
{
    const SClampedRectF &r = crop.rectCrop;
    return !(r.Right() > r.Left()) || !(r.Bottom() > r.Top());
}
