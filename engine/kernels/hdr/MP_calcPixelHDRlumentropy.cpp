// Luminance-entropy merge weight: the entropy of each neighbour's toned
// luminance plus a root of its difference to the centre, raised to a power,
// over a subsampled window weighted by space and range.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
// C in MP_SharedLutWide, the entropy term in MP_MaskLut, P in MP_SharedLut2,
// Rg in MP_SharedLut, the night-day factor in MP_SharedLut3, the toning in
// MP_SharedIntLut.
void tableJobHDRlumentropy(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * MP_FROM16;
        MP_setMergeSymmetric(MP_SharedLutWide, i, MP_Pow(x, 0.1f));
        MP_MaskLut[i] = -(x * (float)(std::log((double)(0.999f * x + 0.001f)) * (1.0 / std::log(2.0))));
        MP_SharedLut2[i] = MP_Pow(2.0f * x, b.bp);
        MP_setMergeSymmetric(MP_SharedLut, i, MP_mergeRangeWeight(i));
        MP_SharedLut3[i] = (1.0f - MP_Fabs(b.D - x)) * b.W;
        MP_SharedIntLut[i] = MP_TruncToInt(MP_Pow(x, b.E) * 65535.0f);
    }
}

// P(q): the power of the entropy argument I, limited to 0..2 and quantised to
// 16 bits.
inline float contribution(int t0, int tq)
{
    float i = MP_MaskLut[tq] + MP_SharedLutWide[MP_HDR_SYMMETRIC_MID + t0 - tq];
    i = i < 2.0f ? (i > 0.0f ? i : 0.0f) : 2.0f;
    return MP_SharedLut2[(int)(i * 32767.5f) & 0xFFFF];
}

void finalRowsHDRlumentropy(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const uint16_t *t = static_cast<const uint16_t *>(b.plane);
    const float *rg = MP_SharedLut + MP_HDR_SYMMETRIC_MID;
    const int target = MP_TruncToInt(b.D * 65535.0f);
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t p = (size_t)y * (size_t)b.width + (size_t)x;
            const int t0 = t[p];
            float v;
            if (b.radius > 1) {
                float total = 0.0f, sum = 0.0f;
                MP_walkMergeWindow(b, x, y, b.step, [&](size_t q, int kx, int ky) {
                    const float w = MP_mergeSpatialWeight(kx, ky) * rg[t0 - t[q]];
                    total += w;
                    sum += w * contribution(t0, t[q]);
                });
                const float gap = (float)std::abs((int64_t)target - t0) * MP_FROM16;
                v = ((1.0f - gap) * sum) / total * b.W;
            } else {
                const SMergeCross cr = MP_mergeCross(x, y, b.width, b.height);
                const size_t n[4] = {cr.left, cr.right, cr.up, cr.down};
                const float g0 = MP_mergeSpatialWeight(0, 0), g1 = MP_mergeSpatialWeight(1, 0);
                float weights = 0.0f, terms = 0.0f;
                for (size_t q : n) {
                    const float w = rg[t0 - t[q]];
                    weights += w;
                    terms += w * contribution(t0, t[q]);
                }
                const float total = g0 * rg[0] + g1 * weights;
                const float sum = g1 * terms + g0 * rg[0] * contribution(t0, t0);
                v = sum * (MP_SharedLut3[t0] / total);
            }
            b.destination[p] = MP_encodeMergeWeight(v);
        }
}
} // namespace

int MP_calcPixelHDRlumentropy(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                              MP_Params *params)
{
    MP_setupMergeWeightBlock(width, height, source, destination, *params);
    return MP_runMergePhases({2, tableJobHDRlumentropy, MP_JobMergeTonedPlane, finalRowsHDRlumentropy, true, false});
}
