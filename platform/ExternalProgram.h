// Starting outside programs (external editors, the video tool): always by an
// absolute path with an argument list, never through a shell, so no file
// name can turn into a command. Every start goes through one replaceable
// launcher; tests install one that records the starts and runs nothing.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform
{

// One start: detached (the program runs on by itself) or waited for up to
// `timeoutMs` milliseconds.
struct SProgramStart
{
    QString program;
    QStringList arguments;
    bool wait = false;
    int timeoutMs = 0;
};

// Detached: true when the program was started. Waiting: its exit code, or
// -1 when it could not start, crashed or ran past the time-out (it is then
// killed).
using ProgramLauncher = std::function<int(const SProgramStart &start)>;
// Empty brings back the launcher that starts real processes.
void SetProgramLauncher(ProgramLauncher launcher);

// True when `path` is absolute and names a regular file the user may run:
// what counts as a program anyone may start.
bool IsRunnableProgram(const QString &path);

// Starts `program` detached with `arguments`; false for a path that is not
// a runnable program (nothing is started) or when the start failed.
bool StartDetachedProgram(const QString &program, const QStringList &arguments);
// Runs `program` and waits for its end, at most `timeoutMs`; its exit code,
// -1 for a path that is not a runnable program, a failed start, a crash or
// a time-out.
int RunProgramAndWait(const QString &program, const QStringList &arguments, int timeoutMs);

} // namespace platform
