// The journeys run inside the program's own event loop: the program starts as
// it does for a user (splash, engine, main window, docks), and once its loop
// runs every journey is played against the main window; then the window is
// closed and the program shuts down its own way.
#include "app/program/ProgramMain.h"
#include "tests/journeys/JourneyFixture.h"
#include "tests/support/TestHome.h"

#include "gui/toolkit/DialogRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
int g_journeysResult = 1;

// Outside the journeys nobody answers: a box that comes up while the
// program starts or shuts down is written down and rejected, never waited on.
class CUnattendedRunner : public IDialogRunner
{
public:
    int Run(QDialog &dialog) override
    {
        std::fprintf(stderr, "unattended dialog: %s\n", dialog.windowTitle().toUtf8().constData());
        return QDialog::Rejected;
    }
};
CUnattendedRunner g_unattendedRunner;

void RunJourneys(QWidget *mainWindow)
{
    journeys::SetMainWindow(mainWindow);
    g_journeysResult = RUN_ALL_TESTS();
    journeys::SetMainWindow(nullptr);
    IDialogRunner::Install(&g_unattendedRunner);
    // exit, not quit: quit would first offer every window its close, and
    // the main window asks whether to keep the last journey's project.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}
} // namespace

int main(int argc, char **argv)
{
    testsupport::IsolateHome();
    ::testing::InitGoogleTest(&argc, argv);
    IDialogRunner::Install(&g_unattendedRunner);
    SProgramHooks hooks;
    hooks.eventLoopRunning = RunJourneys;
    // The program sees a start without arguments, as from the desktop.
    char *programArguments[] = {argv[0], nullptr};
    RunProgram(1, programArguments, hooks);
    testsupport::RemoveTestHome();
    return g_journeysResult;
}
