// The denoise and sharpen frame: what every driver of the family shares. A
// kernel describes itself (geometry row, layer row, LUT job, its plain and
// blended workers, progress cadence, how it fills its block slots) and the
// frame runs it: scratch buffer, geometry sets, LUT jobs, the choice of
// worker, the row passes and the copy back into the destination.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

#include <cstdint>

// The family's parameter block, one per call on the frame's stack (the
// common members come from MP_OpBlock; `target` is the call's scratch image
// the workers write). Filled before any band starts, only read by the jobs.
struct DenoiseJobBlock : MP_OpBlock
{
    float noiseFactor = 0.0f; // p[0][0] of the average denoise
    float strength = 0.0f;    // sub-steps: p[0][0]
    float weight = 0.0f;      // sub-steps: p[1][0]
    bool panorama = false;    // windows wrap around the left and right edges
    bool windowOnly = false;  // the plain result is the window's own value (see afterTables)
    // In place, for a kernel that writes the destination itself: per band
    // index three rows where a band's results wait until no window of the
    // band reads their input rows any more; an image-sized buffer holding
    // each band's first and last result rows, whose input rows the windows
    // of the neighbouring bands read, and per row a mark where it holds one.
    // Null otherwise: the workers write `target` directly.
    uint16_t *rowRing = nullptr;
    uint16_t *heldRows = nullptr;
    uint8_t *heldMarks = nullptr;
};

// How many LUT jobs a kernel cuts its tables into.
enum class DenoiseLutJobs
{
    ThreadCount,     // T
    AtMostSixteen,   // min(16, T)
};

// One denoise or sharpen kernel as the frame runs it.
struct SDenoiseKernel
{
    int geometryRow;
    int layerRow;                    // -1: no layer method and opacity
    MP_JobWorker lutJob;             // null: no tables
    DenoiseLutJobs lutJobs;
    MP_JobWorker plainWorker;
    MP_JobWorker blendWorker;
    int progressEvery;               // report after passes j with j % progressEvery == 0
    void (*fillSlots)(DenoiseJobBlock &, const MP_Params &); // the kernel's own slots, before the LUT jobs
    void (*afterTables)(DenoiseJobBlock &);                  // null, or the kernel's look at its finished tables
    // The workers read only source rows y - 1 .. y + 1 (clamped) for row y
    // and can write the destination themselves, through the row ring and
    // the held rows in place (see DenoiseJobBlock): no scratch image and no
    // copy back.
    bool writesDestination;
};

// Runs `kernel` as the driver of its name. Returns MP_SUCCESS, or
// MP_OUTOFMEMORY with the destination untouched when the scratch buffer, the
// geometry tables or the row ring cannot be had. After an abort the
// destination keeps its input (the scratch rows of bands never started hold
// stale data); for a kernel that writes the destination itself, the rows of
// the bands never started keep it.
int MP_runDenoiseKernel(const SDenoiseKernel &kernel, int width, int height, const uint16_t *source,
                        uint16_t *destination, MP_Params *params);
