// The writers a batch run hands its results to, called on the run's thread:
// by default the main window's result writer (RGB16 results, format by the
// path's ending) and its 32-bit writer (float RGB bitmaps). Tests install
// writers of their own in their place.
#pragma once

#include <QString>

#include <cstdint>

struct FIBITMAP;

class IBatchResultWriters
{
public:
    virtual ~IBatchResultWriters();

    // The installed writers, else the main window's.
    static IBatchResultWriters &Get();
    // Installs `writers` (not owned); null brings back the main window's.
    static void Install(IBatchResultWriters *writers);

    // Writes the RGB16 `image` with JPEG `quality`, no float data, the
    // metadata of `sourceImagePath` and no crop. True only when the file was
    // written.
    virtual bool WriteResultImage(const QString &path, const uint16_t *image, int quality, int width, int height,
                                  const QString &sourceImagePath) = 0;
    // Writes the caller's float RGB bitmap in the format its path's ending
    // names (".tif32" is stored as ".tif"). True only when written.
    virtual bool WriteHDRImage(const QString &path, FIBITMAP *bitmap) = 0;
};
