// The single-scale focus-stack kernels against a brute-force windowed mean of
// an independently written measure (several radii, kernel exponents and
// widths down to rows narrower than the incremental interior), then the
// answers known without a reference: flat exposures, zero gain, the truncated
// luminance mean with its border rule, and the megapixel threshold easing.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace
{

using testsupport::ImageRGB16;
using Map = std::vector<uint16_t>;
using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

struct SKernel
{
    const char *name;
    Driver driver;
    int mode;
    float thresholdFactor;
};
const SKernel kKernels[] = {
    {"mce", MP_calcPixelHDRfocusstackmce, 0, 0.14f},
    {"mse", MP_calcPixelHDRfocusstackmse, 1, 0.27f},
    {"var", MP_calcPixelHDRfocusstackvar, 2, 0.4f},
    {"rgb", MP_calcPixelHDRfocusstackrgb, 3, 0.72f},
};

MP_Params Record(float radius, float gain, float threshold)
{
    MP_Params p{};
    p.p[0][0] = radius;
    p.p[2][0] = gain;
    p.p[3][0] = threshold;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 1000.0f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    MP_calcKernelWidths(std::max(1, (int)(radius * 50.0f)), &p);
    return p;
}

Map Stack(const SKernel &k, const ImageRGB16 &image, MP_Params params)
{
    Map out((size_t)image.width * image.height, 0);
    ImageRGB16 source = image;
    EXPECT_EQ(k.driver(image.width, image.height, source.data(), out.data(), 6, 2, &params), MP_SUCCESS);
    return out;
}

ImageRGB16 Noise(int width, int height, uint32_t seed)
{
    ImageRGB16 img(width, height, 3);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> value(0, 65535);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (uint16_t)value(random);
    return img;
}

// The measure written out per mode, neighbours clamped into the image.
double Measure(const ImageRGB16 &img, int mode, int x, int y)
{
    auto at = [&](int cx, int cy, int c) -> int {
        return img.at(std::clamp(cx, 0, img.width - 1), std::clamp(cy, 0, img.height - 1), c);
    };
    const int cross[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    if (mode == 0) {
        const int d0 = at(x, y, 0) + at(x, y, 1) + at(x, y, 2);
        double sum = 0.0;
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i)
                if (i || j) {
                    const double d = std::abs(at(x + i, y + j, 0) + at(x + i, y + j, 1) + at(x + i, y + j, 2) - d0) /
                                     65535.0 * 0.33333;
                    sum += d * d * d;
                }
        return std::sqrt(sum * 0.125);
    }
    if (mode == 1 || mode == 2) {
        double sum = 0.0;
        for (const auto &o : cross)
            for (int c = 0; c < 3; ++c) {
                const double d = (at(x + o[0], y + o[1], c) - at(x, y, c)) / 65535.0;
                sum += mode == 1 ? d * d : std::abs(d);
            }
        return mode == 1 ? std::sqrt(sum / 12.0) : sum / 12.0;
    }
    auto lum = [&](int cx, int cy) {
        return (at(cx, cy, 0) * 4898 + at(cx, cy, 1) * 9617 + at(cx, cy, 2) * 1867) >> 14;
    };
    int Y[5] = {lum(x, y), 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        Y[i + 1] = lum(x + cross[i][0], y + cross[i][1]);
    const int mean = (Y[0] + Y[1] + Y[2] + Y[3] + Y[4]) / 5;
    int dev = 0;
    for (int v : Y)
        dev += std::abs(v - mean);
    return dev / 65535.0 / 5.0;
}

Map Reference(const ImageRGB16 &img, int mode, const MP_Params &p, float tau)
{
    const int R = std::max(1, (int)(p.p[0][0] * 50.0f));
    const double G = std::pow(2.0 * p.p[2][0], 3.0);
    std::vector<double> s((size_t)img.width * img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            s[(size_t)y * img.width + x] = Measure(img, mode, x, y);
    Map out(s.size());
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            double sum = 0.0;
            int n = 0;
            for (int dy = std::max(-R, -y); dy <= std::min(R, img.height - 1 - y); ++dy) {
                const int h = p.lx[MP_MAX_KERNEL_HEIGHT + dy];
                for (int cx = std::max(0, x - h); cx <= std::min(img.width - 1, x + h); ++cx, ++n)
                    sum += s[(size_t)(y + dy) * img.width + cx];
            }
            const double v = std::clamp(sum / n * G - tau, 0.0, 1.0);
            out[(size_t)y * img.width + x] = (uint16_t)(int)(v * 65534.0 + 1.0);
        }
    return out;
}

class FocusStack : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    void TearDown() override { MP_UI_SetKernelExponent(saved); }
    float saved = MP_UI_GetKernelExponent();
};

// Box sums, border sections and the incremental interior give the plain
// windowed mean. Float sums in another order: within 2 stored steps.
TEST_F(FocusStack, WindowedMeanMatchesBruteForce)
{
    struct SCase
    {
        int width, height;
        float radius, exponent;
    };
    const SCase cases[] = {
        {61, 23, 0.0f, 1.0f}, {61, 23, 0.1f, 1.0f}, {61, 23, 0.2f, 0.5f}, {80, 21, 0.3f, 2.0f},
        {61, 23, 0.2f, 0.0f}, {9, 17, 0.2f, 1.0f},  {3, 12, 0.1f, 0.7f},  {1, 5, 0.0f, 1.0f},
    };
    for (const SKernel &k : kKernels)
        for (const SCase &c : cases) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(c.width) + "x" + std::to_string(c.height) +
                         " radius " + std::to_string(c.radius) + " exponent " + std::to_string(c.exponent));
            MP_UI_SetKernelExponent(c.exponent);
            const ImageRGB16 image = Noise(c.width, c.height, 11u);
            const MP_Params params = Record(c.radius, 0.6f, 0.3f);
            const Map got = Stack(k, image, params);
            const Map want = Reference(image, k.mode, params, 0.3f * 0.5f * k.thresholdFactor);
            for (size_t i = 0; i < got.size(); ++i)
                ASSERT_LE(std::abs(got[i] - want[i]), 2) << "pixel " << i % c.width << "," << i / c.width;
        }
}

TEST_F(FocusStack, LowestWeightWhereNothingCounts)
{
    ImageRGB16 flat(17, 11, 3);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 17; ++x)
            for (int c = 0; c < 3; ++c)
                flat.at(x, y, c) = (uint16_t)(9000 + 7000 * c);
    for (const SKernel &k : kKernels) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Stack(k, flat, Record(0.1f, 0.8f, 0.2f)), Map(17 * 11, 1)) << "flat exposure";
        EXPECT_EQ(Stack(k, Noise(17, 11, 3u), Record(0.1f, 0.0f, 0.2f)), Map(17 * 11, 1)) << "zero gain";
    }
}

// Luminances 0, 0, 1 in a row of three: the middle pixel's five are 0, 0, 0,
// 0, 1 (up and down are itself), so the truncated mean 0 gives s = 1/65535/5
// where the exact mean would give 1.6/65535/5; the right pixel's are 1, 0, 1,
// 1, 1 with mean 0, s = 4/65535/5; the left pixel sees only zeros.
TEST_F(FocusStack, RgbTruncatesTheMeanAndBordersUseThemselves)
{
    ImageRGB16 row(3, 1, 3);
    for (int c = 0; c < 3; ++c)
        row.at(2, 0, c) = 2; // (2 x 16382) >> 14 = 1
    const MP_Params params = Record(0.0f, 10.0f, 0.0f);
    ASSERT_EQ(params.lx[MP_MAX_KERNEL_HEIGHT], 1);
    const double s[3] = {0.0, 1.0 / 65535.0 / 5.0, 4.0 / 65535.0 / 5.0};
    const double G = 8000.0;
    const double mean[3] = {(s[0] + s[1]) / 2, (s[0] + s[1] + s[2]) / 3, (s[1] + s[2]) / 2};
    const Map got = Stack(kKernels[3], row, params);
    for (int x = 0; x < 3; ++x)
        EXPECT_NEAR(got[x], (int)(mean[x] * G * 65534.0 + 1.0), 1) << x;
}

// A negative threshold control shows -tau in a flat exposure: eased by m^0.08
// above one megapixel only.
TEST_F(FocusStack, ThresholdEasesAboveOneMegapixel)
{
    struct SCase
    {
        int width, height;
        float divisor;
    };
    const SCase cases[] = {{1000, 1000, 1.0f}, {4000, 4000, std::pow(16.0f, 0.08f)}, {40, 30, 1.0f}};
    EXPECT_NEAR(std::pow(16.0f, 0.08f), 1.248f, 0.001f);
    for (const SCase &c : cases) {
        ImageRGB16 flat(c.width, c.height, 3);
        for (const SKernel &k : {kKernels[0], kKernels[3]}) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(c.width));
            const Map got = Stack(k, flat, Record(0.0f, 0.5f, -1.0f));
            const int want = (int)(0.5f * k.thresholdFactor / c.divisor * 65534.0f + 1.0f);
            EXPECT_NEAR(got.front(), want, 1);
            EXPECT_EQ(got.front(), got.back());
        }
    }
}

} // namespace
