// The picker's value: curve presets chosen and recognised, point quads of
// geometry sets, colours by level, and the reset of each kind.
#include "tools/picker/HDRPositionPicker.h"

#include "tests/support/GuiApplication.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
class HDRPositionPickerValue : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
};
} // namespace

TEST_F(HDRPositionPickerValue, ChoosingAPresetAppliesItsRowOnceAndMakesItTheDefault)
{
    // The last argument is the curve category, here 1, which matches the category passed with the
    // preset choice.
    HDRPositionPicker curve(ePickerSpline, QStringLiteral("Kurve"), nullptr, 1);
    QSignalSpy updates(&curve, &HDRPositionPicker::valueUpdated);
    curve.SetPresetSelection(1, 5);
    // Effect row 4, "extremes", with its own x values.
    const SPickerPoint *extremes = CurvePreset(1, 4);
    for (int k = 0; k < 6; ++k)
    {
        EXPECT_FLOAT_EQ(curve.points()[k].x, extremes[k].x);
        EXPECT_FLOAT_EQ(curve.defaultPoints()[k].y, extremes[k].y);
    }
    EXPECT_FLOAT_EQ(curve.points()[1].x, 0.15f);
    // Six points change, yet the signal is emitted once for the whole row.
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(curve.presetIndex(), 5);

    // The same index again applies nothing: the edited curve becomes the
    // default as it is.
    curve.SetPoint(0.5f, 0.5f, 2);
    curve.SetPresetSelection(1, 5);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_FLOAT_EQ(curve.defaultPoints()[2].y, 0.5f);

    // A remembered "custom" keeps the curve on reset.
    curve.SetPresetSelection(1, 0);
    curve.SetPoint(0.25f, 0.75f, 3);
    curve.ResetToDefaults(true);
    EXPECT_FLOAT_EQ(curve.points()[3].y, 0.75f);
}

TEST_F(HDRPositionPickerValue, DetectsAPresetWithinItsTolerance)
{
    // dy shifts the y of one point of table row 1, whose preset index is 2. Shifts of 0.04 and
    // -0.05 are still recognised, 0.06 is not and gives 0, custom.
    const struct
    {
        float dy;
        int point;
        int expected;
    } cases[] = {{0.04f, 3, 2}, {-0.05f, 0, 2}, {0.06f, 3, 0}, {0.0f, 6, 0}};
    const SPickerPoint *overExposed = CurvePreset(0, 1);
    for (const auto &c : cases)
    {
        HDRPositionPicker curve(ePickerSpline, QString(), nullptr, 0);
        for (unsigned k = 0; k < 6; ++k)
            curve.SetPoint(overExposed[k].x, overExposed[k].y, k);
        // Point 6 is not part of the six-point curve but gets 0.1 added in the last case, which
        // must prevent a match: points after the curve count in the comparison too.
        curve.SetPoint(curve.points()[c.point].x, curve.points()[c.point].y + c.dy + (c.point == 6 ? 0.1f : 0.0f),
                       static_cast<unsigned>(c.point));
        const SPickerPoint before = curve.points()[c.point];
        EXPECT_EQ(curve.DetectPreset(), c.expected) << c.point << " " << c.dy;
        // Recognised, not applied; the remembered preset stays.
        EXPECT_FLOAT_EQ(curve.points()[c.point].y, before.y);
        // A new picker remembers index 1. It stays 1 although DetectPreset returns 2 or 0.
        EXPECT_EQ(curve.presetIndex(), 1);
    }
}

TEST_F(HDRPositionPickerValue, QuadsReadAndWriteFourPointsOfOneSet)
{
    HDRPositionPicker geometry(ePickerGeometry, QString(), nullptr);
    // A set is four points, or eight floats, so set 31 starts at float 31 * 8 = 248 and is the
    // last one in the 256. Sets 32 and -1 are out of range and must leave the values alone.
    geometry.SetPointQuad(1, 2, 3, 4, 5, 6, 7, 8, 31);
    geometry.SetPointQuad(9, 9, 9, 9, 9, 9, 9, 9, 32);
    geometry.SetPointQuad(9, 9, 9, 9, 9, 9, 9, 9, -1);
    float values[256];
    geometry.GetPoints(values);
    for (int k = 0; k < 248; ++k)
        ASSERT_EQ(values[k], 0.0f) << k;
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(values[248 + k], static_cast<float>(k + 1));
    float x1 = -1.0f;
    float y3 = -1.0f;
    // Null outputs are skipped. The third and eighth arguments receive x1 and y3, written above as
    // 3 and 8.
    geometry.GetPointQuad(nullptr, nullptr, &x1, nullptr, nullptr, nullptr, nullptr, &y3, 31);
    EXPECT_EQ(x1, 3.0f);
    EXPECT_EQ(y3, 8.0f);
}

TEST_F(HDRPositionPickerValue, ColoursAreStoredAsLevelsAndEveryKindResetsToItsDefault)
{
    HDRPositionPicker colour(ePickerColor, QString(), nullptr);
    colour.SetColor(1.0f, 1.0f, 1.0f);
    // Red and green are kept in point 1 and blue in the x of point 2.
    EXPECT_FLOAT_EQ(colour.points()[1].x, 1.0f);
    EXPECT_FLOAT_EQ(colour.points()[1].y, 1.0f);
    EXPECT_FLOAT_EQ(colour.points()[2].x, 1.0f);
    // Levels are cut off, not rounded: 0.9 * 255 = 229.5 gives 229 and 0.45 * 255 = 114.75 gives
    // 114.
    colour.SetDefaultColor(0.9f, 0.8f, 0.45f);
    colour.ResetToDefaults(false);
    EXPECT_FLOAT_EQ(colour.points()[1].x, 229 / 255.0f);
    EXPECT_FLOAT_EQ(colour.points()[1].y, 204 / 255.0f);
    EXPECT_FLOAT_EQ(colour.points()[2].x, 114 / 255.0f);
    // A wheel position rewrites points 0 to 2 whatever the index.
    colour.SetPoint(0.5f, 0.5f, 77);
    EXPECT_FLOAT_EQ(colour.points()[0].x, 0.5f);
    EXPECT_FLOAT_EQ(colour.points()[77].x, 0.0f);

    HDRPositionPicker line(ePickerLine, QString(), nullptr);
    line.SetDefaultPoint(0.1f, 0.4f, 0);
    line.SetDefaultPoint(0.9f, 0.6f, 1);
    // A line has two handles, so a default for a third point must not reach the points on reset.
    line.SetDefaultPoint(0.3f, 0.3f, 2);
    line.ResetToDefaults(false);
    EXPECT_FLOAT_EQ(line.points()[1].x, 0.9f);
    EXPECT_FLOAT_EQ(line.points()[2].x, 0.0f);
}
