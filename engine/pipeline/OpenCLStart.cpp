#include "engine/pipeline/OpenCLStart.h"

#include "engine/pipeline/KernelSettings.h"
#include "engine/pipeline/OpenCLLog.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_DeviceSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <optional>


namespace
{

// The processor mode may use 1 GiB per allocation.
constexpr double kProcessorAllocationLimit = 1073741824.0;

// Steps 2 to 4 of the OpenCL start: true when the graphics kind is ready.
bool startGraphicsKind(const SOpenCLStartOptions &options)
{
    OpenCLManager *manager = OpenCLManager::instance();
    if (!manager->loadLibrary(options.libraryFileName))
        return false;
    const int measured = manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    MP_StartLog("g_OpenCLManager.setMaxMemAllocSize finished, error: %d", measured);
    if (measured != 0)
        return false;
    MP_StartLog("call MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU)");
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    MP_StartLog("OpenCL GPU -> possible maximum picture size: %g Megapixel",
              MP_UI_GetDeviceMaxMegapixels(MP_CALCMODE_OPENCL_GPU));
    // The processor-type OpenCL kind is never used.
    MP_StartLog("call MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,0.0)");
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_StartLog("call g_OpenCLManager.init(MP_CALCMODE_OPENCL_GPU)");
    return manager->init(MP_CALCMODE_OPENCL_GPU) == 0;
}

} // namespace

SOpenCLStartOptions MP_DefaultOpenCLStartOptions(const QString &programFolder)
{
    SOpenCLStartOptions options;
    // A relative (or empty) folder would resolve against the current working
    // folder and start whatever "OpenCLCheck" lies there; without a known
    // program folder the check path stays empty and the check fails.
    if (QDir::isAbsolutePath(programFolder))
        options.checkProgram = QDir(programFolder).absoluteFilePath(QStringLiteral("OpenCLCheck"));
    options.libraryFileName = QString::fromLatin1(OpenCLManager::kDefaultLibraryFileName);
    return options;
}

namespace
{
constexpr int kKilledCheckWaitMs = 2000;
} // namespace

COpenCLCheckRun::COpenCLCheckRun(const QString &program, int timeoutMs) : m_iTimeoutMs(timeoutMs)
{
    m_Clock.start();
    // Only an absolute path: a bare name would be looked up on PATH.
    if (!QFileInfo(program).isAbsolute())
    {
        m_bDone = true;
        return;
    }
    m_pProcess = std::make_unique<QProcess>();
    m_pProcess->setProgram(program);
    m_pProcess->setArguments({});
    // Its messages are read and written to the start log by the start, so a
    // failing check says why there and leaves the console alone.
    m_pProcess->setProcessChannelMode(QProcess::MergedChannels);
    // Whether it started is asked only in Result: waiting for the exec here
    // would hold the start up for as long as the system takes to run the
    // new process, which is the very wait this run is meant to hide.
    m_pProcess->start(QIODevice::ReadOnly);
}

COpenCLCheckRun::~COpenCLCheckRun()
{
    if (m_pProcess && m_pProcess->state() != QProcess::NotRunning)
    {
        m_pProcess->kill();
        m_pProcess->waitForFinished(kKilledCheckWaitMs);
    }
}

int COpenCLCheckRun::Result()
{
    if (m_bDone)
        return m_iResult;
    m_bDone = true;
    // Starting either succeeds or fails at once (fork and exec); the time-out
    // is for the check itself.
    if (m_pProcess->state() == QProcess::Starting && !m_pProcess->waitForStarted(-1))
        return m_iResult;
    if (m_pProcess->error() == QProcess::FailedToStart)
        return m_iResult;
    // The event loop may already have seen it end (the splash processes
    // events once); waiting on a finished process would report a failure.
    const qint64 left = std::max<qint64>(0, m_iTimeoutMs - m_Clock.elapsed());
    if (m_pProcess->state() != QProcess::NotRunning && !m_pProcess->waitForFinished((int)left))
    {
        // A check stuck in the driver (in the kernel, say) may not even die
        // at once: the start waits a bounded time for it, too.
        m_pProcess->kill();
        m_pProcess->waitForFinished(kKilledCheckWaitMs);
        m_Output = m_pProcess->readAll();
        m_iResult = -1;
        return m_iResult;
    }
    m_Output = m_pProcess->readAll();
    m_iResult = m_pProcess->exitStatus() == QProcess::NormalExit ? m_pProcess->exitCode() : -1;
    return m_iResult;
}

int MP_RunOpenCLCheck(const QString &program, int timeoutMs)
{
    return COpenCLCheckRun(program, timeoutMs).Result();
}

int MP_StartOpenCL(const SOpenCLStartOptions &options)
{
    // The processor is always possible.
    MP_StartLog("%s", kOpenCLLogSeparator);
    MP_StartLog("Checking availability of calculation methods");
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, kProcessorAllocationLimit);
    MP_StartLog("CPU -> possible maximum picture size: %g Megapixel", MP_UI_GetDeviceMaxMegapixels(MP_CALCMODE_CPU));

    // OpenCL only when the check program allows it and every step succeeds.
    std::optional<COpenCLCheckRun> ownCheck;
    COpenCLCheckRun *check = options.startedCheck;
    if (!check)
        check = &ownCheck.emplace(options.checkProgram, options.checkTimeoutMs);
    const int checkExitCode = check->Result();
    for (const QByteArray &line : check->Output().split('\n'))
        if (!line.trimmed().isEmpty())
            MP_StartLog("%s", line.trimmed().constData());
    MP_StartLog("OpenCLCheck.exe = %d", checkExitCode);
    const int errorFlag = (checkExitCode == 0 && startGraphicsKind(options)) ? 0 : -1;

    MP_StartLog("siErrorFlag: %d", errorFlag);
    if (errorFlag != 0) {
        MP_StartLog("OpenCL init failed");
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        MP_StartLog("call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)");
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    } else {
        MP_StartLog("OpenCL init successful");
        MP_StartLog("call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)");
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        // Kernel timings: the stored answers, or a new measurement on the
        // first start and every 20th start after it.
        OpenCLManager *manager = OpenCLManager::instance();
        if (!readKernelSettings()) {
            manager->compareKernelSpeeds();
            writeKernelSettings();
        }
        OpenCLManager::calculatePixelPerKernelPack();
    }
    MP_StartLog("%s", kOpenCLLogSeparator);
    MP_StartLog("OpenCL initialisation finished");
    return errorFlag;
}
