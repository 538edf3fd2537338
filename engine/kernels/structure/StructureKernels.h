// Drivers of the structure operators (texture overlays: dust, film frame,
// projection, texture vignette, relief and micro-structure). Each takes the
// whole image, RGB16 source and destination (which may be one buffer), their
// bytes per pixel and the operator's parameter record, and returns an engine
// code. What the structure and light-shape operators share is in
// StructureFrame.h.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>
