// The driver the flag and motif overlays share: the picture of the "Typ"
// slot, the intensity and the row workers run straight into the
// destination (each pixel reads only its own place of the source).
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

#include <cstdint>

struct SPictureOverlayBlock : MP_OpBlock
{
    const uint8_t *picture = nullptr; // 8-bit RGB
    int pictureWidth = 0;
    int pictureHeight = 0;
    float intensity = 0.0f;
    float fitX = 1.0f; // share of the picture's width and height the image covers
    float fitY = 1.0f;
};

// Rows: 0 "Typ" (slot firstSlot .. lastSlot), 1 intensity, 2 layer combo,
// 3 geometry sets. With `cover` the picture keeps its aspect and covers the
// image (fitX or fitY below 1), else it is stretched. MP_OUTOFMEMORY with the
// destination untouched when the slot holds no 8-bit RGB picture or the
// geometry tables cannot be had.
int MP_RunPictureOverlay(int firstSlot, int lastSlot, bool cover, int width, int height, uint16_t *source,
                         uint16_t *destination, MP_Params *params, MP_JobWorker plain, MP_JobWorker blended);
