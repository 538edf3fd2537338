// The operator loop of CPostProcessing::Process: every active operator of the
// stack in order, with its precalc smoothing, its kernel (chosen by family:
// tone mapping with repeats, unprocessed-image kernels, the split
// high-definition denoise passes, or a plain run), its black/white follow-up
// and the mask blend of operators after a mask operator.
#pragma once

#include <cstdint>

class CPostProcessing;
class IKernelRunner;
struct SPostProcessingSettings;

struct SOperatorLoopRun
{
    const CPostProcessing &record;
    const SPostProcessingSettings &settings; // luminance weights as the run set them
    IKernelRunner &runner;
    uint16_t *buffer; // RGB16, developed in place
    int width;
    int height;
    bool preview;
    float previewScale;
    // The image as it entered the run; null when no operator needs it or the
    // copy could not be had (those kernels are then refused by the runner).
    const uint16_t *unprocessed;
};

// Runs the loop; returns the progress divisor it used (active operators, at
// least 1).
int MP_RunOperatorLoop(const SOperatorLoopRun &run);
