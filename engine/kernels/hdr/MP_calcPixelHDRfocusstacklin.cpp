// Focus-stack map of luminance against its surroundings: how far a pixel's
// luminance lies from the mean of its window (radius p[0][0] x 50, the
// record's window rows), gained by (2 p[2][0])^3 and lowered by p[3][0] x
// 0.13. Reads lumr, lumg, lumb, loopstep and lx.
#include "engine/kernels/hdr/FocusStackFrame.h"
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include <algorithm>
#include <cstdlib>

namespace
{

// Row prefix sums of the luminance plane, width + 1 per row. They wrap in 32
// bits, but a difference of two is a window row's sum (at most 1001 x 65535),
// which the wrap leaves exact; so the window sum costs one subtraction per
// row and equals the plain sum over every window pixel.
void prefixRows(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const int w = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *lum = static_cast<const uint16_t *>(b.plane2) + (size_t)y * (size_t)w;
        uint32_t *prefix = static_cast<uint32_t *>(b.plane) + (size_t)y * (size_t)(w + 1);
        uint32_t run = 0;
        prefix[0] = 0;
        for (int x = 0; x < w; ++x)
            prefix[x + 1] = run += lum[x];
    }
}

void windowRowsHDRfocusstacklin(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const int w = b.width, r = b.radius;
    const int *hw = b.halfWidth + MP_KERNEL_WEIGHT_RADIUS;
    const uint32_t *prefix = static_cast<const uint32_t *>(b.plane);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const int dy0 = std::max(-r, -y), dy1 = std::min(r, b.height - 1 - y);
        const uint16_t *lum = static_cast<const uint16_t *>(b.plane2) + (size_t)y * (size_t)w;
        uint16_t *dst = b.destination + (size_t)y * (size_t)w;
        for (int x = 0; x < w; ++x) {
            // 64 bits: a large window's sum of luminances passes 2^31.
            int64_t sum = 0, n = 0;
            for (int dy = dy0; dy <= dy1; ++dy) {
                const uint32_t *row = prefix + (size_t)(y + dy) * (size_t)(w + 1);
                const int a = std::max(0, x - hw[dy]), e = std::min(w - 1, x + hw[dy]);
                sum += (uint32_t)(row[e + 1] - row[a]);
                n += e - a + 1;
            }
            const int64_t deviation = std::llabs(n * (int64_t)lum[x] - sum);
            const float c = 1.0f / 65535.0f / (float)n * (float)deviation;
            dst[x] = MP_encodeMergeWeight(c * b.W - b.tau);
        }
    }
}

} // namespace

int MP_calcPixelHDRfocusstacklin(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                 MP_Params *params)
{
    const size_t prefixBytes = (size_t)(width + 1) * (size_t)height * sizeof(uint32_t);
    return MP_runFocusStackLuminance(params->p[3][0] * 0.13f, prefixBytes, prefixRows, windowRowsHDRfocusstacklin, width, height,
                                     source, destination, *params);
}
