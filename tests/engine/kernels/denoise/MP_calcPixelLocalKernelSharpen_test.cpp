// Local kernel sharpen: the radius and row-group rules, the driver against a
// slow double-precision reference (a kernel per 2 x 2 group estimated at its
// top-left pixel, odd sizes included), and the images it must leave alone.
#include "engine/kernels/denoise/DenoiseKernels.h"

#include "engine/runtime/kernelkit/MP_Grey16Planes.h"
#include "tests/engine/kernels/denoise/DenoiseTest.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace MP_calcPixelLocalKernelSharpen_test
{
using testsupport::ImageRGB16;

namespace
{
// A zeroed record with the slider values in the first column of rows 0 to 3, the same cells
// Reference reads back for strength, guard and noise. The preview scale is 1, so the radius stays
// as given unless a test changes it.
std::unique_ptr<MP_Params> Record(float radius, float strength, float guard, float noise)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    p->p[2][0] = guard;
    p->p[3][0] = noise;
    p->p[4][1] = 100.0f;
    return p;
}

// The stretched detail plane of the image's luminance, as the driver makes
// it (the plane services have tests of their own).
std::vector<uint16_t> DetailPlane(const ImageRGB16 &img, const MP_Params &p)
{
    const int w = img.width, h = img.height;
    std::vector<uint16_t> lum((size_t)w * h), detail(lum.size());
    // Luminance weights in 14-bit fixed point: 4898 + 9617 + 1867 = 16382 after truncation,
    // slightly under 16384. White therefore gives 65527, and the largest sum, 65535 * 16382, still
    // fits a signed int.
    const int wr = (int)(p.lumr * 16384), wg = (int)(p.lumg * 16384), wb = (int)(p.lumb * 16384);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            lum[(size_t)y * w + x] =
                (uint16_t)((img.at(x, y, 0) * wr + img.at(x, y, 1) * wg + img.at(x, y, 2) * wb) >> 14);
    MP_MT_CalcGrey16Refine(0.5f, 0.0f, 1.0f, 1, 4, w, h, lum.data(), detail.data(), &p);
    MP_MT_CalcGrey16Normalize(detail.data(), w, h, &p);
    return detail;
}

// Every pixel takes the kernel of its group's top-left pixel (even x and y).
ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p, int t)
{
    const int w = src.width, h = src.height;
    const std::vector<uint16_t> detail = DetailPlane(src, p);
    const double s = p.p[1][0], guard = p.p[2][0], n = p.p[3][0];
    const auto inside = [&](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h; };
    ImageRGB16 out = src;
    const int side = 2 * t + 1;
    // One weight per offset and channel, stored row by row. Offsets run from -t to t, so t is
    // added to each to get an index from 0.
    std::vector<double> kernel((size_t)side * side * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Clearing the lowest bit maps pixels 4 and 5 to the same kernel origin 4. With an odd
            // width the last column forms a group of its own.
            const int gx = x & ~1, gy = y & ~1;
            for (int dy = -t; dy <= t; ++dy)
                for (int dx = -t; dx <= t; ++dx)
                    for (int c = 0; c < 3; ++c) {
                        double weight = 0.0;
                        // The centre and the offsets outside the image keep weight 0, so the pixel
                        // is compared with its neighbours and not with itself.
                        if ((dx || dy) && inside(gx + dx, gy + dy)) {
                            double d = 0.0;
                            int count = 0;
                            // The two patches are compared where both have a pixel, and the count
                            // follows. The pair at m = k = 0 is inside by the test above, so the
                            // count is at least 1 here.
                            for (int m = -t; m <= t; ++m)
                                for (int k = -t; k <= t; ++k)
                                    if (inside(gx + k, gy + m) && inside(gx + dx + k, gy + dy + m)) {
                                        const double e = (double)src.at(gx + k, gy + m, c) -
                                                         src.at(gx + dx + k, gy + dy + m, c);
                                        d += e * e;
                                        ++count;
                                    }
                            // The mean squared difference, scaled to 0..1, is turned into a
                            // similarity. The power of 16 makes it fall steeply: a typical
                            // difference of half the range gives 0.75^16, about 0.01.
                            weight = std::pow(1.0 - d / (65535.0 * 65535.0) / std::max(1, count), 16.0);
                        }
                        kernel[((size_t)(dy + t) * side + dx + t) * 3 + c] = weight;
                    }
            // The damping comes from the pixel's own detail value, not from the group's top-left
            // pixel. It runs from 1 - n where the plane is 0 up to 1 where it is 65535.
            const double un = (1.0 - n) + n * std::sqrt(detail[(size_t)y * w + x] / 65535.0);
            for (int c = 0; c < 3; ++c) {
                double A = 0.0, N = 0.0;
                for (int dy = -t; dy <= t; ++dy)
                    for (int dx = -t; dx <= t; ++dx)
                        if (inside(x + dx, y + dy)) {
                            const double weight = kernel[((size_t)(dy + t) * side + dx + t) * 3 + c];
                            A += weight * src.at(x + dx, y + dy, c);
                            N += weight;
                        }
                const double M = src.at(x, y, c);
                // A / N is the weighted neighbour mean, so a pixel above it gets a factor over 1:
                // mean 20000, M = 40000 and s = 0.8 give about 1.4. The added 1.0 keeps the
                // division defined when M or N is 0.
                double a = 1.0 - (A / (M * N + 1.0) - 1.0) * s;
                a = a * un + (1.0 - un);
                // The guard pulls large changes back towards factor 1. A change of a quarter of
                // the range gives g of about 0.01; with guard 0.75 that becomes about 0.26, so
                // roughly a quarter of the change remains.
                double g = std::pow(1.0 - std::fabs((a - 1.0) * M / 65535.0), 16.0);
                g = g * guard + (1.0 - guard);
                a = a * g + (1.0 - g);
                out.at(x, y, c) = (uint16_t)std::clamp(a * M, 0.0, 65535.0);
            }
        }
    return out;
}
} // namespace

class LocalKernelSharpenTest : public DenoiseTest
{
};

TEST_F(LocalKernelSharpenTest, RadiusAndRowGroups)
{
    struct Case
    {
        float slider, scale;
        int t, k;
        const char *why;
    };
    // The e values follow 15 * slider * scale + 1.05, and t is e truncated and held to 1..16:
    // slider 0.5 gives 8.55, so t = 8.
    const Case cases[] = {
        {0.0f, 1.0f, 1, 1, "e = 1.05: a 3 x 3 kernel"},
        {0.1f, 1.0f, 2, 3, "e = 2.55"},
        {0.5f, 1.0f, 8, 9, "e = 8.55 is above 8.1"},
        {1.0f, 1.0f, 16, 10, "e = 16.05: the largest the local kernel holds"},
        {1.0f, 4.0f, 16, 10, "e = 61.05 would write past the local kernel"},
        {100.0f, 1.0f, 16, 10, "e is limited to 127, t to 16"},
        {-1.0f, 1.0f, 1, 1, "a negative radius in a damaged record keeps one neighbour ring"},
    };
    for (const Case &c : cases) {
        // Cleared for each case, so a call that fails to write k cannot pass on the value left by
        // the case before.
        int k = 0;
        EXPECT_EQ(MP_LocalKernelSharpenRadius(c.slider, c.scale, &k), c.t) << c.why;
        EXPECT_EQ(k, c.k) << c.why;
    }
    // The expected values fit the first argument / 8192 times (2k + 1)^2 / 9, truncated and at
    // least 1. With k = 1 the area term is 1, so the step to 2 comes exactly at 16384.
    EXPECT_EQ(MP_LocalKernelSharpenRowGroups(100, 1), 1);
    EXPECT_EQ(MP_LocalKernelSharpenRowGroups(16383, 1), 1);
    EXPECT_EQ(MP_LocalKernelSharpenRowGroups(16384, 1), 2);
    EXPECT_EQ(MP_LocalKernelSharpenRowGroups(8192, 10), 49); // 441 / 9 kernel areas
    EXPECT_EQ(MP_LocalKernelSharpenRowGroups(4000, 3), 2);   // 4000 / 8192 * 49 / 9
}

TEST_F(LocalKernelSharpenTest, MatchesTheSlowReference)
{
    struct Case
    {
        int width, height;
        float radius, strength, guard, noise;
        const char *why;
    };
    const Case cases[] = {
        {16, 12, 0.0f, 0.8f, 0.0f, 0.0f, "t = 1, no damping"},
        {13, 11, 0.0f, 1.0f, 0.75f, 0.5f, "odd sizes: groups of one and two pixels"},
        {15, 9, 0.1f, 0.6f, 0.5f, 1.0f, "t = 2, patches clipped at every border"},
        {5, 7, 0.2f, 1.0f, 1.0f, 0.25f, "t = 4, wider than the image"},
    };
    for (const Case &c : cases) {
        ImageRGB16 src = testsupport::MakeNoiseRGB16(c.width, c.height, 7);
        // A zero sample stays 0 whatever factor it gets, since the factor multiplies M. The row
        // also puts hard edges into the noise.
        for (int x = 0; x < c.width; ++x)
            src.at(x, c.height / 2, 1) = 0; // a channel at 0 stays 0
        auto p = Record(c.radius, c.strength, c.guard, c.noise);
        const ImageRGB16 expected = Reference(src, *p, MP_LocalKernelSharpenRadius(c.radius, 1.0f, nullptr));
        ImageRGB16 out(c.width, c.height, 3, 0);
        ASSERT_EQ(MP_calcPixelLocalKernelSharpen(c.width, c.height, src.data(), out.data(), 6, 6, p.get()),
                  MP_SUCCESS);
        EXPECT_TRUE(testsupport::ImagesNear(expected, out, 2.0)) << c.why;
        // Shows that the settings really change the image; otherwise a plain copy could pass the
        // comparison above.
        EXPECT_NE(out.pixels, src.pixels) << c.why;
        for (int x = 0; x < c.width; ++x)
            ASSERT_EQ(out.at(x, c.height / 2, 1), 0) << c.why;
    }
}

// Even the smallest value holds: for v = 1 at a corner with t = 2 there are 8 neighbours, so the
// factor is 1 + 1/9 and 1.11 truncates back to 1.
TEST_F(LocalKernelSharpenTest, FlatImagesStayAtStrengthUpToOne)
{
    // Every weight 1: the factor is 1 + s / (M N + 1), less than one step.
    for (float strength : {0.5f, 1.0f})
        for (uint16_t v : {(uint16_t)1, (uint16_t)30000, (uint16_t)65535}) {
            const ImageRGB16 src = testsupport::MakeFlatRGB16(9, 7, v, v / 2, 0);
            ImageRGB16 out = src;
            auto p = Record(0.1f, strength, 0.75f, 0.5f);
            // Source and destination are the same buffer, so this also covers a run in place.
            ASSERT_EQ(MP_calcPixelLocalKernelSharpen(9, 7, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
            EXPECT_EQ(out.pixels, src.pixels) << "strength " << strength << ", value " << v;
        }
}

TEST_F(LocalKernelSharpenTest, NullImagesFailWithoutWriting)
{
    ImageRGB16 img = testsupport::MakeNoiseRGB16(6, 6, 3);
    const ImageRGB16 before = img;
    auto p = Record(0.0f, 1.0f, 0.5f, 0.5f);
    EXPECT_EQ(MP_calcPixelLocalKernelSharpen(6, 6, nullptr, img.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_calcPixelLocalKernelSharpen(6, 6, img.data(), nullptr, 6, 6, p.get()), MP_OUTOFMEMORY);
    // The image was the destination of the first call and the source of the second, so neither
    // role may alter it.
    EXPECT_EQ(img.pixels, before.pixels);
}

TEST_F(LocalKernelSharpenTest, RadiiBeyondTheLocalKernelRunAtSixteen)
{
    // A preview scale of 4 asks for t = 61; the call gives the t = 16 image.
    ImageRGB16 src = testsupport::MakeNoiseRGB16(20, 18, 11);
    auto wide = Record(1.0f, 0.7f, 0.75f, 0.5f);
    wide->previewscalingfactor = 4.0f;
    auto sixteen = Record(1.0f, 0.7f, 0.75f, 0.5f);
    ImageRGB16 a(20, 18, 3, 0), b(20, 18, 3, 0);
    ASSERT_EQ(MP_calcPixelLocalKernelSharpen(20, 18, src.data(), a.data(), 6, 6, wide.get()), MP_SUCCESS);
    ASSERT_EQ(MP_calcPixelLocalKernelSharpen(20, 18, src.data(), b.data(), 6, 6, sixteen.get()), MP_SUCCESS);
    // The records differ in the preview scale alone, so once t is limited the images must match
    // exactly, with no tolerance.
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_NE(a.pixels, src.pixels);
}

} // namespace MP_calcPixelLocalKernelSharpen_test
