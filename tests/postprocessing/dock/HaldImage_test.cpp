// Hald images: the grid layout, the identity picture and reading a picture
// back into a LUT table.
#include "postprocessing/dock/HaldImage.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace HaldImage_test
{
namespace
{

std::vector<uint16_t> Identity(int points)
{
    const SHaldLayout layout = SHaldLayout::forPoints(points);
    // Three channels per pixel: 25 points give 3 * 125 * 125 = 46875 values. Starting with size_t
    // keeps the product out of int arithmetic.
    std::vector<uint16_t> rgb(size_t(3) * layout.side * layout.side);
    FillIdentityHald(layout, rgb.data());
    return rgb;
}

std::array<int, 3> Pixel(const std::vector<uint16_t> &rgb, int side, int x, int y)
{
    // Rows follow one another with the channels interleaved, so pixel (0, 1) of an image 125 wide
    // starts at 3 * 125 = 375.
    const size_t i = 3 * (size_t(y) * side + x);
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

} // namespace

TEST(HaldImage, LayoutSizes)
{
    // The side squared equals the points cubed, so each grid point has exactly one pixel: 125 *
    // 125 = 25 * 25 * 25 = 15625. The root is the square root of the points, and its cube is the
    // side: 16 * 16 * 16 = 4096.
    EXPECT_EQ(SHaldLayout::forPoints(25).side, 125);
    EXPECT_EQ(SHaldLayout::forPoints(64).side, 512);
    EXPECT_EQ(SHaldLayout::forPoints(256).side, 4096);
    EXPECT_EQ(SHaldLayout::forPoints(256).root, 16);
}

TEST(HaldImage, PixelNumberIsTableOrder)
{
    for (int points : {25, 64})
    {
        const SHaldLayout layout = SHaldLayout::forPoints(points);
        for (int y = 0; y < layout.side; ++y)
            for (int x = 0; x < layout.side; ++x)
            {
                int r, g, b;
                layout.gridPoint(x, y, r, g, b);
                // gridPoint and pixelNumber have to undo each other, with pixels counted row by
                // row. The assertion ends the test at the first mismatch instead of reporting up
                // to 262144 of them.
                ASSERT_EQ(layout.pixelNumber(r, g, b), (long long)y * layout.side + x) << points << " " << x << "," << y;
            }
    }
}

TEST(HaldImage, Identity25HoldsEachPixelsOwnLevel)
{
    const std::vector<uint16_t> rgb = Identity(25);
    using P = std::array<int, 3>;
    EXPECT_EQ(Pixel(rgb, 125, 0, 0), (P{0, 0, 0}));
    EXPECT_EQ(Pixel(rgb, 125, 24, 0), (P{65535, 0, 0}));
    // Red runs fastest, so pixel 25 is the first with green 1: 65535 / 24 = 2730.6, cut to 2730.
    // Row 1 starts at pixel 125, green 5, and row 5 at pixel 625 = 25 * 25, blue 1.
    EXPECT_EQ(Pixel(rgb, 125, 25, 0), (P{0, 2730, 0}));
    EXPECT_EQ(Pixel(rgb, 125, 0, 1), (P{0, 13653, 0}));
    EXPECT_EQ(Pixel(rgb, 125, 0, 5), (P{0, 0, 2730}));
    EXPECT_EQ(Pixel(rgb, 125, 124, 124), (P{65535, 65535, 65535}));
}

TEST(HaldImage, OnlySquaresOfTheThreeSizesAreHaldImages)
{
    EXPECT_EQ(HaldPointsOfImage(125, 125), 25);
    EXPECT_EQ(HaldPointsOfImage(512, 512), 64);
    EXPECT_EQ(HaldPointsOfImage(4096, 4096), 256);
    EXPECT_EQ(HaldPointsOfImage(512, 511), 0);
    // 256 is a valid number of points but not a valid side, so a square alone is not enough.
    EXPECT_EQ(HaldPointsOfImage(256, 256), 0);
    EXPECT_EQ(HaldLutSize(256), 64);
    EXPECT_EQ(HaldLutSize(25), 25);
}

TEST(HaldImage, IdentityReadsBackAsTheGrid)
{
    for (int points : {25, 64})
    {
        const std::vector<uint16_t> rgb = Identity(points);
        std::vector<float> table(rgb.size());
        HaldImageToLut(rgb.data(), points, table.data());
        // The different strides sample the grid sparsely while still giving the three channels
        // different indices, which would expose swapped axes.
        for (int b = 0; b < points; b += 7)
            for (int g = 0; g < points; g += 5)
                for (int r = 0; r < points; r += 3)
                {
                    const size_t k = 3 * (r + size_t(points) * g + size_t(points) * points * b);
                    // The 65536 scale puts a level up to one step above r / (N - 1).
                    ASSERT_NEAR(table[k], r / float(points - 1), 1.0 / 65535 + 1e-6);
                    ASSERT_NEAR(table[k + 1], g / float(points - 1), 1.0 / 65535 + 1e-6);
                    ASSERT_NEAR(table[k + 2], b / float(points - 1), 1.0 / 65535 + 1e-6);
                }
    }
}

TEST(HaldImage, LargestImageIsSampledTo64PointsWithoutInterpolation)
{
    const std::vector<uint16_t> rgb = Identity(256);
    std::vector<float> table(3 * 64 * 64 * 64);
    HaldImageToLut(rgb.data(), 256, table.data());
    // Index 1 takes level (int)(1 / 63 * 255) = 4, not 1/63 of the range.
    EXPECT_NEAR(table[3 * 1], 4 / 255.0f, 2e-5);
    // Green index 1 starts 64 entries into the table. The tolerance is far below the gap between
    // 1/63 and 4/255, about 0.00019, so an interpolated value would fail.
    EXPECT_NEAR(table[3 * 64 + 1], 4 / 255.0f, 2e-5);
    const size_t last = 3 * (size_t(64) * 64 * 64 - 1);
    EXPECT_FLOAT_EQ(table[last], 1.0f);
    EXPECT_FLOAT_EQ(table[last + 2], 1.0f);
}

} // namespace HaldImage_test
