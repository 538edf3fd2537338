// The slow reference of the relief kernels (light tuner, soft relief, photo
// reflector, wax picture, foil), written from their definitions: the 14-bit
// luminance plane, the slopes over the footprint of the record's half widths
// (rows clipped, columns clipped or wrapped), the light factor table's entry,
// and the comparison that allows either neighbouring entry where the float
// sums of a kernel may fall on the other side of an entry boundary.
#pragma once

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace slopereference
{
using testsupport::ImageRGB16;

// Panorama mode on or off for a scope, the previous mode restored after it.
struct PanoramaScope
{
    explicit PanoramaScope(bool on) : saved(MP_UI_GetPanoramaMode()) { MP_UI_SetPanoramaMode(on ? 1 : 0); }
    ~PanoramaScope() { MP_UI_SetPanoramaMode(saved); }
    int saved;
};

using Weight = std::function<double(int)>;

// The slopes (Gx, Gy) of pixel (x, y) with centre value c0 straight from their
// definition.
inline void Gradient(const std::vector<double> &plane, int W, int H, const MP_Params &fp, int ks, const Weight &w,
                     bool panorama, int x, int y, double c0, double &gx, double &gy)
{
    double sx = 0, ax = 0, sy = 0, ay = 0;
    for (int ky = -ks; ky <= ks; ++ky) {
        if (y + ky < 0 || y + ky >= H)
            continue; // rows never wrap
        const int h = fp.lx[500 + ky];
        double rowSum = 0;
        int n = 0;
        for (int kx = -h; kx <= h; ++kx) {
            int c = x + kx;
            if (panorama)
                c = ((c % W) + W) % W;
            else if (c < 0 || c >= W)
                continue;
            const double d = c0 - plane[(size_t)(y + ky) * W + c];
            sx += d * w(kx);
            ax += std::fabs(w(kx));
            rowSum += d;
            ++n;
        }
        sy += rowSum * w(ky);
        ay += n * std::fabs(w(ky));
    }
    gx = ax > 0 ? sx / ax : sx;
    gy = ay > 0 ? sy / ay : sy;
}

// The light factor table's entries for cosine a: trunc(|a| 65535) of a
// 65536-entry table of (i / 65535)^e (1 + e/2). The kernels sum the slopes
// in single precision, which moves a by a few 1e-7; where |a| 65535 lies
// that close to an entry boundary either neighbour is right, so both are
// returned (equal elsewhere). One entry apart, a steep factor differs by
// several units on a bright channel.
inline void LightFactors(double a, double e, double &low, double &high)
{
    constexpr double kHair = 0.02; // entries, 3e-7 in a
    const double v = std::fabs(a) * 65535.0;
    auto factor = [e](double at) {
        const double i = std::clamp(std::floor(at), 0.0, 65535.0);
        return std::pow(i / 65535.0, e) * (1.0 + e / 2.0);
    };
    low = factor(v - kHair);
    high = factor(v + kHair);
}

// An expected image with, per sample, the results of both neighbouring table
// entries where the factor is ambiguous.
struct Expected
{
    ImageRGB16 low, high;
    Expected(int w, int h) : low(w, h, 3), high(w, h, 3) {}
};

// Every sample within one unit of one of its expected values.
inline ::testing::AssertionResult Matches(const Expected &expected, const ImageRGB16 &actual)
{
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const int v = actual.at(x, y, c);
                const int lo = expected.low.at(x, y, c), hi = expected.high.at(x, y, c);
                if (std::abs(v - lo) > 1 && std::abs(v - hi) > 1)
                    return ::testing::AssertionFailure() << "(" << x << ", " << y << ", " << c << "): " << v
                                                         << " expected " << lo << " or " << hi;
            }
    return ::testing::AssertionSuccess();
}

inline std::vector<double> Plane(const ImageRGB16 &src, const MP_Params &p)
{
    const int lr = (int)(p.lumr * 16384.0f), lg = (int)(p.lumg * 16384.0f), lb = (int)(p.lumb * 16384.0f);
    std::vector<double> plane((size_t)src.width * src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            plane[(size_t)y * src.width + x] =
                ((src.at(x, y, 0) * lr + src.at(x, y, 1) * lg + src.at(x, y, 2) * lb) >> 14) / 65535.0;
    return plane;
}


} // namespace slopereference
