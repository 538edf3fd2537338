// The per-user settings folder: the home folder joined with "Vornel Qel".
// Settings files (options.ini, kernel.ini, ...) live directly in it.
#pragma once

#include <QString>

namespace platform
{

// The home folder: HOME when it is set and not empty, else the account's home
// from the system; empty when neither is known. Every file the program keeps
// below the home folder starts here, so that an empty HOME never puts one at
// the file-system root.
QString HomeFolder();
// Absolute path of the settings folder; it need not exist yet. The home folder
// is HOME, or the account's home when HOME is empty or unset; without either
// it logs a warning and returns an empty string (no settings folder).
QString SettingsFolder();
// Absolute path of `fileName` (a plain file name) in the settings folder;
// empty without a settings folder.
QString SettingsFilePath(const QString &fileName);

} // namespace platform
