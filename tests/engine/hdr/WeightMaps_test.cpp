// The weight-map dab and the preview shrink.
#include "engine/hdr/MP_WeightMaps.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

namespace WeightMaps_test
{
namespace
{

using Plane = std::vector<int16_t>;

// The default range leaves out -32768, which the dab's lower limit of -32767 never produces. The
// tests derive their expected values from the plane itself, so the exact random sequence does not
// matter.
Plane RandomPlane(int width, int height, uint32_t seed, int low = -32767, int high = 32767)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> value(low, high);
    Plane plane((size_t)width * height);
    for (int16_t &v : plane)
        v = (int16_t)value(random);
    return plane;
}

// --- dab --------------------------------------------------------------------

TEST(ApplyWeightBrush, ParabolicDabClippedToThePlane)
{
    // The dab adds (r^2 - d^2) x strength / radius^2 x 32767. For radius 10 and strength -1 the
    // factor is -327.67: the centre gets 100 of them, one pixel away 99, which is -32439.33 and is
    // cut to -32439, and at distance 10 nothing is left.
    struct Case
    {
        const char *why;
        float x, y, radius, strength;
        int16_t start;
        int px, py;       // probed pixel
        int16_t expected; // its value after the dab
    } cases[] = {
        {"full strength lowers the centre by 32767", 20, 20, 10, -1, 0, 20, 20, -32767},
        {"one pixel off the centre: 99 x -327.67", 20, 20, 10, -1, 0, 21, 20, -32439},
        {"distance 10 is the rim", 20, 20, 10, -1, 0, 30, 20, 0},
        {"distance 10 down", 20, 20, 10, -1, 0, 20, 10, 0},
        {"sums stop at -32767, not -32768", 20, 20, 10, -1, -30000, 20, 20, -32767},
        {"strength is limited to 1: 99 x 327.67, not twice that", 20, 20, 10, 2, 0, 21, 20, 32439},
        {"centre 5 pixels off the left edge still paints: 75 x -327.67", -5, 15, 10, -1, 0, 0, 15, -24575},
        {"radius below 1 changes nothing", 20, 20, 0.9f, -1, 7, 20, 20, 7},
        {"a disc wholly outside changes nothing", -11, 20, 10, -1, 7, 0, 20, 7},
        {"a centre that is not a number changes nothing", NAN, 20, 10, -1, 7, 20, 20, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // A disc of radius 10 around (20, 20) spans rows 10 to 30, so it just touches the last row
        // of the plane and is not clipped.
        const int w = 41, h = 31;
        Plane plane((size_t)w * h, c.start);
        MP_ApplyWeightBrush(w, h, c.x, c.y, plane.data(), c.radius, c.strength);
        EXPECT_EQ(c.expected, plane[(size_t)c.py * w + c.px]);
    }
}

TEST(ApplyWeightBrush, MatchesTheDiscFormulaEverywhere)
{
    // Non-integer centre and radius: the rim uses trunc(radius), the height
    // the exact radius.
    const int w = 23, h = 17;
    const float x = 3.7f, y = 8.2f, radius = 7.6f, strength = -0.4f;
    // With starts within 20000 of zero and a largest change of about -11119, no sum reaches the
    // limit, so this test compares the shape of the dab and not its clamping.
    Plane plane = RandomPlane(w, h, 5, -20000, 20000);
    // Copied before the call, because the dab works in place.
    Plane expected = plane;
    MP_ApplyWeightBrush(w, h, x, y, plane.data(), radius, strength);
    // Centre and radius with their fractions dropped: 7.6, 3.7 and 8.2 become 7, 3 and 8. Columns
    // -4 to -1 of the disc fall outside the plane.
    const int r = 7, cx = 3, cy = 8;
    // Divides by the exact 7.6 squared, 57.76, which gives about -226.9 for each unit of height.
    // Using 7 squared here would make the dab too strong.
    const double K = (double)strength / ((double)radius * radius) * 32767.0;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const int dy = py - cy, dx = px - cx;
            // The half width of a row is truncated as well: three rows from the centre it is
            // sqrt(40), about 6.3, so 6 columns on each side.
            if (std::abs(dy) > r || std::abs(dx) > (int)sqrtf((float)(r * r - dy * dy)))
                continue;
            // The fraction is dropped towards zero before the sum, so the change does not depend
            // on the value already in the plane.
            const int add = (int)((double)(r * r - dy * dy - dx * dx) * K);
            int16_t &v = expected[(size_t)py * w + px];
            v = (int16_t)std::clamp(v + add, -32767, 32767);
        }
    EXPECT_EQ(expected, plane);
}

// --- preview shrink ----------------------------------------------------------

TEST(ScalePreviewRegion, AveragesSmallBoxesAtTheCellStarts)
{
    // 4000 x 3000 to 1000 x 750: cells of 4, boxes of 5 x 5 (hx = hy = 2)
    // centred on every fourth source pixel, cut at the top and left edges.
    const int sw = 4000, sh = 3000, dw = 1000, dh = 750;
    Plane source((size_t)sw * sh);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            source[(size_t)y * sw + x] = (int16_t)((x * 7 + y * 13) % 4001 - 2000);
    Plane destination((size_t)dw * dh, 0);
    // The region is the whole source and the stride equals the width, so the rows lie without
    // gaps.
    MP_ScalePreviewRegion(dw, dh, dw, sw, sh, 0, 0, sw, sh, source.data(), destination.data());
    for (int i = 0; i < dh; ++i)
        for (int j = 0; j < dw; ++j) {
            // Only the low side needs a limit: the last box ends at column 4 x 999 + 2 = 3998 and
            // the last row of boxes at 2998, both inside the source.
            const int xa = std::max(4 * j - 2, 0), xb = 4 * j + 2;
            const int ya = std::max(4 * i - 2, 0), yb = 4 * i + 2;
            int64_t sum = 0;
            for (int y = ya; y <= yb; ++y)
                for (int x = xa; x <= xb; ++x)
                    sum += source[(size_t)y * sw + x];
            // 25 pixels for an inner box, 15 along the top or left edge and 9 in the corner, where
            // columns and rows 0 to 2 remain.
            const float count = (float)((xb - xa + 1) * (yb - ya + 1));
            // Multiplies by the float reciprocal and then truncates, in this order, because the
            // comparison is exact and a plain division could round differently.
            ASSERT_EQ((int16_t)(int)((1.0f / count) * (float)sum), destination[(size_t)i * dw + j]) << j << "," << i;
        }
}

TEST(ScalePreviewRegion, StrideAndBoxesOutsideTheSource)
{
    const int sw = 8, sh = 8;
    // A constant source gives the same average for any box, so the result shows which cells were
    // written and not how they were weighted.
    const Plane source((size_t)sw * sh, -300);
    // Stride 5 for 3 columns: the gap columns stay as they were.
    Plane destination(5 * 2, 77);
    MP_ScalePreviewRegion(3, 2, 5, sw, sh, 0, 0, sw, sh, source.data(), destination.data());
    EXPECT_EQ((Plane{-300, -300, -300, 77, 77, -300, -300, -300, 77, 77}), destination);
    // A region right of the source: every box is empty and gives 0.
    MP_ScalePreviewRegion(3, 2, 5, sw, sh, 100, 0, 108, sh, source.data(), destination.data());
    EXPECT_EQ((Plane{0, 0, 0, 77, 77, 0, 0, 0, 77, 77}), destination);
    // No destination size, or a stride that would overlap the rows: nothing
    // written.
    MP_ScalePreviewRegion(0, 2, 5, sw, sh, 0, 0, sw, sh, source.data(), destination.data());
    MP_ScalePreviewRegion(3, 2, -5, sw, sh, 0, 0, sw, sh, source.data(), destination.data());
    // A stride of 2 is shorter than the 3 columns, so the second row would begin inside the first.
    MP_ScalePreviewRegion(3, 2, 2, sw, sh, 0, 0, sw, sh, source.data(), destination.data());
    // The zeros and gaps of the previous call are still there; a call that went ahead would have
    // put -300 into some of them.
    EXPECT_EQ((Plane{0, 0, 0, 77, 77, 0, 0, 0, 77, 77}), destination);
}

} // namespace

} // namespace WeightMaps_test
