// The RAW dialog's part of a project: "RawModule/RawModule.ini" in the
// project's data folder holds the open states of the four side areas and
// the area protection. The adjustment values themselves stay out of a
// project: they belong to the image's camera profile.
#include "raw/RawModule.h"

#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/SettingsFiles.h"
#include "platform/PlainIni.h"
#include "platform/RegularFile.h"
#include "raw/RawModuleAeras.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace
{
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
const char *const kSubFolder = "RawModule";
const char *const kOpenedKey = "HDRCollapsible::IsOpened()";

// The area groups in the order they are written and read, each with the
// open state a project without the key gives it. "OptionesAera" is spelled
// so in every project.
struct SAeraEntry
{
    const char *group;
    bool openedByDefault;
};
constexpr SAeraEntry kAeras[] = {
    {"OptionesAera", true},
    {"HistogrammAera", false},
    {"InformationAera", false},
    {"ProtectAera", false},
};
constexpr int kProtectEntry = 3;

QString SubFolderPath(const QString &dataPath) { return dataPath + QLatin1Char('/') + QLatin1String(kSubFolder); }
} // namespace

QString CRawModule::RawModuleIniPath(const QString &subFolder) { return subFolder + QStringLiteral("/RawModule.ini"); }

void CRawModule::SaveProtectState(QSettings &ini) const
{
    ini.beginGroup(QStringLiteral("SData"));
    ini.setValue(QStringLiteral("iType"), m_pProtectAera ? m_pProtectAera->iType : 0);
    ini.setValue(QStringLiteral("bShow"), m_pProtectAera ? m_pProtectAera->bShow : false);
    ini.setValue(QStringLiteral("fSoften"),
                 QVariant(m_pProtectAera ? m_pProtectAera->fSoften : CRawModuleProtectAera::kDefaultSoften));
    ini.endGroup();
}

void CRawModule::LoadProtectState(QSettings &ini)
{
    if (!m_pProtectAera)
        return;
    ini.beginGroup(QStringLiteral("SData"));
    m_pProtectAera->iType = ini.value(QStringLiteral("iType"), 0).toInt();
    m_pProtectAera->bShow = ini.value(QStringLiteral("bShow"), false).toBool();
    // A file without the key reads as a boolean true: full softness.
    const float soften = ini.value(QStringLiteral("fSoften"), QVariant(true)).toFloat();
    m_pProtectAera->fSoften = soften >= 0.0f ? std::min(soften, 1.0f) : 0.0f; // NaN too
    ini.endGroup();
}

bool CRawModule::SaveProject(QSettings *, const QString &dataPath)
{
    // 1.
    std::printf("CRawModule::SaveProject() -> %s\n", dataPath.toUtf8().constData());
    // 2. A folder that can be neither found nor made fails the project's
    // save, so the user learns that the dialog's state was not stored.
    const QString folder = SubFolderPath(dataPath);
    if (!QDir().mkpath(folder)) {
        std::printf("CRawModule::SaveProject() -> Cannot create folder: %s\n", folder.toUtf8().constData());
        return false;
    }
    const QString iniPath = RawModuleIniPath(folder);
    try {
        // 4. and 5. The new file replaces the old one only once complete.
        const bool written = WriteSettingsFile(iniPath, [this](QSettings &ini) {
            ini.clear();
            ini.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
            ini.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
            std::printf("CRawModule::SaveProject() -> Saving data version  V%d.%d\n", kVersionMajor, kVersionMinor);
            const HDRCollapsible *aeras[] = {m_pOptionsAera, m_pHistogrammAera, m_pInformationAera, m_pProtectAera};
            for (int i = 0; i < 4; ++i) {
                ini.beginGroup(QLatin1String(kAeras[i].group));
                ini.setValue(QLatin1String(kOpenedKey), aeras[i] ? aeras[i]->isExpanded() : kAeras[i].openedByDefault);
                if (i == kProtectEntry)
                    SaveProtectState(ini);
                ini.endGroup();
            }
        });
        if (!written) {
            std::printf("CRawModule::SaveProject() -> Cannot write: %s\n", iniPath.toUtf8().constData());
            return false;
        }
        // 3. The folder's other files go only after the new file is in
        // place; files only, a link removed itself and never followed.
        const QString keep = QFileInfo(iniPath).absoluteFilePath();
        for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (entry.absoluteFilePath() != keep)
                QFile::remove(entry.absoluteFilePath());
        }
        return true;
    } catch (const std::exception &e) {
        // 6.
        ShowCriticalError(e);
        return false;
    }
}

void CRawModule::LoadProject(QSettings *, const QString &dataPath)
{
    // 1.
    std::printf("CRawModule::LoadProject() -> %s\n", dataPath.toUtf8().constData());
    Clear();
    // 2. and 4. Without the folder or the file the cleared state stays.
    const QString folder = SubFolderPath(dataPath);
    const QString iniPath = RawModuleIniPath(folder);
    // QSettings would wait forever on a FIFO.
    if (!QFileInfo(folder).isDir() || !platform::IsRegularFile(iniPath))
        return;
    try {
        QSettings ini(iniPath, platform::PlainIniFormat());
        const int major = ini.value(QStringLiteral("VersionMajor"), -1).toInt();
        const int minor = ini.value(QStringLiteral("VersionMinor"), -1).toInt();
        std::printf("CRawModule::LoadProject() -> Found data version  V%d.%d\n", major, minor);
        // 3. Only the major version decides; a later minor version adds
        // nothing this reader needs.
        if (major != kVersionMajor)
            return;
        HDRCollapsible *aeras[] = {m_pOptionsAera, m_pHistogrammAera, m_pInformationAera, m_pProtectAera};
        for (int i = 0; i < 4; ++i) {
            ini.beginGroup(QLatin1String(kAeras[i].group));
            const bool opened = ini.value(QLatin1String(kOpenedKey), kAeras[i].openedByDefault).toBool();
            if (aeras[i])
                aeras[i]->setExpanded(opened);
            if (i == kProtectEntry)
                LoadProtectState(ini);
            ini.endGroup();
        }
    } catch (const std::exception &e) {
        // 5.
        Clear();
        ShowCriticalError(e);
    }
}
