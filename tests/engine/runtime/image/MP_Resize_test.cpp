#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/image/MP_Resize.h"

#include "tests/support/EngineChecks.h"
#include "tests/support/TestImages.h"
#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace MP_Resize_test
{
using namespace testsupport;

namespace
{
// Channel 0 rises by 1000 per column, channel 1 by 1000 per row: bilinear
// results on it are exact at half and whole positions.
ImageRGB16 planeImage(int width, int height)
{
    ImageRGB16 img(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            img.at(x, y, 0) = (uint16_t)(1000 * x);
            img.at(x, y, 1) = (uint16_t)(1000 * y);
            img.at(x, y, 2) = (uint16_t)(7 * x + 3 * y);
        }
    return img;
}
TEST(FitImageSizeToBox, KeepsTheLimitingSideAndNeverEnlarges)
{
    const struct
    {
        int boxWidth, boxHeight;
        int width, height;
        bool requested;
        const char *why;
    } cases[] = {
        {1000, 1000, 1000, 750, true, "the width limits"},
        {1000, 500, 666, 500, true, "the height limits; 666.67 is cut"},
        {400, 400, 400, 300, true, ""},
        {4000, 3000, 4000, 3000, true, "the image's own size"},
        {1200, 900, 1200, 900, true, "exact proportions are kept to the pixel"},
        {0, 0, 4000, 3000, false, "no box"},
        {0, 500, 4000, 3000, true, "one side missing"},
        {5000, 100, 4000, 3000, true, "wider than the image"},
        {100, -1, 4000, 3000, true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.boxWidth << " x " << c.boxHeight << " " << c.why);
        int width = c.boxWidth;
        int height = c.boxHeight;
        EXPECT_EQ(FitImageSizeToBox(width, height, 4000, 3000), c.requested);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}



// The bilinear formula written out: the position x0 + i (x1 - x0) / W,
// truncated and held to the image, the 14-bit weight from the unclamped
// fraction (negative left of or above the image), the vertical step first,
// every sum in 64 bits, the result limited to 16 bits.
ImageRGB16 referenceBilinear(const ImageRGB16 &src, int W, int H, float x0, float y0, float x1, float y1)
{
    struct Ax { int i0, i1, f; };
    auto axis = [](float v, int size) {
        v = std::fmax(std::fmin(v, 1e9f), -1e9f);
        const int vi = (int)v;
        const int i0 = vi < 0 ? 0 : (vi > size - 1 ? size - 1 : vi);
        return Ax{i0, i0 + 1 < size ? i0 + 1 : size - 1, (int)((v - (float)vi) * 16384.0f)};
    };
    ImageRGB16 out(W, H, 3);
    const float sx = (x1 - x0) / (float)W, sy = (y1 - y0) / (float)H;
    for (int j = 0; j < H; ++j) {
        const Ax ay = axis(sy * (float)j + y0, src.height);
        for (int i = 0; i < W; ++i) {
            const Ax ax = axis(sx * (float)i + x0, src.width);
            for (int c = 0; c < 3; ++c) {
                auto vertical = [&](int x) {
                    return ((int64_t)src.at(x, ay.i0, c) * (16384 - ay.f) + (int64_t)src.at(x, ay.i1, c) * ay.f) >> 14;
                };
                const int64_t v = (vertical(ax.i0) * (16384 - ax.f) + vertical(ax.i1) * ax.f) >> 14;
                out.at(i, j, c) = (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
        }
    }
    return out;
}

// The area average written out: per axis the covered pixels first..last of
// [a, b) with the part of the first and the last covered (the first rule
// wins where they coincide; a span wholly outside takes the nearest edge
// pixel alone), the weight of a pixel the product of its row's and its
// column's, the sums in double over rows, then columns, the mean truncated.
ImageRGB16 referenceArea(const ImageRGB16 &src, int W, int H, float x0, float y0, float x1, float y1)
{
    struct Span { int first, last; float firstWeight, lastWeight; };
    auto span = [](float a, float b, int size) {
        a = std::fmax(std::fmin(a, 1e9f), -1e9f);
        b = std::fmax(std::fmin(b, 1e9f), -1e9f);
        Span c{std::max((int)a, 0), std::min((int)b, size - 1), 0.0f, 0.0f};
        if (c.first > c.last || c.first > size - 1) {
            c.first = c.last = std::clamp((int)a, 0, size - 1);
            c.firstWeight = c.lastWeight = 1.0f;
            return c;
        }
        c.firstWeight = (float)(c.first + 1) - a;
        c.lastWeight = b - (float)c.last;
        return c;
    };
    auto weight = [](const Span &c, int k) { return k == c.first ? c.firstWeight : (k == c.last ? c.lastWeight : 1.0f); };
    ImageRGB16 out(W, H, 3);
    const float sx = (x1 - x0) / (float)W, sy = (y1 - y0) / (float)H;
    for (int j = 0; j < H; ++j) {
        const Span rows = span((float)j * sy + y0, (float)(j + 1) * sy + y0, src.height);
        for (int i = 0; i < W; ++i) {
            const Span cols = span((float)i * sx + x0, (float)(i + 1) * sx + x0, src.width);
            double s[3] = {0.0, 0.0, 0.0}, ws = 0.0;
            for (int k = rows.first; k <= rows.last; ++k)
                for (int m = cols.first; m <= cols.last; ++m) {
                    const float w = weight(rows, k) * weight(cols, m);
                    for (int c = 0; c < 3; ++c)
                        s[c] += (double)src.at(m, k, c) * w;
                    ws += w;
                }
            for (int c = 0; c < 3; ++c)
                out.at(i, j, c) = (uint16_t)std::min(s[c] / ws, 65535.0);
        }
    }
    return out;
}
} // namespace

TEST(Resize, SameSizeRectangleCopiesThosePixels)
{
    const ImageRGB16 src = MakeNoiseRGB16(300, 200, 5);
    const int stride = 50; // wider than the 40 pixels written
    ImageRGB16 dst(stride, 30, 3, 4242);
    MP_MT_Resize(40, 30, stride, 300, 200, 100.0f, 50.0f, 140.0f, 80.0f, src.data(), dst.data());
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(dst.at(x, y, 1), src.at(100 + x, 50 + y, 1)) << x << ", " << y;
        EXPECT_EQ(dst.at(45, y, 0), 4242) << "beyond W the stride's pixels stay";
    }
    // A same-size rectangle hanging over the source's edge repeats the edge
    // instead of reading outside the source.
    ImageRGB16 edge(40, 30, 3);
    MP_ResizeCopy(40, 30, 40, 300, 200, 280.0f, -5.0f, 320.0f, 25.0f, src.data(), edge.data());
    EXPECT_EQ(edge.at(0, 0, 0), src.at(280, 0, 0));
    EXPECT_EQ(edge.at(39, 29, 2), src.at(299, 24, 2));
}

TEST(Resize, RatioTwoTakesTheAreaAverageAndRatioOneAndAHalfBilinear)
{
    // A one-pixel checkerboard: every 2 x 2 block averages to 32767.5, which
    // truncates to 32767; bilinear at ratio 2 would hit single pixels (0 or 65535).
    const ImageRGB16 checker = MakeCheckerRGB16(64, 48, 1);
    ImageRGB16 half(32, 24, 3);
    MP_MT_Resize(32, 24, 32, 64, 48, 0, 0, 64, 48, checker.data(), half.data());
    EXPECT_TRUE(ImagesNear(MakeFlatRGB16(32, 24, 32767, 32767, 32767), half, 0));

    // Ratio 1.5 on the plane: destination column i reads source 1.5 i.
    const ImageRGB16 plane = planeImage(30, 30);
    ImageRGB16 viaResize(20, 20, 3), viaBilinear(20, 20, 3), viaArea(20, 20, 3);
    MP_MT_Resize(20, 20, 20, 30, 30, 0, 0, 30, 30, plane.data(), viaResize.data());
    MP_ResizeBilinear(20, 20, 20, 30, 30, 0, 0, 30, 30, plane.data(), viaBilinear.data());
    MP_ResizeArea(20, 20, 20, 30, 30, 0, 0, 30, 30, plane.data(), viaArea.data());
    EXPECT_TRUE(ImagesNear(viaBilinear, viaResize, 0));
    EXPECT_EQ(viaResize.at(1, 0, 0), 1500);
    EXPECT_EQ(viaResize.at(4, 3, 0), 6000);
    EXPECT_EQ(viaResize.at(4, 3, 1), 4500);
    EXPECT_NE(viaArea.at(1, 0, 0), viaResize.at(1, 0, 0)) << "the area path averages 1.5..3.0";
    // Area of destination column 1: columns 1 (weight 0.5), 2 (1), 3 (0):
    // (1000 * 0.5 + 2000) / 1.5 = 1666.67.
    EXPECT_EQ(viaArea.at(1, 0, 0), 1666);
}

TEST(Resize, UpscalingOnePixelGivesAConstantImage)
{
    const ImageRGB16 one = MakeFlatRGB16(1, 1, 100, 2000, 65535);
    ImageRGB16 big(17, 9, 3);
    MP_Resize(17, 9, 17, 1, 1, 0, 0, 1, 1, one.data(), big.data());
    EXPECT_TRUE(ImagesNear(MakeFlatRGB16(17, 9, 100, 2000, 65535), big, 0));
}

TEST(Resize, BandedEqualsSingleThreadAtAnyThreadCount)
{
    const ImageRGB16 src = MakeNoiseRGB16(157, 101, 9);
    struct Case { int W, H; float x0, y0, x1, y1; };
    const Case cases[] = {
        {50, 33, 0, 0, 157, 101},        // area
        {120, 90, 3.5f, 2.25f, 150, 99}, // bilinear, fractional start
        {61, 7, 10, 20, 157, 90},        // area, wide ratio one way
    };
    for (const Case &c : cases) {
        ImageRGB16 single(c.W, c.H, 3);
        MP_Resize(c.W, c.H, c.W, 157, 101, c.x0, c.y0, c.x1, c.y1, src.data(), single.data());
        EXPECT_TRUE(SameAtThreadCounts([&] {
            ImageRGB16 out(c.W, c.H, 3);
            MP_MT_Resize(c.W, c.H, c.W, 157, 101, c.x0, c.y0, c.x1, c.y1, src.data(), out.data());
            EXPECT_TRUE(ImagesNear(single, out, 0)) << c.W << " x " << c.H;
            return BytesOf(out.pixels);
        }));
    }
}

TEST(Resize, UnusableArgumentsWriteNothing)
{
    const ImageRGB16 src = MakeNoiseRGB16(20, 20, 1);
    ImageRGB16 dst(10, 10, 3, 777);
    const ImageRGB16 untouched = dst;
    MP_MT_Resize(0, 10, 10, 20, 20, 0, 0, 20, 20, src.data(), dst.data());
    MP_MT_Resize(10, -1, 10, 20, 20, 0, 0, 20, 20, src.data(), dst.data());
    MP_MT_Resize(10, 10, 10, 20, 20, 0, 0, 20, 20, nullptr, dst.data());
    MP_Resize(10, 10, 10, 0, 20, 0, 0, 20, 20, src.data(), dst.data());
    MP_MT_CropScale(10, 10, 10, 20, 20, 0, 0, 20, 20, src.data(), nullptr);
    EXPECT_TRUE(ImagesNear(untouched, dst, 0));
    {
        // Without its column table neither path writes a half-made picture.
        // The banded members say so, for callers whose result depends on it.
        testalloc::FailNothrowArrays failing;
        EXPECT_FALSE(MP_MT_Resize(10, 10, 10, 20, 20, 0, 0, 15, 15, src.data(), dst.data())); // bilinear
        EXPECT_FALSE(MP_MT_Resize(5, 5, 10, 20, 20, 0, 0, 20, 20, src.data(), dst.data()));   // area
        MP_Resize(10, 10, 10, 20, 20, 0, 0, 20, 20, src.data(), dst.data());                   // area
        EXPECT_FALSE(MP_MT_CropScale(10, 10, 10, 20, 20, 0, 0, 15, 15, src.data(), dst.data()));
    }
    EXPECT_TRUE(ImagesNear(untouched, dst, 0));
    EXPECT_TRUE(MP_MT_Resize(10, 10, 10, 20, 20, 0, 0, 10, 10, src.data(), dst.data())) << "a plain copy";
    // A rectangle entirely beyond the source still averages something real
    // (its nearest edge) instead of dividing 0 by 0.
    MP_MT_ResizeArea(10, 10, 10, 20, 20, 40, 40, 80, 80, src.data(), dst.data());
    EXPECT_EQ(dst.at(3, 3, 0), src.at(19, 19, 0));
}

TEST(CropScale, GreyPlaneMatchesTheRgbBilinearPath)
{
    ImageGrey16 plane(83, 41, 1);
    ImageRGB16 rgb(83, 41, 3);
    const ImageRGB16 noise = MakeNoiseRGB16(83, 41, 4);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 83; ++x) {
            plane.at(x, y) = noise.at(x, y, 0);
            for (int c = 0; c < 3; ++c)
                rgb.at(x, y, c) = noise.at(x, y, 0);
        }
    ImageGrey16 scaled(60, 70, 1);
    ImageRGB16 scaledRgb(60, 70, 3);
    MP_MT_CropScale(60, 70, 60, 83, 41, 5.5f, 1.25f, 80.0f, 40.0f, plane.data(), scaled.data());
    MP_ResizeBilinear(60, 70, 60, 83, 41, 5.5f, 1.25f, 80.0f, 40.0f, rgb.data(), scaledRgb.data());
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(scaled.at(x, y), scaledRgb.at(x, y, 0)) << x << ", " << y;
}

TEST(CopyBands, FewerBandsForSmallImages)
{
    struct Case { int threads; int64_t pixels; int copy; int grey; };
    const Case cases[] = {
        {8, 200 * 200, 2, 8},
        {8, 4000 * 3000, 8, 8},
        {2, 1000, 2, 2},       // T > 2 fails: the thread count
        {3, 59999, 2, 3},
        {5, 100000, 4, 5},
        {16, 400000, 12, 12},
        {64, 1200000, 32, 32},
        {64, 1500000, 64, 64},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MP_CopyRGB16BandCount(c.threads, c.pixels), c.copy) << c.threads << " / " << c.pixels;
        EXPECT_EQ(MP_Grey16toRGB16BandCount(c.threads, c.pixels), c.grey) << c.threads << " / " << c.pixels;
    }
}

TEST(CopyBands, CopyAndGreyExpansion)
{
    const ImageRGB16 src = MakeNoiseRGB16(31, 17, 2);
    ImageRGB16 dst(31, 17, 3);
    MP_MT_CopyRGB16(src.data(), dst.data(), 31, 17);
    EXPECT_TRUE(ImagesNear(src, dst, 0));
    const ImageGrey16 grey = MakeRampGrey16(31, 17);
    MP_MT_Grey16toRGB16(grey.data(), dst.data(), 31, 17);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(dst.at(30, 16, c), grey.at(30, 16));
    MP_MT_Grey16toRGB16(nullptr, dst.data(), 31, 17); // nothing on a null pointer
}

TEST(Resize, BilinearFollowsTheFormulaToTheBit)
{
    // Wide enough for several chunks of a row; starts inside, left of and
    // above the image, mirrored, and reductions across far beyond 2 (the
    // method is still bilinear where the other ratio is below 2).
    const ImageRGB16 src = MakeNoiseRGB16(701, 23, 41);
    struct Case { int W, H; float x0, y0, x1, y1; const char *why; };
    const Case cases[] = {
        {467, 15, 0, 0, 701, 23, "reduction by 1.5"},
        {900, 40, 0.25f, 0.5f, 700.5f, 22, "enlargement, fractional start"},
        {520, 30, -0.75f, -0.5f, 690, 23, "left of and above the image: negative weights"},
        {300, 20, 700, 0, 0, 23, "mirrored across"},
        {60, 20, 0, 0, 701, 23, "reduced by 11.7 across, 1.15 down"},
        {333, 17, 5, 3, 720, 30, "beyond the right and bottom edges"},
    };
    // Both instruction sets where the processor has AVX2.
    for (bool avx2 : {false, true})
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.why << (avx2 ? ", AVX2" : ", baseline"));
            MP_SetAvx2Allowed(avx2);
            const ImageRGB16 expected = referenceBilinear(src, c.W, c.H, c.x0, c.y0, c.x1, c.y1);
            ImageRGB16 single(c.W, c.H, 3), banded(c.W, c.H, 3);
            MP_ResizeBilinear(c.W, c.H, c.W, 701, 23, c.x0, c.y0, c.x1, c.y1, src.data(), single.data());
            MP_MT_ResizeBilinear(c.W, c.H, c.W, 701, 23, c.x0, c.y0, c.x1, c.y1, src.data(), banded.data());
            EXPECT_TRUE(ImagesNear(expected, single, 0));
            EXPECT_TRUE(ImagesNear(expected, banded, 0));
        }
    MP_SetAvx2Allowed(true);
}

TEST(Resize, AreaAverageFollowsTheFormulaToTheBit)
{
    // Wider than one chunk of columns summed side by side; whole and
    // fractional ratios, a start left of and above the image, a rectangle
    // partly beyond the right edge and one wholly beyond it, whole ratios
    // from whole-numbered starts (weights 0 and 1 only).
    const ImageRGB16 src = MakeNoiseRGB16(911, 37, 43);
    struct Case { int W, H; float x0, y0, x1, y1; const char *why; };
    const Case cases[] = {
        {300, 12, 0, 0, 900, 36, "ratio 3"},
        {271, 11, 0.3f, 0.7f, 911, 37, "fractional ratio and start"},
        {200, 9, -3.5f, -2.25f, 905, 36, "left of and above the image"},
        {150, 10, 400, 5, 1000, 37, "beyond the right edge"},
        {20, 4, 950, 0, 1050, 37, "wholly beyond the right edge"},
        // Weights of 0 and 1 only, summed as whole numbers
        {227, 9, 2, 1, 910, 37, "ratio 4 from a whole-numbered start"},
        {470, 19, 0, 0, 940, 38, "ratio 2 past the right and bottom edges"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const ImageRGB16 expected = referenceArea(src, c.W, c.H, c.x0, c.y0, c.x1, c.y1);
        ImageRGB16 single(c.W, c.H, 3), banded(c.W, c.H, 3);
        MP_ResizeArea(c.W, c.H, c.W, 911, 37, c.x0, c.y0, c.x1, c.y1, src.data(), single.data());
        MP_MT_ResizeArea(c.W, c.H, c.W, 911, 37, c.x0, c.y0, c.x1, c.y1, src.data(), banded.data());
        EXPECT_TRUE(ImagesNear(expected, single, 0));
        EXPECT_TRUE(ImagesNear(expected, banded, 0));
    }
}

} // namespace MP_Resize_test
