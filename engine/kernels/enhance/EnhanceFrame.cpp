#include "engine/kernels/enhance/EnhanceFrame.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_SteppedWindow.h"
#include "engine/kernels/common/MP_WindowExtent.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cmath>

namespace
{
float weightScale(bool gauss, int radius)
{
    const float r = (float)radius;
    return gauss ? 65535.0f / (r * 2.0f * r) : 1.0f / (float)(radius * radius);
}
} // namespace

bool MP_chooseEHFullWorker(const MP_Params &params, int comboRow)
{
    return params.geometry_needed != 0 || MP_TruncToInt(params.p[comboRow][0]) > 0 || params.p[comboRow][1] * 0.01f < 1.0f;
}

void MP_fillEHReciprocal(const MP_Job &job)
{
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float w = 1.0f / ((float)i * MP_FROM16 + MP_EPSILON);
        MP_EHReciprocalLut[MP_EH_TABLE_CENTRE + i] = w;
        MP_EHReciprocalLut[MP_EH_TABLE_CENTRE - i] = w;
    }
}

void MP_fillEHSignedPower(const MP_Job &job, float exponent)
{
    const bool root = exponent == 0.5f;
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * MP_FROM16;
        const float v = root ? sqrtf(x) : powf(x, exponent);
        MP_EHSignedLut[MP_EH_TABLE_CENTRE + i] = v;
        MP_EHSignedLut[MP_EH_TABLE_CENTRE - i] = -v;
    }
    // sign(0) = 0: no difference counts as none, also for an exponent at or
    // below 0 from a record outside the slider range (0 to such a power is
    // infinite).
    if (job.y_begin == 0 && job.y_end > 0)
        MP_EHSignedLut[MP_EH_TABLE_CENTRE] = 0.0f;
}

int MP_runEnhanceKernel(const SEnhanceKernel &kernel, int width, int height, const uint16_t *source,
                        uint16_t *destination, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS; // no pixel to enhance (and no rows to report progress over)
    MP_EngineOperationScope scope(0);
    const MP_Params &p = *params;
    const size_t pixels = (size_t)width * (size_t)height;
    const int threads = MP_UI_GetThreadCount();
    const int bands = kernel.capBands ? std::min(16, threads) : threads;

    // 1. Radius and loop step; the luminance plane and, in panorama mode, the
    // wrap table.
    const SWindowRadius r = MP_calcWindowRadius(p);
    // The plane, the block and the job template are the call's own: a run
    // started inside one of its progress reports has its own.
    MP_WorkBlock planeBlock;
    if (!planeBlock.acquire(pixels * 2))
        return MP_OUTOFMEMORY;
    uint16_t *plane = planeBlock.as<uint16_t>();
    EnhanceJobBlock b;
    b.sizex = width;
    b.sizey = height;
    b.radius = r.radius;
    b.step = r.step;
    b.panorama = MP_UI_GetPanoramaMode() != 0;
    // The footprint half-widths, limited to the weight table: no window reads
    // past offset 500, even where the runner's odd footprint reaches 501.
    b.columnReach = MP_calcWindowHalfWidths(p, b.radius, b.halfWidth);
    // Made once here rather than in every band, so that the bands allocate
    // nothing.
    MP_WorkBlock wrapBlock;
    b.wrap = nullptr;
    if (b.panorama && !(b.wrap = MP_FillSteppedWrap(wrapBlock, width, b.columnReach)))
        return MP_OUTOFMEMORY;

    // 2. Geometry sets. Without their tables the record would say "no set"
    // and the effect would cover the whole image: a failure, not a success.
    if (MP_prepareGeometrySets(width, height, kernel.geometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 3. Luminance plane, from the record's weights.
    MP_runLuminancePlane(MP_JobLuminancePlane, width, height, source, plane, nullptr, params);

    b.layertype = MP_TruncToInt(p.p[kernel.comboRow][0]);
    b.layeropa = p.p[kernel.comboRow][1] * 0.01f;
    b.geometryrow = kernel.geometryRow;
    b.source = source;
    b.dest = destination;
    b.lumplane = plane;
    kernel.fillSlots(b, p);
    MP_Job templateJob;
    templateJob.params = params;
    templateJob.block = &b;

    // 4. Kernel weight rows -r..r, out to every column a window row reads.
    b.weightScale = weightScale(kernel.gaussWindow, r.radius);
    b.weightRadius = std::min(std::max(r.radius, b.columnReach), MP_MAX_EH_KERNELSIZE);
    MP_RunKernelWeightRows(templateJob, r.radius, bands);

    // 5. The kernel's tables over the indices 0..65535.
    MP_Job tableJob = templateJob;
    tableJob.y_begin = 0;
    MP_RunBands(kernel.tableJob, tableJob, 65536, bands);

    // 6.-7. Worker choice and the row passes with progress.
    const MP_JobWorker worker = MP_chooseEHFullWorker(p, kernel.comboRow) ? kernel.fullWorker : kernel.fastWorker;
    // About 64 rows per band: max(1, height / (64 T)) passes of T bands each.
    MP_OpRunFixedPasses(worker, templateJob, height, std::max(1, height / (64 * threads)));
    return MP_SUCCESS;
}
