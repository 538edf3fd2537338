#include "engine/pipeline/OpenCLStart.h"

#include "engine/pipeline/OpenCLLog.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/MP_Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cstdarg>
#include <cstdio>

namespace
{

// The processor mode may use 1 GiB per allocation.
constexpr double kProcessorAllocationLimit = 1073741824.0;

// Start-up lines belong to the program's start log and are written whatever
// the engine debug level is.
void startLine(const char *format, ...) __attribute__((format(printf, 1, 2)));
void startLine(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fputs("\r\n", stdout);
    std::fflush(stdout);
}

// Steps 2 to 4 of the OpenCL start: true when the graphics kind is ready.
bool startGraphicsKind(const SOpenCLStartOptions &options)
{
    OpenCLManager *manager = OpenCLManager::instance();
    if (!manager->loadLibrary(options.libraryFileName))
        return false;
    const int measured = manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    startLine("g_OpenCLManager.setMaxMemAllocSize finished, error: %d", measured);
    if (measured != 0)
        return false;
    startLine("call MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU)");
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    startLine("OpenCL GPU -> possible maximum picture size: %g Megapixel",
              MP_UI_GetDeviceMaxMegapixels(MP_CALCMODE_OPENCL_GPU));
    // The processor-type OpenCL kind is never used.
    startLine("call MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,0.0)");
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    startLine("call g_OpenCLManager.init(MP_CALCMODE_OPENCL_GPU)");
    return manager->init(MP_CALCMODE_OPENCL_GPU) == 0;
}

} // namespace

SOpenCLStartOptions MP_DefaultOpenCLStartOptions(const QString &programFolder)
{
    SOpenCLStartOptions options;
    options.checkProgram = QDir(programFolder).absoluteFilePath(QStringLiteral("OpenCLCheck"));
    options.libraryFileName = QString::fromLatin1(OpenCLManager::kDefaultLibraryFileName);
    return options;
}

int MP_RunOpenCLCheck(const QString &program, int timeoutMs)
{
    // Only an absolute path: a bare name would be looked up on PATH.
    if (!QFileInfo(program).isAbsolute())
        return -2;
    QProcess process;
    process.setProgram(program);
    process.setArguments({});
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QIODevice::ReadOnly);
    // Starting either succeeds or fails at once (fork and exec); the time-out
    // is for the check itself.
    if (!process.waitForStarted(-1))
        return -2;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(-1);
        return -1;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

int MP_StartOpenCL(const SOpenCLStartOptions &options)
{
    // The processor is always possible.
    startLine("%s", kOpenCLLogSeparator);
    startLine("Checking availability of calculation methods");
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, kProcessorAllocationLimit);
    startLine("CPU -> possible maximum picture size: %g Megapixel", MP_UI_GetDeviceMaxMegapixels(MP_CALCMODE_CPU));

    // OpenCL only when the check program allows it and every step succeeds.
    const int checkExitCode = MP_RunOpenCLCheck(options.checkProgram, options.checkTimeoutMs);
    startLine("OpenCLCheck.exe = %d", checkExitCode);
    const int errorFlag = (checkExitCode == 0 && startGraphicsKind(options)) ? 0 : -1;

    startLine("siErrorFlag: %d", errorFlag);
    if (errorFlag != 0) {
        startLine("OpenCL init failed");
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        startLine("call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)");
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    } else {
        startLine("OpenCL init successful");
        startLine("call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)");
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    startLine("%s", kOpenCLLogSeparator);
    startLine("OpenCL initialisation finished");
    return errorFlag;
}
