// Started by bench_startup: the program's run up to its event loop, which it
// ends at once after writing "ready" to the standard error. With
// VORNEL_BENCH_BARE set it starts a bare application object instead, the
// floor any Qt program pays. Message boxes are answered at once.
#include "app/program/ProgramMain.h"
#include "gui/toolkit/DialogRunner.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace
{
class CAnsweringRunner : public IDialogRunner
{
public:
    int Run(QDialog &) override { return QMessageBox::Ok; }
};
CAnsweringRunner s_runner;

void Ready()
{
    std::fputs("ready\n", stderr);
    std::fflush(stderr);
    QCoreApplication::quit();
}
} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("VORNEL_BENCH_BARE"))
    {
        QApplication application(argc, argv);
        QTimer::singleShot(0, &application, Ready);
        return QApplication::exec();
    }
    IDialogRunner::Install(&s_runner);
    SProgramHooks hooks;
    hooks.eventLoopRunning = [](QWidget *) { Ready(); };
    return RunProgram(argc, argv, hooks);
}
