// Ghost detection: the two map builders against slow references written from
// their descriptions, and the block search with its dabs.
#include "engine/hdr/MP_DeGhost.h"
#include "engine/hdr/MP_WeightMaps.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/engine/hdr/AlignTestSupport.h"
#include "tests/support/NothrowAllocations.h"

#include <cmath>
#include <thread>

namespace DeGhost_test
{
namespace
{

using aligntest::AlignSettingsTest;
using testsupport::ImageRGB16;
using Map = std::vector<uint8_t>;
using Plane = std::vector<int16_t>;

// Puts the de-ghosting settings on top of the alignment ones: global maps, no panorama wrap, and a
// preview at half size to match the 64 and 128 pixel planes of Scene.
class DeGhostTest : public AlignSettingsTest
{
protected:
    void SetUp() override
    {
        // The base set-up resets the engine settings, so it has to run before the values below are
        // put in.
        AlignSettingsTest::SetUp();
        MP_UI_SetDeGhostLocal(0);
        MP_UI_SetDeGhostPanorama(0);
        MP_UI_SetPreviewScale(0.5f);
    }
};

void Weights(int &wr, int &wg, int &wb)
{
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    wr = (int)(r * 16384.0f), wg = (int)(g * 16384.0f), wb = (int)(b * 16384.0f);
}

// The global map from its description: grid histogram, running sums, the
// bins below the 45 % and 55 % counts, the class table.
Map ReferenceGlobal(const ImageRGB16 &image, float &lower, float &upper)
{
    int wr, wg, wb;
    Weights(wr, wg, wb);
    std::vector<int64_t> histogram(16384, 0);
    int64_t n = 0;
    // Samples on a grid of about 400 steps a side, and every pixel of a smaller image: 900 x 500
    // gives a column step of 2 and a row step of 1. The shares below are taken of n, the samples
    // counted, not of all pixels.
    const int rs = std::max(1, image.height / 400), cs = std::max(1, image.width / 400);
    for (int y = 0; y < image.height; y += rs)
        for (int x = 0; x < image.width; x += cs, ++n)
            ++histogram[(wr * image.at(x, y, 0) + wg * image.at(x, y, 1) + wb * image.at(x, y, 2)) >> 16];
    std::vector<int64_t> cum(16384);
    for (int k = 0; k < 16384; ++k)
        cum[k] = histogram[k] + (k ? cum[k - 1] : 0);
    // These values stay when bin 0 alone already reaches a count, as no step from below to above
    // is then found. An all-black image thus gets the widest band, 0 to 16383.
    int a = 0, b = 16383;
    for (int k = 0; k < 16383; ++k) {
        // Picks the bin just before the one whose running sum reaches the count. The sums never
        // fall, so at most one k fits.
        if (cum[k] < n * 45 / 100 && n * 45 / 100 <= cum[k + 1])
            a = k;
        if (cum[k] < n * 55 / 100 && n * 55 / 100 <= cum[k + 1])
            b = k;
    }
    lower = (float)a / 16383.0f;
    upper = (float)b / 16383.0f;
    Map map((size_t)image.width * image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int i = (wr * image.at(x, y, 0) + wg * image.at(x, y, 1) + wb * image.at(x, y, 2)) >> 16;
            // 0 is dark, 1 is bright and 2 undecided; a pixel exactly on either threshold is
            // undecided.
            map[(size_t)y * image.width + x] = i < a ? 0 : (i > b ? 1 : 2);
        }
    return map;
}

// The local map from its description: a 256-bin histogram of the diamond,
// d and u from its running sums.
Map ReferenceLocal(const ImageRGB16 &image)
{
    int wr, wg, wb;
    Weights(wr, wg, wb);
    auto v = [&](int x, int y) {
        // The weighted sum has 30 bits, so a shift by 22 leaves an 8-bit value, 255 for white.
        return (wr * image.at(x, y, 0) + wg * image.at(x, y, 1) + wb * image.at(x, y, 2)) >> 22;
    };
    Map map((size_t)image.width * image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            int histogram[256] = {}, n = 0;
            // A plain scan of the whole image for each pixel, bearable only because the test image
            // is tiny. The diamond holds 41 pixels inside the image and is cut at the borders,
            // down to 15 in a corner, so n is counted anew each time.
            for (int yy = 0; yy < image.height; ++yy)
                for (int xx = 0; xx < image.width; ++xx)
                    if (std::abs(xx - x) + std::abs(yy - y) <= 4) {
                        ++histogram[v(xx, yy)];
                        ++n;
                    }
            // d is the first value whose running sum exceeds 45 % of n, and u goes on from there
            // to 55 %, so u is never below d. With 41 pixels the limits are 18 and 22, which makes
            // d the 19th smallest value and u the 23rd.
            int d = 0, sum = histogram[0];
            while (d < 255 && sum <= n * 45 / 100)
                sum += histogram[++d];
            int u = d;
            while (u < 255 && sum <= n * 55 / 100)
                sum += histogram[++u];
            const int p = v(x, y);
            // Values below 9 or above 247 stay undecided however they compare with their
            // neighbours.
            map[(size_t)y * image.width + x] = (p < d && p >= 9) ? 0 : ((p > u && p <= 247) ? 1 : 2);
        }
    return map;
}

TEST_F(DeGhostTest, GlobalMapAgreesWithTheDescription)
{
    // 900 x 500 samples every second column; blobs give a spread histogram.
    for (const ImageRGB16 &image : {aligntest::MakeBlobsRGB16(900, 500, 40, 4), testsupport::MakeNoiseRGB16(37, 23, 9)}) {
        float lower = -1, upper = -1, el, eu;
        // Filled with 9, which is no map class, so a pixel the builder leaves out shows up in the
        // comparison.
        Map map((size_t)image.width * image.height, 9);
        MP_CalcMTBThresholds(image.data(), map.data(), image.width, image.height, &lower, &upper);
        EXPECT_EQ(ReferenceGlobal(image, el, eu), map);
        EXPECT_EQ(el, lower);
        EXPECT_EQ(eu, upper);
    }
}

TEST_F(DeGhostTest, GlobalThresholdsOfBlackAndWhite)
{
    float lower = -1, upper = -1;
    const ImageRGB16 black = testsupport::MakeFlatRGB16(20, 10, 0, 0, 0);
    Map map(200, 9);
    MP_CalcMTBThresholds(black.data(), map.data(), 20, 10, &lower, &upper);
    // Every sample lies in bin 0, so neither count is crossed and the thresholds keep the two ends
    // of the range.
    EXPECT_EQ(0.0f, lower);
    EXPECT_EQ(1.0f, upper);
    EXPECT_EQ(Map(200, 2), map) << "nothing decided";

    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f); // sum 16384: white is bin 16383
    const ImageRGB16 white = testsupport::MakeFlatRGB16(20, 10, 65535, 65535, 65535);
    MP_CalcMTBThresholds(white.data(), map.data(), 20, 10, &lower, &upper);
    // All samples lie in bin 16383, so both counts are crossed in the step from 16382.
    EXPECT_EQ(16382.0f / 16383.0f, lower);
    EXPECT_EQ(16382.0f / 16383.0f, upper);
}

TEST_F(DeGhostTest, LocalMapAgreesWithTheDescription)
{
    // Noise and blobs; the dark and bright ends are never decided.
    ImageRGB16 image = aligntest::MakeBlobsRGB16(41, 29, 6, 8);
    // The first and last rows become ramps that run through the cut-offs: columns 0 to 7 of the
    // top row fall below 9, and column 8 is the first to reach it.
    for (int x = 0; x < 41; ++x) {
        for (int c = 0; c < 3; ++c) {
            image.at(x, 0, c) = (uint16_t)(x * 300);          // 8-bit values 0 .. 46
            image.at(x, 28, c) = (uint16_t)(65535 - x * 300); // 255 .. 208
        }
    }
    float lower = -1, upper = -1;
    Map map((size_t)41 * 29, 9);
    MP_CalcMTBThresholdsAlt(image.data(), map.data(), 41, 29, &lower, &upper);
    // The local builder reports the two fixed shares here, not thresholds measured from the image.
    EXPECT_EQ(0.45f, lower);
    EXPECT_EQ(0.55f, upper);
    EXPECT_EQ(ReferenceLocal(image), map);
    // Without memory for the luminance plane: the same map.
    Map fallback((size_t)41 * 29, 9);
    {
        // The inner block ends the forced failure right after the call.
        const testalloc::FailNothrowArrays fail(0);
        MP_CalcMTBThresholdsAlt(image.data(), fallback.data(), 41, 29, nullptr, nullptr);
    }
    EXPECT_EQ(map, fallback);
}

TEST(DeGhostCurves, ValuesOfTheCurvesAndTheFactor)
{
    EXPECT_FLOAT_EQ(powf(1.1875f, 2.5f), MP_DeGhostFalloffCurve(0.5f));
    EXPECT_FLOAT_EQ(powf(1.75f, 2.5f), MP_DeGhostFalloffCurve(0.0f));
    EXPECT_FLOAT_EQ(powf(0.3f, 1.9f), MP_DeGhostGammaCurve(0.3f));
    EXPECT_EQ(1.0f, MP_DeGhostGradientWeight(0, 3.0f, 0.2f, 10.0f, 20.0f, 100, 80));
}

// A 64 x 64 preview of noise and, for the exposure, the same with the block
// at (16, 16) .. (31, 31) inverted: a 16-pixel ghost.
struct Scene
{
    static constexpr int pw = 64, ph = 64, fw = 128, fh = 128;
    // The order of the members matters: exposure is copied from master, so master must be declared
    // first.
    ImageRGB16 master = testsupport::MakeNoiseRGB16(pw, ph, 31);
    ImageRGB16 exposure = master;
    Map masterMap = Map((size_t)pw * ph);
    Plane preview = Plane((size_t)pw * ph, 0);
    Plane full = Plane((size_t)fw * fh, 0);

    explicit Scene(bool ghost)
    {
        if (ghost)
            for (int y = 16; y < 32; ++y)
                for (int x = 16; x < 32; ++x)
                    for (int c = 0; c < 3; ++c)
                        exposure.at(x, y, c) = (uint16_t)(65535 - master.at(x, y, c));
        MP_CalcMTBThresholds(master.data(), masterMap.data(), pw, ph, nullptr, nullptr);
    }
    // Works on the scene's own planes, which start at zero, so each test builds a new scene for
    // each result it compares.
    int run(float s) { return MP_DeGhost(pw, ph, fw, fh, exposure.data(), masterMap.data(), preview.data(), full.data(), s, 0.5f, 0.5f, 0); }
    // Share of the ghost block's pixels where both maps are decided and differ.
    float mismatch() const
    {
        Map own((size_t)pw * ph);
        MP_CalcMTBThresholds(exposure.data(), own.data(), pw, ph, nullptr, nullptr);
        int m = 0;
        for (int y = 16; y < 32; ++y)
            for (int x = 16; x < 32; ++x) {
                const uint8_t a = own[(size_t)y * pw + x], b = masterMap[(size_t)y * pw + x];
                // A pixel undecided in either map doesn't count as a mismatch, yet the share is
                // still taken of all 256 pixels of the block: 64 differing pixels give 0.25.
                m += (a != 2 && b != 2 && a != b) ? 1 : 0;
            }
        return (float)m / 256.0f;
    }
};

TEST_F(DeGhostTest, AGhostBlockGetsOneDabInEachMap)
{
    Scene scene(true);
    ASSERT_EQ(1, scene.run(1.0f));
    // One 16-pixel dab, radius 66, centred on (24, 24), and its full-size
    // twin at (48, 48) with radius 132 (preview scale 0.5); every smaller
    // block inside was skipped, or the maps would hold more than one dab.
    const float k = -std::sqrt(std::sqrt(scene.mismatch()));
    Plane preview(scene.preview.size(), 0), full(scene.full.size(), 0);
    MP_ApplyWeightBrush(Scene::pw, Scene::ph, 24.0f, 24.0f, preview.data(), 66.0f, k);
    MP_ApplyWeightBrush(Scene::fw, Scene::fh, 48.0f, 48.0f, full.data(), 132.0f, k);
    EXPECT_EQ(preview, scene.preview);
    EXPECT_EQ(full, scene.full);
}

TEST_F(DeGhostTest, WhatStopsOrWeakensTheSearch)
{
    {
        SCOPED_TRACE("an exposure identical to the master");
        Scene scene(false);
        EXPECT_EQ(0, scene.run(1.0f));
        EXPECT_EQ(Plane(scene.preview.size(), 0), scene.preview);
    }
    {
        SCOPED_TRACE("sensitivity 0: found, but dabs of strength 0");
        Scene scene(true);
        // The result is still 1, as the block is found; only the strength of its dabs is zero.
        EXPECT_EQ(1, scene.run(0.0f));
        EXPECT_EQ(Plane(scene.preview.size(), 0), scene.preview);
        EXPECT_EQ(Plane(scene.full.size(), 0), scene.full);
    }
    {
        SCOPED_TRACE("an all-black exposure holds too little information");
        Scene scene(true);
        // The map of a black image is undecided throughout, so no pixel can be counted as
        // differing.
        scene.exposure = testsupport::MakeFlatRGB16(Scene::pw, Scene::ph, 0, 0, 0);
        EXPECT_EQ(0, scene.run(1.0f));
        EXPECT_EQ(Plane(scene.preview.size(), 0), scene.preview);
    }
    {
        SCOPED_TRACE("no memory for the work map");
        Scene scene(true);
        // Set up after the scene, so that only the search itself meets the failure.
        const testalloc::FailNothrowArrays fail(0);
        EXPECT_EQ(MP_OUTOFMEMORY, scene.run(1.0f));
        EXPECT_EQ(Plane(scene.preview.size(), 0), scene.preview);
    }
}

TEST_F(DeGhostTest, PanoramaModeAddsTheTwinsBeyondTheEdges)
{
    // A ghost at the left edge: its dab one turn to the left misses, the one
    // a turn to the right reaches the right edge.
    Scene scene(false);
    for (int y = 16; y < 32; ++y)
        for (int x = 0; x < 16; ++x)
            for (int c = 0; c < 3; ++c)
                scene.exposure.at(x, y, c) = (uint16_t)(65535 - scene.master.at(x, y, c));
    MP_UI_SetDeGhostPanorama(1);
    ASSERT_EQ(1, scene.run(1.0f));
    Plane plain(scene.preview.size(), 0);
    MP_UI_SetDeGhostPanorama(0);
    Scene again(false);
    // Same exposure as the first scene, so the panorama flag is the only difference between the
    // two runs.
    again.exposure = scene.exposure;
    ASSERT_EQ(1, again.run(1.0f));
    // Column 63 lies 55 pixels from the dab at x = 8 but 9 from its twin at 72.
    EXPECT_LT(scene.preview[(size_t)24 * Scene::pw + 63], again.preview[(size_t)24 * Scene::pw + 63]);
    // Dabs are negative, so the smaller value is the stronger one. At full size the dab sits at x
    // = 16 and its twin at 144, 17 pixels from column 127 instead of 111.
    EXPECT_LT(scene.full[(size_t)48 * Scene::fw + 127], again.full[(size_t)48 * Scene::fw + 127]);
}

TEST_F(DeGhostTest, LocalFlagUsesTheLocalMapAndItsHigherLimit)
{
    MP_UI_SetDeGhostLocal(1);
    MP_UI_SetDebugLevel(1);
    Scene scene(true);
    // Replaces the global map made by the constructor, so that both sides of the comparison come
    // from the local builder.
    MP_CalcMTBThresholdsAlt(scene.master.data(), scene.masterMap.data(), Scene::pw, Scene::ph, nullptr, nullptr);
    // Capture starts only now, so the exact comparison below sees nothing but the output of the
    // search.
    testing::internal::CaptureStdout();
    const int result = scene.run(0.5f);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(1, result);
    EXPECT_EQ("DeGhost MinError: 0.150000 - mtb45: 0.450000 / mtb55: 0.550000 \r\n", log);
}

TEST_F(DeGhostTest, ExposuresAreSearchedOnSeveralThreadsAtOnce)
{
    Scene reference(true);
    reference.run(1.0f);
    // Each element is a full copy with its own images and planes, so the workers share no output.
    std::vector<Scene> scenes(5, Scene(true));
    std::vector<std::thread> workers;
    // The vector no longer grows once the threads start, so the captured references stay valid.
    for (Scene &s : scenes)
        workers.emplace_back([&s] { s.run(1.0f); });
    // All threads must have ended before their planes are read and before the fixture resets the
    // settings.
    for (std::thread &t : workers)
        t.join();
    for (const Scene &s : scenes) {
        EXPECT_EQ(reference.preview, s.preview);
        EXPECT_EQ(reference.full, s.full);
    }
}

} // namespace

} // namespace DeGhost_test
