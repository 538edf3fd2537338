#include "tools/stencil/StencilViewGeometry.h"

#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/NumericHelpers.h"

#include <algorithm>
#include <cmath>

namespace
{
// The zoom slider's and the wheel's logarithm base.
constexpr float kStencilViewZoomBase = 1.1f;
// The smaller fitted side a picture should at least cover when it opens,
// divided by the opening factor 1.1 (so about 733 pixels).
constexpr float kStencilViewOpeningSide = 666.6667f;
// The smallest relative stencil radius, and the view radius in pixels it
// must reach to be grabbed.
constexpr double kStencilViewMinRadius = 0.009;
constexpr float kStencilViewMinRadiusPx = 6.0f;

// One axis of the placement: the allowed centre range (fixed at 0.5 while
// the image is not larger than the draw rectangle), the centre limited to
// it, and the target origin that puts the centre in the middle.
struct SStencilViewAxis
{
    float minimum = 0.5f;
    float extent = 0.0f;
    float origin = 0.0f;
};

SStencilViewAxis StencilViewPlaceAxis(float drawPos, float drawSize, float targetSize, double &center)
{
    SStencilViewAxis axis;
    const float lo = drawSize / 2.0f - targetSize;
    const float hi = drawSize / 2.0f;
    float maximum = 0.5f;
    if (targetSize > drawSize)
    {
        axis.minimum = std::clamp((drawSize - targetSize - lo) / (hi - lo), 0.0f, 1.0f);
        maximum = std::clamp((0.0f - lo) / (hi - lo), 0.0f, 1.0f);
    }
    axis.extent = maximum - axis.minimum;
    // A centre that is not a number (a degenerate pointer step) restarts in
    // the middle instead of poisoning every later placement.
    float c = std::isfinite(center) ? static_cast<float>(center) : 0.5f;
    c = std::clamp(c, axis.minimum, maximum);
    center = c;
    axis.origin = drawPos + std::clamp(lo + (hi - lo) * (1.0f - c), lo, hi);
    return axis;
}

// One axis of the visible region: relative start and length.
void StencilViewVisibleAxis(double drawPos, double drawSize, double targetPos, double targetSize, double &start,
                            double &length)
{
    const double offset = targetPos - drawPos;
    double visible = drawSize;
    start = 0.0;
    if (offset >= 0.0)
        visible = drawSize - 2.0 * offset;
    else
        start = -offset / targetSize;
    length = visible / targetSize;
}
} // namespace

void CStencilViewGeometry::SetFrame(const QRectF &draw, const QSizeF &contents, const QSize &image)
{
    m_rcDraw = draw;
    m_szContents = contents;
    m_szImage = image;
}

void CStencilViewGeometry::ResetView()
{
    m_fZoom = 1.0f;
    m_ptCenter = QPointF(0.5, 0.5);
    m_ptPanScale = QPointF(1.0, 1.0);
    m_rcSource = QRectF();
    m_rcTarget = QRectF();
    m_rcCenterLimits = QRectF();
}

bool CStencilViewGeometry::HasFrame() const
{
    return m_rcDraw.width() > 0.0 && m_rcDraw.height() > 0.0 && m_szImage.width() > 0 && m_szImage.height() > 0;
}

void CStencilViewGeometry::UpdateGeometry()
{
    // 1.
    m_rcSource = QRectF();
    m_rcTarget = QRectF();
    m_rcCenterLimits = QRectF();
    // 2.
    if (!HasFrame() || !(m_fZoom > 0.0f))
        return;
    // 3. The image fitted into the draw rectangle.
    m_rcSource = QRectF(0.0, 0.0, m_szImage.width(), m_szImage.height());
    const QSizeF fitted = FitSizeF(m_rcDraw.size(), QSizeF(m_szImage), 0);
    // 4. How far a pointer step across the draw rectangle moves over the
    // fitted image.
    m_ptPanScale = QPointF(m_rcDraw.width() / fitted.width(), m_rcDraw.height() / fitted.height());
    // 5. to 8.
    const float tw = static_cast<float>(fitted.width()) * m_fZoom;
    const float th = static_cast<float>(fitted.height()) * m_fZoom;
    double cx = m_ptCenter.x();
    double cy = m_ptCenter.y();
    const SStencilViewAxis x = StencilViewPlaceAxis(static_cast<float>(m_rcDraw.x()),
                                                    static_cast<float>(m_rcDraw.width()), tw, cx);
    const SStencilViewAxis y = StencilViewPlaceAxis(static_cast<float>(m_rcDraw.y()),
                                                    static_cast<float>(m_rcDraw.height()), th, cy);
    m_ptCenter = QPointF(cx, cy);
    m_rcCenterLimits = QRectF(x.minimum, y.minimum, x.extent, y.extent);
    m_rcTarget = QRectF(x.origin, y.origin, tw, th);
}

QPointF CStencilViewGeometry::MapToImage(const QPointF &pointerRelative) const
{
    if (m_rcDraw.isEmpty() || m_rcTarget.isEmpty())
        return QPointF(-1.0, -1.0);
    // The pointer kept inside the contents rectangle, relative to the
    // target's corner, in target sizes.
    const double tx = m_rcTarget.x();
    const double ty = m_rcTarget.y();
    const double x = std::clamp(-tx + pointerRelative.x() * m_szContents.width(), -tx, -tx + m_szContents.width());
    const double y = std::clamp(-ty + pointerRelative.y() * m_szContents.height(), -ty, -ty + m_szContents.height());
    return QPointF(x / m_rcTarget.width(), y / m_rcTarget.height());
}

QRectF CStencilViewGeometry::VisibleRegion() const
{
    if (m_rcDraw.isEmpty() || m_rcTarget.isEmpty())
        return QRectF(0.0, 0.0, 0.0, 0.0);
    double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
    StencilViewVisibleAxis(m_rcDraw.x(), m_rcDraw.width(), m_rcTarget.x(), m_rcTarget.width(), x, w);
    StencilViewVisibleAxis(m_rcDraw.y(), m_rcDraw.height(), m_rcTarget.y(), m_rcTarget.height(), y, h);
    return QRectF(x, y, w, h);
}

bool CStencilViewGeometry::StencilsEditable() const
{
    const double smaller = std::min(m_rcTarget.width(), m_rcTarget.height());
    return static_cast<float>(smaller * kStencilViewMinRadius) >= kStencilViewMinRadiusPx;
}

float CStencilViewGeometry::MaxZoom() const
{
    if (!HasFrame())
        return 1.0f;
    const float ratio = static_cast<float>(
        std::max(m_szImage.width() / m_rcDraw.width(), m_szImage.height() / m_rcDraw.height()));
    return std::max(1.0f, MaxPixelZoom() * ratio);
}

void CStencilViewGeometry::SetZoomClamped(float zoom)
{
    // NaN stays out: the comparison-based clamp would let it through.
    m_fZoom = std::isnan(zoom) ? 1.0f : std::clamp(zoom, 1.0f, MaxZoom());
}

float CStencilViewGeometry::InitialZoomHint() const
{
    if (!HasFrame())
        return 1.0f;
    const QSizeF fitted = FitSizeF(m_rcDraw.size(), QSizeF(m_szImage), 0);
    const float smaller = static_cast<float>(std::min(fitted.width(), fitted.height()));
    if (smaller > 0.0f && kStencilViewOpeningSide / smaller > 1.0f)
        return kStencilViewOpeningSide / smaller;
    return 1.0f;
}

void CStencilViewGeometry::InitZoom()
{
    const float hint = InitialZoomHint();
    SetZoomClamped(hint > 1.0f ? 1.1f * hint : 1.0f);
}

void CStencilViewGeometry::SetZoomFromSlider(float position)
{
    const float range = LogBase(kStencilViewZoomBase, MaxZoom());
    const float power = std::clamp(position * range, 0.0f, range);
    SetZoomClamped(std::pow(kStencilViewZoomBase, power));
}

float CStencilViewGeometry::ZoomSliderPosition() const
{
    const float range = LogBase(kStencilViewZoomBase, MaxZoom());
    if (!(range > 0.0f))
        return 0.0f;
    return std::clamp(LogBase(kStencilViewZoomBase, m_fZoom) / range, 0.0f, 1.0f);
}

void CStencilViewGeometry::ApplyWheelZoom(float factor)
{
    if (m_rcDraw.isEmpty() || m_rcSource.isEmpty())
        return;
    SetZoomClamped(factor * m_fZoom);
    UpdateGeometry();
}

void CStencilViewGeometry::Pan(const QPointF &delta)
{
    if (!(m_fZoom > 0.0f))
        return;
    m_ptCenter.rx() -= delta.x() * m_ptPanScale.x() / m_fZoom;
    m_ptCenter.ry() -= delta.y() * m_ptPanScale.y() / m_fZoom;
}
