// The two small pictures of the colour window's right column. The radar is a
// thumbnail of the window's source image with a white frame around the part
// the image view shows; pressing or dragging on it moves the view's centre
// there and its wheel zooms the view. The histogram shows the window's
// result picture as the engine draws it. Both are computed when the window's
// dispatch asks for them (eUPDATE_RADAR, eUPDATE_HISTOGRAM) and only scaled
// while painting.
#pragma once

#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/LabelBases.h"

#include <QImage>
#include <QPointF>
#include <QRectF>

namespace ColorModule
{
class CHistogrammControls;
class CRadarControls;

class CRadarImage : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    // The owner is also the Qt parent; it may be null for a radar alone.
    explicit CRadarImage(CRadarControls *owner);
    ~CRadarImage() override;

    // A new opening: no drag, no thumbnail rectangle, the whole picture framed.
    void Init();
    // Rebuilds the thumbnail from the main window's current result. Without a
    // result nothing changes. Throws Helper::CExceptionInvalidParameter when
    // the result is too thin to give a thumbnail of one pixel.
    void UpdateImage();
    void CleanUp();

    // The position as a fraction of the thumbnail, outside 0..1 beside it;
    // (-1, -1) without a thumbnail.
    QPointF MapToImageRel(const QPointF &position) const;
    // The frame around the zoom area in widget coordinates; empty while the
    // thumbnail is not more than one pixel wide and high.
    QRectF GetZoomAreaRect() const;

    const QImage &Image() const { return m_Image; }
    const QRectF &ImageRect() const { return m_RectImage; }
    const QRectF &ZoomArea() const { return m_fRectZoomArea; }

signals:
    void SigSetZoomCenter(const QPointF &centerRel);
    void SigWheel(int delta);
    void SigUpdate(uint flags);

public slots:
    void OnSetZoomArea(const QRectF &area);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Relayout();
    void EmitZoomCenter(const QPointF &position);

    CRadarControls *m_pRadarControls;
    bool m_bDrag = false;
    // The pixels behind m_Image: the picture is dropped before the buffer
    // is resized, so it never points at freed memory.
    Helper::CARGB32Buffer m_Buffer;
    QImage m_Image;
    QRectF m_RectImage{0, 0, 0, 0};
    QRectF m_fRectZoomArea{0, 0, 1, 1};
};

class CHistogrammImage : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CHistogrammImage(CHistogrammControls *owner);
    ~CHistogrammImage() override;

    // Redraws the graphic at the widget's size from the window's result
    // picture, all four curves with the full grid. False, keeping the last
    // graphic, without a result; false without any graphic when the engine
    // fails. Throws Helper::CExceptionInvalidParameter for an empty widget.
    bool UpdateImage();
    void CleanUp();

    const QImage &Image() const { return m_Image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CHistogrammControls *m_pHistogrammControls;
    Helper::CARGB32Buffer m_Buffer;
    QImage m_Image;
};
} // namespace ColorModule
