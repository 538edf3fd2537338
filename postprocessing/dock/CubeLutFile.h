// The ".cube" text format of 3D LUTs, as the LUT look exchanges it with other
// programs, keeps it in projects and in the LUT database folder. Table order
// is red fastest, then green, then blue: entry k = r + N*g + N*N*b, three
// floats per entry.
#pragma once

#include <QString>

#include <vector>

class QIODevice;

// The largest grid the look holds, and its data lines.
constexpr int kCubeLutMaxSize = 64;
constexpr int kCubeLutMaxEntries = kCubeLutMaxSize * kCubeLutMaxSize * kCubeLutMaxSize;
// The largest file a reader reads: the largest grid with 120 bytes per data
// line (six-decimal rows take 27; other programs write more digits) and
// room for a long header. Anything larger is no LUT of ours or anyone's and
// is refused before a byte is read: a single line of hundreds of megabytes
// would otherwise take that much memory and many seconds.
constexpr qint64 kCubeLutMaxFileBytes = qint64(kCubeLutMaxEntries) * 120 + (qint64(1) << 20);

// What one pass over a ".cube" file found. `size` is the last LUT_3D_SIZE
// line's number (0 without one, -1 when it does not read as a number);
// `title` the last TITLE line's text (`titleFound` tells an empty title from
// none); `table` holds the first min(dataLines, kCubeLutMaxEntries) entries,
// unclamped. `tooLarge`: the device is larger than kCubeLutMaxFileBytes and
// nothing was read. The caller checks size and count before it uses the
// table.
struct SCubeLut
{
    int size = 0;
    QString title;
    bool titleFound = false;
    std::vector<float> table;
    int dataLines = 0;
    bool tooLarge = false;
};

// Writes the header (creator, title, size, domain) and size^3 data lines of
// `table` with six decimals, LF line ends, UTF-8. The title is written in
// double quotes with '\\', '"', line feeds and carriage returns escaped
// ("\\", "\"", "\n", "\r"), so any title (a file name may hold a line
// break) stays on its line and reads back as it was. False when the device
// refuses a write.
bool WriteCubeLut(QIODevice &device, int size, const QString &title, const float *table);

// Writes the file through a temporary name that replaces `path` only when
// everything was written, so a failure keeps the previous file.
bool SaveCubeLutFile(const QString &path, int size, const QString &title, const float *table);

// Reads `device` (opened for reading when needed) in one pass. Lines are
// trimmed; comment and empty lines are skipped; a line holding LUT_3D_SIZE
// gives the size, one holding TITLE the title (the text between its first
// and last double quote with the writer's escapes undone; without quotes,
// the rest of the line). Every
// other line whose first value is a finite number is a data line. Values are
// separated by one blank or tab each: an empty value between two separators
// reads 0, an unreadable one 0, and a row of one or two values repeats its
// last value into the places it lacks ("0.5" is grey 0.5, "0.1 0.2" gives
// blue 0.2). A device larger than kCubeLutMaxFileBytes is not read at all.
// Reading stops at the first data line beyond the grid the size line gives
// (beyond kCubeLutMaxEntries while there is no valid size), so a file with
// too many rows ends with one row more than its grid holds.
SCubeLut ReadCubeLut(QIODevice &device);
