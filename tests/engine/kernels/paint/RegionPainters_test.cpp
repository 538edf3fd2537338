// The region painters: their label maps against recursive fills written here
// from the growth rules, the flat-colour results, panorama wrapping, and
// Oelbild's relief step against the wax picture run on its region means.
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/kernels/paint/RegionPaint.h"

#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelParams.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace RegionPainters_test
{
namespace
{

using testsupport::ImageRGB16;

// --- Reference fills, straight from the growth rules ------------------------

struct RefMap
{
    int W = 0, H = 0;
    std::vector<int> label;
    int &at(int x, int y) { return label[(size_t)y * W + x]; }
};

// Painting: grow from the seed colour; the tolerance shrinks by 0.998 per
// joined pixel; up, left and right recursively, then down in the same call.
struct RefPainting
{
    RefMap &m;
    const ImageRGB16 &img;
    int limit;
    bool wrap;
    int seed[3] = {0, 0, 0};

    bool joins(int x, int y, float tol) const
    {
        for (int c = 0; c < 3; ++c)
            if (std::abs(seed[c] - img.at(x, y, c)) > (int)tol)
                return false;
        return true;
    }
    void grow(int x, int y, int id, int steps, float tol)
    {
        while (true) {
            if (wrap)
                x = (x + m.W) % m.W;
            if (x < 0 || x >= m.W || y < 0 || y >= m.H || steps >= limit || m.at(x, y) >= 0 || !joins(x, y, tol))
                return;
            m.at(x, y) = id;
            ++steps;
            tol *= 0.998f;
            grow(x, y - 1, id, steps, tol);
            grow(x - 1, y, id, steps, tol);
            grow(x + 1, y, id, steps, tol);
            ++y;
        }
    }
};

// Oelbild: grow over the grey plane by the step from the previous pixel,
// allowed tolerance - depth, the unlabelled neighbours darkest first.
struct RefOelbild
{
    RefMap &m;
    const std::vector<int> &grey;
    int limit, tolerance;
    bool wrap;
    int id = 0;

    void grow(int x, int y, int depth, int previous)
    {
        if (wrap)
            x = (x + m.W) % m.W;
        if (x < 0 || x >= m.W || y < 0 || y >= m.H || depth >= limit || m.at(x, y) >= 0)
            return;
        const int g = grey[(size_t)y * m.W + x];
        if (std::abs(previous - g) > tolerance - depth)
            return;
        m.at(x, y) = id;
        struct C { int x, y, g; };
        std::vector<C> next;
        const int order[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        for (const auto &o : order) {
            int nx = x + o[0];
            const int ny = y + o[1];
            if (wrap)
                nx = (nx + m.W) % m.W;
            if (nx < 0 || nx >= m.W || ny < 0 || ny >= m.H || m.at(nx, ny) >= 0)
                continue;
            next.push_back({nx, ny, grey[(size_t)ny * m.W + nx]});
        }
        std::stable_sort(next.begin(), next.end(), [](const C &a, const C &b) { return a.g < b.g; });
        for (const C &c : next)
            grow(c.x, c.y, depth + 1, g);
    }
};

// Seeds ring by ring: every pixel in order of its ring, and on a ring in the
// order the ring is walked (rows top to bottom, columns left to right).
template <class Seed> int RefScan(RefMap &m, Seed &&seed)
{
    const int u = m.W >> 1, g = m.H >> 1, rings = (std::max(m.W, m.H) >> 1) + 1;
    int n = 0;
    for (int r = 0; r < rings; ++r)
        for (int y = 0; y < m.H; ++y)
            for (int x = 0; x < m.W; ++x)
                if (std::max(std::abs(x - u), std::abs(y - g)) == r && m.at(x, y) < 0)
                    seed(x, y, n++);
    return n;
}

RefMap RefPaintingMap(const ImageRGB16 &img, int limit, float tol, bool wrap)
{
    RefMap m{img.width, img.height, std::vector<int>((size_t)img.width * img.height, -1)};
    RefPainting f{m, img, limit, wrap};
    RefScan(m, [&](int x, int y, int id) {
        for (int c = 0; c < 3; ++c)
            f.seed[c] = img.at(x, y, c);
        f.grow(x, y, id, 0, tol);
    });
    return m;
}

std::vector<int> GreyPlane(const ImageRGB16 &img)
{
    std::vector<int> grey((size_t)img.width * img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            grey[(size_t)y * img.width + x] = (img.at(x, y, 0) + 2 * img.at(x, y, 1) + img.at(x, y, 2)) >> 2;
    return grey;
}

RefMap RefOelbildMap(const ImageRGB16 &img, int limit, int tolerance, bool wrap)
{
    RefMap m{img.width, img.height, std::vector<int>((size_t)img.width * img.height, -1)};
    const std::vector<int> grey = GreyPlane(img);
    RefOelbild f{m, grey, limit, tolerance, wrap};
    RefScan(m, [&](int x, int y, int id) {
        f.id = id;
        f.grow(x, y, 0, grey[(size_t)y * img.width + x]);
    });
    return m;
}

// --- The engine's label maps ------------------------------------------------

std::vector<int32_t> PaintingLabels(const ImageRGB16 &img, int limit, float tol, bool wrap, int *regions = nullptr)
{
    std::vector<int32_t> labels((size_t)img.width * img.height);
    const int n = MP_PaintingLabelRegions(img.width, img.height, img.data(), limit, tol, wrap, labels.data(), 1.0f);
    if (regions != nullptr)
        *regions = n;
    return labels;
}

std::vector<int32_t> OelbildLabels(const ImageRGB16 &img, int limit, int tolerance, bool wrap,
                                   int *regions = nullptr)
{
    const std::vector<int> grey = GreyPlane(img);
    std::vector<uint16_t> plane(grey.begin(), grey.end());
    std::vector<int32_t> labels((size_t)img.width * img.height);
    const int n =
        MP_OelbildLabelRegions(img.width, img.height, plane.data(), limit, tolerance, wrap, labels.data(), 1.0f);
    if (regions != nullptr)
        *regions = n;
    return labels;
}

// Noise in a narrow band around mid-grey, so regions grow over many pixels.
ImageRGB16 NarrowNoise(int W, int H, uint32_t seed, int spread)
{
    ImageRGB16 img(W, H, 3);
    std::mt19937 random(seed);
    for (uint16_t &v : img.pixels)
        v = (uint16_t)(30000 + (int)(random() % (uint32_t)spread));
    return img;
}

class RegionPainters : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    // A record as the runner completes it, with the combo at method 0 / 100 %.
    std::unique_ptr<MP_Params> Record(const char *kernel, int comboRow, int width, int height) const
    {
        auto p = testsupport::KernelTestRecord();
        p->p[comboRow][1] = 100.0f;
        MP_CompleteKernelParams(*MP_FindKernel(kernel), width, height, *p);
        return p;
    }
};

TEST_F(RegionPainters, LabelMapsFollowTheGrowthRules)
{
    // Painting tolerance and Oelbild grey step both about half the spread,
    // step limits short enough to cut regions.
    const ImageRGB16 img = NarrowNoise(64, 48, 11u, 4000);
    for (bool wrap : {false, true}) {
        SCOPED_TRACE(wrap ? "panorama" : "plain");
        for (int limit : {1, 40, 1001}) {
            SCOPED_TRACE("limit " + std::to_string(limit));
            const RefMap painting = RefPaintingMap(img, limit, 2500.0f, wrap);
            EXPECT_EQ(PaintingLabels(img, limit, 2500.0f, wrap), std::vector<int32_t>(painting.label.begin(), painting.label.end()));
            const RefMap oelbild = RefOelbildMap(img, limit, 1500, wrap);
            EXPECT_EQ(OelbildLabels(img, limit, 1500, wrap), std::vector<int32_t>(oelbild.label.begin(), oelbild.label.end()));
        }
    }
}

TEST_F(RegionPainters, PanoramaRegionsCrossTheSidesButNeverTopAndBottom)
{
    // Bands of colour A at the top and bottom, B between them, and a stripe of
    // colour C at the left and right border of the middle band.
    const int W = 40, H = 30;
    ImageRGB16 img = testsupport::MakeFlatRGB16(W, H, 20000, 20000, 20000);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool band = y < 5 || y >= H - 5;
            const bool stripe = !band && (x < 3 || x >= W - 3);
            const uint16_t v = band ? 50000 : (stripe ? 5000 : 20000);
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = v;
        }
    auto label = [&](const std::vector<int32_t> &m, int x, int y) { return m[(size_t)y * W + x]; };
    for (int op = 0; op < 2; ++op) {
        SCOPED_TRACE(op == 0 ? "Painting" : "Oelbild");
        for (bool wrap : {false, true}) {
            const std::vector<int32_t> m = op == 0 ? PaintingLabels(img, 1001, 0.0f, wrap) : OelbildLabels(img, 1001, 2000, wrap);
            EXPECT_NE(label(m, 0, 0), label(m, 0, H - 1)) << "top and bottom never join";
            EXPECT_EQ(label(m, 0, 0), label(m, W - 1, 0));
            EXPECT_EQ(label(m, 0, H / 2) == label(m, W - 1, H / 2), wrap) << "the stripes join only in panorama mode";
        }
    }
}

TEST_F(RegionPainters, OnePixelIsOneRegion)
{
    const ImageRGB16 img = testsupport::MakeFlatRGB16(1, 1, 1234, 40000, 65535);
    int regions = 0;
    EXPECT_EQ(PaintingLabels(img, 1, 0.0f, false, &regions), std::vector<int32_t>{0});
    EXPECT_EQ(regions, 1);
    EXPECT_EQ(OelbildLabels(img, 1, 0, true, &regions), std::vector<int32_t>{0});
    EXPECT_EQ(regions, 1);
    auto p = Record("MP_calcPixelPainting", 2, 1, 1);
    EXPECT_EQ(testsupport::ApplyKernel(MP_calcPixelPainting, img, *p).pixels, img.pixels);
}

// A million pixels of 30000: the regions are large (brush size 1 allows 1001
// steps), and their mean must stay 30000 exactly, which a float sum past
// 2^24 would not give.
TEST_F(RegionPainters, FlatImageStaysFlat)
{
    const ImageRGB16 img = testsupport::MakeFlatRGB16(1000, 1000, 30000, 30000, 30000);
    auto p = Record("MP_calcPixelPainting", 2, img.width, img.height);
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.5f;
    int regions = 0;
    PaintingLabels(img, MP_RegionStepLimit(*p, 0), 0.5f * 0.6f * 65535.0f, false, &regions);
    EXPECT_GT(regions, 1) << "the step limit cuts the flat image into several regions";
    const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelPainting, img, *p);
    EXPECT_TRUE(std::all_of(out.pixels.begin(), out.pixels.end(), [](uint16_t v) { return v == 30000; }));
}

TEST_F(RegionPainters, PaintingAtZeroSharpnessKeepsTheSource)
{
    // Tolerance 0: only pixels equal to the seed join, so every region is one
    // colour and its mean that colour.
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(50, 40, 5u);
    auto p = Record("MP_calcPixelPainting", 2, img.width, img.height);
    p->p[0][0] = 0.7f;
    p->p[1][0] = 0.0f;
    EXPECT_EQ(testsupport::ApplyKernel(MP_calcPixelPainting, img, *p).pixels, img.pixels);
}

TEST_F(RegionPainters, PaintingPaintsRegionMeans)
{
    const ImageRGB16 img = NarrowNoise(45, 33, 3u, 6000);
    auto p = Record("MP_calcPixelPainting", 2, img.width, img.height);
    p->p[0][0] = 0.2f;
    p->p[1][0] = 0.1f;
    const int limit = MP_RegionStepLimit(*p, 0);
    EXPECT_EQ(limit, (int)(powf(0.2f, 1.2f) * 1000.0f + 1.0f));
    const RefMap m = RefPaintingMap(img, limit, 0.1f * 0.6f * 65535.0f, false);
    const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelPainting, img, *p);
    const int n = *std::max_element(m.label.begin(), m.label.end()) + 1;
    std::vector<int64_t> sum((size_t)n * 4, 0);
    for (size_t i = 0; i < m.label.size(); ++i) {
        for (int c = 0; c < 3; ++c)
            sum[(size_t)m.label[i] * 4 + c] += img.pixels[i * 3 + c];
        ++sum[(size_t)m.label[i] * 4 + 3];
    }
    for (size_t i = 0; i < m.label.size(); ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(out.pixels[i * 3 + c], sum[(size_t)m.label[i] * 4 + c] / sum[(size_t)m.label[i] * 4 + 3]);
}

// Oelbild = the wax relief of its region means: radius from row 0, light
// position mapped into 0.35 .. 0.65, the layer combo passed on.
TEST_F(RegionPainters, OelbildEmbossesItsRegionMeans)
{
    const ImageRGB16 img = NarrowNoise(40, 30, 9u, 8000);
    struct Case { float lightX, lightY, waxX, waxY; };
    const Case cases[] = {{0.0f, 0.0f, 0.35f, 0.35f}, {1.0f, 1.0f, 0.35f + 0.3f, 0.35f + 0.3f},
                          {0.2f, 0.7f, 0.35f + 0.3f * 0.2f, 0.35f + 0.3f * 0.7f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.lightX) + ", " + std::to_string(c.lightY));
        auto p = Record("MP_calcPixelOelbild", 4, img.width, img.height);
        p->p[0][0] = 0.2f;
        p->p[1][0] = 0.1f;
        p->p[2][0] = 0.3f;
        p->p[3][0] = c.lightX;
        p->p[3][1] = c.lightY;
        const ImageRGB16 out = testsupport::ApplyKernel(MP_calcPixelOelbild, img, *p);

        const RefMap m = RefOelbildMap(img, MP_RegionStepLimit(*p, 1), (int)(0.3f * 0.04f * 3.0f * 65535.0f), false);
        const int n = *std::max_element(m.label.begin(), m.label.end()) + 1;
        std::vector<int64_t> sum((size_t)n * 4, 0);
        for (size_t i = 0; i < m.label.size(); ++i) {
            for (int ch = 0; ch < 3; ++ch)
                sum[(size_t)m.label[i] * 4 + ch] += img.pixels[i * 3 + ch];
            ++sum[(size_t)m.label[i] * 4 + 3];
        }
        ImageRGB16 painted(img.width, img.height, 3);
        for (size_t i = 0; i < m.label.size(); ++i)
            for (int ch = 0; ch < 3; ++ch)
                painted.pixels[i * 3 + ch] = (uint16_t)(sum[(size_t)m.label[i] * 4 + ch] / sum[(size_t)m.label[i] * 4 + 3]);
        auto wax = std::make_unique<MP_Params>(*p);
        wax->p[1][0] = 0.5f;
        wax->p[2][0] = c.waxX;
        wax->p[2][1] = c.waxY;
        wax->p[3][0] = 0.0f;
        wax->p[3][1] = 100.0f;
        std::fill(std::begin(wax->p[4]), std::end(wax->p[4]), 0.0f);
        const ImageRGB16 expected = testsupport::ApplyKernel(MP_calcPixelWaxPaint, painted, *wax);
        EXPECT_EQ(out.pixels, expected.pixels);
    }
}

} // namespace

} // namespace RegionPainters_test
