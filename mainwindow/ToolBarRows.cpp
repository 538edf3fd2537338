/*
 * Window resizes and the bars' own layout, show and hide events queue one check, which adds or
 * removes the break before the second bar. The check compares size hints, not present widths, so a
 * bar already squeezed still counts in full.
 */
#include "mainwindow/ToolBarRows.h"

#include <QEvent>
#include <QMainWindow>
#include <QMetaObject>
#include <QToolBar>

namespace
{
// The room the tool bar area keeps beside and between the bars (their
// frames and the layout's spacing), in pixels.
constexpr int kRowSlack = 12;
} // namespace

CToolBarRows::CToolBarRows(QMainWindow *window, QToolBar *first, QToolBar *second)
    : QObject(window), m_pWindow(window), m_pFirst(first), m_pSecond(second)
{
    for (QObject *watched : {static_cast<QObject *>(window), static_cast<QObject *>(first),
                             static_cast<QObject *>(second)})
        watched->installEventFilter(this);
}

void CToolBarRows::Update()
{
    // Cleared first, so that an event raised by the break change below can queue a new check.
    m_bScheduled = false;
    const bool sameRow = m_pWindow->toolBarArea(m_pFirst) == Qt::TopToolBarArea &&
                         m_pWindow->toolBarArea(m_pSecond) == Qt::TopToolBarArea;
    const bool bothShown = !m_pFirst->isHidden() && !m_pSecond->isHidden();
    // Bars of 900 and 700 pixels need 1612, so a window 1600 wide gets the break.
    const int needed = m_pFirst->sizeHint().width() + m_pSecond->sizeHint().width() + kRowSlack;
    const bool wanted = sameRow && bothShown && needed > m_pWindow->width();
    // Leaving when nothing changes ends the cycle, since moving the break can bring new layout
    // requests.
    if (wanted == m_pWindow->toolBarBreak(m_pSecond))
        return;
    if (wanted)
        m_pWindow->insertToolBarBreak(m_pSecond);
    else
        m_pWindow->removeToolBarBreak(m_pSecond);
}

void CToolBarRows::Schedule()
{
    if (m_bScheduled)
        return;
    m_bScheduled = true;
    QMetaObject::invokeMethod(this, [this] { Update(); }, Qt::QueuedConnection);
}

bool CToolBarRows::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type())
    {
    case QEvent::Resize:
        if (watched == m_pWindow)
            Schedule();
        break;
    case QEvent::LayoutRequest:
    case QEvent::Show:
    case QEvent::Hide:
        if (watched != m_pWindow)
            Schedule();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
