/*
 * Owns three process-wide holdings of heap memory: an image with two planes, a byte block and a
 * picture record. Each is allocated without exceptions, so failure shows up as null pointers or an
 * error code, and each is released before its replacement is requested, which means contents never
 * survive a reallocation. The getters hand out raw pointers that stay owned here and go stale when
 * their buffer is freed or replaced.
 */
#include "engine/runtime/core/MP_WorkBuffers.h"

#include "engine/runtime/core/MP_Params.h"

#include <new>

MP_TransferRecord MP_TransferBuffer;

namespace
{
struct OptimizerSet
{
    uint16_t *image = nullptr; // RGB16
    uint16_t *mask = nullptr;  // Grey16
    uint16_t *work = nullptr;  // Grey16
    int width = 0;
    int height = 0;
};
OptimizerSet g_optimizer;

struct ScratchBlock
{
    uint8_t *data = nullptr;
    size_t size = 0;
};
ScratchBlock g_scratch;

void fillWhite(uint16_t *plane, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        plane[i] = 65535;
}
} // namespace

void MP_UI_FreeOptimizerBuffers(int /*force*/)
{
    delete[] g_optimizer.image;
    delete[] g_optimizer.mask;
    delete[] g_optimizer.work;
    g_optimizer = OptimizerSet();
}

int MP_UI_AllocOptimizerBuffers(int width, int height, int fillMask)
{
    // Compared by pixel count in 64 bits, not side by side: a 4000 x 3000 set also serves 6000 x
    // 2000, and its stored width and height stay 4000 and 3000.
    const long long wanted = (long long)width * (long long)height;
    const long long stored = (long long)g_optimizer.width * (long long)g_optimizer.height;
    if (g_optimizer.image && g_optimizer.mask && g_optimizer.work && wanted <= stored) {
        // The whole stored plane is refilled, even where the request is smaller.
        if (fillMask != 0)
            fillWhite(g_optimizer.mask, (size_t)stored);
        return MP_SUCCESS;
    }
    // A negative or empty size would turn into a huge or useless allocation.
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;

    MP_UI_FreeOptimizerBuffers(1);
    const size_t pixels = (size_t)wanted;
    g_optimizer.image = new (std::nothrow) uint16_t[pixels * 3];
    g_optimizer.mask = new (std::nothrow) uint16_t[pixels];
    g_optimizer.work = new (std::nothrow) uint16_t[pixels];
    if (!g_optimizer.image || !g_optimizer.mask || !g_optimizer.work) {
        // delete[] accepts null, so a partly allocated set is released the same way as a full one.
        MP_UI_FreeOptimizerBuffers(1);
        return MP_OUTOFMEMORY;
    }
    g_optimizer.width = width;
    g_optimizer.height = height;
    fillWhite(g_optimizer.mask, pixels);
    return MP_SUCCESS;
}

uint16_t *MP_UI_GetOptimizerImageBuffer() { return g_optimizer.image; }
uint16_t *MP_UI_GetOptimizerMaskBuffer() { return g_optimizer.mask; }
uint16_t *MP_UI_GetOptimizerWorkBuffer() { return g_optimizer.work; }
int MP_UI_GetOptimizerBufferWidth() { return g_optimizer.width; }
int MP_UI_GetOptimizerBufferHeight() { return g_optimizer.height; }

void *MP_GetScratchBuffer(size_t bytes)
{
    if (g_scratch.size >= bytes)
        return g_scratch.data;
    // The old block goes first, so both never exist at once and nothing is copied over.
    delete[] g_scratch.data;
    g_scratch.data = bytes > 0 ? new (std::nothrow) uint8_t[bytes] : nullptr;
    // Remember the size only when the block exists, so that a failed request
    // does not make every later one of the same size fail without trying.
    g_scratch.size = g_scratch.data ? bytes : 0;
    return g_scratch.data;
}

void MP_UI_FreeScratchBuffer()
{
    delete[] g_scratch.data;
    g_scratch = ScratchBlock();
}

size_t MP_UI_GetScratchBufferSize() { return g_scratch.size; }

void MP_UI_FreeTransferBuffer()
{
    delete[] MP_TransferBuffer.data;
    MP_TransferBuffer = MP_TransferRecord();
}

void MP_UI_AllocTransferBuffer(int width, int height, int bitsPerPixel)
{
    MP_UI_FreeTransferBuffer();
    if (width <= 0 || height <= 0 || bitsPerPixel < 8)
        return; // nothing to hold: the record stays cleared
    const size_t bytes = (size_t)(bitsPerPixel / 8) * (size_t)width * (size_t)height;
    // Rounded up to whole 16-bit elements: 3 bytes take 2 elements, 30,000 take 15,000.
    uint16_t *data = new (std::nothrow) uint16_t[(bytes + 1) / 2];
    if (!data)
        return;
    MP_TransferBuffer.data = data;
    MP_TransferBuffer.width = width;
    MP_TransferBuffer.height = height;
    MP_TransferBuffer.bitsPerPixel = bitsPerPixel;
}
