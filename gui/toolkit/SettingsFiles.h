// Settings files that hold user work, written so that a failed save keeps
// the previous file: the writer works on a copy of the old file beside it
// (keys it does not rewrite stay, as with a settings file opened in place),
// and the copy replaces the file only once it was written without error.
#pragma once

#include <QString>

#include <functional>

class QSettings;

// Runs `write` on a settings object of the copy (which reads the old keys
// as plain text, never decoding a type the file names, and writes the whole
// copy anew in the INI syntax), syncs it and moves
// it over `path`. False, with `path` untouched, when the copy could not be
// made, written or moved (a read-only folder, a full disc).
bool WriteSettingsFile(const QString &path, const std::function<void(QSettings &)> &write);

// The name to give QSettings for reading `path`: the path itself when it is
// a regular file (or a link to one), else an empty name, which reads as a
// file without keys. QSettings would wait forever for a FIFO's writer and
// read a device without end.
QString ReadableSettingsPath(const QString &path);
