// Light tuner and photo reflector: both kernels against a slow reference
// written from their formulas (float luminance plane, signed Gaussian slope
// weights over the circular footprint, rows clipped, columns clipped or
// wrapped), and the results known in advance on a flat image.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/kernels/colour/LightRelief.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kTunerCombo = 3;
constexpr int kReflectorCombo = 2;

struct PanoramaScope
{
    explicit PanoramaScope(bool on) : saved(MP_UI_GetPanoramaMode()) { MP_UI_SetPanoramaMode(on ? 1 : 0); }
    ~PanoramaScope() { MP_UI_SetPanoramaMode(saved); }
    int saved;
};

// Light tuner record: kernel size `ks` through the radius slider, sharpness
// `s`, light at (lx, ly).
std::unique_ptr<MP_Params> TunerRecord(int ks, float s, float lx, float ly)
{
    auto p = Record(kTunerCombo);
    p->p[0][0] = ((float)ks + 0.5f) / 50.0f;
    p->p[1][0] = s;
    p->p[2][0] = lx;
    p->p[2][1] = ly;
    p->kernel_exponent = 2.0f;
    return p;
}

// Photo reflector record: kernel size `ks` through the preview scale, light at
// (lx, ly), reflector colour (r, g, b).
std::unique_ptr<MP_Params> ReflectorRecord(int ks, float lx, float ly, float r, float g, float b)
{
    auto p = Record(kReflectorCombo);
    p->previewscalingfactor = ((float)ks + 0.5f) / 25.0f;
    p->p[0][0] = lx;
    p->p[0][1] = ly;
    p->p[1][2] = r;
    p->p[1][3] = g;
    p->p[1][4] = b;
    p->kernel_exponent = 2.0f;
    return p;
}

// The slopes (Gx, Gy) of pixel (x, y) straight from their definition.
void Gradient(const std::vector<double> &plane, int W, int H, const MP_Params &fp, int ks, bool panorama, int x,
              int y, double &gx, double &gy)
{
    auto w = [ks](int k) {
        return (k > 0 ? 1.0 : (k < 0 ? -1.0 : 0.0)) * std::exp(-(double)k * k / ((double)ks * ks)) /
               (3.1415927 * ks * ks);
    };
    const double c0 = plane[(size_t)y * W + x];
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

std::vector<double> Plane(const ImageRGB16 &src, const MP_Params &p)
{
    const int lr = (int)(p.lumr * 16384.0f), lg = (int)(p.lumg * 16384.0f), lb = (int)(p.lumb * 16384.0f);
    std::vector<double> plane((size_t)src.width * src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            plane[(size_t)y * src.width + x] =
                ((src.at(x, y, 0) * lr + src.at(x, y, 1) * lg + src.at(x, y, 2) * lb) >> 14) / 65535.0;
    return plane;
}

ImageRGB16 TunerReference(const ImageRGB16 &src, const MP_Params &p, int ks, bool panorama)
{
    MP_Params fp = p;
    MP_calcKernelWidths(ks, &fp);
    const std::vector<double> plane = Plane(src, p);
    const double e = p.p[1][0] * 2.0 + 0.001;
    const double L[3] = {(p.p[2][0] - 0.5) * 0.5, (p.p[2][1] - 0.5) * 0.5, 0.1};
    const double len = std::sqrt(L[0] * L[0] + L[1] * L[1] + L[2] * L[2]);
    ImageRGB16 out(src.width, src.height, 3);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            double gx, gy;
            Gradient(plane, src.width, src.height, fp, ks, panorama, x, y, gx, gy);
            const double a = (gx * L[0] + gy * L[1] + L[2]) / (std::sqrt(gx * gx + gy * gy + 1.0) * len);
            // The factor comes from a 65536-entry table at trunc(|a| 65535).
            const double i = std::min(65535.0, std::floor(std::fabs(a) * 65535.0));
            const double f = std::pow(i / 65535.0, e) * (1.0 + e / 2.0);
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) = (uint16_t)std::min(65535.0, f * src.at(x, y, c));
        }
    return out;
}

ImageRGB16 ReflectorReference(const ImageRGB16 &src, const MP_Params &p, int ks, bool panorama)
{
    MP_Params fp = p;
    MP_calcKernelWidths(ks, &fp);
    const std::vector<double> plane = Plane(src, p);
    const double e = 4.001;
    const double L[3] = {(p.p[0][0] - 0.5) * 0.5, (p.p[0][1] - 0.5) * 0.5, 0.15};
    const double len = std::sqrt(L[0] * L[0] + L[1] * L[1] + L[2] * L[2]);
    const double Q[3] = {p.p[1][2], p.p[1][3], p.p[1][4]};
    const double qmax = std::max({Q[0], Q[1], Q[2]}) + 0.001;
    ImageRGB16 out(src.width, src.height, 3);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            double gx, gy;
            Gradient(plane, src.width, src.height, fp, ks, panorama, x, y, gx, gy);
            const double a =
                (gx * L[0] + gy * L[1] + 0.125 * L[2]) / (std::sqrt(gx * gx + gy * gy + 0.015625) * len);
            const double k = std::pow(std::fabs(a), e) * (1.0 + e / 2.0) * plane[(size_t)y * src.width + x] * 0.95 *
                             len;
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) = Store((float)(src.at(x, y, c) / 65535.0 + k * Q[c] / qmax));
        }
    return out;
}

// Soft relief with a bright ridge: strong slopes in both directions, and
// edges that differ between the left and right borders, so wrapping shows.
ImageRGB16 Relief(int width, int height)
{
    ImageRGB16 img = testsupport::MakeNoiseRGB16(width, height, 11);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const int ridge = (x + y) % 12 < 4 ? 30000 : 0;
                img.at(x, y, c) = (uint16_t)std::min(65535, img.at(x, y, c) / 4 + 800 * x + ridge);
            }
    return img;
}
} // namespace

TEST(LightRelief, KernelsFollowTheSlowReference)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = Relief(37, 23);
    for (bool panorama : {false, true}) {
        SCOPED_TRACE(panorama ? "panorama" : "clipped");
        PanoramaScope scope(panorama);
        for (float lx : {0.1f, 0.8f}) {
            // The tuner's factor is a table entry: where the single-precision
            // cosine lands on the neighbouring entry, a steep factor (e = 1.401)
            // moves a bright channel by up to 3 units.
            auto tuner = TunerRecord(4, 0.7f, lx, 0.3f);
            EXPECT_TRUE(testsupport::ImagesNear(TunerReference(src, *tuner, 4, panorama),
                                                Apply(MP_calcPixelLightTuner, src, *tuner), 3));
            auto reflector = ReflectorRecord(4, lx, 0.3f, 0.9f, 0.9f, 0.6f);
            EXPECT_TRUE(testsupport::ImagesNear(ReflectorReference(src, *reflector, 4, panorama),
                                                Apply(MP_calcPixelAddReflector, src, *reflector), 1));
        }
    }
}

TEST(LightRelief, PanoramaWrapsColumnsOnly)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = Relief(37, 23);
    auto p = TunerRecord(4, 0.7f, 0.1f, 0.3f);
    ImageRGB16 clipped, wrapped;
    {
        PanoramaScope scope(false);
        clipped = Apply(MP_calcPixelLightTuner, src, *p);
    }
    {
        PanoramaScope scope(true);
        wrapped = Apply(MP_calcPixelLightTuner, src, *p);
    }
    // Column 0 sees the last columns only with panorama on; the middle
    // column, far from both side edges, is the same either way, also in the
    // top and bottom rows, whose rows are clipped in both modes.
    EXPECT_NE(clipped.at(0, 11, 0), wrapped.at(0, 11, 0));
    for (int y : {0, 11, 22})
        EXPECT_EQ(clipped.at(18, y, 0), wrapped.at(18, y, 0)) << y;
}

TEST(LightRelief, FlatImageWithCentredLight)
{
    testsupport::EnsureEngineStarted();
    PanoramaScope scope(false);
    ImageRGB16 flat(9, 7, 3);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            flat.at(x, y, 0) = 20000;
            flat.at(x, y, 1) = 50000;
            flat.at(x, y, 2) = 20000;
        }
    // a = 1 everywhere: the tuner multiplies by 1 + e/2 = 1.5005 at the
    // default sharpness 0.5, capped at 65535.
    const ImageRGB16 tuned = Apply(MP_calcPixelLightTuner, flat, *TunerRecord(3, 0.5f, 0.5f, 0.5f));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            EXPECT_EQ(tuned.at(x, y, 0), 30010);
            EXPECT_EQ(tuned.at(x, y, 1), 65535);
        }
    // The reflector adds 3.0005 * 0.95 * c0 * 0.15 * Q / (max Q + 0.001).
    const ImageRGB16 reflected =
        Apply(MP_calcPixelAddReflector, flat, *ReflectorRecord(3, 0.5f, 0.5f, 0.5f, 0.25f, 0.0f));
    const int v = ((20000 * (int)(0.299f * 16384.0f) + 50000 * (int)(0.587f * 16384.0f) +
                    20000 * (int)(0.114f * 16384.0f)) >> 14);
    const double k = 3.0005 * 0.95 * (v / 65535.0) * 0.15;
    const double expect[3] = {20000 / 65535.0 + k * 0.5 / 0.501, 50000 / 65535.0 + k * 0.25 / 0.501,
                              20000 / 65535.0};
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(reflected.at(4, 3, c), expect[c] * 65535.0, 1.0) << c;
}

TEST(LightRelief, KernelSizeIsLimited)
{
    // Below 1 (radius slider 0, a tiny preview) it is raised to 1; a record
    // from a file asking for more than the weight tables hold gets 500.
    const struct
    {
        float k;
        int expected;
    } cases[] = {{0.0f, 1}, {0.9f, 1}, {4.7f, 4}, {500.0f, 500}, {1.0e6f, 500}, {-3.0f, 1},
                 {std::numeric_limits<float>::quiet_NaN(), 1}, {std::numeric_limits<float>::infinity(), 500}};
    for (const auto &c : cases)
        EXPECT_EQ(MP_LightKernelSize(c.k), c.expected) << c.k;

    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = Relief(13, 11);
    auto huge = TunerRecord(4, 0.7f, 0.2f, 0.3f);
    huge->p[0][0] = 1.0e4f; // ks = 500: every pixel's footprint covers the image
    const ImageRGB16 out = Apply(MP_calcPixelLightTuner, src, *huge);
    EXPECT_EQ(out.width, 13);
}
