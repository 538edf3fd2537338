// Six-point cubic spline: identity, clamping, the constant shortcut, the end
// knot, coinciding knots, and agreement of the three entry points.
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace MP_Splines_test
{
namespace
{
// Checks a cubic curve through six points by comparing the ways to obtain it: a single value at x,
// a table of 65536 entries over 0..1, and stored segment coefficients evaluated by hand. Two
// constant point sets feed most cases, one whose answer is known in advance and one that
// overshoots. Spline and Table unpack a point set into the long argument lists, so a test only
// names its points and the x or the range it wants.
struct Points
{
    float x[6];
    float y[6];
};

// y = x through (0.2, 0.4, 0.6, 0.8) and the fixed end knots.
const Points kIdentity = {{-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f}, {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f}};
// A bump that overshoots 1 between the middle knots.
const Points kBump = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.3f, 1.0f, 1.0f, 0.3f, 0.0f}};

float Spline(const Points &p, float x, int clamp)
{
    return MP_cubicSpline(x, p.x[0], p.x[1], p.x[2], p.x[3], p.x[4], p.x[5], p.y[0], p.y[1], p.y[2], p.y[3],
                          p.y[4], p.y[5], clamp);
}

// Entry i stands for x = i / 65535. Only entries first to end - 1 are filled; the others keep -5,
// which no clamped entry can hold.
std::vector<float> Table(const Points &p, int first = 0, int end = 65536)
{
    std::vector<float> t(65536, -5.0f);
    MP_calcSplineTable(first, end, t.data(), p.x[0], p.x[1], p.x[2], p.x[3], p.x[4], p.x[5], p.y[0], p.y[1],
                       p.y[2], p.y[3], p.y[4], p.y[5]);
    return t;
}

TEST(CubicSpline, IdentityPointsGiveTheIdentity)
{
    const std::vector<float> t = Table(kIdentity);
    // Entry 32768 is 32768 / 65535 = 0.50000763 rather than 0.5, because entry 65535 has to land
    // on x = 1.
    EXPECT_NEAR(t[32768], 0.50000763f, 2e-6f);
    EXPECT_NEAR(t[0], 0.0f, 1e-6f);
    EXPECT_NEAR(t[65535], 1.0f, 2e-6f);
    for (float x : {0.0f, 0.1f, 0.33f, 0.5f, 0.77f, 0.95f})
        EXPECT_NEAR(Spline(kIdentity, x, 0), x, 2e-6f) << "x " << x;
}

TEST(CubicSpline, EqualValuesReturnAtOnceUnclamped)
{
    // 1.5 lies above the clamp limit, so getting it back with clamp = 1 shows that equal values
    // return before the clamp applies.
    const Points flat = {{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f}};
    EXPECT_EQ(Spline(flat, 0.3f, 1), 1.5f);
    EXPECT_EQ(Spline(flat, -3.0f, 1), 1.5f);
}

TEST(CubicSpline, TableClampsWhileUnclampedEvaluationOvershoots)
{
    EXPECT_GT(Spline(kBump, 0.5f, 0), 1.0f);
    EXPECT_EQ(Spline(kBump, 0.5f, 1), 1.0f);
    const std::vector<float> t = Table(kBump);
    for (int i = 0; i < 65536; ++i)
        ASSERT_TRUE(t[i] >= 0.0f && t[i] <= 1.0f) << "entry " << i << " = " << t[i];
    EXPECT_EQ(t[32768], 1.0f);
}

TEST(CubicSpline, AtAndBeyondTheEndKnotTheLastValue)
{
    Points p = kBump;
    // The bump's own last value is 0; 0.25 cannot be mistaken for a curve that merely ran down to
    // zero. The end knot is 1.01 even though p.x[5] is 1.0.
    p.y[5] = 0.25f;
    EXPECT_EQ(Spline(p, 1.01f, 0), 0.25f);
    EXPECT_EQ(Spline(p, 7.0f, 0), 0.25f);
}

TEST(CubicSpline, TableFilledInRangesEqualsOneFill)
{
    const std::vector<float> whole = Table(kBump);
    std::vector<float> pieces(65536, -5.0f);
    // Seven ranges of 9000 entries and a last one from 63000, which std::min cuts at 65536 so that
    // it stays inside the vector.
    for (int first = 0; first < 65536; first += 9000)
        MP_calcSplineTable(first, std::min(first + 9000, 65536), pieces.data(), kBump.x[0], kBump.x[1], kBump.x[2],
                           kBump.x[3], kBump.x[4], kBump.x[5], kBump.y[0], kBump.y[1], kBump.y[2], kBump.y[3],
                           kBump.y[4], kBump.y[5]);
    EXPECT_EQ(pieces, whole);
    const std::vector<float> part = Table(kBump, 100, 200);
    EXPECT_EQ(part[99], -5.0f);
    EXPECT_EQ(part[100], whole[100]);
    EXPECT_EQ(part[200], -5.0f);
}

TEST(CubicSpline, CoincidingKnotsStayFinite)
{
    // The first case has one interval of zero width, at 0.4, the second has three, at 0.5.
    // Dividing by such a width would give infinity or NaN.
    const Points cases[] = {
        {{0, 0.4f, 0.4f, 0.6f, 0.8f, 1}, {0.0f, 0.2f, 0.7f, 0.6f, 0.8f, 1.0f}},
        {{0, 0.5f, 0.5f, 0.5f, 0.5f, 1}, {0.0f, 0.1f, 0.9f, 0.2f, 0.8f, 1.0f}},
    };
    for (const Points &p : cases) {
        const std::vector<float> t = Table(p);
        for (int i = 0; i < 65536; i += 7)
            ASSERT_TRUE(std::isfinite(t[i])) << "entry " << i;
        for (float x : {0.0f, 0.4f, 0.5f, 0.9f})
            EXPECT_TRUE(std::isfinite(Spline(p, x, 0))) << "x " << x;
    }
}

TEST(CubicSpline, StoredCoefficientsDescribeTheSameCurve)
{
    auto record = std::make_unique<MP_Params>();
    const Points &p = kBump;
    MP_calcSplineCoefficients(p.x[1], p.x[2], p.x[3], p.x[4], p.x[5], p.y[0], p.y[1], p.y[2], p.y[3], p.y[4],
                              p.y[5], record.get());
    // The outer knots are fixed: x[0] is not passed, and the last knot is 1.01 although p.x[5] is
    // 1.0. The extra knot at -0.02 shifts the indices by one, so y[2] = 1 is found in a[3].
    const float knots[7] = {-0.02f, -0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(record->xp[i], knots[i]);
    EXPECT_EQ(record->a[0], 0.0f);
    EXPECT_EQ(record->a[3], 1.0f);
    for (float *coefficients : {record->b, record->c, record->d}) {
        EXPECT_EQ(coefficients[0], 0.0f);
        EXPECT_EQ(coefficients[6], 0.0f);
    }
    // One x for each of the segments 1 to 5. For x = 0.5 the search passes 0.2 and 0.4 and stops
    // at s = 3, so u is 0.1. The limit s < 6 keeps xp[s + 1] inside the seven knots.
    for (float x : {0.05f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        int s = 1;
        while (s < 6 && x >= record->xp[s + 1])
            ++s;
        const float u = x - record->xp[s];
        const float y = ((record->d[s] * u + record->c[s]) * u + record->b[s]) * u + record->a[s];
        EXPECT_NEAR(y, Spline(p, x, 0), 1e-6f) << "x " << x;
    }
}
} // namespace

} // namespace MP_Splines_test
