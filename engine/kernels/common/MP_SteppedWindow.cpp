#include "engine/kernels/common/MP_SteppedWindow.h"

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
