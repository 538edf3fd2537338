// Where the dividing line of the compare view lies and how the mouse moves
// it. A plain record: the view hands it the fitted image's rectangle and the
// mouse events, and asks it for the line.
#pragma once

#include "gui/toolkit/ClampedTypes.h"

#include <QLine>
#include <QPoint>

class QPainter;

struct SCompareSplit
{
    // Orientation of the dividing line.
    enum EMode
    {
        eNone = 0,
        eVertical = 1,
        eHorizontal = 2,
        // From the top-right to the bottom-left corner.
        eDiagonalRising = 3,
        // From the top-left to the bottom-right corner.
        eDiagonalFalling = 4,
    };

    bool m_bHover = false;
    bool m_bDragging = false;
    int m_iMode = eNone;
    // Mouse position at the start of a drag minus the centre of the line.
    QPoint m_DragOffset;
    // Position of the line along its travel, 0..1.
    SClampedFloat m_Split;
    // The fitted image in view pixels, right and bottom inclusive.
    SClampedRect m_ImageRect;

    // Nothing of the split works on an empty image rectangle.
    bool IsValid() const;
    // Takes `rect` (right and bottom exclusive) unless it is narrower or
    // lower than 10 pixels; the split is invalid until then.
    void SetImageRect(const SClampedRect &rect);
    // The dividing line cut to the image rectangle; all 0 while invalid.
    QLine SplitLine() const;
    // The line's end points as fractions of the image rectangle.
    void RelativeSplitLine(SClampedPointF &start, SClampedPointF &end) const;

    // `hoverCheck`: the hover state may be re-evaluated (no button held).
    void MouseMove(const QPoint &point, bool hoverCheck);
    void MousePress(const QPoint &point, Qt::MouseButton button, bool hoverCheck);
    void MouseRelease(const QPoint &point, Qt::MouseButton button, bool hoverCheck);
    void MouseLeave();
    // The line and the image frame, clipped to the image.
    void Paint(QPainter &painter) const;

private:
    // How far the line travels across the image in the current mode.
    double TravelLength() const;
    double SignedDistance(const QPoint &point) const;
    bool Contains(const QPoint &point) const;
    void EvaluateHover(const QPoint &point);
    // Moves the split so that the line passes through `point`.
    void MoveLineTo(const QPoint &point);
};
