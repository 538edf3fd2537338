// The large picture of the colour window: the source image with the colour
// layers applied up to the layer being edited. The user zooms and pans it,
// holds the right button to see the source image without the layers, and
// picks colours for the layers: a source pick shows the picture as it
// enters that layer with the colours that cannot be picked masked and a
// loupe beside the cursor; a destination pick shows an HSV colour wheel in
// its place. While the open layer shows its modified mask, its selection
// lies tinted over the picture. Pictures are computed at picture resolution
// on each update and only scaled while painting.
#pragma once

#include "colormodule/ColorImageLayout.h"
#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/LabelBases.h"
#include "gui/toolkit/OverrideCursorGuard.h"
#include "gui/toolkit/SectionFrames.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QRectF>

namespace ColorModule
{
class IColorModuleWindow;

class CImage : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    // The loupe: a 7 x 7 cell magnification of the screen pixels around the
    // cursor, in a tool-tip window of its own that stays on top.
    class CNestedCursorZoomLabel : public QLabel
    {
    public:
        explicit CNestedCursorZoomLabel(CImage *view);
        const QImage &Cells() const { return m_Image; }

    protected:
        void paintEvent(QPaintEvent *event) override;

    private:
        friend class CImage;
        QImage m_Image;
        CImage *m_pImageView;
    };

    CImage(IColorModuleWindow *window, QWidget *parent);
    ~CImage() override;

    // A new opening: fitted view, no drag, no pick state. The pictures and
    // buffers stay until CleanUp.
    void Init();
    void CleanUp();
    // The view's step of the window's dispatch (colour wheel, result,
    // displayed picture, mask overlay, cursor, loupe, mouse colour).
    void Update(uint flags);

    void SetZoomParamRel(const QPointF &centerRel, float zoom);
    float GetZoom() const { return m_fZoom; }
    float GetMaxZoom() const;
    float GetZoomForPixelRatio(float ratio) const;
    float GetZoomFraction() const;
    void SetZoomFraction(float fraction);
    // Screen pixels per picture pixel at the current zoom.
    float GetDisplayScale() const { return m_fScale; }

    bool IsShowingColorWheel() const { return m_bShowColorWheel; }
    void SetShowColorWheel(bool show) { m_bShowColorWheel = show; }

    // What tests and the radar read back.
    const QImage &Picture() const { return m_Image; }
    const QImage &Overlay() const { return m_ImageOverlay; }
    const QImage &ColorWheel() const { return m_ImageColorWheel; }
    const QRectF &ImageRect() const { return m_RectImage; }
    const QRectF &ZoomArea() const { return m_fRectZoomArea; }
    QPointF GetCenterRel() const { return m_fPntCenterRel; }
    bool IsShowingOriginal() const { return m_bShowOriginal; }
    CNestedCursorZoomLabel *ZoomLabel() const { return m_pZoomLabel; }
    // The state the layout works on.
    SImageLayout GetLayout() const;

signals:
    void SigUpdate(uint flags);
    void SigSetZoomArea(const QRectF &area);
    void SigSetSrcColor(const QColor &color, const QPointF &posRel);
    void SigSetDstColor(const QColor &color, const QPointF &posRel);
    void SigMouseColor(bool onPicture, const QColor &color);

public slots:
    void OnSetZoomCenter(const QPointF &centerRel);
    void OnWheel(int delta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnDoubleClick(const QPointF &position);
    void OnSaveModifiedMask();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Relayout();
    void ZoomStep(float factor);
    bool RenderDisplayImage();
    void CreateColorWheelImage();
    bool GeneratePickableMask();
    bool GenerateModifiedMask();
    bool UpdateMaskOverlay();
    void UpdateCursorShape();
    bool IsZoomLabelWanted() const;
    void UpdateZoomLabel();
    void RenderZoomLabel();
    void EmitMouseColor();
    void DrawMarker(QPainter &painter, const SImageModes &modes) const;

    SImageModes GetModes() const;
    bool IsInsideImage(const QPointF &position) const;
    QPointF MapToImageRel(const QPointF &position) const;
    QPoint MapRelToPixel(const QPointF &rel) const;
    // The pixel of `picture` under `rel` (alpha 255 unless `withAlpha`);
    // false, leaving black, for a null picture or a pixel outside it.
    bool GetPixelColor(QColor &color, const QImage &picture, bool withAlpha, const QPointF &rel) const;
    bool IsPickable(const QPointF &rel) const;
    bool IsPickable(const QPointF &rel, const SImageModes &modes) const;

    IColorModuleWindow *m_pWindow;
    Helper::CARGB32Buffer m_Buffer;
    Helper::CMono16Buffer m_BufferMask;
    Helper::CARGB32Buffer m_BufferOverlay;
    Helper::CARGB32Buffer m_BufferColorWheel;
    QImage m_Image;
    QImage m_ImageOverlay;
    QImage m_ImageColorWheel;
    bool m_bMouseInside = false;
    bool m_bShowOriginal = false;
    bool m_bDrag = false;
    bool m_bMoved = false;
    bool m_bShowColorWheel = false;
    float m_fZoom = 1.0f;
    float m_fZoomSaved = -1.0f;
    float m_fScale = 1.0f;
    QPointF m_fPntMouse{0, 0};
    QPointF m_fPntCenterRel{0.5, 0.5};
    double m_fPanFactorX = 1.0;
    double m_fPanFactorY = 1.0;
    QPointF m_fPntDragRel{0, 0};
    QRectF m_RectImage{0, 0, 0, 0};
    QRectF m_fRectZoomArea{0, 0, 0, 0};
    CNestedCursorZoomLabel *m_pZoomLabel = nullptr;
    OverrideCursorGuard m_Cursor;
};

class CImageControls : public GUI::CLocalSectionFrame
{
    Q_OBJECT

public:
    CImageControls(IColorModuleWindow *window, QWidget *parent);
    ~CImageControls() override;

    CImage *Image() const { return m_pImage; }

signals:
    void SigUpdate(uint flags);

private slots:
    void OnUpdate(uint flags);

private:
    IColorModuleWindow *m_pColorModule;
    CImage *m_pImage = nullptr;
};
} // namespace ColorModule
