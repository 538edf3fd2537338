// FreeImage I/O callbacks over Qt file devices.
#include "model/imagefiles/FreeImagePaths.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// The device FreeImage reads, with a few two-byte fields of the stream shown
// as zeros: the file itself is never written.
struct SStream
{
    QIODevice *pDevice = nullptr;
    std::vector<qint64> aZeroedFields;
};

QIODevice *device(fi_handle handle)
{
    return static_cast<SStream *>(handle)->pDevice;
}

unsigned DLL_CALLCONV readProc(void *buffer, unsigned size, unsigned count, fi_handle handle)
{
    if (size == 0)
        return 0;
    SStream *stream = static_cast<SStream *>(handle);
    const qint64 from = stream->pDevice->pos();
    const qint64 got = stream->pDevice->read(static_cast<char *>(buffer), (qint64)size * count);
    if (got > 0)
        for (const qint64 at : stream->aZeroedFields) {
            const qint64 begin = std::max(from, at);
            const qint64 end = std::min(from + got, at + 2);
            if (begin < end)
                std::memset(static_cast<char *>(buffer) + (begin - from), 0, (size_t)(end - begin));
        }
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

quint64 readUnsigned(const uchar *bytes, int size, bool bigEndian)
{
    quint64 value = 0;
    for (int i = 0; i < size; ++i)
        value |= (quint64)bytes[bigEndian ? i : size - 1 - i] << (8 * (size - 1 - i));
    return value;
}

// FreeImage reads a TIFF's IPTC block (tag 33723) as if its count were in
// four-byte words, while the TIFF library counts it in bytes: it parses, and
// in a big-endian file byte-swaps in place, four times the block, past the end
// of the buffer holding it. It reads the tag in the first directory and in the
// thumbnail's, a sub-directory of the first (FreeImage's writer puts the block
// in both). Each such entry is shown to FreeImage with an invalid field type,
// which the TIFF library skips with a warning; the rest of the file reads as
// before, without IPTC tags. Returns the positions of those type fields.
std::vector<qint64> tiffIptcTypeFields(QIODevice &file)
{
    std::vector<qint64> fields;
    uchar header[16];
    if (file.read(reinterpret_cast<char *>(header), sizeof header) < 8)
        return fields;
    const bool bigEndian = header[0] == 'M' && header[1] == 'M';
    if (!bigEndian && !(header[0] == 'I' && header[1] == 'I'))
        return fields;
    const quint64 magic = readUnsigned(header + 2, 2, bigEndian);
    const bool big = magic == 43; // 64-bit offsets
    if (magic != 42 && !big)
        return fields;
    const int offsetSize = big ? 8 : 4;
    const int countSize = big ? 8 : 2;
    const int entrySize = big ? 20 : 12;
    const auto readAt = [&file](quint64 at, qint64 bytes) {
        return at <= (quint64)file.size() && file.seek((qint64)at) ? file.read(bytes) : QByteArray();
    };

    // Scans one directory; returns its sub-directories' offsets.
    const auto scan = [&](quint64 directory) {
        std::vector<quint64> subDirectories;
        if (directory < 8) // inside the header: no directory
            return subDirectories;
        const QByteArray countBytes = readAt(directory, countSize);
        if (countBytes.size() != countSize)
            return subDirectories;
        // A classic directory holds at most 65535 entries; a larger count in
        // a 64-bit one is not a file worth scanning.
        const quint64 entries = readUnsigned(reinterpret_cast<const uchar *>(countBytes.constData()), countSize, bigEndian);
        if (entries > 65535)
            return subDirectories;
        const QByteArray table = file.read((qint64)entries * entrySize);
        const auto *bytes = reinterpret_cast<const uchar *>(table.constData());
        for (qint64 at = 0; at + entrySize <= table.size(); at += entrySize) {
            const quint64 tag = readUnsigned(bytes + at, 2, bigEndian);
            if (tag == 33723) {
                fields.push_back((qint64)directory + countSize + at + 2);
            } else if (tag == 330) { // sub-directories: LONG or IFD, LONG8 or IFD8
                const quint64 type = readUnsigned(bytes + at + 2, 2, bigEndian);
                const int size = type == 16 || type == 18 ? 8 : 4;
                const quint64 count = std::min<quint64>(readUnsigned(bytes + at + 4, offsetSize, bigEndian), 4);
                const uchar *value = bytes + at + 4 + offsetSize;
                QByteArray outside;
                if (count * size > (quint64)offsetSize) {
                    outside = readAt(readUnsigned(value, offsetSize, bigEndian), (qint64)(count * size));
                    if ((quint64)outside.size() != count * size)
                        continue;
                    value = reinterpret_cast<const uchar *>(outside.constData());
                }
                for (quint64 i = 0; i < count; ++i)
                    subDirectories.push_back(readUnsigned(value + i * size, size, bigEndian));
            }
        }
        return subDirectories;
    };
    for (const quint64 sub : scan(readUnsigned(header + (big ? 8 : 4), offsetSize, bigEndian)))
        scan(sub);
    return fields;
}
} // namespace

FIBITMAP *FiLoadU(FREE_IMAGE_FORMAT format, const QString &path, int flags)
{
    if (format == FIF_UNKNOWN || path.isEmpty())
        return nullptr;
    QFile file;
    if (!platform::OpenRegularFile(file, path))
        return nullptr;
    SStream stream{&file, {}};
    if (format == FIF_TIFF) {
        stream.aZeroedFields = tiffIptcTypeFields(file);
        if (!file.seek(0))
            return nullptr;
    }
    FreeImageIO io = qtFileIO();
    return FreeImage_LoadFromHandle(format, &io, &stream, flags);
}

bool FiSaveU(FREE_IMAGE_FORMAT format, FIBITMAP *bitmap, const QString &path, int flags)
{
    if (format == FIF_UNKNOWN || !bitmap || path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    SStream stream{&file, {}};
    FreeImageIO io = qtFileIO();
    if (!FreeImage_SaveToHandle(format, bitmap, &io, &stream, flags)) {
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
    SStream stream{&file, {}};
    FreeImageIO io = qtFileIO();
    return FreeImage_GetFileTypeFromHandle(&io, &stream, size);
}

FREE_IMAGE_FORMAT FiGetFIFFromFilenameU(const QString &path)
{
    // Only the extension matters; UTF-8 keeps it intact whatever the rest holds.
    const QByteArray name = path.toUtf8();
    return FreeImage_GetFIFFromFilename(name.constData());
}
