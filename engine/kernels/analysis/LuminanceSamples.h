// The measurements of the analysis kernels that place curve points or levels
// from the image's brightness: a sparse grid of 14-bit luminance samples,
// counted on the calling thread (a small fraction of one pass over the
// image), and the search for the bin at which a count is reached (medians,
// clip levels).
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

constexpr int MP_LUMINANCE_SAMPLE_BINS = 16384;

// Clears `histogram` (MP_LUMINANCE_SAMPLE_BINS counts) and counts the bin
// (R wr + G wg + B wb) >> 16, w = trunc(weight * 16383) of the record's
// luminance weights, of every `step`-th pixel (columns 0, step, 2 step, ...)
// of every `step`-th row (rows 0, step, ...). Returns the number of samples.
int64_t MP_countLuminanceSamples(int width, int height, const uint16_t *source, const MP_Params &params, int step,
                                 uint32_t *histogram);

// The first bin at which the running count of `histogram` (`bins` counts)
// reaches `goal`; `notFound` when none does (an empty histogram). A goal
// below 1 counts as 1: a goal of 0 would be met by bin 0 whatever the image
// holds, so that the median of a single sample would read as black.
int MP_findCountBin(const uint32_t *histogram, int bins, int64_t goal, int notFound);
