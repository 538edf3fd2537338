// The stencil painter's navigator: the whole original image, small, with
// the part the stencil view shows marked on it. A click or a drag moves the
// view there, the wheel zooms it.
#pragma once

#include "gui/toolkit/LabelBases.h"

class CStencilLabel;
class IStencilViewWindow;

class CStencilPainterRadarLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    // `window` and `view` (not owned) outlive the navigator.
    CStencilPainterRadarLabel(IStencilViewWindow &window, const CStencilLabel &view, QWidget *parent);
    ~CStencilPainterRadarLabel() override;

    // Not dragging, the rectangles cleared.
    void Reset();
    // The image fitted and centred, 3 pixels inside the contents on every
    // side; cleared without contents or image. The window calls it at each
    // refresh.
    void UpdateGeometry();
    // The pointer, kept inside the contents, relative to the image: a
    // position in the margin gives values below 0 or above 1, which the
    // view limits. (-1, -1) before the image is placed.
    QPointF MapToImage(const QPoint &pos) const;
    // A relative image rectangle in navigator coordinates; zero before the
    // image is placed.
    QRectF RelativeToWidget(const QRectF &relative) const;

    bool IsDragging() const { return m_bDragging; }
    QRectF TargetRect() const { return m_rcTarget; }

signals:
    void SigSetZoomCenter(QPointF center);
    void SigWheel(int delta, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    IStencilViewWindow &m_Window;
    const CStencilLabel &m_View;
    bool m_bDragging = false;
    QRectF m_rcContents;
    QRectF m_rcSource;
    QRectF m_rcTarget;
};
