// The selective painter's block for the pipeline, as the post-processing
// snapshot takes it on the GUI thread before a run. The painter window lives
// above every room that fills the snapshot, so the program hands in a
// provider that asks it; the pipeline itself never calls the window.
#pragma once

#include <functional>

struct SSePa_CalcParams;

// Returns the window's block for outside use (its masks, no image).
using SelectivePainterBlockProvider = std::function<SSePa_CalcParams()>;

// Installs the provider; an empty one removes it.
void SetSelectivePainterBlockProvider(SelectivePainterBlockProvider provider);
// The provider's block, or an empty block (no mask) when none is installed.
// GUI thread only.
SSePa_CalcParams SelectivePainterExternalBlock();
