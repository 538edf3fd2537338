// The engine's texture slot table: 1280 slots of pixel data that operators
// read by number. Slots outside 0..1279 are ignored by setters; getters then
// return null, -1 or 0.
#pragma once

#include <cstdint>

constexpr int MP_TEXTURE_SLOTS = 1280;

struct MP_TextureSlot
{
    uint8_t *data = nullptr;
    int width = -1;         // -1 when empty
    int height = -1;        // -1 when empty
    int bytesPerPixel = 0;  // 3 8-bit RGB, 6 RGB16
    int kind = -1;          // chosen by the texture loader, -1 when freed
    int loadRequested = 0;  // the loader only loads requested slots
};
extern MP_TextureSlot MP_TextureSlots[MP_TEXTURE_SLOTS];

void MP_UI_SetTextureRequired(int slot, int flag);
int MP_UI_GetTextureRequired(int slot);
// Frees the slot, allocates width * height * bytesPerPixel bytes; the slot
// stays freed when the allocation fails. Returns MP_SUCCESS, MP_OUTOFMEMORY
// or MP_NORESOLUTION for a slot or size out of range.
int MP_UI_AllocTexture(int slot, int width, int height, int bytesPerPixel, int kind);
// Takes `data` (allocated with std::malloc or std::calloc) into the slot as it is; the previous data is not
// freed (the caller released it).
void MP_UI_SetTexture(int slot, int width, int height, uint8_t *data, int bytesPerPixel);
void MP_UI_FreeTexture(int slot);
uint8_t *MP_GetTextureData(int slot);
int MP_GetTextureWidth(int slot);
int MP_GetTextureHeight(int slot);
// Bytes held by all slots that have data.
double MP_UI_GetTextureMemory();
// Forgets every slot without freeing (engine start only).
void MP_ResetTextureSlots();
void MP_FreeAllTextures();
