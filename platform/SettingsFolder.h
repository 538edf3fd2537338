// The per-user settings folder: the home folder joined with "Vornel Qel".
// Settings files (options.ini, kernel.ini, ...) live directly in it.
#pragma once

#include <QString>

namespace platform
{

// Absolute path of the settings folder; it need not exist yet.
QString SettingsFolder();
// Absolute path of `fileName` (a plain file name) in the settings folder.
QString SettingsFilePath(const QString &fileName);

} // namespace platform
