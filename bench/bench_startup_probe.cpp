// Started by bench_startup: the program's run up to its event loop, which it
// ends at once after writing "ready" to the standard error. With
// VORNEL_BENCH_BARE set it starts a bare application object instead, the
// floor any Qt program pays. Message boxes are answered at once.
//
// With VORNEL_BENCH_PHASES set it writes "phase <name> <ms> cpu <ms>" lines
// instead, the milliseconds counted from the probe's own start and the
// processor time the GUI thread has used by then: the start-up stages,
// the event loop, and the main window appearing. It then keeps running (the
// photo given as argument loads and develops; the bench ends the process once
// it has seen the result) unless no argument was given.
//
// With VORNEL_BENCH_TEXTURES set it loads the system textures twice once the
// event loop runs: the program's own load (files read on the pool threads),
// then the same rows one after another on the GUI thread, as the program did
// before, and writes "textures <parallel ms> <serial ms> <MB>".
#include "app/program/ProgramMain.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_Timer.h"
#include "generators/systemtextures/SystemTextureList.h"
#include "gui/toolkit/DialogRunner.h"
#include "mainwindow/HDRMainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace
{
class CAnsweringRunner : public IDialogRunner
{
public:
    int Run(QDialog &) override { return QMessageBox::Ok; }
};
CAnsweringRunner s_runner;
QElapsedTimer s_clock;
bool s_bQuitWhenShown = false;

void Ready()
{
    std::fputs("ready\n", stderr);
    std::fflush(stderr);
    QCoreApplication::quit();
}

// The GUI thread's own processor time: on a machine busy with other work the
// wall time of a stage mostly measures the wait for a core, this does not.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (double)now.tv_sec * 1e3 + (double)now.tv_nsec * 1e-6;
}

void Phase(const char *name)
{
    std::fprintf(stderr, "phase %s %.1f cpu %.1f\n", name, (double)s_clock.nsecsElapsed() * 1e-6, ThreadCpuMs());
    std::fflush(stderr);
}

void WatchForTheWindow(QWidget *mainWindow)
{
    Phase("loop");
    auto *poll = new QTimer(mainWindow);
    QObject::connect(poll, &QTimer::timeout, mainWindow, [poll, mainWindow] {
        if (!mainWindow->isVisible())
            return;
        Phase("shown");
        poll->stop();
        if (s_bQuitWhenShown)
            QCoreApplication::quit();
    });
    poll->start(5);
}

void CompareTextureLoads(QWidget *widget)
{
    auto *window = static_cast<HDRMainWindow *>(widget);
    double start = MP_TimerTicks();
    window->LoadSystemTextures();
    const double parallel = MP_TimerElapsedMs(start);
    const double megabytes = MP_UI_GetTextureMemory() / 1048576.0;
    for (int slot = 0; slot < MP_TEXTURE_SLOTS; ++slot)
        MP_UI_FreeTexture(slot);
    // The required marks stay from the first load, so the same rows load.
    start = MP_TimerTicks();
    for (const SSystemTextureRow &row : SystemTextureList())
        window->LoadTextureFile(QString::fromStdString(row.name), row.slot, row.width, row.height, 6, row.kind,
                                row.rgb8);
    for (int id = HDRMainWindow::kFirstTextureSet;
         id < HDRMainWindow::kFirstTextureSet + HDRMainWindow::kTextureSetCount; ++id)
        window->LoadTextureSetFile(id);
    const double serial = MP_TimerElapsedMs(start);
    std::fprintf(stderr, "textures %.1f %.1f %.1f\n", parallel, serial, megabytes);
    std::fflush(stderr);
    QCoreApplication::quit();
}
} // namespace

int main(int argc, char **argv)
{
    s_clock.start();
    if (!qEnvironmentVariableIsEmpty("VORNEL_BENCH_BARE"))
    {
        QApplication application(argc, argv);
        QTimer::singleShot(0, &application, Ready);
        return QApplication::exec();
    }
    IDialogRunner::Install(&s_runner);
    SProgramHooks hooks;
    if (!qEnvironmentVariableIsEmpty("VORNEL_BENCH_TEXTURES"))
        hooks.eventLoopRunning = CompareTextureLoads;
    else if (!qEnvironmentVariableIsEmpty("VORNEL_BENCH_PHASES"))
    {
        s_bQuitWhenShown = argc < 2;
        hooks.startStep = Phase;
        hooks.eventLoopRunning = WatchForTheWindow;
    }
    else
        hooks.eventLoopRunning = [](QWidget *) { Ready(); };
    return RunProgram(argc, argv, hooks);
}
