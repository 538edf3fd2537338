// The stencil painter's large image view. It shows the window's preview
// picture zoomed and panned inside its frame, draws the stencils over it,
// owns the 500 stencil slots (it is the list's host: the list places its
// stencils through the view's rectangles) and turns the mouse into stencil
// edits, panning and zooming. Every change is reported to the window through
// the four signals; the window refreshes itself in answer.
#pragma once

#include "gui/toolkit/ImageView.h"
#include "gui/toolkit/LabelBases.h"
#include "tools/stencil/StencilList.h"
#include "tools/stencil/StencilViewGeometry.h"

class QPainter;
class QPixmap;

// What the view needs of its window (the stencil painter).
class IStencilViewWindow
{
public:
    virtual ~IStencilViewWindow();
    // The image the stencils apply to (RGB16, rows packed); invalid while
    // there is none.
    virtual SImageView StencilImage() const = 0;
    // The pointer is over the window: stencils are drawn only then.
    virtual bool IsMouseOverWindow() const = 0;
    // The next left press inside the image places a new stencil.
    virtual bool IsNewStencilMode() const = 0;
    // Every stencil shows its source, not only the hovered and selected one.
    virtual bool ShowSources() const = 0;
    // Picture 0: the image with the stencils applied (without them while the
    // view shows the original); 1: the original. Null when there is none.
    // Never throws.
    virtual const QPixmap *GetPixmap(int index) = 0;
    // Best match on, the current new-stencil radius, opacity 1, source (0.5, 0.5).
    virtual SStencilSettings NewStencilTemplate() const = 0;
    // The best-match quality index 0..4.
    virtual int Quality() const = 0;
};

class CStencilLabel : public GUI::CBaseLabel, public IStencilListHost
{
    Q_OBJECT

public:
    static constexpr unsigned eMAX_STENCILS = CStencilList::eMAX_STENCILS;

    // `window` (not owned) outlives the view.
    CStencilLabel(IStencilViewWindow &window, QWidget *parent);
    ~CStencilLabel() override;

    IStencilViewWindow &Window() const { return m_Window; }
    CStencilList &Stencils() { return m_Stencils; }
    const CStencilList &Stencils() const { return m_Stencils; }

    // IStencilListHost: the window's image, quality and template, the
    // view's rectangles; a preview request is SigCreatePixmap.
    SImageView StencilImage() const override;
    QRectF SourceRect() const override { return m_Geometry.SourceRect(); }
    QRectF TargetRect() const override { return m_Geometry.TargetRect(); }
    int Quality() const override;
    SStencilSettings NewStencilTemplate() const override;
    void CreatePixmap() override;

    // --- Geometry (see CStencilViewGeometry) ---
    // Places the image for the current size, image and zoom; the window
    // calls it at each refresh.
    void UpdateGeometry();
    QPointF MapToImage(const QPoint &pos) const;
    QPointF ImageToWidget(const QPointF &relative) const { return m_Stencils.ImageToWidget(relative); }
    float RadiusToWidget(float radius) const { return m_Stencils.RadiusToWidget(radius); }
    QRectF VisibleRegion() const { return m_Geometry.VisibleRegion(); }
    bool StencilsEditable() const { return m_Geometry.StencilsEditable(); }
    const CStencilViewGeometry &Geometry() const { return m_Geometry; }

    // --- Zoom ---
    float MaxZoom();
    void SetZoomClamped(float zoom);
    float InitialZoomHint();
    // On every showing of the window.
    void InitZoom();
    void SetZoomFromSlider(float position);
    float ZoomSliderPosition() const { return m_Geometry.ZoomSliderPosition(); }
    void ApplyWheelZoom(float factor);
    float Zoom() const { return m_Geometry.Zoom(); }
    QPointF ZoomCenter() const { return m_Geometry.ZoomCenter(); }
    // Zoom, centre and the pointer states back to their start; the stencils
    // stay, the engine list is cleared.
    void ResetView();

    // The right button is held: the window builds picture 0 without stencils.
    bool IsShowingOriginal() const { return m_bShowOriginal; }
    bool IsMouseInside() const { return m_bMouseInside; }
    bool IsPanning() const { return m_bPanning; }
    QPointF PointerInImage() const { return m_ptPointerInImage; }

    // --- Drawing ---
    // Unhovered and unselected stencils first, then the hovered, then the
    // selected ones, so that those lie on top.
    void PaintStencils(QPainter &painter) const;
    // The outline a new stencil would get, at the pointer, in new-stencil
    // mode.
    void PaintNewStencilCursor(QPainter &painter) const;

    // --- Mouse ---
    // Hover test from the selected stencil, then from the last slot down
    // (the smallest stencils, drawn last, first); stops at the first stencil
    // under the pointer. With `leftHeld` a grabbed handle follows.
    void HoverAndDrag(const QPoint &pos, const QPointF &q, bool leftHeld);

signals:
    void SigUpdate();
    void SigSetNewStencil(bool on);
    void SigToggleBestMatch();
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(QPointF center);
    // A wheel step at `pos`: zooms by 1.1 about the centre (out for a
    // negative delta), not towards the pointer. Zooming out until stencils
    // can no longer be edited ends new-stencil mode.
    void OnWheel(int delta, QPoint pos);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The draw rectangle, contents and image size into the geometry.
    void SyncFrame();
    void StorePointer(const QPoint &pos);
    void DeselectAll();

    IStencilViewWindow &m_Window;
    CStencilViewGeometry m_Geometry;
    CStencilList m_Stencils;
    bool m_bPanning = false;
    bool m_bMouseInside = false;
    bool m_bShowOriginal = false;
    QPointF m_ptPointerRelative;
    QPointF m_ptPanAnchor;
    QPointF m_ptPointerInImage;
};
