/*
 * Keeps a dividing line as one number, its position along the travel across the image, and turns
 * it into pixels and back. SplitLine derives the line from m_iMode, m_Split and m_ImageRect on
 * each call, and painting, hit tests and the relative end points all start from it. SetImageRect
 * has to supply a usable rectangle first; until then the mouse press, release and leave handlers
 * and Paint do nothing. Moves set the hover flag, a press turns hover into a drag, and MoveLineTo
 * shifts m_Split by the mouse's distance from the line.
 */
#include "docks/compare/CompareSplit.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/GeometryHelpers.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace
{
// The mouse grabs the line within this many pixels.
constexpr int kGrabDistance = 12;

// QColor::fromRgb ignores the alpha bits of its argument, so the colour is opaque.
QColor GraphColor(int variant) { return QColor::fromRgb(static_cast<QRgb>(MP_UI_GetGraphColor(variant))); }

int Trunc(double v) { return static_cast<int>(v); }

// Halves round up, as the drag offset was always taken.
QPoint LineCentre(const QLine &line)
{
    return QPoint(qRound((line.x1() + line.x2()) / 2.0), qRound((line.y1() + line.y2()) / 2.0));
}

struct SLineF
{
    double x1, y1, x2, y2;
};
} // namespace

bool SCompareSplit::IsValid() const
{
    // The edges are inclusive, so a rectangle one pixel wide has a difference of 0 and counts as
    // empty.
    return m_ImageRect.Right() - m_ImageRect.Left() > 0 && m_ImageRect.Bottom() - m_ImageRect.Top() > 0;
}

void SCompareSplit::SetImageRect(const SClampedRect &rect)
{
    // Cleared first, so that a rectangle rejected below leaves the split invalid instead of
    // keeping the old image's place.
    m_ImageRect.Set(0, 0, 0, 0);
    if (rect.Right() - rect.Left() < 10 || rect.Bottom() - rect.Top() < 10)
        return;
    m_ImageRect.Assign(rect);
    // From exclusive to inclusive edges: 0..200 becomes 0..199.
    m_ImageRect.SetRight(m_ImageRect.Right() - 1);
    m_ImageRect.SetBottom(m_ImageRect.Bottom() - 1);
    m_ImageRect.LimitToEdges();
}

double SCompareSplit::TravelLength() const
{
    const double w = std::max(0, m_ImageRect.Right() - m_ImageRect.Left());
    const double h = std::max(0, m_ImageRect.Bottom() - m_ImageRect.Top());
    switch (m_iMode)
    {
    case eVertical:
        return w;
    case eHorizontal:
        return h;
    case eDiagonalRising:
    case eDiagonalFalling:
        // The rectangle's extent at right angles to its diagonal.
        return w > 0 && h > 0 ? 2.0 * w * h / std::sqrt(w * w + h * h) : 0.0;
    default:
        return 0.0;
    }
}

// Starts with the line through the middle of the image, shifts it along its normal, rounds, and
// cuts the ends to the rectangle. Example: vertical mode, rectangle 0..200 by 0..100, split 0.25.
// The travel is 200, the distance 50 and the shift 50 - 100 = -50, so the line moves from x = 100
// to x = 50.
QLine SCompareSplit::SplitLine() const
{
    if (!IsValid())
        return QLine(0, 0, 0, 0);
    const double L = m_ImageRect.Left();
    const double T = m_ImageRect.Top();
    const double R = m_ImageRect.Right();
    const double B = m_ImageRect.Bottom();
    const double w = R - L;
    const double h = B - T;
    SLineF base{0, 0, 0, 0};
    switch (m_iMode)
    {
    case eVertical:
        base = {L + w / 2, T, L + w / 2, B};
        break;
    case eHorizontal:
        base = {L, T + h / 2, R, T + h / 2};
        break;
    case eDiagonalRising:
        base = {R, T, L, B};
        break;
    case eDiagonalFalling:
        base = {L, T, R, B};
        break;
    default:
        return QLine(0, 0, 0, 0);
    }

    // The line travels along its normal, kept a margin away from the ends
    // of its travel so that it never sits on the image's edge.
    const double D = TravelLength();
    // Relies on the order of EMode: both diagonals come after the straight modes.
    const double margin = m_iMode >= eDiagonalRising ? 20.0 : 10.0;
    const double dx = base.x2 - base.x1;
    const double dy = base.y2 - base.y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    // The normal depends on the direction in which `base` was written. A growing split moves the
    // vertical line right but the horizontal one up, so 0 is at the bottom there. Swapping the end
    // points of a base line would reverse its travel.
    const double nx = length > 0 ? dy / length : 0.0;
    const double ny = length > 0 ? -dx / length : 0.0;
    // When the travel has no room for two margins, the line stays in the middle whatever the split
    // is.
    const double distance = D > 2 * margin
                                ? ClampToLimits(D * m_Split.Value(), margin, std::max(margin, D - margin))
                                : D / 2;
    const double shift = distance - D / 2;
    int x1 = RoundToInt(static_cast<float>(base.x1 + nx * shift));
    int y1 = RoundToInt(static_cast<float>(base.y1 + ny * shift));
    int x2 = RoundToInt(static_cast<float>(base.x2 + nx * shift));
    int y2 = RoundToInt(static_cast<float>(base.y2 + ny * shift));

    // Cut both ends to the rectangle along the uncut line's slope.
    const double dxdy = y2 != y1 ? static_cast<double>(x2 - x1) / (y2 - y1) : 0.0;
    // A slope of 0 stands in where the division would be by zero, as for a vertical or horizontal
    // line; cutting then leaves the other coordinate alone.
    const double dydx = x2 != x1 ? static_cast<double>(y2 - y1) / (x2 - x1) : 0.0;
    const int l = m_ImageRect.Left();
    const int t = m_ImageRect.Top();
    const int r = m_ImageRect.Right();
    const int b = m_ImageRect.Bottom();
    // Pulls an end point back onto the rectangle, one edge after the other, each step working on
    // the result of the last. With l = 0 and dydx = 0.5, the point (-20, 40) becomes (0, 50).
    auto cut = [&](int &x, int &y) {
        if (x < l)
        {
            y -= Trunc((x - l) * dydx);
            x = l;
        }
        if (y < t)
        {
            x -= Trunc((y - t) * dxdy);
            y = t;
        }
        if (x > r)
        {
            y -= Trunc((x - r) * dydx);
            x = r;
        }
        if (y > b)
        {
            x -= Trunc((y - b) * dxdy);
            y = b;
        }
    };
    cut(x1, y1);
    cut(x2, y2);
    return QLine(x1, y1, x2, y2);
}

void SCompareSplit::RelativeSplitLine(SClampedPointF &start, SClampedPointF &end) const
{
    start = SClampedPointF();
    end = SClampedPointF();
    if (!IsValid())
        return;
    const QLine line = SplitLine();
    const float L = static_cast<float>(m_ImageRect.Left());
    const float T = static_cast<float>(m_ImageRect.Top());
    const float w = static_cast<float>(m_ImageRect.Right() - m_ImageRect.Left());
    const float h = static_cast<float>(m_ImageRect.Bottom() - m_ImageRect.Top());
    // IsValid has ruled out a zero width or height. A line at x = 50 in a rectangle 0..200 gives
    // 0.25.
    start.Set((line.x1() - L) / w, (line.y1() - T) / h);
    end.Set((line.x2() - L) / w, (line.y2() - T) / h);
}

// The cross product of the line and the point, divided by the line's length. The sign tells the
// side and matches the normal in SplitLine: it is negative where a larger split would take the
// line. For a vertical line at x = 50, a point at x = 80 gives -30. With no line the result is 0.
double SCompareSplit::SignedDistance(const QPoint &point) const
{
    const QLine line = SplitLine();
    const double x1 = line.x1(), y1 = line.y1(), x2 = line.x2(), y2 = line.y2();
    const double length = std::sqrt((y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2));
    if (length <= 0)
        return 0.0;
    return ((y1 - point.y()) * (x1 - x2) - (x1 - point.x()) * (y1 - y2)) / length;
}

bool SCompareSplit::Contains(const QPoint &point) const
{
    return point.x() >= m_ImageRect.Left() && point.x() <= m_ImageRect.Right() && point.y() >= m_ImageRect.Top() &&
           point.y() <= m_ImageRect.Bottom();
}

void SCompareSplit::EvaluateHover(const QPoint &point)
{
    // Truncation comes before the comparison, so a distance of 12.9 still counts as 12 and grabs.
    m_bHover = Contains(point) && std::abs(Trunc(SignedDistance(point))) <= kGrabDistance;
}

void SCompareSplit::MoveLineTo(const QPoint &point)
{
    const double D = TravelLength();
    // Subtracting works because the distance is negative in the direction of a growing split. From
    // 0.25 with a travel of 200, a point 30 pixels to the right gives 0.25 + 30 / 200 = 0.4.
    if (D > 0)
        m_Split.Set(ClampToLimits(static_cast<float>(m_Split.Value() - SignedDistance(point) / D), 0.0f, 1.0f));
}

void SCompareSplit::MouseMove(const QPoint &point, bool hoverCheck)
{
    // A drag leaves m_bHover as it was, so the highlight holds even when the mouse runs ahead of
    // the line.
    if (m_bDragging)
        MoveLineTo(point - m_DragOffset);
    else if (hoverCheck)
        EvaluateHover(point);
}

void SCompareSplit::MousePress(const QPoint &point, Qt::MouseButton button, bool hoverCheck)
{
    if (!IsValid() || !Contains(point) || button != Qt::LeftButton)
        return;
    if (!m_bDragging && m_bHover)
    {
        m_bDragging = true;
        // The offset keeps the line from jumping to the mouse. With the centre at (50, 50) and a
        // press at (54, 80) it is (4, 30); a move to (64, 90) then aims at (60, 60).
        m_DragOffset = point - LineCentre(SplitLine());
    }
    if (m_bDragging)
        return;
    // A click away from the line brings it there and grabs it.
    if (TravelLength() <= 0)
        return;
    MoveLineTo(point);
    // The margin in SplitLine can stop the line short of the click, so the distance is measured
    // again and decides whether a drag starts. Without `hoverCheck` the line only moves.
    if (hoverCheck)
        EvaluateHover(point);
    if (m_bHover)
    {
        m_bDragging = true;
        m_DragOffset = point - LineCentre(SplitLine());
    }
}

void SCompareSplit::MouseRelease(const QPoint &point, Qt::MouseButton button, bool hoverCheck)
{
    if (!IsValid() || button != Qt::LeftButton)
        return;
    // Cleared even when `hoverCheck` is false; otherwise hover is tested again at once, so a line
    // still under the mouse stays lit without another move.
    m_bHover = false;
    m_bDragging = false;
    m_DragOffset = QPoint(0, 0);
    if (hoverCheck)
        EvaluateHover(point);
}

void SCompareSplit::MouseLeave()
{
    if (!IsValid())
        return;
    m_bHover = false;
    // Leaving the view ends a drag too, not just the highlight.
    m_bDragging = false;
    m_DragOffset = QPoint(0, 0);
}

void SCompareSplit::Paint(QPainter &painter) const
{
    if (!IsValid())
        return;
    painter.save();
    painter.setClipRect(m_ImageRect.ToQRect());
    const QLine line = SplitLine();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The wide line goes first and the thin one over it, which leaves a border of one pixel on
    // either side. Hover moves both one colour further.
    painter.setPen(QPen(GraphColor(m_bHover ? 1 : 0), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(GraphColor(m_bHover ? 2 : 1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const int L = m_ImageRect.Left(), T = m_ImageRect.Top(), R = m_ImageRect.Right(), B = m_ImageRect.Bottom();
    painter.setPen(QPen(GraphColor(0), 1, Qt::SolidLine, Qt::FlatCap));
    // A one-pixel pen draws an outline one pixel larger than the QRect, so the far corners are
    // taken back by one more. The second frame thus ends on R and B, and this one lies just inside
    // it.
    painter.drawRect(QRect(QPoint(L + 1, T + 1), QPoint(R - 2, B - 2)));
    painter.setPen(QPen(GraphColor(1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawRect(QRect(QPoint(L, T), QPoint(R - 1, B - 1)));
    painter.restore();
}
