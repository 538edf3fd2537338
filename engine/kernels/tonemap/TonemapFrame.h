// The local tone-mapping frame: what every tone-mapping kernel shares. A
// kernel describes itself (buffer arrangement, window scale, strength, LUT
// passes, its three pixel workers) and the frame runs it: geometry sets,
// radius and loop step, work buffers, pre-smoothing, the 16-bit luminance
// plane, the kernel weight table, the LUT passes, the tone tables and the row
// passes with progress. The pixel workers themselves are built from
// TonemapWorkers.h.
//
// Parameter rows: 0 radius fraction, 1 strength, 2 light compression, 3 macro
// detail, 4 micro detail, 5 gradation-mask spline (x in even, y in odd slots),
// 6 layer method and opacity in percent, 7 geometry sets.
#pragma once

#include "engine/kernels/common/MP_WindowExtent.h"
#include "engine/runtime/kernelkit/MP_KernelWeights.h"
#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

constexpr int MP_MAX_TM_KERNELSIZE = MP_KERNEL_WEIGHT_RADIUS;
constexpr int MP_TM_SPLINE_ROW = 5;
constexpr int MP_TM_GEOMETRY_ROW = 7;
// Share of a bright effect colour that the brightness damping takes back.
constexpr float MP_TM_DAMPBRIGHTNESS = 0.7f;

// Gradation mask of the "Maskierung" spline at i / 65535, 0..1; refilled by
// every tone-mapping run's LUT pass.
extern float MP_GradationLut[65536];

// The family's parameter block, one per call on the frame's stack: filled
// before any band starts, only read by the jobs.
struct TonemapJobBlock : MP_KernelWeightBlock
{
    int width = 0;
    int height = 0;
    int radius = 0; // R: a multiple of the loop step, or 1
    int step = 1;   // loop step of the window walk
    // weightScale (inherited): distance scale of the kernel weight table
    float strength = 0.0f; // the kernel's strength value s
    float microDetail = 0.0f;
    float macroDetail = 0.0f;
    float lightCompression = 0.0f;
    float layerOpacity = 1.0f; // fraction 0..1
    int layerMethod = 0;
    const uint16_t *source = nullptr; // RGB16
    uint16_t *destination = nullptr;  // RGB16 written by the workers
    const uint16_t *plane = nullptr;  // Grey16 luminance of the source
    const uint16_t *weights = nullptr; // per-pixel luminance weights or null

    // Derived once per run, so that no pixel recomputes them.
    bool panorama = false;    // windows wrap around the left and right edges
    bool edgeProtect = false; // tmedgeprotectmul >= 0.001
    float toneV = 0.01f;      // light compression * 0.99 + 0.01
    float lum[3] = {0.0f, 0.0f, 0.0f}; // lumr, lumg, lumb of the record
    // Half-width h of window row ky at [500 + ky] (the record's footprint,
    // limited to the weight table), and the widest of them for |ky| <= R.
    int halfWidth[2 * MP_MAX_TM_KERNELSIZE + 1] = {};
    int columnReach = 0;
};

// Where a kernel's workers write. Either way the plane, the luminance
// weights and the result buffer are blocks of the call.
enum class TonemapBuffers
{
    // The workers read neighbouring source colours, so in place they write a
    // result buffer that is copied into the destination at the end.
    ResultBuffer,
    // The workers read neighbours only from the plane and a pixel's own colour
    // right before writing it, so they write the destination directly.
    WritesDestination,
};

// Distance scale of the kernel weight table.
enum class TonemapWindow
{
    Flat,  // 1 / R^2: weights 1, exp(-1/65535), exp(-2/65535); range weights decide
    Gauss, // 65535 / (2 R^2): exp(-(kx^2 + ky^2) / (2 R^2)), at least exp(-1)
};

// One tone-mapping kernel as the frame runs it.
struct STonemapKernel
{
    TonemapBuffers buffers;
    TonemapWindow window;
    float strengthScale;  // s = p[1][0] * strengthScale + strengthOffset
    float strengthOffset;
    MP_JobWorker lutPasses[2]; // run in order over the 65536 table indices; null ends the list
    MP_JobWorker fullWorker;   // layer method and geometry sets
    MP_JobWorker fastWorker;   // neither, radius above 1
    MP_JobWorker smallWorker;  // neither, radius 1: the 3 x 3 neighbourhood
    int maxLutJobs = 0;        // jobs of each LUT pass at most; 0: one per thread
};

// Runs `kernel` as the driver of its name (the kernel-driver contract):
// source and destination hold width x height RGB16 pixels and may be one
// buffer. Returns MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched
// when a work buffer cannot be had.
int MP_runTonemapKernel(const STonemapKernel &kernel, int width, int height, const uint16_t *source,
                        uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                        MP_Params *params);

// The tone-mapping pass of the iterative tone mapping: as MP_runTonemapKernel
// (arrangement and table choices of `kernel` aside from its buffers), but in
// the caller's luminance plane (width x height) and luminance weights (width
// x height x 3), which it keeps across its iterations, without progress
// reports, and with the edge-protection table left as it is (cache included)
// when tmedgeprotectmul < 0.001. Returns -1 (nothing written) when either
// buffer is null, else MP_SUCCESS.
int MP_runTonemapKernelInto(const STonemapKernel &kernel, int width, int height, const uint16_t *source,
                            uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                            MP_Params *params, uint16_t *luminancePlane, uint16_t *luminanceWeights);

// Radius and loop step from the record (MP_calcWindowRadius): R0 =
// trunc(p[0][0] * 500 * previewscalingfactor * unit_kernel_multiplier), step
// = MP_calcLoopstep(R0), R = R0 - R0 mod step, at least 1.
using STonemapRadius = SWindowRadius;
STonemapRadius MP_calcTMRadius(const MP_Params &params);

enum class TonemapWorkerKind
{
    Full,
    Fast,
    Small,
};
// Full when a layer method above 0, a layer opacity below 100 % or a geometry
// set is active (geometry_needed must be prepared); else Small for radius 1,
// else Fast.
TonemapWorkerKind MP_chooseTMWorker(const MP_Params &params, int radius);

// The 16-bit luminance plane of the RGB16 source in engine-thread-count row
// bands: per-pixel weights (>> 15) when `weights` is set and per-pixel
// luminance is on, else the record's lumr/lumg/lumb (>> 14).
void MP_calcTMLuminancePlane(int width, int height, const uint16_t *source, uint16_t *plane,
                             const uint16_t *weights, const MP_Params *params);

// Stores R and the scale in the call's block `b` and fills
// MP_KernelWeightTable for the rows -radius..radius and the columns out to
// max(radius, columnReach), the widest window row the workers read. One job
// below radius 5, else min(16, thread count).
void MP_calcTMKernelWeights(TonemapJobBlock &b, const MP_Job &templateJob, int radius, float scale,
                            int columnReach = 0);

// LUT pass jobs over table indices y_begin .. y_end - 1; the block is the
// call's, the record the operator's.
void MP_TMJobRangeWeights(MP_Job job); // W = MP_SharedLut: 1 / (i/65535 + 0.001)
void MP_TMJobGradation(MP_Job job);    // S = MP_GradationLut from the row-5 spline
void MP_TMJobStandardLut(MP_Job job);  // W, Q = MP_SharedLut2: sqrt(i/65535), and S

// Row passes of about 64 rows per thread: D = max(1, height / (64 T)) passes,
// the rows of each handed out on demand in chunks of a few rows to T jobs
// and waited for, then progress is reported (unless `reportProgress` is
// false). The worker must not rely on its band index.
void MP_runTMRowPasses(MP_JobWorker worker, MP_Job templateJob, int height, bool reportProgress = true);
