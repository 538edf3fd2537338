// The start shared by the light operators that draw into the image (rain,
// snow) and, when blended, lay the drawing over the source afterwards.
#pragma once

#include "engine/runtime/core/MP_WorkMemory.h"

#include <cstdint>

// Takes the scratch copy of the source the blended composite reads into
// `scratch`, a block the caller holds for the whole call (only when `blend`;
// it holds nothing otherwise), then copies the source into a
// distinct destination, where the drawing goes: the caller's source is never
// written. False, nothing written, when the scratch copy cannot be had.
bool MP_LightStartDrawing(const uint16_t *source, uint16_t *destination, int width, int height, bool blend,
                          MP_WorkBlock &scratch);
