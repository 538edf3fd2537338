// What erosion and dilation share: the driver (passes over a pass image, the
// final blend) and the pass worker, which differ only in the direction of the
// luminance comparison.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// One pass of erosion (dilate false) or dilation over rows y_begin .. y_end - 1
// of the job's block: reads the pass image (its luminance worked out on the
// way), writes the result image.
void MP_MorphPassRows(const MP_Job &job, bool dilate);

// The driver of both: `rows` is the pass worker of the operator.
int MP_runMorphKernel(MP_JobWorker rows, int width, int height, const uint16_t *source, uint16_t *destination,
                      MP_Params *params);

// The final blend of erosion and dilation: the source with the result image
// by layer method, opacity and geometry row 4, the formula of
// MP_JobCompositeRow4, which it is.
void MP_JobMorphCompositeRow(MP_Job job);
