// The chunked band pattern of the camera-image kernels: the rows are cut
// into max(1, height / (64 T)) chunks of T x multiplier bands each (T the
// engine thread count), the bands of a chunk run on the task pool and are
// waited for before the next chunk starts.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstddef>

// Bands per chunk are multiplied by this; no operation changes it.
constexpr int MP_BandMultiplier = 1;
// The geometry correction keeps one counter per band: at most this many.
constexpr int MP_RAW_MAX_BANDS = 64;

// Bytes of the scratch image and of the final copy: the workers write packed
// RGB16 pixels, so that is the size whatever the caller's bytes per pixel say.
inline size_t MP_rawImageBytes(int width, int height) { return (size_t)width * (size_t)height * 6; }

// Bands per chunk for `threads` threads, at most `limit` (0: no limit).
int MP_rawBandsPerChunk(int threads, int limit);

// Runs `worker` over `height` rows chunk by chunk: copies of `templateJob`
// with y_begin / y_end, band (index within its chunk) and band_count set.
// After each chunk `afterChunk` (when set) is called with the template (so
// it reads the call's block) and the chunk's end row; when it returns false
// the remaining chunks are skipped.
using MP_RawChunkDone = bool (*)(const MP_Job &templateJob, int endRow, int height);
void MP_runRawChunks(MP_JobWorker worker, MP_Job templateJob, int height, int bandLimit, MP_RawChunkDone afterChunk);
