#include "gui/toolkit/GuiThreadCall.h"

#include "engine/runtime/core/MP_ThreadChecker.h"

#include <QCoreApplication>
#include <QThread>

bool CallOnGuiThreadAndWait(const std::function<void()> &body)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    if (QThread::currentThread() == app->thread()) {
        body();
        return true;
    }
    // What the caller wrote before is the body's to read, and what the body
    // wrote is the caller's once the call returns.
    int handOver = 0;
    MP_HAND_OVER_RELEASE(&handOver);
    const bool queued = QMetaObject::invokeMethod(
        app,
        [&] {
            MP_HAND_OVER_ACQUIRE(&handOver);
            body();
            MP_HAND_OVER_RELEASE(&handOver);
        },
        Qt::BlockingQueuedConnection);
    MP_HAND_OVER_ACQUIRE(&handOver);
    return queued;
}
