// Values and rectangle corners that keep themselves inside limits. The
// floating-point types hold positions relative to an image (0 = left or top
// edge, 1 = right or bottom edge, limits 0..1 by default); the integer types
// hold pixel positions (everything 0 by default). Limits may come in either
// order: a value is always kept between the smaller and the larger of them.
#pragma once

#include <QPoint>
#include <QRect>

#include <utility>

// v clamped between `first` and `second`, whichever of them is larger. A NaN
// fails every comparison and would slip through; it lands on the lower limit.
template <typename T>
constexpr T ClampToLimits(T v, T first, T second)
{
    const T lo = second >= first ? first : second;
    const T hi = second >= first ? second : first;
    if (!(v >= lo))
        return lo;
    return v > hi ? hi : v;
}

struct SClampedFloat
{
    float m_fValue = 0.0f;
    float m_fMin = 0.0f; // first limit
    float m_fMax = 1.0f; // second limit

    SClampedFloat() = default;
    explicit SClampedFloat(float value) { Set(value); }
    void Set(float value) { m_fValue = ClampToLimits(value, m_fMin, m_fMax); }
    // New limits; the value is clamped to them.
    void SetLimits(float first, float second);
    float Value() const { return m_fValue; }
};

struct SClampedPointF
{
    SClampedFloat m_X;
    SClampedFloat m_Y;

    SClampedPointF() = default;
    SClampedPointF(float x, float y) { Set(x, y); }
    void Set(float x, float y);
};

// The rectangle may be empty or inverted (left > right) if its limits allow.
struct SClampedRectF
{
    SClampedPointF m_TopLeft;
    SClampedPointF m_BottomRight;

    void Set(float left, float top, float right, float bottom);
    float Left() const { return m_TopLeft.m_X.m_fValue; }
    float Top() const { return m_TopLeft.m_Y.m_fValue; }
    float Right() const { return m_BottomRight.m_X.m_fValue; }
    float Bottom() const { return m_BottomRight.m_Y.m_fValue; }
};

// An int with its two limits, in this order.
struct SClampedInt
{
    int m_iValue = 0;
    int m_iFirst = 0;
    int m_iSecond = 0;

    void Set(int value) { m_iValue = ClampToLimits(value, m_iFirst, m_iSecond); }
    // New limits; the value is clamped to them.
    void SetLimits(int first, int second);
};

struct SClampedPoint
{
    SClampedInt m_X;
    SClampedInt m_Y;

    QPoint ToPoint() const { return QPoint(m_X.m_iValue, m_Y.m_iValue); }
};

// Right and bottom are plain coordinates; ToQRect reads them as inclusive.
struct SClampedRect
{
    SClampedPoint m_TopLeft;
    SClampedPoint m_BottomRight;

    // Each value set and clamped to its own limits.
    void Set(int left, int top, int right, int bottom);
    void SetLeft(int left) { m_TopLeft.m_X.Set(left); }
    void SetTop(int top) { m_TopLeft.m_Y.Set(top); }
    void SetRight(int right) { m_BottomRight.m_X.Set(right); }
    void SetBottom(int bottom) { m_BottomRight.m_Y.Set(bottom); }
    // Left and right (top and bottom) both get these limits and are clamped.
    void SetHorizontalLimits(const std::pair<int, int> &limits);
    void SetVerticalLimits(const std::pair<int, int> &limits);
    // Spans the rectangle over its limits: left and top onto their first
    // limits, right and bottom onto their second ones.
    void Clamp();
    // The current edges become the limits, so the rectangle can afterwards
    // only shrink inside its present extent.
    void LimitToEdges();
    // Values and limits copied as they are, without clamping.
    void Assign(const SClampedRect &other) { *this = other; }
    // `relative` (fractions of the parent's extent) in the parent's pixels,
    // with the parent's left and top limits as its own.
    static SClampedRect FromRelative(const SClampedRect &parent, const SClampedRectF &relative);

    int Left() const { return m_TopLeft.m_X.m_iValue; }
    int Top() const { return m_TopLeft.m_Y.m_iValue; }
    int Right() const { return m_BottomRight.m_X.m_iValue; }
    int Bottom() const { return m_BottomRight.m_Y.m_iValue; }
    // Corner (left, top) and inclusive corner (right, bottom).
    QRect ToQRect() const { return QRect(QPoint(Left(), Top()), QPoint(Right(), Bottom())); }
};
