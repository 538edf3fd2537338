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
// With VORNEL_PROBE_WALK_TEXTS set it writes every text of the main window,
// its docks and windows, and of the windows the menus open as questions
// (ScreenTextWalk.h), every operator's page of the post-processing dock
// included, then ends; VORNEL_PROBE_PLANT ("text" or "key") first
// adds a label whose text is an untranslated German text or a key.
#include "app/application/HDRApplication.h"
#include "app/program/ProgramMain.h"
#include "gui/toolkit/DialogRunner.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "selectivepainter/SelectivePainter.h"
#include "ScreenTextWalk.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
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
        if (!qEnvironmentVariableIsEmpty("VORNEL_PROBE_WALK_TEXTS"))
            WalkScreenTexts(&dialog);
        return QMessageBox::Ok;
    }
};
CAnsweringRunner s_runner;

// The slots of the menu entries whose windows are built only when asked
// for; the other windows are built with the main window and walked with it.
const char *const kWalkedSlots[] = {"about", "statistic"};

void WalkAndQuit(QWidget *mainWindow)
{
    const QByteArray plant = qgetenv("VORNEL_PROBE_PLANT");
    if (plant == "text")
        new QLabel(QCoreApplication::translate("ProgramProbe", "Ein Testtext"), mainWindow);
    else if (plant == "key")
        new QLabel(QCoreApplication::translate("ProgramProbe", "Probe Button"), mainWindow);
    // An operator's page is built when it is first shown; the walk builds
    // them all, so that every operator's labels and tooltips are read.
    for (HDRPostProcessingDockWidget *dock : mainWindow->findChildren<HDRPostProcessingDockWidget *>())
        for (qsizetype page = 0; page < dock->m_vecOperatorWidgets.size(); ++page)
            (void)dock->m_vecOperatorWidgets[page];
    // So is the painter's transfer window, when it is first opened.
    for (CSelectivePainter *painter : mainWindow->findChildren<CSelectivePainter *>())
        (void)painter->Transfer();
    WalkScreenTexts(mainWindow);
    for (const char *slot : kWalkedSlots)
        QMetaObject::invokeMethod(mainWindow, slot, Qt::DirectConnection);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void EventLoopRunning(QWidget *mainWindow)
{
    if (!qEnvironmentVariableIsEmpty("VORNEL_PROBE_WALK_TEXTS"))
    {
        WalkAndQuit(mainWindow);
        return;
    }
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
