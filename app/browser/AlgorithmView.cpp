#include "app/browser/AlgorithmView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cstdlib>

namespace
{
// A release this close to the press (in both directions) is a click.
constexpr int kClickDistance = 5;
} // namespace

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget *parent) : QScrollArea(parent) {}

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
    {
        m_LastPos = pos;
        if (!m_bDragging)
        {
            m_bDragging = true;
            m_PressPos = pos;
        }
        emit mousePressed(pos.x(), pos.y());
    }
    else if (event->button() == Qt::RightButton)
    {
        m_bRightButton = true;
    }
    QScrollArea::mousePressEvent(event);
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
    {
        m_bDragging = false;
        if (std::abs(pos.x() - m_PressPos.x()) < kClickDistance && std::abs(pos.y() - m_PressPos.y()) < kClickDistance)
            emit mouseReferenceReleased(pos.x(), pos.y());
    }
    else if (event->button() == Qt::RightButton)
    {
        m_bRightButton = false;
    }
    QScrollArea::mouseReleaseEvent(event);
}

void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    m_CurrentPos = pos;
    if (m_bDragging)
    {
        emit cursorDrag(m_LastPos.x() - pos.x(), m_LastPos.y() - pos.y());
        emit mousePressed(pos.x(), pos.y());
        m_LastPos = pos;
    }
    QScrollArea::mouseMoveEvent(event);
}

void algorithmviewQScrollArea::wheelEvent(QWheelEvent *event)
{
    // Zooming while dragging would make the grid jump under the cursor.
    if (event->buttons() & Qt::LeftButton)
        return;
    emit wheelZoom(event->angleDelta().y());
    event->accept();
}

algorithmviewQLabel::algorithmviewQLabel(QWidget *parent) : QLabel(parent) {}

void algorithmviewQLabel::paintEvent(QPaintEvent *)
{
    const QPixmap current = pixmap();
    if (current.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), current);
}
