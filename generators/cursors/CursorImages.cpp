#include "generators/cursors/CursorImages.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace
{
const SCursorHotSpot kHotSpots[kCursorImageCount] = {{0, 29}, {9, 9}, {9, 9}, {16, 15}, {12, 12}, {10, 21}};

// Draws `path` as a white face inside a black outline of two pixels.
void drawOutlined(QPainter &painter, const QPainterPath &path)
{
    painter.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(path);
}

// A thick line drawn as a black stroke with a white core.
void drawBar(QPainter &painter, QPointF from, QPointF to, qreal width)
{
    painter.setPen(QPen(Qt::black, width + 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

void drawPipette(QPainter &painter)
{
    // The glass tube runs from the tip at the lower left to the bulb.
    drawBar(painter, QPointF(1.5, 28.5), QPointF(20.0, 10.0), 3.0);
    QPainterPath bulb;
    bulb.addEllipse(QPointF(24.0, 6.0), 5.0, 5.0);
    drawOutlined(painter, bulb);
    drawBar(painter, QPointF(16.0, 10.0), QPointF(20.0, 14.0), 2.0);
}

// A hand seen from the back, its palm around (9, 9); open hands spread
// their fingers above the palm, closed ones fold them onto it.
void drawHand(QPainter &painter, bool open)
{
    QPainterPath hand;
    hand.addRoundedRect(QRectF(3.0, 6.0, 13.0, 12.0), 4.0, 4.0);
    const qreal fingerTop = open ? 0.5 : 4.0;
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(QRectF(3.5 + i * 3.2, fingerTop, 3.0, 9.0 - fingerTop + 1.0), 1.5, 1.5);
    hand.addRoundedRect(open ? QRectF(14.5, 8.0, 5.0, 3.0) : QRectF(13.5, 9.0, 4.0, 3.0), 1.5, 1.5);
    drawOutlined(painter, hand.simplified());
}

void drawCross(QPainter &painter)
{
    drawBar(painter, QPointF(4.0, 15.5), QPointF(29.0, 15.5), 2.0);
    drawBar(painter, QPointF(16.5, 3.0), QPointF(16.5, 28.0), 2.0);
}

void drawDragDirection(QPainter &painter)
{
    // Four arrow heads around the centre, joined by a plus.
    const QPointF c(12.5, 12.5);
    drawBar(painter, c + QPointF(-9.0, 0.0), c + QPointF(9.0, 0.0), 2.0);
    drawBar(painter, c + QPointF(0.0, -9.0), c + QPointF(0.0, 9.0), 2.0);
    const QPointF tips[4] = {{-11.0, 0.0}, {11.0, 0.0}, {0.0, -11.0}, {0.0, 11.0}};
    for (const QPointF &tip : tips)
    {
        const QPointF along(tip.x() / 11.0, tip.y() / 11.0);
        const QPointF across(-along.y(), along.x());
        QPainterPath head;
        head.addPolygon(QPolygonF({c + tip, c + tip * 0.6 + across * 4.0, c + tip * 0.6 - across * 4.0}));
        head.closeSubpath();
        drawOutlined(painter, head);
    }
}

void drawFill(QPainter &painter)
{
    // A tipped bucket pouring one drop; the drop's lowest point is the spot.
    QPainterPath bucket;
    bucket.addPolygon(QPolygonF({{8.0, 10.0}, {18.0, 2.0}, {28.0, 12.0}, {20.0, 22.0}}));
    bucket.closeSubpath();
    drawOutlined(painter, bucket);
    QPainterPath drop;
    drop.addEllipse(QPointF(10.0, 17.5), 2.5, 3.5);
    drawOutlined(painter, drop);
}
} // namespace

SCursorHotSpot CursorHotSpot(int index)
{
    if (index < 0 || index >= kCursorImageCount)
        return {0, 0};
    return kHotSpots[index];
}

QImage MakeCursorImage(int index)
{
    if (index < 0 || index >= kCursorImageCount)
        return QImage();
    QImage image(kCursorImageSize, kCursorImageSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        switch (index)
        {
        case eCursorPipette: drawPipette(painter); break;
        case eCursorClosedHand: drawHand(painter, false); break;
        case eCursorOpenHand: drawHand(painter, true); break;
        case eCursorCross: drawCross(painter); break;
        case eCursorDragDirection: drawDragDirection(painter); break;
        default: drawFill(painter); break;
        }
        // The hot spot itself is always a solid black pixel, so the point
        // the cursor names can be seen exactly.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const SCursorHotSpot spot = kHotSpots[index];
        painter.drawRect(QRect(spot.x, spot.y, 1, 1));
    }
    return image;
}
