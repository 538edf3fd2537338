// Whole-mask operations: soft erosion and dilation, median, gamma, paste,
// smoothing and the overlay picture, each against hand-computed values or a
// slow reference written from the formulas.
#include "engine/masks/MP_MaskOperations.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/engine/masks/MaskTestSupport.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace MP_MaskOperations_test
{
namespace
{
using masktest::Mask;

// A few levels only, so that equal neighbours (taken by neither rule) occur.
Mask blockyMask(int width, int height, uint32_t seed)
{
    // The fixed seed repeats the same mask in each run. The values are 0, 20000, 40000 and 60000,
    // which fit 16 bits.
    std::mt19937 rng(seed);
    Mask m((size_t)width * height);
    for (uint16_t &v : m)
        v = (uint16_t)((rng() % 4) * 20000);
    return m;
}

// Coordinates outside the mask take the nearest edge pixel. At corner (0, 0) the neighbour (-1, 1)
// becomes (0, 1), so that pixel counts twice: once as a side neighbour and once as a diagonal one.
int clampedAt(const Mask &m, int width, int height, int x, int y)
{
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return m[(size_t)y * width + x];
}

// One soft pass written straight from the description.
Mask referenceSoftPass(const Mask &in, int width, int height, bool dilate)
{
    // Results go to a second buffer, so each pixel reads its neighbours as they were before the
    // pass.
    Mask out(in.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int c = in[(size_t)y * width + x];
            // The centre has weight 1, so the divisor cannot be zero and a pixel without a
            // qualifying neighbour keeps its value.
            int sum = c, weight = 1;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0)
                        continue;
                    const int n = clampedAt(in, width, height, x + dx, y + dy);
                    const int k = (dx == 0 || dy == 0) ? 16 : 8;
                    // The comparison is strict: equal neighbours add neither value nor weight.
                    // Eroding 60000 beside a single darker side neighbour of 20000 gives (60000 +
                    // 16 x 20000) / 17 = 22352.
                    if (dilate ? n > c : n < c) {
                        sum += n * k;
                        weight += k;
                    }
                }
            // The division truncates, and an exact comparison with the engine relies on that. The
            // largest sum, 97 x 65535, fits an int.
            out[(size_t)y * width + x] = (uint16_t)(sum / weight);
        }
    return out;
}

// The window has nine samples even at the edges, where clamped pixels repeat. In a mask one pixel
// wide each row's value enters three times, so the result is the middle one of three rows.
Mask referenceMedian(const Mask &in, int width, int height)
{
    Mask out(in.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int v[9], n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    v[n++] = clampedAt(in, width, height, x + dx, y + dy);
            // Just the fifth smallest of the nine is needed; nth_element puts it at index 4
            // without a full sort.
            std::nth_element(v, v + 4, v + 9);
            out[(size_t)y * width + x] = (uint16_t)v[4];
        }
    return out;
}

using PassOperation = int (*)(int, int, int, uint16_t *);

// Each test asks for a started engine itself, so it can run alone or in any order.
class MaskOperations : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(MaskOperations, SoftPassesOnASinglePixel)
{
    // 65535 / (1 + 4 x 16 + 4 x 8) = 675 for the erosion; the dilation pulls
    // the side neighbours to 65535 x 16 / 17 and the diagonals to 65535 x 8 / 9.
    const int w = 5, h = 5;
    Mask eroded(w * h, 0), dilated(w * h, 0);
    // Index 12 is column 2, row 2, the centre. One pass reaches one pixel far, so the outer ring
    // must stay 0.
    eroded[12] = dilated[12] = 65535;
    ASSERT_EQ(MP_MT_CalcSPGrey16Erode(1, w, h, eroded.data()), MP_SUCCESS);
    ASSERT_EQ(MP_MT_CalcSPGrey16Dilate(1, w, h, dilated.data()), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = std::abs(x - 2), dy = std::abs(y - 2);
            const int i = y * w + x;
            // The black pixels have no darker neighbour and stay 0, so erosion changes the centre
            // alone.
            EXPECT_EQ(eroded[i], dx == 0 && dy == 0 ? 675 : 0) << x << "," << y;
            // Within the inner 3 x 3 block dx + dy tells the kind of pixel: 0 is the centre, 1 a
            // side and 2 a diagonal neighbour. The centre has no brighter neighbour and keeps
            // 65535.
            const int expected = dx > 1 || dy > 1 ? 0 : dx + dy == 0 ? 65535 : dx + dy == 1 ? 61680 : 58253;
            EXPECT_EQ(dilated[i], expected) << x << "," << y;
        }
}

TEST_F(MaskOperations, PassesMatchTheReferenceAndLeaveConstantMasks)
{
    struct Case { const char *name; PassOperation op; std::function<Mask(const Mask &, int, int)> reference; };
    const Case cases[] = {
        {"erode", MP_MT_CalcSPGrey16Erode, [](const Mask &m, int w, int h) { return referenceSoftPass(m, w, h, false); }},
        {"dilate", MP_MT_CalcSPGrey16Dilate, [](const Mask &m, int w, int h) { return referenceSoftPass(m, w, h, true); }},
        {"median", MP_MT_CalcGrey16Median, referenceMedian},
    };
    // Widths 1 and 2 have no inner columns; 37 x 23 has both kinds.
    const int sizes[][2] = {{37, 23}, {1, 9}, {2, 1}, {1, 1}};
    for (const Case &c : cases) {
        for (const auto &size : sizes) {
            const int w = size[0], h = size[1];
            // The blocky mask brings many equal neighbours, which a comparison that is not strict
            // would wrongly count.
            for (const Mask &start : {masktest::NoiseMask(w, h, 7), blockyMask(w, h, 9)}) {
                // The reference advances by one pass per round, while the operation restarts from
                // the original mask with the full count. This also tests how the passes are
                // chained, not just a single pass.
                Mask expected = start;
                for (int passes = 1; passes <= 4; ++passes) {
                    expected = c.reference(expected, w, h);
                    Mask actual = start;
                    ASSERT_EQ(c.op(passes, w, h, actual.data()), MP_SUCCESS);
                    ASSERT_EQ(actual, expected) << c.name << " " << w << "x" << h << " passes " << passes;
                }
            }
        }
        // No neighbour is strictly darker or brighter, and the median of
        // equal values is that value.
        Mask flat(37 * 23, 12345);
        ASSERT_EQ(c.op(5, 37, 23, flat.data()), MP_SUCCESS);
        EXPECT_EQ(flat, Mask(37 * 23, 12345)) << c.name;
        // No passes, nothing changes.
        Mask noise = masktest::NoiseMask(8, 8, 3);
        const Mask before = noise;
        // Zero and negative counts are accepted as a request for no work, so they return success
        // and not an error.
        EXPECT_EQ(c.op(0, 8, 8, noise.data()), MP_SUCCESS);
        EXPECT_EQ(c.op(-3, 8, 8, noise.data()), MP_SUCCESS);
        EXPECT_EQ(noise, before) << c.name;
    }
}

TEST_F(MaskOperations, EvenPassesEndInTheMaskOddPassesCopyBack)
{
    // The passes alternate between the mask and a plane of the call: after an
    // odd count the last pass lies in that plane and must be copied back.
    const int w = 16, h = 12;
    const Mask start = masktest::NoiseMask(w, h, 11);
    const Mask one = referenceSoftPass(start, w, h, false);
    const Mask two = referenceSoftPass(one, w, h, false);
    const Mask three = referenceSoftPass(two, w, h, false);
    // Entry n - 1 holds the result of n passes. Without the copy back, a count of 1 would leave
    // the start values in the mask and a count of 3 the result of two passes.
    const Mask *after[] = {&one, &two, &three};
    for (int passes = 1; passes <= 3; ++passes) {
        Mask mask = start;
        ASSERT_EQ(MP_MT_CalcSPGrey16Erode(passes, w, h, mask.data()), MP_SUCCESS);
        EXPECT_EQ(mask, *after[passes - 1]) << passes << " passes";
    }
}

TEST_F(MaskOperations, GammaCurve)
{
    struct Case { float gamma; uint16_t in, out; const char *why; };
    // The 64 offset belongs to gammas above 1: at 0.5 the input 16384 gives 32767, where an offset
    // would give 32703. Input 0 stays 0 at gamma 2 and 0.5 but becomes 65535 at gamma 0.
    const Case cases[] = {
        {2.0f, 0, 0, "unselected stays unselected"},
        {2.0f, 64, 1, "the curve starts 64 late, but a selected pixel keeps at least 1"},
        {2.0f, 65535, 65407, "65535 x ((65535 - 64) / 65535)^2"},
        {0.0f, 0, 65535, "anything to the power 0 is 1"},
        {0.0f, 40000, 65535, "anything to the power 0 is 1"},
        {0.5f, 16384, 32767, "square root of a quarter, truncated"},
        {0.5f, 0, 0, "0 stays 0 below gamma 1"},
    };
    for (const Case &c : cases) {
        uint16_t v = c.in;
        ASSERT_EQ(MP_MT_CalcSPGrey16Gamma(c.gamma, 1, 1, &v), MP_SUCCESS);
        EXPECT_EQ(v, c.out) << c.gamma << " " << c.in << ": " << c.why;
    }
}

TEST_F(MaskOperations, PasteModes)
{
    // The pairs cover source below, equal to and above target, plus both ends of the range, so the
    // modes give different results.
    const Mask source = {0, 100, 40000, 65535, 30000};
    const Mask target = {500, 100, 20000, 0, 65535};
    struct Case { int mode; Mask expected; };
    // Mode 0 replaces the target, 1 keeps the larger value, 2 the smaller, and 3 takes the
    // absolute difference: |30000 - 65535| = 35535. An unknown mode still returns success.
    const Case cases[] = {
        {0, source},
        {1, {500, 100, 40000, 65535, 65535}},
        {2, {0, 100, 20000, 0, 30000}},
        {3, {500, 0, 20000, 65535, 35535}},
        {4, target},  // no such mode: unchanged
        {-1, target},
    };
    for (const Case &c : cases) {
        Mask d = target;
        EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(c.mode, 5, 1, source.data(), d.data()), MP_SUCCESS);
        EXPECT_EQ(d, c.expected) << "mode " << c.mode;
    }
}

TEST_F(MaskOperations, FailuresReturnTheirCodeAndLeaveTheMask)
{
    Mask mask = masktest::NoiseMask(6, 5, 1);
    const Mask before = mask;
    // The size is valid in the null case and the pointer valid in the size cases, so each code has
    // one possible cause.
    for (PassOperation op : {MP_MT_CalcSPGrey16Erode, MP_MT_CalcSPGrey16Dilate, MP_MT_CalcGrey16Median}) {
        EXPECT_EQ(op(1, 6, 5, nullptr), MP_ZEROPOINTER);
        EXPECT_EQ(op(1, 0, 5, mask.data()), MP_NORESOLUTION);
        EXPECT_EQ(op(1, 6, -1, mask.data()), MP_NORESOLUTION);
    }
    EXPECT_EQ(MP_MT_CalcSPGrey16Gamma(2.0f, 6, 5, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcSPGrey16Gamma(2.0f, 0, 5, mask.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 6, 5, nullptr, mask.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 6, 5, mask.data(), nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 6, 0, before.data(), mask.data()), MP_NORESOLUTION);
    // Smoothing checks the size before the pointer.
    EXPECT_EQ(MP_UI_SmoothMask(0, 0, 5, nullptr), MP_NORESOLUTION);
    EXPECT_EQ(MP_UI_SmoothMask(0, 6, 5, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(mask, before);

    // Without the scratch plane the two-buffer passes fail untouched.
    {
        // With 0 the first nothrow array allocation already fails. The refusal ends with this
        // scope.
        testalloc::FailNothrowArrays fail(0);
        for (PassOperation op : {MP_MT_CalcSPGrey16Erode, MP_MT_CalcSPGrey16Dilate, MP_MT_CalcGrey16Median})
            EXPECT_EQ(op(2, 6, 5, mask.data()), MP_OUTOFMEMORY);
        // The blur's own failure reaches the caller. Its buffers come from
        // the work memory, which earlier tests of this process may have
        // filled already: its gate refuses them whatever is kept.
        MP_SetWorkMemoryGate([] { return false; });
        EXPECT_EQ(MP_UI_SmoothMask(1, 6, 5, mask.data()), MP_OUTOFMEMORY);
        MP_SetWorkMemoryGate(nullptr);
    }
    // One comparison covers the refused calls above, because they all worked on this same mask.
    EXPECT_EQ(mask, before);
}

TEST_F(MaskOperations, SmoothingPresetsBlurBySize)
{
    // A preset is the unsigned blur at its radius and pass count; another
    // preset changes nothing.
    const int w = 300, h = 40; // the larger side 300: every preset at its minimum radius
    const Mask start = blockyMask(w, h, 5);
    struct Case { int preset, radius, passes; };
    // By the 210 divisor used below, 300 / 210 would give preset 0 a radius of about 1, so the
    // minimum of 6 applies.
    for (const Case &c : {Case{0, 6, 2}, Case{1, 18, 3}, Case{2, 36, 3}}) {
        Mask expected = start, actual = start;
        // The expected mask is blurred in place, with the same buffer as source and destination.
        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(c.radius, c.passes, w, h, expected.data(), expected.data(), 2, 2),
                  MP_SUCCESS);
        ASSERT_EQ(MP_UI_SmoothMask(c.preset, w, h, actual.data()), MP_SUCCESS);
        EXPECT_EQ(actual, expected) << "preset " << c.preset;
    }
    Mask other = start;
    EXPECT_EQ(MP_UI_SmoothMask(3, w, h, other.data()), MP_SUCCESS);
    EXPECT_EQ(other, start);
    // 7350 / 210 = 35: larger masks get larger radii.
    Mask wide = blockyMask(7350, 3, 6), expected = wide;
    MP_MT_BlurUnsignedShortBufferKernelSize(35, 2, 7350, 3, expected.data(), expected.data(), 2, 2);
    ASSERT_EQ(MP_UI_SmoothMask(0, 7350, 3, wide.data()), MP_SUCCESS);
    EXPECT_EQ(wide, expected);
}

TEST_F(MaskOperations, OverlayEntriesAndWindow)
{
    struct Case { int alpha; float gamma; int r, g, b; uint16_t value; uint32_t expected; const char *why; };
    // The expected words hold alpha in the top byte, then red, green and blue. For 0x80FF the high
    // byte is 128, so red is (128 x 255) >> 8 = 127, green 0 and blue (128 x 128) >> 8 = 64.
    const Case cases[] = {
        {0, 1.0f, 255, 255, 255, 65535, 0xFFFEFEFEu, "opaque; (255 x 255) >> 8 = 254 per channel"},
        {1, 1.0f, 255, 255, 255, 65535, 0xFFFEFEFEu, "alpha from the mask is not tinted"},
        {1, 1.0f, 255, 0, 128, 0x80FF, 0x807F0040u, "high byte 128: alpha 128, tinted grey"},
        {0, 1.0f, 255, 255, 255, 0x00FF, 0xFF000000u, "the low byte does not count"},
        {1, 0.0f, 256, 256, 256, 0x0100, 0xFDFCFCFCu, "gamma 0 is 0.001: 255 (1 / 255)^0.001 = 253; tint 256 is 255"},
        {1, 0.0f, 255, 255, 255, 0, 0u, "0 to any power above 0 stays 0"},
        {0, 2.0f, 255, 255, 255, 0x8000, 0xFF3F3F3Fu, "255 (128 / 255)^2 = 64.25 -> 64, tinted 63"},
    };
    for (const Case &c : cases) {
        // A start value other than 0 shows that a fully transparent pixel is written too, not
        // skipped.
        uint32_t picture = 0x12345678u;
        MP_MT_MaskToOverlay(1, 1, 0, 0, 1, 1, 1, 1, &c.value, &picture, c.alpha, c.gamma, c.r, c.g, c.b);
        EXPECT_EQ(picture, c.expected) << std::hex << c.value << ": " << c.why;
    }

    // A window reaching past the mask is clipped to it; picture rows keep the
    // caller's length, and a picture smaller than the window is not overrun.
    const int mw = 6, mh = 5;
    Mask mask((size_t)mw * mh);
    // The high byte of each value is its own index, so a picture pixel tells which mask pixel it
    // came from.
    for (int i = 0; i < mw * mh; ++i)
        mask[i] = (uint16_t)(i << 8);
    const uint32_t guard = 0xDEADBEEFu;
    std::vector<uint32_t> picture(8 * 4 + 16, guard);
    // Window x 3..9 (clipped to 6), y 2..9 (clipped to 5); the picture holds 2 rows of 8.
    MP_MT_MaskToOverlay(mw, mh, 3, 2, 9, 9, 8, 2, mask.data(), picture.data(), 1, 1.0f, 255, 255, 255);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 8; ++col) {
            const uint32_t got = picture[row * 8 + col];
            if (row < 2 && col < 3) {
                // Picture position (0, 0) shows mask column 3, row 2, which is index 15. The tint
                // makes it (15 x 255) >> 8 = 14, so the word is 0x0F0E0E0E.
                const uint32_t g = (uint32_t)((2 + row) * mw + 3 + col);
                const uint32_t t = (g * 255) >> 8;
                EXPECT_EQ(got, (g << 24) | (t << 16) | (t << 8) | t) << row << "," << col;
            } else {
                // Columns 3 to 7 lie past the clipped window and rows 2 and 3 past the stated
                // height. They keep the guard: the area outside is left alone, not cleared.
                EXPECT_EQ(got, guard) << row << "," << col;
            }
        }
    // A window wider than the picture row stops at the row's end.
    std::vector<uint32_t> narrow(2 * 2 + 4, guard);
    MP_MT_MaskToOverlay(mw, mh, 0, 0, mw, mh, 2, 2, mask.data(), narrow.data(), 1, 1.0f, 255, 255, 255);
    // The last pixel of the 2 x 2 picture must be drawn, while the four guards behind it stay.
    EXPECT_NE(narrow[3], guard);
    for (size_t i = 4; i < narrow.size(); ++i)
        EXPECT_EQ(narrow[i], guard) << i;
    // Nothing to draw into or from.
    MP_MT_MaskToOverlay(mw, mh, 0, 0, mw, mh, 0, 2, mask.data(), narrow.data(), 1, 1.0f, 255, 255, 255);
    // A picture of zero width and a missing mask must both simply return.
    MP_MT_MaskToOverlay(mw, mh, 0, 0, mw, mh, 2, 2, nullptr, narrow.data(), 1, 1.0f, 255, 255, 255);
}

TEST_F(MaskOperations, SameResultAtEveryThreadCount)
{
    const int w = 61, h = 47;
    const Mask start = masktest::NoiseMask(w, h, 21), other = masktest::NoiseMask(w, h, 22);
    // Wraps an operation so that each call works on a fresh copy of the start mask and returns its
    // bytes. Without the copy, a second run would start from the first run's result. The operation
    // is captured by value, so the returned callable does not depend on the parameter.
    const auto run = [&](const std::function<void(uint16_t *)> &op) {
        return [&, op] {
            Mask m = start;
            op(m.data());
            return testsupport::BytesOf(m);
        };
    };
    // The odd counts here and for the median include the copy back; the even count for the
    // dilation ends in the mask itself.
    EXPECT_TRUE(testsupport::SameAtThreadCounts(run([&](uint16_t *m) { MP_MT_CalcSPGrey16Erode(3, w, h, m); })));
    EXPECT_TRUE(testsupport::SameAtThreadCounts(run([&](uint16_t *m) { MP_MT_CalcSPGrey16Dilate(2, w, h, m); })));
    EXPECT_TRUE(testsupport::SameAtThreadCounts(run([&](uint16_t *m) { MP_MT_CalcGrey16Median(3, w, h, m); })));
    EXPECT_TRUE(testsupport::SameAtThreadCounts(run([&](uint16_t *m) { MP_MT_CalcSPGrey16Gamma(1.7f, w, h, m); })));
    EXPECT_TRUE(testsupport::SameAtThreadCounts(
        run([&](uint16_t *m) { MP_MT_CalcSPGrey16PasteBoolean(3, w, h, other.data(), m); })));
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
        // A new picture for each run starts at zero, so no pixels carry over from the run before.
        std::vector<uint32_t> picture((size_t)w * h);
        MP_MT_MaskToOverlay(w, h, 0, 0, w, h, w, h, start.data(), picture.data(), 1, 0.8f, 200, 100, 50);
        return testsupport::BytesOf(picture);
    }));
}

} // namespace MP_MaskOperations_test
