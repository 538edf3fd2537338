// Median threshold bitmaps: levels from quantiles, the histogram sampling
// switch, smoothing on both paths, the comparisons and the memory estimate.
#include "engine/hdr/MP_MTB.h"
#include "platform/Platform.h"
#include "tests/engine/hdr/AlignTestSupport.h"
#include "tests/support/EngineChecks.h"

#include <cstring>
#include <functional>
#include <string>

namespace MTB_test
{
namespace
{

using aligntest::AlignSettingsTest;
using testsupport::ImageRGB16;

using Builder = void (*)(int, const uint16_t *, uint8_t *, int, int, float *, float *, float *);

struct Member
{
    int levels;
    Builder build;
};
const Member kMembers[] = {{2, MP_CreateMTB2}, {4, MP_CreateMTB4}, {6, MP_CreateMTB6}};

struct Built
{
    std::vector<uint8_t> map;
    float low = -1, mid = -1, high = -1;
};

Built build(Builder builder, const ImageRGB16 &image, int group = 1)
{
    Built b;
    b.map.assign((size_t)image.width * image.height, 0xEE);
    builder(group, image.data(), b.map.data(), image.width, image.height, &b.low, &b.mid, &b.high);
    return b;
}

// A vertical black/white split: columns below `blackColumns` black.
ImageRGB16 split(int width, int height, int blackColumns)
{
    ImageRGB16 image = testsupport::MakeFlatRGB16(width, height, 65535, 65535, 65535);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < blackColumns; ++x)
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = 0;
    return image;
}

using MTBTest = AlignSettingsTest;

TEST_F(MTBTest, FlatImagesGiveTheTopLevelEverywhere)
{
    // All quantiles fall on the one occupied bin and a level run starts at its
    // quantile bin, so every pixel lands in the last run.
    struct Case
    {
        const char *name;
        uint16_t value;
    } cases[] = {{"grey", 30000}, {"black", 0}};
    for (const Case &c : cases)
        for (const Member &m : kMembers) {
            SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(m.levels) + " levels");
            const ImageRGB16 image = testsupport::MakeFlatRGB16(41, 29, c.value, c.value, c.value);
            const Built b = build(m.build, image);
            EXPECT_EQ(std::vector<uint8_t>(b.map.size(), (uint8_t)(m.levels - 1)), b.map);
            EXPECT_EQ(b.low, b.mid);
            EXPECT_EQ(b.mid, b.high);
            if (c.value == 0)
                EXPECT_EQ(0.0f, b.high);
            else
                EXPECT_GT(b.high, 0.0f);

            // The selector follows the MTB size setting.
            MP_UI_SetAlignMTBSize(m.levels);
            Built selected;
            selected.map.assign(b.map.size(), 0xEE);
            MP_CreateMTB(-1, image.data(), selected.map.data(), image.width, image.height, &selected.low,
                         &selected.mid, &selected.high);
            EXPECT_EQ(b.map, selected.map);
            EXPECT_EQ(b.high, selected.high);
        }
}

TEST_F(MTBTest, SixtyPercentBlackSplitsAtTheWhiteBin)
{
    const ImageRGB16 image = split(50, 20, 30);
    const Built two = build(MP_CreateMTB2, image);
    const Built four = build(MP_CreateMTB4, image);
    const Built six = build(MP_CreateMTB6, image);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const bool white = x >= 30;
            const size_t i = (size_t)y * image.width + x;
            // The two-level map marks every white pixel (40 %), not only the
            // top 5 %: its run starts at the 95 % quantile bin, which is white.
            ASSERT_EQ(white ? 1 : 0, two.map[i]) << x << "," << y;
            // 17 % and 50 % fall on black: the lower runs are empty.
            ASSERT_EQ(white ? 3 : 2, four.map[i]) << x << "," << y;
            // 17, 33, 50 % on black, 66 and 83 % on white.
            ASSERT_EQ(white ? 5 : 3, six.map[i]) << x << "," << y;
        }
    EXPECT_EQ(0.0f, four.low);
    EXPECT_EQ(0.0f, four.mid);
    EXPECT_GT(four.high, 0.999f);
    EXPECT_EQ(four.high, two.high);
}

TEST_F(MTBTest, HistogramSamplesAGridFrom800Pixels)
{
    // Stripes one pixel wide across the long side, black on even positions.
    // Counting every pixel sees half black (black becomes level 2); the grid
    // of every second column or row sees only black (everything level 3).
    // The two-level builder always counts every pixel.
    struct Case
    {
        int width, height;
        bool sampled;
    } cases[] = {{799, 4, false}, {800, 4, true}, {4, 799, false}, {4, 800, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        ImageRGB16 image = testsupport::MakeFlatRGB16(c.width, c.height, 65535, 65535, 65535);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                if ((c.width > c.height ? x : y) % 2 == 0)
                    image.at(x, y, 0) = image.at(x, y, 1) = image.at(x, y, 2) = 0;
        const Built four = build(MP_CreateMTB4, image);
        const Built six = build(MP_CreateMTB6, image);
        const Built two = build(MP_CreateMTB2, image);
        const size_t black = 0, white = 1; // pixel (0, 0) is black, its neighbour white
        const size_t whiteIndex = c.width > c.height ? white : (size_t)c.width;
        EXPECT_EQ(c.sampled ? 3 : 2, four.map[black]);
        EXPECT_EQ(3, four.map[whiteIndex]);
        EXPECT_EQ(c.sampled ? 5 : 3, six.map[black]);
        EXPECT_EQ(0, two.map[black]);
        EXPECT_EQ(1, two.map[whiteIndex]);
    }
}

TEST_F(MTBTest, BandedMappingMatchesTheCallingThread)
{
    const ImageRGB16 image = aligntest::MakeBlobsRGB16(301, 203, 9, 7);
    const Built reference = build(MP_CreateMTB6, image, -1);
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] { return build(MP_CreateMTB6, image, 5).map; }));
    EXPECT_EQ(reference.map, build(MP_CreateMTB6, image, 63).map);
    EXPECT_EQ(reference.high, build(MP_CreateMTB6, image, 63).high);
}

TEST_F(MTBTest, WeightsOutsideTheTableRangeAreLimited)
{
    // Weights that were never normalised must not index outside the table:
    // negative weights count as 0 and a sum above 16384 is scaled down.
    uint8_t table[MP_MTB_INDEX_COUNT];
    for (int i = 0; i < MP_MTB_INDEX_COUNT; ++i)
        table[i] = (uint8_t)(i >> 6);
    const ImageRGB16 red = testsupport::MakeFlatRGB16(9, 3, 65535, 0, 0);
    const ImageRGB16 white = testsupport::MakeFlatRGB16(9, 3, 65535, 65535, 65535);
    std::vector<uint8_t> map(27, 0xEE);
    for (int group : {-1, 4}) {
        MP_MT_ApplyMTBTable(group, red.data(), map.data(), 9, 3, 0, 3, -16384, 16384, 0, table);
        EXPECT_EQ(std::vector<uint8_t>(27, table[0]), map);
        MP_MT_ApplyMTBTable(group, white.data(), map.data(), 9, 3, 0, 3, 16384, 16384, 16384, table);
        EXPECT_EQ(std::vector<uint8_t>(27, table[16382]), map); // 3 x 5461 = 16383 in all
    }
    // Only the requested rows are written.
    std::vector<uint8_t> rows(27, 0xEE);
    MP_MT_ApplyMTBTable(2, white.data(), rows.data(), 9, 3, 1, 2, 5461, 5462, 5461, table);
    EXPECT_EQ(0xEE, rows[8]);
    EXPECT_EQ(table[16383], rows[9]);
    EXPECT_EQ(0xEE, rows[18]);
}

// Two passes of sums over 2r columns, then 2r rows (r - 1 before, r after,
// edges repeated), each divided with the fraction dropped.
std::vector<uint8_t> naiveSmooth(const std::vector<uint8_t> &map, int width, int height, int r)
{
    const int factor = (1 << 20) / (2 * r);
    std::vector<uint8_t> h(map.size()), out(map.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            for (int k = x - r + 1; k <= x + r; ++k)
                sum += map[(size_t)y * width + std::clamp(k, 0, width - 1)];
            h[(size_t)y * width + x] = (uint8_t)((sum * factor) >> 20);
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            for (int k = y - r + 1; k <= y + r; ++k)
                sum += h[(size_t)std::clamp(k, 0, height - 1) * width + x];
            out[(size_t)y * width + x] = (uint8_t)((sum * factor) >> 20);
        }
    return out;
}

std::vector<uint8_t> randomLevels(int width, int height, int levels, uint32_t seed)
{
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(width, height, seed);
    std::vector<uint8_t> map((size_t)width * height);
    for (size_t i = 0; i < map.size(); ++i)
        map[i] = (uint8_t)(noise.pixels[i * 3] % levels);
    return map;
}

TEST_F(MTBTest, BothSmoothingPathsGiveTheSameBytes)
{
    // 4 x 100 takes the single-threaded path through MP_ReduceMTB, 5 x 5 the
    // banded 4 x 4 path; each path run directly must agree as well.
    struct Case
    {
        int width, height;
    } cases[] = {{4, 100}, {5, 5}, {100, 4}, {37, 23}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::vector<uint8_t> input = randomLevels(c.width, c.height, 6, 11);
        const std::vector<uint8_t> expected = naiveSmooth(input, c.width, c.height, 2);
        std::vector<uint8_t> scratch(input.size());
        std::vector<uint8_t> reduced = input, single = input, banded = input;
        MP_ReduceMTB(3, 2, c.width, c.height, reduced.data(), scratch.data());
        MP_SmoothMTB(3, 2, c.width, c.height, single.data(), scratch.data());
        MP_MT_SmoothMTB4x4(3, c.width, c.height, banded.data(), scratch.data());
        EXPECT_EQ(expected, reduced);
        EXPECT_EQ(expected, single);
        EXPECT_EQ(expected, banded);
    }
    // Two pixels wide the radius shrinks to width - 1 = 1.
    const std::vector<uint8_t> narrow = randomLevels(2, 9, 6, 11);
    std::vector<uint8_t> narrowMap = narrow, narrowScratch(narrow.size());
    MP_ReduceMTB(3, 2, 2, 9, narrowMap.data(), narrowScratch.data());
    EXPECT_EQ(naiveSmooth(narrow, 2, 9, 1), narrowMap);
    // The four-byte path called directly cuts the radius the same way: 2 x 2
    // windows on a map two pixels wide, nothing on one pixel wide.
    std::vector<uint8_t> narrowBanded = narrow;
    MP_MT_SmoothMTB4x4(3, 2, 9, narrowBanded.data(), narrowScratch.data());
    EXPECT_EQ(naiveSmooth(narrow, 2, 9, 1), narrowBanded);
    const std::vector<uint8_t> column = randomLevels(1, 9, 6, 11);
    std::vector<uint8_t> columnMap = column;
    MP_MT_SmoothMTB4x4(3, 1, 9, columnMap.data(), narrowScratch.data());
    EXPECT_EQ(column, columnMap);

    const std::vector<uint8_t> input = randomLevels(97, 61, 4, 3);
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
        std::vector<uint8_t> map = input, scratch(input.size());
        MP_MT_SmoothMTB4x4(7, 97, 61, map.data(), scratch.data());
        return map;
    }));
}

TEST_F(MTBTest, SmoothingKnownValues)
{
    // On two levels the radius-2 smoothing is an erosion: of a 4 x 4 block only
    // the pixel whose window (one before, two after) is the block stays 1.
    std::vector<uint8_t> block(12 * 12, 0), scratch(12 * 12);
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            block[(size_t)y * 12 + x] = 1;
    MP_ReduceMTB(0, 2, 12, 12, block.data(), scratch.data());
    std::vector<uint8_t> eroded(12 * 12, 0);
    eroded[5 * 12 + 5] = 1;
    EXPECT_EQ(eroded, block);

    // Radius 3 divides through trunc(2^20 / 6): a flat 5 loses a little in
    // each pass (30 -> 4, then 24 -> 3).
    std::vector<uint8_t> flat(20 * 10, 5), flatScratch(20 * 10);
    MP_SmoothMTB(-1, 3, 20, 10, flat.data(), flatScratch.data());
    EXPECT_EQ(std::vector<uint8_t>(20 * 10, 3), flat);
}

TEST_F(MTBTest, UnsmoothableMapsStayAsTheyAre)
{
    // One pixel wide leaves a radius of 0 (its divisor would be 0); a radius
    // below 1 has no window.
    struct Case
    {
        int radius, width, height;
    } cases[] = {{2, 1, 10}, {5, 1, 3}, {0, 8, 8}, {-2, 8, 8}};
    for (const Case &c : cases) {
        const std::vector<uint8_t> input = randomLevels(c.width, c.height, 6, 5);
        std::vector<uint8_t> map = input, scratch(input.size());
        MP_ReduceMTB(-1, c.radius, c.width, c.height, map.data(), scratch.data());
        EXPECT_EQ(input, map) << "radius " << c.radius << " on " << c.width << " x " << c.height;
    }
}

TEST_F(MTBTest, AgreementSamplesEveryFourthPosition)
{
    // A 3 x 3 pair compares only position (0, 0).
    const std::vector<uint8_t> a(9, 1);
    std::vector<uint8_t> onlyCornerEqual(9, 2), onlyCornerDiffers(9, 1);
    onlyCornerEqual[0] = 1;
    onlyCornerDiffers[0] = 0;
    EXPECT_EQ(1.0f, MP_CountMTBAgreement(a.data(), onlyCornerEqual.data(), 3, 3));
    EXPECT_EQ(0.0f, MP_CountMTBAgreement(a.data(), onlyCornerDiffers.data(), 3, 3));
    EXPECT_EQ((float)(1.0 / 9.0), MP_CountMTBAgreementFull(a.data(), onlyCornerEqual.data(), 3, 3));
    EXPECT_EQ((float)(8.0 / 9.0), MP_CountMTBAgreementFull(a.data(), onlyCornerDiffers.data(), 3, 3));

    // 10 x 6: samples at columns 0, 4, 8 of rows 0 and 4; one of six differs.
    std::vector<uint8_t> b(60, 3), c(60, 3);
    c[4 * 10 + 8] = 0;
    c[1 * 10 + 1] = 0; // off the grid
    EXPECT_EQ((float)(5.0 / 6.0), MP_CountMTBAgreement(b.data(), c.data(), 10, 6));
    EXPECT_EQ((float)(58.0 / 60.0), MP_CountMTBAgreementFull(b.data(), c.data(), 10, 6));
}

TEST_F(MTBTest, AgreementOfMissingOrEmptyMapsIsZero)
{
    const std::vector<uint8_t> a(16, 1);
    EXPECT_EQ(0.0f, MP_CountMTBAgreement(nullptr, a.data(), 4, 4));
    EXPECT_EQ(0.0f, MP_CountMTBAgreementFull(a.data(), nullptr, 4, 4));
    // No samples at all: 0 rather than 0 / 0.
    EXPECT_EQ(0.0f, MP_CountMTBAgreement(a.data(), a.data(), 0, 4));
    EXPECT_EQ(0.0f, MP_CountMTBAgreementFull(a.data(), a.data(), 4, 0));
    float same = -1, turned = -1;
    MP_MT_CompareMTB(a.data(), a.data(), 0, 4, &same, &turned);
    MP_MT_CompareMTB(a.data(), nullptr, 4, 4, &same, &turned);
    EXPECT_EQ(-1.0f, same);
    EXPECT_EQ(-1.0f, turned);
    std::vector<uint8_t> map(16), scratch(16);
    const ImageRGB16 image = testsupport::MakeFlatRGB16(4, 4, 1, 2, 3);
    EXPECT_EQ(0.0f, MP_CalcMTBSimilarity(-1, a.data(), map.data(), scratch.data(), image.data(), 0, 0));
}

TEST_F(MTBTest, CompareFindsAFrameTurnedUpsideDown)
{
    const int w = 67, h = 45;
    const std::vector<uint8_t> map = randomLevels(w, h, 4, 21);
    std::vector<uint8_t> turnedMap(map.rbegin(), map.rend());
    float same = -1, turned = -1;
    MP_MT_CompareMTB(map.data(), map.data(), w, h, &same, &turned);
    EXPECT_EQ(1.0f, same);
    EXPECT_LT(turned, 0.5f);
    MP_MT_CompareMTB(map.data(), turnedMap.data(), w, h, &same, &turned);
    EXPECT_EQ(1.0f, turned);
    EXPECT_LT(same, 0.5f);
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
        float s = 0, t = 0;
        MP_MT_CompareMTB(map.data(), turnedMap.data(), w, h, &s, &t);
        return testsupport::BytesOf(std::vector<float>{s, t});
    }));
}

TEST_F(MTBTest, SimilarityOfAnImageToAReferenceMap)
{
    const ImageRGB16 master = aligntest::MakeBlobsRGB16(160, 120, 10, 3);
    const std::vector<uint8_t> reference = aligntest::ReferenceMap(master);
    std::vector<uint8_t> map(reference.size()), scratch(reference.size());
    EXPECT_EQ(1.0f,
              MP_CalcMTBSimilarity(6, reference.data(), map.data(), scratch.data(), master.data(), 160, 120));
    const ImageRGB16 other = aligntest::MakeBlobsRGB16(160, 120, 10, 4);
    const float banded =
        MP_CalcMTBSimilarity(6, reference.data(), map.data(), scratch.data(), other.data(), 160, 120);
    EXPECT_LT(banded, 0.9f);
    EXPECT_EQ(banded,
              MP_CalcMTBSimilarity(-1, reference.data(), map.data(), scratch.data(), other.data(), 160, 120));
}

TEST_F(MTBTest, BufferEstimateFollowsTheAvailableMemory)
{
    platform::MemoryStatus status;
    ASSERT_TRUE(platform::QueryMemoryStatus(status));
    ASSERT_GT(status.availablePhysical, (uint64_t)1 << 26);
    struct Case
    {
        const char *name;
        int width, height, bytesPerPixel, expected;
    };
    // A buffer of 60 % of the available memory: two never fit. Half of that
    // on 65536 rows is well inside int.
    const int rows = 65536;
    const int columns = (int)(status.availablePhysical * 6 / 10 / 8 / rows);
    const Case cases[] = {
        {"no bytes per pixel", 6000, 4000, 0, 64},
        {"one byte", 1, 1, 1, 64},
        {"60 % of the memory", columns, rows, 8, 1},
        {"beyond any memory (product overflows 64 bits)", 2000000000, 2000000000, 2000000000, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.expected, MP_EstimateMaxThreadBuffers(c.width, c.height, c.bytesPerPixel)) << c.name;
    // A buffer of a fifth of the memory: at most four fit, at least two.
    const int fifth = (int)(status.availablePhysical / 5 / 8 / rows);
    const int n = MP_EstimateMaxThreadBuffers(fifth, rows, 8);
    EXPECT_GE(n, 2);
    EXPECT_LE(n, 5);
}

} // namespace

} // namespace MTB_test
