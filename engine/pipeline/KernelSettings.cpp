#include "engine/pipeline/KernelSettings.h"

#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/OpenCLLog.h"
#include "platform/PlainIni.h"
#include "platform/RegularFile.h"
#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

int MP_KernelStartCounter = 0;

namespace
{

constexpr char kCounterKey[] = "forceCPU_MP_loaded";
// Only the flags that the measurement sets are read back; the HDR kernels'
// flags 9 to 14 are written but always stay 0.
constexpr int kFlagsReadBack = 8;

QString FlagKey(int flag)
{
    return QStringLiteral("forceCPU_") + QString::fromLatin1(MP_KernelForceCPUName(flag));
}

} // namespace

QString MP_KernelSettingsPath()
{
    return platform::SettingsFilePath(QStringLiteral("kernel.ini"));
}

bool readKernelSettings()
{
    // 1. Without kernel.ini nothing is read and the timings are measured again.
    // Only a readable regular file counts: opening a FIFO would block the
    // start, and a folder or an unreadable file has no timings to give.
    const QString path = MP_KernelSettingsPath();
    if (!platform::IsRegularFile(path) || !QFileInfo(path).isReadable())
        return false;

    // 2. A value that is not an unsigned number counts as missing. The file
    // is read as plain text and, with the counter, written whole anew.
    QSettings settings(path, platform::PlainIniEditFormat());
    if (settings.status() != QSettings::NoError)
        return false;
    bool valid = false;
    unsigned stored = settings.value(QLatin1String(kCounterKey)).toUInt(&valid);
    if (!valid)
        stored = 0;
    const unsigned counter = stored + 1u;

    // 4. The start that would reach the interval measures again.
    if (counter >= MP_KERNEL_MEASURE_INTERVAL) {
        MP_KernelStartCounter = 0;
        return false;
    }

    // 3. The file is hand-editable: any non-zero flag value means 1.
    MP_KernelStartCounter = static_cast<int>(counter);
    settings.setValue(QLatin1String(kCounterKey), MP_KernelStartCounter);
    for (int flag = 0; flag < kFlagsReadBack; ++flag)
        MP_KernelForceCPU[flag] = settings.value(FlagKey(flag), 0).toInt() != 0 ? 1 : 0;
    settings.sync();
    if (settings.status() != QSettings::NoError)
        MP_StartLog("kernel.ini: the start counter could not be written");
    return true;
}

bool writeKernelSettings()
{
    const QString folder = platform::SettingsFolder();
    if (folder.isEmpty()) {
        MP_StartLog("kernel.ini could not be written: there is no home folder");
        return false;
    }
    QDir().mkpath(folder);
    QSettings settings(MP_KernelSettingsPath(), platform::PlainIniEditFormat());
    // QSettings writes to a temporary file and renames it into place, so a
    // failed write keeps the previous file.
    settings.setValue(QLatin1String(kCounterKey), MP_KernelStartCounter);
    for (int flag = 0; flag < MP_KERNEL_FORCECPU_COUNT; ++flag)
        settings.setValue(FlagKey(flag), MP_KernelForceCPU[flag]);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        MP_StartLog("kernel.ini could not be written");
        return false;
    }
    return true;
}
