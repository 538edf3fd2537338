// Flood fill of a mask: fill level, walls, 4-connectivity, generations, a
// maze whose generations outgrow the starting point lists, and failures.
#include "engine/masks/MP_MaskFill.h"

#include "engine/runtime/core/MP_RunState.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace MP_MaskFill_test
{
namespace
{
using Mask = std::vector<uint16_t>;
constexpr uint16_t kWall = 65535;
constexpr int kFullOpacity = 65535; // fills with 65343

// A slow reference: breadth-first over pixels below F from the click.
Mask referenceFill(Mask mask, int w, int h, int x0, int y0, uint16_t fill)
{
    std::vector<bool> seen((size_t)w * h, false);
    std::queue<std::pair<int, int>> todo;
    todo.push({x0, y0});
    seen[(size_t)y0 * w + x0] = true;
    while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop();
        mask[(size_t)y * w + x] = fill;
        const int next[4][2] = {{x, y - 1}, {x - 1, y}, {x + 1, y}, {x, y + 1}};
        for (const auto &n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                continue;
            const size_t i = (size_t)n[1] * w + n[0];
            if (!seen[i] && mask[i] < fill) {
                seen[i] = true;
                todo.push({n[0], n[1]});
            }
        }
    }
    return mask;
}

// Rows of '#' (wall, 65535) and '.' (0).
Mask fromPicture(const std::vector<std::string> &rows)
{
    Mask m;
    for (const std::string &row : rows)
        for (char c : row)
            m.push_back(c == '#' ? kWall : 0);
    return m;
}

struct SFillLine
{
    int generations = -1;
    int maxAm = -1;
};

// Runs the fill with diagnostics on and reads its generation line.
SFillLine fillCounted(int x, int y, int w, int h, Mask &mask, int opacity)
{
    MP_UI_SetDebugLevel(1);
    ::testing::internal::CaptureStdout();
    MP_UI_FillMaskAtPos(x, y, w, h, mask.data(), opacity);
    const std::string out = ::testing::internal::GetCapturedStdout();
    MP_UI_SetDebugLevel(0);
    SFillLine line;
    const size_t at = out.find("Iterations:");
    if (at != std::string::npos)
        std::sscanf(out.c_str() + at, "Iterations: %d  MaxAm: %d", &line.generations, &line.maxAm);
    return line;
}

// Corridors in rows 2 apart, each reached by its own path from a common top
// row so that all of them are first reached in the same generation: a path
// that goes less deep takes more sideways steps (each one generation more).
// That generation then holds far more points than the lists start with.
Mask staircaseMaze(int depth, int freeWidth, int &width, int &height)
{
    std::vector<int> ends;
    for (int v = 1; v <= depth; ++v)
        if (2 * (depth - v) <= v - 1 && (ends.empty() || (v - ends.front()) % 2 == 0))
            ends.push_back(v);
    const int band = 3 * (int)ends.size();
    width = freeWidth + band + 1;
    height = depth + 2;
    Mask m((size_t)width * height, kWall);
    const auto open = [&](int x, int y) { m[(size_t)y * width + x] = 0; };
    for (int x = freeWidth; x < freeWidth + band; ++x)
        open(x, 0);
    for (size_t j = 0; j < ends.size(); ++j) {
        const int v = ends[j], left = freeWidth + 3 * (int)j, jogs = depth - v;
        int column = left;
        open(column, 1);
        for (int r = 2; r <= v; ++r) {
            open(column, r);
            if (r % 2 == 0 && r / 2 <= jogs) {
                column = column == left ? left + 1 : left;
                open(column, r);
            }
        }
        for (int x = 0; x <= column; ++x)
            open(x, v);
    }
    return m;
}

class MaskFill : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(MaskFill, LevelWallsAndConnectivity)
{
    struct Case
    {
        const char *why;
        std::vector<std::string> picture;
        int x, y, opacity;
    };
    const Case cases[] = {
        {"a wall line stops the fill; the click side only", {"..#..", "..#..", "..#.."}, 0, 1, kFullOpacity},
        {"areas touching at a corner stay apart", {"..#..", "..#..", "##...", "..#.."}, 0, 0, kFullOpacity},
        {"a click on a wall fills it and spreads into open neighbours", {"#.#", "###", "..."}, 0, 0, kFullOpacity},
        {"a hole in a ring is not reached from outside", {".....", ".###.", ".#.#.", ".###.", "....."}, 0, 0,
         kFullOpacity},
        {"opacity 1000 fills with 808, stopping only at walls", {"....", ".##.", "...."}, 3, 2, 1000},
    };
    for (const Case &c : cases) {
        const int w = (int)c.picture[0].size(), h = (int)c.picture.size();
        Mask mask = fromPicture(c.picture);
        const Mask expected = referenceFill(mask, w, h, c.x, c.y, (uint16_t)(c.opacity - 192));
        MP_UI_FillMaskAtPos(c.x, c.y, w, h, mask.data(), c.opacity);
        EXPECT_EQ(mask, expected) << c.why;
    }
}

TEST_F(MaskFill, FillLevelFromOpacity)
{
    // The whole of an empty mask takes 65535 - 192.
    Mask empty(40 * 30, 0);
    MP_UI_FillMaskAtPos(17, 4, 40, 30, empty.data(), 65535);
    EXPECT_EQ(empty, Mask(40 * 30, 65343));
    // At 192 or less the level is 0, every pixel is a wall, and only the
    // clicked pixel changes (to 0).
    for (int opacity : {192, 100, 0}) {
        Mask mask(5 * 4, 300);
        MP_UI_FillMaskAtPos(2, 1, 5, 4, mask.data(), opacity);
        Mask expected(5 * 4, 300);
        expected[1 * 5 + 2] = 0;
        EXPECT_EQ(mask, expected) << opacity;
    }
    // The opacity counts as 16 bits: 65536 + 1192 fills with 1000.
    Mask wrapped(3 * 3, 0);
    MP_UI_FillMaskAtPos(1, 1, 3, 3, wrapped.data(), 65536 + 1192);
    EXPECT_EQ(wrapped, Mask(3 * 3, 1000));
}

TEST_F(MaskFill, GenerationsFollowRowsNotRuns)
{
    // A one-pixel vertical corridor grows a row per generation (the last
    // generation finds nothing); a horizontal one is one run.
    const int h = 25;
    Mask vertical(3 * h, kWall);
    for (int y = 0; y < h; ++y)
        vertical[(size_t)y * 3 + 1] = 0;
    EXPECT_EQ(fillCounted(1, 0, 3, h, vertical, kFullOpacity).generations, h);
    Mask horizontal(40 * 3, kWall);
    for (int x = 0; x < 40; ++x)
        horizontal[40 + x] = 0;
    const SFillLine line = fillCounted(0, 1, 40, 3, horizontal, kFullOpacity);
    EXPECT_EQ(line.generations, 2);
    EXPECT_EQ(line.maxAm, 39);
}

TEST_F(MaskFill, MazeOutgrowingThePointLists)
{
    int w = 0, h = 0;
    Mask mask = staircaseMaze(60, 120, w, h);
    const Mask expected = referenceFill(mask, w, h, 120, 0, 65343);
    const SFillLine line = fillCounted(120, 0, w, h, mask, kFullOpacity);
    EXPECT_GT(line.maxAm, 4 * (w + h + 1)) << "the maze no longer overflows the starting lists";
    EXPECT_EQ(mask, expected);

    // When the lists cannot grow the fill is abandoned and the mask kept.
    Mask again = staircaseMaze(60, 120, w, h);
    const Mask before = again;
    {
        testalloc::FailNothrowArrays fail(3); // the map and both lists, then no growth
        MP_UI_FillMaskAtPos(120, 0, w, h, again.data(), kFullOpacity);
    }
    EXPECT_EQ(again, before);
}

TEST_F(MaskFill, NothingChangesWithoutAPlaceOrMemory)
{
    Mask mask(6 * 4, 0);
    const Mask before = mask;
    // The click must lie inside the mask.
    for (auto [x, y] : {std::pair{-1, 0}, {6, 0}, {0, -1}, {0, 4}, {100000, 100000}})
        MP_UI_FillMaskAtPos(x, y, 6, 4, mask.data(), kFullOpacity);
    MP_UI_FillMaskAtPos(0, 0, 0, 4, mask.data(), kFullOpacity);
    MP_UI_FillMaskAtPos(0, 0, 6, 4, nullptr, kFullOpacity);
    EXPECT_EQ(mask, before);
    // No map, no lists.
    {
        testalloc::FailNothrowArrays fail(0);
        MP_UI_FillMaskAtPos(1, 1, 6, 4, mask.data(), kFullOpacity);
    }
    EXPECT_EQ(mask, before);
    // The timing lines: the free line also after a skipped fill.
    MP_UI_SetDebugLevel(1);
    ::testing::internal::CaptureStdout();
    MP_UI_FillMaskAtPos(9, 1, 6, 4, mask.data(), 500);
    const std::string out = ::testing::internal::GetCapturedStdout();
    MP_UI_SetDebugLevel(0);
    EXPECT_EQ(out.rfind("MP_UI_FillMaskAtPos(ipx=9, ipy=1, isizex=6, isizey=4, *mask=", 0), 0u) << out;
    EXPECT_NE(out.find("opacity=500) \r\nFree Memory..... "), std::string::npos) << out;
}

TEST_F(MaskFill, SameResultAtEveryThreadCount)
{
    const int w = 97, h = 61;
    std::mt19937 rng(5);
    Mask start((size_t)w * h);
    for (uint16_t &v : start)
        v = rng() % 3 == 0 ? kWall : (uint16_t)(rng() % 30000);
    start[(size_t)30 * w + 40] = 0;
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
        Mask m = start;
        MP_UI_FillMaskAtPos(40, 30, w, h, m.data(), 40000);
        return testsupport::BytesOf(m);
    }));
    Mask m = start;
    MP_UI_FillMaskAtPos(40, 30, w, h, m.data(), 40000);
    EXPECT_EQ(m, referenceFill(start, w, h, 40, 30, 40000 - 192));
}

} // namespace MP_MaskFill_test
