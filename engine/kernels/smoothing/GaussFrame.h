// What the Gauss smoothing drivers share: the blurred source as effect image
// and the row passes that turn it into the result, and the plain worker that
// copies the effect image into the destination (vignette reduction ends with
// it too).
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

// Row worker: copies rows y_begin .. y_end - 1 of the block's effect image
// into its target (both RGB16, width pixels a row).
void MP_calcPixelGaussSmooth_Rows(MP_Job job);

// One Gauss driver as the frame runs it.
struct SGaussKernel
{
    MP_JobWorker plain;   // reads source and effect, writes target
    MP_JobWorker blended; // the same with layer method, opacity and geometry row 2
    // The plain worker's result is the effect image itself: the blur then
    // writes the destination directly, with the effect image as its
    // temporary, and no row pass runs.
    bool plainIsEffect;
};

// Runs a Gauss driver: blur size from row 0 (MP_OpBlurSize), combo row 1,
// geometry row 2, four passes of MP_MT_BlurRGB16 into the effect image (a
// work block of the call's), then the plain or blended worker in row passes
// with progress after every pass. Source and destination may be one buffer.
// MP_OUTOFMEMORY, the destination untouched, when the effect image, the
// geometry tables or the blur's work memory cannot be had.
int MP_runGaussKernel(const SGaussKernel &kernel, int width, int height, const uint16_t *source,
                      uint16_t *destination, MP_Params *params);
