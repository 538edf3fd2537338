/*
 * Computes the geometry of the crop frame's overlays as plain pixel rectangles, lines and points,
 * and leaves the drawing to the caller. For the spiral, NextSpiralOrientation settles the first
 * cutting direction, then BuildCropSpiral cuts the frame again and again, handing both parts of
 * each cut to CSpiralBuilder, which gathers grid lines and arcs into one result. Section lines,
 * centre marks and grip outlines are independent single calls. Nothing is remembered between
 * calls, so the caller must keep the orientation and pass it back in.
 */
#include "tools/crop/CropOverlay.h"

#include "gui/toolkit/ClampedTypes.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/NumericHelpers.h"
#include "tools/crop/CropFrame.h"

#include <algorithm>
#include <cmath>

namespace
{
// QRect's two-point constructor counts both corners as inside, so right() and bottom() return
// exactly the values given here and two parts can share a coordinate.
QRect FromEdges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// One side of the column at q of the rectangle's width; the two sides share
// that column, so neighbouring squares meet on one line.
QRect SplitX(const QRect &rect, float q, bool first)
{
    const float extent = static_cast<float>(std::max(0, rect.right() - rect.left()));
    // The clamp keeps the cut on the rectangle even when its extent is 0. With left 0, right 100
    // and q 0.6 the cut is column 60, giving 0..60 and 60..100.
    const int c = ClampToLimits(rect.left() + RoundToInt(q * extent), rect.left(), rect.right());
    return first ? FromEdges(rect.left(), rect.top(), c, rect.bottom())
                 : FromEdges(c, rect.top(), rect.right(), rect.bottom());
}

// The same with rows; the first part is the upper one.
QRect SplitY(const QRect &rect, float q, bool first)
{
    const float extent = static_cast<float>(std::max(0, rect.bottom() - rect.top()));
    const int c = ClampToLimits(rect.top() + RoundToInt(q * extent), rect.top(), rect.bottom());
    return first ? FromEdges(rect.left(), rect.top(), rect.right(), c)
                 : FromEdges(rect.left(), c, rect.right(), rect.bottom());
}

// Fills the caller's spiral by reference, so that object must outlive the builder. A grid line is
// identified by its row or column alone, not by its length: the first line at a coordinate stays
// and later ones there are dropped.
class CSpiralBuilder
{
public:
    explicit CSpiralBuilder(SCropSpiral &out)
        : m_Out(out)
    {
    }

    // Edges in the order top, right, bottom, left; each coordinate once.
    void AddGrid(const QRect &r)
    {
        AddRow(r.top(), QLine(r.left(), r.top(), r.right(), r.top()));
        AddColumn(r.right(), QLine(r.right(), r.top(), r.right(), r.bottom()));
        AddRow(r.bottom(), QLine(r.right(), r.bottom(), r.left(), r.bottom()));
        AddColumn(r.left(), QLine(r.left(), r.bottom(), r.left(), r.top()));
    }

    // The quarter of the ellipse centred on one corner of the square that
    // joins the square's two neighbouring corners.
    void AddArc(const QRect &square, int quadrant, int stepType)
    {
        static constexpr int kStartQuarter[4] = {1, 0, 3, 2};
        const int w = square.right() - square.left() + 1;
        const int h = square.bottom() - square.top() + 1;
        const QPoint shift[4] = {{0, 0}, {-w, 0}, {-w, -h}, {0, -h}};
        SCropSpiralArc arc;
        arc.square = square;
        arc.iStepType = stepType;
        arc.iQuadrant = quadrant;
        // The box is about twice the square, so that its centre falls on or next to one corner of
        // the square. For quadrant 0 and a 10 by 8 square it is 19 by 15 from the same top left,
        // centred on the square's bottom-right pixel. Start 90 and span 90, in degrees
        // counterclockwise from three o'clock, then select the upper-left quarter. Quadrants 1, 2
        // and 3 follow clockwise.
        arc.box = QRect(square.topLeft() + shift[quadrant], QSize(2 * w - 1, 2 * h - 1));
        arc.iStart = 90 * kStartQuarter[quadrant];
        arc.iSpan = 90;
        m_Out.arcs.push_back(arc);
    }

private:
    void AddRow(int y, const QLine &line)
    {
        if (m_Out.rows.contains(y))
            return;
        m_Out.rows.push_back(y);
        m_Out.lines.push_back(line);
    }
    void AddColumn(int x, const QLine &line)
    {
        if (m_Out.columns.contains(x))
            return;
        m_Out.columns.push_back(x);
        m_Out.lines.push_back(line);
    }

    SCropSpiral &m_Out;
};
} // namespace

// Between 0.95 and 1.05 the current orientation holds, so a nearly square frame does not flicker
// while it is dragged: 1.02 stays 0 coming from 0 and stays 1 coming from 1. An undecided state
// switches at exactly 1.
int NextSpiralOrientation(int current, float widthOverHeight)
{
    const float x = widthOverHeight;
    switch (current) {
    case 0:
        return x >= 0.95f ? 0 : 1;
    case 1:
        return x <= 1.05f ? 1 : 0;
    default:
        return x >= 1.0f ? 0 : 1;
    }
}

SCropSpiral BuildCropSpiral(const QRect &frame, float ratio, bool flipX, bool flipY, int orientation)
{
    SCropSpiral spiral;
    // Written as a negated comparison so that NaN is refused along with zero and negative ratios.
    if (!(ratio > 0.0f))
        return spiral;
    CSpiralBuilder builder(spiral);
    const float fb = ClampToLimits(ratio, 0.1f, 0.9f);
    // The two shares still add up to 1 after clamping: a ratio of 0.95 gives 0.9 and 0.1.
    const float fc = ClampToLimits(1.0f - ratio, 0.1f, 0.9f);
    const bool fx = flipX, fy = flipY;
    // How far the arcs' quadrants turn against the step type: a flip in one
    // direction mirrors the winding, both together turn it by a half.
    const int gx = (fx && !fy ? 1 : 0) + (!fx && fy ? -1 : 0) + (fx && fy ? 2 : 0);
    const int gy = (fx && !fy ? -1 : 0) + (!fx && fy ? 1 : 0) + (fx && fy ? 2 : 0);

    QRect rect = frame;
    int type = WrapInRange(orientation, 0, 3);
    // The depth limit is needed besides the size test, because rounding can put a cut on the
    // rectangle's own edge and leave the rest as large as before.
    for (int depth = 0; depth < kCropSpiralMaxDepth; ++depth) {
        if (rect.left() > rect.right() || rect.top() > rect.bottom())
            break;
        const int w = rect.right() - rect.left() + 1;
        const int h = rect.bottom() - rect.top() + 1;
        if (std::min(w, h) < 5)
            break;
        QRect square, rest;
        int turn = 0;
        switch (type) {
        // Types 0 to 3 take the square from the left, top, right and bottom; a flip swaps the side
        // on its axis. The square's share is always fc, so q changes with the side: for extent 100
        // and ratio 0.4 it is 0..60 unflipped and 40..100 flipped.
        case 0: {
            const float q = fx ? fb : fc;
            square = SplitX(rect, q, !fx);
            rest = SplitX(rect, q, fx);
            turn = gx;
            break;
        }
        case 1: {
            const float q = fy ? fb : fc;
            square = SplitY(rect, q, !fy);
            rest = SplitY(rect, q, fy);
            turn = gy;
            break;
        }
        case 2: {
            const float q = fx ? fc : fb;
            square = SplitX(rect, q, fx);
            rest = SplitX(rect, q, !fx);
            turn = gx;
            break;
        }
        default: {
            const float q = fy ? fc : fb;
            square = SplitY(rect, q, fy);
            rest = SplitY(rect, q, !fy);
            turn = gy;
            break;
        }
        }
        if (square.left() > square.right() || square.top() > square.bottom())
            break;
        // After the first step the outer edges of both parts are already recorded, so a later step
        // adds at most the line of its cut.
        builder.AddGrid(rest);
        builder.AddGrid(square);
        // The sum may leave 0..3: with only flipY, type 0 turns by -1 and must wrap to quadrant 3,
        // the lower-left arc.
        builder.AddArc(square, WrapInRange(type + turn, 0, 3), type);
        type = WrapInRange(type + 1, 0, 3);
        rect = rest;
    }
    return spiral;
}

QVector<QLine> CropSectionLines(const QRect &frame, float ratio)
{
    QVector<QLine> lines;
    if (!(ratio > 0.0f))
        return lines;
    const float a = ClampToLimits(ratio, 0.1f, 0.9f);
    const float b = ClampToLimits(1.0f - ratio, 0.1f, 0.9f);
    const int l = frame.left(), t = frame.top(), r = frame.right(), bottom = frame.bottom();
    const float w = static_cast<float>(std::max(0, r - l));
    const float h = static_cast<float>(std::max(0, bottom - t));
    // Columns come before rows, each pair in the order ratio, complement. Extent 100 and ratio
    // 0.25 give offsets 25 and 75; a ratio of 0.5 yields each line twice.
    for (float part : {a, b}) {
        const int x = l + RoundToInt(w * part);
        lines.push_back(QLine(x, t, x, bottom));
    }
    for (float part : {a, b}) {
        const int y = t + RoundToInt(h * part);
        lines.push_back(QLine(l, y, r, y));
    }
    return lines;
}

SCropCentreMarks CropCentreMarks(const QRect &frame, bool centreMark, bool centreCrop, int helplineType)
{
    SCropCentreMarks marks;
    const int l = frame.left(), t = frame.top(), r = frame.right(), b = frame.bottom();
    // Floor after adding a half rounds ties upward for negative sums too: 7 gives 4 and -7 gives
    // -3.
    const auto halfUp = [](int a, int c) {
        return static_cast<int>(std::floor(static_cast<float>(a + c) * 0.5f + 0.5f));
    };
    marks.centre = QPoint(halfUp(l, r), halfUp(t, b));
    const int s = std::min(std::max(0, b - t), std::max(0, r - l));
    // Helpline type 0 shows the circle at any frame size; the other types need the minimum extent.
    marks.bCircle = centreMark && (helplineType == 0 || s >= kCropCentreMarkMinExtent);
    if (centreCrop && s >= kCropCentreMarkMinExtent) {
        const QPointF c(marks.centre);
        for (const QPoint corner : {QPoint(l, t), QPoint(r, t), QPoint(l, b), QPoint(r, b)}) {
            // Shortened at the centre end first, then at the corner end.
            QLineF line(QPointF(corner), c);
            // setLength keeps the first point and moves the second, hence the reversed copy for
            // the corner end. A negative length would turn the line round, so it stops at 0.
            line.setLength(std::max(0.0, line.length() - kCropDiagonalInset));
            QLineF reversed(line.p2(), line.p1());
            reversed.setLength(std::max(0.0, reversed.length() - kCropDiagonalInset));
            marks.diagonals.push_back(QLineF(reversed.p2(), reversed.p1()));
        }
    }
    return marks;
}

QVector<QPoint> CropGripOutline(int edges, int k)
{
    // Points are offsets from the grip's position. With k = 5 a side grip spans -5..5 by -15..15,
    // its corners cut by 2 pixels.
    switch (edges) {
    case eCROP_EDGE_LEFT:
    case eCROP_EDGE_RIGHT:
        return {{-k, 2 - 3 * k}, {2 - k, -3 * k}, {k - 2, -3 * k}, {k, 2 - 3 * k},
                {k, 3 * k - 2},  {k - 2, 3 * k},  {2 - k, 3 * k},  {-k, 3 * k - 2}};
    case eCROP_EDGE_TOP:
    case eCROP_EDGE_BOTTOM:
        return {{-3 * k, 2 - k}, {2 - 3 * k, -k}, {3 * k - 2, -k}, {3 * k, 2 - k},
                {3 * k, k - 2},  {3 * k - 2, k},  {2 - 3 * k, k},  {-3 * k, k - 2}};
    default:
        break;
    }
    // A corner: the bracket of the top-left corner, mirrored onto the others
    // so that its arms always run along the frame's edges into the frame.
    int sx = 0, sy = 0;
    // Only these four pairs are corners; any other mask, the move grip's included, gets an empty
    // outline. With k = 5 the arms reach from -5 to 15 along x at a left corner and from -15 to 5
    // at a right one.
    switch (edges) {
    case eCROP_EDGE_LEFT | eCROP_EDGE_TOP: sx = 1, sy = 1; break;
    case eCROP_EDGE_TOP | eCROP_EDGE_RIGHT: sx = -1, sy = 1; break;
    case eCROP_EDGE_RIGHT | eCROP_EDGE_BOTTOM: sx = -1, sy = -1; break;
    case eCROP_EDGE_LEFT | eCROP_EDGE_BOTTOM: sx = 1, sy = -1; break;
    default: return {};
    }
    const QPoint bracket[] = {{2 - k, -k},    {3 * k - 2, -k}, {3 * k, 2 - k},  {3 * k, k - 2},
                              {3 * k - 2, k}, {k, k},          {k, 3 * k - 2},  {k - 2, 3 * k},
                              {2 - k, 3 * k}, {-k, 3 * k - 2}, {-k, 2 - k}};
    QVector<QPoint> outline;
    for (const QPoint &p : bracket)
        outline.push_back(QPoint(sx * p.x(), sy * p.y()));
    return outline;
}
