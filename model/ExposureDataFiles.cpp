// Data blocks as chunk files, and an exposure's two data files.
#include "model/ExposureDataFiles.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/Options.h"
#include "model/AlignmentThread.h"
#include "model/Exposure.h"
#include "platform/RegularFile.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cstring>

#include <zlib.h>

namespace
{
int64_t PlainWrite(QIODevice &file, const char *data, int64_t size)
{
    return int64_t(file.write(data, qint64(size)));
}

std::atomic<DataChunkWriteFunction> g_WriteFunction{&PlainWrite};

// Chunk 0 is the path itself, chunk i the path with i appended.
QString ChunkPath(const QString &path, int index)
{
    return index == 0 ? path : path + QString::number(index);
}

// The most a compressed chunk of `remaining` bytes can take: zlib's stored
// blocks add a few bytes per 16 KiB, qCompress four for the length.
int64_t CompressedLimit(int64_t remaining)
{
    return remaining + remaining / 1000 + 1024;
}

// Inflates qCompress's zlib stream (after its four length bytes) straight
// into `out`, which takes exactly `expected` bytes. qUncompress would grow its
// own buffer for as long as the stream goes on, so a small file could make it
// allocate gigabytes before the length is compared; here a stream that holds
// more (or less) than expected is refused once `out` is full.
bool InflateInto(const QByteArray &packed, uint8_t *out, int64_t expected)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData() + 4));
    stream.avail_in = uInt(packed.size() - 4);
    stream.next_out = out;
    stream.avail_out = uInt(expected);
    const int result = inflate(&stream, Z_FINISH);
    const bool complete = result == Z_STREAM_END && int64_t(stream.total_out) == expected;
    inflateEnd(&stream);
    return complete;
}

// Reads one chunk into `out`; the number of bytes it gave, 0 for a chunk
// that is missing, empty, not a regular file, does not decompress or holds
// more than `remaining`. A compressed chunk that fails may have written part
// of its bytes.
int64_t ReadChunk(const QString &name, uint8_t *out, int64_t remaining, bool compressed)
{
    QFile file;
    if (!platform::OpenRegularFile(file, name))
        return 0;
    const int64_t size = file.size();
    if (size <= 0)
        return 0;
    if (!compressed) {
        if (size > remaining)
            return 0;
        return file.read(reinterpret_cast<char *>(out), size) == size ? size : 0;
    }
    if (size < 5 || size > CompressedLimit(remaining))
        return 0;
    const QByteArray packed = file.readAll();
    if (packed.size() != size)
        return 0;
    // qCompress's form starts with the big-endian length of the data; it is
    // checked before qUncompress would allocate that much.
    const auto *head = reinterpret_cast<const uint8_t *>(packed.constData());
    const int64_t expected = (int64_t(head[0]) << 24) | (int64_t(head[1]) << 16) | (int64_t(head[2]) << 8) | head[3];
    if (expected <= 0 || expected > remaining)
        return 0;
    return InflateInto(packed, out, expected) ? expected : 0;
}
} // namespace

void SetDataChunkWriteFunction(DataChunkWriteFunction function)
{
    g_WriteFunction = function ? function : &PlainWrite;
}

int WriteDataChunk(const uint8_t *data, int64_t offset, int64_t length, const QString &path)
{
    if (offset < 0 || length < 0 || length > kDataChunkLimit || (!data && length > 0))
        return 1;
    const char *bytes = reinterpret_cast<const char *>(data) + offset;
    QByteArray packed;
    if (MP_UI_GetCompressData()) {
        packed = qCompress(reinterpret_cast<const uchar *>(bytes), qsizetype(length), MP_UI_GetCompressionLevel());
        if (packed.isEmpty())
            return 1;
        bytes = packed.constData();
        length = packed.size();
    }
    // A temporary file moved into place: a failed write keeps the old chunk
    // instead of leaving half of one under its name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    if (length > 0 && g_WriteFunction.load()(file, bytes, length) != length) {
        file.cancelWriting();
        file.commit();
        return 1;
    }
    return file.commit() ? 0 : 1;
}

int WriteDataBlock(const uint8_t *data, int64_t length, const QString &path)
{
    if (length < 0 || (!data && length > 0))
        return 1;
    if (length == 0)
        return WriteDataChunk(data, 0, 0, path);
    // 1. One chunk after another.
    if (!IOptions::Get().Bool(QStringLiteral("compression/multithreadcompression"))) {
        int result = 0;
        int64_t offset = 0;
        for (int i = 0; offset < length; ++i) {
            const int64_t n = std::min(length - offset, kDataChunkLimit);
            result |= WriteDataChunk(data, offset, n, ChunkPath(path, i));
            offset += n;
        }
        return result ? 1 : 0;
    }
    // 2. Up to eight chunks compressed at once, each on its own worker.
    const int d = std::clamp(MP_UI_GetThreadCount(), 1, 8);
    const int64_t size = std::max<int64_t>(1, int64_t((double)(d - 1 + length) / d));
    CAlignmentThreadPool pool;
    pool.Init(d);
    int64_t offset = 0;
    for (int i = 0; offset < length; ++i) {
        const int64_t n = std::min({length - offset, size, kDataChunkLimit});
        CAlignmentThread *thread = pool.AddThread(kTaskWriteChunk);
        thread->m_pData = const_cast<uint8_t *>(data);
        thread->m_iOffset = offset;
        thread->m_iLength = n;
        thread->m_strFile = ChunkPath(path, i);
        offset += n;
    }
    pool.RunAll();
    int result = 0;
    for (const CAlignmentThread *thread : pool.m_vecThreads)
        if (thread->m_iResult != 0)
            result = 1;
    return result;
}

bool ReadDataBlock(uint8_t *buffer, int64_t length, const QString &path)
{
    if (length < 0 || (!buffer && length > 0))
        return false;
    const bool compressed = MP_UI_GetCompressData() != 0;
    int64_t offset = 0;
    // Every chunk gives at least one byte, so the walk ends.
    for (int i = 0; offset < length; ++i) {
        const int64_t n = ReadChunk(ChunkPath(path, i), buffer + offset, length - offset, compressed);
        if (n <= 0)
            return false;
        offset += n;
    }
    return true;
}

int WriteExposureDataFiles(CExposure &exposure, const QString &imagePath, const QString &weightPath)
{
    const uint64_t pixels = ExposurePixelCount(exposure.m_iWidth, exposure.m_iHeight);
    int result = 0;
    // 1. A synthetic exposure is made again from the master after loading.
    if (!exposure.m_bSynthetic) {
        if (!exposure.m_pImage || pixels == 0)
            result |= 1;
        else if (MP_UI_GetCompressData())
            result |= WriteEncodedImage(exposure.m_pImage, (int)exposure.m_iWidth, (int)exposure.m_iHeight,
                                        MainWindowServices::Get().saveMode(), imagePath);
        else
            result |= WriteDataBlock(reinterpret_cast<const uint8_t *>(exposure.m_pImage), int64_t(pixels * 6),
                                     imagePath);
    }
    // 2.
    if (!exposure.m_pWeightMap || pixels == 0)
        result |= 1;
    else
        result |= WriteDataBlock(reinterpret_cast<const uint8_t *>(exposure.m_pWeightMap), int64_t(pixels * 2),
                                 weightPath);
    return result;
}

bool ReadExposureDataFiles(CExposure &exposure, const QString &imagePath, const QString &weightPath)
{
    const uint64_t pixels = ExposurePixelCount(exposure.m_iWidth, exposure.m_iHeight);
    if (pixels == 0)
        return false;
    bool ok = true;
    // 1.
    if (!exposure.m_bSynthetic) {
        ok = exposure.m_pImage &&
             ReadDataBlock(reinterpret_cast<uint8_t *>(exposure.m_pImage), int64_t(pixels * 6), imagePath);
        if (ok && MP_UI_GetCompressData())
            ok = DecodeExposureImage(exposure.m_pImage, (int)exposure.m_iWidth, (int)exposure.m_iHeight,
                                     MainWindowServices::Get().saveMode());
    }
    // 2.
    const bool weights = exposure.m_pWeightMap &&
                         ReadDataBlock(reinterpret_cast<uint8_t *>(exposure.m_pWeightMap), int64_t(pixels * 2),
                                       weightPath);
    return ok && weights;
}
