// Reading a plain RGB TIFF (8 or 16 bits per sample, three interleaved
// samples, rows top-down) straight into a caller's buffer, strip by strip.
// The program's generated textures are such files; reading them this way
// skips the general loader's type probe and its intermediate bitmap, which
// cost more than the decompression itself when hundreds load at start.
#pragma once

class QString;

// Fills `destination` (width x height x 3 samples of `bitsPerSample` bits,
// rows top-down, RGB order, native byte order) from `path` when the file is
// a TIFF of exactly that size and layout, and returns true. Returns false
// for any other file, which the general loader then reads; after a false
// the destination may have been partly written.
bool ReadPlainTiffRGB(const QString &path, int width, int height, int bitsPerSample, void *destination);
