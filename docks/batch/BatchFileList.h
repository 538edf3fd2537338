// What the batch window's folder scan lists: the image files of a folder
// (and its subfolders, when asked), of the file kinds chosen in the window's
// file-type box, whose names hold the text filter. Plain file-system work
// with no window state, so it can be checked on its own.
#pragma once

#include <QString>
#include <QStringList>

// The extensions (with their dot, lower case) of the kinds in `kinds`, a
// set of the file-type box's bits: 1 JPEG, 2 TIFF, 4 HDR formats, 8 camera
// RAW, 16 PNG, 32 every other image format FreeImage reads.
QStringList BatchExtensions(int kinds);

// The files to load, in the order the scan creates their load threads: full
// paths sorted by their lower-case text in descending order (the series
// list is laid out bottom to top, so the boxes then read ascending from the
// top). Without `subfolders` only the folder's own entries with a dot in
// their name; with it every file below the folder's absolute path. A path
// is kept when it ends in one of the kinds' extensions and, for a non-empty
// `filter`, its file name (not a folder name) holds the filter; both
// comparisons ignore letter case. Empty for an empty folder path.
QStringList ListBatchFiles(const QString &folder, bool subfolders, int kinds, const QString &filter);

// The two halves of ListBatchFiles, for a scan that reports the list
// between them: the sorted listing, and the kind and text filter over it.
QStringList ListBatchFolder(const QString &folder, bool subfolders);
QStringList FilterBatchFiles(const QStringList &paths, int kinds, const QString &filter);
