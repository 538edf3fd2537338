// The translation pass: finding a known move, refusing images without a hold,
// the acceptance threshold, the log line, concurrent passes in their own task
// groups, and the shift and copy it uses.
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignPass.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_AlignSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "tests/engine/hdr/AlignScenes.h"
#include "tests/engine/hdr/AlignTestSupport.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/NothrowAllocations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>

namespace AlignScroll_test
{
namespace
{

using aligntest::AlignSettingsTest;
using aligntest::MakeBlobsRGB16;
using aligntest::Moved;
using aligntest::ReferenceMap;
using testsupport::ImageRGB16;

struct PassResult
{
    int code = 99;
    float before = -1, after = -1;
    std::array<int, 4> bounds = {-9, -9, -9, -9};
    ImageRGB16 image;

    bool operator==(const PassResult &o) const
    {
        return code == o.code && before == o.before && after == o.after && bounds == o.bounds &&
               image.pixels == o.image.pixels;
    }
};

PassResult runPass(int group, const ImageRGB16 &master, ImageRGB16 image, const std::vector<uint8_t> &reference,
                   bool ownWorkBuffer = true, float radiusFactor = 1.0f)
{
    PassResult r;
    std::vector<uint8_t> work;
    if (ownWorkBuffer)
        work.assign((size_t)image.width * image.height * MP_ALIGN_WORK_BYTES_PER_PIXEL, 0xCD);
    r.code = MP_AlignScroll(group, ownWorkBuffer ? work.data() : nullptr, master.data(), image.data(), image.width,
                            image.height, 1.0f, radiusFactor, &r.before, &r.after, &r.bounds[0], &r.bounds[1],
                            &r.bounds[2], &r.bounds[3], reference.empty() ? nullptr : reference.data());
    r.image = std::move(image);
    return r;
}

using AlignScrollTest = AlignSettingsTest;

TEST_F(AlignScrollTest, FindsTheMasterMovedRightAndUp)
{
    const int w = 200, h = 150; // search radius trunc(350 / 2 x 0.1) = 17
    const ImageRGB16 master = MakeBlobsRGB16(w, h, 12, 1);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    // image(x, y) = master(x - 3, y + 2): 3 pixels to the right, 2 up.
    const ImageRGB16 image = Moved(master, 3, -2);

    const PassResult r = runPass(2, master, image, reference);
    ASSERT_EQ(MP_SUCCESS, r.code);
    EXPECT_EQ((std::array<int, 4>{-3, 2, w - 3, h + 2}), r.bounds);
    EXPECT_LT(r.before, 0.9f);
    EXPECT_GT(r.after, r.before + 0.05f);
    // Inside the valid area (columns 0..w-4, rows 2..h-1) the content is back
    // where the master has it.
    for (int y = 2; y < h; ++y)
        for (int x = 0; x <= w - 4; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(master.at(x, y, c), r.image.at(x, y, c)) << x << "," << y;

    // Without a work buffer, on the calling thread, and at any thread count:
    // the same result.
    EXPECT_TRUE(r == runPass(-1, master, image, reference, false));
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] { return testsupport::BytesOf(runPass(9, master, image, reference).image.pixels); }));
}

TEST_F(AlignScrollTest, RefusesImagesItCannotOrNeedNotMove)
{
    const int w = 120, h = 90;
    const ImageRGB16 master = MakeBlobsRGB16(w, h, 10, 2);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    // Luminance indexes below 16 (almost black) or above 16367 (almost white).
    ImageRGB16 dark = MakeBlobsRGB16(w, h, 10, 5), bright = dark;
    for (size_t i = 0; i < dark.pixels.size(); ++i) {
        dark.pixels[i] = (uint16_t)(dark.pixels[i] % 60);
        bright.pixels[i] = (uint16_t)(65535 - dark.pixels[i]);
    }
    struct Case
    {
        const char *name;
        ImageRGB16 image;
        int expected;
    } cases[] = {
        {"identical to the master", master, MP_NOALIGNMENTNEEDED},
        {"uniform grey", testsupport::MakeFlatRGB16(w, h, 30000, 30000, 30000), MP_NOINFORMATION},
        {"almost black", dark, MP_NOINFORMATION},
        {"almost white", bright, MP_NOINFORMATION},
    };
    for (const Case &c : cases) {
        const PassResult r = runPass(1, master, c.image, reference);
        EXPECT_EQ(c.expected, r.code) << c.name;
        EXPECT_TRUE(r.image.pixels == c.image.pixels) << c.name;
        EXPECT_EQ((std::array<int, 4>{0, 0, w, h}), r.bounds) << c.name;
    }
    EXPECT_GE(runPass(1, master, master, reference).before, 0.99f);
}

TEST_F(AlignScrollTest, ReportsMissingInputs)
{
    const ImageRGB16 master = MakeBlobsRGB16(40, 30, 8, 2);
    const ImageRGB16 image = Moved(master, 2, 0);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    float before = -1, after = -1;
    int l = -9, t = -9, r = -9, b = -9;
    ImageRGB16 copy = image;
    EXPECT_EQ(MP_ZEROPOINTER, MP_AlignScroll(0, nullptr, nullptr, copy.data(), 40, 30, 1, 1, &before, &after, &l, &t,
                                             &r, &b, reference.data()));
    EXPECT_EQ(MP_ZEROPOINTER, MP_AlignScroll(0, nullptr, master.data(), nullptr, 40, 30, 1, 1, &before, &after, &l,
                                             &t, &r, &b, reference.data()));
    EXPECT_EQ((std::array<int, 4>{0, 0, 40, 30}), (std::array<int, 4>{l, t, r, b}));
    EXPECT_EQ(MP_OUTOFMEMORY, runPass(0, master, image, {}).code);
    {
        // Without a caller's work buffer the pass takes its own from the work
        // memory; when none is to be had, the image stays as it was.
        testalloc::FailNothrowArrays fail;
        const PassResult failed = runPass(0, master, image, reference, false);
        EXPECT_EQ(MP_OUTOFMEMORY, failed.code);
        EXPECT_TRUE(failed.image.pixels == image.pixels);
    }
    // No pixels: no information, and no division by an empty sample count.
    EXPECT_EQ(MP_NOINFORMATION, MP_AlignScroll(0, nullptr, master.data(), copy.data(), 0, 30, 1, 1, &before, &after,
                                               &l, &t, &r, &b, reference.data()));
    EXPECT_TRUE(copy.pixels == image.pixels);
    // Outputs are optional.
    EXPECT_EQ(MP_SUCCESS, MP_AlignScroll(0, nullptr, master.data(), copy.data(), 40, 30, 1, 1, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, reference.data()));
}

TEST_F(AlignScrollTest, AnImprovementOfExactly0001IsNotEnough)
{
    ASSERT_EQ(0.001f, MP_align_minimum_improvement);
    // 0.975f + 0.001f is 0.976f: exactly the minimum improvement, so the image
    // stays; 0.002 more is accepted; and an after below half is refused
    // however much it gained.
    EXPECT_FALSE(MP_AlignAccepts(0.975f, 0.976f));
    EXPECT_TRUE(MP_AlignAccepts(0.975f, 0.977f));
    EXPECT_FALSE(MP_AlignAccepts(0.2f, 0.49f));
}

TEST_F(AlignScrollTest, AMoveIsToldFromNoneByTheSamplesThatDisagree)
{
    // Half the misses and at least 16 samples fewer: a move that sets right
    // 30 samples of 60000 (a gain of 0.0005, below the fixed least
    // improvement) is taken; one that sets right too few, or only a part of
    // them, is not; the least agreement still holds.
    EXPECT_TRUE(MP_AlignHalvesMisses(100, 50));
    EXPECT_FALSE(MP_AlignHalvesMisses(100, 51));
    EXPECT_TRUE(MP_AlignHalvesMisses(16, 0));
    EXPECT_FALSE(MP_AlignHalvesMisses(15, 0));
    EXPECT_FALSE(MP_AlignHalvesMisses(0, 0));
    EXPECT_TRUE(MP_AlignAcceptsMove(0.9995f, 1.0f, 60000));
    EXPECT_FALSE(MP_AlignAcceptsMove(0.9995f, 1.0f, 20000));
    EXPECT_FALSE(MP_AlignAcceptsMove(0.9995f, 0.9997f, 60000));
    EXPECT_TRUE(MP_AlignAcceptsMove(0.975f, 0.977f, 100));
    EXPECT_FALSE(MP_AlignAcceptsMove(0.2f, 0.49f, 1000000));
}

// A sky of smooth bands over a dark flat ground, one block standing on the
// horizon, as 8-bit samples widened to 16 bits, its content moved by dx.
ImageRGB16 FewEdges(int w, int h, int dx)
{
    ImageRGB16 image(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = x - dx;
            int v = y < h / 2 ? 60 + 120 * y / (h / 2) : 30;
            if (sx > w * 3 / 5 && sx < w * 3 / 5 + w / 20 && y > h / 2 - h / 40 && y < h / 2 + h / 40)
                v = 110;
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = uint16_t(257 * v);
        }
    return image;
}

TEST_F(AlignScrollTest, ASmallMoveOnAPictureWithFewEdgesIsSeen)
{
    // A move of 3 columns shows only on the block's two short vertical
    // edges: far less than a thousandth of the samples, all of which it sets
    // right. It is taken back; the unmoved picture is left alone.
    const int w = 800, h = 600;
    const ImageRGB16 master = FewEdges(w, h, 0);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    const PassResult moved = runPass(2, master, FewEdges(w, h, 3), reference);
    ASSERT_EQ(MP_SUCCESS, moved.code);
    EXPECT_EQ((std::array<int, 4>{-3, 0, w - 3, h}), moved.bounds);
    EXPECT_LT(moved.after - moved.before, MP_align_minimum_improvement);
    EXPECT_LT(aligntest::MeanDifference(moved.image, master, 8), 1.0);
    const PassResult still = runPass(2, master, master, reference);
    EXPECT_EQ(MP_NOALIGNMENTNEEDED, still.code);
    EXPECT_TRUE(still.image.pixels == master.pixels);
}

TEST_F(AlignScrollTest, AnObjectTheLuminanceHidesIsJudgedOnAChannelThatShowsIt)
{
    // The grainy sunset's red object is as bright as the ground around it,
    // so the luminance's levels draw no border along its sides; a channel
    // shows it, in the dark bracket and the bright one alike, and a sideways
    // move of it is found. Scenes whose luminance shows their structure, the
    // same kind without grain or with another ground among them, keep it.
    using alignscenes::EScene;
    const int w = 1200, h = 800;
    struct Case
    {
        EScene scene;
        bool onChannel;
    };
    const Case cases[] = {{EScene::eNoisySunset, true}, {EScene::eSunset, false},   {EScene::eLowSun, false},
                          {EScene::eLandscape, false},  {EScene::eNoisyLandscape, false}, {EScene::eStreet, false},
                          {EScene::eGarden, false}};
    for (const Case &c : cases) {
        const uint32_t seed = alignscenes::Noisy(c.scene) ? 1u : 0u;
        const std::vector<float> still = alignscenes::RenderRadiance(c.scene, w, h, {});
        const std::vector<float> moved = alignscenes::RenderRadiance(c.scene, w, h, {3, 0, 0});
        const ImageRGB16 master = alignscenes::Expose(still, w, h, 0, seed);
        const std::vector<uint8_t> reference = ReferenceMap(master);
        for (const double stops : {-2.0, 2.0}) {
            SCOPED_TRACE(std::string(alignscenes::SceneName(c.scene)) + (stops < 0 ? " at -2 EV" : " at +2 EV"));
            const ImageRGB16 bracket = alignscenes::Expose(moved, w, h, stops, seed + 1);
            const int channel = MP_AlignStructureChannel(4, master.data(), bracket.data(), w, h);
            EXPECT_EQ(c.onChannel, channel >= 0) << channel;
            if (!c.onChannel)
                continue;
            const PassResult found = runPass(4, master, bracket, reference);
            ASSERT_EQ(MP_SUCCESS, found.code);
            EXPECT_EQ((std::array<int, 4>{-3, 0, w - 3, h}), found.bounds);
        }
    }
}

TEST_F(AlignScrollTest, AMoveAlongTheOnlyPinnedAxisIsTaken)
{
    // Vertical edges only: the columns show a move, the rows cannot tell one
    // row offset from another. The sideways part of a move is taken whole,
    // and nothing is made up along the rows.
    const int w = 160, h = 100;
    ImageRGB16 master(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                master.at(x, y, c) = uint16_t(4000 + 9000 * ((x / 12) % 5));
    const std::vector<uint8_t> reference = ReferenceMap(master);
    for (const auto &[dx, dy] : {std::pair{3, 0}, std::pair{3, 2}, std::pair{-5, -4}}) {
        SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
        const PassResult r = runPass(4, master, Moved(master, dx, dy), reference);
        ASSERT_EQ(MP_SUCCESS, r.code);
        EXPECT_EQ((std::array<int, 4>{-dx, 0, w - dx, h}), r.bounds);
    }
}

// A waterside at the size of a photograph, as 8-bit samples widened to 16
// bits, `stops` from its normal exposure, its content moved by (dx, dy): a
// sky gradient over calm water, the water with a faint ripple of about one
// 8-bit step or without, and a red block standing on the horizon or none.
ImageRGB16 Waterside(int w, int h, double stops, int dx, int dy, bool ripple, bool block)
{
    const double gain = std::pow(2.0, stops);
    const auto code = [gain](double v) { return uint16_t(257 * int(std::clamp(v * gain + 0.5, 0.0, 255.0))); };
    const int horizon = h / 2;
    ImageRGB16 image(w, h, 3);
    alignscenes::ForRows(h, [&](int y) {
        for (int x = 0; x < w; ++x) {
            const int sx = x - dx, sy = y - dy;
            double rgb[3];
            if (sy < horizon) {
                const double t = double(sy) / horizon;
                rgb[0] = 70 + 50 * t;
                rgb[1] = 90 + 50 * t;
                rgb[2] = 150 + 50 * t;
            } else {
                const double wave = ripple ? 2.0 * alignscenes::Noise(sx, sy, 5, 21) : 0.0;
                rgb[0] = 30 + wave;
                rgb[1] = 34 + wave;
                rgb[2] = 40 + wave;
            }
            if (block && sx >= w * 3 / 5 && sx < w * 3 / 5 + w / 8 && sy >= horizon - h / 6 && sy < horizon + h / 10) {
                rgb[0] = 150;
                rgb[1] = 25;
                rgb[2] = 20;
            }
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = code(rgb[c]);
        }
    });
    return image;
}

// A waterside frame of 3000 x 2000 moved by (dx, dy) and handed to the pass
// against its unmoved master at 0 EV: the pass takes (takenDx, takenDy), or
// none and leaves the frame as it was.
struct WatersideCase
{
    const char *name;
    bool ripple, block;
    double stops;
    int dx, dy;
    int takenDx, takenDy;
};

void ExpectTaken(const std::vector<WatersideCase> &cases)
{
    const int w = 3000, h = 2000;
    const WatersideCase *previous = nullptr;
    ImageRGB16 master;
    std::vector<uint8_t> reference;
    std::vector<uint8_t> work((size_t)w * h * MP_ALIGN_WORK_BYTES_PER_PIXEL);
    for (const WatersideCase &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " moved " + std::to_string(c.dx) + "," + std::to_string(c.dy));
        if (!previous || previous->ripple != c.ripple || previous->block != c.block) {
            master = Waterside(w, h, 0, 0, 0, c.ripple, c.block);
            reference = ReferenceMap(master);
        }
        previous = &c;
        ImageRGB16 image = Waterside(w, h, c.stops, c.dx, c.dy, c.ripple, c.block);
        const ImageRGB16 given = image;
        float before = 0, after = 0;
        std::array<int, 4> bounds{};
        const int code = MP_AlignScroll(3, work.data(), master.data(), image.data(), w, h, 1.0f, 0.5f, &before,
                                        &after, &bounds[0], &bounds[1], &bounds[2], &bounds[3], reference.data());
        if (c.takenDx == 0 && c.takenDy == 0) {
            EXPECT_NE(MP_SUCCESS, code);
            EXPECT_TRUE(image.pixels == given.pixels);
            continue;
        }
        ASSERT_EQ(MP_SUCCESS, code) << before << " -> " << after;
        EXPECT_EQ((std::array<int, 4>{-c.takenDx, -c.takenDy, w - c.takenDx, h - c.takenDy}), bounds);
    }
}

TEST_F(AlignScrollTest, AHorizonPinsTheRowsOnlyAtFullSize)
{
    // A horizon alone pins the rows: its vertical move is taken, and none is
    // made up sideways, however the frame moved sideways. A faint ripple on
    // the water adds nothing sideways either. An unmoved frame stays.
    ExpectTaken({{"horizon", false, false, 0, 0, 3, 0, 3},
                 {"horizon", false, false, 0, 12, -5, 0, -5},
                 {"horizon", false, false, 0, 0, 0, 0, 0},
                 {"ripple", true, false, 0, 0, 3, 0, 3},
                 {"ripple", true, false, 0, 0, -4, 0, -4},
                 {"ripple", true, false, 0, 0, 0, 0, 0}});
}

TEST_F(AlignScrollTest, ABlockOnTheHorizonPinsBothAxesAtFullSize)
{
    // The block's few edges are all that shows a move sideways. The bright
    // bracket, sky burnt out and block clipped in red, unmoved, stays.
    ExpectTaken({{"block", false, true, 0, 5, 0, 5, 0},
                 {"block", false, true, 0, -7, 3, -7, 3},
                 {"bright block", false, true, 2, 0, 0, 0, 0}});
}

TEST_F(AlignScrollTest, NoBetterOffsetThanZero)
{
    // The reference is the image's own map with a blotch: nothing fits better
    // than no move, and no after map is built.
    const int w = 120, h = 90;
    const ImageRGB16 master = MakeBlobsRGB16(w, h, 10, 8);
    std::vector<uint8_t> reference = ReferenceMap(master);
    for (int y = 20; y < 40; ++y)
        for (int x = 30; x < 50; ++x)
            reference[(size_t)y * w + x] = 9;
    const PassResult r = runPass(3, master, master, reference);
    EXPECT_EQ(MP_NOIMPROVEMENT, r.code);
    EXPECT_LT(r.before, 0.99f);
    EXPECT_EQ(0.0f, r.after);
    EXPECT_TRUE(r.image.pixels == master.pixels);
}

TEST_F(AlignScrollTest, LogLineWhileDebugging)
{
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(40, 30, 100, 100, 100);
    const std::vector<uint8_t> reference(40 * 30, 0);
    MP_UI_SetDebugLevel(1);
    testing::internal::CaptureStdout();
    runPass(0, flat, flat, reference);
    const std::string line = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, line.find("AlignScroll 0.000000 -> 0.000000 | Time:")) << line;
    EXPECT_EQ(line.size() - 6, line.find(" ms \r\n")) << line;

    // A missing image ends before anything is logged.
    testing::internal::CaptureStdout();
    float before, after;
    int l, t, r, b;
    MP_AlignScroll(0, nullptr, flat.data(), nullptr, 40, 30, 1, 1, &before, &after, &l, &t, &r, &b,
                   reference.data());
    EXPECT_EQ("", testing::internal::GetCapturedStdout());

    MP_UI_SetDebugLevel(0);
    testing::internal::CaptureStdout();
    runPass(0, flat, flat, reference);
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

TEST_F(AlignScrollTest, EightPassesAtOnceMatchSerialRuns)
{
    // Each pass has its own group, image and work buffer; the master and the
    // reference map are shared read-only. Run the ThreadSanitizer build too.
    const int w = 240, h = 180;
    const ImageRGB16 master = MakeBlobsRGB16(w, h, 14, 12);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    const int moves[8][2] = {{3, -2}, {-4, 1}, {0, 5}, {6, 6}, {-2, -7}, {1, 0}, {0, 0}, {-9, 3}};
    std::vector<ImageRGB16> images;
    for (const auto &m : moves)
        images.push_back(Moved(master, m[0], m[1]));

    std::vector<PassResult> serial;
    for (const ImageRGB16 &image : images)
        serial.push_back(runPass(-1, master, image, reference));

    std::vector<PassResult> concurrent(8);
    std::vector<std::thread> workers;
    for (int g = 0; g < 8; ++g)
        workers.emplace_back([&, g] { concurrent[g] = runPass(g, master, images[g], reference); });
    for (std::thread &t : workers)
        t.join();

    for (int g = 0; g < 8; ++g) {
        EXPECT_TRUE(serial[g] == concurrent[g]) << "group " << g;
        EXPECT_EQ(g == 6 ? MP_NOALIGNMENTNEEDED : MP_SUCCESS, concurrent[g].code) << "group " << g;
        if (g != 6) {
            EXPECT_EQ(-moves[g][0], concurrent[g].bounds[0]) << "group " << g;
        }
    }
}

ImageRGB16 naiveShift(const ImageRGB16 &source, int dx, int dy)
{
    return Moved(source, -dx, -dy);
}

TEST_F(AlignScrollTest, ShiftRepeatsTheEdgesAndCopyCopies)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(23, 17, 9);
    const int shifts[][2] = {{0, 0}, {3, -2}, {-5, 4}, {22, 0}, {-23, 16}, {40, -40}, {-1, 1}};
    for (const auto &s : shifts) {
        SCOPED_TRACE(std::to_string(s[0]) + "," + std::to_string(s[1]));
        const ImageRGB16 expected = naiveShift(source, s[0], s[1]);
        ImageRGB16 rows(23, 17, 3, 7);
        MP_ShiftRGB16Rows(s[0], s[1], 23, 17, 0, 17, rows.data(), source.data());
        EXPECT_TRUE(testsupport::ImagesNear(expected, rows, 0));
        EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
            ImageRGB16 banded(23, 17, 3, 7);
            MP_MT_ShiftRGB16InGroup(MP_UI_GetThreadCount(), 11, s[0], s[1], 23, 17, source.data(), banded.data());
            return testsupport::BytesOf(banded.pixels);
        }));
    }
    // Only the requested rows are written.
    ImageRGB16 part(23, 17, 3, 7);
    MP_ShiftRGB16Rows(1, 1, 23, 17, 5, 9, part.data(), source.data());
    EXPECT_EQ(7, part.at(22, 4, 2));
    EXPECT_EQ(source.at(1, 6, 0), part.at(0, 5, 0));
    EXPECT_EQ(7, part.at(0, 9, 0));

    for (int group : {-1, 0, 63}) {
        ImageRGB16 copy(23, 17, 3, 7);
        MP_MT_CopyRGB16InGroup(5, group, 23, 17, source.data(), copy.data());
        EXPECT_TRUE(copy.pixels == source.pixels) << "group " << group;
    }
}

// The softening takes 1, 10, 1 (of 12) across each row and down each column,
// the edge pixels repeating themselves, rounded once; a flat image stays as
// it is, and every band split writes the same bytes.
TEST_F(AlignScrollTest, SofteningTakesItsTapsAndRepeatsTheEdges)
{
    const int sizes[][2] = {{23, 17}, {1, 5}, {2, 3}, {6, 1}};
    for (const auto &size : sizes) {
        const int w = size[0], h = size[1];
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const ImageRGB16 source = testsupport::MakeNoiseRGB16(w, h, 13);
        ImageRGB16 expected(w, h, 3);
        const int taps[3] = {1, 10, 1};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    uint32_t sum = 0;
                    for (int j = -1; j <= 1; ++j)
                        for (int i = -1; i <= 1; ++i)
                            sum += uint32_t(taps[j + 1] * taps[i + 1]) *
                                   source.at(std::clamp(x + i, 0, w - 1), std::clamp(y + j, 0, h - 1), c);
                    expected.at(x, y, c) = uint16_t((sum + 72) / 144);
                }
        ImageRGB16 here(w, h, 3, 7);
        MP_MT_SoftenRGB16InGroup(-1, -1, w, h, source.data(), here.data());
        EXPECT_TRUE(testsupport::ImagesNear(expected, here, 0));
        EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
            ImageRGB16 banded(w, h, 3, 7);
            MP_MT_SoftenRGB16InGroup(MP_UI_GetThreadCount(), 11, w, h, source.data(), banded.data());
            return testsupport::BytesOf(banded.pixels);
        }));
    }
    ImageRGB16 flat(9, 7, 3, 65535), softened(9, 7, 3, 0);
    MP_MT_SoftenRGB16InGroup(3, 0, 9, 7, flat.data(), softened.data());
    EXPECT_TRUE(softened.pixels == flat.pixels);
}

// A whole-pixel shift's vote count takes a straight row compare; a warp a
// hair off it walks the same samples point by point. Both must count alike,
// on maps holding plain levels, claimed least levels and unexposed pixels,
// at every sampling step and for shifts that leave the frame.
TEST_F(AlignScrollTest, AShiftCountsItsVotesAsTheWarpWalkDoes)
{
    const int width = 61, height = 47;
    std::vector<uint8_t> reference((size_t)width * height), before(reference.size());
    uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 24;
    };
    for (size_t i = 0; i < reference.size(); ++i) {
        reference[i] = uint8_t(next() % 4);
        const uint32_t r = next();
        before[i] = r < 20 ? MP_MTB_UNEXPOSED : r < 50 ? uint8_t(MP_MTB_AT_LEAST | (r % 4)) : uint8_t(r % 4);
    }
    const int shifts[][2] = {{0, 0}, {1, 0}, {0, -1}, {3, -2}, {-5, 4}, {-17, 30}, {60, 46}, {-61, 0}};
    for (const auto &s : shifts)
        for (const int step : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(s[0]) + "," + std::to_string(s[1]) + " step " + std::to_string(step));
            float shifted[8], nudged[8];
            MP_AlignShiftCorners(s[0], s[1], width, height, shifted);
            // Beyond the shift's rounding allowance, so that the warp walks.
            for (int i = 0; i < 8; ++i)
                nudged[i] = shifted[i] + 0.05f;
            const MP_AlignChange straight =
                MP_AlignCountWarpChange(3, reference.data(), before.data(), width, height, shifted, step);
            const MP_AlignChange walked =
                MP_AlignCountWarpChange(3, reference.data(), before.data(), width, height, nudged, step);
            EXPECT_EQ(walked.right, straight.right);
            EXPECT_EQ(walked.wrong, straight.wrong);
            if (s[0] == 0 && s[1] == 0) {
                EXPECT_EQ(0, straight.right + straight.wrong);
            } else if (std::abs(s[0]) < width / 2 && std::abs(s[1]) < height / 2) {
                EXPECT_GT(straight.right + straight.wrong, 0);
            }
        }
}

// A shift of a whole frame sets its left and right sides alike; the shift a
// turned frame's horizon asks for at one end sets the other end wrong.
TEST_F(AlignScrollTest, AShiftOneSideAsksForAndTheOtherRefusesIsATurns)
{
    const int w = 800, h = 400;
    // A bright sky over a darker ground, the horizon tilted by `degrees`
    // about the middle and lowered by `drop` rows.
    const auto scene = [&](double degrees, int drop) {
        ImageRGB16 image(w, h, 3);
        const double slope = std::tan(degrees * 3.14159265358979 / 180.0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double horizon = h / 2 + drop + (x - w / 2) * slope;
                const uint16_t v = y < horizon ? 42000 : (uint16_t)(9000 + 10 * y);
                for (int c = 0; c < 3; ++c)
                    image.at(x, y, c) = v;
            }
        return image;
    };
    const ImageRGB16 master = scene(0, 0);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    struct Case
    {
        const char *name;
        double degrees;
        int drop, shift;
        bool sidesAgree;
    };
    const Case cases[] = {{"a lowered frame raised back", 0, 4, 4, true},
                          {"a frame shifted past its place", 0, 4, 7, true},
                          {"a turned frame raised where its left end sinks", 1.0, 0, 6, false},
                          {"a turned frame lowered where its right end rises", 1.0, 0, -6, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> before = ReferenceMap(scene(c.degrees, c.drop));
        float corners[8];
        MP_AlignShiftCorners(0, c.shift, w, h, corners);
        MP_AlignChange quarters[4];
        const MP_AlignChange all =
            MP_AlignCountWarpChange(3, reference.data(), before.data(), w, h, corners, 1, quarters);
        int64_t right = 0, wrong = 0;
        for (const MP_AlignChange &q : quarters) {
            right += q.right;
            wrong += q.wrong;
        }
        EXPECT_EQ(all.right, right);
        EXPECT_EQ(all.wrong, wrong);
        EXPECT_GT(all.right + all.wrong, 0);
        EXPECT_EQ(c.sidesAgree, MP_AlignNoSideLoses(quarters))
            << quarters[0].right << "/" << quarters[0].wrong << " " << quarters[1].right << "/" << quarters[1].wrong
            << " " << quarters[2].right << "/" << quarters[2].wrong << " " << quarters[3].right << "/"
            << quarters[3].wrong;
    }
}

// The frame guard puts a frame back as it came when the moves made since
// leave it no better, judged by the frame's own pixels: moves that carry it
// away are undone to the byte, moves that bring it into place stay, and a
// local warp is left to the pass that judged it.
TEST_F(AlignScrollTest, TheFrameGuardPutsBackWhatTheMovesLeftNoBetter)
{
    const int w = 240, h = 160;
    const ImageRGB16 master = MakeBlobsRGB16(w, h, 12, 7);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    struct Case
    {
        const char *name;
        int cameX, cameY;                   // how the frame came moved
        std::vector<std::array<int, 2>> moves; // shifts made since, in order
        bool local;
        bool putBack;
    };
    const Case cases[] = {
        {"two moves carry an aligned frame away", 0, 0, {{4, 0}, {0, 3}}, false, true},
        {"two moves carry a moved frame farther", 4, 3, {{-3, 0}, {0, -2}}, false, true},
        {"two moves bring a moved frame into place", 4, 3, {{4, 0}, {0, 3}}, false, false},
        {"moves that cancel lost the edges they pushed out", 0, 0, {{5, 0}, {-5, 0}}, false, true},
        {"one move that carries an aligned frame away", 0, 0, {{4, 3}}, false, true},
        {"one move that brings a moved frame into place", -5, 2, {{-5, 2}}, false, false},
        {"a local warp has no one move to judge by", 0, 0, {{4, 0}, {0, 3}}, true, false},
    };
    // A bright bracket burnt out in blue over its upper part is judged on a
    // channel it keeps: its guard must count the same handed that channel's
    // maps.
    for (const bool bright : {false, true})
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (bright ? ", burnt out in blue" : ""));
            ImageRGB16 came = Moved(master, c.cameX, c.cameY);
            if (bright)
                for (int y = 0; y < h * 2 / 5; ++y)
                    for (int x = 0; x < w; ++x)
                        came.at(x, y, 2) = 65535;
            ImageRGB16 image = came;
            MP_AlignFrameGuard guard;
            ASSERT_TRUE(guard.keep(5, image.data(), w, h));
            for (const auto &m : c.moves) {
                ImageRGB16 next(w, h, 3);
                MP_ShiftRGB16Rows(m[0], m[1], w, h, 0, h, next.data(), image.data());
                image = next;
                float corners[8];
                MP_AlignShiftCorners(m[0], m[1], w, h, corners);
                guard.moved(corners);
            }
            if (c.local)
                guard.warpedLocally();
            const ImageRGB16 moved = image;
            MP_AlignChange change;
            const bool putBack =
                guard.putBackIfNoBetter(5, master.data(), image.data(), reference.data(), &change);
            EXPECT_EQ(c.putBack, putBack) << change.right << " set right, " << change.wrong << " wrong";
            EXPECT_TRUE(image.pixels == (putBack ? came.pixels : moved.pixels));

            // Handed the maps a pass judged the frame on as it came, the
            // guard counts what it counts drawing them itself.
            if (c.local)
                continue;
            MP_AlignFrameGuard handed;
            ImageRGB16 again = moved;
            ASSERT_TRUE(handed.keep(5, came.data(), w, h));
            {
                const MP_AlignJudging judging(5, master.data(), came.data(), w, h, reference.data());
                EXPECT_EQ(bright, judging.weights() != nullptr);
                MP_AlignWork work;
                ASSERT_TRUE(MP_AlignAcquireWork(nullptr, w, h, work));
                MP_AlignBuildPassMap(5, came.data(), master.data(), w, h, work, judging.weights());
                MP_AlignLeaveOutGradientBorders(5, came.data(), judging.weights(), w, h, work.map, work.scratch);
                handed.judgedAsCame(work.map, judging.weights(),
                                    judging.weights() ? judging.reference() : nullptr);
                MP_AlignReleaseWork(work);
            }
            for (const auto &m : c.moves) {
                float corners[8];
                MP_AlignShiftCorners(m[0], m[1], w, h, corners);
                handed.moved(corners);
            }
            MP_AlignChange handedChange;
            EXPECT_EQ(putBack,
                      handed.putBackIfNoBetter(5, master.data(), again.data(), reference.data(), &handedChange));
            EXPECT_EQ(change.right, handedChange.right);
            EXPECT_EQ(change.wrong, handedChange.wrong);
        }
}

} // namespace

} // namespace AlignScroll_test
