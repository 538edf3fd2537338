// The settings LightBorder and FaultExposure share: a frame-like light shape
// stretched over the whole image, its halo as strong as "Aura".
#pragma once

#include "engine/kernels/structure/StructureFrame.h"

// Fills the block and the run from the record: turn 0.5 - Winkel, power
// exponent 1 + 1.2 Intensität, hue Farbton - 0.5, saturation 2 Sättigung - 1,
// pass 1 at intensity 3 Aura with opacity 1, blur radius trunc(min(width,
// height) * 0.3 * 0.5 * 3 Aura) over 4 passes, the no-floor workers.
void MP_ReadLightBorderRun(int width, int height, const MP_Params &p, StructureBlock &block, SLightLayerRun &run);
