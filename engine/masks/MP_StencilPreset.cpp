/*
 * Turns a preset number into ring sampling values held in one process-wide variable, which each
 * search copies before building its pattern.
 */
#include "engine/masks/MP_StencilPreset.h"

SStencilSearchPreset MP_StencilSearchPreset;

void MP_UI_SetStencilPreset(int preset)
{
    // Keep at least two rings and outer >= inner: buildPattern divides by rings - 1 and
    // bounds-checks only the outer sample.
    SStencilSearchPreset p;
    if (preset <= 0 || preset == 100)
        p = {3, 0.75f, 1.0f, 0.2f}; // the texture creator's default
    else if (preset == 1)
        p = {5, 0.75f, 1.0f, 0.25f};
    else if (preset == 2)
        p = {7, 0.75f, 1.0f, 0.3f};
    else if (preset == 3)
        p = {9, 0.75f, 1.1f, 0.35f};
    else if (preset == 4)
        p = {11, 0.75f, 1.2f, 0.4f};
    else if (preset == 99)
        p = {2, 0.75f, 1.0f, 0.1f};
    else
        return; // unknown numbers keep the preset in force
    MP_StencilSearchPreset = p;
}
