/*
 * Cuts the rows into chunks of bands, starts a task for each band that has rows, and waits before
 * the callback decides whether to go on.
 */
#include "engine/kernels/raw/RawFrame.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <cstdint>

int MP_rawBandsPerChunk(int threads, int limit)
{
    const int bands = std::max(1, threads) * MP_BandMultiplier;
    return limit > 0 ? std::min(bands, limit) : bands;
}

void MP_runRawChunks(MP_JobWorker worker, MP_Job templateJob, int height, int bandLimit, MP_RawChunkDone afterChunk)
{
    const int threads = std::max(1, MP_UI_GetThreadCount());
    // Integer division: 1000 rows on 4 threads give 1000 / 256 = 3 chunks, and a short image still
    // gets one.
    const int chunks = std::max(1, height / (threads * 64));
    const int bands = MP_rawBandsPerChunk(threads, bandLimit);
    const int64_t h = height;
    int begin = 0;
    for (int j = 0; j < chunks; ++j) {
        // Band k of chunk j ends at floor(k H / (B K) + j H / K), computed
        // exactly in integers: (H (k + j B)) / (B K).
        for (int k = 1; k <= bands; ++k) {
            const int end = (int)std::min<int64_t>(h * (k + (int64_t)j * bands) / ((int64_t)bands * chunks), h);
            // With fewer rows than bands some ends coincide; such a band gets no task, so its
            // index goes unused.
            if (end <= begin)
                continue;
            MP_Job job = templateJob;
            job.y_begin = begin;
            job.y_end = end;
            job.band = k - 1;
            job.band_count = bands;
            StartTask(worker, job);
            begin = end;
        }
        WaitForTasks();
        if (afterChunk != nullptr && !afterChunk(templateJob, begin, height))
            return;
    }
}
