#include "model/ExposureFileFormat.h"

#include <QByteArray>

FREE_IMAGE_FORMAT ReadableFileFormat(const QByteArray &encodedPath)
{
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(encodedPath.constData(), 0);
    if (format == FIF_UNKNOWN)
        format = FreeImage_GetFIFFromFilename(encodedPath.constData());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return FIF_UNKNOWN;
    return format;
}
