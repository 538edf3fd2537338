// The painter's navigator: a thumbnail of the whole (unpainted) current
// result with a white frame around the part the canvas shows. Pressing or
// dragging on it moves the canvas's centre there, its wheel zooms the
// canvas. The thumbnail is the label's pixmap, rebuilt only on request
// (flag 0x02) and scaled while painting.
#pragma once

#include "gui/toolkit/HelperRectF.h"
#include "gui/toolkit/LabelBases.h"

#include <QPointF>
#include <QRect>

class QPainter;

class CSePa_Radar : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    explicit CSePa_Radar(QWidget *parent = nullptr);

    // No thumbnail, no drag, the whole picture framed.
    void Reset();
    // Rebuilds the thumbnail from the main window's current result, fitted
    // into the contents rect (each side at least one pixel); nothing without
    // a result or with an empty radar.
    void UpdateThumbnail();

    // Where the thumbnail lies: the pixmap fitted into the draw rect and
    // centred; empty without a pixmap or room.
    void Relayout();
    // The frame around the zoom area in widget pixels (left, top, right,
    // bottom as the rect's corners); all 0 while the thumbnail is not larger
    // than 1 x 1.
    QRect ZoomAeraFrame() const;
    // The paint event's drawing on any painter.
    void Paint(QPainter &painter);

    const QRect &ImageRect() const { return m_RectImage; }
    const Helper::CRectF &ZoomAera() const { return m_fRectZoomAera; }

signals:
    void SigSetZoomCenter(QPointF rfPntCenterRel);
    void SigWheel(int iDelta);
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnSetZoomAera(Helper::CRectF fRectZoomAeraRel);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void EmitZoomCenter(const QPoint &position);

    bool m_bDrag = false;
    QRect m_RectImage;
    Helper::CRectF m_fRectZoomAera{0.0, 0.0, 1.0, 1.0};
};
