/*
 * Keeps pixel blocks from the C heap in one process-wide table, where a slot number is the only
 * handle. A block enters a slot by being allocated here or by being handed over ready-made, and
 * readers then fetch the raw pointer and the size separately. Nothing here locks, and a fetched
 * pointer dangles once its slot is freed or reallocated.
 */
#include "engine/runtime/core/MP_Textures.h"

#include "engine/runtime/core/MP_Params.h"

#include <cstdlib>

MP_TextureSlot MP_TextureSlots[MP_TEXTURE_SLOTS];

namespace
{
bool validSlot(int slot)
{
    return slot >= 0 && slot < MP_TEXTURE_SLOTS;
}
} // namespace

void MP_UI_SetTextureRequired(int slot, int flag)
{
    if (validSlot(slot))
        MP_TextureSlots[slot].loadRequested = flag;
}

int MP_UI_GetTextureRequired(int slot)
{
    return validSlot(slot) ? MP_TextureSlots[slot].loadRequested : 0;
}

void MP_UI_FreeTexture(int slot)
{
    if (!validSlot(slot))
        return;
    MP_TextureSlot &s = MP_TextureSlots[slot];
    // An empty slot has nothing to undo; loadRequested is left alone either way, so a request
    // outlives the pixels.
    if (!s.data)
        return;
    std::free(s.data);
    s.data = nullptr;
    s.width = -1;
    s.height = -1;
    s.kind = -1;
    s.bytesPerPixel = 0;
}

int MP_UI_AllocTexture(int slot, int width, int height, int bytesPerPixel, int kind)
{
    if (!validSlot(slot))
        return MP_NORESOLUTION;
    // The old block goes before the size is checked, so a call with a zero or negative size still
    // empties the slot.
    MP_UI_FreeTexture(slot);
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0)
        return MP_NORESOLUTION;
    // Widened before multiplying: 30000 x 20000 x 6 is 3,600,000,000 bytes, more than an int
    // holds.
    auto *data = static_cast<uint8_t *>(std::malloc((size_t)width * (size_t)height * (size_t)bytesPerPixel));
    if (!data)
        return MP_OUTOFMEMORY;
    MP_TextureSlot &s = MP_TextureSlots[slot];
    s.data = data;
    s.width = width;
    s.height = height;
    s.kind = kind;
    s.bytesPerPixel = bytesPerPixel;
    return MP_SUCCESS;
}

void MP_UI_SetTexture(int slot, int width, int height, uint8_t *data, int bytesPerPixel)
{
    if (!validSlot(slot))
        return;
    MP_TextureSlot &s = MP_TextureSlots[slot];
    s.width = width;
    s.height = height;
    s.data = data;
    s.bytesPerPixel = bytesPerPixel;
}

uint8_t *MP_GetTextureData(int slot)
{
    return validSlot(slot) ? MP_TextureSlots[slot].data : nullptr;
}

int MP_GetTextureWidth(int slot)
{
    return validSlot(slot) ? MP_TextureSlots[slot].width : -1;
}

int MP_GetTextureHeight(int slot)
{
    return validSlot(slot) ? MP_TextureSlots[slot].height : -1;
}

double MP_UI_GetTextureMemory()
{
    double bytes = 0.0;
    for (const MP_TextureSlot &s : MP_TextureSlots)
        if (s.data)
            bytes += (double)s.width * (double)s.height * (double)s.bytesPerPixel;
    return bytes;
}

void MP_ResetTextureSlots()
{
    for (MP_TextureSlot &s : MP_TextureSlots) {
        s.width = -1;
        s.height = -1;
        s.loadRequested = 0;
        s.data = nullptr;
    }
}

void MP_FreeAllTextures()
{
    for (MP_TextureSlot &s : MP_TextureSlots) {
        // free accepts null, so empty slots need no test.
        std::free(s.data);
        s.data = nullptr;
        s.width = -1;
        s.height = -1;
    }
}
