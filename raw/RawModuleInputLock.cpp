// The RAW dialog's input lock: while a preview develops (or a pick runs) the
// user can change no value and cannot close the dialog, yet timers, queued
// calls and painting go on.
#include "raw/RawModule.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QWindow>

bool CRawModule::LockInput(QObject *receiver)
{
    if (m_bInputLocked)
        return false;
    m_pLockReceiver = receiver;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(QCursor(Qt::ForbiddenCursor));
    if (receiver)
        connect(this, SIGNAL(SigAbort()), receiver, SLOT(OnAbort()));
    m_bInputLocked = true;
    return true;
}

void CRawModule::UnlockInput()
{
    if (!m_bInputLocked)
        return;
    if (m_pLockReceiver)
        disconnect(this, SIGNAL(SigAbort()), nullptr, nullptr);
    m_pLockReceiver = nullptr;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    m_bInputLocked = false;
}

bool CRawModule::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_bInputLocked)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // Mouse input reaches a widget through its window first: the window
        // passes it on only when the lock has a receiver, and the widget it
        // lands on is then tested on its own.
        if (m_pLockReceiver && (watched == m_pLockReceiver || qobject_cast<QWindow *>(watched)))
            return QDialog::eventFilter(watched, event);
        return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}
