// The box blur by parameters: the description's arithmetic, empty radii,
// failed memory and several alignment threads at once.
#include "engine/runtime/blur/MP_BoxBlurByParams.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

namespace MP_BoxBlurByParams_test
{
namespace
{

using Plane = std::vector<int16_t>;

// The fixed seed makes a run repeatable, and expectations are computed from the same plane, so no
// sample values are stored here. The default range leaves out -32768.
Plane RandomPlane(int width, int height, uint32_t seed, int low = -32767, int high = 32767)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> value(low, high);
    Plane plane((size_t)width * height);
    for (int16_t &v : plane)
        v = (int16_t)value(random);
    return plane;
}

// The radius is the total over all passes, not the radius of one: 7 over 2 passes blurs with 3
// each time. Every other field of the record is zero.
MP_Params BlurRecord(float radius, float passes)
{
    MP_Params params{};
    params.p[0][0] = radius;
    params.p[1][0] = passes;
    return params;
}

// The blur written from its description: per pass the horizontal then the
// vertical window of 2n + 1 clamped samples, ((65536 / (2n + 1)) x (S >> 8)) >> 8.
Plane ReferenceBlur(Plane plane, int w, int h, int n, int passes)
{
    for (int pass = 0; pass < passes; ++pass) {
        // Only the width limits the radius. A plane 3 rows high keeps a radius of 6, and the clamp
        // in the vertical loop then repeats its first and last rows.
        n = std::min(n, w - 1);
        // The division drops its remainder, so a window of 3 gets 21845 and a window of 7 gets
        // 9362. Together with the shifts below this makes results drift downwards, which the blur
        // under test has to reproduce bit for bit.
        const int64_t e = 65536 / (2 * n + 1);
        Plane temp(plane.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int64_t s = 0;
                for (int k = x - n; k <= x + n; ++k)
                    s += plane[(size_t)y * w + std::clamp(k, 0, w - 1)];
                // Negative sums rely on the arithmetic shift, which rounds towards minus infinity:
                // -300 >> 8 is -2, not -1.
                temp[(size_t)y * w + x] = (int16_t)((e * (s >> 8)) >> 8);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int64_t s = 0;
                // The vertical half reads only temp, so overwriting plane row by row cannot feed
                // back into later windows.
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
        // With equal samples the clamped edges change nothing, so one expected value holds for the
        // whole plane.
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
        // Written out by hand rather than derived from radius and passes, so the split itself is
        // tested: 9.5 over 2 passes is 4.75, cut to 4.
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
        // With two passes the second must read the first one's result even when source and
        // destination differ, hence both ways of calling.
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
    // Success here does not mean the destination holds a picture: with nothing to blur, the source
    // is not copied across either.
    EXPECT_EQ(MP_SUCCESS, MP_BoxBlurByParams(w, h, source.data(), destination.data(), 2, 2, &params));
    EXPECT_EQ(untouched, destination);
    params = BlurRecord(4.0f, 0.0f);
    EXPECT_EQ(MP_SUCCESS, MP_BoxBlurByParams(w, h, source.data(), destination.data(), 2, 2, &params));
    EXPECT_EQ(untouched, destination);

    params = BlurRecord(4.0f, 2.0f);
    // The call has to report the failure whether the first or the second array allocation is
    // refused, and must not have touched the destination by then.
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
        // These results come from the same function, run one call at a time. The test therefore
        // shows that concurrent calls don't disturb each other, while the arithmetic is checked
        // above.
        MP_BoxBlurByParams(w, h, expected.back().data(), expected.back().data(), 2, 2, &params);
    }
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back([&, i] {
            for (int round = 0; round < 3; ++round) {
                // Every round starts from the unblurred plane, because planes[i] is replaced only
                // in the last one. Each thread touches just its own element and the vector keeps
                // its size, so no lock is needed.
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

} // namespace

} // namespace MP_BoxBlurByParams_test
