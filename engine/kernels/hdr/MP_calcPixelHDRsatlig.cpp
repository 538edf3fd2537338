// Saturation-lightness merge weight: powers of the saturation and value
// differences to the centre over a subsampled window, weighted by space and
// luminance range; the square root is stored.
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
// Both fields stay within 0..65535, so the difference of two entries is a valid offset into the
// symmetric power table.
struct SValueSat
{
    int32_t v; // max(R, G, B)
    int32_t s; // 65535 x min / max: 65535 x (1 - saturation)
};
static_assert(sizeof(SValueSat) == 8);

// A pixel of 40000, 20000, 10000 gives v = 40000 and s = 16383; a grey gives s = 65535. Black is
// set to 0 to avoid dividing by zero, which puts it on the same s as a fully saturated colour, so
// black beside dark grey shows a large saturation difference.
void planeJobHDRsatlig(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    SValueSat *pairs = static_cast<SValueSat *>(b.plane);
    uint16_t *lum = static_cast<uint16_t *>(b.plane2);
    for (size_t p = (size_t)job.y_begin * (size_t)b.width; p < (size_t)job.y_end * (size_t)b.width; ++p) {
        const uint16_t *c = b.source + 3 * p;
        lum[p] = (uint16_t)MP_mergeLumIndex(b.lumFull, c);
        const int hi = std::max(c[0], std::max(c[1], c[2]));
        const int lo = std::min(c[0], std::min(c[1], c[2]));
        pairs[p] = {hi, hi == 0 ? 0 : (int32_t)((float)lo / (float)hi * 65535.0f)};
    }
}

// C in MP_SharedLutWide, Rg in MP_SharedLut, the night-day factor in
// MP_SharedLut3.
void tableJobHDRsatlig(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * MP_FROM16;
        MP_setMergeSymmetric(MP_SharedLutWide, i, MP_Pow(x, b.bp));
        MP_setMergeSymmetric(MP_SharedLut, i, MP_mergeRangeWeight(i));
        // The gain of 10 applies before the row job limits the value to 1 and takes the square
        // root, so changing it also moves the point where weights saturate.
        MP_SharedLut3[i] = (1.0f - MP_Fabs(b.D - x)) * b.W * 10.0f;
    }
}

void finalRowsHDRsatlig(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const SValueSat *pairs = static_cast<const SValueSat *>(b.plane);
    const uint16_t *lum = static_cast<const uint16_t *>(b.plane2);
    const float *rg = MP_SharedLut + MP_HDR_SYMMETRIC_MID;
    const float *cw = MP_SharedLutWide + MP_HDR_SYMMETRIC_MID;
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t p = (size_t)y * (size_t)b.width + (size_t)x;
            const int y0 = lum[p];
            const SValueSat c0 = pairs[p];
            float v;
            if (b.radius > 1) {
                float total = 0.0f, sum = 0.0f;
                MP_walkMergeWindow(b, x, y, b.step, [&](size_t q, int kx, int ky) {
                    const float w = rg[y0 - lum[q]] * MP_mergeSpatialWeight(kx, ky);
                    total += w;
                    // Saturation and value terms share one weight that total counts once, so the
                    // quotient is the sum of two means and can exceed 1 before the night-day
                    // factor.
                    sum += w * cw[pairs[q].s - c0.s] + w * cw[pairs[q].v - c0.v];
                });
                v = sum * (MP_SharedLut3[y0] / total);
            } else {
                const SMergeCross cr = MP_mergeCross(x, y, b.width, b.height);
                const size_t n[4] = {cr.left, cr.right, cr.up, cr.down};
                float weights = 0.0f, sum = 0.0f;
                for (size_t q : n) {
                    // The spatial weight is left out of the loop because all four neighbours share
                    // the same one; g1 is multiplied in once below, where it no longer cancels
                    // because the centre has a different weight.
                    const float w = rg[y0 - lum[q]];
                    weights += w;
                    sum += w * (cw[pairs[q].s - c0.s] + cw[pairs[q].v - c0.v]);
                }
                // The centre counts in the normalisation; its own differences are 0.
                const float g1 = MP_mergeSpatialWeight(1, 0);
                v = sum * g1 * (MP_SharedLut3[y0] / (weights * g1 + rg[0] * MP_mergeSpatialWeight(0, 0)));
            }
            // Limits before the root: a NaN or negative value becomes 0, and 0.25 is stored as
            // 0.5.
            v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
            b.destination[p] = MP_encodeMergeWeight(std::sqrt(v));
        }
}
} // namespace

int MP_calcPixelHDRsatlig(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                          MP_Params *params)
{
    MP_setupMergeWeightBlock(width, height, source, destination, *params);
    const size_t pixels = (size_t)width * (size_t)height;
    // Owns the luminance plane, one uint16_t per pixel. It has to live until MP_runMergePhases
    // returns, because the jobs reach it only through a raw pointer. If the allocation fails, the
    // function returns before any job runs.
    MP_WorkBlock lum;
    if (!lum.acquire(2 * pixels))
        return MP_OUTOFMEMORY;
    // Must be set before the phases start: the plane job writes through plane2 and the row job
    // reads the range differences from it.
    MP_HDRBlock.plane2 = lum.data();
    return MP_runMergePhases({8, tableJobHDRsatlig, planeJobHDRsatlig, finalRowsHDRsatlig, true, false});
}
