/*
 * Tells the presets dock where its files lie and carries its add-on queries and the program exit
 * through hooks held in three file-level variables. Each setter changes what later calls give, and
 * each hook has a fallback while unset: the working directory, an inactive add-on or std::exit.
 * Listing files uses none of these hooks and takes its folder from the caller.
 */
#include "presets/PresetSources.h"

#include "mainwindow/AddonInfo.h"
#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace
{
QString g_strProgramFolder;
PresetAddonLookup g_AddonLookup;
PresetExitRunner g_ExitRunner = nullptr;
} // namespace

QString SettingsFolderPath()
{
    const QString folder = platform::SettingsFolder();
    // An empty folder stays empty, since adding the separator would turn it into the root "/".
    // "/a" becomes "/a/".
    return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void SetPresetProgramFolder(const QString &folder) { g_strProgramFolder = folder; }

QString PresetProgramFolder() { return g_strProgramFolder.isEmpty() ? QDir::currentPath() : g_strProgramFolder; }

void SetPresetAddonLookup(PresetAddonLookup lookup) { g_AddonLookup = std::move(lookup); }

SPresetAddon PresetAddon(int index)
{
    // The lookup sees only indexes from 0 to eMAX_ADDONS - 1; others give an inactive entry with
    // empty names.
    if (!g_AddonLookup || index < 0 || index >= eMAX_ADDONS)
        return SPresetAddon();
    return g_AddonLookup(index);
}

void SetPresetExitRunner(PresetExitRunner runner) { g_ExitRunner = runner; }

void ExitForMissingPresets(int code)
{
    if (g_ExitRunner)
        g_ExitRunner(code);
    else
        std::exit(code);
}

QStringList ListPresetFiles(const QString &folder, const QString &pattern)
{
    QStringList paths;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return paths;
    // Name order by code units: "_000009" before "_000010", capitals before
    // small letters, as the file names are written.
    QStringList names = dir.entryList(QStringList{pattern}, QDir::Files | QDir::NoDotAndDotDot | QDir::CaseSensitive, QDir::NoSort);
    names.sort(Qt::CaseSensitive);
    for (const QString &name : names)
    {
        const QString path = dir.filePath(name);
        // Regular files only; a link may point anywhere.
        if (QFileInfo(path).isSymLink())
            continue;
        paths.append(path);
    }
    return paths;
}
