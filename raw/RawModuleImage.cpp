// The RAW preview's view: zoom, layout of the zoomed image, mapping of
// widget points to image positions, the mouse and wheel, and the colour
// under the mouse.
#include "raw/RawModuleImage.h"

#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/NumericHelpers.h"
#include "raw/RawModule.h"
#include "raw/RawModuleHistogramm.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kBorder = 3.0f;
constexpr float kZoomInStep = 1.1f;
constexpr float kZoomOutStep = 0.9090909f; // 1 / 1.1 in single precision
// The display brightness: slider position v gives b = v * scale + base,
// then b squared below 1 and b to the fourth from 1, b at most top.
constexpr float kBrightnessScale = 0.79999995f; // bits 3F4CCCCC
constexpr float kBrightnessBase = 0.6f;
constexpr float kBrightnessTop = 1.4f;

// One axis of the layout: the offset of the zoomed image (length `size`)
// from the start of the drawing rectangle (length `span`), with `center`
// (relative) kept where the image covers the whole span whenever it is
// longer than it, and centred where it is shorter.
float AxisOffset(float span, float size, float &center)
{
    const float dx = span - size;
    const float lo = dx - span / 2.0f;
    const float hi = span / 2.0f;
    float cmin = 0.5f, cmax = 0.5f;
    if (dx < 0.0f) {
        cmin = std::clamp((dx - lo) / (hi - lo), 0.0f, 1.0f);
        cmax = std::clamp((0.0f - lo) / (hi - lo), 0.0f, 1.0f);
    }
    center = std::clamp(center, cmin, cmax);
    return std::clamp((1.0f - center) * (hi - lo) + lo, lo, hi);
}
} // namespace

CRawModuleImage::CRawModuleImage(CRawModule *rawModule) : CRawModuleLabel(rawModule, false), m_pRawModule(rawModule)
{
    setAttribute(Qt::WA_MouseTracking);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetBorder(kBorder);
    ResetView();
}

CRawModuleImage::~CRawModuleImage()
{
    UnlockAfterPick();
    if (m_pRawModule && m_pRawModule->PreviewImage() == this)
        m_pRawModule->SetPreviewImage(nullptr);
}

Helper::CGrowingBuffer<uint16_t> &CRawModuleImage::GetCalcBuffer() { return RawModulePreviewBuffer(); }

void CRawModuleImage::ResetView()
{
    ReleaseImages();
    ResetCalculation();
    UnlockAfterPick();
    m_eMode = eMODE_NORMAL;
    m_bMouseInside = false;
    m_bResetZoom = false;
    m_bGridShown = false;
    m_fZoom = MinZoom();
    m_fGamma = 1.0f;
    m_ptCenter = QPointF(0.5, 0.5);
    m_ptFitRatio = QPointF(1.0, 1.0);
    m_ptMoveLast = QPointF(0.0, 0.0);
    m_rcImage = QRectF();
    m_iRotateStep = 1;
    m_iRotateStart = 0;
    m_iRotateNew = 0;
    m_iRotateMax = 0;
    m_iRotateAxis = 0;
    m_bRotateInBounds = false;
    m_lnRotate = QLineF();
    m_fLutGamma = 0.0f;
    std::fill(std::begin(m_aiLut), std::end(m_aiLut), 0);
}

void CRawModuleImage::ReleaseImages()
{
    m_Image = QImage();
    m_Overlay = QImage();
    setPixmap(QPixmap());
}

void CRawModuleImage::ImageShown(const SImageView &image)
{
    // 1. Every shown image brings its own histogram, the source's too.
    if (m_pRawModule && m_pRawModule->Histogramm())
        m_pRawModule->Histogramm()->SetImage(image);
    // 2. A zoom reset asked for while the mode changed waits for the image
    // of the new mode, whose size it needs.
    if (m_bResetZoom) {
        if (!m_pRawModule || m_pRawModule->IsPreviewMode())
            SetZoom(MinZoom());
        else
            ZoomTo(QPointF(0.5, 0.5), 1.0f);
        m_bResetZoom = false;
    }
}

void CRawModuleImage::Update(bool bCalc, int iExposure, const SRawModuleData &data)
{
    // 1.
    if (bCalc)
        RequestCalculation();
    else if (!m_bCalcRequested)
        repaint();
    // 2. - 3.
    if (m_bCalcRequested)
        Develop(iExposure, data);
    else
        SetPickCursor();
    // 4.
    EmitMouseColor();
}

void CRawModuleImage::SetPickCursor()
{
    // Only the pick modes hold the override cursor that is changed here.
    if (m_eMode == eMODE_PICKCOLOR)
        QApplication::changeOverrideCursor(m_bMouseInside ? MainWindowServices::Get().pipetteCursor()
                                                          : QCursor(Qt::ForbiddenCursor));
    else if (m_eMode == eMODE_PICKROTATE)
        QApplication::changeOverrideCursor(m_bMouseInside ? MainWindowServices::Get().crossCursor()
                                                          : QCursor(Qt::ForbiddenCursor));
}

void CRawModuleImage::EmitMouseColor()
{
    QColor color(0, 0, 0, 255);
    bool inside = false;
    if ((m_eMode == eMODE_NORMAL || m_eMode == eMODE_PICKCOLOR) && m_bMouseInside) {
        // The flag says where the mouse is, even when the pixel is not read.
        inside = true;
        GetPixelColor(MapToImage(mapFromGlobal(QCursor::pos())), color);
    }
    emit SigMouseColor(inside, color);
}

bool CRawModuleImage::GetPixelColor(const QPointF &position, QColor &color) const
{
    color = QColor(0, 0, 0, 255);
    const QPixmap shown = pixmap();
    if (!IsValidPixmap(&shown) || shown.width() < 1 || shown.height() < 1)
        return false;
    const int x = std::clamp(int(float(shown.width()) * float(position.x())), 0, shown.width() - 1);
    const int y = std::clamp(int(float(shown.height()) * float(position.y())), 0, shown.height() - 1);
    const QImage pixel = shown.copy(x, y, 1, 1).toImage();
    if (pixel.size() != QSize(1, 1))
        return false;
    color = QColor::fromRgba(pixel.pixel(0, 0));
    return true;
}

// --- Zoom ---------------------------------------------------------------

bool CRawModuleImage::HasView() const { return !GetDrawRect().isEmpty() && !GetPixmapRectF().isEmpty(); }

float CRawModuleImage::GetMaxZoom() const
{
    if (!HasView())
        return 0.0f;
    const QRectF d = GetDrawRect();
    const QRectF p = GetPixmapRectF();
    const float byWidth = MaxPixelZoom() * float(p.width() / d.width());
    const float byHeight = MaxPixelZoom() * float(p.height() / d.height());
    return std::max({byWidth, byHeight, MinZoom()});
}

void CRawModuleImage::SetZoom(float zoom)
{
    if (!HasView())
        return;
    const float a = MinZoom(), b = GetMaxZoom();
    m_fZoom = std::clamp(zoom, std::min(a, b), std::max(a, b));
}

void CRawModuleImage::ZoomBy(float factor)
{
    if (HasView())
        SetZoom(m_fZoom * factor);
}

void CRawModuleImage::ZoomTo(const QPointF &center, float factor)
{
    if (!HasView())
        return;
    const QRectF d = GetDrawRect();
    const QRectF p = GetPixmapRectF();
    SetZoom(std::max(float(p.width() / d.width()) * factor, float(p.height() / d.height()) * factor));
    m_ptCenter = center;
}

void CRawModuleImage::SetZoomFraction(float t)
{
    // The slider moves the exponent: one step of it is a factor of 1.1.
    const float e = LogBase(kZoomInStep, GetMaxZoom());
    const float s = std::clamp(t * e, 0.0f, e);
    SetZoom(std::pow(kZoomInStep, s));
}

float CRawModuleImage::GetZoomPosition() const
{
    const float e = LogBase(kZoomInStep, GetMaxZoom());
    if (!(e > 0.0f))
        return 0.0f;
    return std::clamp(LogBase(kZoomInStep, m_fZoom) / e, 0.0f, 1.0f);
}

bool CRawModuleImage::IsZoomable() const
{
    if (!HasView())
        return false;
    const QRectF d = GetDrawRect();
    const QRectF p = GetPixmapRectF();
    // Worth zooming only while the fitted picture is still well below the
    // largest magnification of one image pixel.
    const float fitted = std::min(float(d.width() / p.width()), float(d.height() / p.height()));
    return MaxPixelZoom() * 0.75f > fitted;
}

float CRawModuleImage::SetBrightness(float v)
{
    // The multiplier is the single-precision number just below 0.8, so the
    // slider's middle gives exactly 1.
    const float b = v * kBrightnessScale + kBrightnessBase;
    float factor;
    if (b < kBrightnessBase) {
        factor = kBrightnessBase * kBrightnessBase;
    } else {
        const float c = std::min(b, kBrightnessTop);
        factor = c < 1.0f ? c * c : c * c * c * c;
    }
    m_fGamma = factor;
    return factor;
}

float CRawModuleImage::GetBrightnessPosition() const
{
    const float e = m_fGamma >= 1.0f ? 0.25f : 0.5f;
    return std::clamp((std::pow(m_fGamma, e) - kBrightnessBase) / kBrightnessScale, 0.0f, 1.0f);
}

void CRawModuleImage::UpdateImageRect()
{
    // 1.
    m_rcImage = QRectF();
    if (!HasView() || m_fZoom <= 0.0f)
        return;
    const QRectF d = GetDrawRect();
    // 2. - 3.
    const QSizeF fit = FitSizeF(d.size(), GetPixmapRectF().size(), 0);
    m_ptFitRatio = QPointF(d.width() / fit.width(), d.height() / fit.height());
    // 4.
    const float w = float(fit.width()) * m_fZoom;
    const float h = float(fit.height()) * m_fZoom;
    // 5.
    float cx = float(m_ptCenter.x()), cy = float(m_ptCenter.y());
    const float ox = AxisOffset(float(d.width()), w, cx);
    const float oy = AxisOffset(float(d.height()), h, cy);
    m_ptCenter = QPointF(cx, cy);
    // 6.
    m_rcImage = QRectF(d.x() + ox, d.y() + oy, w, h);
}

QPointF CRawModuleImage::MapToImage(const QPoint &point) const
{
    const QRectF d = GetDrawRect();
    if (d.isEmpty() || !(m_rcImage.width() > 0.0) || !(m_rcImage.height() > 0.0))
        return QPointF(-1.0, -1.0);
    // The point's distance from the contents' left and top edges, kept on
    // the contents; the image rectangle is in widget coordinates, which
    // agree because the label has neither frame nor margins.
    const QPointF r = MapToRelative(point);
    const double u = r.x() * (d.width() + 2.0 * kBorder);
    const double v = r.y() * (d.height() + 2.0 * kBorder);
    return QPointF((u - m_rcImage.x()) / m_rcImage.width(), (v - m_rcImage.y()) / m_rcImage.height());
}

bool CRawModuleImage::IsInsideImage(const QPoint &point) const
{
    if (!contentsRect().contains(point, true))
        return false;
    const QPointF p = MapToImage(point);
    return p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0;
}

// --- Mouse and wheel ------------------------------------------------------

void CRawModuleImage::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (IsLeftButton(event->button()) && IsInsideImage(point)) {
        switch (m_eMode) {
        case eMODE_NORMAL:
            m_eMode = eMODE_MOVE;
            m_ptMoveLast = MapToRelative(point);
            break;
        case eMODE_PICKCOLOR:
            PickColor(MapToImage(point));
            break;
        case eMODE_PICKROTATE:
            PickRotate(point);
            break;
        default:
            break;
        }
    } else if (IsRightButton(event->button())) {
        // Held down, the right button compares with the undeveloped image.
        if (m_eMode == eMODE_NORMAL)
            ShowImage(m_Source);
        else if (m_eMode == eMODE_PICKROTATE)
            emit SigPickRotate(false);
    }
    emit SigUpdate(RAW_UPDATE_CONTROLS);
    CRawModuleLabel::mousePressEvent(event);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (IsLeftButton(event->button())) {
        if (m_eMode == eMODE_MOVE) {
            m_eMode = eMODE_NORMAL;
        } else if (m_eMode == eMODE_PICKROTATE) {
            if (IsInsideImage(point))
                PickRotate(point);
            else
                emit SigPickRotate(false);
        }
    } else if (IsRightButton(event->button())) {
        // While a development is on its way the result buffer is not ours
        // to show; the result arrives by itself.
        if (m_eMode == eMODE_NORMAL && !m_bCalcRequested && !m_bCalcRunning)
            ShowImage(m_Result);
    }
    emit SigUpdate(RAW_UPDATE_CONTROLS);
    CRawModuleLabel::mouseReleaseEvent(event);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (IsLeftButton(event->button())) {
        if (!IsEqual(m_fZoom, MinZoom()))
            SetZoom(MinZoom());
        else if (IsInsideImage(point))
            ZoomTo(MapToImage(point), 1.0f);
    }
    emit SigUpdate(RAW_UPDATE_CONTROLS);
    QWidget::mouseDoubleClickEvent(event);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    m_bMouseInside = IsInsideImage(point);
    if (m_eMode == eMODE_MOVE && m_fZoom > 0.0f) {
        const QPointF r = MapToRelative(point);
        const QPointF d = r - m_ptMoveLast;
        m_ptMoveLast = r;
        // The image follows the mouse; the next layout keeps its edges.
        if (m_bMouseInside) {
            m_ptCenter.rx() -= d.x() * m_ptFitRatio.x() / m_fZoom;
            m_ptCenter.ry() -= d.y() * m_ptFitRatio.y() / m_fZoom;
        }
    } else if (m_eMode == eMODE_PICKROTATE && m_iRotateStep == 2) {
        m_lnRotate.setP2(point);
        UpdateRotate();
    }
    emit SigUpdate(0);
    CRawModuleLabel::mouseMoveEvent(event);
}

void CRawModuleImage::wheelEvent(QWheelEvent *event)
{
    if (m_eMode == eMODE_NORMAL) {
        ZoomBy(event->angleDelta().y() < 0 ? kZoomOutStep : kZoomInStep);
        emit SigUpdate(RAW_UPDATE_CONTROLS);
    }
    QWidget::wheelEvent(event);
}

void CRawModuleImage::leaveEvent(QEvent *event)
{
    m_bMouseInside = false;
    emit SigUpdate(0);
    QWidget::leaveEvent(event);
}

void CRawModuleImage::OnWheel(int delta)
{
    if (m_eMode == eMODE_NORMAL)
        ZoomBy(delta < 0 ? kZoomOutStep : kZoomInStep);
    emit SigUpdate(RAW_UPDATE_CONTROLS);
}

void CRawModuleImage::OnZoomIn()
{
    if (m_eMode != eMODE_NORMAL)
        return;
    ZoomBy(kZoomInStep);
    emit SigUpdate(RAW_UPDATE_CONTROLS);
}

void CRawModuleImage::OnZoomOut()
{
    if (m_eMode != eMODE_NORMAL)
        return;
    ZoomBy(kZoomOutStep);
    emit SigUpdate(RAW_UPDATE_CONTROLS);
}

void CRawModuleImage::OnResetZoom() { m_bResetZoom = true; }
