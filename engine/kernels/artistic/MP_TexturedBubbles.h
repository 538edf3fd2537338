// What the air and soap bubbles share: their settings, the six bubble
// textures, the stamping of one textured bubble into the image, and the
// driver steps around the drawing (the copy of the source, the composite).
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

struct SBubbleField
{
    int width = 0;
    int height = 0;
    uint16_t *image = nullptr;   // the picture the bubbles are added to
    int count = 10;              // N, 10 .. 1000
    float size = 0.01f;          // f
    int intensity = 0;           // S, 0 .. 16383 (14-bit fraction)
    float spread = 0.0f;         // e
    float emitterX = 0.5f;       // fractions of width and height
    float emitterY = 0.5f;
    float previewScale = 1.0f;
    bool panorama = false;       // columns wrap around, rows never
    // The six textures, or all null when one is missing or differs from the
    // first in size or format: then no bubble is drawn.
    const uint16_t *textures[6] = {};
    int textureWidth = 0;
    int textureHeight = 0;
};

// u(r) = (r & 2047) / 2047 of one generator value.
float MP_BubbleUnit(int r);

// Adds one air bubble of radius R centred at (cx, cy), texture `slot` (0 .. 5
// of the field's six): where the texel's brightness (B + 2 G + R) >> 2 is
// above 128, (brightness * S) >> 14 onto every channel, limited to 65535.
// A radius of 0 or less stamps nothing.
void MP_StampAirBubble(const SBubbleField &field, int cx, int cy, int radius, int slot);
// The same for a soap bubble: its texture stands upside down, and each texel
// channel adds (t * S) >> 14 to its own.
void MP_StampSoapBubble(const SBubbleField &field, int cx, int cy, int radius, int slot);

// The driver steps of both operators: reads rows 0 .. 5 (the spread is
// spreadScale * row 3) and the textures, prepares the geometry sets of row
// 6, copies the source into the destination and lets `draw` add the bubbles
// there (the field's image), then lays the result over the source by layer
// method, opacity and geometry sets when any applies. Source and destination
// may be one buffer; the caller's source is never changed otherwise. 0, or
// MP_OUTOFMEMORY with nothing written when the geometry tables or the copy
// of the source a blend needs cannot be had.
int MP_RunTexturedBubbles(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                          float spreadScale, void (*draw)(const SBubbleField &field));
