// The driver frame of the soft members that follow soft contrast (soft
// contrast, soft detail, astro detail): the plane, and where a member blurs
// through it the blur temporary, in a work block of the call's; the per-pixel
// luminance weights in work memory while the option is on; the soft steps;
// the kernel's full progress at the end and on failure.
#pragma once

#include "engine/kernels/common/MP_SoftSteps.h"

// Runs `plan` on `block` (image, strength, layer settings and geometry row
// filled by the member). `temporaryInScratch`: the call's block holds the
// blur temporary after the plane (4 bytes per pixel), else only the plane (2)
// and the blur takes its own. MP_OUTOFMEMORY, the destination untouched, when
// a buffer cannot be had.
int MP_runSoftDriver(const MP_SoftPlan &plan, MP_SoftBlock &block, MP_Params *params, bool temporaryInScratch,
                     int sourceBytesPerPixel, int destinationBytesPerPixel);
