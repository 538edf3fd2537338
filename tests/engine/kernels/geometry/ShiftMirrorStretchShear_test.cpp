// Offset, the two mirrors, Stretch and Scissor: neutral settings, the
// half-image shift, the mirror sides and their edges, the shear of the top
// and bottom rows, and the bounds test at exactly the width and height.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "tests/engine/kernels/geometry/GeometryTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace ShiftMirrorStretchShear_test
{
using namespace geometrytest;

namespace
{
class ShiftMirror : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(ShiftMirror, NeutralSettingsReproduceTheSourceExactly)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(37, 23, 5);
    struct Case
    {
        const char *name;
        Driver driver;
        int comboRow;
    };
    for (const Case &c : {Case{"Offset", MP_calcPixelOffset, 2}, Case{"Stretch", MP_calcPixelStretch, 4},
                          Case{"Scissor", MP_calcPixelScissor, 4}}) {
        SCOPED_TRACE(c.name);
        auto p = Record(c.comboRow);
        p->p[0][0] = p->p[1][0] = 0.5f;
        if (c.comboRow == 4)
            p->p[3][0] = p->p[3][1] = 0.5f; // centre (row 3 is Offset's geometry row)
        EXPECT_TRUE(Apply(c.driver, source, *p).pixels == source.pixels);
    }
}

TEST_F(ShiftMirror, OffsetAtEitherEndSwapsTheHalves)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(40, 26, 6);
    for (float slider : {0.0f, 1.0f}) {
        SCOPED_TRACE(slider);
        auto p = Record(2);
        p->p[0][0] = p->p[1][0] = slider;
        const ImageRGB16 out = Apply(MP_calcPixelOffset, source, *p);
        bool swapped = true;
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 40; ++x)
                swapped = swapped && SamePixel(out, x, y, source, (x + 20) % 40, (y + 13) % 26);
        EXPECT_TRUE(swapped);
    }
}

TEST_F(ShiftMirror, OffsetAtHalfOpacityMixesShiftAndSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(40, 26, 7);
    auto p = Record(2);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.5f;
    p->p[2][1] = 50.0f; // the blended worker
    const ImageRGB16 out = Apply(MP_calcPixelOffset, source, *p);
    for (int y = 0; y < 26; y += 5)
        for (int x = 0; x < 40; x += 3)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out.at(x, y, c), (source.at(x, y, c) + source.at((x + 20) % 40, y, c)) / 2.0, 1.0);
}

TEST_F(ShiftMirror, HorMirrorReplacesTheChosenSideAndKeepsTheAxis)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(9, 5, 8);
    // Default: mirror -1, axis column trunc(4.5) = 4; the left part becomes
    // the mirror image of the right part.
    auto p = Record(2);
    p->p[1][0] = p->p[1][1] = 0.5f;
    ImageRGB16 out = Apply(MP_calcPixelHorMirror, source, *p);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_TRUE(SamePixel(out, x, y, source, x < 4 ? 8 - x : x, y)) << x << "," << y;

    // Mirror 0 changes nothing.
    p->p[0][0] = 0.5f;
    EXPECT_TRUE(Apply(MP_calcPixelHorMirror, source, *p).pixels == source.pixels);

    // Axis near the left edge (column 1), right side replaced: only column 2
    // has a partner (column 0); the columns from 3 on would mirror columns
    // left of the image and stay.
    p->p[0][0] = 1.0f;
    p->p[1][0] = 1.5f / 9.0f;
    out = Apply(MP_calcPixelHorMirror, source, *p);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_TRUE(SamePixel(out, x, y, source, x == 2 ? 0 : x, y)) << x << "," << y;

    // Half strength: the mix of the pixel and its partner in 16-bit units.
    p->p[0][0] = 0.25f; // mirror -0.5
    p->p[1][0] = 0.5f;
    out = Apply(MP_calcPixelHorMirror, source, *p);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out.at(1, 2, c), (uint16_t)(int)(source.at(7, 2, c) * 0.5f + 0.5f * source.at(1, 2, c)));
}

TEST_F(ShiftMirror, VerMirrorReplacesTheRowsBelowTheAxis)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(6, 11, 9);
    auto p = Record(2);
    p->p[0][0] = 1.0f; // its default: mirror +1, the lower part replaced
    p->p[1][0] = p->p[1][1] = 0.5f; // axis row 5
    const ImageRGB16 out = Apply(MP_calcPixelVerMirror, source, *p);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_TRUE(SamePixel(out, x, y, source, x, y > 5 ? 10 - y : y)) << x << "," << y;
}

TEST_F(ShiftMirror, MirrorWithoutAUsableAxisLeavesThePicture)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(9, 7, 10);
    for (float axis : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1e30f}) {
        for (float direction : {0.0f, 1.0f}) {
            auto p = Record(2);
            p->p[0][0] = direction;
            p->p[1][0] = p->p[1][1] = axis;
            EXPECT_TRUE(Apply(MP_calcPixelHorMirror, source, *p).pixels == source.pixels) << axis << " " << direction;
            EXPECT_TRUE(Apply(MP_calcPixelVerMirror, source, *p).pixels == source.pixels) << axis << " " << direction;
        }
    }
}

TEST_F(ShiftMirror, ScissorShiftsTopAndBottomRowsOppositeWays)
{
    // 64 x 32, centre in the middle, full horizontal shear: row 0 samples
    // x - 16 (a quarter of the width), row 31 samples x + 15 ((16 - 1) / 32
    // of half the width).
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(64, 32, 11);
    auto p = Record(4);
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.5f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    const ImageRGB16 out = Apply(MP_calcPixelScissor, source, *p);
    for (int x = 0; x < 64; ++x) {
        EXPECT_TRUE(x >= 16 ? SamePixel(out, x, 0, source, x - 16, 0) : IsBlack(out, x, 0)) << x;
        EXPECT_TRUE(x + 15 < 64 ? SamePixel(out, x, 31, source, x + 15, 31) : IsBlack(out, x, 31)) << x;
    }
}

TEST_F(ShiftMirror, APositionExactlyAtTheWidthOrHeightIsBlack)
{
    const ImageRGB16 source = Planes(64, 32);
    auto p = Record(4);
    p->p[3][0] = p->p[3][1] = 0.5f;
    // Shear the other way: row 0 samples x + 16, so column 48 lands on 64.
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.5f;
    ImageRGB16 out = Apply(MP_calcPixelScissor, source, *p);
    EXPECT_TRUE(SamePixel(out, 47, 0, source, 63, 0));
    EXPECT_TRUE(IsBlack(out, 48, 0));
    // Vertical shear: column 0 samples y + 8, so row 24 lands on 32.
    p->p[0][0] = 0.5f;
    p->p[1][0] = 1.0f;
    out = Apply(MP_calcPixelScissor, source, *p);
    EXPECT_TRUE(SamePixel(out, 0, 23, source, 0, 31));
    EXPECT_TRUE(IsBlack(out, 0, 24));
}

TEST_F(ShiftMirror, StretchWideDoublesTheWidthAboutTheCentre)
{
    const ImageRGB16 source = Planes(40, 10);
    auto p = Record(4);
    p->p[0][0] = 1.0f; // "breit": samples (x - cx) * 0.5
    p->p[1][0] = 0.5f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    const ImageRGB16 out = Apply(MP_calcPixelStretch, source, *p);
    for (int x = 0; x < 40; x += 2)
        EXPECT_TRUE(SamePixel(out, x, 3, source, 10 + x / 2, 3)) << x;
}

} // namespace ShiftMirrorStretchShear_test
