// The weight-map dab, the box blur by parameters and the preview shrink.
#include "engine/hdr/MP_WeightMaps.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

namespace
{

using Plane = std::vector<int16_t>;

Plane RandomPlane(int width, int height, uint32_t seed, int low = -32767, int high = 32767)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> value(low, high);
    Plane plane((size_t)width * height);
    for (int16_t &v : plane)
        v = (int16_t)value(random);
    return plane;
}

MP_Params BlurRecord(float radius, float passes)
{
    MP_Params params{};
    params.p[0][0] = radius;
    params.p[1][0] = passes;
    return params;
}

// --- dab --------------------------------------------------------------------

TEST(ApplyWeightBrush, ParabolicDabClippedToThePlane)
{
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
    Plane plane = RandomPlane(w, h, 5, -20000, 20000);
    Plane expected = plane;
    MP_ApplyWeightBrush(w, h, x, y, plane.data(), radius, strength);
    const int r = 7, cx = 3, cy = 8;
    const double K = (double)strength / ((double)radius * radius) * 32767.0;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const int dy = py - cy, dx = px - cx;
            if (std::abs(dy) > r || std::abs(dx) > (int)sqrtf((float)(r * r - dy * dy)))
                continue;
            const int add = (int)((double)(r * r - dy * dy - dx * dx) * K);
            int16_t &v = expected[(size_t)py * w + px];
            v = (int16_t)std::clamp(v + add, -32767, 32767);
        }
    EXPECT_EQ(expected, plane);
}

// --- box blur ---------------------------------------------------------------

// The blur written from its description: per pass the horizontal then the
// vertical window of 2n + 1 clamped samples, ((65536 / (2n + 1)) x (S >> 8)) >> 8.
Plane ReferenceBlur(Plane plane, int w, int h, int n, int passes)
{
    for (int pass = 0; pass < passes; ++pass) {
        n = std::min(n, w - 1);
        const int64_t e = 65536 / (2 * n + 1);
        Plane temp(plane.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int64_t s = 0;
                for (int k = x - n; k <= x + n; ++k)
                    s += plane[(size_t)y * w + std::clamp(k, 0, w - 1)];
                temp[(size_t)y * w + x] = (int16_t)((e * (s >> 8)) >> 8);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int64_t s = 0;
                for (int k = y - n; k <= y + n; ++k)
                    s += temp[(size_t)std::clamp(k, 0, h - 1) * w + x];
                plane[(size_t)y * w + x] = (int16_t)((e * (s >> 8)) >> 8);
            }
    }
    return plane;
}

TEST(BoxBlurByParams, ConstantPlanesLoseTheDroppedBits)
{
    // 1000: 3000 >> 8 = 11, x 21845 >> 8 = 938 across; 2814 >> 8 = 10 gives
    // 853 down. -100: -300 >> 8 = -2 gives -171 across, then -256 down.
    for (const auto &[value, expected] : {std::pair<int16_t, int16_t>{1000, 853}, {-100, -256}}) {
        Plane plane(12 * 7, value);
        const MP_Params params = BlurRecord(1.0f, 1.0f);
        ASSERT_EQ(MP_SUCCESS, MP_BoxBlurByParams(12, 7, plane.data(), plane.data(), 2, 2, &params));
        EXPECT_EQ(Plane(12 * 7, expected), plane) << value;
    }
}

TEST(BoxBlurByParams, AgreesWithTheDescription)
{
    struct Case
    {
        const char *why;
        int w, h;
        float radius, passes;
        int n, count; // pass radius and passes the description gives
    } cases[] = {
        {"two passes of 3, compounding", 19, 13, 7.0f, 2.0f, 3, 2},
        {"the weight-map smoothing: total radius over two passes", 40, 30, 9.5f, 2.0f, 4, 2},
        {"a plane 5 wide cuts radius 7 to 4", 5, 9, 7.0f, 1.0f, 4, 1},
        {"a radius taller than the plane repeats the last rows", 30, 3, 6.0f, 1.0f, 6, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const Plane source = RandomPlane(c.w, c.h, 11);
        const MP_Params params = BlurRecord(c.radius, c.passes);
        Plane inPlace = source, outOfPlace((size_t)c.w * c.h, 0);
        ASSERT_EQ(MP_SUCCESS, MP_BoxBlurByParams(c.w, c.h, inPlace.data(), inPlace.data(), 2, 2, &params));
        ASSERT_EQ(MP_SUCCESS, MP_BoxBlurByParams(c.w, c.h, source.data(), outOfPlace.data(), 2, 2, &params));
        const Plane expected = ReferenceBlur(source, c.w, c.h, c.n, c.count);
        EXPECT_EQ(expected, inPlace);
        EXPECT_EQ(expected, outOfPlace);
    }
}

TEST(BoxBlurByParams, WritesNothingWithoutARadiusOrMemory)
{
    const int w = 9, h = 6;
    const Plane source = RandomPlane(w, h, 3);
    const Plane untouched((size_t)w * h, 1234);
    Plane destination = untouched;
    // Radius 1 over 2 passes: n = 0.
    MP_Params params = BlurRecord(1.0f, 2.0f);
    EXPECT_EQ(MP_SUCCESS, MP_BoxBlurByParams(w, h, source.data(), destination.data(), 2, 2, &params));
    EXPECT_EQ(untouched, destination);
    params = BlurRecord(4.0f, 0.0f);
    EXPECT_EQ(MP_SUCCESS, MP_BoxBlurByParams(w, h, source.data(), destination.data(), 2, 2, &params));
    EXPECT_EQ(untouched, destination);

    params = BlurRecord(4.0f, 2.0f);
    for (int allowed = 0; allowed < 2; ++allowed) {
        const testalloc::FailNothrowArrays fail(allowed);
        EXPECT_EQ(MP_OUTOFMEMORY, MP_BoxBlurByParams(w, h, source.data(), destination.data(), 2, 2, &params));
    }
    EXPECT_EQ(untouched, destination);
    EXPECT_EQ(MP_ZEROPOINTER, MP_BoxBlurByParams(w, h, source.data(), destination.data(), 2, 2, nullptr));
}

TEST(BoxBlurByParams, ExposuresBlurOnSeveralThreadsAtOnce)
{
    // One plane per alignment thread, as the exposure series smooths them.
    const int w = 160, h = 120, threads = 6;
    const MP_Params params = BlurRecord(30.0f, 2.0f);
    std::vector<Plane> expected, planes;
    for (int i = 0; i < threads; ++i) {
        planes.push_back(RandomPlane(w, h, 20 + i));
        expected.push_back(planes.back());
        MP_BoxBlurByParams(w, h, expected.back().data(), expected.back().data(), 2, 2, &params);
    }
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back([&, i] {
            for (int round = 0; round < 3; ++round) {
                Plane p = planes[i];
                MP_BoxBlurByParams(w, h, p.data(), p.data(), 2, 2, &params);
                if (round == 2)
                    planes[i] = p;
            }
        });
    for (std::thread &t : workers)
        t.join();
    EXPECT_EQ(expected, planes);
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
    MP_ScalePreviewRegion(dw, dh, dw, sw, sh, 0, 0, sw, sh, source.data(), destination.data());
    for (int i = 0; i < dh; ++i)
        for (int j = 0; j < dw; ++j) {
            const int xa = std::max(4 * j - 2, 0), xb = 4 * j + 2;
            const int ya = std::max(4 * i - 2, 0), yb = 4 * i + 2;
            int64_t sum = 0;
            for (int y = ya; y <= yb; ++y)
                for (int x = xa; x <= xb; ++x)
                    sum += source[(size_t)y * sw + x];
            const float count = (float)((xb - xa + 1) * (yb - ya + 1));
            ASSERT_EQ((int16_t)(int)((1.0f / count) * (float)sum), destination[(size_t)i * dw + j]) << j << "," << i;
        }
}

TEST(ScalePreviewRegion, StrideAndBoxesOutsideTheSource)
{
    const int sw = 8, sh = 8;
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
    MP_ScalePreviewRegion(3, 2, 2, sw, sh, 0, 0, sw, sh, source.data(), destination.data());
    EXPECT_EQ((Plane{0, 0, 0, 77, 77, 0, 0, 0, 77, 77}), destination);
}

} // namespace
