// The ".cube" text format of 3D LUTs, as the LUT look exchanges it with other
// programs, keeps it in projects and in the LUT database folder. Table order
// is red fastest, then green, then blue: entry k = r + N*g + N*N*b, three
// floats per entry.
#pragma once

#include <QString>

#include <vector>

class QIODevice;

// The most data lines a reader keeps (64 x 64 x 64, the largest grid the
// look holds); further lines are only counted.
constexpr int kCubeLutMaxEntries = 64 * 64 * 64;

// What one pass over a ".cube" file found. `size` is the last LUT_3D_SIZE
// line's number (0 without one, -1 when it does not read as a number);
// `title` the last TITLE line's text (`titleFound` tells an empty title from
// none); `table` holds the first min(dataLines, kCubeLutMaxEntries) entries,
// unclamped. The caller checks size and count before it uses the table.
struct SCubeLut
{
    int size = 0;
    QString title;
    bool titleFound = false;
    std::vector<float> table;
    int dataLines = 0;
};

// Writes the header (creator, title, size, domain) and size^3 data lines of
// `table` with six decimals, LF line ends, UTF-8. False when the device
// refuses a write.
bool WriteCubeLut(QIODevice &device, int size, const QString &title, const float *table);

// Writes the file through a temporary name that replaces `path` only when
// everything was written, so a failure keeps the previous file.
bool SaveCubeLutFile(const QString &path, int size, const QString &title, const float *table);

// Reads `device` (opened for reading when needed) in one pass. Lines are
// trimmed; comment and empty lines are skipped; a line holding LUT_3D_SIZE
// gives the size, one holding TITLE the title (double quotes removed). Every
// other line whose first value is a finite number is a data line. Values are
// separated by one blank or tab each: an empty value between two separators
// reads 0, an unreadable one 0, and a row of one or two values repeats its
// last value into the places it lacks ("0.5" is grey 0.5, "0.1 0.2" gives
// blue 0.2).
SCubeLut ReadCubeLut(QIODevice &device);
