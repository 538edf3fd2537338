// LensCorrection, ChromaticMove, Trapez, Perspective, Magnet and Airbag
// against slow references written from their formulas: the neutral settings,
// the full strengths, the lens bounds below the last column and row, the
// keystone's spread top row, undefined logarithms, the magnet's untouched
// outside and the airbag's table index at the image corners.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/runtime/image/MP_Sampling.h"
#include "tests/engine/kernels/geometry/GeometryTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace LensWarp_test
{
using namespace geometrytest;

namespace
{
class LensWarp : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

// The clamped 16-bit bilinear sample at (sx, sy), or black outside 0..limit.
void Expected(const ImageRGB16 &source, double sx, double sy, double limitX, double limitY, uint16_t *out)
{
    if (!(sx >= 0.0 && sx < limitX && sy >= 0.0 && sy < limitY)) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    MP_tex2D16intBilinearShort((float)sx, (float)sy, source.width, source.height, source.data(), out);
}

// Compares every pixel whose reference position is at least `margin` away
// from the bounds (positions on a bound may fall either way in float).
void ExpectMapping(const ImageRGB16 &out, const ImageRGB16 &source, double limitX, double limitY, double margin,
                   int tolerance, const std::function<void(int, int, double &, double &)> &map)
{
    int compared = 0;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            double sx = 0.0, sy = 0.0;
            map(x, y, sx, sy);
            const bool nearBound = std::fabs(sx) < margin || std::fabs(sy) < margin ||
                                   std::fabs(sx - limitX) < margin || std::fabs(sy - limitY) < margin;
            if (nearBound)
                continue;
            uint16_t e[3];
            Expected(source, sx, sy, limitX, limitY, e);
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out.at(x, y, c), e[c], tolerance) << x << "," << y << " channel " << c;
            ++compared;
        }
    EXPECT_GT(compared, source.width * source.height / 2);
}
} // namespace

TEST_F(LensWarp, LensCorrectionAtZeroStrengthKeepsThePictureButTheLastColumnAndRow)
{
    const ImageRGB16 source = Planes(33, 21);
    auto p = Record(2);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.3f; // the position does not matter without strength
    p->p[1][1] = 0.7f;
    const ImageRGB16 out = Apply(MP_calcPixelLensCorrection, source, *p);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 33; ++x) {
            if (x == 32 || y == 20)
                EXPECT_TRUE(IsBlack(out, x, y)) << x << "," << y;
            else
                EXPECT_TRUE(SamePixel(out, x, y, source, x, y)) << x << "," << y;
        }
    // One pixel wide or high: no position lies below W - 1 and H - 1.
    for (const auto &size : {std::pair{1, 9}, std::pair{9, 1}, std::pair{1, 1}}) {
        const ImageRGB16 thin = Planes(size.first, size.second);
        const ImageRGB16 black(size.first, size.second, 3, 0);
        EXPECT_TRUE(Apply(MP_calcPixelLensCorrection, thin, *p).pixels == black.pixels);
    }
}

TEST_F(LensWarp, LensCorrectionAtFullStrengthEitherWay)
{
    // Full strength: c' = 0.5, the factor e = 1.4 on the pincushion side and
    // 1 / 1.4 on the barrel side, the distance measured from an off-centre
    // point while the scaling is about the image centre.
    const ImageRGB16 source = Planes(40, 24);
    for (float strength : {1.0f, 0.0f}) {
        SCOPED_TRACE(strength);
        auto p = Record(2);
        p->p[0][0] = strength;
        p->p[1][0] = 0.4f;
        p->p[1][1] = 0.6f;
        const ImageRGB16 out = Apply(MP_calcPixelLensCorrection, source, *p);
        const double w = 40.0, h = 24.0, m = 24.0, c = 0.5;
        ExpectMapping(out, source, w - 1.0, h - 1.0, 1e-3, 2, [&](int x, int y, double &sx, double &sy) {
            const double dx = (x / w - 0.4) * (w / m), dy = (y / h - 0.6) * (h / m);
            const double rho = std::sqrt(dx * dx + dy * dy + c * c);
            const double f = strength > 0.5f ? c / rho * 1.4 : rho / c / 1.4;
            sx = (x - w * 0.5) * f + w * 0.5;
            sy = (y - h * 0.5) * f + h * 0.5;
        });
    }
}

TEST_F(LensWarp, ChromaticMoveWithEqualAmountsZoomsWithoutFringes)
{
    const ImageRGB16 source = Planes(40, 30);
    auto p = Record(5);
    p->p[0][0] = 0.3f;
    p->p[1][0] = p->p[2][0] = p->p[3][0] = 0.6f;
    p->p[4][0] = 0.25f; // the chosen point: pixel (10, 15)
    p->p[4][1] = 0.5f;
    const ImageRGB16 out = Apply(MP_calcPixelChromaticMove, source, *p);
    const double c = std::pow(0.301, 0.125), e = 0.6 * 0.25 / c + 10.0 - 8.0 * c;
    // All three channels from one position: the picture enlarged about the
    // image centre, with no colour fringe.
    ExpectMapping(out, source, 40.0, 30.0, 1e-3, 1, [&](int x, int y, double &sx, double &sy) {
        const double dx = (x / 40.0 - 0.25) * (40.0 / 30.0), dy = y / 30.0 - 0.5;
        const double f = e / std::sqrt(e * e + dx * dx + dy * dy);
        sx = (x - 20.0) * f + 20.0;
        sy = (y - 15.0) * f + 15.0;
    });
    EXPECT_TRUE(SamePixel(out, 10, 15, source, 10, 15));
    // Different amounts: the channels part, the chosen point still stays.
    p->p[1][0] = 1.0f;
    p->p[3][0] = 0.0f;
    const ImageRGB16 fringed = Apply(MP_calcPixelChromaticMove, source, *p);
    EXPECT_TRUE(SamePixel(fringed, 10, 15, source, 10, 15));
    EXPECT_NE(fringed.at(39, 0, 0), out.at(39, 0, 0));
    EXPECT_NE(fringed.at(39, 0, 2), out.at(39, 0, 2));
}

TEST_F(LensWarp, TrapezAndPerspectiveAtNeutralReproduceTheSourceExactly)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(37, 23, 3);
    auto trapez = Record(4);
    for (int row = 0; row < 4; ++row)
        trapez->p[row][0] = 0.5f;
    EXPECT_TRUE(Apply(MP_calcPixelTrapez, source, *trapez).pixels == source.pixels);
    auto perspective = Record(4);
    perspective->p[0][0] = perspective->p[1][0] = 0.5f;
    perspective->p[3][0] = perspective->p[3][1] = 0.5f;
    EXPECT_TRUE(Apply(MP_calcPixelPerspective, source, *perspective).pixels == source.pixels);
}

TEST_F(LensWarp, TrapezAtFullTopSpreadsTheMiddleHalfOfTheTopRow)
{
    const ImageRGB16 source = Planes(48, 32);
    auto p = Record(4);
    p->p[0][0] = 0.0f; // -1000 per mille, "oben"
    p->p[1][0] = p->p[2][0] = p->p[3][0] = 0.5f;
    const ImageRGB16 out = Apply(MP_calcPixelTrapez, source, *p);
    for (int x = 0; x < 48; ++x) {
        uint16_t e[3];
        Expected(source, 12.0 + 24.0 * (x / 48.0), 0.0, 48.0, 32.0, e);
        EXPECT_TRUE(out.at(x, 0, 0) == e[0] && out.at(x, 0, 1) == e[1] && out.at(x, 0, 2) == e[2]) << x;
    }
    // The reference: keystone of the rows, the columns drawn in towards the top.
    ExpectMapping(out, source, 48.0, 32.0, 1e-3, 1, [](int x, int y, double &sx, double &sy) {
        const double v = y / 32.0;
        sy = (2.0 / (2.0 - v) - 1.0) * 32.0;
        const double f = (1.0 - sy / 32.0) * 48.0 * 0.25;
        sx = f + (48.0 - 2.0 * f) * (x / 48.0);
    });
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            ASSERT_FALSE(IsBlack(out, x, y)) << x << "," << y;
}

TEST_F(LensWarp, PerspectiveTiltsTheRowsAndGivesBlackWhereItsLogarithmIsUndefined)
{
    const ImageRGB16 source = Planes(40, 40);
    auto p = Record(4);
    p->p[0][0] = 0.3f; // value0 = 0.2
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.25f; // zoom factor 1.25
    p->p[3][0] = p->p[3][1] = 0.5f;
    ExpectMapping(Apply(MP_calcPixelPerspective, source, *p), source, 40.0, 40.0, 1e-3, 2,
                  [](int x, int y, double &sx, double &sy) {
                      const double z = 1.0 / 1.25;
                      const double y1 = (y - 20.0) * z + 20.0;
                      const double ty = std::log((y1 - 20.0) * (0.2 / 40.0) + 1.0);
                      const double x1 = (x - 20.0) * z + 20.0;
                      sx = x1 - (x1 - 20.0) * ty;
                      sy = y1 - (y1 - 20.0) * ty;
                  });
    // A record beyond the slider's travel: value0 = -4.5 makes the argument
    // 1 - 4.5 (y - 20) / 40 zero or negative from row 29 on; ln gives -inf or
    // NaN there, and the pixels are black (also under the sanitizers).
    p->p[0][0] = 5.0f;
    p->p[2][0] = 0.0f;
    for (float opacity : {100.0f, 50.0f}) {
        p->p[4][1] = opacity;
        const ImageRGB16 out = Apply(MP_calcPixelPerspective, source, *p);
        const float keep = 1.0f - opacity / 100.0f;
        for (int y = 29; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_NEAR(out.at(x, y, 1), source.at(x, y, 1) * keep, 1.0) << x << "," << y;
    }
}

TEST_F(LensWarp, MagnetMovesOnlyTheRingInsideItsCircle)
{
    const ImageRGB16 source = Planes(50, 40);
    for (float strength : {0.0f, 1.0f}) {
        SCOPED_TRACE(strength);
        auto p = Record(4);
        p->p[0][0] = strength;
        p->p[1][0] = 0.4f; // R = 16
        p->p[2][0] = 0.0f;
        p->p[3][0] = p->p[3][1] = 0.5f;
        const ImageRGB16 out = Apply(MP_calcPixelMagnet, source, *p);
        const double r = 16.0, s = (strength * 2.0 - 1.0) * 0.05;
        ExpectMapping(out, source, 50.0, 40.0, 1e-3, 1, [&](int x, int y, double &sx, double &sy) {
            const double dx = 25.0 - x, dy = 20.0 - y, d = std::sqrt(dx * dx + dy * dy);
            sx = x;
            sy = y;
            if (d > 0.0 && d <= r) {
                const double u = std::fabs((d / r - 0.5) * 2.0);
                const double m = r * s * (1.0 - std::pow(u, 8.0));
                sx += m * dx / d;
                sy += m * dy / d;
            }
        });
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 50; ++x)
                if ((x - 25) * (x - 25) + (y - 20) * (y - 20) > 16 * 16) {
                    ASSERT_TRUE(SamePixel(out, x, y, source, x, y)) << x << "," << y;
                }
        EXPECT_TRUE(SamePixel(out, 25, 20, source, 25, 20));
        EXPECT_FALSE(SamePixel(out, 33, 20, source, 33, 20)); // half-way out: the largest push
    }
    // A circle of size 0 has nothing to move: the centre pixel keeps its
    // colour rather than turning black through 1 / R.
    auto p = Record(4);
    p->p[0][0] = 1.0f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    EXPECT_TRUE(Apply(MP_calcPixelMagnet, source, *p).pixels == source.pixels);
}

TEST_F(LensWarp, AirbagFollowsItsPowerCurveAlsoFromTheCorners)
{
    // Position on a corner: the offsets reach 1 on both axes, r about 1.41,
    // and the table index trunc(r 32767) stays within the table.
    const ImageRGB16 source = Planes(36, 28);
    for (float corner : {0.0f, 1.0f}) {
        SCOPED_TRACE(corner);
        auto p = Record(3);
        p->p[0][0] = 1.0f; // g = 1.5
        p->p[1][0] = 0.25f;
        p->p[2][0] = p->p[2][1] = corner;
        const ImageRGB16 out = Apply(MP_calcPixelAirbag, source, *p);
        ExpectMapping(out, source, 36.0, 28.0, 1e-2, 2, [&](int x, int y, double &sx, double &sy) {
            const double ex = (x - 36.0 * corner) / 36.0, ey = (y - 28.0 * corner) / 28.0;
            const double r = std::sqrt(ex * ex + ey * ey);
            const int index = (int)(r * 32767.0);
            const double f = std::pow(index * 2.0 / 65535.0, 1.5) / 1.25 / (r + 0.0001);
            sx = f * ex * 36.0 + 36.0 * corner;
            sy = f * ey * 28.0 + 28.0 * corner;
        });
    }
}

} // namespace LensWarp_test
