/*
 * Shows a small picture of the current result and turns mouse input on it into signals for a
 * larger view. UpdateThumbnail resizes and converts the result into the label's pixmap, Relayout
 * places that pixmap in the widget, and ZoomAeraFrame converts the stored relative area into
 * pixels of that placement. Painting and mouse mapping share m_RectImage, so both run Relayout
 * before they use it. The visible area comes in through OnSetZoomAera; presses, drags and wheel
 * turns go out as signals and leave the stored area as it is.
 */
#include "selectivepainter/SePa_Radar.h"

#include "engine/runtime/image/MP_Resize.h"
#include "engine/view/MP_DisplayConversion.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/MainWindowServices.h"
#include "selectivepainter/SePa_ImageLayout.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace
{
// The frame becomes a cross once it is smaller than this either way: a tiny
// rectangle would read as a dot.
constexpr int kSePaRadarMinFrameSide = 5;
constexpr float kSePaRadarCrossSize = 6.0f;

int SePaRadarRound(double value) { return int(std::lround(value)); }
} // namespace

CSePa_Radar::CSePa_Radar(QWidget *parent) : GUI::iCBaseLabel(parent)
{
    SetBorder(3);
    setMouseTracking(true);
    Helper::CRectF::sRegisterMetaType();
}

void CSePa_Radar::Reset()
{
    setPixmap(QPixmap());
    m_bDrag = false;
    m_RectImage = QRect();
    m_fRectZoomAera = Helper::CRectF{0.0, 0.0, 1.0, 1.0};
}

void CSePa_Radar::UpdateThumbnail()
{
    int width = 0, height = 0;
    // The early returns in this method leave the previous pixmap in place; a new one is set once
    // the buffers, the resize and the conversion have succeeded.
    const uint16_t *source = IDockHost::Get().GetCurrentResultImage(width, height);
    const QRect contents = contentsRect();
    if (!source || width <= 0 || height <= 0 || contents.isEmpty())
        return;
    // A very thin result would round one side to nothing: a thumbnail keeps
    // at least one pixel either way.
    const QSize fitted = FitSize(contents.size(), QSize(width, height), 0);
    const QSize size(std::max(fitted.width(), 1), std::max(fitted.height(), 1));
    // The 16-bit result is shrunk first and converted to 32-bit afterwards, so the conversion
    // handles just the thumbnail's pixels.
    Helper::CRGB48Buffer scaled;
    scaled.Create(size, Helper::eCP_ON_CREATE);
    Helper::CARGB32Buffer pixels;
    pixels.Create(size, Helper::eCP_ON_CREATE);
    if (!scaled.GetData() || !pixels.GetData())
        return;
    if (!MP_MT_Resize(size.width(), size.height(), size.width(), width, height, 0.0f, 0.0f, float(width),
                      float(height), source, scaled.GetData()))
        return;
    if (!MP_MT_RGB16toARGB32(size.width(), size.height(), scaled.GetData(), pixels.GetData()))
        return;
    // QImage wraps this memory without copying it, at four bytes per pixel, so the buffer has to
    // outlive the image.
    const QImage picture(reinterpret_cast<const uchar *>(pixels.GetData()), size.width(), size.height(),
                         size.width() * 4, QImage::Format_ARGB32);
    // The pixmap copies the pixels; both buffers go with this call.
    const SThreadSafePixmap pixmap(&picture);
    setPixmap(pixmap.Pixmap());
    update();
}

void CSePa_Radar::Relayout()
{
    // Cleared first, so that a return below leaves an empty rect, which Paint takes as nothing to
    // draw.
    m_RectImage = QRect();
    const QRect draw = GetDrawRect();
    const QPixmap pix = pixmap();
    if (draw.isEmpty() || pix.isNull() || pix.width() <= 0 || pix.height() <= 0)
        return;
    const QSize fitted = FitSize(draw.size(), pix.size(), 0);
    // Half the spare room goes before the picture: a draw rect 100 wide around a picture 80 wide
    // gives an offset of 10.
    const int ox = SePaRadarRound(std::max(draw.width() - fitted.width(), 0) * 0.5);
    const int oy = SePaRadarRound(std::max(draw.height() - fitted.height(), 0) * 0.5);
    m_RectImage = QRect(draw.left() + ox, draw.top() + oy, fitted.width(), fitted.height());
}

QRect CSePa_Radar::ZoomAeraFrame() const
{
    const QRect &r = m_RectImage;
    if (r.width() <= 1 || r.height() <= 1)
        return QRect(QPoint(0, 0), QPoint(0, 0));
    // Along width - 1: a frame over the whole picture runs on its last pixel
    // column and row, not one past them.
    const double w = r.width() - 1.0;
    const double h = r.height() - 1.0;
    const Helper::CRectF &z = m_fRectZoomAera;
    // With the picture at left 10 and 101 wide, x 0.25 and width 0.5 put the corners at 10 + 25 =
    // 35 and 10 + 75 = 85.
    return QRect(QPoint(r.left() + SePaRadarRound(w * z.x), r.top() + SePaRadarRound(h * z.y)),
                 QPoint(r.left() + SePaRadarRound(w * (z.x + z.width)), r.top() + SePaRadarRound(h * (z.y + z.height))));
}

void CSePa_Radar::Paint(QPainter &painter)
{
    Relayout();
    const QRect contents = contentsRect();
    // Without a thumbnail not even the background is filled.
    if (m_RectImage.isEmpty() || contents.isEmpty())
        return;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(contents, GetStyleBackgroundColor());
    painter.drawPixmap(m_RectImage, pixmap());
    painter.setPen(QPen(Qt::white, 1.0, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    const QRect frame = ZoomAeraFrame();
    const int left = frame.left(), top = frame.top(), right = frame.right(), bottom = frame.bottom();
    // QRect corners are inclusive, hence the + 1. A one-pixel outline reaches one pixel beyond the
    // rect passed to drawRect, so right and bottom are pulled in by one: corners 35 and 85 are
    // drawn on columns 35 and 85.
    if (right - left + 1 >= kSePaRadarMinFrameSide && bottom - top + 1 >= kSePaRadarMinFrameSide)
        painter.drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    else
        DrawCrossF(painter, QPointF((left + right) / 2, (top + bottom) / 2), kSePaRadarCrossSize);
    painter.restore();
}

void CSePa_Radar::OnSetZoomAera(Helper::CRectF fRectZoomAeraRel) { m_fRectZoomAera = fRectZoomAeraRel; }

void CSePa_Radar::EmitZoomCenter(const QPoint &position)
{
    // A click may come after a resize or a new pixmap but before the next paint, so the layout is
    // refreshed before the position is mapped.
    Relayout();
    // Beside the thumbnail the centre lies outside 0..1; the canvas's layout
    // clamps it.
    emit SigSetZoomCenter(SePa_MapToImageRel(position, contentsRect(), m_RectImage));
}

void CSePa_Radar::mousePressEvent(QMouseEvent *event)
{
    m_bDrag = true;
    EmitZoomCenter(event->position().toPoint());
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking is on, so moves also arrive with no button held; the flag set by a press
    // keeps those from shifting the centre.
    if (m_bDrag)
        EmitZoomCenter(event->position().toPoint());
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_Radar::mouseReleaseEvent(QMouseEvent *event)
{
    m_bDrag = false;
    GUI::iCBaseLabel::mouseReleaseEvent(event);
}

void CSePa_Radar::wheelEvent(QWheelEvent *event)
{
    emit SigWheel(event->angleDelta().y());
    GUI::iCBaseLabel::wheelEvent(event);
}

void CSePa_Radar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint(painter);
}
