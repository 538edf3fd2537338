/*
 * Readies the buffers for drawing: the destination receives the image, and a blended run also
 * keeps an unlit copy.
 */
#include "engine/kernels/light/LightDrawing.h"


#include <cstring>

bool MP_LightStartDrawing(const uint16_t *source, uint16_t *destination, int width, int height, bool blend,
                          MP_WorkBlock &scratch)
{
    const size_t bytes = (size_t)width * (size_t)height * 3 * sizeof(uint16_t);
    scratch.release();
    if (blend) {
        // Acquired before the destination is written, so a failure leaves it unchanged.
        if (!scratch.acquire(bytes))
            return false;
        std::memcpy(scratch.data(), source, bytes);
    }
    if (destination != source)
        std::memcpy(destination, source, bytes);
    return true;
}
