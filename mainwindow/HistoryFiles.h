// The files of the history folder as the window and the store read them.
// The folder lies in the settings folder, yet anything may have been put
// there: only regular files are read (QSettings would wait forever on a
// FIFO, or read a link to /dev/zero without end), never a link (it would
// make the store read, and then write, a file elsewhere), and the entries are found
// by listing the folder, never by walking every number up to the index,
// which a damaged index makes billions long.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QSettings;

// The most entry files a listing takes, the newest: far more than the
// limits keep valid, and invalid entries stay until the history is cleared.
inline constexpr int kMaxListedHistoryEntries = 10000;

// "hist_%09d.ini": the name of entry `n`'s file.
QString HistoryEntryFileName(int n);

// The numbers of the entry files "hist_<digits>.ini" that `folder` holds as
// regular files (not links), from 1 up to `index`, ascending, at most the newest
// kMaxListedHistoryEntries. A name's number is read in 64 bits, so a name
// beyond the 32-bit range is simply beyond the index.
std::vector<int> ListHistoryEntryNumbers(const QString &folder, int index);

// The INI file at `path` for reading; null for anything but a regular file
// and for a link, which the readers take as a missing file.
std::unique_ptr<QSettings> OpenHistoryFile(const QString &path);

// Whether `path` itself is a regular file, not a link to one: the history's
// readers and writers take nothing else.
bool IsPlainHistoryFile(const QString &path);

// The image paths of an entry: "ImagePath_%05d" for n = 0 .. "Images" - 1,
// up to the first missing key. A damaged count never makes up paths, nor
// makes a loop run beyond the keys the file has.
QStringList ReadHistoryImagePaths(const QSettings &entry);
