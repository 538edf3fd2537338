/*
 * Runs merge weight calls in phases over one process-wide block: setup derives the settings, table
 * bands fill lookup tables, plane bands prepare per-pixel data, and final bands write the weights.
 * The workers get a pointer to that block, so whatever a driver changes between phases is seen by
 * the next one, and only one call may run at a time. Work memory belongs to the driver's own
 * scope; the block merely borrows its address, which is cleared before the driver returns.
 */
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/kernels/common/MP_WindowExtent.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <algorithm>
#include <cstring>

int32_t MP_HDRDiffLut[MP_HDR_SYMMETRIC_SIZE];
MergeWeightBlock MP_HDRBlock;

namespace
{
MP_Job blockJob()
{
    MP_Job job;
    job.block = &MP_HDRBlock;
    return job;
}
} // namespace

// Must run before any phase and before a driver attaches its memory, because it clears the plane,
// table and power pointers. The constant and focus stack fields are not touched and keep their
// previous values.
void MP_setupMergeWeightBlock(int width, int height, const uint16_t *source, uint16_t *destination,
                              const MP_Params &params, float bpRange)
{
    MergeWeightBlock &b = MP_HDRBlock;
    b.width = width;
    b.height = height;
    b.source = source;
    b.destination = destination;
    b.plane = b.plane2 = nullptr;
    b.weightTable = nullptr;
    b.power = nullptr;
    // The cube makes 0.5 the neutral setting: 0.5 gives 1, 0.25 gives 0.125 and 1 gives 8.
    b.W = MP_Pow(2.0f * params.p[2][0], MP_HDR_WEIGHT_POWER);
    b.D = params.p[3][0];
    b.E = params.p[5][0];
    // The added 0.001 keeps the power above 0 when the setting is 1; with the default range a
    // setting of 0 gives 1.991.
    b.bp = (1.0f - params.p[1][0]) * bpRange + 0.001f;
    const float lum[3] = {params.lumr, params.lumg, params.lumb};
    for (int c = 0; c < 3; ++c) {
        b.lum[c] = lum[c];
        // The two scales differ at white: a lone weight of 1 maps 65535 to 65531 here, but to
        // 65535 with the full form below.
        b.lum14[c] = MP_TruncToInt(lum[c] * 16383.0f);
        b.lumFull[c] = MP_TruncToInt(lum[c] * 16384.0f);
    }

    // Radius and step. Limited before the conversion (a record read from a
    // file can hold anything); a step of 0 would never advance the walk.
    const float raw = params.p[0][0] * (float)MP_MAX_HDR_KERNELSIZE * params.previewscalingfactor *
                      params.unit_kernel_multiplier;
    // NaN fails both comparisons and ends as 0.
    const int k = raw >= (float)MP_KERNEL_WEIGHT_RADIUS ? MP_KERNEL_WEIGHT_RADIUS : (raw > 0.0f ? (int)raw : 0);
    b.radius0 = k;
    b.step = std::max(1, MP_calcLoopstep(params.loopstep, k, &params));
    // Rounded down to a multiple of the step, so 23 with step 4 becomes 20. A result of 0 is
    // raised to 1, which also keeps the division in the spatial weights valid.
    b.radius = std::max(1, k - k % b.step);
    MP_calcWindowHalfWidths(params, b.radius, b.halfWidth);
}

void MP_runMergeTableBands(MP_JobWorker worker, int size)
{
    MP_RunBands(worker, blockJob(), size, MP_UI_GetThreadCount());
}

namespace
{
// The rows [job.y_begin, + rows) in small chunks handed to whichever of the
// thread count's jobs comes free, each chunk run as that job's band (the
// focus-stack workers keep a scratch row per band).
void mergeWeightFrameChunks(MP_JobWorker worker, MP_Job job, int rows)
{
    const int threads = MP_UI_GetThreadCount();
    job.band_count = threads;
    MP_RunRowChunksInBands(worker, job, rows, MP_RowChunkSize(rows, threads), threads);
}
} // namespace

void MP_runMergePlaneBands(MP_JobWorker worker)
{
    mergeWeightFrameChunks(worker, blockJob(), MP_HDRBlock.height);
}

int MP_runMergeFinalBands(MP_JobWorker worker, bool readsSource)
{
    MergeWeightBlock &b = MP_HDRBlock;
    const size_t pixels = (size_t)b.width * (size_t)b.height;
    // Weights written into the source would be read as colours by later rows.
    uint16_t *const destination = b.destination;
    const auto *srcBegin = reinterpret_cast<const char *>(b.source);
    const auto *dstBegin = reinterpret_cast<const char *>(destination);
    // Compares byte ranges, 6 bytes per source pixel against 2 per weight. For 100 pixels, a
    // destination starting 600 bytes after the source is clear of it, while one starting at 598
    // overlaps.
    const bool overlap = readsSource && dstBegin < srcBegin + pixels * 6 && srcBegin < dstBegin + pixels * 2;
    MP_WorkBlock result;
    if (overlap) {
        if (!result.acquire(pixels * sizeof(uint16_t)))
            return MP_OUTOFMEMORY;
        // The workers take their output address from the block, so redirecting it here is enough.
        // It happens only after the memory is obtained, so a failure leaves the block unchanged.
        b.destination = result.as<uint16_t>();
    }
    // All rows at once: no wait between groups of rows.
    mergeWeightFrameChunks(worker, blockJob(), b.height);
    if (overlap) {
        std::memcpy(destination, result.data(), pixels * sizeof(uint16_t));
        b.destination = destination;
    }
    return MP_SUCCESS;
}

void MP_fillMergeSpatialWeights()
{
    MergeWeightBlock &b = MP_HDRBlock;
    // A window row can be wider than the radius, so the table has to reach the widest half width
    // or the window walk would read weights that were not filled.
    int reach = b.radius;
    for (int ky = -b.radius; ky <= b.radius; ++ky)
        reach = std::max(reach, b.halfWidth[MP_KERNEL_WEIGHT_RADIUS + ky]);
    b.weightRadius = std::min(reach, MP_KERNEL_WEIGHT_RADIUS);
    b.weightScale = 1.0f / ((float)b.radius * (float)b.radius);
    // A radius below 5 means at most 9 rows.
    MP_RunKernelWeightRows(blockJob(), b.radius, b.radius < 5 ? 1 : std::min(16, MP_UI_GetThreadCount()));
}

namespace
{
// The index form is a template argument, so the choice is fixed per instance rather than made for
// each pixel. Both forms stay within 0 to 65535, the size of the table.
template <MergePointIndex Index> void pointRows(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const uint16_t *table = b.weightTable;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *src = b.source + (size_t)y * (size_t)b.width * 3;
        uint16_t *dst = b.destination + (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *c = src + 3 * x;
            dst[x] = table[Index == MergePointIndex::MaxChannel ? std::max(c[0], std::max(c[1], c[2]))
                                                                : MP_mergeLumIndex(b.lum14, c)];
        }
    }
}
} // namespace

int MP_runMergePointTable(MP_JobWorker tableJob, MergePointIndex index, int width, int height,
                          const uint16_t *source, uint16_t *destination, const MP_Params &params)
{
    MP_setupMergeWeightBlock(width, height, source, destination, params);
    MP_WorkBlock table;
    if (!table.acquire(65536 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    // Attached only after the setup, which would clear it again, and before the table job, which
    // writes through this pointer.
    MP_HDRBlock.weightTable = table.as<uint16_t>();
    MP_runMergeTableBands(tableJob);
    const int rc = MP_runMergeFinalBands(index == MergePointIndex::MaxChannel ? pointRows<MergePointIndex::MaxChannel>
                                                                              : pointRows<MergePointIndex::Luminance14>,
                                         true);
    MP_HDRBlock.weightTable = nullptr; // goes back with the block
    return rc;
}

// Expects the block to be set up already, since the plane size comes from its width and height.
// The spatial weights may be filled as late as this because only the final phase needs them.
int MP_runMergePhases(const SMergePhases &phases)
{
    MergeWeightBlock &b = MP_HDRBlock;
    MP_WorkBlock plane;
    if (!plane.acquire((size_t)phases.planeBytesPerPixel * (size_t)b.width * (size_t)b.height))
        return MP_OUTOFMEMORY;
    b.plane = plane.data();
    MP_runMergeTableBands(phases.tableJob);
    MP_runMergePlaneBands(phases.planeJob);
    if (phases.spatialWeights)
        MP_fillMergeSpatialWeights();
    const int rc = MP_runMergeFinalBands(phases.finalJob, phases.readsSource);
    b.plane = nullptr; // goes back with the block
    return rc;
}

void MP_JobMergeTonedPlane(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    uint16_t *plane = static_cast<uint16_t *>(b.plane);
    // Rows are contiguous, so one flat index covers the band. The table must be filled beforehand,
    // and only the low 16 bits of its entry are kept.
    for (size_t p = (size_t)job.y_begin * (size_t)b.width; p < (size_t)job.y_end * (size_t)b.width; ++p)
        plane[p] = (uint16_t)MP_SharedIntLut[MP_mergeLumIndex(b.lumFull, b.source + 3 * p)];
}
