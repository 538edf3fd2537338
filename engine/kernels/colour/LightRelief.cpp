#include "engine/kernels/colour/LightRelief.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <algorithm>
#include <cmath>

namespace
{
// Sums one contiguous run of columns first .. last (inside the image) of a
// plane row: Gx's part, the row's difference sum and its absolute weight sum.
// `w` and `wa` are the weight tables shifted so that index kx is offset kx.
inline void sumRun(const float *row, int x, int first, int last, float c0, const float *w, const float *wa,
                   float &gx, float &ax, float &rowSum)
{
    for (int c = first; c <= last; ++c) {
        const int kx = c - x;
        const float d = c0 - row[c];
        gx += d * w[kx];
        ax += wa[kx];
        rowSum += d;
    }
}
} // namespace

int MP_LightKernelSize(float k)
{
    if (!(k >= 1.0f))
        return 1;
    return k >= (float)MP_LIGHT_MAX_KERNEL ? MP_LIGHT_MAX_KERNEL : (int)k;
}

void MP_FillGaussSlopeWeights(int ks, int reach)
{
    const float ks2 = (float)ks * (float)ks;
    const float norm = 1.0f / (3.1415927f * ks2);
    reach = std::clamp(std::max(ks, reach), 0, MP_KERNEL_WEIGHT_RADIUS);
    for (int k = -reach; k <= reach; ++k) {
        const float v = MP_Sign((float)k) * std::exp(-(float)(k * k) / ks2) * norm;
        MP_KernelWeights[MP_KERNEL_WEIGHT_RADIUS + k] = v;
        MP_KernelWeightsAbs[MP_KERNEL_WEIGHT_RADIUS + k] = std::fabs(v);
    }
}

void MP_FillHarmonicSlopeWeights(int ks, int reach)
{
    reach = std::clamp(std::max(ks, reach), 0, MP_KERNEL_WEIGHT_RADIUS);
    for (int k = -reach; k <= reach; ++k) {
        const float v = MP_Sign((float)k) * (float)ks / (float)(std::abs(k) + 1);
        MP_KernelWeights[MP_KERNEL_WEIGHT_RADIUS + k] = v;
        MP_KernelWeightsAbs[MP_KERNEL_WEIGHT_RADIUS + k] = std::fabs(v);
    }
}

void MP_LightGradient(const LightJobBlock &b, const MP_Params &params, int x, int y, float c0, float &gx,
                      float &gy)
{
    const int W = b.width, H = b.height, ks = b.kernelSize;
    const float *w = MP_KernelWeights + MP_KERNEL_WEIGHT_RADIUS;
    const float *wa = MP_KernelWeightsAbs + MP_KERNEL_WEIGHT_RADIUS;
    const int kyFirst = std::max(-ks, -y);
    const int kyLast = y + ks < H - 1 ? ks : H - 1 - y;
    float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f;
    for (int ky = kyFirst; ky <= kyLast; ++ky) {
        // The driver fills the weights out to the widest footprint row.
        const int h = std::clamp((int)params.lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_KERNEL_WEIGHT_RADIUS);
        const float *row = b.luminancePlane + (size_t)(y + ky) * (size_t)W;
        float rowSum = 0.0f;
        int count = 0;
        if (!b.panorama || (x - h >= 0 && x + h < W)) {
            // Middle zone, or clipped columns at the borders.
            const int first = x + std::max(-h, -x);
            const int last = x + (x + h < W - 1 ? h : W - 1 - x);
            sumRun(row, x, first, last, c0, w, wa, sx, ax, rowSum);
            count = last - first + 1;
        } else {
            // Wrapped columns: every offset -h .. h, column taken modulo the
            // width (a footprint wider than the image visits columns twice).
            for (int kx = -h; kx <= h; ++kx) {
                const int c = MP_OpWindowColumn(x + kx, W, true);
                const float d = c0 - row[c];
                sx += d * w[kx];
                ax += wa[kx];
                rowSum += d;
            }
            count = 2 * h + 1;
        }
        sy += rowSum * w[ky];
        ay += (float)count * wa[ky];
    }
    gx = ax > 0.0f ? sx * b.slopeScale / ax : sx;
    gy = ay > 0.0f ? sy * b.slopeScale / ay : sy;
}

int MP_runLightKernel(LightJobBlock &b, int width, int height, const uint16_t *source, uint16_t *destination,
                      MP_Params *params, const SLightKernelSteps &steps)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock plane(pixels * sizeof(float));
    if (!plane)
        return MP_OUTOFMEMORY;
    MP_WorkBlock extra;
    if (steps.extraBytesPerPixel > 0 && !extra.acquire(pixels * steps.extraBytesPerPixel))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, steps.geometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_calcKernelWidths(b.kernelSize, params);

    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.luminancePlane = plane.as<float>();
    b.panorama = MP_UI_GetPanoramaMode() != 0;
    b.lightLength = std::sqrt(b.light[0] * b.light[0] + b.light[1] * b.light[1] + b.light[2] * b.light[2]);
    MP_OpReadCombo(b, *params, steps.comboRow);

    MP_Job job;
    job.params = params;
    job.block = &b;
    // Every row pass reads the whole plane, so it is complete before they
    // start; after an abort the destination keeps its input.
    if (steps.planeStage) {
        const MP_LightStage stage = steps.planeStage(b, job, extra.data());
        if (stage == MP_LightStage::OutOfMemory)
            return MP_OUTOFMEMORY;
        if (stage == MP_LightStage::Aborted)
            return MP_SUCCESS;
    } else if (MP_OpRunOnePass(MP_JobLuminancePlaneFloat, job, height).aborted) {
        return MP_SUCCESS;
    }
    // The footprint's odd half widths reach one column past ks in its middle
    // rows; those columns get their weights too rather than whatever an
    // earlier kernel left in the table.
    steps.fillWeights(b.kernelSize, params->lx_max);
    if (steps.lutJob && MP_OpRunLutJobs(steps.lutJob, job, MP_OpLutJobCount(steps.lutAtMost16)).aborted)
        return MP_SUCCESS;
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? steps.blended : steps.plain;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 1);
    return MP_SUCCESS;
}
