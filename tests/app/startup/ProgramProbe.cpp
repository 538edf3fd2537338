// The program's run with hooks, started by the start tests in place of the
// program: it waits in the event loop until the main window appears, writes
// how long that took and whether the splash was still up, then ends the loop
// as closing the window would. With VORNEL_PROBE_UNTIL_MESSAGE set it waits
// instead for a message from a second start (at most a minute) and ends once
// the main window has received it. Every shut-down step is written as
// "shut-down: <step>" to the standard error, which the start log never takes;
// a message box is answered with its first button and written as
// "dialog: <title>". The main window's docks are written as "dock: <object
// name>, <title>" once the loop runs; with VORNEL_PROBE_LIST_OPERATORS set,
// every entry of the main window's lists follows as "list entry: <text>".
#include "app/application/HDRApplication.h"
#include "app/program/ProgramMain.h"
#include "gui/toolkit/DialogRunner.h"

#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QListWidget>
#include <QEvent>
#include <QMessageBox>
#include <QSplashScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace
{
QElapsedTimer s_loopClock;

class CShowWatcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
        {
            bool splashVisible = false;
            for (QWidget *widget : QApplication::topLevelWidgets())
                splashVisible = splashVisible || (qobject_cast<QSplashScreen *>(widget) && widget->isVisible());
            std::fprintf(stderr, "main window shown after %lld ms, splash visible: %d\n",
                         static_cast<long long>(s_loopClock.elapsed()), splashVisible ? 1 : 0);
            QCoreApplication::quit();
        }
        return false;
    }
};
CShowWatcher s_watcher;

// Nobody sits at a test run: boxes are answered at once.
class CAnsweringRunner : public IDialogRunner
{
public:
    int Run(QDialog &dialog) override
    {
        std::fprintf(stderr, "dialog: %s\n", dialog.windowTitle().toUtf8().constData());
        return QMessageBox::Ok;
    }
};
CAnsweringRunner s_runner;

void EventLoopRunning(QWidget *mainWindow)
{
    std::fprintf(stderr, "event loop running, main window visible: %d\n", mainWindow->isVisible() ? 1 : 0);
    for (QDockWidget *dock : mainWindow->findChildren<QDockWidget *>())
        std::fprintf(stderr, "dock: %s, %s\n", dock->objectName().toUtf8().constData(),
                     dock->windowTitle().toUtf8().constData());
    if (!qEnvironmentVariableIsEmpty("VORNEL_PROBE_LIST_OPERATORS"))
        for (QListWidget *list : mainWindow->findChildren<QListWidget *>())
            for (int row = 0; row < list->count(); ++row)
                std::fprintf(stderr, "list entry: %s\n", list->item(row)->text().toUtf8().constData());
    if (qEnvironmentVariableIsEmpty("VORNEL_PROBE_UNTIL_MESSAGE"))
    {
        mainWindow->installEventFilter(&s_watcher);
        return;
    }
    // Connected after the main window: its slot has run when this one ends
    // the loop.
    QObject::connect(qobject_cast<HDRApplication *>(qApp), &HDRApplication::messageAvailable, qApp,
                     [](const QString &) { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    QTimer::singleShot(60000, qApp, &QCoreApplication::quit);
}

void ShutDownStep(const char *step)
{
    std::fprintf(stderr, "shut-down: %s\n", step);
}
} // namespace

int main(int argc, char **argv)
{
    s_loopClock.start();
    IDialogRunner::Install(&s_runner);
    SProgramHooks hooks;
    hooks.eventLoopRunning = EventLoopRunning;
    hooks.shutDownStep = ShutDownStep;
    return RunProgram(argc, argv, hooks);
}
