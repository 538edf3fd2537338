// The painter's canvas: the painted result at any zoom with the selected
// mask laid over it, the brush outline and preview, the perspective guides
// and the tool cursor. It pans and zooms (wheel, keys, double click, the
// radar) and turns mouse movement into the painter's update requests, which
// the window hands back to Update.
//
// The display picture stays at picture resolution in a grow-only buffer and
// is only scaled while painting: zooming and panning re-lay out, and only a
// new result (flag 0x01) converts pixels again. While the brush moves only
// the area of its old and new outline is repainted (flag 0x20).
#pragma once

#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/HelperRectF.h"
#include "gui/toolkit/LabelBases.h"
#include "gui/toolkit/OverrideCursorGuard.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>

class ISePaWindow;
class QPainter;

// The update flags the canvas reads; the other bits belong to the panels.
enum ESePa_ImageUpdate : quint32
{
    eSEPA_UPDATE_DISPLAY = 0x01,   // rebuild the display picture
    eSEPA_UPDATE_THUMBNAIL = 0x02, // rebuild the radar's thumbnail
    eSEPA_UPDATE_BRUSH = 0x04,     // the brush preview at the brush position
    eSEPA_UPDATE_PICK = 0x08,      // the pick preview at the brush position
    eSEPA_UPDATE_BRUSH_AREA = 0x20, // only the brush outline's area needs repainting
};

class CSePa_Image : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    // `window` gives the painter, the mask pictures, the perspective pick,
    // the overlay opacity and the guide switches; it outlives the canvas.
    CSePa_Image(ISePaWindow *window, QWidget *parent);
    ~CSePa_Image() override;

    // The view state back to its start: fitted, centred, no brush, no pan.
    void Reset();
    // The display picture released, then Reset.
    void Clear();
    // Only the displayed picture and its buffer released; the view keeps
    // its zoom and position.
    void ReleasePicture();
    // The window's update step for the canvas: brush preview (0x04), display
    // picture (0x01), cursor and brush area, then the repaint, only of the
    // brush area for 0x20 without 0x01.
    void Update(quint32 uiUpdateFlags);

    // --- Zoom ---------------------------------------------------------------
    // Stores the centre, clamps the zoom, lays out and tells the radar and the
    // window.
    void SetZoom(const QPointF &centerRel, float zoom);
    float GetZoom() const { return m_fZoom; }
    float GetScale() const { return m_fScale; }
    QPointF GetCenterRel() const { return m_fPntCenterRel; }
    float GetMaxZoom() const;
    float GetZoomForPixelRatio(float ratio) const;
    float GetZoomFraction() const;
    void SetZoomFraction(float fraction);

    // --- Geometry -----------------------------------------------------------
    // The draw rect and the zoomed picture's rect intersected; empty when
    // either is.
    QRect GetVisibleImageRect() const;
    QPointF MapToImageRel(const QPoint &point) const;
    QPoint MapToImagePixel(const QPoint &point) const;
    // The brush position: none, unless a stroke is open or the point lies
    // on the visible picture; clamped onto it, so a stroke follows the mouse
    // along the picture's border.
    void SetCursorPos(const QPoint &point);
    // The pipette or fill cursor over the visible picture while that tool is
    // armed; otherwise the canvas's override cursor is restored.
    void UpdateCursorShape();
    void UpdateBrushRect();
    // The old and the new brush outline area, each grown by 2 pixels.
    QRegion GetBrushRegion() const;
    // Converts the painted result (or, while the right button is held, the
    // unpainted current result) into the display picture and lays out; an
    // empty source changes nothing.
    void RenderDisplayImage();

    // --- Drawing, in the order Paint calls them ----------------------------
    void DrawImage(QPainter &painter);
    void DrawBrushPreview(QPainter &painter);
    void DrawPerspectiveLine(QPainter &painter);
    void DrawPerspectiveGuides(QPainter &painter);
    // The paint event's drawing on any painter.
    void Paint(QPainter &painter);

    // --- State, for the window's handlers and tests --------------------------
    const QImage &Image() const { return m_Image; }
    const QRect &ImageRect() const { return m_RectImage; }
    const Helper::CRectF &ZoomAera() const { return m_fRectZoomAera; }
    QPoint BrushPos() const { return m_PntBrush; }
    QPoint MousePos() const { return m_PntMouse; }
    QPoint LastPressPos() const { return m_PntLastPress; }
    const QRect &BrushRectOld() const { return m_RectBrushOld; }
    const QRect &BrushRectNew() const { return m_RectBrushNew; }
    bool IsCursorSet() const { return m_Cursor.IsHeld(); }
    bool IsShowingOriginal() const { return m_bShowOriginal; }
    void SetShowOriginal(bool show) { m_bShowOriginal = show; }
    bool IsDragging() const { return m_bDrag; }
    // A pan from the widget point `start`, as the press of the window's
    // handlers begins it.
    void BeginDrag(const QPoint &start);
    void EndDrag();

signals:
    void SigImageEntered();
    void SigUpdate(quint32 uiUpdateFlags);
    void SigSetZoomAera(Helper::CRectF fRectZoomAeraRel);
    void SigPickPerspective(int iMode);
    void SigSetPerspective(float fPosRel);

public slots:
    void OnSetZoomCenter(QPointF rfPntCenterRel);
    void OnDoubleClick(QPointF rfPntImageRel);
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnZoomMin();
    // Repaints where the stroke in progress laid stamps (picture pixels).
    void OnStrokeDrawn(const QRect &imageRect);
    void OnHideOnMaskControls() {}
    void OnShowOnMaskControls() {}

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Relayout();
    // The zoom steps: only while shown and no perspective pick runs.
    bool CanStepZoom() const;
    bool IsPerspectivePick() const;
    int PaintMode() const;
    // The update a zoom or pan asks for in the armed tool.
    quint32 ZoomUpdateFlags() const;

    ISePaWindow *m_pSelectivePainter = nullptr;
    bool m_bDrag = false;
    bool m_bDragMoved = false;
    bool m_bShowOriginal = false;
    float m_fZoom = 1.0f;
    float m_fScale = 1.0f;
    QPoint m_PntBrush{-1, -1};
    QPoint m_PntDragStart{0, 0};
    QPointF m_fPntDragRel{0, 0};
    QPointF m_fPntCenterRel{0.5, 0.5};
    double m_fPanFactorX = 1.0;
    double m_fPanFactorY = 1.0;
    QPoint m_PntMouse{-1, -1};
    QPoint m_PntLastPress{-1, -1};
    QRect m_RectImage;
    Helper::CRectF m_fRectZoomAera;
    QRect m_RectBrushOld;
    QRect m_RectBrushNew;
    QImage m_Image;
    Helper::CARGB32Buffer m_Buffer;
    OverrideCursorGuard m_Cursor;
};
