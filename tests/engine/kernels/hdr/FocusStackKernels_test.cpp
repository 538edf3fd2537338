// The focus-stack kernels. The single-scale maps against a brute-force
// windowed mean of an independently written measure (several radii, kernel
// exponents and widths down to rows narrower than the incremental interior);
// the pyramid as the integer mean of its three levels; the luminance and psf
// maps against their formulas written out pixel by pixel and sample by
// sample. Then the answers known without a reference: flat exposures, zero
// gain, the truncated luminance mean with its border rule, the grid offsets,
// and which thresholds ease above one megapixel.
#include "engine/kernels/hdr/FocusStackFrame.h"
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/image/MP_Resize.h"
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

namespace FocusStackKernels_test
{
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

MP_Params Record(float radius, float gain, float threshold, float unitMultiplier = 1.0f)
{
    MP_Params p{};
    p.p[0][0] = radius;
    p.p[2][0] = gain;
    p.p[3][0] = threshold;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 1000.0f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = unitMultiplier;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    MP_calcKernelWidths(std::max(1, (int)(radius * 50.0f * unitMultiplier)), &p);
    return p;
}

Map RunDriver(Driver driver, const ImageRGB16 &image, MP_Params params)
{
    Map out((size_t)image.width * image.height, 0);
    ImageRGB16 source = image;
    EXPECT_EQ(driver(image.width, image.height, source.data(), out.data(), 6, 2, &params), MP_SUCCESS);
    return out;
}
Map Stack(const SKernel &k, const ImageRGB16 &image, MP_Params params)
{
    return RunDriver(k.driver, image, params);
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

// The record's luminance at 0.299, 0.587, 0.114 in 14-bit weights.
int Luminance(const ImageRGB16 &img, int x, int y)
{
    return (img.at(x, y, 0) * 4898 + img.at(x, y, 1) * 9617 + img.at(x, y, 2) * 1867) >> 14;
}

// The stored weight of v.
uint16_t Stored(double v)
{
    return (uint16_t)(int)(std::clamp(v, 0.0, 1.0) * 65534.0 + 1.0);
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
    auto lum = [&](int cx, int cy) { return Luminance(img, std::clamp(cx, 0, img.width - 1),
                                                      std::clamp(cy, 0, img.height - 1)); };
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
            out[(size_t)y * img.width + x] = Stored(sum / n * G - tau);
        }
    return out;
}

// The luminance maps at one pixel, visiting every window pixel: lin the
// distance from the window mean, lum the mean distance from the pixel.
double LuminanceContrast(const ImageRGB16 &img, bool lin, const MP_Params &p, int x, int y)
{
    const int R = std::max(1, (int)(p.p[0][0] * 50.0f * p.unit_kernel_multiplier));
    const int y0 = Luminance(img, x, y);
    double sum = 0.0, distance = 0.0, n = 0.0;
    for (int dy = std::max(-R, -y); dy <= std::min(R, img.height - 1 - y); ++dy) {
        const int h = p.lx[MP_MAX_KERNEL_HEIGHT + dy];
        for (int cx = std::max(0, x - h); cx <= std::min(img.width - 1, x + h); ++cx, ++n) {
            sum += Luminance(img, cx, y + dy);
            distance += std::abs(Luminance(img, cx, y + dy) - y0);
        }
    }
    return (lin ? std::abs(n * y0 - sum) : distance) / n / 65535.0;
}

// The psf maps at one pixel, sample by sample: the grid -R1, -R1 + A, ...,
// every direction, the offsets whose sample and neighbour lie inside.
double SampledContrast(const ImageRGB16 &img, int channels, double exponent, int R0, int x, int y)
{
    const int R1 = std::max(1, R0);
    const int A = std::max(1, (int)std::pow((float)R1, 0.4f));
    std::vector<int> offsets;
    for (int o = -R1; o <= R1; o += A)
        offsets.push_back(o);
    auto value = [&](int cx, int cy, int c) { return channels == 1 ? Luminance(img, cx, cy) : img.at(cx, cy, c); };
    auto inside = [](int v, int size) { return v >= 0 && v < size; };
    double sum = 0.0;
    int count = 0;
    for (int dv = -1; dv <= 1; ++dv)
        for (int du = -1; du <= 1; ++du) {
            if (du == 0 && dv == 0)
                continue;
            for (int oy : offsets)
                for (int ox : offsets) {
                    const int sx = x + ox, sy = y + oy;
                    if (!inside(sx, img.width) || !inside(sx + du, img.width) || !inside(sy, img.height) ||
                        !inside(sy + dv, img.height))
                        continue;
                    for (int c = 0; c < channels; ++c, ++count)
                        sum += std::pow(std::abs(value(sx, sy, c) - value(sx + du, sy + dv, c)) / 65535.0, exponent);
                }
        }
    return sum / std::max(1, count);
}

// The four maps of the luminance and sampled-difference kernels.
struct SPointKernel
{
    const char *name;
    Driver driver;
    double (*contrast)(const ImageRGB16 &, const MP_Params &, int, int);
    double (*tau)(double threshold);
};
const SPointKernel kPointKernels[] = {
    {"lin", MP_calcPixelHDRfocusstacklin,
     [](const ImageRGB16 &i, const MP_Params &p, int x, int y) { return LuminanceContrast(i, true, p, x, y); },
     [](double t) { return t * 0.13; }},
    {"lum", MP_calcPixelHDRfocusstacklum,
     [](const ImageRGB16 &i, const MP_Params &p, int x, int y) { return LuminanceContrast(i, false, p, x, y); },
     [](double t) { return t * 0.29; }},
    {"psflum", MP_calcPixelHDRfocusstackpsflum,
     [](const ImageRGB16 &i, const MP_Params &p, int x, int y) {
         return SampledContrast(i, 1, 1.5, (int)(p.p[0][0] * 50.0f), x, y);
     },
     [](double t) { return std::pow(t, 1.8) * 0.13; }},
    {"psfrgb", MP_calcPixelHDRfocusstackpsfrgb,
     [](const ImageRGB16 &i, const MP_Params &p, int x, int y) {
         return SampledContrast(i, 3, 1.25, (int)(p.p[0][0] * 50.0f), x, y);
     },
     [](double t) { return std::pow(t, 1.8) * 0.13; }},
};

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

// The pyramid against its levels built from the single-scale map: the
// exposure reduced to a half and a quarter, its map scaled back up. Sizes
// where the quarter level (3 x 9) or both reduced levels (1 x 1) would be
// empty average the levels that ran. In place the map is the same.
TEST_F(FocusStack, PyramidIsTheIntegerMeanOfItsLevels)
{
    const Driver pyramids[] = {MP_calcPixelHDRfocusstackpyramidmce, MP_calcPixelHDRfocusstackpyramidmse,
                               MP_calcPixelHDRfocusstackpyramidvar, MP_calcPixelHDRfocusstackpyramidrgb};
    const int sizes[][2] = {{37, 29}, {6, 5}, {3, 9}, {1, 1}};
    const MP_Params params = Record(0.1f, 0.7f, 0.2f);
    for (const SKernel &k : kKernels)
        for (const auto &size : sizes) {
            const int w = size[0], h = size[1];
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(w) + "x" + std::to_string(h));
            const ImageRGB16 image = Noise(w, h, 5u);
            std::vector<Map> levels = {Stack(k, image, params)};
            for (const float scale : {0.5f, 0.25f}) {
                const int lw = (int)(w * scale), lh = (int)(h * scale);
                if (lw < 1 || lh < 1)
                    continue;
                ImageRGB16 reduced(lw, lh, 3);
                ASSERT_TRUE(MP_MT_Resize(lw, lh, lw, w, h, 0, 0, (float)w, (float)h, image.data(), reduced.data()));
                const Map levelMap = Stack(k, reduced, params);
                Map full((size_t)w * h);
                ASSERT_TRUE(MP_MT_CropScale(w, h, w, lw, lh, 0, 0, (float)lw, (float)lh, levelMap.data(), full.data()));
                levels.push_back(full);
            }
            const Map got = RunDriver(pyramids[k.mode], image, params);
            for (size_t i = 0; i < got.size(); ++i) {
                int sum = 0;
                for (const Map &level : levels)
                    sum += level[i];
                ASSERT_EQ(got[i], sum / (int)levels.size()) << "pixel " << i;
                ASSERT_GE(got[i], 1);
            }
            ImageRGB16 inPlace = image;
            MP_Params copy = params;
            ASSERT_EQ(pyramids[k.mode](w, h, inPlace.data(), inPlace.data(), 6, 2, &copy), MP_SUCCESS);
            EXPECT_TRUE(std::equal(got.begin(), got.end(), inPlace.data())) << "in place";
        }
}

// Float sums in another order than the references': within 2 stored steps.
// Radii 0 (R = 1, the psf grid -1, 0, 1), 5 (grid step 1), 16 (step 3) and
// 50 (step 4, 26 offsets, wider than the image); threshold 0 leaves the
// gained contrast itself.
TEST_F(FocusStack, LuminanceAndSampledMapsMatchTheirFormulas)
{
    struct SCase
    {
        int width, height;
        float radius, threshold;
    };
    const SCase cases[] = {
        {23, 17, 0.0f, 0.3f}, {23, 17, 0.1f, 0.3f}, {31, 19, 0.32f, 0.0f}, {41, 33, 1.0f, 0.5f}, {2, 7, 0.1f, 0.3f},
    };
    for (const SPointKernel &k : kPointKernels)
        for (const SCase &c : cases) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(c.width) + "x" + std::to_string(c.height) +
                         " radius " + std::to_string(c.radius));
            const ImageRGB16 image = Noise(c.width, c.height, 23u);
            const MP_Params params = Record(c.radius, 0.6f, c.threshold);
            const Map got = RunDriver(k.driver, image, params);
            const double G = std::pow(1.2, 3.0), tau = k.tau(c.threshold);
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    ASSERT_LE(std::abs(got[(size_t)y * c.width + x] - Stored(k.contrast(image, params, x, y) * G - tau)),
                              2)
                        << "pixel " << x << "," << y;
        }
}

// A window of more than 32768 bright pixels: n x Y0 and the luminance sum of
// lin pass 2^31, which 32-bit sums would wrap into a wrong weight.
TEST_F(FocusStack, LinHoldsLargeWindowSums)
{
    ImageRGB16 image(200, 200, 3, 65535);
    for (int c = 0; c < 3; ++c)
        image.at(100, 100, c) = 0;
    const MP_Params params = Record(1.0f, 0.5f, 0.0f, 3.0f); // R = 150: the whole image from its centre
    const Map got = RunDriver(MP_calcPixelHDRfocusstacklin, image, params);
    for (const auto &at : {std::pair<int, int>{100, 100}, {99, 100}, {0, 0}, {150, 60}}) {
        const double want = LuminanceContrast(image, true, params, at.first, at.second);
        EXPECT_NEAR(got[(size_t)at.second * 200 + at.first], Stored(want), 2) << at.first << "," << at.second;
    }
    EXPECT_GT(got[100 * 200 + 100], 65000) << "the dark pixel far from its window mean";
}

TEST_F(FocusStack, FlatExposureOrNoGainGivesTheLowestWeightInEveryMap)
{
    const Driver drivers[] = {MP_calcPixelHDRfocusstackpyramidmce, MP_calcPixelHDRfocusstackpyramidmse,
                              MP_calcPixelHDRfocusstackpyramidvar,  MP_calcPixelHDRfocusstackpyramidrgb,
                              MP_calcPixelHDRfocusstacklin,         MP_calcPixelHDRfocusstacklum,
                              MP_calcPixelHDRfocusstackpsflum,      MP_calcPixelHDRfocusstackpsfrgb};
    ImageRGB16 flat(17, 11, 3);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 17; ++x)
            for (int c = 0; c < 3; ++c)
                flat.at(x, y, c) = (uint16_t)(9000 + 7000 * c);
    for (const Driver driver : drivers) {
        EXPECT_EQ(RunDriver(driver, flat, Record(0.1f, 0.8f, 0.2f)), Map(17 * 11, 1)) << "flat exposure";
        EXPECT_EQ(RunDriver(driver, Noise(17, 11, 3u), Record(0.1f, 0.0f, 0.2f)), Map(17 * 11, 1)) << "zero gain";
        EXPECT_EQ(RunDriver(driver, flat, Record(0.1f, 0.8f, 0.0f)), Map(17 * 11, 1)) << "flat, no threshold";
    }
    // A single pixel has no neighbour to sample: c = 0 however high the gain.
    EXPECT_EQ(RunDriver(MP_calcPixelHDRfocusstackpsfrgb, Noise(1, 1, 4u), Record(0.5f, 10.0f, 0.0f)), Map(1, 1));
}

// Offsets -R1 + kA that lie in lo .. hi: the whole grid, a border that cuts
// it, the left border's direction du = -1 (ox >= 1) and an empty range.
TEST_F(FocusStack, GridOffsetsInARange)
{
    struct SCase
    {
        int lo, hi, r1, step, count, want;
        const char *why;
    };
    const SCase cases[] = {
        {-1, 1, 1, 1, 3, 3, "R0 = 0: -1, 0, 1"},
        {-1000, 1000, 50, 4, 26, 26, "R0 = 50: -50, -46, ..., 50"},
        {0, 1000, 50, 4, 26, 13, "x = 0, du = 0: 2, 6, ..., 50"},
        {1, 1000, 50, 4, 26, 13, "x = 0, du = -1: ox >= 1, the same 13"},
        {-3, -1, 1, 1, 3, 1, "right border, du = +1: only -1"},
        {-45, -43, 50, 4, 26, 0, "between two grid columns"},
        {1, 0, 1, 1, 3, 0, "one column wide image, du = -1"},
    };
    for (const SCase &c : cases)
        EXPECT_EQ(MP_focusGridOffsetsIn(c.lo, c.hi, c.r1, c.step, c.count), c.want) << c.why;
    EXPECT_EQ((int)std::pow(50.0f, 0.4f), 4);
}

// A 16-megapixel exposure against its 1-megapixel corner: pixels away from
// the corner's edges see the same neighbourhood, so only a threshold that
// eases with the size can tell them apart - lum's, by 16^0.01.
TEST_F(FocusStack, OnlyLumEasesItsThresholdWithTheSize)
{
    auto pattern = [](int w, int h) {
        ImageRGB16 img(w, h, 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    img.at(x, y, c) = (uint16_t)(((x * 7 + y * 13 + c * 5) % 17) * 2500);
        return img;
    };
    const ImageRGB16 large = pattern(4000, 4000), corner = pattern(1000, 1000);
    const MP_Params params = Record(0.0f, 0.6f, 0.3f);
    for (const SPointKernel &k : kPointKernels) {
        SCOPED_TRACE(k.name);
        const Map big = RunDriver(k.driver, large, params), small = RunDriver(k.driver, corner, params);
        const double eased = k.name == std::string("lum") ? k.tau(0.3) * (1.0 - 1.0 / std::pow(16.0, 0.01)) : 0.0;
        for (const auto &at : {std::pair<int, int>{501, 500}, {11, 990}, {3, 7}}) {
            const size_t i = (size_t)at.second * 1000 + at.first;
            ASSERT_GT(small[i], 1) << "the contrast should show above the threshold";
            ASSERT_LT(big[(size_t)at.second * 4000 + at.first], 65535) << "and below the top";
            EXPECT_NEAR(big[(size_t)at.second * 4000 + at.first] - small[i], eased * 65534.0, 2)
                << at.first << "," << at.second;
        }
    }
}

} // namespace

} // namespace FocusStackKernels_test
