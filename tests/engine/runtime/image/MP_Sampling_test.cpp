#include "engine/runtime/image/MP_Sampling.h"

#include "engine/runtime/core/MP_Simd.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Simd.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace MP_Sampling_test
{
using testsupport::ImageRGB16;

namespace
{
constexpr float k = 1.0f / 65535.0f;

// Every sample distinct and easy to name: S(x, y, c) = 1000 x + 37 y + 5 c.
ImageRGB16 namedImage(int width, int height)
{
    ImageRGB16 image(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = (uint16_t)(1000 * x + 37 * y + 5 * c);
    return image;
}

// Reference of the horizontal step: (a * (16384 - f) + b * f) >> 14 in wide
// integers with an arithmetic shift.
int mix(int64_t a, int64_t b, int f)
{
    return (int)((a * (16384 - f) + b * f) >> 14);
}
} // namespace

TEST(Sampling, BilinearPositionsAndEdges)
{
    const ImageRGB16 img = namedImage(20, 6);
    auto S = [&](int x, int y, int c) { return (int)img.at(x, y, c); };
    struct Case { float x, y; int expectR; const char *why; };
    const Case cases[] = {
        {10.5f, 3.0f, (S(10, 3, 0) + S(11, 3, 0)) / 2, "half way between columns 10 and 11"},
        {19.5f, 2.0f, S(19, 2, 0), "x = width - 0.5: both samples are the last column"},
        {-0.5f, 1.0f, mix(S(0, 1, 0), S(1, 1, 0), -8192), "x = -0.5 extrapolates 1.5 S(0) - 0.5 S(1)"},
        {25.0f, 9.0f, S(19, 5, 0), "beyond both far edges: the last pixel"},
        {-3.0f, -2.0f, S(0, 0, 0), "integer coordinates before the image: clamped to pixel 0"},
    };
    for (const Case &c : cases) {
        int ints[3];
        MP_tex2D16intBilinearInt3(c.x, c.y, img.width, img.height, img.data(), ints);
        EXPECT_EQ(ints[0], c.expectR) << c.why;
        float f[3];
        MP_tex2D16intBilinear(c.x, c.y, img.width, img.height, img.data(), f);
        EXPECT_EQ(f[0], (float)ints[0] * k) << c.why;
        EXPECT_EQ(f[2], (float)ints[2] * k) << c.why;
        EXPECT_EQ(MP_tex2D16intBilinearR(c.x, c.y, img.width, img.height, img.data()), f[0]) << c.why;
        EXPECT_EQ(MP_tex2D16intBilinearG(c.x, c.y, img.width, img.height, img.data()), f[1]) << c.why;
        EXPECT_EQ(MP_tex2D16intBilinearB(c.x, c.y, img.width, img.height, img.data()), f[2]) << c.why;
        EXPECT_EQ(MP_tex2D16intBilinearChannel(c.x, c.y, img.width, img.height, img.data()), ints[1]) << c.why;
        uint16_t two[2];
        MP_tex2D16intBilinear2(c.x, c.y, img.width, img.height, img.data(), two);
        EXPECT_EQ(two[1], std::clamp(ints[1], 0, 65535)) << c.why; // 16-bit outputs are limited
    }
    // The adding member accumulates.
    int totals[3] = {1, 2, 3};
    MP_tex2D16intBilinearAdd(10.5f, 3.0f, img.width, img.height, img.data(), totals);
    MP_tex2D16intBilinearAdd(10.5f, 3.0f, img.width, img.height, img.data(), totals);
    EXPECT_EQ(totals[0], 1 + (S(10, 3, 0) + S(11, 3, 0)));
}

TEST(Sampling, ExtrapolationDoesNotOverflowOrWrap)
{
    // Row 0 white, row 1 black: at (-0.99, -0.99) the vertical step already
    // extrapolates to about 2 x 65535, and the horizontal product of that
    // would overflow 32 bits.
    ImageRGB16 img(2, 2, 3, 0);
    for (int x = 0; x < 2; ++x)
        for (int c = 0; c < 3; ++c)
            img.at(x, 0, c) = 65535;
    const int fy = (int)(-0.99f * 16384.0f);
    const int vertical = (65535 * (16384 - fy)) >> 14;
    int ints[3];
    MP_tex2D16intBilinearInt3(-0.99f, -0.99f, 2, 2, img.data(), ints);
    EXPECT_EQ(ints[0], vertical); // both columns equal: the horizontal step keeps it
    uint16_t shorts[3];
    MP_tex2D16intBilinearShort(-0.99f, -0.99f, 2, 2, img.data(), shorts);
    EXPECT_EQ(shorts[0], 65535) << "an extrapolated value above the range must not wrap to a dark one";
    // Upside down, the same position extrapolates below 0.
    ImageRGB16 flipped(2, 2, 3, 0);
    for (int x = 0; x < 2; ++x)
        for (int c = 0; c < 3; ++c)
            flipped.at(x, 1, c) = 65535;
    MP_tex2D16intBilinearInt3(-0.99f, -0.99f, 2, 2, flipped.data(), ints);
    EXPECT_LT(ints[0], 0);
    MP_tex2D16intBilinearShort(-0.99f, -0.99f, 2, 2, flipped.data(), shorts);
    EXPECT_EQ(shorts[0], 0) << "below the range: 0, not a wrapped bright value";
}

TEST(Sampling, UnsignedClampSendsNegativeCoordinatesToTheLastPixel)
{
    const ImageRGB16 img = namedImage(8, 4);
    int near[3], clip[3], bil[3];
    MP_tex2D16intNearestInt(-3.0f, 1.0f, 8, 4, img.data(), near);
    MP_tex2D16intClip(-3.0f, 1.0f, 8, 4, img.data(), clip);
    MP_tex2D16intBilinearInt(-3.0f, 1.0f, 8, 4, img.data(), bil);
    EXPECT_EQ(near[0], img.at(7, 1, 0));
    EXPECT_EQ(clip[0], img.at(0, 1, 0));
    EXPECT_EQ(bil[0], img.at(7, 1, 0));
    MP_tex2D16intNearestInt(2.7f, 3.9f, 8, 4, img.data(), near);
    EXPECT_EQ(near[2], img.at(2, 3, 2)) << "nearest members truncate";
}

TEST(Sampling, EightBitSamplesEnterTheSixteenBitScale)
{
    std::vector<uint8_t> white(5 * 4 * 3, 255);
    float f[3];
    MP_tex2D8intBilinear(2.3f, 1.7f, 5, 4, white.data(), f);
    EXPECT_EQ(f[0], 65280.0f * k); // 0.99611, not 1
    EXPECT_NEAR(f[1], 0.99611f, 1e-5f);
    EXPECT_EQ(MP_tex2D8intBilinearG(2.3f, 1.7f, 5, 4, white.data()), 65280);
    float two[2];
    MP_tex2D8intBilinear2(0.0f, 0.0f, 5, 4, white.data(), two);
    EXPECT_EQ(two[1], 65280.0f * k);
    EXPECT_EQ(MP_tex2D8intBilinearGSeemlessInt(-7.25f, 9.5f, 5, 4, white.data()), 65280u);
    EXPECT_EQ(MP_tex2D8intBilinearGSeemless(4.5f, 3.5f, 5, 4, white.data()), 65280.0f * k);
    MP_tex2D8intBilinearSeemless(4.5f, 3.5f, 5, 4, white.data(), f);
    EXPECT_EQ(f[2], 65280.0f * k);
    int clip[3];
    std::vector<uint8_t> ramp(4 * 1 * 3);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = (uint8_t)(i * 20);
    MP_tex2D8intClip(2.9f, 0.0f, 4, 1, ramp.data(), clip);
    EXPECT_EQ(clip[1], ramp[7] << 8);
}

TEST(Sampling, WrapAroundJoinsTheEdges)
{
    const ImageRGB16 img = namedImage(100, 3);
    // x = -0.25 is 99.75: three quarters of the way from column 99 to column 0.
    int ints[3];
    MP_tex2D16intBilinearIntSeemless(-0.25f, 1.0f, 100, 3, img.data(), ints);
    EXPECT_EQ(ints[0], mix(img.at(99, 1, 0), img.at(0, 1, 0), 12288));
    float f[3];
    MP_tex2D16intBilinearSeemless(-0.25f, 1.0f, 100, 3, img.data(), f);
    EXPECT_EQ(f[0], (float)ints[0] * k);
    EXPECT_EQ(MP_tex2D16intBilinearGSeemless(-0.25f, 1.0f, 100, 3, img.data()), (float)ints[1] * k);
    // Rows wrap too: y = 2.5 mixes rows 2 and 0.
    MP_tex2D16intBilinearIntSeemless(5.0f, 2.5f, 100, 3, img.data(), ints);
    EXPECT_EQ(ints[0], (img.at(5, 2, 0) + img.at(5, 0, 0)) / 2);
    // Nearest wrap.
    MP_tex2D16intSeemless(-1.0f, 4.0f, 100, 3, img.data(), f);
    EXPECT_EQ(f[0], (float)img.at(99, 1, 0) * k);
}

TEST(Sampling, FarAndNonFiniteWrapCoordinatesStayFastAndInside)
{
    const ImageRGB16 img = namedImage(100, 3);
    int nearResult[3], farResult[3];
    // Whole turns further away give the same sample as the near coordinate.
    MP_tex2D16intBilinearIntSeemless(-0.25f, 1.0f, 100, 3, img.data(), nearResult);
    MP_tex2D16intBilinearIntSeemless(-100000.25f, 301.0f, 100, 3, img.data(), farResult);
    EXPECT_EQ(farResult[0], nearResult[0]);
    EXPECT_EQ(farResult[2], nearResult[2]);
    // Coordinates a loop of "add the width" would take ages (or forever) on,
    // and ones that are not numbers: any sample of the image, no hang, no
    // read outside it.
    const float odd[] = {-1e30f, 1e30f, -3e9f, std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (float v : odd) {
        MP_tex2D16intBilinearIntSeemless(v, v, 100, 3, img.data(), farResult);
        EXPECT_GE(farResult[0], 0) << v;
        EXPECT_LE(farResult[0], 99 * 1000 + 2 * 37) << v;
        float f[3];
        MP_tex2D16intSeemless(v, v, 100, 3, img.data(), f);
        MP_tex2D16intBilinear(v, v, 100, 3, img.data(), f);
        EXPECT_TRUE(std::isfinite(f[0])) << v;
    }
}

TEST(Sampling, AccumulateReducesFarCoordinatesFirst)
{
    std::vector<uint8_t> a(100 * 2 * 3), b(100 * 2 * 3);
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = (uint8_t)(i * 7);
        b[i] = (uint8_t)(255 - i * 3);
    }
    int farTotals[5] = {}, nearTotals[5] = {};
    MP_tex2D8intAccumulateSeemless(10000.5f, 0.25f, 100, 2, a.data(), b.data(), farTotals);
    MP_tex2D8intAccumulateSeemless(0.5f, 0.25f, 100, 2, a.data(), b.data(), nearTotals);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(farTotals[i], nearTotals[i]) << i;
    // Order of the totals: A0, A1, A2, B0, B2 (at an integer position: value * 256).
    int totals[5] = {};
    MP_tex2D8intAccumulateSeemless(3.0f, 1.0f, 100, 2, a.data(), b.data(), totals);
    const size_t p = (100 + 3) * 3;
    EXPECT_EQ(totals[0], a[p] * 256);
    EXPECT_EQ(totals[2], a[p + 2] * 256);
    EXPECT_EQ(totals[3], b[p] * 256);
    EXPECT_EQ(totals[4], b[p + 2] * 256);
}

// The batched and the packed accumulation reduce coordinates without the
// library remainder: they must give the single call's sums bit for bit, around whole
// multiples of the size, far out, at the fast path's limit and for
// non-finite values, on sizes that are not powers of two.
TEST(Sampling, BatchedAccumulateMatchesSingleCalls)
{
    const int w = 37, h = 23;
    std::vector<uint8_t> a(w * h * 3), b(w * h * 3);
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = (uint8_t)(i * 7 + i / 5);
        b[i] = (uint8_t)(255 - i * 3);
    }
    std::vector<float> xs, ys;
    const float inf = std::numeric_limits<float>::infinity();
    const float special[] = {0.0f, -0.0f, 37.0f, -37.0f, 370.0f, 370.5f, -370.0f, 371.0f, -371.0f,
                             std::nextafter(37.0f, 0.0f), std::nextafter(-37.0f, 0.0f), std::nextafter(370.0f, 1e9f),
                             -1e-30f, 1e-30f, 1073741800.0f, -1073741824.0f, 1.5e9f, 3e20f, -3e20f, inf, -inf,
                             std::numeric_limits<float>::quiet_NaN(), 8388607.5f, -8388607.5f, 16777215.0f};
    for (float x : special)
        for (float y : special) {
            xs.push_back(x);
            ys.push_back(y);
        }
    uint32_t state = 7;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        // Whole multiples of the size and their neighbours, and spread magnitudes.
        const int e = (int)(next() % 30);
        const float scale = std::ldexp(1.0f, e);
        float x = ((float)(next() % 2000000) / 1000000.0f - 1.0f) * scale;
        float y = (float)((int)(next() % 200000) - 100000) * (float)h;
        if (i % 3 == 0)
            y = std::nextafter(y, (next() & 1) ? 1e30f : -1e30f);
        xs.push_back(x);
        ys.push_back(y);
    }
    const int n = (int)xs.size();
    std::vector<std::array<int, 5>> batched(n, std::array<int, 5>{});
    MP_tex2D8intAccumulateSeemlessN(xs.data(), ys.data(), n, w, h, a.data(), b.data(),
                                    reinterpret_cast<int(*)[5]>(batched.data()));
    // The packed run, eight positions at a time and one at a time, with the
    // sums in planes that already hold something.
    std::vector<uint64_t> columns(w * h);
    std::vector<uint32_t> corners(w * h);
    // In two parts, as row chunks pack them.
    MP_PackSeemlessTexels(a.data(), b.data(), w, h, 0, 9, columns.data(), corners.data());
    MP_PackSeemlessTexels(a.data(), b.data(), w, h, 9, h, columns.data(), corners.data());
    std::vector<int> planes[2];
    for (const bool avx2 : {true, false}) {
        MP_SetAvx2Allowed(avx2);
        std::vector<int> &sums = planes[avx2];
        sums.assign((size_t)5 * n, 3);
        MP_tex2D8intAccumulateSeemlessPacked(xs.data(), ys.data(), n, w, h, columns.data(), corners.data(),
                                             sums.data(), n);
    }
    MP_SetAvx2Allowed(true);
    for (int i = 0; i < n; ++i) {
        int single[5] = {};
        MP_tex2D8intAccumulateSeemless(xs[i], ys[i], w, h, a.data(), b.data(), single);
        for (int c = 0; c < 5; ++c) {
            ASSERT_EQ(batched[i][c], single[c]) << xs[i] << "," << ys[i] << " channel " << c;
            for (const bool avx2 : {true, false})
                ASSERT_EQ(planes[avx2][(size_t)c * n + i], single[c] + 3)
                    << xs[i] << "," << ys[i] << " channel " << c << (avx2 ? " with" : " without") << " AVX2";
        }
    }
}

// A run over shared axes gives what the single samplers give at the same
// positions, clamped and wrapped, on the eight-lane path and without it:
// columns whose weights extrapolate (before column 0) sit inside lane
// groups and the tail, rows extrapolate too, and values near 65535 would
// overflow a 32-bit horizontal step with such weights.
TEST(Sampling, RunOverSharedAxesMatchesSingleSamples)
{
    const int w = 19, h = 7;
    ImageRGB16 img(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (uint16_t)((x * 7919 + y * 104729 + c * 30011) % 65536);
    img.at(0, 0, 0) = 65535;
    img.at(1, 0, 0) = 0;
    std::vector<float> xs;
    for (int i = 0; i < 45; ++i)
        xs.push_back(-0.95f + (float)i * 0.47f); // 0 .. about 20, crossing the right edge
    xs[13] = -0.6f;                              // an extrapolating column in the second group
    xs[42] = -0.3f;                              // and in the tail
    const float rows[] = {0.0f, 3.25f, 5.999f, 6.5f, -0.75f, 9.0f};
    for (bool avx2 : {true, false}) {
        MP_SetAvx2Allowed(avx2);
        for (bool wrapped : {false, true}) {
            std::vector<SSampleAxis> columns;
            for (float x : xs)
                columns.push_back(wrapped ? MP_SampleAxisWrapped(x, w) : MP_SampleAxisClamped(x, w));
            for (float y : rows) {
                const SSampleAxis row = wrapped ? MP_SampleAxisWrapped(y, h) : MP_SampleAxisClamped(y, h);
                std::vector<int> run(3 * xs.size());
                MP_tex2D16intBilinearIntRun(img.data(), w, row, columns.data(), (int)xs.size(), run.data());
                for (size_t i = 0; i < xs.size(); ++i) {
                    int single[3];
                    if (wrapped)
                        MP_tex2D16intBilinearIntSeemless(xs[i], y, w, h, img.data(), single);
                    else
                        MP_tex2D16intBilinearInt3(xs[i], y, w, h, img.data(), single);
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(run[3 * i + c], single[c]) << "avx2 " << avx2 << " wrapped " << wrapped << " at "
                                                             << xs[i] << "," << y << " channel " << c;
                }
            }
        }
    }
    MP_SetAvx2Allowed(true);
}

TEST(Sampling, ZoomRowsAgreeWithEachOtherAndClipOutside)
{
    MP_UI_CalcZoomTable(1); // linear: weight of fraction i / 255 is i / 255 * 16384
    const ImageRGB16 img = namedImage(6, 3);
    const int w = img.width;
    // Half way between pixels: weight index trunc(0.5 * 255) = 127.
    uint16_t one[3];
    MP_tex2D16intZoom(2.5f, 1.0f, w, 3, img.data(), one);
    const int f127 = (int)(127.0f / 255.0f * 16384.0f);
    EXPECT_EQ(one[0], mix(img.at(2, 1, 0), img.at(3, 1, 0), f127));

    std::vector<uint16_t> row(w * 3), indexed(w * 3);
    MP_tex2D16intZoomRow(-0.5f, 1.25f, 1.5f, w, 3, img.data(), row.data());
    std::vector<int32_t> table(w * MP_ZOOM_COLUMN_ENTRY, -7);
    MP_calcZoomColumnTable(-0.5f, 1.25f, w, table.data());
    MP_tex2D16intZoomRowIndexed(table.data(), 1.5f, w, 3, img.data(), indexed.data());
    EXPECT_EQ(row, indexed);
    for (int i = 0; i < w; ++i) {
        uint16_t px[3];
        MP_tex2D16intZoom(-0.5f + 1.25f * i, 1.5f, w, 3, img.data(), px);
        EXPECT_EQ(px[1], row[i * 3 + 1]) << "output " << i;
    }

    // Start at x = 2.5 with step 1.5: outputs 3..5 fall at x >= 7 > width - 1.
    const uint16_t sentinel = 4242;
    std::vector<uint16_t> clipped(w * 3, sentinel), clippedIndexed(w * 3, sentinel);
    MP_tex2D16intZoomRowClip(2.5f, 1.5f, 0.0f, w, 3, img.data(), clipped.data());
    std::fill(table.begin(), table.end(), -7);
    MP_calcZoomColumnTable(2.5f, 1.5f, w, table.data());
    MP_tex2D16intZoomRowIndexedClip(table.data(), 0.0f, w, 3, img.data(), clippedIndexed.data());
    EXPECT_EQ(clipped, clippedIndexed);
    for (int i = 0; i < w; ++i) {
        const bool inside = (int)(2.5f + 1.5f * i) < w;
        EXPECT_EQ(table[i * 4 + 3], inside ? 1 : 0) << i;
        EXPECT_EQ(clipped[i * 3] == sentinel, !inside) << i;
        if (!inside) {
            EXPECT_EQ(table[i * 4], -7) << "an entry that is not valid keeps its old values";
        }
    }
    // The unclipped indexed row still reads a stale entry, but inside the image.
    MP_tex2D16intZoomRowIndexed(table.data(), 0.0f, w, 3, img.data(), indexed.data());
    EXPECT_EQ(indexed[3 * 5], img.at(0, 0, 0));
}

} // namespace MP_Sampling_test
