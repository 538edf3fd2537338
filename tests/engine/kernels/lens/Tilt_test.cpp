// Tilt-shift, colour gradient and brightness gradient: the distance from the
// line, the curve exponents, the drivers against their formulas written out,
// and the pixels on the line.
#include "engine/kernels/lens/LensKernels.h"

#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace Tilt_test
{
using testsupport::ImageRGB16;

namespace
{
using testsupport::ApplyKernel;
using testsupport::KernelTestRecord;

// Stores both end points as fractions of the image width and height. Tilt-shift keeps its line in
// row 3, the two gradients in row 2.
void SetLine(MP_Params &p, int row, float x1, float y1, float x2, float y2)
{
    p.p[row][0] = x1;
    p.p[row][1] = y1;
    p.p[row][2] = x2;
    p.p[row][3] = y2;
}

// Radius fraction, band width, colour, a horizontal line through the middle;
// lx filled for the radius as the kernel runner fills it.
std::unique_ptr<MP_Params> TiltShiftRecord(float radius, float band, float colour, int loopstep = 1)
{
    auto p = KernelTestRecord();
    p->loopstep = loopstep;
    p->p[0][0] = radius;
    p->p[1][0] = band;
    p->p[2][0] = colour;
    SetLine(*p, 3, 0.0f, 0.5f, 1.0f, 0.5f);
    p->p[4][1] = 100.0f;
    // The radius is truncated to the same integer as h0 in SlowTiltShift, so the row widths in lx
    // belong to the window that the reference walks.
    MP_calcKernelWidths((int)(radius * 500.0f), p.get());
    return p;
}

// Distance from the infinite line through both points, not from the segment between them.
// Coordinates are fractions of the image, so a horizontal line at 0.5 is 0.3 away from row 10 of
// 50. With equal end points dx and dy are 0, l becomes 0 / 0.001 = 0 and the distance from the
// first point remains.
double Distance(double px, double py, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    double n = dx * dx + dy * dy;
    n = n <= 0 ? 0.001 : n;
    const double l = ((px - x1) * dx + (py - y1) * dy) / n;
    return std::hypot(px - (x1 + l * dx), py - (y1 + l * dy));
}

// The tilt-shift pixel written out: window mean on the loop-step grid (C = O
// without a sample), three mixes by v, the colour curve keeping the sum.
void SlowTiltShift(const ImageRGB16 &img, const MP_Params &p, int x, int y, double *out)
{
    const int h0 = (int)(p.p[0][0] * 500.0f);
    // The step grows with the radius in whole eighths: h0 = 10 with loopstep 1 gives 1 + 1 = 2.
    const int s = p.loopstep + h0 / 8;
    // Rounding down to a multiple of the step makes the row walk from -h pass through the pixel's
    // own row. A radius below the step would round to 0 and is raised to 1.
    const int h = std::max(1, h0 - h0 % s);
    const double k = p.p[1][0] * 3.99 + 0.001;
    const double pc = p.p[2][0];
    // Both branches give 1.25 at 0.5, so the exponent runs without a jump from 0 through 1.25 to
    // 6.25.
    const double c = pc < 0.5 ? 10 * pc / 4 : 10 * (pc - 0.375);
    const double dist = Distance((double)x / img.width, (double)y / img.height, 0, 0.5, 1, 0.5);
    // Twice the distance, capped at 1, so full blur is reached half an image away from the line; k
    // shapes the rise in between.
    const double v = std::pow(std::min(2 * dist, 1.0), k);
    double col[3];
    for (int ch = 0; ch < 3; ++ch)
        col[ch] = img.at(x, y, ch) / 65535.0;
    // Pixels this close to the line skip the blur altogether, which leaves a small jump where v
    // passes the threshold.
    if (v > 0.025) {
        double sums[3] = {0, 0, 0};
        int n = 0;
        // With h = 1 and step 3 this visits only dy = -1, since the next value, 2, is past h. The
        // top row then finds no sample and keeps its own colour.
        for (int dy = -h; dy <= h; dy += s) {
            if (y + dy < 0 || y + dy >= img.height)
                continue;
            // lx is centred on index 500 and holds the half width of each window row. Columns
            // start at -hw, so the grid shifts from row to row: hw = 3 with step 2 visits -3, -1,
            // 1 and 3, without column 0.
            const int hw = p.lx[500 + dy];
            for (int dx = -hw; dx <= hw; dx += s) {
                if (x + dx < 0 || x + dx >= img.width)
                    continue;
                for (int ch = 0; ch < 3; ++ch)
                    sums[ch] += img.at(x + dx, y + dy, ch);
                ++n;
            }
        }
        // Mixing towards the mean three times by v leaves (1 - v)^3 of the sharp pixel, 0.125 at v
        // = 0.5.
        if (n > 0)
            for (int ch = 0; ch < 3; ++ch)
                col[ch] = std::pow(1 - v, 3) * col[ch] + (1 - std::pow(1 - v, 3)) * sums[ch] / n / 65535.0;
    }
    double t[3], l1 = 0, l2 = 0;
    for (int ch = 0; ch < 3; ++ch) {
        // log(1 + C) / log 2 maps 0..1 onto itself before the exponent bends it. At exponent 0
        // each channel becomes 1, black ones included, which yields grey.
        t[ch] = std::pow(std::log(1 + col[ch]), c) / std::pow(std::log(2.0), c);
        l1 += col[ch];
        l2 += t[ch];
    }
    // The factor l1 / l2 restores the channel sum from before the curve, except where a channel is
    // capped at 1. An all-black pixel with a positive exponent has l2 = 0 and takes the factor 1.
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = std::min(1.0, t[ch] * (l2 > 0 ? l1 / l2 : 1.0));
}

class Tilt : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(Tilt, DistanceFromTheLine)
{
    auto p = KernelTestRecord();
    const struct
    {
        float x1, y1, x2, y2;
        int x, y;
        const char *why;
    } cases[] = {
        {0.1f, 0.4f, 0.9f, 0.6f, 30, 17, "a slanted line"},
        {0.0f, 0.5f, 1.0f, 0.5f, 77, 10, "horizontal: the vertical offset"},
        {0.5f, 0.5f, 0.5f, 0.5f, 12, 33, "zero length: n = 0.001, the distance from the point"},
        {0.1f, 1.0f, 0.9f, 1.0f, 40, 0, "the brightness gradient's default on the bottom edge"},
    };
    for (const auto &c : cases) {
        SetLine(*p, 2, c.x1, c.y1, c.x2, c.y2);
        // Width and height differ, so a mix-up of the two axis scales would show in the distance.
        const STiltLine line = MP_calcTiltLine(*p, 2, 100, 50);
        EXPECT_NEAR(MP_TiltLineDistance(line, c.x, c.y), Distance(c.x / 100.0, c.y / 50.0, c.x1, c.y1, c.x2, c.y2),
                    1e-5)
            << c.why;
    }
}

// The gamma exponent falls from 6.859 through 1 to 0.1 as the slider rises: above 1 it darkens,
// below 1 it brightens, and the middle changes nothing.
TEST_F(Tilt, CurveExponents)
{
    EXPECT_NEAR(MP_calcTiltShiftColour(0.5f), 1.25f, 1e-6f);
    EXPECT_NEAR(MP_calcTiltShiftColour(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(MP_calcTiltShiftColour(1.0f), 6.25f, 1e-6f);
    EXPECT_NEAR(MP_calcTiltShiftSharpness(0.5f), 1.996f, 1e-6f);
    EXPECT_NEAR(MP_calcTiltGammaExponent(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(MP_calcTiltGammaExponent(0.0f), 6.859f, 1e-4f);
    EXPECT_NEAR(MP_calcTiltGammaExponent(1.0f), 0.1f, 1e-6f);
}

TEST_F(Tilt, TiltShiftFollowsItsFormula)
{
    // 200 rows: the band width 0.25 puts v = 0.025 about 2.5 rows off the
    // line, so the step from no blur to a blur weight of 1 - 0.975^3 = 0.0731
    // lies inside the picture.
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(60, 200, 12);
    const struct
    {
        float radius, band, colour;
        int loopstep;
    } cases[] = {
        {0.02f, 0.25f, 0.5f, 1}, // kernel 10, step 2
        {0.03f, 0.9f, 0.8f, 2},  // kernel 15 - 15 mod 3 = 15, step 3
        {0.002f, 0.5f, 0.3f, 3}, // kernel 1 raised from 0, step 3: the top row's window is empty
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.radius);
        // The reference reads lx from this same record, so the test compares the use of the row
        // widths, not their calculation.
        const auto p = TiltShiftRecord(c.radius, c.band, c.colour, c.loopstep);
        ImageRGB16 expected(img.width, img.height, 3);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                double r[3];
                SlowTiltShift(img, *p, x, y, r);
                for (int ch = 0; ch < 3; ++ch)
                    expected.at(x, y, ch) = (uint16_t)(r[ch] * 65535.0);
            }
        // The curves come from 65536-entry tables.
        EXPECT_TRUE(testsupport::ImagesNear(expected, ApplyKernel(MP_calcPixelTiltShift, img, *p), 12));
    }
}

TEST_F(Tilt, TiltShiftColourZeroGivesTheGreyOfTheSameSum)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(30, 40, 13);
    const ImageRGB16 out = ApplyKernel(MP_calcPixelTiltShift, img, *TiltShiftRecord(0.02f, 0.5f, 0.0f));
    // Row 20 lies on the line: sharp, only the colour curve acts.
    for (int x = 0; x < img.width; ++x) {
        // At exponent 0 each channel is the mean of the three: 30000, 20000 and 10000 all become
        // 20000.
        const double sum = (double)img.at(x, 20, 0) + img.at(x, 20, 1) + img.at(x, 20, 2);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out.at(x, 20, ch), sum / 3, 1) << "x " << x;
    }
}

TEST_F(Tilt, TiltColorTintsAwayFromTheLine)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(50, 40, 14);
    auto p = KernelTestRecord();
    p->p[0][0] = 0.7f;
    p->p[1][0] = 0.6f;
    SetLine(*p, 2, 0.0f, 0.5f, 1.0f, 0.5f);
    p->p[3][2] = 0.9f;
    p->p[3][3] = 0.8f;
    p->p[3][4] = 0.45f;
    p->p[4][1] = 100.0f;
    const float tint[3] = {0.9f, 0.8f, 0.45f};
    ImageRGB16 expected(img.width, img.height, 3);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // The tint weight rises by 4 * 0.7 = 2.8 per unit of distance and is full from 0.357
            // on, so the outer rows of this picture are fully tinted.
            const double q = std::min(1.0, 4 * 0.7 * Distance((double)x / img.width, (double)y / img.height, 0, 0.5, 1, 0.5));
            double o[3], t[3];
            for (int c = 0; c < 3; ++c)
                o[c] = img.at(x, y, c) / 65535.0;
            const double lum = 0.299 * o[0] + 0.587 * o[1] + 0.114 * o[2];
            for (int c = 0; c < 3; ++c)
                t[c] = lum * tint[c] * q + (1 - q) * o[c];
            // Blends 60 % of a correction back to the source luminance: with 0.5 before and 0.4
            // after tinting, f = 0.4 + 0.6 * 0.5 / 0.401 = 1.148. The 0.001 keeps the divisor
            // above 0 for black pixels.
            const double f = 1 - 0.6 + 0.6 * lum / (0.299 * t[0] + 0.587 * t[1] + 0.114 * t[2] + 0.001);
            for (int c = 0; c < 3; ++c)
                expected.at(x, y, c) = (uint16_t)(std::min(1.0, t[c] * f) * 65535.0);
        }
    const ImageRGB16 out = ApplyKernel(MP_calcPixelTiltColor, img, *p);
    EXPECT_TRUE(testsupport::ImagesNear(expected, out, 1));
    // Row 20 on the line: Q = 0, only the luminance factor acts.
    for (int x = 0; x < img.width; ++x) {
        double o[3];
        for (int c = 0; c < 3; ++c)
            o[c] = img.at(x, 20, c) / 65535.0;
        const double lum = 0.299 * o[0] + 0.587 * o[1] + 0.114 * o[2];
        // The 0.001 makes f slightly less than 1 even without a tint: luminance 0.5 gives 0.9988,
        // about 39 steps off a channel at half range, so the source itself is not the expected
        // value.
        const double f = 1 - 0.6 + 0.6 * lum / (lum + 0.001);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out.at(x, 20, c), (int)(o[c] * f * 65535.0), 1);
    }
    // The picker's position in p[3][0..1] is not the tint.
    p->p[3][0] = 0.1f;
    p->p[3][1] = 0.95f;
    // Tolerance 0, since moving those two values must not change the output at all.
    EXPECT_TRUE(testsupport::ImagesNear(out, ApplyKernel(MP_calcPixelTiltColor, img, *p), 0));
}

TEST_F(Tilt, TiltGammaFadesInAwayFromTheLine)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(40, 60, 15);
    const struct
    {
        float brightness, softness;
        int tolerance;
    } cases[] = {{0.25f, 0.5f, 1}, {0.0f, 0.2f, 1}, {1.0f, 0.9f, 1}, {0.5f, 0.5f, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.brightness);
        auto p = KernelTestRecord();
        p->p[0][0] = c.brightness;
        p->p[1][0] = c.softness;
        // The line lies at y = 1, one row below the last, so even the bottom row is 1/60 away and
        // no pixel has distance 0.
        SetLine(*p, 2, 0.1f, 1.0f, 0.9f, 1.0f);
        p->p[3][1] = 100.0f;
        // The exponent comes from the engine's own function, so this test relies on CurveExponents
        // for its values.
        const double g = MP_calcTiltGammaExponent(c.brightness);
        ImageRGB16 expected(img.width, img.height, 3);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const double d = Distance((double)x / img.width, (double)y / img.height, 0.1, 1.0, 0.9, 1.0);
                // Equals the distance to the power 2 * softness + 1, as a 14-bit weight. At
                // softness 0.5 and distance 0.5 that is 0.25 * 16384 = 4096.
                const int w = (int)(std::min(1.0, std::pow(d * d, (2 * c.softness + 1) / 2.0)) * 16384);
                for (int ch = 0; ch < 3; ++ch) {
                    const int v = img.at(x, y, ch);
                    // Black is taken as 1, so an exponent below 1 lifts it visibly: at 0.1 it
                    // becomes about 21600.
                    const int curve = (int)(std::pow(std::max(1, v) / 65535.0, g) * 65535.0);
                    // The two weights add up to 16384, so the sum stays within 65535 * 16384 and
                    // fits an int. With w = 4096, a curve value of 40000 and a source of 20000
                    // give 10000 + 15000 = 25000.
                    expected.at(x, y, ch) = (uint16_t)((curve * w + v * (16384 - w)) >> 14);
                }
            }
        const ImageRGB16 out = ApplyKernel(MP_calcPixelTiltGamma, img, *p);
        EXPECT_TRUE(testsupport::ImagesNear(expected, out, c.tolerance));
        if (c.brightness == 0.5f) {
            // At exponent 1 curve and source agree, so the weight has no effect and the output can
            // be held against the source without the reference.
            EXPECT_TRUE(testsupport::ImagesNear(img, out, 1)) << "gamma 1";
        }
    }
}

} // namespace Tilt_test
