// Luminance-colour merge weight: the colour deviation of the neighbours
// relative to the centre's brightness, raised to a power, over a subsampled
// window weighted by space and range.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// One entry per pixel, filled by the plane job and read by the row job at each neighbour. Its 8
// bytes are the element size passed to MP_runMergePhases, so a new field means changing that
// number too.
struct SLumDev
{
    int32_t y;   // full-form luminance value
    float dev;   // (|R - Y| + |G - Y| + |B - Y|) >> 2
};
static_assert(sizeof(SLumDev) == 8);

// The deviation is summed in integers and cut to a quarter. With y = 20000 and a pixel of 30000,
// 20000, 10000 the sum is 20000 and dev is 5000. The ratio table multiplies the 4 back in.
void planeJobHDRlumrgb(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    SLumDev *plane = static_cast<SLumDev *>(b.plane);
    for (size_t p = (size_t)job.y_begin * (size_t)b.width; p < (size_t)job.y_end * (size_t)b.width; ++p) {
        const uint16_t *c = b.source + 3 * p;
        const int y = MP_mergeLumIndex(b.lumFull, c);
        plane[p] = {y, (float)((std::abs(c[0] - y) + std::abs(c[1] - y) + std::abs(c[2] - y)) >> 2)};
    }
}

// The ratio power in MP_SharedLut (entry j for the ratio 4j/65535), Rg in
// MP_SharedLutWide, the night-day factor in MP_SharedLut3.
void tableJobHDRlumrgb(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * MP_FROM16;
        // The factor 4 undoes the >> 2 in dev. For dev = 5000 and a centre luminance of 0.5 the
        // index is about 10000, and 4 x 10000 / 65535 = 0.61 is the full deviation over the
        // brightness.
        MP_SharedLut[i] = MP_Pow(4.0f * x, b.bp);
        MP_setMergeSymmetric(MP_SharedLutWide, i, MP_mergeRangeWeight(i));
        MP_SharedLut3[i] = (1.0f - MP_Fabs(b.D - x)) * b.W;
    }
}

// Limits the ratio before the conversion, because a float beyond the int range has no defined
// result. A dark centre easily passes 65535 and takes the last entry; a NaN fails both comparisons
// and gives 0.
inline int ratioIndex(float ratio)
{
    return ratio >= 65535.0f ? 65535 : (ratio > 0.0f ? (int)ratio : 0);
}

// Neighbours can lie in rows of another band, so the whole plane and the tables must be complete
// before any band starts. Each band writes only its own destination rows.
void finalRowsHDRlumrgb(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const SLumDev *plane = static_cast<const SLumDev *>(b.plane);
    const float *rg = MP_SharedLutWide + MP_HDR_SYMMETRIC_MID;
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t p = (size_t)y * (size_t)b.width + (size_t)x;
            float v;
            if (b.radius > 1) {
                const uint16_t *c = b.source + 3 * p;
                const float lum0 = (float)c[1] * MP_FROM16 * b.lum[1] + (float)c[0] * MP_FROM16 * b.lum[0] +
                                   (float)c[2] * MP_FROM16 * b.lum[2];
                // The clamp keeps c0 a valid 16-bit level, so that c0 minus a neighbour's level
                // stays within the symmetric table even if rounding or the weights take lum0 past
                // 1.
                const int c0 = std::clamp(MP_TruncToInt(lum0 * 65535.0f), 0, 65535);
                const float f = 1.0f / (lum0 + MP_HDR_EPSILON);
                float total = 0.0f, sum = 0.0f;
                MP_walkMergeWindow(b, x, y, b.step, [&](size_t q, int kx, int ky) {
                    const float g = rg[c0 - plane[q].y] * MP_mergeSpatialWeight(kx, ky);
                    total += g;
                    sum += g * MP_SharedLut[ratioIndex(f * plane[q].dev)];
                });
                v = ((1.0f - MP_Fabs(b.D - lum0)) * sum) / total * b.W;
            } else {
                const SMergeCross cr = MP_mergeCross(x, y, b.width, b.height);
                const int c0 = plane[p].y;
                const float f = rg[c0];
                const size_t n[4] = {cr.left, cr.right, cr.up, cr.down};
                float weights = 0.0f, sum = 0.0f;
                for (size_t q : n) {
                    const float w = rg[c0 - plane[q].y];
                    weights += w;
                    sum += w * MP_SharedLut[ratioIndex(f * plane[q].dev)];
                }
                // The four neighbours carry no spatial weight: a factor common to all would cancel
                // between sum and weights. The centre is left out of both.
                v = (MP_SharedLut3[c0] / weights) * sum;
            }
            b.destination[p] = MP_encodeMergeWeight(v);
        }
}
} // namespace

int MP_calcPixelHDRlumrgb(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                          MP_Params *params)
{
    MP_setupMergeWeightBlock(width, height, source, destination, *params);
    return MP_runMergePhases({8, tableJobHDRlumrgb, planeJobHDRlumrgb, finalRowsHDRlumrgb, true, true});
}
