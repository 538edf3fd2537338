// How a shape looks on the drawing surface: a dashed bounding rectangle and
// dotted direction lines while it is hovered or edited, a centre marker that
// pulses while it is idle (so the user sees where the shapes are without
// covering the preview), and the eight resize handles.
#include "tools/geometry/GeometryShape.h"

#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/NumericHelpers.h"
#include "tools/geometry/GeometryList.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

#include <array>

namespace
{
// One pulse of an idle marker, in milliseconds.
constexpr float kGeometryPaintPulseMs = 2000.0f;

bool GeometryPaintIsActive(int state)
{
    return state >= eGEOMETRY_HOVERED && state <= eGEOMETRY_RESIZING;
}

// Selected and dragged shapes are drawn inverting what lies beneath, so the
// lines stay visible on light and dark pictures alike.
void GeometryPaintUseDifference(QPainter &painter, int state)
{
    if (state >= eGEOMETRY_SELECTED && state <= eGEOMETRY_RESIZING)
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
}

// Handle outlines as offsets from the handle position, before the signs of
// the corner are applied: an L whose arms reach 9 pixels into the shape, and
// the two bars.
constexpr std::array<int, 11> kGeometryPaintCornerX = {-1, 7, 9, 9, 7, 3, 3, 1, -1, -3, -3};
constexpr std::array<int, 11> kGeometryPaintCornerY = {-3, -3, -1, 1, 3, 3, 7, 9, 9, 7, -1};
constexpr std::array<int, 8> kGeometryPaintHBarX = {-9, -7, 7, 9, 9, 7, -7, -9};
constexpr std::array<int, 8> kGeometryPaintHBarY = {-1, -3, -3, -1, 1, 3, 3, 1};
constexpr std::array<int, 8> kGeometryPaintVBarX = {-3, -1, 1, 3, 3, 1, -1, -3};
constexpr std::array<int, 8> kGeometryPaintVBarY = {-7, -9, -9, -7, 7, 9, 9, 7};

bool GeometryPaintHas(int edges, int a, int b)
{
    return (edges & a) && (edges & b);
}
} // namespace

void SGeometryHandle::Paint(QPainter &painter) const
{
    if (!m_bVisible)
        return;
    painter.save();
    painter.setBrush(m_bHovered ? QColor(255, 255, 255) : QColor(160, 160, 160));
    painter.setPen(QPen(QColor(32, 32, 32), 1, Qt::SolidLine));

    int sx = 1, sy = 1;
    const int *xs = nullptr;
    const int *ys = nullptr;
    int count = 0;
    if (GeometryPaintHas(m_iEdges, eGEOMETRY_EDGE_LEFT, eGEOMETRY_EDGE_TOP) ||
        GeometryPaintHas(m_iEdges, eGEOMETRY_EDGE_TOP, eGEOMETRY_EDGE_RIGHT) ||
        GeometryPaintHas(m_iEdges, eGEOMETRY_EDGE_RIGHT, eGEOMETRY_EDGE_BOTTOM) ||
        GeometryPaintHas(m_iEdges, eGEOMETRY_EDGE_BOTTOM, eGEOMETRY_EDGE_LEFT))
    {
        if (GeometryPaintHas(m_iEdges, eGEOMETRY_EDGE_LEFT, eGEOMETRY_EDGE_TOP))
            sx = 1, sy = 1;
        else if (GeometryPaintHas(m_iEdges, eGEOMETRY_EDGE_TOP, eGEOMETRY_EDGE_RIGHT))
            sx = -1, sy = 1;
        else if (GeometryPaintHas(m_iEdges, eGEOMETRY_EDGE_RIGHT, eGEOMETRY_EDGE_BOTTOM))
            sx = -1, sy = -1;
        else
            sx = 1, sy = -1;
        xs = kGeometryPaintCornerX.data();
        ys = kGeometryPaintCornerY.data();
        count = static_cast<int>(kGeometryPaintCornerX.size());
    }
    else if (m_iEdges == eGEOMETRY_EDGE_LEFT || m_iEdges == eGEOMETRY_EDGE_RIGHT)
    {
        xs = kGeometryPaintVBarX.data();
        ys = kGeometryPaintVBarY.data();
        count = static_cast<int>(kGeometryPaintVBarX.size());
    }
    else if (m_iEdges == eGEOMETRY_EDGE_TOP || m_iEdges == eGEOMETRY_EDGE_BOTTOM)
    {
        xs = kGeometryPaintHBarX.data();
        ys = kGeometryPaintHBarY.data();
        count = static_cast<int>(kGeometryPaintHBarX.size());
    }
    std::array<QPoint, 11> points;
    for (int i = 0; i < count; ++i)
        points[static_cast<size_t>(i)] = QPoint(m_ptPosition.x() + sx * xs[i], m_ptPosition.y() + sy * ys[i]);
    DrawPolygon(painter, points.data(), count);
    painter.restore();
}

void CGeometry::PaintOutline(QPainter &painter) const
{
    // 1. Idle shapes have no outline.
    if (!GeometryPaintIsActive(m_iState))
        return;
    // 2.
    const QRect r = BoundingRect().ToQRect();
    if (r.right() < r.left() || r.bottom() < r.top())
        return;
    painter.save();
    // 3. to 5. Dashes scaled to the side, so a small shape still shows a
    // few of them and a large one is not a row of dots.
    const QLineF horizontal[2] = {QLineF(r.left(), r.top(), r.right(), r.top()),
                                  QLineF(r.right(), r.bottom(), r.left(), r.bottom())};
    const QLineF vertical[2] = {QLineF(r.left(), r.top(), r.left(), r.bottom()),
                                QLineF(r.right(), r.bottom(), r.right(), r.top())};
    painter.setBrush(Qt::NoBrush);
    GeometryPaintUseDifference(painter, m_iState);
    for (const QLineF *pair : {horizontal, vertical})
    {
        QPen pen(QColor(255, 255, 255), 1, Qt::CustomDashLine);
        const qreal length = pair[0].length();
        if (length > 0.0)
            pen.setDashPattern({length / 64.0, length / 32.0});
        else
            pen.setStyle(Qt::SolidLine);
        painter.setPen(pen);
        painter.drawLines(pair, 2);
    }
    painter.restore();
}

void CGeometry::PaintCrosshair(QPainter &painter) const
{
    // 1.
    if (!GeometryPaintIsActive(m_iState))
        return;
    const SClampedRect &image = m_pList->ImageRect();
    if (image.Right() == image.Left() || image.Bottom() == image.Top())
        return;
    // 2.
    const QPoint c = CenterPx();
    const QRect r = BoundingRect().ToQRect();
    const QLineF lines[4] = {QLineF(c, QPoint(r.left(), c.y())), QLineF(c, QPoint(r.right(), c.y())),
                             QLineF(c, QPoint(c.x(), r.top())), QLineF(c, QPoint(c.x(), r.bottom()))};
    // 3.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    GeometryPaintUseDifference(painter, m_iState);
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::DotLine));
    painter.drawLines(lines, 4);
    painter.restore();
}

void CGeometry::MarkerColors(float pulsePhase, QColor &fill, QColor &ring) const
{
    if (GeometryPaintIsActive(m_iState))
    {
        fill = KindColor();
        ring = QColor(0, 0, 0);
        return;
    }
    // The ring runs half a cycle out of step with the fill.
    const float t = FractionalPhase(pulsePhase, kGeometryPaintPulseMs, 0.0f);
    fill = LerpColor(QColor(64, 64, 64), KindColor(), t);
    const float t2 = FractionalPhase(pulsePhase, kGeometryPaintPulseMs, 0.5f);
    ring = LerpColor(QColor(0, 0, 0), QColor(128, 128, 128), t2);
}

void CGeometry::PaintCenterMarker(QPainter &painter, float pulsePhase) const
{
    painter.save();
    // 1. and 2.
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor fill, ring;
    MarkerColors(pulsePhase, fill, ring);
    // 3.
    const QPoint c = CenterPx();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ring);
    DrawCircle(painter, c, 6);
    painter.setBrush(fill);
    DrawCircle(painter, c, 5);
    painter.setBrush(fill.lighter(120));
    DrawCircle(painter, c, 3);
    // 4. and 5. The sign of the shape, faint, so the marker stays readable.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(0.4);
    painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::SolidLine));
    painter.drawLine(c.x() - 3, c.y(), c.x() + 3, c.y());
    if (m_Set.m_iKind == eGEOMETRY_POSITIVE)
        painter.drawLine(c.x(), c.y() - 3, c.x(), c.y() + 3);
    painter.restore();
}
