// Linear merge weight: the mean power of the toned luminance differences to
// the centre over a subsampled window, times the night-day factor.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"

namespace
{
void planeJobHDRlinear(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    uint16_t *plane = static_cast<uint16_t *>(b.plane);
    for (size_t p = (size_t)job.y_begin * (size_t)b.width; p < (size_t)job.y_end * (size_t)b.width; ++p)
        plane[p] = (uint16_t)MP_mergeLumIndex(b.lum14, b.source + 3 * p);
}

void tableJobHDRlinear(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * MP_FROM16;
        const int delta = MP_TruncToInt(MP_Pow(x, b.bp) * 65535.0f);
        MP_HDRDiffLut[MP_HDR_SYMMETRIC_MID + i] = delta;
        MP_HDRDiffLut[MP_HDR_SYMMETRIC_MID - i] = delta;
        const int l = MP_TruncToInt(MP_Pow(x, b.E) * 65535.0f);
        MP_SharedIntLut[i] = l;
        MP_MaskLut[i] = (1.0f - MP_Fabs(b.D - (float)l * MP_FROM16)) * b.W;
    }
}

void finalRowsHDRlinear(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const uint16_t *lum = static_cast<const uint16_t *>(b.plane);
    const int *L = MP_SharedIntLut;
    const int32_t *delta = MP_HDRDiffLut + MP_HDR_SYMMETRIC_MID;
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t p = (size_t)y * (size_t)b.width + (size_t)x;
            const int l0 = L[lum[p]];
            float v;
            if (b.radius > 1) {
                // 64 bits: a window of more than 32768 positions would pass
                // the 32-bit range.
                int64_t t = 0;
                int n = 0;
                MP_walkMergeWindow(b, x, y, b.step, [&](size_t q, int, int) {
                    t += delta[L[lum[q]] - l0];
                    ++n;
                });
                v = (1.0f - MP_Fabs(b.D - (float)l0 * MP_FROM16)) * ((float)t * MP_FROM16) / (float)n * b.W;
            } else {
                const SMergeCross c = MP_mergeCross(x, y, b.width, b.height);
                // 64 bits: an exponent from a stored record can fill the
                // table with values whose sum passes the 32-bit range.
                const int64_t t4 = (int64_t)delta[L[lum[c.left]] - l0] + delta[L[lum[c.right]] - l0] +
                                   delta[L[lum[c.up]] - l0] + delta[L[lum[c.down]] - l0];
                // 1/16383, not a quarter of 1/65535: the cross weighs 16 times
                // the window's mean of the same four samples.
                v = (float)t4 * (1.0f / 16383.0f) * MP_MaskLut[lum[p]];
            }
            b.destination[p] = MP_encodeMergeWeight(v);
        }
}
} // namespace

int MP_calcPixelHDRlinear(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                          MP_Params *params)
{
    MP_setupMergeWeightBlock(width, height, source, destination, *params);
    return MP_runMergePhases({2, tableJobHDRlinear, planeJobHDRlinear, finalRowsHDRlinear, false, false});
}
