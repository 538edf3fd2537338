// The rotation and zoom passes: a known turn or scale is found and undone,
// the bounds follow the moved frame, images without a need or a hold are
// left alone, the warps' two interpolation modes, the scaled comparison's two
// paths, and concurrent passes in their own task groups.
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_AlignSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/engine/hdr/AlignScenes.h"
#include "tests/engine/hdr/AlignTestSupport.h"
#include "tests/support/EngineChecks.h"

#include <array>
#include <cmath>
#include <string>
#include <thread>

namespace AlignRotateZoom_test
{
namespace
{

using aligntest::AlignSettingsTest;
using aligntest::MakeBlobsRGB16;
using aligntest::MeanDifference;
using aligntest::ReferenceMap;
using aligntest::Remapped;
using testsupport::ImageRGB16;

using PassFunction = int (*)(int, int, uint8_t *, const uint16_t *, uint16_t *, int, int, int, float, float, float,
                             float *, float *, int *, int *, int *, int *, const uint8_t *, float *,
                             MP_AlignFrameGuard *);

constexpr std::array<int, 4> kUntouched = {-9, -9, -9, -9};

struct PassResult
{
    int code = 99;
    float before = -1, after = -1;
    std::array<int, 4> bounds = kUntouched;
    ImageRGB16 image;

    bool operator==(const PassResult &o) const
    {
        return code == o.code && before == o.before && after == o.after && bounds == o.bounds &&
               image.pixels == o.image.pixels;
    }
};

PassResult runPass(PassFunction pass, int group, const ImageRGB16 &master, ImageRGB16 image,
                   const std::vector<uint8_t> &reference, int interpolation = 1, bool ownWorkBuffer = true)
{
    PassResult r;
    std::vector<uint8_t> work;
    if (ownWorkBuffer)
        work.assign((size_t)image.width * image.height * MP_ALIGN_WORK_BYTES_PER_PIXEL, 0xCD);
    r.code = pass(1, group, ownWorkBuffer ? work.data() : nullptr, master.data(), image.data(), image.width,
                  image.height, interpolation, 1.0f, 0.1f, 0.5f, &r.before, &r.after, &r.bounds[0], &r.bounds[1],
                  &r.bounds[2], &r.bounds[3], reference.empty() ? nullptr : reference.data(), nullptr, nullptr);
    r.image = std::move(image);
    return r;
}

constexpr double kPi = 3.14159265358979323846;

// The master turned by -degrees about (cx, cy): the pass must turn it back by
// +degrees.
ImageRGB16 turned(const ImageRGB16 &master, double degrees, double cx, double cy)
{
    const double t = -degrees * kPi / 180.0;
    return Remapped(master, [&](double x, double y, double &sx, double &sy) {
        sx = cx + (x - cx) * std::cos(t) - (y - cy) * std::sin(t);
        sy = cy + (x - cx) * std::sin(t) + (y - cy) * std::cos(t);
    });
}

// The master scaled by `factor` about the centre (above 1 enlarges).
ImageRGB16 scaled(const ImageRGB16 &master, double factor)
{
    const double cx = master.width * 0.5, cy = master.height * 0.5;
    return Remapped(master, [&](double x, double y, double &sx, double &sy) {
        sx = (x - cx) / factor + cx;
        sy = (y - cy) / factor + cy;
    });
}

// Bilinear samples weigh linearly (the zoom table of curve 1).
class AlignRotateTest : public AlignSettingsTest
{
protected:
    void SetUp() override
    {
        AlignSettingsTest::SetUp();
        MP_UI_CalcZoomTable(1);
    }
};
using AlignZoomTest = AlignRotateTest;

TEST_F(AlignRotateTest, TurnsBackAMasterTurnedOnTheAngleGrid)
{
    // Preset 1: angles ±0.05 k² degrees; 1.8 degrees is k = 6.
    ASSERT_EQ(10, MP_align_rotate_anglesteps);
    ASSERT_EQ(5.0f, MP_align_rotate_maxangle);
    const int w = 300, h = 200;
    const ImageRGB16 master = MakeBlobsRGB16(w, h, 16, 21);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    const ImageRGB16 image = turned(master, 1.8, w * 0.5, h * 0.5);

    const PassResult r = runPass(MP_AlignRotate, 3, master, image, reference);
    ASSERT_EQ(MP_SUCCESS, r.code);
    EXPECT_GT(r.after, r.before + 0.05f);
    EXPECT_LT(MeanDifference(master, r.image, 12), 0.25 * MeanDifference(master, image, 12));
    // Bounds: the rectangle inside the corners of the frame turned by 1.8
    // degrees about the centre.
    const double t = 1.8 * kPi / 180.0;
    double cx[4], cy[4];
    const double xs[4] = {0, (double)w, 0, (double)w}, ys[4] = {0, 0, (double)h, (double)h};
    for (int i = 0; i < 4; ++i) {
        cx[i] = w * 0.5 + (xs[i] - w * 0.5) * std::cos(t) - (ys[i] - h * 0.5) * std::sin(t);
        cy[i] = h * 0.5 + (xs[i] - w * 0.5) * std::sin(t) + (ys[i] - h * 0.5) * std::cos(t);
    }
    const double expected[4] = {std::max(0.0, std::max(cx[0], cx[2])), std::max(0.0, std::max(cy[0], cy[1])),
                                std::min((double)w, std::min(cx[1], cx[3])), std::min((double)h, std::min(cy[2], cy[3]))};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(expected[i], r.bounds[i], 1.0) << i;
    EXPECT_GT(r.bounds[0], 0);
    EXPECT_LT(r.bounds[3], h);

    // Without a work buffer, on the calling thread: the same result.
    EXPECT_TRUE(r == runPass(MP_AlignRotate, -1, master, image, reference, 1, false));
}

TEST_F(AlignRotateTest, ATiltedHorizonIsTurnedBackAtFullSize)
{
    // A smooth landscape at the size of a photograph, its dark bracket turned
    // about the middle: the horizon, tilted by a few pixels at its ends, and
    // the object's few edges are all that shows the turn, with 1 % grain of
    // the frame's own or without. The turn is undone within a pixel where
    // the picture shows it; the unturned bracket stays as it is.
    using alignscenes::EScene;
    const int w = 3000, h = 2000;
    for (const EScene scene : {EScene::eLandscape, EScene::eNoisyLandscape}) {
        const uint32_t seed = scene == EScene::eNoisyLandscape ? 1u : 0u;
        const std::vector<float> unturned = alignscenes::RenderRadiance(scene, w, h, {});
        const ImageRGB16 master = alignscenes::Expose(unturned, w, h, 0, seed);
        const ImageRGB16 truth = alignscenes::Expose(unturned, w, h, -2, seed ? seed + 1 : 0);
        const std::vector<uint8_t> reference = ReferenceMap(master);
        for (const double degrees : {0.5, -1.0}) {
            SCOPED_TRACE(std::string(alignscenes::SceneName(scene)) + " turned " + std::to_string(degrees));
            const ImageRGB16 image = alignscenes::Expose(alignscenes::RenderRadiance(scene, w, h, {0, 0, degrees}),
                                                         w, h, -2, seed ? seed + 1 : 0);
            const PassResult r = runPass(MP_AlignRotate, 3, master, image, reference);
            EXPECT_EQ(MP_SUCCESS, r.code);
            for (const double residual : alignscenes::LandscapeResiduals(r.image, truth))
                EXPECT_LE(residual, 1.0);
        }
        SCOPED_TRACE(std::string(alignscenes::SceneName(scene)) + " unturned");
        const PassResult still = runPass(MP_AlignRotate, 3, master, truth, reference);
        EXPECT_NE(MP_SUCCESS, still.code);
        EXPECT_TRUE(still.image.pixels == truth.pixels);
    }
}

TEST_F(AlignZoomTest, UndoesAnEnlargementAndExcludesTheUncoveredBorder)
{
    ASSERT_EQ(0.1f, MP_align_zoom_percent);
    ASSERT_EQ(20, MP_align_zoom_steps);
    const int w = 300, h = 200;
    const ImageRGB16 master = MakeBlobsRGB16(w, h, 16, 22);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    const ImageRGB16 image = scaled(master, 1.02);

    const PassResult r = runPass(MP_AlignZoom, 4, master, image, reference, 0);
    ASSERT_EQ(MP_SUCCESS, r.code);
    EXPECT_GT(r.after, r.before + 0.05f);
    // The result is the nearest-pixel scaling by a factor within one fine
    // step (0.00025) of 1.02, about one of the centre candidates (truncating
    // to pixels favours a centre a little off the middle).
    bool matched = false;
    for (float factor : {1.02f - 0.00025f, 1.02f, 1.02f + 0.00025f})
        for (int m = -3; m <= 3 && !matched; ++m)
            for (int n = -3; n <= 3 && !matched; ++n) {
                const float cx = w * 0.5f + n / 4.0f * w * 0.5f, cy = h * 0.5f + m / 4.0f * h * 0.5f;
                const float l = -cx * factor + cx, right = (w - cx) * factor + cx;
                const float t = -cy * factor + cy, b = (h - cy) * factor + cy;
                const float corners[8] = {l, t, right, t, l, b, right, b};
                ImageRGB16 expected = image;
                MP_WarpRGB16ZoomRows(0, w, h, 0, h, corners, expected.data(), image.data(), nullptr);
                matched = expected.pixels == r.image.pixels;
            }
    EXPECT_TRUE(matched);
    EXPECT_LT(MeanDifference(master, r.image, 8), 0.6 * MeanDifference(master, image, 8));
    // The left edge samples at -2.99999 (single precision): columns 0 and 1
    // and row 0 sample outside and keep the unscaled pixels; the bounds leave
    // them out.
    EXPECT_EQ((std::array<int, 4>{2, 1, w - 3, h - 2}), r.bounds);
    for (int y = 0; y < h; ++y)
        for (int x : {0, 1})
            EXPECT_EQ(image.at(x, y, 1), r.image.at(x, y, 1));

    // A shrunk master needs a factor below 1: moved, the bounds not written.
    const PassResult shrunk = runPass(MP_AlignZoom, 4, master, scaled(master, 0.98), reference, 1);
    EXPECT_EQ(MP_SUCCESS, shrunk.code);
    EXPECT_EQ(kUntouched, shrunk.bounds);
    EXPECT_LT(MeanDifference(master, shrunk.image, 8), 0.6 * MeanDifference(master, scaled(master, 0.98), 8));
}

TEST_F(AlignRotateTest, BothPassesRefuseImagesTheyCannotOrNeedNotMove)
{
    const int w = 160, h = 120;
    const ImageRGB16 master = MakeBlobsRGB16(w, h, 12, 23);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    ImageRGB16 dark = master;
    for (uint16_t &v : dark.pixels)
        v = (uint16_t)(v % 60);
    // The reference with a blotch no map holds: nothing beats the unmoved
    // image, so no after map is built.
    std::vector<uint8_t> blotched = reference;
    for (int y = 30; y < 60; ++y)
        for (int x = 40; x < 80; ++x)
            blotched[(size_t)y * w + x] = 9;
    struct Case
    {
        const char *name;
        ImageRGB16 image;
        const std::vector<uint8_t> *reference;
        int expected;
    } cases[] = {
        {"identical to the master", master, &reference, MP_NOALIGNMENTNEEDED},
        {"almost black", dark, &reference, MP_NOINFORMATION},
        {"nothing better than no move", master, &blotched, MP_NOIMPROVEMENT},
        {"no reference map", master, nullptr, MP_OUTOFMEMORY},
    };
    for (PassFunction pass : {MP_AlignRotate, MP_AlignZoom})
        for (const Case &c : cases) {
            const PassResult r =
                runPass(pass, 1, master, c.image, c.reference ? *c.reference : std::vector<uint8_t>{});
            EXPECT_EQ(c.expected, r.code) << c.name;
            EXPECT_TRUE(r.image.pixels == c.image.pixels) << c.name;
            EXPECT_EQ(kUntouched, r.bounds) << c.name;
            if (c.expected == MP_NOIMPROVEMENT) {
                EXPECT_EQ(0.0f, r.after) << c.name;
                EXPECT_LT(r.before, 0.99f) << c.name;
            }
        }
    // A uniformly grey image passes the quantile test (no flat test here),
    // but nothing in it pins a turn or a scale: it is left as it came.
    const ImageRGB16 grey = testsupport::MakeFlatRGB16(w, h, 30000, 30000, 30000);
    for (PassFunction pass : {MP_AlignRotate, MP_AlignZoom}) {
        const PassResult r = runPass(pass, 1, master, grey, reference);
        EXPECT_EQ(MP_NOINFORMATION, r.code);
        EXPECT_TRUE(r.image.pixels == grey.pixels);
    }
    ImageRGB16 copy = master;
    float before = -1, after = -1;
    int l = -9, t = -9, r = -9, b = -9;
    EXPECT_EQ(MP_ZEROPOINTER, MP_AlignRotate(1, 0, nullptr, nullptr, copy.data(), w, h, 1, 1, 0.1f, 0.5f, &before,
                                             &after, &l, &t, &r, &b, reference.data()));
    EXPECT_EQ(MP_ZEROPOINTER, MP_AlignZoom(1, 0, nullptr, master.data(), nullptr, w, h, 1, 1, 0.1f, 0.5f, &before,
                                           &after, &l, &t, &r, &b, reference.data()));
}

TEST_F(AlignRotateTest, LogLinesWhileDebugging)
{
    const ImageRGB16 master = MakeBlobsRGB16(40, 30, 8, 2);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    MP_UI_SetDebugLevel(1);
    for (auto [pass, prefix] : {std::pair<PassFunction, std::string>{MP_AlignRotate, "AlignRotate 1.000000 -> 0.000000 | Time:"},
                                {MP_AlignZoom, "AlignZoom   1.000000 -> 0.000000 | Time:"}}) {
        testing::internal::CaptureStdout();
        runPass(pass, 0, master, master, reference);
        const std::string line = testing::internal::GetCapturedStdout();
        EXPECT_EQ(0u, line.find(prefix)) << line;
        EXPECT_EQ(line.size() - 6, line.find(" ms \r\n")) << line;
    }
    MP_UI_SetDebugLevel(0);
}

TEST_F(AlignRotateTest, QuadWarpCopiesNearestOrBlendsFour)
{
    // The frame moved 1.5 pixels to the right: nearest copies pixel x + 1,
    // bilinear blends x + 1 and x + 2; the last column samples outside and
    // keeps what the destination held.
    const int w = 23, h = 9;
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(w, h, 4);
    ImageRGB16 nearest(w, h, 3, 7), bilinear(w, h, 3, 7);
    for (int y = 0; y < h; ++y) {
        MP_WarpRGB16QuadRows(0, w, h, y, y + 1, 1.5f, 0, w + 1.5f, 0, 1.5f, h, w + 1.5f, h, nearest.data(), source.data());
        MP_WarpRGB16QuadRows(1, w, h, y, y + 1, 1.5f, 0, w + 1.5f, 0, 1.5f, h, w + 1.5f, h, bilinear.data(), source.data());
    }
    int blended = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w - 2; ++x)
            for (int c = 0; c < 3; ++c) {
                ASSERT_EQ(source.at(x + 1, y, c), nearest.at(x, y, c));
                const int a = source.at(x + 1, y, c), b = source.at(x + 2, y, c);
                EXPECT_GE(bilinear.at(x, y, c), std::min(a, b));
                EXPECT_LE(bilinear.at(x, y, c), std::max(a, b));
                blended += bilinear.at(x, y, c) != a;
            }
        EXPECT_EQ(7, nearest.at(w - 1, y, 0));
        EXPECT_EQ(7, bilinear.at(w - 1, y, 2));
    }
    EXPECT_GT(blended, w * h);
}

TEST_F(AlignZoomTest, BothComparisonPathsAgree)
{
    const int w = 500, h = 300;
    std::vector<uint8_t> a(w * h), b(w * h);
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(w, h, 6);
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = (uint8_t)(noise.pixels[i * 3] >> 14);
        b[i] = (uint8_t)(i % 7 == 0 ? 3 - a[i] : a[i]);
    }
    std::vector<int> columns(w);
    const float cases[][3] = {{1.0f, 250, 150}, {1.03f, 250, 150}, {0.95f, 100, 220}, {1.1f, 480, 10}, {0.9f, 0, 0}};
    for (const auto &c : cases) {
        const float tabled = MP_CompareMTBZoomed(columns.data(), a.data(), b.data(), w, h, c[0], c[1], c[2], 0.0f);
        EXPECT_EQ(tabled, MP_CompareMTBZoomedUntabled(a.data(), b.data(), w, h, c[0], c[1], c[2])) << c[0];
        // A threshold it cannot reach stops the count early, below it.
        EXPECT_LT(MP_CompareMTBZoomed(columns.data(), a.data(), b.data(), w, h, c[0], c[1], c[2], 0.999f), 0.999f);
    }
    // No sampled position inside the map: no agreement, on both paths.
    EXPECT_EQ(0.0f, MP_CompareMTBZoomed(columns.data(), a.data(), b.data(), w, h, 1.5f, -5000.0f, 150, 0.5f));
    EXPECT_EQ(0.0f, MP_CompareMTBZoomedUntabled(a.data(), b.data(), w, h, 3.0f, 250, -9000.0f));
}

TEST_F(AlignRotateTest, EightPassesOfEachKindAtOnceMatchSerialRuns)
{
    const int w = 200, h = 140;
    const ImageRGB16 master = MakeBlobsRGB16(w, h, 14, 24);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    std::vector<ImageRGB16> images;
    for (int g = 0; g < 8; ++g)
        images.push_back(g < 4 ? turned(master, 0.8 * (g - 2) + 0.3, w * 0.5, h * 0.5) : scaled(master, 0.95 + 0.03 * (g - 4)));
    for (PassFunction pass : {MP_AlignRotate, MP_AlignZoom}) {
        std::vector<PassResult> serial;
        for (const ImageRGB16 &image : images)
            serial.push_back(runPass(pass, -1, master, image, reference));
        std::vector<PassResult> concurrent(8);
        std::vector<std::thread> workers;
        for (int g = 0; g < 8; ++g)
            workers.emplace_back([&, g] { concurrent[g] = runPass(pass, g, master, images[g], reference); });
        for (std::thread &t : workers)
            t.join();
        int moved = 0;
        for (int g = 0; g < 8; ++g) {
            EXPECT_TRUE(serial[g] == concurrent[g]) << "group " << g;
            moved += concurrent[g].code == MP_SUCCESS;
        }
        EXPECT_GE(moved, 2);
    }
}

} // namespace

} // namespace AlignRotateZoom_test
