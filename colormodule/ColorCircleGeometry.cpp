#include "colormodule/ColorCircleGeometry.h"

#include "colormodule/ColorLayerSettings.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/NumericHelpers.h"

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace ColorModule
{
namespace
{
float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// How far an arc may be dragged with the mouse beyond the hue window,
// degrees.
constexpr float kArcFollowMargin = 20.0f;
// The narrowest and widest hue window, and the width at which a dragged
// limit stops growing the window and jumps to the narrowest one instead.
constexpr float kMinHueWidth = 0.05f;
constexpr float kMaxHueWidth = 0.5f;
constexpr float kHueJumpWidth = 0.75f;
constexpr float kMinSat = 0.1f;
constexpr float kMinSatWidth = 0.2f;
} // namespace

float WrapDegrees(double angle)
{
    float r = static_cast<float>(angle - 360.0 * std::floor(angle / 360.0));
    if (r >= 360.0f)
        r = 0.0f;
    return r;
}

float HueToAngle(float hue) { return WrapDegrees(450.0 - 360.0 * double(hue)); }

float AngleToHue(float angle) { return Clamp01(WrapDegrees(450.0 - double(angle)) / 360.0f); }

float GetSrcHueCenter(const SColorLayerSettings &s)
{
    const double turn = s.m_fSrcHueMin >= s.m_fSrcHueMax ? 1.0 : 0.0;
    return Clamp01(WrapRelativeHue((double(s.m_fSrcHueMin) + s.m_fSrcHueMax + turn) / 2.0));
}

float GetSrcHueWidth(const SColorLayerSettings &s)
{
    const float lo = Clamp01(s.m_fSrcHueMin);
    float hi = Clamp01(s.m_fSrcHueMax);
    if (s.m_fSrcHueMin > s.m_fSrcHueMax)
        hi += 1.0f;
    return Clamp01(hi - lo);
}

float GetSrcSatWidth(const SColorLayerSettings &s) { return Clamp01(s.m_fSrcSatMax - s.m_fSrcSatMin); }

CCircleGeometry::CCircleGeometry(int width, int height)
    : m_C(width / 2, height / 2)
    , m_fR(float(GetOuterRadius(std::min(width, height))))
{
}

int CCircleGeometry::GetOuterRadius(int side) { return RoundToInt(float(side) / 2.0f) - 6; }

float CCircleGeometry::SatToRadius(float sat) const
{
    const float a = Clamp01(std::max(Clamp01(sat) - kMinSat, 0.0f) / (1.0f - kMinSat));
    const float radius = kCircleInnerRadius + a * (m_fR - kCircleInnerRadius);
    return std::clamp(radius, kCircleInnerRadius, std::max(m_fR, kCircleInnerRadius));
}

float CCircleGeometry::RadiusToSat(float radius) const
{
    const float r = std::clamp(radius, kCircleInnerRadius, std::max(m_fR, kCircleInnerRadius));
    const float span = m_fR - kCircleInnerRadius;
    // A circle too small for a ring has no saturations but the lowest.
    const float f = span > 0.0f ? Clamp01(std::max(r - kCircleInnerRadius, 0.0f) / span) : 0.0f;
    return std::clamp(kMinSat + (1.0f - kMinSat) * f, kMinSat, 1.0f);
}

QPointF CCircleGeometry::PointAt(float angle, float radius) const
{
    QLineF line(m_C, m_C + QPointF(radius, 0.0));
    line.setAngle(angle);
    return line.p2();
}

QPointF CCircleGeometry::GetSrcCenterPos(const SColorLayerSettings &s) const
{
    return PointAt(HueToAngle(GetSrcHueCenter(s)), SatToRadius((s.m_fSrcSatMin + s.m_fSrcSatMax) / 2.0f));
}

bool CCircleGeometry::IsOnHueHandle(const QPointF &p, float t, float hue) const
{
    // The bar lying along the positive x axis, turned about the centre to
    // the hue's angle (Qt turns clockwise on screen, hence the minus).
    const QRectF bar(QPointF(m_C.x() + kCircleInnerRadius, m_C.y() - t), QPointF(m_C.x() + m_fR + t, m_C.y() + t));
    QTransform turn;
    turn.translate(m_C.x(), m_C.y());
    turn.rotate(-HueToAngle(hue));
    turn.translate(-m_C.x(), -m_C.y());
    return turn.map(QPolygonF(bar)).containsPoint(p, Qt::OddEvenFill);
}

bool CCircleGeometry::IsOnSrcHueHandles(const SColorLayerSettings &s, const QPointF &p, float t) const
{
    return IsOnHueHandle(p, t, s.m_fSrcHueMin) || IsOnHueHandle(p, t, s.m_fSrcHueMax);
}

bool CCircleGeometry::IsInSrcHueRange(const SColorLayerSettings &s, const QPointF &p, float t) const
{
    // The maximum lies clockwise of the minimum, i.e. at the smaller angle;
    // a turn is added where the window or the point passes angle 0.
    const float aMax = HueToAngle(s.m_fSrcHueMax);
    float aMin = HueToAngle(s.m_fSrcHueMin);
    float a = WrapDegrees(double(AngleOfVector(p, m_C)) + 180.0);
    if (aMax >= aMin)
        aMin += 360.0f;
    if (aMax >= a)
        a += 360.0f;
    const bool inside = aMax <= a && a <= aMin;
    if (t > 0.0f && !inside)
        return IsOnSrcHueHandles(s, p, t);
    return inside;
}

bool CCircleGeometry::IsInSrcSatRange(const SColorLayerSettings &s, const QPointF &p, float t,
                                      const QPointF &mouse) const
{
    const float d = float(QLineF(m_C, p).length());
    const bool inside = SatToRadius(s.m_fSrcSatMin) <= d && d <= SatToRadius(s.m_fSrcSatMax);
    if (t > 0.0f && !inside)
        return IsOnSrcSatHandles(s, p, t, mouse);
    return inside;
}

bool CCircleGeometry::IsOnSatHandle(const SColorLayerSettings &s, const QPointF &p, float t, float sat,
                                    const QPointF &mouse) const
{
    // Outside the hue window the arc is not there to grab, and on a hue bar
    // the bar wins.
    if (!IsInSrcHueRange(s, mouse, 0.0f) || IsOnSrcHueHandles(s, mouse, kHandleTolerance))
        return false;
    const float d = float(QLineF(m_C, p).length());
    return std::fabs(d - SatToRadius(sat)) <= t;
}

bool CCircleGeometry::IsOnSrcSatHandles(const SColorLayerSettings &s, const QPointF &p, float t,
                                        const QPointF &mouse) const
{
    return IsOnSatHandle(s, p, t, s.m_fSrcSatMin, mouse) || IsOnSatHandle(s, p, t, s.m_fSrcSatMax, mouse);
}

bool CCircleGeometry::IsInSrcRange(const SColorLayerSettings &s, const QPointF &p) const
{
    return IsInSrcHueRange(s, p, 0.0f) && IsInSrcSatRange(s, p, 0.0f, p);
}

EHandle CCircleGeometry::FindHandle(const SColorLayerSettings &s, const QPointF &mouse) const
{
    if (IsOnSatHandle(s, mouse, kHandleTolerance, s.m_fSrcSatMin, mouse))
        return eHANDLE_SAT_MIN;
    if (IsOnSatHandle(s, mouse, kHandleTolerance, s.m_fSrcSatMax, mouse))
        return eHANDLE_SAT_MAX;
    if (IsOnHueHandle(mouse, kHandleTolerance, s.m_fSrcHueMin))
        return eHANDLE_HUE_MIN;
    if (IsOnHueHandle(mouse, kHandleTolerance, s.m_fSrcHueMax))
        return eHANDLE_HUE_MAX;
    if (IsInSrcRange(s, mouse))
        return eHANDLE_RANGE;
    return eHANDLE_NONE;
}

SCircleDrag CCircleGeometry::StartDrag(const SColorLayerSettings &s, const QPointF &mouse) const
{
    const QLineF toMouse(m_C, mouse);
    const QLineF toCenter(m_C, GetSrcCenterPos(s));
    SCircleDrag drag;
    drag.fAngle = float(toMouse.angle() - toCenter.angle());
    drag.fRadius = float(toMouse.length() - toCenter.length());
    drag.fHalfHue = 0.5f * 360.0f * GetSrcHueWidth(s);
    drag.fHalfSat = GetSrcSatWidth(s) * 0.5f / (1.0f - kMinSat) * (m_fR - kCircleInnerRadius);
    return drag;
}

bool CCircleGeometry::ApplyDrag(SColorLayerSettings &s, EHandle handle, const SCircleDrag &drag,
                                const QPointF &mouse) const
{
    if (handle == eHANDLE_NONE)
        return false;
    // 1. The mouse seen from the centre, and its angle from the window's
    // centre taken the short way round: a mouse 100 degrees beside the
    // centre of a half-circle window is 10 degrees beyond its edge, not 260.
    const QLineF line(m_C, mouse);
    const QLineF toCenter(m_C, GetSrcCenterPos(s));
    double dA = line.angle() - toCenter.angle();
    if (dA > 180.0)
        dA -= 360.0;
    else if (dA < -180.0)
        dA += 360.0;
    // 2. Where the grabbed point wants to go.
    const double length = line.length();
    if (length <= 0.0)
        return false;
    double angle = line.angle();
    double radius = length;
    const bool bar = handle == eHANDLE_HUE_MIN || handle == eHANDLE_HUE_MAX || handle == eHANDLE_RANGE;
    if (bar && length <= kCircleInnerRadius)
        return false;
    if ((handle == eHANDLE_SAT_MIN || handle == eHANDLE_SAT_MAX) &&
        std::fabs(dA) >= drag.fHalfHue + kArcFollowMargin)
        return false;
    switch (handle)
    {
    case eHANDLE_HUE_MIN:
        angle -= drag.fAngle - drag.fHalfHue;
        break;
    case eHANDLE_HUE_MAX:
        angle -= drag.fAngle + drag.fHalfHue;
        break;
    case eHANDLE_SAT_MIN:
        radius -= drag.fHalfSat + drag.fRadius;
        break;
    case eHANDLE_SAT_MAX:
        radius -= drag.fRadius - drag.fHalfSat;
        break;
    case eHANDLE_RANGE:
        angle -= drag.fAngle;
        radius -= drag.fRadius;
        break;
    case eHANDLE_NONE:
        break;
    }
    // 3. Onto the ring. A radius pulled below 0 (a press far outside the
    // arc, then a move near the centre) stays on the inner edge instead of
    // flipping to the opposite side.
    radius = std::clamp(radius, double(kCircleInnerRadius), double(std::max(m_fR, kCircleInnerRadius)));
    const float sat = RadiusToSat(float(radius));
    const float hue = AngleToHue(WrapDegrees(angle));
    // 4.
    switch (handle)
    {
    case eHANDLE_HUE_MIN:
        SetSrcHueMin(s, hue);
        break;
    case eHANDLE_HUE_MAX:
        SetSrcHueMax(s, hue);
        break;
    case eHANDLE_SAT_MIN:
        SetSrcSatMin(s, sat);
        break;
    case eHANDLE_SAT_MAX:
        SetSrcSatMax(s, sat);
        break;
    case eHANDLE_RANGE:
        MoveSrcRange(s, hue, sat);
        break;
    case eHANDLE_NONE:
        break;
    }
    return true;
}

namespace
{
// Stores `value` into `field` and recentres; false when nothing changes.
bool StoreLimit(SColorLayerSettings &s, float &field, float value)
{
    if (value == field)
        return false;
    field = value;
    s.RecentreSrcWindow();
    return true;
}

// The hue limit a dragged handle may take: `x` while the window stays
// 0.05..0.5 wide, the half circle from the other limit while it would be up
// to 0.75 wide, and 0.05 from the other limit beyond that or when the handle
// would cross it. `toward` is +1 for the maximum, -1 for the minimum.
float KeptHueLimit(float x, float width, float other, double toward)
{
    if (kMinHueWidth <= width && width <= kMaxHueWidth)
        return Clamp01(x);
    if (kMaxHueWidth < width && width <= kHueJumpWidth)
        return Clamp01(WrapRelativeHue(double(other) + toward * kMaxHueWidth));
    return Clamp01(WrapRelativeHue(double(other) + toward * kMinHueWidth));
}
} // namespace

bool SetSrcHueMin(SColorLayerSettings &s, float x)
{
    const float b = Clamp01(x);
    const float M = Clamp01(s.m_fSrcHueMax);
    const float width = (b > M ? M + 1.0f : M) - b;
    return StoreLimit(s, s.m_fSrcHueMin, KeptHueLimit(x, width, M, -1.0));
}

bool SetSrcHueMax(SColorLayerSettings &s, float x)
{
    const float b = Clamp01(x);
    const float m = Clamp01(s.m_fSrcHueMin);
    const float width = (m > b ? b + 1.0f : b) - m;
    return StoreLimit(s, s.m_fSrcHueMax, KeptHueLimit(x, width, m, 1.0));
}

bool SetSrcSatMin(SColorLayerSettings &s, float x)
{
    const float upper = std::max(s.m_fSrcSatMax - kMinSatWidth, kMinSat);
    const float kept = std::clamp(x, kMinSat, upper);
    return StoreLimit(s, s.m_fSrcSatMin, std::clamp(kept, kMinSat, 1.0f));
}

bool SetSrcSatMax(SColorLayerSettings &s, float x)
{
    const float lower = std::min(s.m_fSrcSatMin + kMinSatWidth, 1.0f);
    const float kept = std::min(std::max(x, lower), 1.0f);
    return StoreLimit(s, s.m_fSrcSatMax, std::clamp(kept, kMinSat, 1.0f));
}

void MoveSrcRange(SColorLayerSettings &s, float hue, float sat)
{
    const float e = GetSrcHueWidth(s);
    const float f = GetSrcSatWidth(s) / 2.0f;
    // A window wider than 0.8 cannot be centred anywhere: the bounds swap.
    const float lo = std::min(f + kMinSat, 1.0f - f);
    const float hi = std::max(f + kMinSat, 1.0f - f);
    const float centre = std::clamp(sat, lo, hi);
    s.m_fSrcSatMin = std::clamp(centre - f, kMinSat, 1.0f);
    s.m_fSrcSatMax = std::clamp(centre + f, kMinSat, 1.0f);
    s.m_fSrcHueMin = Clamp01(WrapRelativeHue(double(hue) - e / 2.0));
    s.m_fSrcHueMax = Clamp01(WrapRelativeHue(double(hue) + e / 2.0));
    s.RecentreSrcWindow();
}
} // namespace ColorModule
