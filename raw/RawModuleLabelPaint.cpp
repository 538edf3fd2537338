// The busy spinner and the progress ring that a RAW preview label draws over
// its picture while it waits for a development.
#include "raw/RawModuleLabel.h"

#include "engine/runtime/core/MP_RunState.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace
{
const QColor kDotOutline(0x50, 0x50, 0x50);
constexpr int kSpinnerDots = 16;
constexpr qreal kDotAngle = 360.0 / kSpinnerDots; // 22.5 degrees
constexpr int kRingWidth = 6;
} // namespace

void CRawModuleLabel::paintEvent(QPaintEvent *)
{
    if (!m_bShowBusy)
        return;
    // 1. Spinner radius and dot radius.
    const int R = m_bThumbnail ? 24 : 40;
    const int r = m_bThumbnail ? 3 : 5;
    // 2. The whole spinner inside the shorter side, or nothing.
    const QRect contents = contentsRect();
    const int W = contents.width(), H = contents.height();
    if (r + R > std::min(W, H) * 0.5)
        return;
    // 3. Sixteen dots counter-clockwise from the positive x axis; the
    // highlighted one white.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(contents.left() + W * 0.5, contents.top() + H * 0.5);
    painter.setPen(kDotOutline);
    for (int i = 0; i < kSpinnerDots; ++i) {
        QLineF ray(centre, centre + QPointF(R, 0.0));
        ray.setAngle(i * kDotAngle);
        painter.setBrush(i == m_iBusyStep ? Qt::white : Qt::black);
        painter.drawEllipse(ray.p2(), (qreal)r, (qreal)r);
    }
    // 4. The ring sits inside the dots, 10 pixels in.
    if (m_bCalcRunning && !m_bThumbnail && R > 10)
        DrawProgress(painter, R - 10);
}

void CRawModuleLabel::DrawProgress(QPainter &painter, int a)
{
    // 1. Whole degrees of the running engine operation.
    const int angle = (int)(MP_UI_GetProgress() * 360.0f);
    // 2.
    const QRect contents = contentsRect();
    const int cx = (contents.left() + contents.right()) / 2;
    const int cy = (contents.top() + contents.bottom()) / 2;
    const QRect outer(cx - a, cy - a, 2 * a + 2, 2 * a + 2);
    const int b = a - kRingWidth;
    const QRect inner(cx - b, cy - b, 2 * b + 2, 2 * b + 2);
    painter.save();
    // 3. A black ring: the outer disc clipped to leave the inner one out.
    QPainterPath ring;
    ring.addRect(outer);
    QPainterPath hole;
    hole.addEllipse(inner);
    painter.setClipPath(ring.subtracted(hole), Qt::ReplaceClip);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawEllipse(outer);
    // 4. The done part white, clockwise from 12 o'clock.
    if (angle > 1) {
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        painter.drawPie(outer, 90 * 16, -angle * 16);
    }
    // 5. Both edges outlined.
    painter.setClipping(false);
    QPen edge(kDotOutline);
    edge.setWidth(2);
    painter.setPen(edge);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(outer);
    painter.drawEllipse(inner);
    painter.restore();
}
