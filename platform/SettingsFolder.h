// The per-user settings folder: the home folder joined with "Vornel Qel".
// Settings files (options.ini, kernel.ini, ...) live directly in it.
#pragma once

#include <QString>

namespace platform
{

// Absolute path of the settings folder; it need not exist yet. The home folder
// is HOME, or the account's home when HOME is empty or unset; without either
// it logs a warning and returns an empty string (no settings folder).
QString SettingsFolder();
// Absolute path of `fileName` (a plain file name) in the settings folder;
// empty without a settings folder.
QString SettingsFilePath(const QString &fileName);

} // namespace platform
