// Where the file dialogs start and what they remember: the folder of the
// last dialog, kept in lastsaveformat.ini of the settings folder, and the
// options' project folder, which wins when the user set one. Every call
// opens the file, reads or writes one key and closes it again, so a value
// written by one dialog is seen by the next at once.
#pragma once

#include <QString>

// The key of the folder every file dialog starts in and remembers.
inline constexpr const char *kLastDialogPathKey = "lastDialogPath";

// `value` with every backslash turned into '/'; with `cutToFolder` only the
// part before its last '/' (a value without one is kept whole). Written
// under `key` of lastsaveformat.ini.
void StoreLastDialogSetting(const QString &value, const QString &key, bool cutToFolder);
// The text under `key` of lastsaveformat.ini; empty without the file or key.
QString LoadLastDialogSetting(const QString &key);

// Remembers the folder of a dialog's chosen `file` under kLastDialogPathKey,
// unless the dialog opened in a `configuredFolder` of the options: that is
// the user's fixed choice, and navigating elsewhere once must not replace the
// remembered folder with it. A cancelled dialog (empty file) stores nothing.
void RememberDialogFolder(const QString &file, const QString &configuredFolder);

// A file dialog's start: `configuredFolder` (a folder of the options) when
// set, else the remembered last dialog folder, else the home folder.
QString DialogStartFolder(const QString &configuredFolder);
// The start folder of the tools' file dialogs: DialogStartFolder with the
// options' project folder.
QString DefaultDialogFolder();
