/*
 * Small stateless calculations on points, sizes, rectangles and floats. Much of the floating-point
 * work narrows Qt's qreal values to float, and rounding to whole numbers goes through RoundToInt,
 * except in FitSize, which uses Qt's own. Bad input is mostly answered with false, zero or the
 * unchanged value instead of an error.
 */
#include "gui/toolkit/GeometryHelpers.h"

#include "engine/runtime/core/MP_Math.h"
#include "gui/toolkit/ClampedTypes.h"

#include <cmath>

namespace
{
// Single-precision machine epsilon times ten: the tolerance of the program's
// float comparisons.
constexpr float kEqualTolerance = 1.1920929e-6f;
} // namespace

bool IsBetween(int x, int lo, int hi) { return lo <= hi && lo <= x && x <= hi; }

bool IsValidIndex(int i, int count) { return i >= 0 && i < count; }

// The far edges are exclusive, as for pixel indices: in a 10 x 10 size 9 is inside and 10 is not,
// and an empty size contains nothing.
bool IsInsideSize(const QPoint &p, const QSize &s)
{
    return p.x() >= 0 && p.x() < s.width() && p.y() >= 0 && p.y() < s.height();
}

bool IsInside(const QRect &r, const QPoint &p)
{
    return r.isValid() && r.width() > p.x() && r.height() > p.y();
}

bool RectCanHold(const QRect &r, const QSize &s)
{
    return r.isValid() && r.width() >= s.width() && r.height() >= s.height();
}

// Only the rectangle's size counts, so p is relative to its top-left corner.
bool IsInsideF(const QRectF &r, const QPointF &p)
{
    return r.width() > 0 && r.height() > 0 && p.x() >= 0 && p.x() < r.width() && p.y() >= 0 && p.y() < r.height();
}

// The tolerance is absolute, not relative. Once both values are 16 or more, neighbouring floats
// lie further apart than it, so only identical values match. NaN equals nothing.
bool IsEqual(float a, float b) { return std::fabs(a - b) < kEqualTolerance; }

bool IsEqualPointF(const QPointF &a, const QPointF &b)
{
    return IsEqual(static_cast<float>(a.x()), static_cast<float>(b.x())) &&
           IsEqual(static_cast<float>(a.y()), static_cast<float>(b.y()));
}

bool IsLeftButton(Qt::MouseButton button) { return button == Qt::LeftButton; }

bool IsRightButton(Qt::MouseButton button) { return button == Qt::RightButton; }

bool HasLeftButton(Qt::MouseButtons buttons) { return buttons.testFlag(Qt::LeftButton); }

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. Adding 0.5 to negative values too would
// turn -2.5 into -2.
int RoundToInt(float x) { return x >= 0.0f ? MP_TruncToInt(x + 0.5f) : MP_TruncToInt(x - 0.5f); }

float RoundToDecimals(float x, unsigned n)
{
    if (n > 8)
        return x;
    if (n == 0)
        return static_cast<float>(RoundToInt(x));
    // With x = 1.234 and n = 2, 123.4 rounds to 123 and returns as 1.23. The scaled value passes
    // through an int, so it has to fit one.
    const float f = std::pow(10.0f, static_cast<float>(n));
    return static_cast<float>(RoundToInt(x * f)) / f;
}

QPoint ToPointRounded(const QPointF &p, bool round)
{
    const float x = static_cast<float>(p.x());
    const float y = static_cast<float>(p.y());
    if (round)
        return QPoint(RoundToInt(x), RoundToInt(y));
    return QPoint(MP_TruncToInt(x), MP_TruncToInt(y));
}

// Base 2 and x = 8 give 3. A base of 1 or less, or an x below 1, gives 0, so the result is never
// negative.
float LogBase(float base, float x)
{
    if (base > 1.0f && x >= 1.0f)
        return std::log(x) / std::log(base);
    return 0.0f;
}

float SquaredDistanceF(const QPointF &a, const QPointF &b)
{
    // Subtracting before narrowing to float keeps small distances between large coordinates.
    const float dx = static_cast<float>(a.x() - b.x());
    const float dy = static_cast<float>(a.y() - b.y());
    return dx * dx + dy * dy;
}

float DistanceF(const QPointF &a, const QPointF &b) { return std::sqrt(SquaredDistanceF(a, b)); }

QPoint MinPoint(const QPoint &a, const QPoint &b)
{
    return QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
}

QPoint MaxPoint(const QPoint &a, const QPoint &b)
{
    return QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
}

QPoint ClampPoint(const QPoint &v, const QPoint &lo, const QPoint &hi)
{
    return QPoint(ClampToLimits(v.x(), lo.x(), hi.x()), ClampToLimits(v.y(), lo.y(), hi.y()));
}

QPointF ClampPoint(const QPointF &v, const QPointF &lo, const QPointF &hi)
{
    return QPointF(ClampToLimits(v.x(), lo.x(), hi.x()), ClampToLimits(v.y(), lo.y(), hi.y()));
}

void ClampRect(QRect &r, const QRect &limits)
{
    // QRect's edge setters leave the opposite edge in place, so each edge is limited on its own. A
    // rectangle from 120 to 150 within limits 0 to 99 ends with both edges at 99, one pixel wide.
    r.setLeft(ClampToLimits(r.left(), limits.left(), limits.right()));
    r.setRight(ClampToLimits(r.right(), limits.left(), limits.right()));
    r.setTop(ClampToLimits(r.top(), limits.top(), limits.bottom()));
    r.setBottom(ClampToLimits(r.bottom(), limits.top(), limits.bottom()));
}

// Mode 1 keeps the width, mode 2 the height, and other modes shrink one side to fit inside. For
// 400 x 300 and a 16:9 source, the wanted 1.78 exceeds 1.33, so the width stays and the height
// becomes 225; a square source gives 300 x 300.
QSizeF FitSizeF(const QSizeF &size, const QSizeF &aspectSource, int mode)
{
    const qreal w = size.width();
    const qreal h = size.height();
    // 1. Nothing to fit.
    if (w <= 0 || h <= 0 || aspectSource.width() <= 0 || aspectSource.height() <= 0)
        return size;
    // 2. The aspect to reach.
    const float r = static_cast<float>(aspectSource.width() / aspectSource.height());
    // 3. Keep one side, or fit inside.
    if (mode == 1)
        return QSizeF(w, w / r);
    if (mode == 2)
        return QSizeF(h * r, h);
    const float current = static_cast<float>(w / h);
    if (r < current)
        return QSizeF(h * r, h);
    if (r > current)
        return QSizeF(w, w / r);
    // Equal aspects return the size untouched, without a float rounding error.
    return size;
}

// Each side is rounded separately, so 100 x 100 fitted to 16:9 becomes 100 x 56, and a very flat
// aspect can round a side to 0.
QSize FitSize(const QSize &size, const QSize &aspectSource, int mode)
{
    if (size.width() <= 0 || size.height() <= 0 || aspectSource.width() <= 0 || aspectSource.height() <= 0)
        return size;
    // 4. Whole pixels by Qt's rounding.
    return FitSizeF(QSizeF(size), QSizeF(aspectSource), mode).toSize();
}
