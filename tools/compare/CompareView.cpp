#include "tools/compare/CompareView.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/view/MP_DisplayConversion.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/HandlerGuard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <iostream>

namespace
{
constexpr int kSquare = 10;          // checkerboard square in pixels
constexpr int kAreaPercent = 60;     // frame colour of the area's checkerboard
constexpr int kLensPercent = 45;     // and of the lens's, one step darker
constexpr int kViewLensBorder = 6;

QImage WrapARGB32(Helper::CARGB32Buffer &buffer, const QSize &size)
{
    return QImage(reinterpret_cast<uchar *>(buffer.GetData()), size.width(), size.height(), 4 * size.width(),
                  QImage::Format_ARGB32);
}

QColor ColorOf(int rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// The split (or the boundary of the halves): a thick line in the graph
// colour with a thin bright one over it, at the middle of r.
void DrawCenterLine(QPainter &painter, const QRect &r)
{
    if (!r.isValid())
        return;
    const int x = r.left() + r.width() / 2;
    const QLine line(x, r.top(), x, r.bottom() + 1);
    painter.save();
    painter.setPen(QPen(ColorOf(MP_UI_GetGraphColor(1)), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(ColorOf(MP_UI_GetGraphColor(2)), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.restore();
}

QColor ViewBackground() { return ColorOf(MP_UI_GetBackgroundColor()).darker(300); }

int ValidDisplayType(int type) { return type >= 0 && type <= 3 ? type : 0; }
int ValidInterpolation(int interpolation) { return interpolation == 1 ? 1 : 0; }
} // namespace

CSuRe_Image::CSuRe_Image(ISuRe_CompareHost &host, QWidget *parent)
    : GUI::CBaseLabel(parent), m_Host(host)
{
    // The lens follows the mouse without a pressed button.
    setAttribute(Qt::WA_MouseTracking);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    Init();
}

CSuRe_Image::~CSuRe_Image() { ReleaseImages(); }

void CSuRe_Image::Init()
{
    m_Layout.Init();
    m_pntMouse = QPoint(-1, -1);
}

void CSuRe_Image::ReleaseImages()
{
    m_imgBackground = QImage();
    m_imgImage = QImage();
    m_imgRadar = QImage();
    m_imgLens = QImage();
    m_imgLensBackground = QImage();
    m_bufBackground.Destroy();
    m_bufImage.Destroy();
    m_bufRadar.Destroy();
    m_bufLens.Destroy();
    m_bufLensBackground.Destroy();
    m_Layout.SetRadarAvailable(false);
}

void CSuRe_Image::SyncLayout()
{
    const SSuRe_CompareParams &params = m_Host.CompareParams();
    m_Layout.SetImageSize(params.m_Render.enlargedWidth, params.m_Render.enlargedHeight);
    m_Layout.SetSettings(m_Host.ViewSettings());
}

void CSuRe_Image::Update(quint32 flags)
{
    SyncLayout();
    // 1. and 2. Widget, area and lens size.
    m_Layout.SetWidgetSize(size());
    // 3.
    bool repaintNow = (flags & eUPD_REPAINT) != 0;
    // 4. The checkerboards; they need no repaint of their own.
    if (flags & eUPD_BACKGROUND) {
        RenderBackground(m_Layout.Area(), kAreaPercent, m_bufBackground, m_imgBackground);
        RenderBackground(m_Layout.LensSize(), kLensPercent, m_bufLensBackground, m_imgLensBackground);
    }
    // 5. The start centre only when the window opens; later layouts keep the
    // centre the user last looked at.
    if (flags & eUPD_LAYOUT) {
        const SSuRe_CompareParams &params = m_Host.CompareParams();
        if (flags & eUPD_START_CENTER)
            m_Layout.LayoutImage(double(params.m_fStartCenterU), double(params.m_fStartCenterV));
        else
            m_Layout.LayoutImage(m_Layout.CenterU(), m_Layout.CenterV());
    }
    // 6.
    if (flags & eUPD_RESET_LENS)
        m_Layout.ResetLens();
    // 7.
    if (m_Layout.Area().isValid()) {
        m_Layout.PlaceRadar();
        if ((flags & eUPD_RADAR) && RenderRadar())
            repaintNow = true;
    }
    // 8.
    if (m_Layout.Image().isValid() && m_Layout.Viewport().isValid()) {
        m_Layout.UpdateVisible();
        if ((flags & eUPD_IMAGE) && RenderMainImage())
            repaintNow = true;
        m_Layout.UpdateNavigable();
    }
    // 9. Also when the change was the lens being hidden: the new picture is
    // then simply not drawn.
    if ((flags & eUPD_LENS) && m_Layout.PlaceLens(m_pntMouse) && RenderLens())
        repaintNow = true;
    // 10. Immediately, not queued: the picture follows the mouse.
    if (repaintNow)
        repaint();
}

bool CSuRe_Image::RenderCompare(const QSize &size, int split, float top, float left, float bottom, float right,
                                Helper::CARGB32Buffer &buffer, QImage &image)
{
    SSideBySide &record = m_Host.CompareParams().m_Render;
    // The engine refuses missing images; refused before the buffer is touched,
    // so that the previous picture (whose memory a growing Create would free)
    // stays shown.
    if (!record.source || !record.enlarged)
        return false;
    // Throws for an empty size; callers render only non-empty rectangles.
    buffer.Create(size, Helper::eCP_ON_CREATE);
    const SSuRe_ViewSettings &settings = m_Layout.Settings();
    record.destination = buffer.GetData();
    record.outputWidth = size.width();
    record.outputHeight = size.height();
    record.split = split;
    record.top = top;
    record.left = left;
    record.bottom = bottom;
    record.right = right;
    record.mode = ValidDisplayType(settings.m_iDisplayType);
    record.bilinear = ValidInterpolation(settings.m_iInterpolation);
    const int result = MP_MT_RenderSideBySide(&record);
    // The buffer may move on the next Create: the record keeps no pointer
    // into it.
    record.destination = nullptr;
    if (result != 0)
        return false;
    image = WrapARGB32(buffer, size);
    return true;
}

bool CSuRe_Image::RenderMainImage()
{
    SSuRe_MainRender render;
    if (!m_Layout.PrepareMainRender(render))
        return false;
    QImage image;
    if (!RenderCompare(render.m_Size, render.m_iSplitColumn, render.m_fTop, render.m_fLeft, render.m_fBottom,
                       render.m_fRight, m_bufImage, image))
        return false;
    m_imgImage = image;
    return true;
}

bool CSuRe_Image::RenderRadar()
{
    m_imgRadar = QImage();
    m_Layout.SetRadarAvailable(false);
    const QRect &radar = m_Layout.Radar();
    const SSideBySide &record = m_Host.CompareParams().m_Render;
    // Without processed pixels there is nothing to resample: no thumbnail,
    // and the radar is neither drawn nor clickable.
    if (!radar.isValid() || !record.enlarged || record.enlargedWidth < 1 || record.enlargedHeight < 1)
        return false;
    const int rw = radar.width();
    const int rh = radar.height();
    Helper::CRGB48Buffer resized;
    resized.Create(radar.size(), Helper::eCP_ON_CREATE);
    if (!MP_MT_Resize(rw, rh, rw, record.enlargedWidth, record.enlargedHeight, 0.0f, 0.0f,
                      float(record.enlargedWidth), float(record.enlargedHeight), record.enlarged, resized.GetData()))
        return false;
    m_bufRadar.Create(radar.size(), Helper::eCP_ON_CREATE);
    if (!MP_MT_RGB16toARGB32(rw, rh, resized.GetData(), m_bufRadar.GetData()))
        return false;
    m_imgRadar = WrapARGB32(m_bufRadar, radar.size());
    m_Layout.SetRadarAvailable(true);
    return true;
}

bool CSuRe_Image::RenderLens()
{
    const QRect &content = m_Layout.LensContent();
    if (!m_Layout.LensSize().isValid() || !content.isValid())
        return false;
    // The lens rectangle already refers to one image: no factor 2.
    const SSuRe_NormRect &lens = m_Layout.LensRect();
    QImage image;
    if (!RenderCompare(content.size(), m_Layout.LensSplit(), float(lens.m_dTop), float(lens.m_dLeft),
                       float(lens.m_dTop + lens.m_dHeight), float(lens.m_dLeft + lens.m_dWidth), m_bufLens, image))
        return false;
    m_imgLens = image;
    return true;
}

bool CSuRe_Image::RenderBackground(const QRect &r, int percent, Helper::CARGB32Buffer &buffer, QImage &image)
{
    if (!r.isValid())
        return false;
    const QColor a = ColorOf(MP_UI_GetFrameColor(percent - 10));
    const QColor b = ColorOf(MP_UI_GetFrameColor(percent));
    buffer.Create(r.size(), Helper::eCP_ON_CREATE);
    image = WrapARGB32(buffer, r.size());
    image.fill(0);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), a);
    // B marks the squares whose row and column add up to an odd number.
    for (int i = 0; i * kSquare < r.height(); ++i)
        for (int j = (i % 2 == 0) ? 1 : 0; j * kSquare < r.width(); j += 2)
            painter.fillRect(j * kSquare, i * kSquare, kSquare, kSquare, b);
    return true;
}

void CSuRe_Image::paintEvent(QPaintEvent *)
{
    RunGuarded("CSuRe_Image::paintEvent", [this] {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QColor bg = ViewBackground();
        const QRect &widget = m_Layout.Widget();
        painter.fillRect(widget, bg);
        if (!m_imgBackground.isNull() && m_Layout.Area().isValid())
            painter.drawImage(m_Layout.Area().topLeft(), m_imgBackground);
        if (m_Layout.Visible().isValid() && widget.isValid() && !m_imgImage.isNull()) {
            painter.drawImage(m_Layout.Visible().translated(m_Layout.GetViewportOrigin()).topLeft(), m_imgImage);
            DrawCenterLine(painter, widget);
            DrawTwoToneFrame(painter, widget, Qt::gray, Qt::darkGray);
        }
        PaintRadar(painter, bg);
        PaintLens(painter, bg);
    });
}

void CSuRe_Image::PaintRadar(QPainter &painter, const QColor &background)
{
    const QRect &frame = m_Layout.RadarFrame();
    const QRect &radar = m_Layout.Radar();
    const QRect &marker = m_Layout.RadarView();
    if (!radar.isValid() || !marker.isValid() || m_imgRadar.isNull() || !m_Layout.IsNavigable() ||
        !m_Layout.Settings().m_bRadarEnabled)
        return;
    painter.fillRect(frame, background);
    painter.drawImage(radar.topLeft(), m_imgRadar);
    // Everything around the marker, the border included, darkened to half.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.setClipRegion(QRegion(frame).subtracted(QRegion(marker)));
    painter.fillRect(frame, QColor(128, 128, 128, 255));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipping(false);
    DrawRectFrame(painter, marker, Qt::white);
    DrawTwoToneFrame(painter, frame, Qt::gray, Qt::darkGray);
}

void CSuRe_Image::PaintLens(QPainter &painter, const QColor &background)
{
    const QRect &frame = m_Layout.LensFrame();
    const QRect &content = m_Layout.LensContent();
    if (!frame.isValid() || !content.isValid() || m_imgLens.isNull() || !m_Layout.Settings().m_bZoomEnabled ||
        !m_Layout.IsLensShown() || m_Layout.DragMode() != CCompareLayout::eDRAG_NONE)
        return;
    // The lens never covers the outer border.
    painter.setClipRect(m_Layout.Area());
    painter.fillRect(frame, background);
    if (!m_imgLensBackground.isNull())
        painter.drawImage(frame.adjusted(kViewLensBorder, kViewLensBorder, -kViewLensBorder, -kViewLensBorder), m_imgLensBackground);
    painter.drawImage(content.translated(kViewLensBorder, kViewLensBorder).topLeft(), m_imgLens);
    DrawCenterLine(painter, frame);
    DrawTwoToneFrame(painter, frame, Qt::gray, Qt::darkGray);
    painter.setClipping(false);
}

void CSuRe_Image::mousePressEvent(QMouseEvent *event)
{
    m_pntMouse = event->position().toPoint();
    RunGuarded("CSuRe_Image::mousePressEvent", [this] {
        SyncLayout();
        const QPoint p = m_pntMouse;
        if (!m_Layout.Area().isValid() || !m_Layout.Area().contains(p, true))
            return;
        if (m_Layout.IsRadarShown() && m_Layout.RadarFrame().contains(p, true)) {
            // The 6-pixel border neither jumps nor starts a picture drag.
            if (m_Layout.Radar().isValid() && m_Layout.Radar().contains(p, true)) {
                m_Layout.JumpToRadarPoint(p);
                Update(eUPD_IMAGE);
                m_Layout.BeginDrag(CCompareLayout::eDRAG_RADAR, p);
            }
        } else if (m_Layout.IsOnVisibleImage(p)) {
            // Any button pans.
            m_Layout.BeginDrag(CCompareLayout::eDRAG_IMAGE, p);
        }
    });
    QLabel::mousePressEvent(event);
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent *event)
{
    m_pntMouse = event->position().toPoint();
    RunGuarded("CSuRe_Image::mouseMoveEvent", [this] {
        SyncLayout();
        quint32 flags = 0;
        if (m_Layout.DragMode() == CCompareLayout::eDRAG_IMAGE) {
            m_Layout.PanTo(m_pntMouse);
            flags = eUPD_IMAGE;
        } else if (m_Layout.DragMode() == CCompareLayout::eDRAG_RADAR) {
            m_Layout.JumpToRadarPoint(m_pntMouse);
            flags = eUPD_IMAGE;
        }
        if (m_Layout.Settings().m_bZoomEnabled && m_Layout.DragMode() == CCompareLayout::eDRAG_NONE)
            flags |= eUPD_LENS;
        if (flags != 0)
            Update(flags);
    });
    QLabel::mouseMoveEvent(event);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent *event)
{
    m_pntMouse = event->position().toPoint();
    RunGuarded("CSuRe_Image::mouseReleaseEvent", [this] {
        SyncLayout();
        quint32 flags = 0;
        if (m_Layout.DragMode() != CCompareLayout::eDRAG_NONE) {
            m_Layout.EndDrag();
            flags = eUPD_IMAGE;
        }
        if (m_Layout.Settings().m_bZoomEnabled)
            flags |= eUPD_LENS;
        Update(flags);
    });
    QLabel::mouseReleaseEvent(event);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pntMouse = event->position().toPoint();
    RunGuarded("CSuRe_Image::mouseDoubleClickEvent", [this] {
        SyncLayout();
        const QPoint p = m_pntMouse;
        if (!m_Layout.Area().contains(p, true) ||
            (m_Layout.IsRadarShown() && m_Layout.RadarFrame().contains(p, true)))
            return;
        m_Layout.SetCenter(0.5, 0.5);
        Update(eUPD_IMAGE);
    });
    QWidget::mouseDoubleClickEvent(event);
}

void CSuRe_Image::leaveEvent(QEvent *event)
{
    std::cout << "CSuRe_Image::leaveEvent()" << std::endl;
    RunGuarded("CSuRe_Image::leaveEvent", [this] {
        SyncLayout();
        if (m_Layout.Settings().m_bZoomEnabled && m_Layout.IsLensShown()) {
            m_Layout.HideLens();
            Update(eUPD_REPAINT);
        }
    });
    QWidget::leaveEvent(event);
}
