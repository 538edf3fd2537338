// Radial blur and chromatic zoom: the drivers against their formulas written
// out (exact sines in place of the table), the centre pixel, the corners that
// drop samples, and the settings that leave the picture alone.
#include "engine/kernels/blur/BlurKernels.h"

#include "engine/runtime/image/MP_Sampling.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace RadialZoom_test
{
using testsupport::ImageRGB16;

namespace
{
using testsupport::ApplyKernel;
using testsupport::KernelTestRecord;

std::unique_ptr<MP_Params> RadialRecord(float length, float angle)
{
    auto p = KernelTestRecord();
    p->p[0][0] = length;
    p->p[1][0] = angle;
    p->p[2][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> ZoomRecord(float green, float blue, float red, float cx = 0.5f, float cy = 0.5f)
{
    auto p = KernelTestRecord();
    p->p[0][0] = green;
    p->p[1][0] = blue;
    p->p[2][0] = red;
    p->p[4][0] = cx;
    p->p[4][1] = cy;
    p->p[5][1] = 100.0f;
    return p;
}

// The radial blur of pixel (x, y) written out: c samples on the circle about
// the centre, each turned by 0.002 a further, those inside the image averaged.
void SlowRadial(const ImageRGB16 &img, float length, float angle, int x, int y, double *out, int *counted)
{
    const int c = (int)(length * 200.0f);
    const double a = (1.0 - angle - 0.5) * 2 * M_PI;
    const double cx = img.width / 2.0, cy = img.height / 2.0;
    const double r = std::hypot(x - cx, y - cy);
    const double a0 = std::atan2(y - cy, x - cx) - M_PI / 2;
    double sums[3] = {0, 0, 0};
    *counted = 0;
    for (int k = 0; k < c; ++k) {
        const double t = a0 + k * 0.002 * a;
        const int sx = (int)std::trunc(cx - r * std::sin(t));
        const int sy = (int)std::trunc(r * std::cos(t) + cy);
        if (sx < 0 || sx >= img.width || sy < 0 || sy >= img.height)
            continue;
        for (int ch = 0; ch < 3; ++ch)
            sums[ch] += img.at(sx, sy, ch);
        ++*counted;
    }
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = *counted > 0 ? sums[ch] / *counted / 65535.0 : img.at(x, y, ch) / 65535.0;
}

class RadialZoom : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(RadialZoom, RadialBlurAveragesAlongTheCircle)
{
    // Smooth content: a sample one pixel off (the table's fixed-point angle
    // against exact sines) changes the mean by little.
    const ImageRGB16 img = testsupport::MakeGradientRGB16(64, 48, 30000, 20000);
    for (const float angle : {0.55f, 0.1f, 0.9f}) {
        SCOPED_TRACE(angle);
        const ImageRGB16 out = ApplyKernel(MP_calcPixelRadialBlur, img, *RadialRecord(0.3f, angle));
        ImageRGB16 expected(img.width, img.height, 3);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                double m[3];
                int counted;
                SlowRadial(img, 0.3f, angle, x, y, m, &counted);
                for (int c = 0; c < 3; ++c)
                    expected.at(x, y, c) = (uint16_t)(m[c] * 65535.0);
            }
        EXPECT_TRUE(testsupport::ImagesNear(expected, out, 100));
    }
}

TEST_F(RadialZoom, RadialBlurCentreAndCornerPixels)
{
    ImageRGB16 img = testsupport::MakeNoiseRGB16(40, 30, 2);
    const ImageRGB16 out = ApplyKernel(MP_calcPixelRadialBlur, img, *RadialRecord(1.0f, 0.0f));
    // The centre pixel (20, 15): every sample is the pixel itself.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out.at(20, 15, c), img.at(20, 15, c));
    // The corner (0, 0): 200 samples turning by 0.0063 radians each leave the
    // image after a few; the mean is taken over those inside only.
    double m[3];
    int counted;
    SlowRadial(img, 1.0f, 0.0f, 0, 0, m, &counted);
    ASSERT_GT(counted, 0);
    ASSERT_LT(counted, 200);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out.at(0, 0, c), m[c] * 65535.0, 1500) << "mean of " << counted << " samples";
}

TEST_F(RadialZoom, RadialBlurOfLengthZeroKeepsThePicture)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(33, 21, 11);
    EXPECT_TRUE(testsupport::ImagesNear(img, ApplyKernel(MP_calcPixelRadialBlur, img, *RadialRecord(0.0f, 0.8f)), 0));
}

TEST_F(RadialZoom, ChromaticZoomFactorsFromTheSliders)
{
    const struct
    {
        float green, blue, red;
        float kr, kg, kb, zoom;
    } cases[] = {
        {0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 1.0f},
        {1.0f, 0.0f, 0.5f, 0.0f, 0.025f, -0.025f, 1.015f},
        {0.75f, 0.5f, 0.6f, 0.001f, 0.00625f, 0.0f, 1.00375f}, // m = 0.25 from green
        {0.2f, 0.3f, 0.4f, -0.001f, -0.009f, -0.004f, 1.0f},    // none above 0.5: no zoom
    };
    for (const auto &c : cases) {
        const SChromaticZoom z = MP_calcChromaticZoomFactors(*ZoomRecord(c.green, c.blue, c.red));
        EXPECT_NEAR(z.factor[0], c.kr, 1e-6f);
        EXPECT_NEAR(z.factor[1], c.kg, 1e-6f);
        EXPECT_NEAR(z.factor[2], c.kb, 1e-6f);
        EXPECT_NEAR(z.zoom, c.zoom, 1e-6f);
    }
}

TEST_F(RadialZoom, ChromaticZoomScalesEachChannelAboutTheCentre)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(60, 40, 6);
    const struct
    {
        float green, blue, red, cx, cy;
    } cases[] = {
        {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, // k 0, Z 1: the picture resampled at its own pixels
        {1.0f, 0.2f, 0.7f, 0.5f, 0.5f},
        {0.3f, 0.9f, 0.0f, 0.0f, 1.0f}, // centre in a corner
    };
    using Sampler = float (*)(float, float, int, int, const uint16_t *);
    const Sampler samplers[3] = {MP_tex2D16intBilinearR, MP_tex2D16intBilinearG, MP_tex2D16intBilinearB};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.green);
        const auto p = ZoomRecord(c.green, c.blue, c.red, c.cx, c.cy);
        const SChromaticZoom z = MP_calcChromaticZoomFactors(*p);
        const float cx = c.cx * img.width, cy = c.cy * img.height;
        ImageRGB16 expected(img.width, img.height, 3);
        int outside = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const float dx = x - cx, dy = y - cy;
                const float r = std::sqrt(dx * dx + dy * dy) / std::sqrt((float)(img.width * img.width + img.height * img.height));
                for (int ch = 0; ch < 3; ++ch) {
                    const float s = 1 + z.factor[ch] * r;
                    const float sx = cx + s * dx / z.zoom, sy = cy + s * dy / z.zoom;
                    const bool inside = sx >= 0 && sx < img.width && sy >= 0 && sy < img.height;
                    outside += inside ? 0 : 1;
                    expected.at(x, y, ch) =
                        inside ? (uint16_t)(samplers[ch](sx, sy, img.width, img.height, img.data()) * 65535.0f) : 0;
                }
            }
        EXPECT_TRUE(testsupport::ImagesNear(expected, ApplyKernel(MP_calcPixelChromaticZoom, img, *p), 1));
        if (c.green == 0.5f) {
            EXPECT_EQ(outside, 0);
            EXPECT_TRUE(testsupport::ImagesNear(img, ApplyKernel(MP_calcPixelChromaticZoom, img, *p), 1));
        }
    }
}

} // namespace RadialZoom_test
