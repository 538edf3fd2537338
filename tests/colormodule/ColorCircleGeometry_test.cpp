// The colour circle's geometry and window setters without a widget, on the
// circle of the 1920-pixel desktop (side 382: R = 185, centre (191, 191)):
// the hue and saturation mappings, the setters' limits, moving the window,
// which handle lies under the mouse and drags of each kind of handle.
#include "colormodule/ColorCircleGeometry.h"

#include "colormodule/ColorLayerSettings.h"

#include <gtest/gtest.h>

#include <QLineF>

namespace ColorCircleGeometry_test
{
using namespace ColorModule;

namespace
{
const CCircleGeometry kCircle(382, 382);

// Pure red: hue 0.95..0.05 (the 36 degrees around the top), saturation
// 0.8..1.0.
SColorLayerSettings PureRed()
{
    SColorLayerSettings s;
    s.Reset();
    return s;
}

// The point at `angle` degrees (counter-clockwise from the right) and
// `radius` pixels from the centre.
QPointF At(float angle, float radius) { return kCircle.PointAt(angle, radius); }

// Presses at `press`, moves to `to`; returns whether the drag applied.
bool Drag(SColorLayerSettings &s, const QPointF &press, const QPointF &to)
{
    const EHandle handle = kCircle.FindHandle(s, press);
    const SCircleDrag drag = kCircle.StartDrag(s, press);
    return kCircle.ApplyDrag(s, handle, drag, to);
}
} // namespace

TEST(ColorCircleGeometry, HueRunsClockwiseFromTheTopAndSaturationOutwards)
{
    EXPECT_EQ(kCircle.Center(), QPointF(191, 191));
    EXPECT_EQ(kCircle.OuterRadius(), 185.0f);
    EXPECT_EQ(CCircleGeometry(457, 500).Center(), QPointF(228, 250)) << "integer halves";
    const struct
    {
        float hue, angle;
    } hues[] = {{0.0f, 90.0f}, {0.25f, 0.0f}, {0.5f, 270.0f}, {0.75f, 180.0f}, {1.0f, 90.0f}};
    for (const auto &c : hues)
    {
        EXPECT_FLOAT_EQ(HueToAngle(c.hue), c.angle) << c.hue;
        EXPECT_NEAR(AngleToHue(c.angle), c.hue == 1.0f ? 0.0f : c.hue, 1e-6f) << c.angle;
    }
    EXPECT_EQ(WrapDegrees(720.0), 0.0f) << "every whole turn is 0, not only the first";
    EXPECT_EQ(WrapDegrees(-90.0), 270.0f);

    const struct
    {
        float sat, radius;
    } sats[] = {{0.0f, 50.0f}, {0.05f, 50.0f}, {0.1f, 50.0f}, {0.55f, 117.5f}, {1.0f, 185.0f}, {2.0f, 185.0f}};
    for (const auto &c : sats)
        EXPECT_NEAR(kCircle.SatToRadius(c.sat), c.radius, 1e-4f) << c.sat;
    EXPECT_FLOAT_EQ(kCircle.RadiusToSat(10.0f), 0.1f) << "inside the ring: the inner edge";
    EXPECT_FLOAT_EQ(kCircle.RadiusToSat(170.0f), 0.9f);
    EXPECT_FLOAT_EQ(kCircle.RadiusToSat(400.0f), 1.0f);
}

TEST(ColorCircleGeometry, WindowCentreOfAWindowThroughRed)
{
    SColorLayerSettings s = PureRed();
    EXPECT_FLOAT_EQ(GetSrcHueCenter(s), 0.0f) << "the mid hue of 0.95..0.05";
    const QPointF top = kCircle.GetSrcCenterPos(s);
    EXPECT_NEAR(top.x(), 191.0, 1e-3);
    EXPECT_NEAR(top.y(), 191.0 - 170.0, 1e-3) << "saturation 0.9 lies at radius 170, straight up";
    s.m_fSrcHueMin = 0.2f;
    s.m_fSrcHueMax = 0.3f;
    EXPECT_FLOAT_EQ(GetSrcHueCenter(s), 0.25f);
}

TEST(ColorCircleGeometry, SettersKeepTheWindowWidths)
{
    enum Setter
    {
        HueMin,
        HueMax,
        SatMin,
        SatMax
    };
    const struct
    {
        Setter setter;
        float other; // the opposite limit
        float value, stored;
        bool changed;
        const char *why;
    } cases[] = {
        {HueMin, 0.05f, 0.6f, 0.6f, true, "0.45 wide: taken as it is"},
        {HueMin, 0.05f, 0.4f, 0.55f, true, "0.65 wide: limited to half the circle"},
        {HueMin, 0.05f, 0.2f, 0.0f, true, "0.85 wide: the narrowest window before the maximum"},
        {HueMin, 0.05f, 0.03f, 0.0f, true, "past the maximum: stops 0.05 before it"},
        {HueMax, 0.95f, 0.4f, 0.4f, true, "0.45 wide through red"},
        {HueMax, 0.95f, 0.6f, 0.45f, true, "0.65 wide: half the circle"},
        {HueMax, 0.95f, 0.8f, 0.0f, true, "0.85 wide: 0.05 after the minimum, wrapped"},
        {SatMin, 1.0f, 0.95f, 0.8f, false, "stops 0.2 below the maximum: where it is already"},
        {SatMin, 1.0f, 0.05f, 0.1f, true, "never below 0.1"},
        {SatMax, 0.8f, 0.9f, 1.0f, false, "raised to 0.2 above the minimum: what is stored already"},
    };
    for (const auto &c : cases)
    {
        SColorLayerSettings s = PureRed();
        bool changed = false;
        float stored = 0.0f;
        switch (c.setter)
        {
        case HueMin:
            s.m_fSrcHueMax = c.other;
            changed = SetSrcHueMin(s, c.value);
            stored = s.m_fSrcHueMin;
            break;
        case HueMax:
            s.m_fSrcHueMin = c.other;
            changed = SetSrcHueMax(s, c.value);
            stored = s.m_fSrcHueMax;
            break;
        case SatMin:
            s.m_fSrcSatMax = c.other;
            changed = SetSrcSatMin(s, c.value);
            stored = s.m_fSrcSatMin;
            break;
        case SatMax:
            s.m_fSrcSatMin = c.other;
            changed = SetSrcSatMax(s, c.value);
            stored = s.m_fSrcSatMax;
            break;
        }
        EXPECT_NEAR(stored, c.stored, 1e-6f) << c.why;
        EXPECT_EQ(changed, c.changed) << c.why;
    }
    // A change recentres the record.
    SColorLayerSettings s = PureRed();
    ASSERT_TRUE(SetSrcHueMin(s, 0.6f));
    EXPECT_NEAR(s.m_fSrcHue, 0.825f, 1e-6f);
    ASSERT_TRUE(SetSrcSatMin(s, 0.5f));
    EXPECT_NEAR(s.m_fSrcSat, 0.75f, 1e-6f);
}

TEST(ColorCircleGeometry, MovingTheWindowKeepsItsWidths)
{
    SColorLayerSettings s = PureRed();
    MoveSrcRange(s, 0.5f, 0.95f);
    EXPECT_NEAR(s.m_fSrcHueMin, 0.45f, 1e-6f);
    EXPECT_NEAR(s.m_fSrcHueMax, 0.55f, 1e-6f);
    EXPECT_NEAR(s.m_fSrcSatMin, 0.8f, 1e-6f) << "the centre stays below 1 - 0.1";
    EXPECT_NEAR(s.m_fSrcSatMax, 1.0f, 1e-6f);
    EXPECT_NEAR(s.m_fSrcHue, 0.5f, 1e-6f);
    EXPECT_NEAR(s.m_fSrcSat, 0.9f, 1e-6f);
    MoveSrcRange(s, 0.02f, 0.0f);
    EXPECT_NEAR(s.m_fSrcHueMin, 0.97f, 1e-6f) << "wrapped through red";
    EXPECT_NEAR(s.m_fSrcHueMax, 0.07f, 1e-6f);
    EXPECT_NEAR(s.m_fSrcSatMin, 0.1f, 1e-6f) << "the centre stays above 0.1 + 0.1";
    EXPECT_NEAR(s.m_fSrcSatMax, 0.3f, 1e-6f);
}

TEST(ColorCircleGeometry, HandleUnderTheMouse)
{
    const SColorLayerSettings s = PureRed();
    const struct
    {
        QPointF mouse;
        EHandle handle;
        const char *why;
    } cases[] = {
        {At(90.0f, 170.0f), eHANDLE_RANGE, "the window's centre"},
        {At(95.0f, 157.0f), eHANDLE_SAT_MIN, "2 pixels outside the minimum arc (radius 155)"},
        {At(85.0f, 180.0f), eHANDLE_SAT_MAX, "on the maximum arc (radius 185)"},
        {At(108.0f, 100.0f), eHANDLE_HUE_MIN, "the bar of 0.95, also below the window"},
        {At(72.0f, 120.0f), eHANDLE_HUE_MAX, "the bar of 0.05"},
        {At(108.0f, 155.0f), eHANDLE_HUE_MIN, "where bar and arc cross, the bar wins"},
        {At(150.0f, 155.0f), eHANDLE_NONE, "on the arc's radius outside the hue window"},
        {At(90.0f, 120.0f), eHANDLE_NONE, "in the hue window below the saturation window"},
        {At(90.0f, 40.0f), eHANDLE_NONE, "inside the ring"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kCircle.FindHandle(s, c.mouse), c.handle) << c.why;
}

TEST(ColorCircleGeometry, DraggingTheWindowAndItsLimits)
{
    // The whole window: pressed on its centre, moved 36 degrees clockwise.
    SColorLayerSettings s = PureRed();
    ASSERT_TRUE(Drag(s, At(90.0f, 170.0f), At(54.0f, 170.0f)));
    EXPECT_NEAR(s.m_fSrcHueMin, 0.05f, 1e-5f);
    EXPECT_NEAR(s.m_fSrcHueMax, 0.15f, 1e-5f);
    EXPECT_NEAR(s.m_fSrcSatMin, 0.8f, 1e-5f);
    EXPECT_NEAR(s.m_fSrcSatMax, 1.0f, 1e-5f);

    // Pressed off the centre: the grabbed point, not the centre, follows.
    s = PureRed();
    ASSERT_TRUE(Drag(s, At(80.0f, 165.0f), At(44.0f, 165.0f)));
    EXPECT_NEAR(s.m_fSrcHueMin, 0.05f, 1e-5f);
    EXPECT_NEAR(s.m_fSrcSat, 0.9f, 1e-5f);

    // A hue bar: follows around the ring, not inside the inner radius.
    s = PureRed();
    ASSERT_TRUE(Drag(s, At(108.0f, 120.0f), At(126.0f, 120.0f)));
    EXPECT_NEAR(s.m_fSrcHueMin, 0.9f, 1e-5f);
    s = PureRed();
    EXPECT_FALSE(Drag(s, At(108.0f, 120.0f), At(150.0f, 40.0f)));
    EXPECT_FLOAT_EQ(s.m_fSrcHueMin, 0.95f);

    // A saturation arc of the 36-degree window: 30 degrees from the
    // window's centre it follows, 40 degrees (more than 20 beyond the
    // window) it does not.
    s = PureRed();
    EXPECT_FALSE(Drag(s, At(90.0f, 155.0f), At(50.0f, 140.0f)));
    EXPECT_FLOAT_EQ(s.m_fSrcSatMin, 0.8f);
    ASSERT_TRUE(Drag(s, At(90.0f, 155.0f), At(60.0f, 140.0f)));
    EXPECT_NEAR(s.m_fSrcSatMin, 0.7f, 1e-5f);
    EXPECT_FLOAT_EQ(s.m_fSrcHueMin, 0.95f) << "an arc leaves the hue alone";
}

TEST(ColorCircleGeometry, ArcOfAHalfCircleWindowFollowsBeyondNinetyDegrees)
{
    // Hue 0.75..0.25 spans the upper half (90 degrees each side of the top).
    // A mouse 100 degrees beside the centre is 10 degrees beyond the edge,
    // within the 20 that an arc follows.
    SColorLayerSettings s = PureRed();
    s.m_fSrcHueMin = 0.75f;
    s.m_fSrcHueMax = 0.25f;
    s.m_fSrcSatMin = 0.5f;
    s.RecentreSrcWindow();
    const float arc = kCircle.SatToRadius(0.5f);
    ASSERT_EQ(kCircle.FindHandle(s, At(90.0f, arc)), eHANDLE_SAT_MIN);
    ASSERT_TRUE(Drag(s, At(90.0f, arc), At(190.0f, kCircle.SatToRadius(0.3f))));
    EXPECT_NEAR(s.m_fSrcSatMin, 0.3f, 1e-5f);
}

} // namespace ColorCircleGeometry_test
