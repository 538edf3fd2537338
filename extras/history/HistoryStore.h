// The history store: a folder of small INI files below the settings folder
// ("History/"), one numbered entry file per loaded series or saved project,
// the index file that issues the numbers and one PNG thumbnail per entry.
// It keeps at most 100 project and 250 image entries; an entry that repeats
// an earlier one replaces it. Everything here runs on the GUI thread and
// keeps no state in memory: each call opens the files it needs.
#pragma once

#include "mainwindow/ToolWindowSeams.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace HistoryStore
{
inline constexpr int kMaxProjectEntries = 100;
inline constexpr int kMaxImageEntries = 250;
// What "NumberOfDay" reads as when an entry lacks it.
inline constexpr int kUnknownDayNumber = 0x7FFFFFF;

// "hist_%09d.ini" and "image_%09d.png" of entry `n` in the history folder.
QString EntryFilePath(int n);
QString ThumbnailFilePath(int n);
// The thumbnail beside an entry file: its name with "hist_" made "image_"
// and ".ini" made ".png" (the folder's own name is left alone).
QString ThumbnailOfEntry(const QString &entryPath);

// Stores "Index" in "index.ini"; false when the file could not be written.
// The file is written whole and moved into place: whatever stood there
// before (a link, a FIFO, a file of hostile values) is replaced unread.
bool WriteHistoryIndex(int index);

// The readers take an entry file's path; a missing file or key gives the
// default named, and so does anything but a regular file (a FIFO, a link).
QString ReadHistoryEntryDateTime(const QString &path); // "Date" + ", " + "Time"
int ReadHistoryEntryImageCount(const QString &path);   // "Images", 1
int ReadHistoryEntryDayNumber(const QString &path);    // "NumberOfDay", kUnknownDayNumber
QString ReadHistoryEntryCameraData(const QString &path);
int ReadHistoryEntryWidth(const QString &path);  // -1
int ReadHistoryEntryHeight(const QString &path); // -1
QString ReadHistoryEntryProjectPath(const QString &path);
// "ImagePath_%05d" for n = 0 .. "Images" - 1 (missing "Images": none), up
// to the first missing key, as the window reads them (ReadHistoryImagePaths).
QStringList ReadHistoryEntryImagePaths(const QString &path);

// The thumbnail of a width x height picture: about 50,000 pixels in the
// same aspect ratio (computed in single precision, truncated). 0 x 0 for an
// empty picture or one too thin to keep a whole pixel on a side.
struct SThumbnailSize
{
    int width = 0;
    int height = 0;
};
SThumbnailSize ThumbnailSize(int width, int height);

// Records one entry of `source`: nothing in batch mode or while recording
// is off; otherwise the next number with its entry file and, with a
// picture, its thumbnail, then the repeats of it removed and the limits
// enforced. The next number comes after the larger of the index and the
// highest number the folder holds, so a lost or damaged index never makes
// an entry take the number of one present; once that would pass 2^31 - 1,
// the numbers go on at the lowest free one (said on standard output), and
// only when none is free is nothing recorded (eNoNumberLeft). The entry
// is written whole to a staging file and then linked to its number, which
// fails on any file of that name, so an existing entry is never written
// over and a kill at any moment leaves no part of an entry. When the entry
// or the index cannot be written, the index stays as it was and no entry
// file is left (eNotRecorded). Index files that are links are replaced,
// never written through. What killed saves left first goes: staging files
// of processes that are gone, lock files of entries and empty entry files.
EHistoryRecord AddHistoryEntry(const SHistorySource &source);

// Deletes the entry files (not the thumbnails) that repeat entry `n`: the
// same kind, project path and image paths.
void RemoveDuplicateHistoryEntries(int n);

// Removes the oldest valid entries beyond the limits, each with its
// thumbnail, and says so on standard output.
void CleanupHistoryEntries();

// Deletes every file of the history folder (entries, thumbnails, index),
// FIFOs and links among them; sub-folders and the folder itself stay.
void ClearHistory();

// The time an entry is stamped with; null brings back the system clock.
using HistoryClock = QDateTime (*)();
void SetHistoryClock(HistoryClock clock);
} // namespace HistoryStore
