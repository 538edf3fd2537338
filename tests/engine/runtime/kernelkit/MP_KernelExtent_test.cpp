#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace MP_KernelExtent_test
{
namespace
{
std::unique_ptr<MP_Params> cleanRecord(float exponent)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->kernel_exponent = exponent;
    return params;
}

// Half-width at row offset dy.
int row(const MP_Params &p, int dy) { return p.lx[MP_MAX_KERNEL_HEIGHT + dy]; }
} // namespace

TEST(KernelWidths, FootprintRowsForKnownShapes)
{
    struct Case { int radius; float exponent; std::vector<int> halfWidths; int widest; };
    const Case cases[] = {
        {0, 4.0f, {1}, 1},                                   // one pixel
        {4, 2.0f, {5, 3, 3, 1, 1}, 5},                       // diamond; even widths 4 and 2 raised to 5 and 3
        {10, 4.0f, {11, 5, 3, 3, 1, 1, 1, 1, 1, 1, 1}, 11},  // concave star
        {3, 2.0f, {3, 1, 1, 1}, 3},                          // odd centre keeps the radius; in single
                                                             // precision 3 * (1 - 1/3) = 1.9999999 truncates to 1
    };
    for (const Case &c : cases) {
        auto p = cleanRecord(c.exponent);
        std::fill(std::begin(p->lx), std::end(p->lx), (int16_t)77); // must all be rewritten
        MP_calcKernelWidths(c.radius, p.get());
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " exponent " << c.exponent);
        for (int dy = 0; dy < (int)c.halfWidths.size(); ++dy) {
            EXPECT_EQ(row(*p, dy), c.halfWidths[dy]) << "dy " << dy;
            EXPECT_EQ(row(*p, -dy), c.halfWidths[dy]) << "dy " << -dy;
        }
        for (int dy = c.radius + 1; dy <= MP_MAX_KERNEL_HEIGHT; ++dy) {
            ASSERT_EQ(row(*p, dy), 0) << "dy " << dy;
            ASSERT_EQ(row(*p, -dy), 0) << "dy " << -dy;
        }
        EXPECT_EQ(p->lx_max, c.widest);
    }
}

TEST(KernelWidths, TableLimitsAndNegativeRadius)
{
    auto p = cleanRecord(4.0f);
    MP_calcKernelWidths(500, p.get());
    EXPECT_EQ(row(*p, 500), 1);
    EXPECT_EQ(row(*p, -500), 1);
    EXPECT_EQ(row(*p, 0), 501); // even centre raised by one
    EXPECT_EQ(p->lx_max, 501);

    struct Case { int radius; int expectedMax; };
    for (const Case &c : {Case{501, 501}, Case{100000, 501}, Case{-1, 0}, Case{-600, 0}}) {
        MP_calcKernelWidths(30, p.get()); // leaves a filled table behind
        MP_calcKernelWidths(c.radius, p.get());
        for (int16_t v : p->lx)
            ASSERT_EQ(v, 0) << "radius " << c.radius;
        EXPECT_EQ(p->lx_max, c.expectedMax) << "radius " << c.radius;
    }
}

// Whatever the shape: every row odd, mirrored, never wider than radius + 1,
// outermost row 1, rows never widen away from the centre.
TEST(KernelWidths, EveryShapeIsOddMirroredAndMonotonic)
{
    for (float exponent : {0.01f, 0.3f, 1.0f, 2.0f, 4.0f, 17.0f, 999.0f}) {
        for (int radius : {1, 2, 7, 64, 333, 499}) {
            auto p = cleanRecord(exponent);
            MP_calcKernelWidths(radius, p.get());
            SCOPED_TRACE(testing::Message() << "radius " << radius << " exponent " << exponent);
            int widest = 0;
            for (int dy = 0; dy <= radius; ++dy) {
                const int n = row(*p, dy);
                ASSERT_EQ(n % 2, 1) << "dy " << dy;
                ASSERT_EQ(n, row(*p, -dy)) << "dy " << dy;
                ASSERT_LE(n, radius + 1) << "dy " << dy;
                if (dy > 0) {
                    ASSERT_LE(n, row(*p, dy - 1)) << "dy " << dy;
                }
                widest = std::max(widest, n);
            }
            EXPECT_EQ(row(*p, radius), 1);
            EXPECT_EQ(p->lx_max, widest);
        }
    }
}

TEST(Loopstep, StepGrowsWithKernelSize)
{
    struct Case { int loopstep; int kernelsize; float multiplier; int expected; };
    const Case cases[] = {
        {1, 100, 17.5f, 6}, // 1 + 100 / 17
        {2, 16, 17.5f, 2},  // kernel smaller than the divisor: unchanged
        {3, 0, 8.0f, 3},
        {1, 100, 7.9f, 15}, // divisor truncates to 7
        {1, 100, 0.5f, 101}, // divisor below 1 counts as 1 instead of dividing by zero
        {1, 100, 0.0f, 101},
    };
    for (const Case &c : cases) {
        auto p = cleanRecord(4.0f);
        p->cpu_loopstep_mulitplier = c.multiplier;
        p->gpu_loopstep_mulitplier = 1000.0f; // the device twin's divisor is not ours
        EXPECT_EQ(MP_calcLoopstep(c.loopstep, c.kernelsize, p.get()), c.expected)
            << c.loopstep << ", " << c.kernelsize << ", " << c.multiplier;
    }
}

TEST(HDKernelPasses, BudgetByKernelGroupAndQuality)
{
    struct Case { const char *name; float slider; int expected; };
    const Case cases[] = {
        {"MP_calcPixelDeNoiseHD", 0.0f, 64},    // L = 1
        {"MP_calcPixelDeNoiseHD", 0.1f, 64},    // q = 1, L = 2
        {"MP_calcPixelDeNoiseLumHD", 0.25f, 32}, // q = 2, L = 3
        {"MP_calcPixelHDSharpen", 0.5f, 16},    // q = 4, L = 5
        {"MP_calcPixelDeNoiseLumIterHD", 0.75f, 8}, // q = 6, L = 7
        {"MP_calcPixelHDLumSharpen", 1.0f, 4},  // q = 9 thanks to the + 0.1
        {"MP_calcPixelDeNoiseLumUHD", 0.0f, 4}, // UHD: L >= 11 always
        {"MP_calcPixelUHDLumSharpen", 1.0f, 4},
        {"MP_calcPixelDeNoiseU2HD", 0.25f, 16}, // q = 13
        {"MP_calcPixelDeNoiseU2HD", 0.3f, 8},   // q = 15
        {"MP_calcPixelU2HDLumSharpen", 0.0f, 16},
        {"MP_calcPixelSharpen", 0.0f, 0},       // not a high-definition kernel
        {"MP_calcPixelDeNoiseHDX", 0.0f, 0},    // longer than every listed name
        {"MP_calcPixelDeNoise", 1.0f, 8},       // leading part of names in all groups: U2HD decides (q = 50)
        {"MP_calcPixelDeNoiseLum", 0.0f, 16},   // leading part of HD, UHD and U2HD names
        {"MP_calcPixelDeNoiseLumU", 0.0f, 16},  // matches UHD and U2HD
    };
    for (const Case &c : cases) {
        auto p = cleanRecord(4.0f);
        p->p[1][0] = c.slider;
        EXPECT_EQ(MP_calcHDKernelPasses(c.name, p.get()), c.expected) << c.name << " at " << c.slider;
    }
    auto p = cleanRecord(4.0f);
    EXPECT_EQ(MP_calcHDKernelPasses(nullptr, p.get()), 0);
}

} // namespace MP_KernelExtent_test
