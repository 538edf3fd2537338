/*
 * Turns widget positions into fractions of a label's contents rectangle and works out the
 * rectangles that drawing may use, once in floating point and once in whole pixels. SetBorder
 * keeps the stored border from going negative, and GetDrawRect relies on that when it insets the
 * contents rectangle.
 */
#include "gui/toolkit/LabelBases.h"

#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/GeometryHelpers.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace
{
double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
} // namespace

namespace GUI
{
CBaseLabel::CBaseLabel(QWidget *parent) : QLabel(parent) {}

void CBaseLabel::SetBorder(float border)
{
    // The comparison is false for NaN, which therefore stores 0 as well.
    m_fBorder = border > 0.0f ? border : 0.0f;
}

QPointF CBaseLabel::MapToRelativeF(const QPointF &position) const
{
    const QRectF area = GetContentsRectF();
    if (!(area.width() > 0.0) || !(area.height() > 0.0))
        return QPointF(0.0, 0.0);
    // With a contents width of 200, x = 50 gives 0.25, and x = 250 is clamped from 1.25 to 1.
    return QPointF(Clamp01(position.x() / area.width()), Clamp01(position.y() / area.height()));
}

QPointF CBaseLabel::MapToRelative(const QPoint &position) const { return MapToRelativeF(QPointF(position)); }

QRectF CBaseLabel::GetContentsRectF() const
{
    const QRect r = contentsRect();
    // QRect::right() is left + width - 1, so the + 1 restores the full size: edges 0 and 99 span
    // 100 pixels.
    return QRectF(r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1);
}

QRectF CBaseLabel::GetPixmapRectF() const
{
    const QPixmap shown = pixmap();
    if (!IsValidPixmap(&shown))
        return QRectF(0.0, 0.0, 0.0, 0.0);
    return QRectF(shown.rect());
}

QRectF CBaseLabel::GetDrawRect() const
{
    const QRectF area = GetContentsRectF();
    const double b = m_fBorder;
    // Strictly greater: with a border of 10, a side of 20 gives the zero rectangle and a side of
    // 21 leaves 1.
    if (area.width() > 2.0 * b && area.height() > 2.0 * b)
        return area.adjusted(b, b, -b, -b);
    return QRectF(0.0, 0.0, 0.0, 0.0);
}

iCBaseLabel::iCBaseLabel(QWidget *parent) : QLabel(parent) {}

void iCBaseLabel::SetBorder(int border) { m_iBorder = border > 0 ? border : 0; }

QPointF iCBaseLabel::MapToRelative(const QPoint &position) const
{
    const QRect r = contentsRect();
    const int width = r.right() - r.left() + 1;
    const int height = r.bottom() - r.top() + 1;
    // Must come before the divisions below, which would otherwise divide by zero.
    if (width <= 0 || height <= 0)
        return QPointF(0.0, 0.0);
    const float x = std::clamp(float(position.x()) / float(width), 0.0f, 1.0f);
    const float y = std::clamp(float(position.y()) / float(height), 0.0f, 1.0f);
    return QPointF(double(x), double(y));
}

QRect iCBaseLabel::GetContentsRect() const { return contentsRect(); }

QRect iCBaseLabel::GetPixmapRect() const
{
    const QPixmap shown = pixmap();
    if (!IsValidPixmap(&shown))
        return QRect();
    return shown.rect();
}

QRect iCBaseLabel::GetDrawRect() const
{
    const QRect area = contentsRect();
    const int b = m_iBorder;
    if (!IsInside(area, QPoint(2 * b, 2 * b)))
        return QRect();
    // Both corners of a QRect are inclusive: edges 0 and 99 with a border of 10 become 10 and 89,
    // a side of 80.
    return QRect(QPoint(area.left() + b, area.top() + b), QPoint(area.right() - b, area.bottom() - b));
}
} // namespace GUI
