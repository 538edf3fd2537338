/*
 * Checks program paths and starts processes through a launcher that can be swapped.
 * StartDetachedProgram and RunProgramAndWait both refuse a path that fails IsRunnableProgram, then
 * pack an SProgramStart and hand it to Launch. That calls the installed launcher, or RealLaunch
 * when none is set.
 */
#include "platform/ExternalProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace platform
{
namespace
{
int RealLaunch(const SProgramStart &start)
{
    if (!start.wait)
        return QProcess::startDetached(start.program, start.arguments) ? 1 : 0;
    QProcess process;
    process.start(start.program, start.arguments);
    if (!process.waitForStarted())
        return -1;
    if (!process.waitForFinished(start.timeoutMs))
    {
        // kill() only sends the signal; the second wait lets the child end and be reaped before
        // the QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

ProgramLauncher &Launcher()
{
    static ProgramLauncher launcher;
    return launcher;
}

int Launch(const SProgramStart &start)
{
    const ProgramLauncher &launcher = Launcher();
    return launcher ? launcher(start) : RealLaunch(start);
}
} // namespace

void SetProgramLauncher(ProgramLauncher launcher) { Launcher() = std::move(launcher); }

bool IsRunnableProgram(const QString &path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

bool StartDetachedProgram(const QString &program, const QStringList &arguments)
{
    if (!IsRunnableProgram(program))
        return false;
    // RealLaunch gives 1 or 0 for a detached start, so a replacement launcher must return non-zero
    // for the start to count.
    return Launch({program, arguments, false, 0}) != 0;
}

int RunProgramAndWait(const QString &program, const QStringList &arguments, int timeoutMs)
{
    if (!IsRunnableProgram(program))
        return -1;
    return Launch({program, arguments, true, timeoutMs});
}

} // namespace platform
