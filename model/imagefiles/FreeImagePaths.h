// FreeImage entry points that take a path. FreeImage's wide-character path
// functions do nothing outside Windows and its 8-bit ones would read the path
// in the locale's encoding, so every file goes through FreeImage's I/O
// callbacks over a QFile: any path Qt can open, umlauts included, works.
#pragma once

#include <FreeImage.h>

class QString;

// Only regular files are opened: a FIFO or a device given as an image is
// "cannot be opened" at once instead of a read that never returns.

// Loads the file in `format`; null when it cannot be opened or decoded.
FIBITMAP *FiLoadU(FREE_IMAGE_FORMAT format, const QString &path, int flags);
// Writes through a temporary file that replaces `path` only after a
// complete save, so a failed save keeps the earlier file. True on success.
bool FiSaveU(FREE_IMAGE_FORMAT format, FIBITMAP *bitmap, const QString &path, int flags);
// The format by the file's content; `size` 0 lets FreeImage read as much as
// it needs. FIF_UNKNOWN when the file cannot be opened or identified.
FREE_IMAGE_FORMAT FiGetFileTypeU(const QString &path, int size);
// The format by the file name's extension alone; the file need not exist.
FREE_IMAGE_FORMAT FiGetFIFFromFilenameU(const QString &path);
