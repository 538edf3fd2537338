// The colour window's pipeline block, as the post-processing snapshot takes
// it on the GUI thread before a run. The window lives above every room that
// fills the snapshot, so the program hands in a provider that asks it; the
// pipeline itself never calls the window.
#pragma once

#include <functional>

struct SColorModuleCalcParams;

// Returns the engine part of the window's eEXTERNAL block (no image).
using ColorModuleBlockProvider = std::function<SColorModuleCalcParams()>;

// Installs the provider; an empty one removes it.
void SetColorModuleBlockProvider(ColorModuleBlockProvider provider);
// The provider's block, or a block without any layer when none is installed.
// GUI thread only.
SColorModuleCalcParams ColorModuleExternalBlock();
