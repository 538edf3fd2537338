// Settings-window graphics.
#include "engine/view/MP_SettingsGraphics.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

namespace MP_SettingsGraphics_test
{
using namespace testsupport;

namespace
{
// Opaque ARGB values, compared whole, so a wrong alpha byte fails the check just as a wrong colour
// does.
constexpr uint32_t kGrey = 0xFF2E2E2Eu, kWhite = 0xFFFFFFFFu;
}

TEST(SettingsGraphics, QualityAndOptimizeCurves)
{
    // An odd width gives a single centre column, 10, with ten columns on either side; row 10 is
    // half the height of 20.
    ImageARGB32 q(21, 20, 1, 0);
    ASSERT_EQ(MP_DrawQualityCurve(q.data(), 21, 20, 21, 2.0f), 0);
    for (int x = 0; x < 21; ++x)
        EXPECT_EQ(q.at(x, 0), x == 10 ? kWhite : kGrey) << "first row: background but the axis, " << x;
    for (int x = 0; x < 21; ++x)
        EXPECT_EQ(q.at(x, 10), kWhite) << "the middle row spans the width, symmetric about the axis, " << x;
    // One row above the middle, the shape has already pulled in from the last column.
    EXPECT_EQ(q.at(20, 9), kGrey) << "a diamond leaves the corner rows' ends as background";

    // Exponent 0 is a square that fills the picture, at odd and even widths.
    for (const int width : {21, 20, 95})
    {
        ImageARGB32 square(width, 19, 1, 0);
        ASSERT_EQ(MP_DrawQualityCurve(square.data(), width, 19, width, 0.0f), 0);
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(square.at(x, y), kWhite) << "width " << width << " at " << x << ", " << y;
    }

    ImageARGB32 o(10, 10, 1, 0);
    ASSERT_EQ(MP_DrawOptimizeCurve(o.data(), 10, 10, 10, 1.0f), 0);
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(o.at(0, y), kGrey) << "x = 0 draws nothing";
    // Column 5: x = 0.5, top = trunc(0.5 * 10) = 5, grey trunc(0.5 * 255) = 127.
    EXPECT_EQ(o.at(5, 4), kGrey);
    // 127 is 0x7F in each colour channel under full alpha. Row 4 above is the last background row,
    // so the pair pins the curve's top edge.
    EXPECT_EQ(o.at(5, 5), 0xFF7F7F7Fu);
    EXPECT_EQ(MP_DrawQualityCurve(nullptr, 1, 1, 1, 1.0f), MP_ZEROPOINTER);
}

TEST(SettingsGraphics, WhiteBalanceStripMarksTheTemperature)
{
    ImageARGB32 strip(100, 30, 1, 0);
    // 6500 K on 1000..16500: position 5500 / 15500, column trunc(35.48) = 35.
    const float position = 5500.0f / 15500.0f;
    // The return value is the temperature at the marker: 1000 + 5500 / 15500 * 15500 = 6500, with
    // a tolerance for float rounding.
    EXPECT_NEAR(MP_DrawWhiteBalanceGradient(strip.data(), 100, 30, 100, 1000, 16500, position), 6500.0f, 0.01f);
    ImageARGB32 plain(100, 30, 1, 0);
    // A position below 0 draws no marker, which gives a reference strip to compare against.
    MP_DrawWhiteBalanceGradient(plain.data(), 100, 30, 100, 1000, 16500, -1.0f);
    for (int shift : {0, 8, 16}) {
        // Shifts 0, 8 and 16 pick blue, green and red; alpha is left out because it is not
        // inverted.
        const int inverted = (int)(strip.at(35, 3) >> shift) & 0xFF, original = (int)(plain.at(35, 3) >> shift) & 0xFF;
        EXPECT_NEAR(inverted, 255 - original, 1) << "the marker column is inverted, channel at " << shift;
    }
    EXPECT_EQ(strip.at(30, 3), plain.at(30, 3));
    // Redraws the same strip. Position 1 times width 100 would be column 100, one past the end, so
    // the marker must land on 99.
    EXPECT_EQ(MP_DrawWhiteBalanceGradient(strip.data(), 100, 30, 100, 1000, 16500, 1.0f), 16500.0f);
    EXPECT_NE(strip.at(99, 0), plain.at(99, 0)) << "position 1 marks the last column";
    // The error comes back through the temperature itself, as a negative value outside
    // 1000..16500.
    EXPECT_EQ(MP_DrawWhiteBalanceGradient(nullptr, 100, 30, 100, 1000, 16500, 1.0f), -2.0f);
}

TEST(SettingsGraphics, StyleFieldAndItsSearch)
{
    ImageARGB32 field(60, 20, 1, 0);
    EXPECT_EQ(MP_DrawStyleColorField(field.data(), 60, 20, 60, 2.0f, 0.5f, 0), 0x5F5F5F) << "marker outside";
    EXPECT_EQ(MP_DrawStyleColorField(nullptr, 60, 20, 60, 0.5f, 0.5f, 0), 0x5F5F5F);
    // Top-left field colour: (100, 54, 54) / 256 packed as trunc(255 * c).
    const int topLeft = MP_DrawStyleColorField(field.data(), 60, 20, 60, 0.0f, 0.0f, 0);
    // 100 / 256 * 255 = 99.6 and 54 / 256 * 255 = 53.8, both truncated; red sits in the high byte
    // and no alpha is set.
    EXPECT_EQ(topLeft, 99 << 16 | 53 << 8 | 53);
    // Starting at -1, outside the field, shows that the search really writes both outputs.
    float x = -1, y = -1;
    // Round trip: the colour picked at (0, 0) must lead back to exactly that position.
    MP_StyleColorFieldPos(60, 20, topLeft, 0, &x, &y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    MP_StyleColorFieldPos(0, 20, topLeft, 0, &x, &y);
    EXPECT_EQ(x, 0.5f) << "an empty field gives the middle";
}

} // namespace MP_SettingsGraphics_test
