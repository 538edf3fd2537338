// Directional blur and sharpen, horizontal and vertical blur: the line
// samples (the unchecked run inside the image against the border rule, the
// panorama wrap), the drivers against their formulas written out, and the
// settings that must leave the picture alone.
#include "engine/kernels/blur/BlurKernels.h"

#include "engine/kernels/blur/BoxGlow.h"
#include "engine/kernels/blur/DirectionalLine.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace DirectionalBlur_test
{
using testsupport::ImageRGB16;

namespace
{
using Driver = testsupport::KernelDriver;
using testsupport::ApplyKernel;

// Glow or strength, the line, a flat masking curve at `mask`, no layer method.
std::unique_ptr<MP_Params> Record(float amount, float x1, float y1, float x2, float y2, float mask)
{
    auto p = testsupport::KernelTestRecord();
    p->p[0][0] = amount;
    p->p[1][0] = x1;
    p->p[1][1] = y1;
    p->p[1][2] = x2;
    p->p[1][3] = y2;
    for (int i = 0; i < 6; ++i) {
        p->p[2][2 * i] = 0.2f * (float)i;
        p->p[2][2 * i + 1] = mask;
    }
    p->p[3][1] = 100.0f;
    return p;
}

// The sampling rule written out for one pixel: n samples from (x - Dx / 8,
// y - Dy / 8) in steps of q * step / B, truncated towards zero, clamped or
// wrapped; returns the integer channel sums.
void SlowLineSums(const ImageRGB16 &img, const MP_Params &p, int x, int y, bool panorama, uint64_t *sums, int *n,
                  int *step, int *samples)
{
    const double dx = ((double)p.p[1][2] - p.p[1][0]) * img.width, dy = ((double)p.p[1][3] - p.p[1][1]) * img.height;
    const double qx = dx / 4, qy = dy / 4;
    const int len = (int)std::sqrt(qx * qx + qy * qy);
    *step = std::max(1, (int)std::pow((double)std::max(len - 1000, 0), 0.125));
    *samples = std::max(1, std::min((int)(500.0f * p.previewscalingfactor), len));
    *n = (*samples + *step - 1) / *step;
    sums[0] = sums[1] = sums[2] = 0;
    for (int k = 0; k < *n; ++k) {
        int sx = (int)std::trunc(x + (-dx / 8 + k * qx * *step / *samples));
        int sy = (int)std::trunc(y + (-dy / 8 + k * qy * *step / *samples));
        if (panorama)
            sx = sx < 0 ? sx + img.width : (sx >= img.width ? sx - img.width : sx);
        sx = std::clamp(sx, 0, img.width - 1);
        sy = std::clamp(sy, 0, img.height - 1);
        for (int c = 0; c < 3; ++c)
            sums[c] += img.at(sx, sy, c);
    }
}

// The line mean M of pixel (x, y) per channel, 0..1, clamped at the border.
void SlowLineMean(const ImageRGB16 &img, const MP_Params &p, int x, int y, double *mean)
{
    uint64_t sums[3];
    int n, step, samples;
    SlowLineSums(img, p, x, y, false, sums, &n, &step, &samples);
    for (int k = 0; k < 3; ++k)
        mean[k] = (double)sums[k] * step / (samples * 65535.0);
}

class DirectionalBlur : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};
} // namespace

TEST_F(DirectionalBlur, LineSumsInsideAndAtTheBorderFollowTheSamplingRule)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(150, 90, 5);
    const struct
    {
        float x1, y1, x2, y2;
        bool panorama;
    } cases[] = {
        {0.4f, 0.55f, 0.6f, 0.45f, false}, // the default line: 31 samples
        {0.4f, 0.55f, 0.6f, 0.45f, true},
        {0.9f, 0.3f, 0.1f, 0.7f, true},    // right to left, wrapping at both edges
        {0.5f, 0.5f, 0.5f, 0.5f, false},   // coincident ends: the pixel alone
        {-2.0f, 0.2f, 3.0f, 0.6f, true},   // longer than the image: wraps from far outside
        {0.3f, 0.0f, 0.3f, 1.0f, false},   // vertical, clamped at top and bottom
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2 << " pano "
                                        << c.panorama);
        const auto p = Record(0.0f, c.x1, c.y1, c.x2, c.y2, 1.0f);
        auto line = std::make_unique<SDirLine>();
        MP_calcDirLine(*line, *p, 1, img.width, img.height);
        for (int y = 0; y < img.height; ++y)
            for (int x0 = 0; x0 < img.width; x0 += MP_DIRLINE_CHUNK) {
                const int count = std::min(MP_DIRLINE_CHUNK, img.width - x0);
                uint32_t sums[3 * MP_DIRLINE_CHUNK];
                MP_DirLineChunkSums(*line, img.data(), img.width, img.height, y, x0, count, c.panorama, sums);
                for (int i = 0; i < count; ++i) {
                    uint64_t expected[3];
                    int n, step, samples;
                    SlowLineSums(img, *p, x0 + i, y, c.panorama, expected, &n, &step, &samples);
                    ASSERT_EQ(line->count, n);
                    for (int k = 0; k < 3; ++k)
                        ASSERT_EQ(sums[3 * i + k], expected[k]) << "pixel " << x0 + i << "," << y;
                }
            }
    }
}

TEST_F(DirectionalBlur, PanoramaSegmentLeavingTheLeftEdgeContinuesFromTheRight)
{
    // Dark image with a bright right-most column; a horizontal line 80 pixels
    // long: pixel 0's samples reach 10 columns to the left of it.
    ImageRGB16 img = testsupport::MakeFlatRGB16(40, 5, 1000, 1000, 1000);
    for (int y = 0; y < img.height; ++y)
        for (int c = 0; c < 3; ++c)
            img.at(img.width - 1, y, c) = 60000;
    const auto p = Record(0.0f, 0.0f, 0.5f, 2.0f, 0.5f, 1.0f);
    MP_UI_SetPanoramaMode(0);
    const ImageRGB16 clamped = ApplyKernel(MP_calcPixelDirBlur, img, *p);
    MP_UI_SetPanoramaMode(1);
    const ImageRGB16 wrapped = ApplyKernel(MP_calcPixelDirBlur, img, *p);
    EXPECT_NEAR(clamped.at(0, 2, 0), 1000, 1) << "without panorama the left edge repeats itself";
    EXPECT_GT(wrapped.at(0, 2, 0), 1000 + 59000 / 20 - 2) << "one of the 20 samples comes from the right edge";
}

TEST_F(DirectionalBlur, DirBlurFollowsItsFormula)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(120, 80, 9);
    const struct
    {
        float glow, x1, y1, x2, y2, mask;
    } cases[] = {
        {0.8f, 0.4f, 0.55f, 0.6f, 0.45f, 1.0f}, // the defaults
        {0.3f, 0.1f, 0.2f, 0.9f, 0.9f, 0.6f},   // a long diagonal, the curve at 0.6
        {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f},   // coincident ends: M is the pixel itself
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x2);
        const auto p = Record(c.glow, c.x1, c.y1, c.x2, c.y2, c.mask);
        ImageRGB16 expected(img.width, img.height, 3);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                double mean[3];
                SlowLineMean(img, *p, x, y, mean);
                for (int k = 0; k < 3; ++k) {
                    const double o = img.at(x, y, k) / 65535.0, m = mean[k];
                    const double g = std::min(1.0, (m * m + o * o) * 0.707);
                    const double e = (1 - c.glow) * m + c.glow * g;
                    expected.at(x, y, k) = (uint16_t)std::clamp(((1 - c.mask) * o + c.mask * e) * 65535.0, 0.0,
                                                                65535.0);
                }
            }
        EXPECT_TRUE(testsupport::ImagesNear(expected, ApplyKernel(MP_calcPixelDirBlur, img, *p), 1));
    }
}

TEST_F(DirectionalBlur, DirSharpenPushesAwayFromTheLineMean)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(90, 60, 3);
    const float strength = 0.7f, mask = 0.8f;
    const auto p = Record(strength, 0.3f, 0.6f, 0.7f, 0.4f, mask);
    ImageRGB16 expected(img.width, img.height, 3);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            double mean[3];
            SlowLineMean(img, *p, x, y, mean);
            for (int k = 0; k < 3; ++k) {
                const double o = img.at(x, y, k) / 65535.0, m = mean[k];
                const double s = o - (m >= o ? 1 : -1) * std::pow(std::fabs(m - o), 0.65);
                const double r = mask * ((1 - strength) * o + strength * s) + (1 - mask) * o;
                expected.at(x, y, k) = (uint16_t)(std::clamp(r, 0.0, 1.0) * 65535.0);
            }
        }
    // The power is read from a 65536-entry table: |M - O|^0.65 is steep near
    // 0, where one entry spans up to 1e-3 of the range.
    EXPECT_TRUE(testsupport::ImagesNear(expected, ApplyKernel(MP_calcPixelDirSharpen, img, *p), 20));
}

TEST_F(DirectionalBlur, SettingsThatLeaveThePictureAlone)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(64, 48, 17);
    const struct
    {
        const char *why;
        Driver driver;
        float amount, x1, y1, x2, y2, mask;
    } cases[] = {
        {"DirBlur, masking curve 0", MP_calcPixelDirBlur, 0.8f, 0.4f, 0.55f, 0.6f, 0.45f, 0.0f},
        {"HorBlur, masking curve 0", MP_calcPixelHorBlur, 0.5f, 0.1f, 0.5f, 0.9f, 0.5f, 0.0f},
        {"VerBlur, masking curve 0", MP_calcPixelVerBlur, 0.5f, 0.5f, 0.1f, 0.5f, 0.9f, 0.0f},
        {"DirSharpen, masking curve 0", MP_calcPixelDirSharpen, 0.5f, 0.4f, 0.55f, 0.6f, 0.45f, 0.0f},
        {"DirSharpen, strength 0", MP_calcPixelDirSharpen, 0.0f, 0.4f, 0.55f, 0.6f, 0.45f, 1.0f},
        {"DirSharpen, coincident ends", MP_calcPixelDirSharpen, 1.0f, 0.3f, 0.3f, 0.3f, 0.3f, 1.0f},
        {"HorBlur, vertical line, no glow", MP_calcPixelHorBlur, 0.0f, 0.5f, 0.1f, 0.5f, 0.9f, 1.0f},
        {"VerBlur, horizontal line, no glow", MP_calcPixelVerBlur, 0.0f, 0.1f, 0.5f, 0.9f, 0.5f, 1.0f},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(testsupport::ImagesNear(img, ApplyKernel(c.driver, img, *Record(c.amount, c.x1, c.y1, c.x2, c.y2,
                                                                              c.mask)),
                                            0))
            << c.why;
}

TEST_F(DirectionalBlur, BoxBlursAcrossTheirLineGlowOnly)
{
    // Radius 0 (the line has no extent along the blur's axis): the effect
    // image is the source, so only the glow term changes the picture.
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(50, 40, 4);
    const float glow = 0.6f;
    ImageRGB16 expected(img.width, img.height, 3);
    for (size_t i = 0; i < img.pixels.size(); ++i) {
        const double o = img.pixels[i] / 65535.0;
        const double g = std::min(1.0, 2 * o * o * 0.707);
        expected.pixels[i] = (uint16_t)(((1 - glow) * o + glow * g) * 65535.0);
    }
    EXPECT_TRUE(testsupport::ImagesNear(expected, ApplyKernel(MP_calcPixelHorBlur, img, *Record(glow, 0.5f, 0.1f, 0.5f, 0.9f, 1.0f)), 1));
    EXPECT_TRUE(testsupport::ImagesNear(expected, ApplyKernel(MP_calcPixelVerBlur, img, *Record(glow, 0.1f, 0.5f, 0.9f, 0.5f, 1.0f)), 1));
}

TEST_F(DirectionalBlur, BoxBlurRadiusIsAnEighthOfTheLineAlongItsAxis)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(80, 64, 8);
    const auto p = Record(0.4f, 0.2f, 0.9f, 0.8f, 0.1f, 0.7f);
    EXPECT_EQ(MP_calcBoxGlowRadius(*p, true, img.width, img.height), 6);  // |64 - 16| / 8
    EXPECT_EQ(MP_calcBoxGlowRadius(*p, false, img.width, img.height), 6); // |6.4 - 57.6| / 8 = 6.4
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal);
        ImageRGB16 blurred(img.width, img.height, 3);
        ASSERT_EQ((horizontal ? MP_MT_HorBlurRGB16 : MP_MT_VerBlurRGB16)(6, img.width, img.height, img.data(),
                                                                        blurred.data()),
                  MP_SUCCESS);
        ImageRGB16 expected(img.width, img.height, 3);
        for (size_t i = 0; i < img.pixels.size(); ++i) {
            const double o = img.pixels[i] / 65535.0, b = blurred.pixels[i] / 65535.0;
            const double g = std::min(1.0, (b * b + o * o) * 0.707);
            expected.pixels[i] = (uint16_t)((0.3 * o + 0.7 * (0.6 * b + 0.4 * g)) * 65535.0);
        }
        EXPECT_TRUE(testsupport::ImagesNear(
            expected, ApplyKernel(horizontal ? MP_calcPixelHorBlur : MP_calcPixelVerBlur, img, *p), 1));
    }
}

} // namespace DirectionalBlur_test
