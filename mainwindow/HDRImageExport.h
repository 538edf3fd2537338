// The writers beside the main result writer: floating-point results in the
// four high-dynamic-range formats (batch processing) and single exposures
// with an alpha channel and the master file's metadata (the exposure-series
// export). Both report through the progress service and answer whether they
// wrote the file.
#pragma once

#include <FreeImage.h>

#include <QString>

#include <cstdint>

// The high-dynamic-range format a path names by its ending (lower-cased):
// ".hdr", ".exr" (half floats, no compression), ".tif32" (LZW float TIFF
// written as ".tif") and ".pfm". False for any other ending.
struct SHDRFileFormat
{
    FREE_IMAGE_FORMAT format = FIF_UNKNOWN;
    int flags = 0;
    QString path;     // where the file goes
    QString sentence; // "wird als ... gespeichert.", translated
};
bool HDRFileFormatForPath(const QString &path, SHDRFileFormat &format);

// Writes an RGBF bitmap owned by the caller; any thread.
bool WriteHDRImage(const QString &path, FIBITMAP *image);

// The alpha of an exposure pixel: luminance plus weight, formed in integers
// and limited to 0..65535.
uint16_t ExposureAlpha(uint16_t luminance, int16_t weight);

// Writes one RGB16 exposure: ".tif" as 8-bit BGRA, ".tiff" as RGBA16, rows
// top first; the alpha from the luminance and weight maps with `withAlpha`,
// opaque without. The master file's metadata and resolution are copied when
// it can be read. GUI thread.
bool WriteExposureImage(const QString &path, const uint16_t *image, const uint16_t *luminance, const int16_t *weight,
                        int width, int height, bool withAlpha, const QString &masterPath);
