// The image view of the colour window and the frame around it. The view
// recalculates the result picture through the window's cached calculation
// and shows it fitted into its area; zooming, the overlays, the colour
// wheel and the picks on the picture belong to the view's own part and are
// added there. Its slots and signals are the ones the window and the other
// panels are wired to.
#pragma once

#include "gui/toolkit/SectionFrames.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QRectF>

namespace ColorModule
{
class IColorModuleWindow;

class CImage : public QLabel
{
    Q_OBJECT

public:
    CImage(IColorModuleWindow *window, QWidget *parent);
    ~CImage() override;

    // A new opening: fitted view, no pictures.
    void Init();
    void ReleasePictures();
    // The view's step of the window's dispatch: the colour wheel, the
    // result, the displayed picture and the mask overlay, in that order;
    // repaints when the picture changed or the flags ask for it.
    void Update(uint flags);

    float GetZoom() const { return m_fZoom; }
    // The zoom at which one picture pixel covers `ratio` screen pixels.
    float GetZoomForPixelRatio(float ratio) const;
    // The zoom as 0 (fitted) .. 1 (largest).
    float GetZoomFraction() const;
    void SetZoomFraction(float fraction);

    bool IsShowingColorWheel() const { return m_bShowColorWheel; }
    void SetShowColorWheel(bool show) { m_bShowColorWheel = show; }
    const QImage &Picture() const { return m_Picture; }

signals:
    void SigUpdate(uint flags);
    void SigSetZoomArea(const QRectF &area);
    void SigMouseColor(bool onPicture, const QColor &color);
    void SigSetSrcColor(const QColor &color, const QPointF &posRel);
    void SigSetDstColor(const QColor &color, const QPointF &posRel);

public slots:
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnSaveModifiedMask();
    void OnWheel(int delta);
    void OnSetZoomCenter(const QPointF &centerRel);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void RenderPicture();

    IColorModuleWindow *m_pWindow;
    float m_fZoom = 1.0f;
    bool m_bShowColorWheel = false;
    QImage m_Picture;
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
