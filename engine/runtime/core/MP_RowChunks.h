// The band pattern with rows handed out on demand: the rows are cut into
// small chunks in order, and each of a few jobs on the band pool takes the
// next chunk as soon as it has finished its last. A job that starts late, is
// preempted or meets costlier rows simply takes fewer chunks, so no thread
// sits idle at the wait while one band straggles, and one wait covers many
// rows. For row workers whose rows are independent (each row read from the
// source, written once): the chunking changes which thread computes a row,
// never its bytes.
#pragma once

#include "engine/runtime/core/MP_Params.h"

struct SRowChunks
{
    int chunks = 0;       // chunks run
    bool stopped = false; // `stop` answered true, so chunks were left undone
};

// Runs `worker` over the rows [templateJob.y_begin, y_begin + rows) in chunks
// of `chunkRows` rows (the last one may be shorter) on min(jobs, chunk count)
// jobs. Each chunk's job is a copy of the template with the chunk's
// y_begin/y_end, band = the chunk index and band_count = the chunk count.
// `stop` (null: none) is asked before every chunk; once it answers true no
// further chunk starts. Runs as (or inside) an engine operation on `group`.
SRowChunks MP_RunRowChunks(MP_JobWorker worker, const MP_Job &templateJob, int rows, int chunkRows, int jobs,
                           bool (*stop)() = nullptr, int group = 0);

// Chunks whose bounds the caller gives: chunk i covers the rows [end(i - 1),
// end(i)), end(-1) being the template's y_begin; an empty chunk is skipped
// (not run, not counted). `end` must not fall.
struct SRowChunkSplit
{
    int count = 0;
    int (*end)(const void *context, int chunk) = nullptr;
    const void *context = nullptr;
};

// The chunks of `split` on demand for workers written for fixed bands: job j
// (0 .. jobs - 1) runs every chunk it takes as band j, band_count as the
// template has it, so what a worker keeps per band (a row buffer at band *
// stride) stays its own and is never used by two threads at once; only
// y_begin/y_end change from chunk to chunk. For workers whose bytes do not
// depend on which band runs a row and that carry nothing from one call to
// the next. `stop` and `group` as above.
SRowChunks MP_RunRowChunkSplitInBands(MP_JobWorker worker, const MP_Job &templateJob, const SRowChunkSplit &split,
                                      int jobs, bool (*stop)() = nullptr, int group = 0);

// MP_RunRowChunks' even chunks, each run as band j of the job j (0 .. jobs -
// 1) that takes it, band_count as the template has it: for workers written
// for fixed bands that keep a scratch row per band, as with the split above.
SRowChunks MP_RunRowChunksInBands(MP_JobWorker worker, const MP_Job &templateJob, int rows, int chunkRows, int jobs,
                                  bool (*stop)() = nullptr, int group = 0);

// Rows per chunk for `rows` rows on `jobs` jobs: about eight chunks per job,
// at most 8 rows (one chunk of a costly warp on 24 megapixels is under a
// millisecond, so the last one finishes soon after the others), at least 1.
int MP_RowChunkSize(int rows, int jobs);

// The common case: MP_RunRowChunks on the engine thread count, chunks of
// MP_RowChunkSize rows, no stop.
SRowChunks MP_RunRowChunksDefault(MP_JobWorker worker, const MP_Job &templateJob, int rows);

// Zeroes `bytes` bytes at `data` on the band pool, a megabyte per row. Memory
// that was never written takes a page fault on every page's first write,
// which costs far more than the clearing itself; the faults of several
// threads run side by side. Less than two megabytes are cleared here.
void MP_MT_ClearBytes(void *data, size_t bytes);
