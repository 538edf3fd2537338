/*
 * Draws a small copy of the whole image with the view's visible part marked on it, and turns mouse
 * input there into signals. UpdateGeometry has to run first: it places the image in m_rcTarget, on
 * which both mapping methods and the painting depend. Pointer positions leave through MapToImage
 * and SigSetZoomCenter, while the region read from m_View comes back through RelativeToWidget at
 * each paint. The view is held as const, so moving or zooming it is left to the receivers of the
 * signals.
 */
#include "tools/stencil/StencilRadarLabel.h"

#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "tools/stencil/StencilLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

#include <algorithm>

namespace
{
// Space kept free around the image on every side.
constexpr double kStencilRadarMargin = 3.0;
// Below this side the marked region is drawn as a cross of the cross size,
// so that it stays visible at high zoom.
constexpr double kStencilRadarMinMarker = 5.0;
constexpr float kStencilRadarCrossSize = 6.0f;
} // namespace

CStencilPainterRadarLabel::CStencilPainterRadarLabel(IStencilViewWindow &window, const CStencilLabel &view,
                                                     QWidget *parent)
    : GUI::CBaseLabel(parent), m_Window(window), m_View(view)
{
    setObjectName(QStringLiteral("stencil_navigator"));
    // With tracking on, move events also arrive while no button is held, so mouseMoveEvent has to
    // check m_bDragging.
    setMouseTracking(true);
    Reset();
}

CStencilPainterRadarLabel::~CStencilPainterRadarLabel() = default;

void CStencilPainterRadarLabel::Reset()
{
    m_bDragging = false;
    m_rcContents = QRectF();
    m_rcSource = QRectF();
    m_rcTarget = QRectF();
}

void CStencilPainterRadarLabel::UpdateGeometry()
{
    // 1. and 2.
    m_rcContents = QRectF();
    // Clearing first means that every early return leaves the target empty, which the mapping and
    // the painting take as "not placed".
    m_rcSource = QRectF();
    m_rcTarget = QRectF();
    const QRectF contents = GetContentsRectF();
    const SImageView image = m_Window.StencilImage();
    if (contents.isEmpty() || !image.IsValid())
        return;
    // 3. to 5. Fitted inside the margin and centred.
    m_rcContents = contents;
    m_rcSource = QRectF(0.0, 0.0, image.m_Size.width(), image.m_Size.height());
    const QSizeF room(contents.width() - 2.0 * kStencilRadarMargin, contents.height() - 2.0 * kStencilRadarMargin);
    const QSizeF fitted = FitSizeF(room, QSizeF(image.m_Size), 0);
    if (!(fitted.width() > 0.0) || !(fitted.height() > 0.0))
        return;
    // Half the leftover space on each side: contents of 206 x 106 with a fitted size of 200 x 50
    // put the origin at (3, 28).
    const float x = std::max(0.0f, static_cast<float>(contents.width() - fitted.width())) * 0.5f;
    const float y = std::max(0.0f, static_cast<float>(contents.height() - fitted.height())) * 0.5f;
    m_rcTarget = QRectF(x, y, fitted.width(), fitted.height());
}

QPointF CStencilPainterRadarLabel::MapToImage(const QPoint &pos) const
{
    if (m_rcTarget.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF m = MapToRelative(pos);
    const double tx = m_rcTarget.x();
    const double ty = m_rcTarget.y();
    const double tw = m_rcTarget.width();
    const double th = m_rcTarget.height();
    // As the image is centred, tw + 2 * tx spans the contents width. With tx = 50 and tw = 100, a
    // relative 0 gives -50 and so -0.5, the middle gives 0.5, and 1 gives 1.5.
    const double x = std::clamp(-tx + m.x() * (tw + 2.0 * tx), -tx, tw + tx);
    const double y = std::clamp(-ty + m.y() * (th + 2.0 * ty), -ty, th + ty);
    return QPointF(x / tw, y / th);
}

QRectF CStencilPainterRadarLabel::RelativeToWidget(const QRectF &relative) const
{
    if (m_rcTarget.isEmpty())
        return QRectF(0.0, 0.0, 0.0, 0.0);
    const double tw = m_rcTarget.width();
    const double th = m_rcTarget.height();
    const double left = relative.x() * tw + m_rcTarget.x();
    const double top = relative.y() * th + m_rcTarget.y();
    const double right = (relative.x() + relative.width()) * tw + m_rcTarget.x();
    const double bottom = (relative.y() + relative.height()) * th + m_rcTarget.y();
    return QRectF(left, top, right - left, bottom - top);
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent *event)
{
    // A press with any button starts the drag and emits at once, so a click without movement also
    // moves the centre.
    m_bDragging = true;
    emit SigSetZoomCenter(MapToImage(event->position().toPoint()));
    GUI::CBaseLabel::mousePressEvent(event);
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDragging)
        emit SigSetZoomCenter(MapToImage(event->position().toPoint()));
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent *event)
{
    m_bDragging = false;
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

// The delta is the vertical wheel angle as Qt reports it, in eighths of a degree; the position
// stays in navigator pixels.
void CStencilPainterRadarLabel::wheelEvent(QWheelEvent *event)
{
    // The view maps the position with its own geometry.
    emit SigWheel(event->angleDelta().y(), event->position().toPoint());
    GUI::CBaseLabel::wheelEvent(event);
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // 1. and 2.
    const QPixmap *picture = m_Window.GetPixmap(1);
    if (!IsValidPixmap(picture) || m_rcSource.isEmpty() || m_rcTarget.isEmpty())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(m_rcContents, GetStyleBackgroundColor());
    painter.drawPixmap(m_rcTarget, *picture, m_rcSource);
    // 3. to 5. The visible region, or a cross where it is too small to see.
    painter.setPen(QPen(QColor(255, 255, 255, 255), 1.0, Qt::SolidLine));
    QRectF region = RelativeToWidget(m_View.VisibleRegion());
    // A one pixel pen draws an outline one pixel larger than its rectangle, hence the reduction.
    // The marker test comes after it, so a region 5.5 pixels wide shrinks to 4.5 and becomes a
    // cross.
    region.setWidth(region.width() - 1.0);
    region.setHeight(region.height() - 1.0);
    if (region.width() >= kStencilRadarMinMarker && region.height() >= kStencilRadarMinMarker)
        painter.drawRect(region);
    else
        DrawCrossF(painter, region.center(), kStencilRadarCrossSize);
}
