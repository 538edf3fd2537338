#include "mainwindow/SeriesCropRect.h"

#include <algorithm>

namespace
{
// [lo, hi) grown to the minimum inside [0, size): one pixel before, then one
// after, per pass, so an interval away from the borders keeps its middle.
void GrowSide(int &lo, int &hi, int size)
{
    while (hi - lo < kMinimumSeriesCropSide && (lo > 0 || hi < size))
    {
        lo = std::max(0, lo - 1);
        hi = std::min(size, hi + 1);
    }
}
} // namespace

int WidenCropRect(int &left, int &right, int &top, int &bottom, int width, int height)
{
    left = std::max(0, left);
    right = std::min(width, right);
    top = std::max(0, top);
    bottom = std::min(height, bottom);
    const int result =
        right - left < kMinimumSeriesCropSide || bottom - top < kMinimumSeriesCropSide ? -9 : 0;
    GrowSide(left, right, width);
    GrowSide(top, bottom, height);
    return result;
}
