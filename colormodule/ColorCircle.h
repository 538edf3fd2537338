// A colour layer's colour circle: an HSV ring on which the layer's source
// window (a hue window by a saturation window) is drawn as an annular
// sector with four handles. Dragging a radial bar moves a hue limit,
// dragging an arc a saturation limit, dragging inside the sector moves the
// whole window; double-clicking an arc opens it fully. The ring is shaded by
// the layer's selection, so the colours the layer selects are bright.
//
// The handlers only record the mouse; the colour window's update dispatch
// turns it into a change of the record (UpdateHover, ApplyDrag), so a drag
// and the recalculation it causes happen in one place. All circles share
// one backdrop, one base ring, one pixel buffer for their rings and one grey
// rendering target; they exist from the first circle's CreateImages until
// the last initialised circle is released.
#pragma once

#include "colormodule/ColorCircleGeometry.h"
#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/LabelBases.h"

#include <QImage>
#include <QPointF>

class QPainter;
struct SColorLayerSettings;

namespace ColorModule
{
class CColorLayer;

class CColorImage : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    // The layer is the parent; the circle starts initialised.
    explicit CColorImage(CColorLayer *layer);
    ~CColorImage() override;

    // Counts the circle among those using the shared pictures and forgets
    // the mouse; nothing when it is counted already.
    void Init();
    // Uncounts it, drops its ring picture and frees the shared pictures
    // when it was the last one; nothing unless it is counted.
    void Release();

    // The dispatch's steps; each is true when the circle's look changed.
    // The shared backdrop, only when its size differs from the circle's.
    bool DrawColorCircleBackdrop();
    // The shared base ring and buffer when their size differs, this
    // circle's ring picture when it has none, then RenderCircle. Throws
    // Helper::CExceptionInvalidParameter for a circle without area.
    bool CreateImages();
    // Shades the ring for the value threshold `value`; false while the
    // shared pictures and this circle's picture disagree in size.
    bool RenderCircle(float value);
    bool UpdateHover();
    bool ApplyDrag();

    QPointF GetSrcCenterPos() const;
    // Records the offsets that keep the grabbed point under the mouse.
    void StartDrag(const QPointF &mouse);
    int GetOuterRadius() const;

    // The layer's source window (see ColorCircleGeometry.h).
    bool SetSrcHueMin(float x);
    bool SetSrcHueMax(float x);
    bool SetSrcSatMin(float x);
    bool SetSrcSatMax(float x);
    void MoveSrcRange(float hue, float sat);

    // The grey rendering of an inactive layer is redrawn at the next paint.
    void InvalidateGreyscale() { m_bGreyscaleValid = false; }

    bool IsInitialised() const { return m_bInitialised; }
    bool IsGreyscaleValid() const { return m_bGreyscaleValid; }
    EHandle GetHover() const { return m_eHover; }
    EHandle GetDrag() const { return m_eDrag; }
    QPointF GetMousePosition() const { return m_fPntMouse; }
    const QImage &Image() const { return m_Image; }

    static int InstanceCount() { return s_iInstanceCount; }
    static int InitCount() { return s_iInitCount; }
    static const QImage &BaseCircleImage() { return s_ImageBaseCircle; }
    static const QImage &BackdropImage() { return s_ImageBackdrop; }
    static const QImage &GreyscaleImage() { return s_ImageGreyscale; }

signals:
    void SigUpdate(uint flags);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CleanUp();
    CCircleGeometry Geometry() const;
    int Side() const;
    SColorLayerSettings &Settings() const;
    // The layer is switched on and its editor enabled.
    bool IsActive() const;
    // This circle's picture views the shared buffer at the circle's size.
    bool IsImageCurrent() const;
    void PaintCircle(QPainter &painter, bool active);
    void PaintHueBar(QPainter &painter, EHandle bar);
    void PaintSatArc(QPainter &painter, EHandle arc);

    CColorLayer *m_pLayer;
    bool m_bInitialised = false;
    bool m_bMouseInside = false;
    bool m_bGreyscaleValid = false;
    QPointF m_fPntMouse;
    // Where the last press happened; a drag starts when the mouse leaves it.
    QPointF m_fPntPress;
    EHandle m_eHover = eHANDLE_NONE;
    EHandle m_eDrag = eHANDLE_NONE;
    // The offsets of the last press (m_fDragAngle, m_fDragRadius,
    // m_fDragHalfHue, m_fDragHalfSat).
    SCircleDrag m_Drag;
    QImage m_Image;

    static int s_iInstanceCount;
    static int s_iInitCount;
    static QImage s_ImageBaseCircle;
    static QImage s_ImageBackdrop;
    static QImage s_ImageGreyscale;
    static Helper::CARGB32Buffer s_Buffer;
};
} // namespace ColorModule
