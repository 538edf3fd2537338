// The polygon picture: the grid and label counts at the defaults, vertices
// that keep corners and borders, the raster of a regular grid, the merge
// against a plain quadratic scan, exact means over millions of pixels, the
// corner threshold, outlines, the structure step and images too narrow for a
// grid cell.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/artistic/MP_PolygonMesh.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace MP_calcPixelPolygonize_test
{
namespace
{
using testsupport::ImageRGB16;

// The operator's defaults; sliders in rows 0..6, the outline colour in row 7.
std::unique_ptr<MP_Params> record(float fineness = 0.505f, float relief = 0.5f, float corners = 1.0f,
                                  float outline = 0.25f, float structure = 0.0f, float dissolve = 0.0f)
{
    auto p = testsupport::KernelTestRecord();
    const float sliders[7] = {0.0f, fineness, relief, corners, outline, structure, dissolve};
    for (int i = 0; i < 7; ++i)
        p->p[i][0] = sliders[i];
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 0.1f;
    p->p[8][1] = 100.0f;
    MP_calcKernelWidths(1, p.get()); // as the dispatcher fills it for radius 0
    return p;
}

ImageRGB16 run(const MP_Params &r, const ImageRGB16 &source)
{
    return testsupport::ApplyKernel(MP_calcPixelPolygonize, source, r);
}

class Polygonize : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

// The plain greedy merge as described: k ascending, every later free label
// within the tolerance in each channel.
std::vector<int> referenceMerge(const std::vector<uint16_t> &means, int tolerance)
{
    const int n = (int)means.size() / 3;
    std::vector<int> table(n);
    for (int l = 0; l < n; ++l)
        table[l] = l;
    for (int k = 0; k < n; ++k) {
        if (table[k] != k)
            continue;
        for (int m = k + 1; m < n; ++m) {
            bool close = table[m] == m;
            for (int c = 0; c < 3 && close; ++c)
                close = std::abs((int)means[3 * m + c] - (int)means[3 * k + c]) < tolerance;
            if (close)
                table[m] = k;
        }
    }
    return table;
}
} // namespace

TEST_F(Polygonize, DefaultGridHasTheCountedCellsTrianglesAndLabels)
{
    // Feinheit 0.505 gives G = 54: 54 x 36 cells on a 3:2 image.
    const int G = (int)(0.505f * 0.505f * 195.0f + 5.0f);
    ASSERT_EQ(G, 54);
    const SPolygonGrid grid = MP_PolygonGridOf(1500, 1000, G);
    EXPECT_EQ(grid.columns, 54);
    EXPECT_EQ(grid.rows, 36);
    std::vector<int> triangles(3 * MP_POLYGON_MAX_TRIANGLES);
    const int count = MP_PolygonTriangles(grid, triangles.data());
    EXPECT_EQ(count, 3888);

    std::vector<uint16_t> edges(1500 * 1000, 0);
    std::vector<float> vx(MP_POLYGON_MAX_VERTICES), vy(MP_POLYGON_MAX_VERTICES);
    EXPECT_EQ(MP_PolygonVertices(edges.data(), 1500, 1000, grid, vx.data(), vy.data()), 55 * 37);
    std::vector<int> labels(1500 * 1000);
    EXPECT_EQ(MP_PolygonLabels(vx.data(), vy.data(), triangles.data(), count, true, 1500, 1000, labels.data()) + 1,
              1944);
    EXPECT_EQ(MP_PolygonLabels(vx.data(), vy.data(), triangles.data(), count, false, 1500, 1000, labels.data()) + 1,
              3888);

    // An image more than G times longer than wide still gets one cell row.
    const SPolygonGrid thin = MP_PolygonGridOf(1000, 10, G);
    EXPECT_EQ(thin.columns, 54);
    EXPECT_EQ(thin.rows, 1);
}

TEST_F(Polygonize, VerticesRepeatKeepTheirCornersAndStayOnTheirBorders)
{
    const int W = 300, H = 200;
    std::mt19937 random(5u);
    std::vector<uint16_t> edges(W * H);
    for (uint16_t &e : edges)
        e = (uint16_t)(random() & 0xFFFF);
    const SPolygonGrid grid = MP_PolygonGridOf(W, H, 12);
    const int K = grid.columns, N = grid.rows;
    std::vector<float> vx(MP_POLYGON_MAX_VERTICES), vy(MP_POLYGON_MAX_VERTICES);
    std::vector<float> vx2 = vx, vy2 = vy;
    const int count = MP_PolygonVertices(edges.data(), W, H, grid, vx.data(), vy.data());
    ASSERT_EQ(count, (K + 1) * (N + 1));
    MP_PolygonVertices(edges.data(), W, H, grid, vx2.data(), vy2.data());
    EXPECT_TRUE(vx == vx2 && vy == vy2) << "the generator restarts from its seed";
    int moved = 0;
    for (int l = 0; l <= N; ++l)
        for (int c = 0; c <= K; ++c) {
            const float x = vx[l * (K + 1) + c], y = vy[l * (K + 1) + c];
            if (c == 0 || c == K) {
                EXPECT_EQ(x, c == 0 ? 0.0f : 1.0f) << c << "," << l;
            }
            if (l == 0 || l == N) {
                EXPECT_EQ(y, l == 0 ? 0.0f : 1.0f) << c << "," << l;
            }
            EXPECT_GE(x, 0.0f);
            EXPECT_LE(x, 1.0f);
            moved += x != (float)(int)((float)c / K * (W - 1)) / (W - 1);
        }
    EXPECT_GT(moved, (K - 1) * (N + 1) / 2) << "interior vertices snap to edges";
}

TEST_F(Polygonize, RegularGridRasterisesEveryPixelIntoItsCell)
{
    // 4 x 3 cells of 10 x 10 pixels, vertices on the grid lines.
    const int W = 40, H = 30;
    const SPolygonGrid grid{4, 3};
    std::vector<float> vx, vy;
    for (int l = 0; l <= 3; ++l)
        for (int c = 0; c <= 4; ++c) {
            vx.push_back((float)c / 4.0f);
            vy.push_back((float)l / 3.0f);
        }
    std::vector<int> triangles(3 * MP_POLYGON_MAX_TRIANGLES);
    const int count = MP_PolygonTriangles(grid, triangles.data());
    std::vector<int> labels(W * H, -1);
    for (bool quads : {true, false}) {
        MP_PolygonLabels(vx.data(), vy.data(), triangles.data(), count, quads, W, H, labels.data());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int cell = (y / 10) * 4 + x / 10;
                const int label = labels[y * W + x];
                ASSERT_EQ(quads ? label : label / 2, cell) << x << "," << y << (quads ? " quads" : " triangles");
                // The diagonal from top right to bottom left splits the cell.
                if (!quads && x % 10 + y % 10 < 8) {
                    ASSERT_EQ(label % 2, 0) << x << "," << y;
                }
            }
    }
}

TEST_F(Polygonize, BucketedMergeEqualsThePlainScan)
{
    // Means clustered in a few colours plus spread ones, at tolerances below,
    // at and above the bucket width.
    std::mt19937 random(11u);
    const int n = 3000;
    std::vector<uint16_t> means(3 * n);
    for (int l = 0; l < n; ++l)
        for (int c = 0; c < 3; ++c)
            means[3 * l + c] =
                l % 3 == 0 ? (uint16_t)(random() % 65536) : (uint16_t)(20000 + 9000 * (l % 5) + random() % 3000);
    for (int tolerance : {1, 100, 2048, 2049, 4096, 30000}) {
        std::vector<int64_t> sums(4 * n);
        for (int l = 0; l < n; ++l) {
            for (int c = 0; c < 3; ++c)
                sums[4 * l + c] = (int64_t)means[3 * l + c] * (l + 1);
            sums[4 * l + 3] = l + 1;
        }
        std::vector<uint16_t> merged = means;
        std::vector<int> table(n), scratch(MP_PolygonMergeScratchInts(n, tolerance));
        MP_PolygonMerge(tolerance, n, table.data(), sums.data(), merged.data(), scratch.data());
        ASSERT_EQ(table, referenceMerge(means, tolerance)) << "tolerance " << tolerance;
        // A merged label's mean is the pixel-weighted mean of its members.
        for (int k = 0; k < n; k += 97) {
            if (table[k] != k)
                continue;
            int64_t s = 0, count = 0;
            for (int l = 0; l < n; ++l)
                if (table[l] == k) {
                    s += (int64_t)means[3 * l] * (l + 1);
                    count += l + 1;
                }
            EXPECT_EQ(merged[3 * k], (uint16_t)(s / count)) << "tolerance " << tolerance << " label " << k;
        }
    }
    // Without a tolerance every label stays its own.
    std::vector<int> table(n), scratch(MP_PolygonMergeScratchInts(n, 0));
    std::vector<int64_t> sums(4 * n, 1);
    std::vector<uint16_t> merged = means;
    MP_PolygonMerge(0, n, table.data(), sums.data(), merged.data(), scratch.data());
    for (int l = 0; l < n; ++l)
        ASSERT_EQ(table[l], l);
}

TEST_F(Polygonize, FlatImageMergesIntoItsOwnColourExactly)
{
    // Four million pixels of one label: float sums would drift past 2^24 and
    // give 30841; 64-bit sums give the grey back.
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(2000, 2000, 30000, 30000, 30000);
    const ImageRGB16 out = run(*record(0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f), flat);
    EXPECT_TRUE(out.pixels == flat.pixels);
}

TEST_F(Polygonize, RepeatsAndReadsOnlyTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(96, 64, 3u);
    const auto r = record(0.8f, 0.5f, 1.0f, 0.25f, 0.3f, 0.2f);
    const ImageRGB16 first = run(*r, source);
    EXPECT_TRUE(first.pixels == run(*r, source).pixels);
    // In place, as the pipeline calls it, the same picture.
    ImageRGB16 inPlace = source;
    auto params = std::make_unique<MP_Params>(*r);
    ASSERT_EQ(MP_calcPixelPolygonize(96, 64, inPlace.data(), inPlace.data(), 6, 6, params.get()), MP_SUCCESS);
    EXPECT_TRUE(inPlace.pixels == first.pixels);
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] { return testsupport::BytesOf(run(*r, source).pixels); }));
}

TEST_F(Polygonize, CornerSliderChoosesTrianglesOrQuadrilaterals)
{
    // Full-strength black outlines on a flat image mark every label border:
    // triangles add the cells' diagonals.
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(200, 150, 40000, 40000, 40000);
    auto outlined = [&](float corners) {
        auto r = record(0.3f, 0.0f, corners, 1.0f);
        r->p[7][2] = r->p[7][3] = r->p[7][4] = 0.0f;
        const ImageRGB16 out = run(*r, flat);
        int n = 0;
        for (size_t i = 0; i < out.pixels.size(); i += 3) {
            EXPECT_TRUE(out.pixels[i] == 0 || out.pixels[i] == 40000) << out.pixels[i];
            n += out.pixels[i] == 0;
        }
        return n;
    };
    const int triangles = outlined(0.98f), quadrilaterals = outlined(0.99f);
    EXPECT_GT(quadrilaterals, 0);
    EXPECT_GT(triangles, quadrilaterals + 150) << "each cell's diagonal is outlined";
    EXPECT_EQ(outlined(0.0f), triangles);
    EXPECT_EQ(outlined(1.0f), quadrilaterals);
}

TEST_F(Polygonize, OutlinesPullTowardsTheirColourByStrength)
{
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(120, 80, 40000, 40000, 40000);
    auto r = record(0.3f, 0.0f, 1.0f, 0.5f);
    r->p[7][2] = 1.0f;
    r->p[7][3] = 0.5f;
    r->p[7][4] = 0.0f;
    const ImageRGB16 out = run(*r, flat);
    // g = 8192: (trunc(Co 65535) 8192 + 8192 40000) >> 14.
    const int expected[3] = {(65535 * 8192 + 8192 * 40000) >> 14, ((int)(0.5f * 65535.0f) * 8192 + 8192 * 40000) >> 14,
                             (8192 * 40000) >> 14};
    int outlinedPixels = 0;
    for (size_t i = 0; i < out.pixels.size(); i += 3) {
        if (out.pixels[i] == 40000 && out.pixels[i + 1] == 40000 && out.pixels[i + 2] == 40000)
            continue;
        ++outlinedPixels;
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(out.pixels[i + c], expected[c]) << "sample " << i + c;
    }
    EXPECT_GT(outlinedPixels, 0);
    // At a quarter preview scale the outline is a quarter as strong.
    r->previewscalingfactor = 0.25f;
    const ImageRGB16 preview = run(*r, flat);
    for (size_t i = 0; i < preview.pixels.size(); i += 3)
        if (preview.pixels[i] != 40000) {
            ASSERT_EQ(preview.pixels[i], (65535 * 2048 + 14336 * 40000) >> 14);
        }
}

TEST_F(Polygonize, FullStructureBringsBackTheImageLuminance)
{
    const ImageRGB16 source = testsupport::MakeGradientRGB16(160, 120, 30000, 20000);
    const auto r = record(0.1f, 0.0f, 1.0f, 0.0f, 1.0f);
    const ImageRGB16 out = run(*r, source);
    const ImageRGB16 flatColours = run(*record(0.1f, 0.0f, 1.0f, 0.0f, 0.0f), source);
    auto lum = [&](const ImageRGB16 &im, size_t i) {
        return r->lumr * im.pixels[i] + r->lumg * im.pixels[i + 1] + r->lumb * im.pixels[i + 2];
    };
    float worstFlat = 0.0f;
    for (size_t i = 0; i < out.pixels.size(); i += 3) {
        if (std::max({out.pixels[i], out.pixels[i + 1], out.pixels[i + 2]}) == 65535)
            continue;
        ASSERT_NEAR(lum(out, i), lum(source, i), 2.0f) << "sample " << i;
        worstFlat = std::max(worstFlat, std::abs(lum(flatColours, i) - lum(source, i)));
    }
    EXPECT_GT(worstFlat, 500.0f) << "without structure the polygons are flat";
}

TEST_F(Polygonize, ImagesNarrowerThanACellStillGetTheirColours)
{
    // N would be 0 at 1000 x 10: raised to one row, no division by zero.
    for (const auto &[w, h] : {std::pair{1000, 10}, std::pair{10, 1000}, std::pair{1, 300}}) {
        const ImageRGB16 flat = testsupport::MakeFlatRGB16(w, h, 20000, 30000, 40000);
        EXPECT_TRUE(run(*record(0.505f, 0.0f, 1.0f, 0.0f), flat).pixels == flat.pixels) << w << "x" << h;
        run(*record(), flat); // the defaults, relief and outlines included
    }
}

} // namespace MP_calcPixelPolygonize_test
