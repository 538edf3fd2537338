#include "engine/kernels/tonemap/TonemapFrame.h"

#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/kernelkit/MP_ToneTables.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cmath>
#include <cstring>

float MP_GradationLut[65536];

namespace
{
// 1/65535 as a float: 16-bit values become 0..1 through it.
constexpr float kUnit = MP_FROM16;

bool overlaps(const uint16_t *a, const uint16_t *b, size_t count)
{
    const auto pa = reinterpret_cast<uintptr_t>(a);
    const auto pb = reinterpret_cast<uintptr_t>(b);
    const uintptr_t bytes = count * sizeof(uint16_t);
    return pa < pb + bytes && pb < pa + bytes;
}

void fillBlock(TonemapJobBlock &b, const STonemapKernel &kernel, const STonemapRadius &r, int width, int height,
               const uint16_t *source, const MP_Params &params)
{
    b.width = width;
    b.height = height;
    b.radius = r.radius;
    b.step = r.step;
    b.strength = params.p[1][0] * kernel.strengthScale + kernel.strengthOffset;
    b.microDetail = params.p[4][0];
    b.macroDetail = params.p[3][0];
    b.lightCompression = params.p[2][0];
    b.layerOpacity = params.p[6][1] * 0.01f;
    b.layerMethod = MP_TruncToInt(params.p[6][0]);
    b.source = source;
    b.panorama = MP_UI_GetPanoramaMode() != 0;
    b.edgeProtect = params.tmedgeprotectmul >= 0.001f;
    b.toneV = b.lightCompression * 0.99f + 0.01f;
    b.lum[0] = params.lumr;
    b.lum[1] = params.lumg;
    b.lum[2] = params.lumb;
    // Step 2: the footprint half-widths the workers walk.
    b.columnReach = MP_calcWindowHalfWidths(params, b.radius, b.halfWidth);
}

float windowScale(TonemapWindow window, int radius)
{
    const float r = (float)radius;
    return window == TonemapWindow::Gauss ? 65535.0f / (r * 2.0f * r) : 1.0f / (float)(radius * radius);
}

MP_JobWorker chooseWorker(const STonemapKernel &kernel, TonemapWorkerKind kind)
{
    switch (kind) {
    case TonemapWorkerKind::Full: return kernel.fullWorker;
    case TonemapWorkerKind::Small: return kernel.smallWorker;
    case TonemapWorkerKind::Fast: break;
    }
    return kernel.fastWorker;
}

// Owns the work buffers of one run; gives back what it took on every return.
// Every buffer is the call's own: a run started inside one of its progress
// reports takes its own and leaves these as they are.
struct WorkBuffers
{
    MP_WorkBlock ownPlane;
    MP_WorkBlock ownWeights;
    MP_WorkBlock ownResult;
    uint16_t *plane = nullptr;
    uint16_t *weights = nullptr;
    uint16_t *result = nullptr; // where the workers write
    bool copyResult = false;    // result is ownResult, copied at the end
};

bool getBuffers(WorkBuffers &w, TonemapBuffers arrangement, bool needWeights, size_t pixels,
                const uint16_t *source, uint16_t *destination)
{
    if (needWeights) {
        if (!w.ownWeights.acquire(pixels * 6))
            return false;
        w.weights = w.ownWeights.as<uint16_t>();
    }
    if (!w.ownPlane.acquire(pixels * 2))
        return false;
    w.plane = w.ownPlane.as<uint16_t>();
    // The result buffer keeps the source intact while neighbours are read;
    // a destination apart from the source serves as well and saves the copy.
    if (arrangement == TonemapBuffers::WritesDestination || !overlaps(source, destination, pixels * 3)) {
        w.result = destination;
        return true;
    }
    if (!w.ownResult.acquire(pixels * 6))
        return false;
    w.result = w.ownResult.as<uint16_t>();
    w.copyResult = true;
    return true;
}

void runLutPass(MP_JobWorker pass, const MP_Job &templateJob, int maxJobs)
{
    MP_Job job = templateJob;
    job.y_begin = 0;
    const int threads = MP_UI_GetThreadCount();
    MP_RunBands(pass, job, 65536, maxJobs > 0 ? std::min(maxJobs, threads) : threads);
}

void fillGradation(const MP_Job &job)
{
    const float *s = job.params->p[MP_TM_SPLINE_ROW];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_GradationLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3],
                       s[5], s[7], s[9], s[11]);
}
} // namespace

STonemapRadius MP_calcTMRadius(const MP_Params &params)
{
    return MP_calcWindowRadius(params);
}

TonemapWorkerKind MP_chooseTMWorker(const MP_Params &params, int radius)
{
    if (MP_TruncToInt(params.p[6][0]) > 0 || params.p[6][1] * 0.01f < 1.0f || params.geometry_needed != 0)
        return TonemapWorkerKind::Full;
    return radius == 1 ? TonemapWorkerKind::Small : TonemapWorkerKind::Fast;
}

void MP_calcTMLuminancePlane(int width, int height, const uint16_t *source, uint16_t *plane,
                             const uint16_t *weights, const MP_Params *params)
{
    MP_runLuminancePlane(MP_calcLuminancePlaneBand, width, height, source, plane, weights, params);
}

void MP_calcTMKernelWeights(TonemapJobBlock &b, const MP_Job &templateJob, int radius, float scale, int columnReach)
{
    b.radius = radius;
    b.weightScale = scale;
    b.weightRadius = std::min(std::max(radius, columnReach), MP_MAX_TM_KERNELSIZE);
    MP_Job job = templateJob;
    job.block = &b;
    const int jobs = radius < 5 ? 1 : std::min(16, MP_UI_GetThreadCount());
    MP_RunKernelWeightRows(job, radius, jobs);
}

void MP_TMJobRangeWeights(MP_Job job)
{
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] = 1.0f / ((float)i * kUnit + 0.001f);
}

void MP_TMJobGradation(MP_Job job)
{
    fillGradation(job);
}

void MP_TMJobStandardLut(MP_Job job)
{
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * kUnit;
        MP_SharedLut[i] = 1.0f / (x + 0.001f);
        MP_SharedLut2[i] = sqrtf(x);
    }
    fillGradation(job);
}

namespace
{
// Rows per chunk of a row pass: about four chunks per job, at most 4 rows.
int tonemapFrameChunkRows(int rows, int jobs)
{
    return std::clamp(rows / (4 * std::max(1, jobs)), 1, 4);
}
} // namespace

void MP_runTMRowPasses(MP_JobWorker worker, MP_Job templateJob, int height, bool reportProgress)
{
    const int threads = MP_UI_GetThreadCount();
    const int passes = std::max(1, height / (64 * threads));
    const float bandsPerPass = (float)threads * (float)passes;
    int begin = 0;
    for (int d = 0; d < passes; ++d) {
        // The last band end of pass d. The last pass always ends at the last
        // row: in single precision the sum can round just below the height.
        int end = (int)((float)threads * (float)height / bandsPerPass + (float)d * (float)height / (float)passes);
        end = d == passes - 1 ? height : std::min(end, height);
        if (end > begin) {
            // The rows of the pass go out in small chunks to whichever of the
            // jobs comes free (a row of a wide window costs milliseconds, so
            // one late or time-shared thread would hold up a fixed split).
            // The job count is what holds a run to the user's thread setting.
            templateJob.y_begin = begin;
            MP_RunRowChunks(worker, templateJob, end - begin, tonemapFrameChunkRows(end - begin, threads), threads);
            begin = end;
        }
        if (reportProgress)
            MP_ReportKernelProgress((float)end / (float)height);
    }
}

namespace
{
// Whether the pre-smoothing writes luminance weights. They are needed only
// with per-pixel luminance, and only when a weight exponent is set:
// otherwise the plane would be built from uninitialised memory, and the
// pre-smoothing would only smooth (read) that unwritten buffer for nothing.
bool weightsWritten(const MP_Params &p, int width, int height)
{
    const int lumMask = MP_UI_GetLuminancePerPixel();
    return lumMask > 0 && MP_planPreSmoothing(lumMask, p.p[0][0], width, height).exponent > 0;
}

// Steps 4 to 12 in the buffers `work` names (the result buffer is its
// `result`); the caller copies the result when it is not the destination.
void runInBuffers(const STonemapKernel &kernel, const STonemapRadius &r, int width, int height,
                  const uint16_t *source, const WorkBuffers &work, bool withWeights, int sourceBytesPerPixel,
                  int destinationBytesPerPixel, MP_Params *params, bool iterative)
{
    const MP_Params &p = *params;

    // 4.-5. Pre-smoothing and luminance plane.
    if (withWeights)
        MP_calcPreSmoothing(p.p[0][0], source, work.weights, width, height, sourceBytesPerPixel,
                            destinationBytesPerPixel);
    const uint16_t *planeWeights = withWeights ? work.weights : nullptr;
    MP_calcTMLuminancePlane(width, height, source, work.plane, planeWeights, params);

    // The block before the tables: a kernel's LUT pass may read its strength.
    // The block and the job template are the call's: a run started inside
    // one of its progress reports has its own.
    TonemapJobBlock b;
    fillBlock(b, kernel, r, width, height, source, p);
    b.destination = work.result;
    b.plane = work.plane;
    b.weights = planeWeights;
    MP_Job templateJob;
    templateJob.params = params;
    templateJob.block = &b;

    // 6.-9. Kernel weight table, LUT passes, tone tables. The iterative pass
    // keeps the edge-protection table (and its cache) while it is off, so
    // that its iterations do not disturb the last operator's table.
    MP_calcTMKernelWeights(b, templateJob, r.radius, windowScale(kernel.window, r.radius), b.columnReach);
    for (MP_JobWorker pass : kernel.lutPasses)
        if (pass)
            runLutPass(pass, templateJob, kernel.maxLutJobs);
    MP_calcTMWeightTable(p.p[2][0]);
    if (!iterative || b.edgeProtect)
        MP_calcTMCurveTable(p.tmedgeprotectexp, p.tmedgeprotectmul);

    // 10.-12. Worker choice and row passes (the iterative tone mapping
    // accounts for its passes' progress itself).
    const MP_JobWorker worker = chooseWorker(kernel, MP_chooseTMWorker(p, r.radius));
    MP_runTMRowPasses(worker, templateJob, height, !iterative);
}
} // namespace

int MP_runTonemapKernel(const STonemapKernel &kernel, int width, int height, const uint16_t *source,
                        uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                        MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS; // nothing to map (and no rows to report progress over)
    MP_EngineOperationScope scope(0);
    const size_t pixels = (size_t)width * (size_t)height;

    // 1.-2. Geometry sets, radius and loop step. Without its tables the
    // record would say "no set" and the effect would cover the whole image
    // instead of the sets' regions: that is a failure, not a success.
    if (MP_prepareGeometrySets(width, height, MP_TM_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const STonemapRadius r = MP_calcTMRadius(*params);

    // 3. Work buffers.
    const bool withWeights = weightsWritten(*params, width, height);
    WorkBuffers work;
    if (!getBuffers(work, kernel.buffers, withWeights, pixels, source, destination))
        return MP_OUTOFMEMORY;

    runInBuffers(kernel, r, width, height, source, work, withWeights, sourceBytesPerPixel,
                 destinationBytesPerPixel, params, false);

    // 13.-14. Result into the destination; the owned buffers free themselves.
    if (work.copyResult)
        std::memcpy(destination, work.result, pixels * 6);
    return MP_SUCCESS;
}

int MP_runTonemapKernelInto(const STonemapKernel &kernel, int width, int height, const uint16_t *source,
                            uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                            MP_Params *params, uint16_t *luminancePlane, uint16_t *luminanceWeights)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    if (MP_prepareGeometrySets(width, height, MP_TM_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const STonemapRadius r = MP_calcTMRadius(*params);
    if (!luminancePlane || !luminanceWeights)
        return MP_OUTOFMEMORY;

    // The workers read neighbours only from the plane, so they write the
    // destination directly, in place as well.
    WorkBuffers work;
    work.plane = luminancePlane;
    work.weights = luminanceWeights;
    work.result = destination;
    runInBuffers(kernel, r, width, height, source, work, weightsWritten(*params, width, height),
                 sourceBytesPerPixel, destinationBytesPerPixel, params, true);
    return MP_SUCCESS;
}
