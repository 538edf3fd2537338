#include "model/ExposureFileFormat.h"

#include "platform/RegularFile.h"

#include <QByteArray>
#include <QFile>

FREE_IMAGE_FORMAT ReadableFileFormat(const QByteArray &encodedPath)
{
    // FreeImage's path functions would open a FIFO and wait for a writer.
    if (!platform::IsRegularFile(QFile::decodeName(encodedPath)))
        return FIF_UNKNOWN;
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(encodedPath.constData(), 0);
    if (format == FIF_UNKNOWN)
        format = FreeImage_GetFIFFromFilename(encodedPath.constData());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return FIF_UNKNOWN;
    return format;
}
