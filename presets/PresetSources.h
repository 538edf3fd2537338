// Where the presets dock finds its preset files, and what it asks of the
// program around them. The program's start sets the add-on lookup (the main
// window's add-on table lies in a room the dock reaches only through it);
// tests replace the program folder, the add-on lookup and the exit.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The settings folder (user presets, add-ons' presets) with a trailing
// separator; empty without one.
QString SettingsFolderPath();

// The folder whose "settings" folder holds the shipped presets: the
// working directory (the program's folder once it started), unless set.
// Empty brings back the working directory.
void SetPresetProgramFolder(const QString &folder);
QString PresetProgramFolder();

// One entry of the add-on table (eMAX_ADDONS entries): whether it is active, the prefix of its preset files in
// "Addons/settings/" and its operator file name (for the log).
struct SPresetAddon
{
    bool active = false;
    QString settingsName;
    QString xmlFile;
};
using PresetAddonLookup = std::function<SPresetAddon(int index)>;
// Null: no add-on is active.
void SetPresetAddonLookup(PresetAddonLookup lookup);
SPresetAddon PresetAddon(int index);

// Ends the process with `code` when no shipped preset exists; tests record
// the code instead. Null brings back std::exit.
using PresetExitRunner = void (*)(int code);
void SetPresetExitRunner(PresetExitRunner runner);
void ExitForMissingPresets(int code);

// The full paths of the regular files in `folder` whose names match the
// wildcard `pattern`, sorted by file name (letter case counts). A missing
// folder lists nothing.
QStringList ListPresetFiles(const QString &folder, const QString &pattern);
