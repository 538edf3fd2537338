// The picture area of the compare window: the same region of the original
// and the processed image at once, split at a centre line or side by side,
// with a radar thumbnail to navigate and a magnifying lens that follows the
// mouse. The geometry lives in CCompareLayout; this class renders its
// pictures through the engine and turns mouse events into layout changes.
// The request record and the tool bar's settings come from the host (the
// compare window), read on every use.
#pragma once

#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/LabelBases.h"
#include "tools/compare/CompareLayout.h"

#include <QImage>

class QPainter;

class CSuRe_Image : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    // `host` (not owned) outlives the view.
    CSuRe_Image(ISuRe_CompareHost &host, QWidget *parent);
    ~CSuRe_Image() override;

    // Before each opening: geometry, centre and lens back to their start.
    void Init();
    // After each closing: the pictures and their memory.
    void ReleaseImages();
    // The single entry for every change; `flags` are ESuRe_UpdateFlags.
    // Buffer creation may throw (an allocation failure): callers outside the
    // view's own handlers guard it.
    void Update(quint32 flags);
    void SetCenter(double u, double v) { m_Layout.SetCenter(u, v); }

    bool IsNavigable() const { return m_Layout.IsNavigable(); }
    bool IsLensShown() const { return m_Layout.IsLensShown(); }
    const CCompareLayout &Layout() const { return m_Layout; }
    const QImage &MainImage() const { return m_imgImage; }
    const QImage &RadarImage() const { return m_imgRadar; }
    const QImage &LensImage() const { return m_imgLens; }
    const QImage &BackgroundImage() const { return m_imgBackground; }
    const QImage &LensBackgroundImage() const { return m_imgLensBackground; }

    // The checkerboard of 10-pixel squares in the frame colours percent - 10
    // and percent, into `buffer` with `image` wrapping it. False for an
    // invalid rectangle.
    static bool RenderBackground(const QRect &r, int percent, Helper::CARGB32Buffer &buffer, QImage &image);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The processed size and the tool bar's settings into the layout.
    void SyncLayout();
    bool RenderMainImage();
    bool RenderRadar();
    bool RenderLens();
    // Renders the record's images into `buffer` for `size`; false (previous
    // picture kept) when the engine refuses.
    bool RenderCompare(const QSize &size, int split, float top, float left, float bottom, float right,
                       Helper::CARGB32Buffer &buffer, QImage &image);
    void PaintRadar(QPainter &painter, const QColor &background);
    void PaintLens(QPainter &painter, const QColor &background);

    ISuRe_CompareHost &m_Host;
    CCompareLayout m_Layout;
    QPoint m_pntMouse{-1, -1};
    Helper::CARGB32Buffer m_bufBackground;
    Helper::CARGB32Buffer m_bufImage;
    Helper::CARGB32Buffer m_bufRadar;
    Helper::CARGB32Buffer m_bufLens;
    Helper::CARGB32Buffer m_bufLensBackground;
    QImage m_imgBackground;
    QImage m_imgImage;
    QImage m_imgRadar;
    QImage m_imgLens;
    QImage m_imgLensBackground;
};
