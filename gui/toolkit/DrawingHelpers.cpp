/*
 * Draws frames, polygons, arcs, circles, crosses and lines through a caller's QPainter. The plain
 * shapes stroke with whatever pen the painter holds, while the two frame functions set their own
 * colours and put the old state back. Shadowed variants go through one helper that runs two
 * callbacks, first the offset shape in the shadow colour, then the shape itself on top. Shapes
 * without a drawable size are mostly dropped silently.
 */
#include "gui/toolkit/DrawingHelpers.h"

#include "gui/toolkit/GeometryHelpers.h"

#include <QLineF>
#include <QPainter>
#include <QPolygon>
#include <QRectF>

#include <functional>

namespace
{
// Saves the painter's state for the lifetime of the object.
class CKeptState
{
public:
    // Saves and restores must pair up on the painter's stack; the destructor does the restoring,
    // so a scope may return early.
    explicit CKeptState(QPainter &painter) : m_Painter(painter) { m_Painter.save(); }
    ~CKeptState() { m_Painter.restore(); }
    CKeptState(const CKeptState &) = delete;
    CKeptState &operator=(const CKeptState &) = delete;

private:
    QPainter &m_Painter;
};

// QRect's two-corner constructor includes both corners, so the side is 2r + 1: radius 3 around
// (10, 10) runs from 7 to 13, 7 wide. The float variants use exactly 2r.
QRect InclusiveSquare(const QPoint &c, int r) { return QRect(QPoint(c.x() - r, c.y() - r), QPoint(c.x() + r, c.y() + r)); }

// QPainter measures arc angles in sixteenths of a degree: 22.5 degrees become 360.
int Sixteenths(float degrees) { return RoundToInt(degrees * 16.0f); }

// Draws `shape` once with the shadow pen at the offset (+1, +1) the caller
// builds into it, then `shape` with the painter's own pen; kept.
void Shadowed(QPainter &painter, int width, const std::function<void()> &shadow, const std::function<void()> &shape)
{
    // Both callbacks run before this function returns, so callers may capture their arguments by
    // reference.
    CKeptState kept(painter);
    // Must be a copy: pen() returns a reference, and the pen is replaced below.
    const QPen own = painter.pen();
    QPen dark = own;
    dark.setColor(QColor::fromRgb(kShadowColor));
    // The width applies to the shadow alone; 0 or less keeps the painter's own pen width.
    if (width > 0)
        dark.setWidth(width);
    painter.setPen(dark);
    shadow();
    painter.setPen(own);
    shape();
}

// The centre snaps to whole pixels, but the half size does not. Centre (10.3, 20.7) with size 6
// gives a plus from (7, 21) to (13, 21); the diagonal form spans the same square, so its strokes
// are longer.
void CrossLines(QPainter &painter, const QPointF &c, float size, bool plus)
{
    const float x = float(RoundToInt(float(c.x())));
    const float y = float(RoundToInt(float(c.y())));
    const float h = size * 0.5f;
    if (plus)
    {
        painter.drawLine(QLineF(x - h, y, x + h, y));
        painter.drawLine(QLineF(x, y - h, x, y + h));
    }
    else
    {
        painter.drawLine(QLineF(x - h, y - h, x + h, y + h));
        painter.drawLine(QLineF(x - h, y + h, x + h, y - h));
    }
}
} // namespace

// The colour sets a solid pen one pixel wide, whatever pen the caller had; the painter's current
// brush still fills the inside.
void DrawRectFrame(QPainter &painter, const QRect &r, const QColor &color)
{
    if (!r.isValid())
        return;
    CKeptState kept(painter);
    painter.setPen(color);
    // A stroked QRect covers one pixel more than its size: these corners keep
    // the outline inside r.
    painter.drawRect(QRect(QPoint(r.left(), r.top()), QPoint(r.right() - 1, r.bottom() - 1)));
}

void DrawTwoToneFrame(QPainter &painter, const QRect &r, const QColor &light, const QColor &dark)
{
    if (!r.isValid())
        return;
    CKeptState kept(painter);
    painter.setPen(dark);
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    // Light comes second, so it wins the shared top-right and bottom-left corners; bottom-right
    // stays dark.
    painter.setPen(light);
    painter.drawLine(r.right(), r.top(), r.left(), r.top());
    painter.drawLine(r.left(), r.bottom(), r.left(), r.top());
}

void DrawPolygon(QPainter &painter, const QPoint *points, int count)
{
    if (!points || count <= 0)
        return;
    CKeptState kept(painter);
    painter.drawPolygon(points, count, Qt::OddEvenFill);
}

void DrawArc(QPainter &painter, const QPoint &c, int radius, int start, int span)
{
    if (radius < 1)
        return;
    painter.drawArc(InclusiveSquare(c, radius), start * 16, span * 16);
}

void DrawArcF(QPainter &painter, const QPointF &c, float radius, float start, float span)
{
    // Written as a negation so that NaN is refused too.
    if (!(radius > 0.0f))
        return;
    painter.drawArc(QRectF(c.x() - radius, c.y() - radius, 2.0 * radius, 2.0 * radius), Sixteenths(start),
                    Sixteenths(span));
}

void DrawCircle(QPainter &painter, const QPoint &c, int radius)
{
    if (radius <= 0)
        return;
    painter.drawEllipse(InclusiveSquare(c, radius));
}

void DrawCircleF(QPainter &painter, const QPointF &c, float radius)
{
    if (!(radius > 0.0f))
        return;
    painter.drawEllipse(QRectF(c.x() - radius, c.y() - radius, 2.0 * radius, 2.0 * radius));
}

void DrawCrossF(QPainter &painter, const QPointF &c, float size) { CrossLines(painter, c, size, false); }

void DrawPlusF(QPainter &painter, const QPointF &c, float size) { CrossLines(painter, c, size, true); }

void DrawLineShadowed(QPainter &painter, const QLine &line, int width)
{
    Shadowed(
        painter, width, [&] { painter.drawLine(line.translated(1, 1)); }, [&] { painter.drawLine(line); });
}

void DrawArcShadowed(QPainter &painter, const QPoint &c, int radius, int start, int span, int width)
{
    Shadowed(
        painter, width,
        [&] {
            // The shadow needs its own radius test, since it bypasses DrawArc, which does the test
            // for the shape.
            if (radius > 0)
                painter.drawArc(InclusiveSquare(c, radius).translated(1, 1), start * 16, span * 16);
        },
        [&] { DrawArc(painter, c, radius, start, span); });
}

// Takes the rectangle as it is, without the size check of the radius overload.
void DrawArcShadowed(QPainter &painter, const QRect &r, int start, int span, int width)
{
    Shadowed(
        painter, width, [&] { painter.drawArc(r.translated(1, 1), start * 16, span * 16); },
        [&] { painter.drawArc(r, start * 16, span * 16); });
}

void DrawCircleShadowed(QPainter &painter, const QPoint &c, int radius, int width)
{
    if (radius <= 0)
        return;
    Shadowed(
        painter, width, [&] { painter.drawEllipse(InclusiveSquare(c, radius).translated(1, 1)); },
        [&] { painter.drawEllipse(InclusiveSquare(c, radius)); });
}

void DrawCrossShadowed(QPainter &painter, const QPointF &c, float size, int width)
{
    Shadowed(
        painter, width, [&] { DrawCrossF(painter, c + QPointF(1.0, 1.0), size); },
        [&] { DrawCrossF(painter, c, size); });
}

void DrawPlusShadowed(QPainter &painter, const QPointF &c, float size, int width)
{
    Shadowed(
        painter, width, [&] { DrawPlusF(painter, c + QPointF(1.0, 1.0), size); },
        [&] { DrawPlusF(painter, c, size); });
}
