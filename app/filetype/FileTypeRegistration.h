// Registers the project file type for the current user at every start, so
// project files open in the program. The system side lives in platform/;
// this side names the type and tells the user when a write fails.
#pragma once

#include <QString>

class WindowsRegistryHelper
{
public:
    // Writes the registration of `documentTypeId` for `extension`; the first
    // failed write shows one warning box and ends it. `programPath` empty:
    // the running program's file.
    void RegisterFileType(const QString &documentTypeId, const QString &description, const QString &extension,
                          int iconIndex, const QString &programPath = QString());
};

// The project type "Vornel Plexari.Project" for ".vornelProject" files.
void RegisterProjectFileType();
