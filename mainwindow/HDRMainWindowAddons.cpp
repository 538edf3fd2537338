// The add-on descriptions and the main window's table of installed add-ons.
#include "mainwindow/HDRMainWindow.h"

#include "gui/toolkit/FileHelpers.h"
#include "gui/toolkit/SettingsFiles.h"
#include "mainwindow/ToolWindowSeams.h"
#include "platform/PlainIni.h"

#include <QSettings>

namespace
{
// Reads add-on descriptions from ini files, answers index queries on the window's add-on table and
// forwards add-on commands to registered store routines. Queries test the index against the table
// bounds first and answer false or an empty string outside them. Each command fetches the store
// anew and does nothing when its routine is not set. Import, removal and information share one
// command state, which hands the routines pointers to the window's own lists of imported and
// removed add-ons.
bool InTable(int index) { return index >= 0 && index < eMAX_ADDONS; }

// Reads `key` of the group "Addon" into `field` only when it is present, so
// absent keys keep their defaults.
void ReadString(const QSettings &file, const char *key, QString &field)
{
    const QString name = QStringLiteral("Addon/") + QLatin1String(key);
    if (file.contains(name))
        field = file.value(name).toString();
}

void ReadFlag(const QSettings &file, const char *key, bool &field)
{
    const QString name = QStringLiteral("Addon/") + QLatin1String(key);
    if (file.contains(name))
        field = file.value(name).toBool();
}

// A value that does not parse reads 0, as the description format says.
void ReadInt(const QSettings &file, const char *key, int32_t &field)
{
    const QString name = QStringLiteral("Addon/") + QLatin1String(key);
    if (file.contains(name))
        field = file.value(name).toInt();
}

// A description may carry any text as a file name. One that is not a plain file name becomes
// empty, so callers treat it like a missing name.
QString PlainOrEmpty(const QString &name) { return IsPlainFileName(name) ? name : QString(); }
} // namespace

void HDRMainWindow::ReadAddonInfo(QString path, SAddonInfo &info)
{
    // The reset comes first because the readers below leave absent keys alone; a reused `info`
    // would otherwise keep values of the add-on read before.
    info = SAddonInfo();
    // Anything but a regular file reads as a description without keys,
    // which no check accepts.
    const QSettings file(ReadableSettingsPath(path), platform::PlainIniFormat());
    ReadString(file, "name", info.strAddonName);
    ReadFlag(file, "textures_2d", info.bTextures2d);
    ReadFlag(file, "textures_3d", info.bTextures3d);
    ReadFlag(file, "textures_an", info.bTexturesAn);
    ReadFlag(file, "textures_li", info.bTexturesLi);
    ReadFlag(file, "textures_nat", info.bTexturesNat);
    ReadFlag(file, "textures_cd0", info.bTexturesCd0);
    ReadFlag(file, "textures_cd2", info.bTexturesCd2);
    ReadString(file, "ppxml", info.strPPXml);
    ReadString(file, "settings", info.strSettingsFolder);
    ReadString(file, "textures", info.strTexturesFolder);
    ReadString(file, "xml", info.strXmlFolder);
    ReadString(file, "presets", info.strPresets);
    ReadInt(file, "hash", info.iHash);
    ReadInt(file, "addonversion", info.iAddonVersion);
    ReadInt(file, "family", info.iFamily);
    ReadInt(file, "majorversion", info.iMajorVersion);
    ReadInt(file, "minorversion", info.iMinorVersion);
    ReadInt(file, "buildversion", info.iBuildVersion);
}

// The range test short-circuits the array access, so -1 or eMAX_ADDONS gives false without
// touching the table.
bool HDRMainWindow::IsAddonActive(int index) const { return InTable(index) && m_aAddonInfo[index].bAddonActive; }

QString HDRMainWindow::GetAddonXmlFile(int index) const
{
    return InTable(index) ? PlainOrEmpty(m_aAddonInfo[index].strPPXml) : QString();
}

QString HDRMainWindow::GetAddonSettingsName(int index) const
{
    return InTable(index) ? PlainOrEmpty(m_aAddonInfo[index].strPresets) : QString();
}

void HDRMainWindow::RemoveUnusedAddonFiles()
{
    if (const SAddonStoreRoutines &store = RegisteredAddonStore(); store.removeUnusedFiles)
        store.removeUnusedFiles(settingsFolder());
}

// The constructor calls this after RemoveUnusedAddonFiles, so the clean-up of the settings folder
// is over before the table is filled.
void HDRMainWindow::LoadAddons()
{
    if (const SAddonStoreRoutines &store = RegisteredAddonStore(); store.loadAll)
        store.loadAll(settingsFolder(), m_aAddonInfo);
}

// Built anew for each command. It holds pointers into this window, so it must not be kept beyond
// the window's life.
SAddonCommandState HDRMainWindow::AddonCommandState()
{
    SAddonCommandState state;
    state.mainWindow = this;
    state.settingsFolder = settingsFolder();
    state.table = m_aAddonInfo;
    state.imported = &m_slImportedAddons;
    state.removed = &m_slRemovedAddons;
    state.count = [](const char *counter) { CountUsage(counter, 1); };
    return state;
}

void HDRMainWindow::ImportAddon(const QString &path)
{
    if (const SAddonStoreRoutines &store = RegisteredAddonStore(); store.importPackage)
        store.importPackage(AddonCommandState(), path, false);
}

void HDRMainWindow::importAddonClicked()
{
    // The same routine as in ImportAddon, but with an empty path and the last argument true, since
    // a click brings no file with it.
    if (const SAddonStoreRoutines &store = RegisteredAddonStore(); store.importPackage)
        store.importPackage(AddonCommandState(), QString(), true);
}

void HDRMainWindow::removeAddonClicked()
{
    if (const SAddonStoreRoutines &store = RegisteredAddonStore(); store.removePackage)
        store.removePackage(AddonCommandState());
}

void HDRMainWindow::infoAddonClicked()
{
    if (const SAddonStoreRoutines &store = RegisteredAddonStore(); store.showInformation)
        store.showInformation(AddonCommandState());
}
