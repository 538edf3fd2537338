// Log-linear merge weight: a power of the base-2 log-luminance differences
// over a subsampled window, weighted by space and by the closeness of the
// logarithms, times the night-day factor; the fourth root is stored.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kPowerSize = 524288; // 19 bits
constexpr int kPowerMask = kPowerSize - 1;

void tableJobHDRloglinear(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i) {
        MP_MaskLut[i] = MP_Pow((float)i * MP_FROM16, b.E);
        MP_SharedLut2[i] = MP_Log2(MP_MaskLut[i]); // -inf at 0 for E > 0
    }
}

void powerJob(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const bool square = MP_Fabs(1.0f - b.bp) <= 0.001f;
    for (int j = job.y_begin; j < job.y_end; ++j) {
        const float x = (float)j * 1.9073523e-06f;
        b.power[j] = square ? x * x : MP_Pow(x * x, b.bp);
    }
}

void planeJobHDRloglinear(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    float *pairs = static_cast<float *>(b.plane);
    for (size_t p = (size_t)job.y_begin * (size_t)b.width; p < (size_t)job.y_end * (size_t)b.width; ++p) {
        const int i = MP_mergeLumIndex(b.lum14, b.source + 3 * p);
        pairs[2 * p] = MP_MaskLut[i];
        pairs[2 * p + 1] = MP_SharedLut2[i];
    }
}

// 19-bit power index of a scaled log difference. A difference that is not a
// number, infinite or beyond the int range gives 0 (P[0] = 0), as the
// processor's conversion would after the reduction.
inline int powerIndex(float scaled)
{
    if (!(std::fabs(scaled) < 2147483648.0f))
        return 0;
    const int k = (int)scaled;
    return (k < 0 ? -k : k) & kPowerMask;
}

void finalRowsHDRloglinear(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const float *pairs = static_cast<const float *>(b.plane);
    const float *power = b.power;
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t p = (size_t)y * (size_t)b.width + (size_t)x;
            const float l0 = pairs[2 * p], q0 = pairs[2 * p + 1];
            float v;
            if (b.radius > 1) {
                float total = 0.0f, sum = 0.0f;
                MP_walkMergeWindow(b, x, y, b.step, [&](size_t q, int kx, int ky) {
                    const float qq = pairs[2 * q + 1];
                    const int k = powerIndex((qq - q0) * 524287.0f);
                    const float w = MP_mergeSpatialWeight(kx, ky) * (1.0f / (MP_Fabs(q0 - qq) + MP_HDR_EPSILON));
                    total += w;
                    sum += w * power[k];
                });
                v = ((1.0f - MP_Fabs(b.D - l0)) * sum) / total * b.W * 150.0f;
            } else {
                const SMergeCross c = MP_mergeCross(x, y, b.width, b.height);
                const size_t n[4] = {c.left, c.right, c.up, c.down};
                float terms = 0.0f, weights = 0.0f;
                for (size_t q : n) {
                    const float d = MP_Fabs(pairs[2 * q + 1] - q0);
                    const float a = 1.0f / (d + MP_HDR_EPSILON);
                    terms += a * power[powerIndex(d * 524287.0f)];
                    weights += a;
                }
                // One-sided night-day factor: only a centre darker than D lowers it.
                v = terms * (((1.0f - std::max(0.0f, b.D - l0)) * b.W * 150.0f) / weights);
            }
            // Non-finite v (a centre or all neighbours at index 0) encodes as 1.
            v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
            b.destination[p] = MP_encodeMergeWeight(std::sqrt(std::sqrt(v)));
        }
}
} // namespace

int MP_calcPixelHDRloglinear(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                             MP_Params *params)
{
    MP_setupMergeWeightBlock(width, height, source, destination, *params, 1.999f);
    MP_WorkBlock power;
    if (!power.acquire(kPowerSize * sizeof(float)))
        return MP_OUTOFMEMORY;
    MP_HDRBlock.power = power.as<float>();
    MP_runMergeTableBands(powerJob, kPowerSize);
    return MP_runMergePhases({8, tableJobHDRloglinear, planeJobHDRloglinear, finalRowsHDRloglinear, true, false});
}
