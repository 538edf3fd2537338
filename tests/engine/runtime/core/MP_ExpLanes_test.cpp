// The run exponential against MP_Exp, bit for bit: over every float the
// layer blends' soft limits can hand it (0..1), and over the values outside
// that range, which must take MP_Exp's way.
#include "engine/runtime/core/MP_ExpLanes.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Simd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

namespace MP_ExpLanes_test
{
namespace
{
uint32_t Bits(float v)
{
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}
float FromBits(uint32_t b)
{
    float v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

// Every float from +0 to 1 (about 1.07 billion), in blocks of a few thousand
// per call, spread over the processor's threads; the number of values whose
// bits differ from MP_Exp's.
int64_t MismatchesFromZeroToOne()
{
    constexpr uint32_t kEnd = 0x3F800000u + 1; // past the bits of 1.0f
    constexpr uint32_t kBlock = 4096;
    const int threads = (int)std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::atomic<uint32_t> next{0};
    std::atomic<int64_t> mismatches{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            std::vector<float> a(kBlock), out(kBlock);
            int64_t own = 0;
            for (uint32_t begin; (begin = next.fetch_add(kBlock)) < kEnd;) {
                const int count = (int)std::min(kBlock, kEnd - begin);
                for (int i = 0; i < count; ++i)
                    a[i] = FromBits(begin + (uint32_t)i);
                MP_ExpNegativeRun(a.data(), out.data(), count);
                for (int i = 0; i < count; ++i)
                    own += Bits(out[i]) != Bits(MP_Exp(-a[i]));
            }
            mismatches += own;
        });
    for (std::thread &t : pool)
        t.join();
    return mismatches.load();
}

TEST(ExpLanes, EveryFloatFromZeroToOneGivesMP_ExpsBits)
{
    ASSERT_TRUE(MP_UseAvx2() || !MP_CpuHasAvx2());
    EXPECT_EQ(MismatchesFromZeroToOne(), 0);
}

// Values outside 0..1 (and the edges) mixed into groups of four with values
// inside, at every position and run length, with and without AVX2, also in
// place: each must come out as MP_Exp gives it.
TEST(ExpLanes, ValuesOutsideTheRangeTakeMP_ExpsWay)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float odd[] = {
        -0.0f, 0.0f, std::numeric_limits<float>::denorm_min(), 1e-30f, 1.0f,
        std::nextafter(1.0f, 2.0f), // just outside: MP_Exp
        2.0f, 88.0f, 104.0f,        // the float result underflows to 0
        -1.0f, -0.5f, -88.0f, -89.0f, // growing; overflows to infinity
        inf, -inf, std::numeric_limits<float>::quiet_NaN(),
    };
    for (const bool avx2 : {true, false}) {
        MP_SetAvx2Allowed(avx2);
        for (const float v : odd)
            for (int count = 1; count <= 9; ++count)
                for (int at = 0; at < count; ++at) {
                    std::vector<float> a(count), out(count);
                    for (int i = 0; i < count; ++i)
                        a[i] = i == at ? v : 0.1f * (float)i;
                    MP_ExpNegativeRun(a.data(), out.data(), count);
                    std::vector<float> inPlace = a;
                    MP_ExpNegativeRun(inPlace.data(), inPlace.data(), count);
                    for (int i = 0; i < count; ++i) {
                        const uint32_t expected = Bits(MP_Exp(-a[i]));
                        ASSERT_EQ(Bits(out[i]), expected)
                            << "value " << a[i] << " at " << i << " of " << count << (avx2 ? "" : " without AVX2");
                        ASSERT_EQ(Bits(inPlace[i]), expected) << "in place, value " << a[i];
                    }
                }
    }
    MP_SetAvx2Allowed(true);
}
} // namespace
} // namespace MP_ExpLanes_test
