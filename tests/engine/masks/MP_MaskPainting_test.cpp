// Painting a mask through a stamp filled directly: the blend towards the
// target over two passes, clip levels, cells too weak to paint, the window
// clipped to the mask, and the local smoothing with its box size by image
// size.
#include "engine/masks/MP_MaskPainting.h"

#include "engine/masks/MP_BrushStamp.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "tests/engine/masks/MaskTestSupport.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace MP_MaskPainting_test
{
namespace
{
using masktest::Mask;
constexpr int N = MP_BRUSH_WINDOW;
constexpr int C = MP_BRUSH_CENTRE;

void fillStamp(uint16_t value)
{
    std::fill(MP_UI_GetBrushStamp(), MP_UI_GetBrushStamp() + N * N, value);
}

void randomStamp(uint32_t seed)
{
    std::mt19937 rng(seed);
    uint16_t *s = MP_UI_GetBrushStamp();
    for (int i = 0; i < N * N; ++i)
        s[i] = (uint16_t)(rng() % 5 == 0 ? rng() % 8 : rng() & 0xFFFF); // some cells too weak to paint
}

// The smoothing written from the description: every box read from the
// unchanged mask, clipped to it.
Mask referenceSmooth(const Mask &in, int w, int h, int x, int y, int k)
{
    Mask out = in;
    const uint16_t *stamp = MP_UI_GetBrushStamp();
    for (int my = std::max(0, y - C); my < std::min(h, y - C + N); ++my)
        for (int mx = std::max(0, x - C); mx < std::min(w, x - C + N); ++mx) {
            const int v = stamp[(size_t)(my - y + C) * N + (mx - x + C)];
            if (v <= 7)
                continue;
            long sum = 0, count = 0;
            for (int yy = std::max(0, my - k); yy <= std::min(h - 1, my + k); ++yy)
                for (int xx = std::max(0, mx - k); xx <= std::min(w - 1, mx + k); ++xx) {
                    sum += in[(size_t)yy * w + xx];
                    ++count;
                }
            const int wgt = v >> 3, mean = (int)(sum / count);
            uint16_t &m = out[(size_t)my * w + mx];
            m = (uint16_t)(((16384 - wgt) * m + wgt * mean) >> 14);
        }
    return out;
}

class MaskPainting : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(MaskPainting, ModesMoveTowardsTheirTarget)
{
    enum { kAdd, kSubtract, kAddClip, kSubtractClip };
    struct Case { int mode; uint16_t stamp, before; int clip; uint16_t after; const char *why; };
    const Case cases[] = {
        {kAdd, 65535, 0, 0, 49146, "w 8191: 32763 after the first pass, 49146 after the second"},
        {kSubtract, 65535, 65535, 0, 16387, "the same weight downwards"},
        {kAdd, 7, 1000, 0, 1000, "stamp 7: weight 0"},
        {kSubtract, 7, 1000, 0, 1000, "stamp 7: weight 0"},
        {kAdd, 8, 0, 0, 6, "stamp 8: weight 1, 3 after the first pass"},
        {kAddClip, 65535, 40000, 30000, 40000, "already above the clip level"},
        {kSubtractClip, 65535, 20000, 30000, 20000, "already below the clip level"},
        {kAddClip, 65535, 0, 30000, 22498, "towards the clip level, never past it"},
        {kSubtractClip, 65535, 65535, 30000, 38885, "down towards the clip level"},
        {kAddClip, 65535, 0, 70000, 49146, "a clip level beyond 16 bits is 65535"},
    };
    for (const Case &c : cases) {
        fillStamp(c.stamp);
        Mask mask(50 * 40, c.before);
        switch (c.mode) {
        case kAdd: MP_UI_AddMaskAtPos(25, 20, 50, 40, mask.data()); break;
        case kSubtract: MP_UI_SubtractMaskAtPos(25, 20, 50, 40, mask.data()); break;
        case kAddClip: MP_UI_AddClipMaskAtPos(25, 20, 50, 40, mask.data(), c.clip); break;
        default: MP_UI_SubtractClipMaskAtPos(25, 20, 50, 40, mask.data(), c.clip); break;
        }
        EXPECT_EQ(mask, Mask(50 * 40, c.after)) << c.why;
    }
    // A direction other than +1 or -1 paints nothing.
    fillStamp(65535);
    Mask mask(50 * 40, 500);
    MP_UI_PaintMaskAtPos(25, 20, 50, 40, mask.data(), 65535, 0);
    EXPECT_EQ(mask, Mask(50 * 40, 500));
    MP_UI_AddMaskAtPos(25, 20, 50, 40, nullptr); // a null mask is ignored
}

TEST_F(MaskPainting, OnlyTheWindowInsideTheMaskIsPainted)
{
    fillStamp(65535);
    // A guard band before and after the mask shows any write outside it;
    // the sanitizer build checks the same directly.
    const int w = 100, h = 80, guard = 4096;
    struct Case { int x, y; int x0, x1, y0, y1; };
    const Case cases[] = {
        {2, 3, 0, w, 0, h},              // the window covers the whole small mask
        {800, 500, 93, w, 0, h},         // only columns from 800 - 707 lie under it
        {-700, -600, 0, 7, 0, h},        // columns up to -700 + 707
        {-708, 40, 0, 0, 0, 0},          // the window ends just left of the mask
        {50, 40 + 707 + 80, 0, 0, 0, 0}, // and just below it
    };
    for (const Case &c : cases) {
        Mask buffer((size_t)w * h + 2 * guard, 0);
        uint16_t *mask = buffer.data() + guard;
        MP_UI_AddMaskAtPos(c.x, c.y, w, h, mask);
        for (int i = 0; i < guard; ++i)
            ASSERT_TRUE(buffer[i] == 0 && buffer[buffer.size() - 1 - i] == 0) << c.x << "," << c.y;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
                ASSERT_EQ(mask[(size_t)y * w + x], inside ? 49146 : 0) << c.x << "," << c.y << ": " << x << "," << y;
            }
    }
}

TEST_F(MaskPainting, SmoothingMatchesTheBoxMeanAndSkipsWeakCells)
{
    struct Case { int w, h, x, y; };
    for (const Case &c : {Case{60, 50, 20, 30}, Case{1500, 30, 1400, 10}, Case{9, 1, -300, 0}}) {
        randomStamp(3);
        const Mask start = masktest::NoiseMask(c.w, c.h, 8);
        Mask mask = start;
        MP_UI_SmoothMaskAtPos(c.x, c.y, c.w, c.h, mask.data());
        EXPECT_EQ(mask, referenceSmooth(start, c.w, c.h, c.x, c.y, 4)) << c.w << "x" << c.h;
    }
    // Cells at 7 or less are left alone.
    fillStamp(7);
    const Mask start = masktest::NoiseMask(60, 50, 9);
    Mask mask = start;
    MP_UI_SmoothMaskAtPos(30, 25, 60, 50, mask.data());
    EXPECT_EQ(mask, start);
}

TEST_F(MaskPainting, SmoothingBoxGrowsWithTheImage)
{
    // One bright pixel at the brush position under a full stamp spreads
    // exactly k pixels: k 4 below 8 megapixels, 5 below 33, else 6.
    fillStamp(65535);
    struct Case { int w, h, k; };
    for (const Case &c : {Case{3999, 2000, 4}, Case{4000, 2000, 5}, Case{8000, 5000, 6}}) {
        Mask mask((size_t)c.w * c.h, 0);
        const int x = 1000, y = 900;
        mask[(size_t)y * c.w + x] = 65535;
        MP_UI_SmoothMaskAtPos(x, y, c.w, c.h, mask.data());
        const auto at = [&](int dx, int dy) { return mask[(size_t)(y + dy) * c.w + x + dx]; };
        for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
            EXPECT_GT(at(dx * c.k, dy * c.k), 0) << c.w << "x" << c.h;
            EXPECT_EQ(at(dx * (c.k + 1), dy * (c.k + 1)), 0) << c.w << "x" << c.h;
        }
    }
    MP_FreeWorkMemory(); // 80 MB
}

TEST_F(MaskPainting, SameResultAtEveryThreadCountAndNothingWithoutScratch)
{
    const int w = 300, h = 200;
    const Mask start = masktest::NoiseMask(w, h, 4);
    randomStamp(5);
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
        Mask m = start;
        MP_UI_AddMaskAtPos(120, 90, w, h, m.data());
        MP_UI_SubtractClipMaskAtPos(20, 190, w, h, m.data(), 12000);
        return testsupport::BytesOf(m);
    }));
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
        Mask m = start;
        MP_UI_SmoothMaskAtPos(150, 100, w, h, m.data());
        return testsupport::BytesOf(m);
    }));
    Mask m = start;
    {
        testalloc::FailNothrowArrays fail(0);
        MP_UI_SmoothMaskAtPos(150, 100, w, h, m.data());
    }
    EXPECT_EQ(m, start);
}

} // namespace MP_MaskPainting_test
