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

// "Index" of the index file at `path`: the last number issued, 1 to
// 2^31 - 1. Anything else reads as 0, "no number known", and the entries
// present decide: a missing or unreadable file, anything but a regular file
// (a FIFO is never opened in a way that could wait), a link, a missing key,
// and a value that is not a plain decimal number in that range ("abc", 0, a
// negative or a 64-bit number, a value Qt would decode as some type).
int ReadHistoryIndexFile(const QString &path);

// Every number that a name "hist_%09d.ini" in `folder` holds, whatever the
// name is (a file, a link, a FIFO, a folder), ascending: the numbers a new
// entry must not take.
std::vector<int> TakenHistoryEntryNumbers(const QString &folder);

// The entry files "hist_<digits>.ini" that `folder` holds as regular files
// (not links), every one of them, in the order their numbers were issued,
// at most the newest kMaxListedHistoryEntries. Numbers are issued upwards
// and, once they have run out at 2^31 - 1, again from the lowest free one,
// and `index` is the last one issued: the numbers above it came before the
// numbers ran out, so they come first, then the ones up to it; each part
// ascending. A name's number is read in 64 bits, so a name beyond the
// 32-bit range is no entry.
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
