// The slow reference of the bilateral window sums that the variance denoise
// and the colour and sky smoothing share, written from their formulas.
#pragma once

#include "tests/engine/kernels/denoise/DenoiseWindowTest.h"

namespace denoisewindow
{
struct BilateralSums
{
    float weight = 0, power = 0, colour[3] = {0, 0, 0};
};

// Sums of pixel (x, y): w = Gauss(k, dx, dy) / (|d| / 65535 + 0.05), power
// sum of w (|d| / 65535)^e, colour sums in 16-bit steps.
inline BilateralSums BilateralAt(const ImageRGB16 &src, const std::vector<int> &plane, const MP_Params &p, int k,
                                 int s, float e, bool panorama, int x, int y)
{
    BilateralSums sums;
    const int A = plane[(size_t)y * src.width + x];
    ForEachSample(p, src.width, src.height, k, s, panorama, x, y, [&](int dx, int dy, int sx, int sy) {
        const float d = (float)std::abs(plane[(size_t)sy * src.width + sx] - A) * 1.5259022e-05f;
        const float w = Gauss(k, dx, dy) / (d + 0.05f);
        sums.weight += w;
        sums.power += w * powf(d, e);
        for (int c = 0; c < 3; ++c)
            sums.colour[c] += w * (float)src.at(sx, sy, c);
    });
    return sums;
}
} // namespace denoisewindow
