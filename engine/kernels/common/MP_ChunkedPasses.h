// The frame's row passes for workers whose rows are independent, with the
// rows of the passes between two progress reports handed out on demand in
// small chunks (MP_RowChunks.h) instead of one fixed band per thread and
// pass. The rows, the progress reports (when and with which value) and the
// abort rule are those of MP_OpRunPasses; only the waits between passes that
// report nothing are gone, and a slow band no longer holds up every pass.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

// MP_OpRunPasses with chunks: the rows up to the end of each reporting pass
// (pass q with q mod reportEvery = 0, and the last pass) run as one chunked
// run, then the report. `started` counts the chunks run; while the abort flag
// is set no chunk starts (`aborted`, its rows unwritten). The worker must not
// rely on its band index or on the band bounds of MP_OpRunPasses.
SOpBands MP_OpRunChunkedPasses(MP_JobWorker worker, const MP_Job &templateJob, int height, int passes,
                               int reportEvery);

// MP_OpRunPasses' runner: the bands of MP_OpRunPassesInBands' split at the
// thread count T (the same rows per call, the same count), handed out on
// demand between two reports; each runs as band j (0 .. T - 1) of the job
// that takes it, band_count as the template has it. A worker keeps its
// per-band buffers; it must not rely on which rows a band index gets or
// carry anything from one call to the next.
SOpBands MP_OpRunPassesOnDemand(MP_JobWorker worker, const MP_Job &templateJob, int height, int passes,
                                int reportEvery);

// Stripes of rows with the rows of each stripe handed out on demand in small
// chunks: S = max(1, trunc(sqrt(width * height) / (T * 64))) * stripeFactor
// stripes, stripe k covering [trunc(k / S * height), trunc((k + 1) / S *
// height)), the last one ending at the height; progress (k + 1) / S after
// each stripe; no chunk starting while the abort flag is set (`aborted`). A
// chunk is whole rows (x_begin 0, x_end width, band_count as the template
// has it) and runs as band j of the job j that takes it, so a per-band
// scratch buffer stays one thread's. `started` counts the chunks run. For
// workers whose pixels are independent and that carry nothing from one call
// to the next.
SOpBands MP_OpRunStripesOnDemand(MP_JobWorker worker, const MP_Job &templateJob, int width, int height,
                                 int stripeFactor = 1);
