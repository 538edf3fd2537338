// The geometry of a layer's colour circle and how its handles change the
// layer's source window. Angles are degrees counted counter-clockwise from
// the positive x axis with y pointing up (as QLineF counts them); hue 0 lies
// at the top and grows clockwise. Saturation 0.1 lies on the inner radius
// (50 pixels), 1 on the outer radius R. Everything here is a plain function
// of the layer record and the circle's centre and radius, so the widget
// only records the mouse and calls these.
#pragma once

#include <QPointF>

struct SColorLayerSettings;

namespace ColorModule
{
// The element of the circle under the mouse or grabbed by a press.
enum EHandle : int
{
    eHANDLE_NONE = 0,
    eHANDLE_HUE_MIN = 1, // radial bar at m_fSrcHueMin
    eHANDLE_HUE_MAX = 2, // radial bar at m_fSrcHueMax
    eHANDLE_SAT_MIN = 3, // arc at m_fSrcSatMin
    eHANDLE_SAT_MAX = 4, // arc at m_fSrcSatMax
    eHANDLE_RANGE = 5,   // the inside of the source window
};

inline constexpr float kCircleInnerRadius = 50.0f;
// How far from a bar or an arc the mouse may be and still grab it, pixels.
inline constexpr float kHandleTolerance = 7.5f;

// An angle brought into [0, 360); every whole turn, 360 included, becomes 0.
float WrapDegrees(double angle);
// Hue 0..1 to its angle and back (the inverse clamped to 0..1).
float HueToAngle(float hue);
float AngleToHue(float angle);
// The middle of the hue window going clockwise from its minimum to its
// maximum: 0 for 0.95..0.05.
float GetSrcHueCenter(const SColorLayerSettings &settings);
// The hue window's width (one turn added where it wraps through red) and
// the saturation window's width, both in 0..1.
float GetSrcHueWidth(const SColorLayerSettings &settings);
float GetSrcSatWidth(const SColorLayerSettings &settings);

// The offsets a press records so that the grabbed point stays under the
// mouse while it moves: the press relative to the window's centre (degrees
// and pixels) and the window's half widths (degrees and pixels).
struct SCircleDrag
{
    float fAngle = 0.0f;
    float fRadius = 0.0f;
    float fHalfHue = 0.0f;
    float fHalfSat = 0.0f;
};

class CCircleGeometry
{
public:
    // Centre (w / 2, h / 2) in whole pixels, R = round(min(w, h) / 2) - 6.
    CCircleGeometry(int width, int height);

    static int GetOuterRadius(int side);

    QPointF Center() const { return m_C; }
    float OuterRadius() const { return m_fR; }

    // Saturations below 0.1 lie on the inner radius.
    float SatToRadius(float sat) const;
    float RadiusToSat(float radius) const;
    // The point at `radius` from the centre in the direction `angle`.
    QPointF PointAt(float angle, float radius) const;
    QPointF GetSrcCenterPos(const SColorLayerSettings &s) const;

    // Hit tests with the tolerance t. A saturation arc counts only while the
    // mouse lies inside the hue window and off the hue bars; `mouse` is
    // where it is.
    bool IsOnHueHandle(const QPointF &p, float t, float hue) const;
    bool IsOnSrcHueHandles(const SColorLayerSettings &s, const QPointF &p, float t) const;
    bool IsInSrcHueRange(const SColorLayerSettings &s, const QPointF &p, float t) const;
    bool IsInSrcSatRange(const SColorLayerSettings &s, const QPointF &p, float t, const QPointF &mouse) const;
    bool IsOnSatHandle(const SColorLayerSettings &s, const QPointF &p, float t, float sat, const QPointF &mouse) const;
    bool IsOnSrcSatHandles(const SColorLayerSettings &s, const QPointF &p, float t, const QPointF &mouse) const;
    bool IsInSrcRange(const SColorLayerSettings &s, const QPointF &p) const;
    // The first of the saturation arcs, the hue bars and the inside of the
    // window that lies under the mouse.
    EHandle FindHandle(const SColorLayerSettings &s, const QPointF &mouse) const;

    SCircleDrag StartDrag(const SColorLayerSettings &s, const QPointF &mouse) const;
    // Moves the grabbed limit (or the whole window) to follow the mouse.
    // False when nothing is grabbed or the mouse is where the handle cannot
    // follow it (a bar or the window within the inner radius, an arc more
    // than 20 degrees beyond the hue window); true otherwise, also when the
    // setter changed nothing.
    bool ApplyDrag(SColorLayerSettings &s, EHandle handle, const SCircleDrag &drag, const QPointF &mouse) const;

private:
    QPointF m_C;
    float m_fR;
};

// The window setters. Each keeps the hue window 0.05..0.5 wide and the
// saturation window at least 0.2 wide within 0.1..1, returns false without
// a change when the kept value equals the stored one, and recentres the
// record otherwise.
bool SetSrcHueMin(SColorLayerSettings &s, float x);
bool SetSrcHueMax(SColorLayerSettings &s, float x);
bool SetSrcSatMin(SColorLayerSettings &s, float x);
bool SetSrcSatMax(SColorLayerSettings &s, float x);
// Centres the window on (hue, sat) keeping both widths; always stores.
void MoveSrcRange(SColorLayerSettings &s, float hue, float sat);
} // namespace ColorModule
