// Writing an RGB16 buffer as a JPEG (the alignment worker's JPEG task).
#pragma once

#include <cstdint>

class QString;

// Writes `source` (width x height RGB16, rows top-down) by its high bytes as
// a JPEG when `path` ends in ".jpg" in any case; `flags` are FreeImage's JPEG
// save flags (90: quality 90). True when the file was written. Frees the
// engine's scratch buffer first, to make room for the bitmap.
bool SaveJpegImage(const QString &path, const uint16_t *source, int flags, int width, int height);
