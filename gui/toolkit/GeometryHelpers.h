// Predicates, rounding and conversions between Qt's integer and
// floating-point geometry, so every window measures and rounds alike. None
// fails: invalid sizes or ranges get the neutral answer (input unchanged, 0
// or false).
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <Qt>

// --- Predicates --------------------------------------------------------
bool IsBetween(int x, int lo, int hi);        // lo <= hi and lo <= x <= hi
bool IsValidIndex(int i, int count);          // 0 <= i < count
bool IsInsideSize(const QPoint &p, const QSize &s);
// r valid and p.x < r's width, p.y < r's height; p is taken relative to r's
// origin and its negative coordinates are not tested.
bool IsInside(const QRect &r, const QPoint &p);
bool RectCanHold(const QRect &r, const QSize &s);
// r not empty and 0 <= p < r's size; p relative to r's origin.
bool IsInsideF(const QRectF &r, const QPointF &p);
bool IsEqual(float a, float b); // closer than 1.1920929e-6
bool IsEqualPointF(const QPointF &a, const QPointF &b);
bool IsLeftButton(Qt::MouseButton button);
bool IsRightButton(Qt::MouseButton button);
bool HasLeftButton(Qt::MouseButtons buttons);

// --- Rounding and conversion -------------------------------------------
// Halves round away from zero; values beyond the int range saturate, NaN
// gives 0.
int RoundToInt(float x);
// n > 8 leaves x unchanged.
float RoundToDecimals(float x, unsigned n);
QPoint ToPointRounded(const QPointF &p, bool round);
// ln(x) / ln(base) for base > 1 and x >= 1, else 0.
float LogBase(float base, float x);
float SquaredDistanceF(const QPointF &a, const QPointF &b);
float DistanceF(const QPointF &a, const QPointF &b);
QPoint MinPoint(const QPoint &a, const QPoint &b);
QPoint MaxPoint(const QPoint &a, const QPoint &b);
// Each coordinate of v clamped between lo's and hi's (either order).
QPoint ClampPoint(const QPoint &v, const QPoint &lo, const QPoint &hi);
QPointF ClampPoint(const QPointF &v, const QPointF &lo, const QPointF &hi);
// Left and right into limits' left..right, top and bottom into top..bottom.
void ClampRect(QRect &r, const QRect &limits);
// Fits `size` to the aspect of `aspectSource`. Mode 1 keeps the width, mode
// 2 the height, any other mode gives the largest size of that aspect inside
// `size`. A size or source with a side of 0 or less is returned unchanged.
QSizeF FitSizeF(const QSizeF &size, const QSizeF &aspectSource, int mode);
QSize FitSize(const QSize &size, const QSize &aspectSource, int mode);
