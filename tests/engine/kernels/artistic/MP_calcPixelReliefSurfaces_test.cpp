// Wax picture and foil: against the relief kernels' slow reference
// (SlopeReference.h) with their weights sign(k) R / (|k| + 1), slopes times
// 10 and their light curve; the values known in advance on a flat image; the
// largest radius, whose middle rows read offset 501.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/kernelkit/MP_KernelWeights.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/engine/kernels/SlopeReference.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace MP_calcPixelReliefSurfaces_test
{
using testsupport::ImageRGB16;
using namespace slopereference;

namespace
{
// Radius slider for kernel size R (at preview scale and unit 1), sharpness
// s, light at (lx, ly), half widths for `footprint` (the kernel size unless
// a caller filled them for another radius).
std::unique_ptr<MP_Params> ReliefRecord(int R, float s, float lx, float ly, int footprint = -1)
{
    auto p = testsupport::KernelTestRecord();
    p->kernel_exponent = 2.0f;
    p->p[0][0] = ((float)R + 0.5f) / 50.0f;
    p->p[1][0] = s;
    p->p[2][0] = lx;
    p->p[2][1] = ly;
    p->p[3][1] = 100.0f;
    MP_calcKernelWidths(footprint < 0 ? R : footprint, p.get());
    return p;
}

// A relief with strong slopes both ways, and side edges that differ, so
// wrapping shows.
ImageRGB16 Relief(int width, int height)
{
    ImageRGB16 img = testsupport::MakeNoiseRGB16(width, height, 23);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const int ridge = (2 * x + y) % 11 < 4 ? 28000 : 0;
                img.at(x, y, c) = (uint16_t)std::min(65535, img.at(x, y, c) / 5 + 700 * x + ridge + 500 * c);
            }
    return img;
}

enum class Surface
{
    Wax,
    Foil
};

// The reference: the wax picture or the foil of `src` for kernel size R,
// blended at `opacity` (layer method 0) when below 1.
Expected Reference(Surface surface, const ImageRGB16 &src, const MP_Params &p, int R, bool panorama,
                   double opacity = 1.0)
{
    const int W = src.width, H = src.height;
    const std::vector<double> plane = Plane(src, p);
    const Weight w = [R](int k) { return (k > 0 ? 1.0 : (k < 0 ? -1.0 : 0.0)) * R / (std::abs(k) + 1.0); };
    const double P = p.p[1][0] * 2.0 + 0.001;
    const double L[3] = {p.p[2][0] - 0.5, p.p[2][1] - 0.5, 0.1};
    const double len = std::sqrt(L[0] * L[0] + L[1] * L[1] + L[2] * L[2]);
    Expected out(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double gx, gy;
            Gradient(plane, W, H, p, R, w, panorama, x, y, plane[(size_t)y * W + x], gx, gy);
            gx *= 10.0;
            gy *= 10.0;
            const double a = (gx * L[0] + gy * L[1] + L[2]) / (std::sqrt(gx * gx + gy * gy + 1.0) * len);
            double f[2];
            LightFactors(a, P, f[0], f[1]);
            for (int j = 0; j < 2; ++j) {
                ImageRGB16 &img = j == 0 ? out.low : out.high;
                for (int c = 0; c < 3; ++c) {
                    const double s = src.at(x, y, c) / 65535.0;
                    double e = surface == Surface::Wax ? s * f[j] : std::max(s, f[j]);
                    if (opacity < 1.0)
                        e = (1.0 - opacity) * s + opacity * e;
                    img.at(x, y, c) = (uint16_t)(std::clamp(e, 0.0, 1.0) * 65535.0);
                }
            }
        }
    return out;
}

using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

ImageRGB16 Apply(Driver driver, const ImageRGB16 &src, const MP_Params &record, bool inPlace)
{
    auto params = std::make_unique<MP_Params>(record);
    ImageRGB16 out = inPlace ? src : ImageRGB16(src.width, src.height, 3);
    uint16_t *from = inPlace ? out.data() : const_cast<uint16_t *>(src.data());
    EXPECT_EQ(driver(src.width, src.height, from, out.data(), 6, 6, params.get()), MP_SUCCESS);
    return out;
}

class ReliefSurfaces : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(ReliefSurfaces, FollowTheSlowReference)
{
    const ImageRGB16 src = Relief(37, 23);
    const struct
    {
        const char *why;
        int R, footprint;
        float s, lx, ly;
        bool panorama;
        float opacity;
    } cases[] = {
        {"R 4, light from the top left", 4, 4, 0.7f, 0.1f, 0.3f, false, 100.0f},
        {"R 4, light from the right, panorama", 4, 4, 0.3f, 0.8f, 0.6f, true, 100.0f},
        {"R 3 (even rows one wider), sharp", 3, 3, 1.0f, 0.35f, 0.9f, false, 100.0f},
        {"half widths filled for R 2: outer rows give their centre only", 4, 2, 0.5f, 0.2f, 0.2f, false, 100.0f},
        {"half widths filled for R 9: wider rows, weights out to them", 4, 9, 0.5f, 0.7f, 0.6f, false, 100.0f},
        {"footprint wider than the image, panorama", 12, 12, 0.5f, 0.7f, 0.2f, true, 100.0f},
        {"blended at opacity 60 %", 4, 4, 0.6f, 0.15f, 0.7f, false, 60.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        PanoramaScope scope(c.panorama);
        auto record = ReliefRecord(c.R, c.s, c.lx, c.ly, c.footprint);
        record->p[3][1] = c.opacity;
        for (bool inPlace : {false, true}) {
            SCOPED_TRACE(inPlace ? "in place" : "two buffers");
            EXPECT_TRUE(Matches(Reference(Surface::Wax, src, *record, c.R, c.panorama, c.opacity / 100.0),
                                Apply(MP_calcPixelWaxPaint, src, *record, inPlace)));
            EXPECT_TRUE(Matches(Reference(Surface::Foil, src, *record, c.R, c.panorama, c.opacity / 100.0),
                                Apply(MP_calcPixelPlastics, src, *record, inPlace)));
        }
    }
}

TEST_F(ReliefSurfaces, FlatImage)
{
    // Flat: no slope, a = lz / |L|. Light in the middle: a = 1, the factor
    // 1 + P / 2 = 1.5005 at sharpness 0.5. Light at (0.4, 0.4): a =
    // 1 / sqrt(3), entry 37836, factor 0.8658.
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(9, 7, 20000, 20000, 20000);
    const struct
    {
        float lx, ly;
        int wax, foil;
    } cases[] = {{0.5f, 0.5f, 30010, 65535}, {0.4f, 0.4f, 17316, 56741}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lx);
        auto record = ReliefRecord(3, 0.5f, c.lx, c.ly);
        const ImageRGB16 wax = Apply(MP_calcPixelWaxPaint, flat, *record, false);
        const ImageRGB16 foil = Apply(MP_calcPixelPlastics, flat, *record, false);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    ASSERT_EQ(wax.at(x, y, ch), c.wax) << x << "," << y;
                    ASSERT_EQ(foil.at(x, y, ch), c.foil) << x << "," << y;
                }
    }
}

TEST_F(ReliefSurfaces, FoilNeverDarkens)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(41, 29, 5);
    for (float lx : {0.05f, 0.5f, 0.95f}) {
        auto record = ReliefRecord(6, 0.9f, lx, 0.1f);
        const ImageRGB16 out = Apply(MP_calcPixelPlastics, src, *record, false);
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_GE(out.at(x, y, c), src.at(x, y, c)) << lx << " at " << x << "," << y << "," << c;
    }
}

TEST_F(ReliefSurfaces, LargestRadiusReadsOffset501)
{
    // Slider 1 at unit 10: R 500, half width 501 in the middle rows; a record
    // asking for more is held at 500. Panorama wraps every row round the small
    // image many times, so the outermost offsets are read for every pixel.
    const ImageRGB16 src = Relief(23, 17);
    PanoramaScope scope(true);
    for (float slider : {1.0f, 3.0f}) {
        SCOPED_TRACE(slider);
        auto record = ReliefRecord(4, 0.6f, 0.3f, 0.8f);
        record->p[0][0] = slider;
        record->unit_kernel_multiplier = 10.0f;
        MP_calcKernelWidths(500, record.get());
        ASSERT_EQ(record->lx[500], 501);
        const ImageRGB16 out = Apply(MP_calcPixelWaxPaint, src, *record, false);
        EXPECT_FLOAT_EQ(MP_SharedKernelWeights[MP_SLOPE_WEIGHT_REACH + 501], 500.0f / 502.0f);
        EXPECT_FLOAT_EQ(MP_SharedKernelWeightsAbs[MP_SLOPE_WEIGHT_REACH - 501], 500.0f / 502.0f);
        EXPECT_TRUE(Matches(Reference(Surface::Wax, src, *record, 500, true), out));
    }
}

TEST_F(ReliefSurfaces, PanoramaWrapsColumnsOnly)
{
    const ImageRGB16 src = Relief(37, 23);
    auto record = ReliefRecord(4, 0.7f, 0.1f, 0.3f);
    ImageRGB16 clipped, wrapped;
    {
        PanoramaScope scope(false);
        clipped = Apply(MP_calcPixelWaxPaint, src, *record, false);
    }
    {
        PanoramaScope scope(true);
        wrapped = Apply(MP_calcPixelWaxPaint, src, *record, false);
    }
    // Column 0 sees column W - 1 only with panorama on; the middle column is
    // the same either way, in the top and bottom rows as well.
    EXPECT_NE(clipped.at(0, 11, 0), wrapped.at(0, 11, 0));
    for (int y : {0, 11, 22})
        EXPECT_EQ(clipped.at(18, y, 0), wrapped.at(18, y, 0)) << y;
}

} // namespace MP_calcPixelReliefSurfaces_test
