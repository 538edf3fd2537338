// Quadric merge weight: fourth powers of toned luminance differences over a
// subsampled window, weighted by space and range; the eighth root is stored.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
// Rg in MP_SharedLut, C (range weight included) in MP_SharedLutWide, the
// night-day factor in MP_SharedLut3, the toning in MP_SharedIntLut.
void tableJobHDRquadriclinear(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * MP_FROM16;
        // The range weight is multiplied into the power table here, so the row job needs one
        // lookup per term. Both tables must keep using the same rg, or sum / total is no longer a
        // weighted mean.
        const float rg = MP_mergeRangeWeight(i);
        MP_setMergeSymmetric(MP_SharedLut, i, rg);
        MP_setMergeSymmetric(MP_SharedLutWide, i, MP_Pow(x, 4.0f * b.bp) * rg);
        MP_SharedLut3[i] = (1.0f - MP_Fabs(b.D - x)) * b.W * 150.0f;
        MP_SharedIntLut[i] = MP_TruncToInt(MP_Pow(x, b.E) * 65535.0f);
    }
}

// Both branches divide range-weighted powers by the range weights alone. If all four cross
// differences are 6554 and bp is 1, the mean is 0.1^4 = 0.0001; a night-day factor of 150 makes it
// 0.015, and the eighth root stores about 0.59.
void finalRowsHDRquadriclinear(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const uint16_t *t = static_cast<const uint16_t *>(b.plane);
    const float *rg = MP_SharedLut + MP_HDR_SYMMETRIC_MID;
    const float *cw = MP_SharedLutWide + MP_HDR_SYMMETRIC_MID;
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t p = (size_t)y * (size_t)b.width + (size_t)x;
            const int t0 = t[p];
            float v;
            if (b.radius > 1) {
                float total = 0.0f, sum = 0.0f;
                MP_walkMergeWindow(b, x, y, b.step, [&](size_t q, int kx, int ky) {
                    // The signed difference indexes directly, since rg and cw point at the middle
                    // of tables filled on both sides.
                    const int d = t0 - t[q];
                    const float g = MP_mergeSpatialWeight(kx, ky);
                    total += g * rg[d];
                    sum += g * cw[d];
                });
                v = sum * (MP_SharedLut3[t0] / total);
            } else {
                const SMergeCross c = MP_mergeCross(x, y, b.width, b.height);
                const int du = t0 - t[c.up], dl = t0 - t[c.left], dr = t0 - t[c.right], dd = t0 - t[c.down];
                v = (MP_SharedLut3[t0] / (rg[du] + rg[dl] + rg[dr] + rg[dd])) * (cw[du] + cw[dl] + cw[dr] + cw[dd]);
            }
            // The comparison order sends a NaN to 0, and negative values are removed before the
            // roots, which would turn them into NaN.
            v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
            b.destination[p] = MP_encodeMergeWeight(std::sqrt(std::sqrt(std::sqrt(v))));
        }
}
} // namespace

int MP_calcPixelHDRquadriclinear(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                 MP_Params *params)
{
    MP_setupMergeWeightBlock(width, height, source, destination, *params);
    // The 2 is the size of one uint16_t toned level, the type the row job reads from the plane.
    return MP_runMergePhases({2, tableJobHDRquadriclinear, MP_JobMergeTonedPlane, finalRowsHDRquadriclinear, true, false});
}
