// Focus-stack map of luminance spread: the mean distance of the luminances in
// a pixel's window (radius p[0][0] x 50, the record's window rows) from its
// own, gained by (2 p[2][0])^3 and lowered by p[3][0] x 0.29, eased by
// m^0.01 above one megapixel. Reads lumr, lumg, lumb, loopstep and lx.
#include "engine/kernels/hdr/FocusStackFrame.h"
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_Math.h"

#include <algorithm>

namespace
{

// Sum of |y0 - v| over one window row, in integers (at most 1001 x 65535).
inline int32_t rowDistance(const uint16_t *row, int a, int e, int y0)
{
    int32_t sum = 0;
    for (int x = a; x <= e; ++x) {
        const int d = (int)row[x] - y0;
        sum += d < 0 ? -d : d;
    }
    return sum;
}

void windowRowsHDRfocusstacklum(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const int w = b.width, r = b.radius;
    const int *hw = b.halfWidth + MP_KERNEL_WEIGHT_RADIUS;
    const uint16_t *lum = static_cast<const uint16_t *>(b.plane2);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const int dy0 = std::max(-r, -y), dy1 = std::min(r, b.height - 1 - y);
        uint16_t *dst = b.destination + (size_t)y * (size_t)w;
        for (int x = 0; x < w; ++x) {
            const int y0 = lum[(size_t)y * (size_t)w + (size_t)x];
            float sum = 0.0f, n = 0.0f;
            for (int dy = dy0; dy <= dy1; ++dy) {
                const int a = std::max(0, x - hw[dy]), e = std::min(w - 1, x + hw[dy]);
                sum += (float)rowDistance(lum + (size_t)(y + dy) * (size_t)w, a, e, y0);
                n += (float)(e - a + 1);
            }
            const float c = 1.0f / 65535.0f / n * sum;
            dst[x] = MP_encodeMergeWeight(c * b.W - b.tau);
        }
    }
}

} // namespace

int MP_calcPixelHDRfocusstacklum(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                 MP_Params *params)
{
    float tau = params->p[3][0] * 0.29f;
    const float megapixels = (float)width * (float)height / 1000000.0f;
    if (megapixels > 1.0f)
        tau /= MP_Pow(megapixels, 0.01f);
    return MP_runFocusStackLuminance(tau, 0, nullptr, windowRowsHDRfocusstacklum, width, height, source, destination, *params);
}
