// The program's run with hooks, started by the start tests in place of the
// program: it waits in the event loop until the main window appears, writes
// how long that took and whether the splash was still up, then ends the loop
// as closing the window would. Every shut-down step is written as
// "shut-down: <step>" to the standard error, which the start log never takes.
#include "app/program/ProgramMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSplashScreen>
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

void EventLoopRunning(QWidget *mainWindow)
{
    std::fprintf(stderr, "event loop running, main window visible: %d\n", mainWindow->isVisible() ? 1 : 0);
    mainWindow->installEventFilter(&s_watcher);
}

void ShutDownStep(const char *step)
{
    std::fprintf(stderr, "shut-down: %s\n", step);
}
} // namespace

int main(int argc, char **argv)
{
    s_loopClock.start();
    SProgramHooks hooks;
    hooks.eventLoopRunning = EventLoopRunning;
    hooks.shutDownStep = ShutDownStep;
    return RunProgram(argc, argv, hooks);
}
