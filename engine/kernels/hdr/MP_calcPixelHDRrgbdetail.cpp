// Colour detail merge weight: as the detail method, with the largest toned
// channel difference to each neighbour as the gradient.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeDetail.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"

#include <algorithm>
#include <cstdlib>

namespace
{
void tableJobHDRrgbdetail(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    // The toning exponent is E^1.5, computed once per band: E = 4 gives 8, so a half-scale channel
    // value of 0.5 tones to 1/256, while E = 1 leaves the channels linear.
    const float e = MP_Pow(b.E, 1.5f);
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedIntLut[i] = MP_TruncToInt(MP_Pow((float)i * MP_FROM16, e) * 65535.0f);
    MP_JobMergeDetailDayNight(job);
}

// Takes the largest gap, not the sum: toned gaps of 100, 300 and 50 give 300. A hue change at
// equal luminance therefore still counts as detail.
inline int channelGap(const uint16_t *n, const uint16_t *p)
{
    const int *m = MP_SharedIntLut;
    return std::max(std::abs(m[n[0]] - m[p[0]]), std::max(std::abs(m[n[1]] - m[p[1]]), std::abs(m[n[2]] - m[p[2]])));
}

// Needs the finished toning table, which channelGap reads. Gradients come from the source and not
// from g, so bands do not depend on each other's results. The row sums get the same band and must
// follow the loop that fills it.
void planeJobHDRrgbdetail(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    float *g = static_cast<float *>(b.plane);
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const SMergeCross n = MP_mergeCross(x, y, b.width, b.height);
            const size_t p = (size_t)y * (size_t)b.width + (size_t)x;
            const uint16_t *c = b.source + 3 * p;
            g[p] = (float)(channelGap(b.source + 3 * n.up, c) + channelGap(b.source + 3 * n.down, c) +
                           channelGap(b.source + 3 * n.left, c) + channelGap(b.source + 3 * n.right, c));
        }
    MP_mergeDetailRowSums(job);
}
} // namespace

int MP_calcPixelHDRrgbdetail(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                             MP_Params *params)
{
    return MP_runMergeDetail(tableJobHDRrgbdetail, planeJobHDRrgbdetail, width, height, source, destination, *params);
}
