// Detail merge weight: the gradient energy of the toned luminance summed over
// a window, times a night-day factor of the pixel's mean brightness.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeDetail.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"

namespace
{
void tableJobHDRdetail(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    // The square root tempers the toning exponent: with b.E = 4 the table holds squares, so an
    // input of 0.5 becomes 0.25 x 65535, about 16384.
    const float e = MP_Pow(b.E, 0.5f);
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] = MP_Pow((float)i * MP_FROM16, e) * 65535.0f;
    MP_JobMergeDetailDayNight(job);
}

// Reads MP_SharedLut, so tableJobHDRdetail must have filled the whole table before a plane job
// starts.
inline float toned(const MergeWeightBlock &b, size_t p)
{
    return MP_SharedLut[MP_mergeLumIndex(b.lum14, b.source + 3 * p)];
}

// A band writes energies only to its own rows of the work plane. Neighbours are toned afresh from
// the source, so rows above and below the band need no finished result from another band.
void planeJobHDRdetail(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    float *g = static_cast<float *>(b.plane);
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const SMergeCross n = MP_mergeCross(x, y, b.width, b.height);
            const size_t p = (size_t)y * (size_t)b.width + (size_t)x;
            const float t = toned(b, p);
            const float du = toned(b, n.up) - t, dd = toned(b, n.down) - t;
            const float dl = toned(b, n.left) - t, dr = toned(b, n.right) - t;
            // Squaring makes rises and falls count alike: differences of 10, -20, 0 and 0 give
            // 500, and a flat area gives 0.
            g[p] = du * du + dd * dd + dl * dl + dr * dr;
        }
    MP_mergeDetailRowSums(job);
}
} // namespace

int MP_calcPixelHDRdetail(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                          MP_Params *params)
{
    return MP_runMergeDetail(tableJobHDRdetail, planeJobHDRdetail, width, height, source, destination, *params);
}
