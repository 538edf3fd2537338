#include "engine/kernels/common/MP_SteppedWindow.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_WorkMemory.h"

const int *MP_FillSteppedWrap(MP_WorkBlock &block, int width, int columnReach)
{
    // Spans every column a window reads, even when the window is wider than
    // the image, so a wrapped read is one look-up and no band divides.
    const size_t entries = (size_t)width + 2 * (size_t)columnReach;
    if (!block.acquire(entries * sizeof(int)))
        return nullptr;
    int *wrap = block.as<int>();
    for (int i = -columnReach; i < width + columnReach; ++i)
        wrap[columnReach + i] = ((i % width) + width) % width;
    return wrap;
}

SSteppedWindow MP_makeSteppedWindow(const MP_Params &params, int width, int height, int radius, int step,
                                    int *halfWidth)
{
    SSteppedWindow w;
    w.width = width;
    w.height = height;
    w.radius = radius;
    w.step = step;
    w.panorama = MP_UI_GetPanoramaMode() != 0;
    w.halfWidth = halfWidth;
    w.columnReach = MP_calcWindowHalfWidths(params, radius, halfWidth);
    return w;
}
