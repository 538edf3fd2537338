#include "engine/kernels/light/LightDrawing.h"

#include "engine/runtime/core/MP_WorkBuffers.h"

#include <cstring>

bool MP_LightStartDrawing(const uint16_t *source, uint16_t *destination, int width, int height, bool blend,
                          uint16_t *&scratch)
{
    const size_t bytes = (size_t)width * (size_t)height * 3 * sizeof(uint16_t);
    scratch = nullptr;
    if (blend) {
        scratch = static_cast<uint16_t *>(MP_GetScratchBuffer(bytes));
        if (scratch == nullptr)
            return false;
        std::memcpy(scratch, source, bytes);
    }
    if (destination != source)
        std::memcpy(destination, source, bytes);
    return true;
}
