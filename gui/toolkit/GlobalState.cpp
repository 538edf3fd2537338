#include "gui/toolkit/GlobalState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace
{
// The current instance; it stays allocated after its mode ended until the
// next Start or Remove.
CGlobalState *g_pGlobalState = nullptr;

bool IsPickInput(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}
} // namespace

CGlobalState::CGlobalState(IGlobalStateReceiver *receiver) : m_pReceiver(receiver) {}

void CGlobalState::Start(IGlobalStateReceiver *receiver)
{
    // 1. The running pick goes without being told; its filter goes with it.
    Remove();
    // 2.
    g_pGlobalState = new CGlobalState(receiver);
    // 3.
    if (receiver)
        receiver->BeginGlobalState();
    // 4. On the application object the filter sees every object's events.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(g_pGlobalState);
}

void CGlobalState::Remove()
{
    delete g_pGlobalState;
    g_pGlobalState = nullptr;
}

bool CGlobalState::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_pReceiver || !event || !IsPickInput(event->type()))
        return QObject::eventFilter(watched, event);
    // Qt hands each click and key to the top-level window first, which
    // passes it on to the widget. The receiver judges the widget's event:
    // judged at the window, every click would end the pick (or be swallowed
    // before any widget saw it).
    if (!watched || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    // A receiver may start another pick from its filter or its end, which
    // deletes this instance; the new pick then owns the application and this
    // one must not touch itself any more.
    QPointer<CGlobalState> self(this);
    const bool endPick = m_pReceiver->GlobalEventFilter(watched, event);
    if (!self)
        return !endPick;
    if (!endPick)
        return true;
    m_pReceiver->EndGlobalState();
    QCoreApplication *app = QCoreApplication::instance();
    if (self && app)
        app->removeEventFilter(this);
    // The base filter lets the event through.
    return false;
}
