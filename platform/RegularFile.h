// Opening a path the user or a file named: only regular files are read.
// Opening a FIFO for reading blocks until some other process writes to it,
// and a device or a folder has no file content to give, so every reader of
// an outside path asks here first.
#pragma once

#include <QString>

class QFile;

namespace platform
{

// True when `path` names a regular file (a symbolic link counts as what it
// points to). Never opens the path, so it cannot block.
bool IsRegularFile(const QString &path);
// Opens `file` on `path` for reading only when the path is a regular file.
// The check is made on the opened descriptor (opened without waiting), so a
// FIFO put in place of the file between a check and the open cannot block
// either. False, with `file` closed, for anything else.
bool OpenRegularFile(QFile &file, const QString &path);
// True when `path` itself (not a symbolic link) is a folder owned by the
// user the program runs as: a folder another program named may receive our
// files only then.
bool IsOwnFolder(const QString &path);

} // namespace platform
