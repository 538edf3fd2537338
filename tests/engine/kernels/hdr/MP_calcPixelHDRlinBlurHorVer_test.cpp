// The HDR linear blur: fixed-point loss on flat planes, the even offset
// window against a slow reference with clamped and wrapped rows, the split of
// the radius over the passes, wide windows and what it does with nothing to
// blur or no memory.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace MP_calcPixelHDRlinBlurHorVer_test
{
namespace
{

using Plane = std::vector<uint16_t>;

MP_Params Record(float radius, float passes)
{
    MP_Params params{};
    params.p[0][0] = radius;
    params.p[1][0] = passes;
    return params;
}

Plane RandomPlane(int width, int height, uint32_t seed)
{
    // The fixed seed repeats the plane on every run. The standard fixes the mt19937 sequence but
    // not how uniform_int_distribution maps it, so values may differ between libraries; the tests
    // compare with Reference and not with stored numbers.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> value(0, 65535);
    Plane plane((size_t)width * height);
    for (uint16_t &v : plane)
        v = (uint16_t)value(random);
    return plane;
}

int Blur(int w, int h, Plane &source, Plane &destination, float radius, float passes)
{
    MP_Params params = Record(radius, passes);
    return MP_calcPixelHDRlinBlurHorVer(w, h, source.data(), destination.data(), 2, 2, &params);
}

class HDRlinBlur : public ::testing::Test
{
protected:
    // The panorama mode is set by a call of its own and not through the record, so it would
    // outlast a test. It is reset on both sides so that no test depends on the order of the run.
    void SetUp() override { MP_UI_SetPanoramaMode(0); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

// The blur written from its description: 2c samples x - c + 1 .. x + c
// across (wrapped or clamped), then rows y - c + 1 .. y + c (clamped),
// ((S >> 8) x trunc(65536 / 2c)) >> 8 each time; later passes read the result.
Plane Reference(Plane plane, int w, int h, int c, int passes, bool wrap)
{
    for (int pass = 0; pass < passes; ++pass) {
        // The cut holds for the later passes too, as c itself changes. It needs w of at least 2:
        // at w = 1, c would be 0 and the next line would divide by zero.
        c = std::min(c, w - 1);
        // The truncated factor loses a little light. For c = 3 it is 10922, and six samples of
        // 65535 give 393210 >> 8 = 1535, then 1535 x 10922 >> 8 = 65489.
        const int64_t f = 65536 / (2 * c);
        Plane temp(plane.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int64_t s = 0;
                for (int k = x - c + 1; k <= x + c; ++k) {
                    // C++ keeps the sign in %, so w is added before the second %: for w = 7, k =
                    // -1 gives -1, then 6, the last column.
                    const int col = wrap ? ((k % w) + w) % w : std::clamp(k, 0, w - 1);
                    s += plane[(size_t)y * w + col];
                }
                temp[(size_t)y * w + x] = (uint16_t)(((s >> 8) * f) >> 8);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Rows are clamped in both modes. With h = 4, c = 6 and y = 0 the twelve samples
                // are row 0 six times, rows 1 and 2 once each and row 3 four times.
                int64_t s = 0;
                for (int k = y - c + 1; k <= y + c; ++k)
                    s += temp[(size_t)std::clamp(k, 0, h - 1) * w + x];
                plane[(size_t)y * w + x] = (uint16_t)(((s >> 8) * f) >> 8);
            }
    }
    return plane;
}

TEST_F(HDRlinBlur, FlatPlanesComeOutSlightlyLow)
{
    // F(V) = ((2c V >> 8) x trunc(65536 / 2c)) >> 8, once across, once down.
    for (const auto &[c, expected] : {std::pair<float, uint16_t>{1.0f, 65408}, {2.0f, 65472}}) {
        // For c = 1: 131070 >> 8 = 511, and 511 x 32768 >> 8 = 65408. The second direction gives
        // 511 again, so the value stays; 65472 for c = 2 is stable in the same way.
        Plane plane(10 * 6, 65535), out(10 * 6, 0);
        ASSERT_EQ(MP_SUCCESS, Blur(10, 6, plane, out, c, 1.0f));
        EXPECT_EQ(Plane(10 * 6, expected), out) << "c = " << c;
    }
}

TEST_F(HDRlinBlur, AgreesWithTheDescription)
{
    struct Case
    {
        const char *why;
        int w, h;
        float radius, passes;
        // The half window and pass count expected from radius and passes, written by hand so that
        // the split itself is tested and not recomputed.
        int c, count;
        bool wrap;
    } cases[] = {
        {"radius 10 over 3 passes: three passes of c = 3", 23, 17, 10.0f, 3.0f, 3, 3, false},
        {"wrapped rows", 23, 17, 10.0f, 3.0f, 3, 3, true},
        {"c at the width is cut to width - 1", 7, 12, 9.0f, 1.0f, 6, 1, false},
        {"wrapped, the window covers almost two turns", 7, 12, 9.0f, 1.0f, 6, 1, true},
        {"c beyond the height repeats the last row", 30, 4, 6.0f, 1.0f, 6, 1, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.why);
        MP_UI_SetPanoramaMode(k.wrap ? 1 : 0);
        Plane source = RandomPlane(k.w, k.h, 17);
        const Plane expected = Reference(source, k.w, k.h, k.c, k.count, k.wrap);
        Plane out((size_t)k.w * k.h, 0);
        ASSERT_EQ(MP_SUCCESS, Blur(k.w, k.h, source, out, k.radius, k.passes));
        EXPECT_EQ(expected, out);
        // This call has to come last, because it overwrites the source. The expected plane was
        // made earlier, from a copy.
        ASSERT_EQ(MP_SUCCESS, Blur(k.w, k.h, source, source, k.radius, k.passes));
        EXPECT_EQ(expected, source) << "in place";
    }
}

TEST_F(HDRlinBlur, ABrightFirstColumnWrapsOnlyInPanoramaMode)
{
    const int w = 20, h = 5;
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        Plane plane((size_t)w * h, 0), out((size_t)w * h, 0);
        for (int y = 0; y < h; ++y)
            plane[(size_t)y * w] = 65535;
        // With c = 2, column 19 sums columns 18 to 21, and column 20 wraps to 0. That one bright
        // sample leaves 255 x 16384 >> 8 = 16320 in panorama mode, against 0 when clamped.
        ASSERT_EQ(MP_SUCCESS, Blur(w, h, plane, out, 2.0f, 1.0f));
        if (panorama)
            EXPECT_GT(out[w - 1], 0) << "column 0 reaches the last columns";
        else
            EXPECT_EQ(0, out[w - 1]);
        EXPECT_GT(out[0], 0);
    }
}

TEST_F(HDRlinBlur, WideWindowsKeepTheirSums)
{
    // 2c x 65535 passes 2^31 from c = 16384: 32-bit sums would wrap.
    const int w = 40001, c = 20000;
    Plane plane(w, 65535), out(w, 0);
    ASSERT_EQ(MP_SUCCESS, Blur(w, 1, plane, out, (float)c, 1.0f));
    // The factor truncates to 65536 / 40000 = 1, so the loss is large: 65535 becomes 39999 across
    // and 24413 down. The int64_t argument keeps the product in 64 bits.
    auto F = [&](int64_t v) { return (((2 * c * v) >> 8) * (65536 / (2 * c))) >> 8; };
    EXPECT_EQ(Plane(w, (uint16_t)F(F(65535))), out);
}

TEST_F(HDRlinBlur, CopiesWhenThereIsNothingToBlurAndFailsCleanly)
{
    Plane narrow = RandomPlane(1, 9, 2), out(9, 0);
    EXPECT_EQ(MP_SUCCESS, Blur(1, 9, narrow, out, 5.0f, 1.0f));
    EXPECT_EQ(narrow, out) << "one pixel wide";

    Plane source = RandomPlane(8, 6, 3);
    // Neither pair leaves a whole sample to blur with: radius 1 split over two passes is below 1,
    // and the other has no passes. Both must still fill the destination and report success.
    for (const auto &[radius, passes] : {std::pair<float, float>{1.0f, 2.0f}, {4.0f, 0.0f}}) {
        Plane copy(48, 0);
        EXPECT_EQ(MP_SUCCESS, Blur(8, 6, source, copy, radius, passes));
        EXPECT_EQ(source, copy) << radius << " over " << passes;
    }

    const Plane untouched(48, 1234);
    Plane destination = untouched;
    // Radius 4 over 2 passes is a real blur, unlike the pairs above, so work memory is needed. The
    // guard lives for one round, and the destination is checked after both failures.
    for (int allowed = 0; allowed < 2; ++allowed) {
        const testalloc::FailNothrowArrays fail(allowed);
        EXPECT_EQ(MP_OUTOFMEMORY, Blur(8, 6, source, destination, 4.0f, 2.0f));
    }
    EXPECT_EQ(untouched, destination);
}

} // namespace

} // namespace MP_calcPixelHDRlinBlurHorVer_test
