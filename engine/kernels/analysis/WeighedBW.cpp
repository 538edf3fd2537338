#include "engine/kernels/analysis/WeighedBW.h"

#include "engine/kernels/analysis/AnalysisBlend.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_AnalysisRows.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cstddef>

namespace
{
constexpr int kWeighedBWComboRow = 1;
constexpr int kWeighedBWGeometryRow = 2;
constexpr size_t kStoreBytes = (size_t)MP_HISTOGRAM_BANDS * MP_HISTOGRAM_BINS * sizeof(uint32_t);
constexpr size_t kTableBytes = MP_HISTOGRAM_BINS * sizeof(uint16_t);
} // namespace

bool SWeighedBWMemory::acquireHistograms()
{
    return histograms.acquire(kStoreBytes);
}

bool SWeighedBWMemory::acquire()
{
    return acquireHistograms() && table.acquire(kTableBytes);
}

float MP_calcWeighedBWClipShare(float spread)
{
    // A spread outside 0..1 (or NaN) from a damaged record counts as its
    // nearest end; the slider keeps it inside.
    const float s = spread > 0.0f ? (spread < 1.0f ? spread : 1.0f) : 0.0f;
    const float m = s * s * 0.25f + 0.00005f;
    return m < 1.0f ? m : 1.0f;
}

SWeighedBWPoints MP_calcWeighedBWWalk(const uint32_t *histogram, int64_t values, float clipShare)
{
    SWeighedBWPoints points;
    const float reciprocal = 1.0f / (float)values;
    const float whiteShare = 1.0f - clipShare * 0.25f;
    uint64_t running = 0;
    for (int x = 0; x < MP_HISTOGRAM_BINS; ++x) {
        running += histogram[x];
        const float f = (float)running * reciprocal;
        if (f <= clipShare)
            points.black = (float)x / 65535.0f;
        // Set once: only the first level past the share counts (a white
        // point found at 65535 is 1 again and changes nothing).
        if (points.white == 1.0f && f > whiteShare)
            points.white = (float)x / 65535.0f;
    }
    return points;
}

void MP_countWeighedBWHistogram(int width, int height, const uint16_t *source, uint32_t *store)
{
    // An empty band still clears its histogram for the merge.
    MP_RunHistogramBands(MP_JobChannelHistogram, width, height, source, store, 1);
    MP_MergeHistogramBands(store, 1);
}

int MP_runWeighedBW(bool half, int width, int height, const uint16_t *source, uint16_t *destination,
                    MP_Params *params, SWeighedBWMemory &memory)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1.-4. The histogram and the points.
    uint32_t *store = memory.histograms.as<uint32_t>();
    MP_countWeighedBWHistogram(width, height, source, store);
    const int64_t values = (int64_t)width * height * 3;
    const SWeighedBWPoints points = MP_calcWeighedBWWalk(store, values, MP_calcWeighedBWClipShare(params->p[0][0]));

    // 5.
    MP_ReportKernelProgress(0.5f);

    // 6. Geometry sets and the choice of blend. Without their tables the
    // effect would cover the whole image: a failure, reported before the
    // record's points change.
    if (MP_prepareGeometrySets(width, height, kWeighedBWGeometryRow, params) == MP_OUTOFMEMORY) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    MP_FrameBlock block;
    MP_OpReadCombo(block, *params, kWeighedBWComboRow);
    const bool blended = MP_OpNeedsBlend(block, *params);

    // 7. The points for the caller, also when the stretch below fails.
    params->lummin = points.black;
    params->lummax = points.white;

    // 8.-9. The stretch: straight into the destination, or into the mix
    // image that the row passes then lay over the source.
    MP_WorkBlock mix;
    const bool haveMemory = (!blended || mix.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t))) &&
                            (memory.table || memory.table.acquire(kTableBytes));
    if (!haveMemory) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    uint16_t *stretched = blended ? mix.as<uint16_t>() : destination;
    uint16_t *table = memory.table.as<uint16_t>();
    if (half)
        MP_calcPixelbwpointHalfWithTable(width, height, source, stretched, params, table);
    else
        MP_calcPixelbwpointWithTable(width, height, source, stretched, params, table);
    if (blended) {
        // The plain opacity mix in fixed point unless a layer method or a
        // geometry set needs the compositing worker.
        const MP_JobWorker worker =
            params->geometry_needed != 0 || block.layerMethod != 0 ? MP_JobCompositeRow2 : MP_JobOpacityMixRow;
        MP_runAnalysisBlend(worker, kWeighedBWComboRow, width, height, source, stretched, destination, *params);
    }

    // 10.
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}

int MP_runWeighedBWDriver(bool half, int width, int height, const uint16_t *source, uint16_t *destination,
                          MP_Params *params)
{
    SWeighedBWMemory memory;
    if (!memory.acquireHistograms())
        return MP_OUTOFMEMORY;
    return MP_runWeighedBW(half, width, height, source, destination, params, memory);
}
