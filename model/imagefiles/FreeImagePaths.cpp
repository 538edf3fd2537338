// FreeImage I/O callbacks over Qt file devices.
#include "model/imagefiles/FreeImagePaths.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace
{
QIODevice *device(fi_handle handle)
{
    return static_cast<QIODevice *>(handle);
}

unsigned DLL_CALLCONV readProc(void *buffer, unsigned size, unsigned count, fi_handle handle)
{
    if (size == 0)
        return 0;
    const qint64 got = device(handle)->read(static_cast<char *>(buffer), (qint64)size * count);
    // FreeImage counts whole items, as fread does.
    return got <= 0 ? 0 : (unsigned)(got / size);
}

unsigned DLL_CALLCONV writeProc(void *buffer, unsigned size, unsigned count, fi_handle handle)
{
    if (size == 0)
        return 0;
    const qint64 put = device(handle)->write(static_cast<const char *>(buffer), (qint64)size * count);
    return put <= 0 ? 0 : (unsigned)(put / size);
}

int DLL_CALLCONV seekProc(fi_handle handle, long offset, int origin)
{
    QIODevice *d = device(handle);
    qint64 target = offset;
    if (origin == SEEK_CUR)
        target += d->pos();
    else if (origin == SEEK_END)
        target += d->size();
    if (target < 0)
        return -1;
    return d->seek(target) ? 0 : -1;
}

long DLL_CALLCONV tellProc(fi_handle handle)
{
    return (long)device(handle)->pos();
}

FreeImageIO qtFileIO()
{
    FreeImageIO io;
    io.read_proc = readProc;
    io.write_proc = writeProc;
    io.seek_proc = seekProc;
    io.tell_proc = tellProc;
    return io;
}
} // namespace

FIBITMAP *FiLoadU(FREE_IMAGE_FORMAT format, const QString &path, int flags)
{
    if (format == FIF_UNKNOWN || path.isEmpty())
        return nullptr;
    QFile file;
    if (!platform::OpenRegularFile(file, path))
        return nullptr;
    FreeImageIO io = qtFileIO();
    return FreeImage_LoadFromHandle(format, &io, static_cast<QIODevice *>(&file), flags);
}

bool FiSaveU(FREE_IMAGE_FORMAT format, FIBITMAP *bitmap, const QString &path, int flags)
{
    if (format == FIF_UNKNOWN || !bitmap || path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    FreeImageIO io = qtFileIO();
    if (!FreeImage_SaveToHandle(format, bitmap, &io, static_cast<QIODevice *>(&file), flags)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

FREE_IMAGE_FORMAT FiGetFileTypeU(const QString &path, int size)
{
    if (path.isEmpty())
        return FIF_UNKNOWN;
    QFile file;
    if (!platform::OpenRegularFile(file, path))
        return FIF_UNKNOWN;
    FreeImageIO io = qtFileIO();
    return FreeImage_GetFileTypeFromHandle(&io, static_cast<QIODevice *>(&file), size);
}

FREE_IMAGE_FORMAT FiGetFIFFromFilenameU(const QString &path)
{
    // Only the extension matters; UTF-8 keeps it intact whatever the rest holds.
    const QByteArray name = path.toUtf8();
    return FreeImage_GetFIFFromFilename(name.constData());
}
