#include "model/SeriesGuiThread.h"

#include "gui/toolkit/GuiThreadCall.h"
#include "gui/toolkit/MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>

bool SeriesOnGuiThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

void SeriesPostToGuiThread(std::function<void()> body)
{
    if (SeriesOnGuiThread())
        body();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(body), Qt::QueuedConnection);
}

void SeriesRunOnGuiThread(const std::function<void()> &body)
{
    if (SeriesOnGuiThread())
        body();
    else
        CallOnGuiThreadAndWait(body);
}

void SeriesExitOutOfMemory()
{
    const QString title = QCoreApplication::translate("IExposure", "Kritischer Fehler");
    const QString text = QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
    // Message boxes need a widget application; a tool without one gets the
    // text on standard error instead.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        SeriesRunOnGuiThread([&] { GUI::CriticalMessage(nullptr, title, text, QStringLiteral("Ok"), true); });
    else
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    std::fflush(nullptr);
    // Off the GUI thread the static destructors must not run while the GUI
    // thread still uses what they tear down; the files of the user's work
    // are written to temporary names first, so nothing is left half-written.
    if (!SeriesOnGuiThread())
        std::_Exit(-1);
    std::exit(-1);
}
