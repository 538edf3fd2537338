// Light tuner, soft relief and photo reflector: the kernels against a slow
// reference written from their formulas (luminance plane, signed slope
// weights over the circular footprint, rows clipped, columns clipped or
// wrapped), and the results known in advance on a flat image.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/kernels/common/MP_LightRelief.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "tests/engine/kernels/SlopeReference.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace MP_calcPixelLightRelief_test
{
using namespace colourtest;
using namespace slopereference;
using testsupport::ImageRGB16;

namespace
{
constexpr int kTunerCombo = 3;
constexpr int kReflectorCombo = 2;
constexpr int kReliefCombo = 6;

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

Weight GaussSlope(int ks)
{
    return [ks](int k) {
        return (k > 0 ? 1.0 : (k < 0 ? -1.0 : 0.0)) * std::exp(-(double)k * k / ((double)ks * ks)) /
               (3.1415927 * ks * ks);
    };
}

Expected TunerReference(const ImageRGB16 &src, const MP_Params &p, int ks, bool panorama)
{
    MP_Params fp = p;
    MP_calcKernelWidths(ks, &fp);
    const std::vector<double> plane = Plane(src, p);
    const double e = p.p[1][0] * 2.0 + 0.001;
    const double L[3] = {(p.p[2][0] - 0.5) * 0.5, (p.p[2][1] - 0.5) * 0.5, 0.1};
    const double len = std::sqrt(L[0] * L[0] + L[1] * L[1] + L[2] * L[2]);
    Expected out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            double gx, gy;
            Gradient(plane, src.width, src.height, fp, ks, GaussSlope(ks), panorama, x, y,
                     plane[(size_t)y * src.width + x], gx, gy);
            const double a = (gx * L[0] + gy * L[1] + L[2]) / (std::sqrt(gx * gx + gy * gy + 1.0) * len);
            double f[2];
            LightFactors(a, e, f[0], f[1]);
            for (int c = 0; c < 3; ++c) {
                out.low.at(x, y, c) = (uint16_t)std::min(65535.0, f[0] * src.at(x, y, c));
                out.high.at(x, y, c) = (uint16_t)std::min(65535.0, f[1] * src.at(x, y, c));
            }
        }
    return out;
}

// Soft relief record: kernel size `ks` through the radius slider, sharpness
// `s`, smoothing `smooth`, tint strength `t`, light at (lx, ly), tint colour
// (r, g, b).
std::unique_ptr<MP_Params> ReliefRecord(int ks, float s, float smooth, float t, float lx, float ly, float r, float g,
                                        float b)
{
    auto p = Record(kReliefCombo);
    p->p[0][0] = ((float)ks + 0.5f) / 50.0f;
    p->p[1][0] = s;
    p->p[2][0] = smooth;
    p->p[3][0] = t;
    p->p[4][0] = lx;
    p->p[4][1] = ly;
    p->p[5][2] = r;
    p->p[5][3] = g;
    p->p[5][4] = b;
    p->kernel_exponent = 2.0f;
    return p;
}

// Soft relief's tint step: `from` turned towards from + C with its luminance,
// mixed with (1 - t) of the shaded colour.
void TintStep(const MP_Params &p, const double *C, double t, const double *from, const double *shaded, double *out)
{
    auto lum = [&p](const double *v) { return p.lumr * v[0] + p.lumg * v[1] + p.lumb * v[2]; };
    const double u[3] = {from[0] + C[0], from[1] + C[1], from[2] + C[2]};
    const double n = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    double d[3] = {0.57735, 0.57735, 0.57735};
    if (n > 0)
        for (int c = 0; c < 3; ++c)
            d[c] = u[c] / n;
    const double k = t * lum(from) / (lum(d) + 0.001);
    for (int c = 0; c < 3; ++c)
        out[c] = k * d[c] + (1.0 - t) * shaded[c];
}

// `smoothedRadius`: the total smoothing radius the reference expects; the
// grey plane is blurred with the engine's wrap-around box blur.
Expected ReliefReference(const ImageRGB16 &src, const MP_Params &p, int ks, bool panorama, int smoothedRadius)
{
    MP_Params fp = p;
    MP_calcKernelWidths(ks, &fp);
    const int W = src.width, H = src.height;
    const int lr = (int)(p.lumr * 16384.0f), lg = (int)(p.lumg * 16384.0f), lb = (int)(p.lumb * 16384.0f);
    std::vector<uint16_t> grey((size_t)W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            grey[(size_t)y * W + x] =
                (uint16_t)((src.at(x, y, 0) * lr + src.at(x, y, 1) * lg + src.at(x, y, 2) * lb) >> 15);
    if (smoothedRadius > 0) {
        MP_Params blur{};
        blur.p[0][0] = (float)smoothedRadius;
        blur.p[1][0] = 2.0f;
        EXPECT_EQ(MP_BlurGrey16Seemless(W, H, grey.data(), grey.data(), 2, 2, &blur), MP_SUCCESS);
    }
    std::vector<double> plane(grey.size());
    for (size_t i = 0; i < grey.size(); ++i)
        plane[i] = grey[i] / 32768.0;
    const double e = p.p[1][0] * 1.5 + 0.001;
    const double L[3] = {(p.p[4][0] - 0.5) * 0.95, (p.p[4][1] - 0.5) * 0.95, 0.1};
    const double len = std::sqrt(L[0] * L[0] + L[1] * L[1] + L[2] * L[2]);
    const double C[3] = {p.p[5][2], p.p[5][3], p.p[5][4]};
    const double t = p.p[3][0];
    const Weight w = [ks](int k) { return (k > 0 ? 1.0 : (k < 0 ? -1.0 : 0.0)) * ks / (std::abs(k) + 1.0); };
    Expected out(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double v[3] = {src.at(x, y, 0) / 65535.0, src.at(x, y, 1) / 65535.0, src.at(x, y, 2) / 65535.0};
            const double c0 = p.lumr * v[0] + p.lumg * v[1] + p.lumb * v[2];
            double gx, gy;
            Gradient(plane, W, H, fp, ks, w, panorama, x, y, c0, gx, gy);
            gx *= 40.0;
            gy *= 40.0;
            const double a = (gx * L[0] + gy * L[1] + L[2]) / (std::sqrt(gx * gx + gy * gy + 1.0) * len);
            double f[2];
            LightFactors(a, e, f[0], f[1]);
            for (int j = 0; j < 2; ++j) {
                const double S[3] = {f[j] * v[0], f[j] * v[1], f[j] * v[2]};
                double x1[3], r[3];
                TintStep(p, C, t, S, S, x1);
                TintStep(p, C, t, x1, S, r);
                ImageRGB16 &img = j == 0 ? out.low : out.high;
                for (int c = 0; c < 3; ++c)
                    img.at(x, y, c) = (uint16_t)(std::clamp(r[c], 0.0, 1.0) * 65535.0);
            }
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
            Gradient(plane, src.width, src.height, fp, ks, GaussSlope(ks), panorama, x, y,
                     plane[(size_t)y * src.width + x], gx, gy);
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
            auto tuner = TunerRecord(4, 0.7f, lx, 0.3f);
            EXPECT_TRUE(Matches(TunerReference(src, *tuner, 4, panorama), Apply(MP_calcPixelLightTuner, src, *tuner)));
            auto reflector = ReflectorRecord(4, lx, 0.3f, 0.9f, 0.9f, 0.6f);
            EXPECT_TRUE(testsupport::ImagesNear(ReflectorReference(src, *reflector, 4, panorama),
                                                Apply(MP_calcPixelAddReflector, src, *reflector), 1));
            // Tint strength 0 leaves the shaded colour; 37 pixels are too few
            // for any smoothing to blur.
            for (float t : {0.0f, 0.6f}) {
                SCOPED_TRACE(t);
                auto relief = ReliefRecord(4, 0.75f, 0.35f, t, lx, 0.3f, 0.47f, 0.33f, 0.16f);
                EXPECT_TRUE(Matches(ReliefReference(src, *relief, 4, panorama, 0),
                                    Apply(MP_calcPixelSoftRelief, src, *relief)));
            }
        }
    }
}

TEST(LightRelief, FootprintWiderThanTheImage)
{
    // Near every column an edge: clipped, or wrapped round the image more
    // than once; the rows still end at the top and bottom.
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = Relief(9, 30);
    for (bool panorama : {false, true}) {
        SCOPED_TRACE(panorama ? "panorama" : "clipped");
        PanoramaScope scope(panorama);
        auto tuner = TunerRecord(12, 0.4f, 0.7f, 0.2f);
        EXPECT_TRUE(Matches(TunerReference(src, *tuner, 12, panorama), Apply(MP_calcPixelLightTuner, src, *tuner)));
        auto relief = ReliefRecord(12, 0.75f, 0.0f, 0.5f, 0.7f, 0.2f, 0.47f, 0.33f, 0.16f);
        EXPECT_TRUE(Matches(ReliefReference(src, *relief, 12, panorama, 0), Apply(MP_calcPixelSoftRelief, src, *relief)));
    }
}

TEST(LightRelief, AnyFootprintShape)
{
    // A record's kernel exponent below 0 makes the footprint's widest row its
    // outermost: the column offsets' rows are no longer one run each.
    testsupport::EnsureEngineStarted();
    PanoramaScope scope(false);
    const ImageRGB16 src = Relief(37, 23);
    auto tuner = TunerRecord(4, 0.7f, 0.1f, 0.3f);
    tuner->kernel_exponent = -2.0f;
    MP_Params fp = *tuner;
    MP_calcKernelWidths(4, &fp);
    ASSERT_GT(fp.lx[500 + 4], fp.lx[500]);
    EXPECT_TRUE(Matches(TunerReference(src, *tuner, 4, false), Apply(MP_calcPixelLightTuner, src, *tuner)));
}

TEST(LightRelief, SoftReliefSmoothsByTheLongSide)
{
    testsupport::EnsureEngineStarted();
    PanoramaScope scope(false);
    // Total radius 2 trunc(long side (0.05 s + 0.001) / 2): smoothing 0
    // blurs nothing below 2000 pixels and radius 2 from there; full
    // smoothing on 100 pixels gives radius 4.
    const struct
    {
        int width, height;
        float smoothing;
        int radius;
    } cases[] = {{1999, 2, 0.0f, 0}, {2000, 2, 0.0f, 2}, {100, 9, 1.0f, 4}, {9, 100, 1.0f, 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        const ImageRGB16 src = Relief(c.width, c.height);
        auto relief = ReliefRecord(1, 0.75f, c.smoothing, 0.5f, 0.2f, 0.7f, 0.47f, 0.33f, 0.16f);
        const ImageRGB16 out = Apply(MP_calcPixelSoftRelief, src, *relief);
        EXPECT_TRUE(Matches(ReliefReference(src, *relief, 1, false, c.radius), out));
        if (c.radius > 0) { // the blur shows: the unsmoothed relief differs
            EXPECT_FALSE(Matches(ReliefReference(src, *relief, 1, false, 0), out));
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

} // namespace MP_calcPixelLightRelief_test
