// The OpenCL part of the program start: the processor limit, the OpenCLCheck
// program, loading the run time, measuring and initialising the graphics
// kind, and the forced processor mode when any of it fails.
#pragma once

#include <QString>

struct SOpenCLStartOptions
{
    QString checkProgram;    // absolute path of OpenCLCheck; never looked up on PATH
    QString libraryFileName; // the OpenCL run time to load
    int checkTimeoutMs = 30000; // a check that hangs longer counts as failed
};

// OpenCLCheck in `programFolder` (the absolute folder of the running
// program; for any other folder the check path stays empty) and the
// system's OpenCL run time.
SOpenCLStartOptions MP_DefaultOpenCLStartOptions(const QString &programFolder);

// Runs `program` (absolute path, no arguments, no shell) and waits at most
// `timeoutMs`. Returns its exit code; -2 when it could not be started (or the
// path is not absolute), -1 when it crashed or was stopped after the time-out.
int MP_RunOpenCLCheck(const QString &program, int timeoutMs);

// Runs after MP_UI_Init. Returns the OpenCL error flag: 0 when the graphics
// kind is initialised (forced mode cleared; the kernel timings of kernel.ini
// are then read or measured and written, and the pixels per kernel pack
// set), -1 when the engine is forced onto the processor.
int MP_StartOpenCL(const SOpenCLStartOptions &options);
