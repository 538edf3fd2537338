#include "app/application/BusyInput.h"

#include "engine/runtime/core/MP_RunState.h"

#include <QEvent>
#include <QKeyEvent>

namespace
{
// The user's input, which the busy state keeps from the widgets. Everything
// else (painting, window management, timers, queued calls, deferred deletes,
// socket notifications) still arrives: the running animation and the threads
// that wait for the GUI thread depend on it.
bool isSwallowedInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Gesture:
        return true;
    default:
        return false;
    }
}

bool isEscape(QEvent *event)
{
    return static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
}
} // namespace

bool IsApplicationBusy() { return MP_UI_GetRealtimePreview() == 1 || MP_UI_GetGalleryMode() > 0; }

bool FilterBusyInput(QEvent *event)
{
    if (!IsApplicationBusy())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!isEscape(event))
            return false;
        MP_UI_SetEscapePressed(1);
        return true;
    case QEvent::ShortcutOverride:
        // Taken here so that no Escape shortcut of a window fires; the key
        // press that follows sets the engine's flag.
        if (!isEscape(event))
            return false;
        event->accept();
        return true;
    default:
        return isSwallowedInput(event->type());
    }
}
