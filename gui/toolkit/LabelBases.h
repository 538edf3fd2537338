// The two bases of the image views in the tool windows. They store a border
// that subclasses lay their drawing out with, map widget positions to
// fractions of the contents rectangle and answer the rectangle queries the
// overlays draw into. CBaseLabel works in floating point; iCBaseLabel, the
// base of the selective painter's labels, in whole pixels.
#pragma once

#include <QLabel>
#include <QPointF>
#include <QRect>
#include <QRectF>

namespace GUI
{
class CBaseLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CBaseLabel(QWidget *parent = nullptr);

    // Values not greater than 0 (and NaN) store 0.
    void SetBorder(float border);
    float GetBorder() const { return m_fBorder; }

    // The position as a fraction of the contents rectangle's size, each
    // coordinate in [0, 1]; (0, 0) for an empty rectangle. The position is
    // taken as it is: the rectangle's origin is not subtracted.
    QPointF MapToRelativeF(const QPointF &position) const;
    QPointF MapToRelative(const QPoint &position) const;

    // The contents rectangle with width right - left + 1.
    QRectF GetContentsRectF() const;
    // The pixmap's rectangle, or (0, 0, 0, 0) without a valid pixmap.
    QRectF GetPixmapRectF() const;
    // The contents rectangle inset by the border on every side, or the zero
    // rectangle when the border leaves nothing.
    QRectF GetDrawRect() const;

private:
    float m_fBorder = 0.0f;
};

class iCBaseLabel : public QLabel
{
    Q_OBJECT

public:
    explicit iCBaseLabel(QWidget *parent = nullptr);

    // Values not greater than 0 store 0.
    void SetBorder(int border);
    int GetBorder() const { return m_iBorder; }

    // As CBaseLabel::MapToRelativeF, computed in single precision.
    QPointF MapToRelative(const QPoint &position) const;

    QRect GetContentsRect() const;
    // The pixmap's rectangle, or the invalid QRect without a valid pixmap.
    QRect GetPixmapRect() const;
    // Each edge moved inwards by the border, or the invalid QRect unless
    // both sides are longer than twice the border.
    QRect GetDrawRect() const;

private:
    int m_iBorder = 0;
};
} // namespace GUI
