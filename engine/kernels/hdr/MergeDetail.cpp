/*
 * Weighs each pixel by the detail around it, times a factor for how near its mean brightness lies
 * to D. The driver sets up the shared block, splits one work block into two float planes, then
 * runs the table, plane and final phases in that order. The final rows read neighbours from other
 * bands, so the whole plane phase must be done first. The block and the table are process-wide, so
 * two calls must not overlap.
 */
#include "engine/kernels/hdr/MergeDetail.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cmath>

void MP_JobMergeDetailDayNight(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut3[i] = (1.0f - MP_Fabs(b.D - (float)i * MP_FROM16)) * 0.2f * b.W;
}

// Each sum needs only its own row, so a band can run this once its gradients are written. The last
// three columns of a row stay unwritten, and the final rows do not read them.
void MP_mergeDetailRowSums(const MP_Job &job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    if (b.radius <= 1)
        return;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const float *g = static_cast<const float *>(b.plane) + (size_t)y * (size_t)b.width;
        float *s = static_cast<float *>(b.plane2) + (size_t)y * (size_t)b.width;
        for (int x = 0; x + 3 < b.width; ++x)
            s[x] = g[x] + g[x + 1] + g[x + 2] + g[x + 3];
    }
}

namespace
{
void finalRowsMergeDetail(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const float *g = static_cast<const float *>(b.plane);
    const float *s = static_cast<const float *>(b.plane2);
    constexpr float unit = 1.0f / 65535.0f;
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t p = (size_t)y * (size_t)b.width + (size_t)x;
            float sum = 0.0f;
            if (b.radius > 1) {
                const int r = b.radius;
                const int ky0 = y - r < 0 ? -y : -r;
                const int ky1 = y + r > b.height - 1 ? b.height - 1 - y : r;
                for (int ky = ky0; ky <= ky1; ++ky) {
                    const int lx = b.halfWidth[MP_KERNEL_WEIGHT_RADIUS + ky];
                    const int x1 = x - lx < 0 ? 0 : x - lx;
                    const int x2 = x + lx > b.width - 1 ? b.width - 1 : x + lx;
                    const size_t row = (size_t)(y + ky) * (size_t)b.width;
                    int k = x1;
                    // With x1 = 2 and x2 = 7, s at 2 covers columns 2 to 5 and the loop below adds
                    // g at 6 and 7.
                    for (; k + 3 <= x2; k += 4)
                        sum += s[row + (size_t)k];
                    for (; k <= x2; ++k)
                        sum += g[row + (size_t)k];
                }
            } else {
                // At a border the clamped neighbour is the pixel itself, so a corner counts g[p]
                // three times.
                const SMergeCross n = MP_mergeCross(x, y, b.width, b.height);
                sum = g[n.left] + g[n.up] + g[p] + g[n.right] + g[n.down];
            }
            const uint16_t *c = b.source + 3 * p;
            // 5461 / 16384 is just under a third: three channels of 65535 give 65531, and the
            // product still fits 32 bits.
            const int mean = (int)(((uint32_t)c[0] + c[1] + c[2]) * 5461u >> 14);
            const float u = std::sqrt(sum * unit * unit) * MP_SharedLut3[mean];
            b.destination[p] = MP_encodeMergeWeight(u);
        }
}
} // namespace

int MP_runMergeDetail(MP_JobWorker tableJob, MP_JobWorker planeJob, int width, int height, const uint16_t *source,
                      uint16_t *destination, const MP_Params &params)
{
    MP_setupMergeWeightBlock(width, height, source, destination, params);
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock block;
    if (!block.acquire(8 * pixels))
        return MP_OUTOFMEMORY;
    auto *planes = block.as<float>();
    MP_HDRBlock.plane = planes;
    MP_HDRBlock.plane2 = planes + pixels;
    MP_runMergeTableBands(tableJob);
    MP_runMergePlaneBands(planeJob);
    const int rc = MP_runMergeFinalBands(finalRowsMergeDetail, true);
    MP_HDRBlock.plane = MP_HDRBlock.plane2 = nullptr; // go back with the block
    return rc;
}
