// Registers a document file type for the current user, so that the desktop
// shows its files as ours and opens them in the program. Linux: a
// shared-MIME-info package and a desktop entry in the user's XDG data folder,
// and the user's default application for the type in mimeapps.list, which is
// set only when the type has no default yet or already has ours. Nothing needs
// administrator rights and no outside tool is run.
#pragma once

#include <QString>

namespace platform
{

struct SFileTypeRegistration
{
    QString documentTypeId; // "Maker Product.Kind": names the type
    QString description;    // shown by file managers
    QString extension;      // with the leading dot
    int iconIndex = 0;      // an icon inside the program file; Linux programs carry none
    QString programPath;    // absolute path of the program that opens the files
};

struct SFileTypeRegistrationResult
{
    bool ok = true;
    bool defaultSet = false; // mimeapps.list names us as the type's default
    QString failedPath;      // the file whose write failed
    QString errorText;       // the system's text for that failure
};

// Writes the registration step by step; the first failed write ends it.
// The type is named "application/x-" and the identifier in lower case with
// each run of other characters than letters and digits made one "-"; the
// desktop entry is named after the program file.
SFileTypeRegistrationResult RegisterFileType(const SFileTypeRegistration &registration);

} // namespace platform
