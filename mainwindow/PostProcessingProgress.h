// The progress window of a full-size post-processing run, prepared the same
// way by every trigger: step 5 for the run itself, then 12 (DeNoise
// optimizer), 13 (the other optimizers) and 44 (virtual detail) when the
// post-processing dock has them switched on, in this order.
#pragma once

#include "gui/toolkit/ProgressThread.h"

#include <vector>

// The step codes of a run, in the order they are registered.
std::vector<int> PostProcessingProgressCodes(bool deNoise, bool otherOptimizer, bool virtualDetail);

// Registers `codes` with the active progress scope, gives step 5 its text and
// the window its title "Tonemapping".
void RegisterPostProcessingProgress(const std::vector<int> &codes);

// A progress scope of codes.size() steps with the given show delay, the
// codes registered; the window goes when the object goes.
class CPostProcessingProgress
{
public:
    CPostProcessingProgress(const std::vector<int> &codes, int showDelayMs);
    CPostProcessingProgress(const CPostProcessingProgress &) = delete;
    CPostProcessingProgress &operator=(const CPostProcessingProgress &) = delete;

private:
    HDRProgressThread m_Progress;
};
