// The OpenCL part of the program start: the processor limit, the OpenCLCheck
// program, loading the run time, measuring and initialising the graphics
// kind, and the forced processor mode when any of it fails.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProcess;

// One run of the check program. It is started as soon as the program knows
// its folder, so the driver queries of the check (a good part of a second
// with some run times) overlap the language, the splash and the engine's
// tables; its answer is taken when the OpenCL start needs it.
class COpenCLCheckRun
{
public:
    // Starts `program` (absolute path, no arguments, no shell); the time-out
    // counts from here. A path that is not absolute starts nothing.
    COpenCLCheckRun(const QString &program, int timeoutMs);
    // A check still running (the start never asked) is stopped.
    ~COpenCLCheckRun();
    COpenCLCheckRun(const COpenCLCheckRun &) = delete;
    COpenCLCheckRun &operator=(const COpenCLCheckRun &) = delete;

    // Waits for the check, at most for what is left of the time-out, and
    // returns its exit code; -2 when it could not be started, -1 when it
    // crashed or was stopped after the time-out. Asked again, the same.
    int Result();
    // What the check wrote (standard output and error together), once
    // Result returned: it goes into the start log, never to the console.
    const QByteArray &Output() const { return m_Output; }

private:
    std::unique_ptr<QProcess> m_pProcess;
    QElapsedTimer m_Clock;
    int m_iTimeoutMs;
    int m_iResult = -2;
    bool m_bDone = false;
    QByteArray m_Output;
};

struct SOpenCLStartOptions
{
    QString checkProgram;    // absolute path of OpenCLCheck; never looked up on PATH
    QString libraryFileName; // the OpenCL run time to load
    int checkTimeoutMs = 30000; // a check that hangs longer counts as failed
    // A check of `checkProgram` started earlier; without one the start runs
    // the check itself.
    COpenCLCheckRun *startedCheck = nullptr;
};

// OpenCLCheck in `programFolder` (the absolute folder of the running
// program; for any other folder the check path stays empty) and the
// system's OpenCL run time.
SOpenCLStartOptions MP_DefaultOpenCLStartOptions(const QString &programFolder);

// Runs `program` (absolute path, no arguments, no shell) and waits at most
// `timeoutMs`. Returns its exit code; -2 when it could not be started (or the
// path is not absolute), -1 when it crashed or was stopped after the time-out.
// Its output is dropped.
int MP_RunOpenCLCheck(const QString &program, int timeoutMs);

// Runs after MP_UI_Init. Returns the OpenCL error flag: 0 when the graphics
// kind is initialised (forced mode cleared; the kernel timings of kernel.ini
// are then read or measured and written, and the pixels per kernel pack
// set), -1 when the engine is forced onto the processor.
int MP_StartOpenCL(const SOpenCLStartOptions &options);
