// The colour window's seams to the program: its pipeline block, as the
// post-processing snapshot takes it on the GUI thread before a run, and the
// picture it works on. The window lives above every room that
// fills the snapshot, so the program hands in a provider that asks it; the
// pipeline itself never calls the window.
#pragma once

#include <functional>

struct SColorModuleCalcParams;

#include <cstdint>

// Returns the engine part of the window's eEXTERNAL block (no image).
using ColorModuleBlockProvider = std::function<SColorModuleCalcParams()>;

// Installs the provider; an empty one removes it.
void SetColorModuleBlockProvider(ColorModuleBlockProvider provider);
// The provider's block, or a block without any layer when none is installed.
// GUI thread only.
SColorModuleCalcParams ColorModuleExternalBlock();

// The colour window's source picture: the main window's current
// post-processing result (RGB16) and its size, null and 0 x 0 when there is
// none. The program installs the main window's answer when it makes the
// colour window; without one there is no result.
using PostProcessingResultSource = std::function<uint16_t *(int &width, int &height)>;
void SetPostProcessingResultSource(PostProcessingResultSource source);
uint16_t *GetPostProcessingResult(int &width, int &height);
