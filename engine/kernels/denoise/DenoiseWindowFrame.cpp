#include "engine/kernels/denoise/DenoiseWindowFrame.h"

#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/kernelkit/MP_KernelWeights.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"

#include <algorithm>

SDenoiseWindowSize MP_calcDenoiseWindowSize(const SDenoiseWindowKernel &kernel, const MP_Params &params)
{
    // Limited before the conversion (NaN to 0): the row half-widths exist for
    // offsets -500..500 only, and a quality above 1 could ask for more.
    const float raw = params.p[0][0] * kernel.radiusScale / kernel.radiusDivisor * params.previewscalingfactor *
                      params.unit_kernel_multiplier;
    const int k0 = raw >= (float)MP_MAX_WINDOW_RADIUS ? MP_MAX_WINDOW_RADIUS : (raw > 0.0f ? (int)raw : 0);
    SDenoiseWindowSize size;
    switch (kernel.stepRule) {
    case DenoiseWindowStep::LoopStep:
        // A record with loop step 0 would give step 0 (a walk that never
        // advances); one wider than any window is one step.
        size.step = std::clamp(MP_calcLoopstep(params.loopstep, k0, &params), 1, 2 * MP_MAX_WINDOW_RADIUS + 1);
        size.radius = std::max(1, k0 - k0 % size.step);
        break;
    case DenoiseWindowStep::FourOrOne:
        size.radius = k0 - k0 % 4;
        size.step = size.radius < 1 ? 1 : 4;
        size.radius = std::max(1, size.radius);
        break;
    case DenoiseWindowStep::Four:
        size.radius = std::max(1, k0 - k0 % 4);
        size.step = 4;
        break;
    case DenoiseWindowStep::One:
        size.radius = std::max(1, k0);
        size.step = 1;
        break;
    }
    return size;
}

int MP_runDenoiseWindowKernel(const SDenoiseWindowKernel &kernel, int width, int height, const uint16_t *source,
                              uint16_t *destination, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS; // no pixel to filter (and no rows to report progress over)
    MP_EngineOperationScope scope(0);
    const size_t pixels = (size_t)width * (size_t)height;
    const SDenoiseWindowSize size = MP_calcDenoiseWindowSize(kernel, *params);

    // 1. Buffers, before anything is written: the result (a scratch image,
    // so that an in-place call reads only unfiltered neighbours), the
    // luminance plane and, in panorama mode, the wrap table. All are work
    // blocks of the call's own: a run started inside one of its progress
    // reports cannot overwrite them.
    uint16_t *result = destination;
    uint16_t *plane = nullptr;
    MP_WorkBlock planeBlock, scratchBlock;
    if (kernel.planeInScratch) {
        if (!scratchBlock.acquire(pixels * 8))
            return MP_OUTOFMEMORY;
        plane = scratchBlock.as<uint16_t>();
        result = plane + pixels;
    } else {
        if (!kernel.writesDestination) {
            if (!scratchBlock.acquire(pixels * 6))
                return MP_OUTOFMEMORY;
            result = scratchBlock.as<uint16_t>();
        }
        if (!planeBlock.acquire(pixels * 2))
            return MP_OUTOFMEMORY;
        plane = planeBlock.as<uint16_t>();
    }
    const bool copyBack = result != destination;

    DenoiseWindowJobBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.current = kernel.destinationIsCurrent ? destination : source;
    b.target = result;
    b.plane = plane;
    b.geometryRow = kernel.geometryRow;
    b.kernelSize = size.radius;
    b.loopStep = size.step;
    b.strength = MP_OpSliderFraction(*params, 1);
    b.lum[0] = params->lumr;
    b.lum[1] = params->lumg;
    b.lum[2] = params->lumb;
    if (kernel.powerScale > 0.0f)
        b.powerExponent = (b.strength * 0.999f + 0.001f) * kernel.powerScale;
    if (kernel.targetColour) {
        // Limited to 0..1 (NaN to 0) like a slider: the picker's range.
        for (int c = 0; c < 3; ++c) {
            const float v = params->p[MP_DENOISE_WINDOW_CURVE_ROW][2 + c];
            b.colour[c] = (v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f) + 0.001f;
        }
        MP_Normalize3(b.colour);
    }
    MP_OpReadCombo(b, *params, kernel.layerRow);
    if (kernel.fillBlock)
        kernel.fillBlock(b, *params);
    SSteppedWindow &w = b.window;
    w = MP_makeSteppedWindow(*params, width, height, size.radius, size.step, b.halfWidth);
    MP_WorkBlock wrapBlock;
    if (w.panorama && !(w.wrap = MP_FillSteppedWrap(wrapBlock, width, w.columnReach)))
        return MP_OUTOFMEMORY;

    // 2. Geometry sets. Without their tables the record would say "no set"
    // and the filter would cover the whole image: a failure, not a success.
    if (MP_prepareGeometrySets(width, height, kernel.geometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 3. The luminance plane of the image the window measures.
    MP_runLuminancePlane(MP_JobLuminancePlane, width, height, b.current, plane, nullptr, params);

    MP_Job job;
    job.params = params;
    job.block = &b;

    // 4. Gaussian weights for every offset a window reads: rows -k..k, columns
    // out to the widest row half-width, which may lie beyond k.
    if (kernel.gaussWeights) {
        MP_KernelWeightBlock weights;
        weights.weightRadius = std::min(std::max(size.radius, w.columnReach), MP_MAX_WINDOW_RADIUS);
        const float k = (float)size.radius;
        weights.weightScale = 65535.0f / (kernel.gaussSpread * k * k);
        MP_Job weightJob = job;
        weightJob.block = &weights;
        MP_RunKernelWeightRows(weightJob, size.radius,
                               MP_OpLutJobCount(kernel.gaussJobs == DenoiseLutJobs::AtMostSixteen));
    }

    // 5. Mask curve and the kernel's tables.
    bool aborted = MP_OpRunLutJobs(kernel.lutJob, job,
                                   MP_OpLutJobCount(kernel.lutJobs == DenoiseLutJobs::AtMostSixteen)).aborted;

    // 6. Plain worker unless a layer method, an opacity below 100 % or a
    // geometry set asks for the blended one; then the passes.
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? kernel.blendWorker : kernel.plainWorker;
    if (kernel.columnTiles)
        aborted |= MP_OpRunColumnTiles(worker, job, width, height, 4).aborted;
    else
        aborted |= MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 1).aborted;

    // 7. Copy back, unless an abort left rows of the scratch buffer unwritten:
    // the destination then keeps its input rather than stale scratch rows.
    if (copyBack && !aborted)
        MP_MT_CopyRGB16(result, destination, width, height);
    return MP_SUCCESS;
}
