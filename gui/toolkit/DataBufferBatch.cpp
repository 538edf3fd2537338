#include "gui/toolkit/DataBufferBatch.h"

#include "gui/toolkit/HelperExceptions.h"
#include "gui/toolkit/MainWindowServices.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>

namespace
{
// The most a deflate stream inflates to per byte of stream: at best a
// length and a distance code of one bit each copy 258 bytes.
constexpr int64_t kMaxInflation = 1032;

// The entry count when the five arrays describe the same entries, else 0.
int ConsistentCount(const SDataBufferBatch &batch)
{
    const qsizetype n = batch.m_Names.size();
    if (n <= 0 || batch.m_Buffers.size() != n || batch.m_Widths.size() != n || batch.m_Heights.size() != n ||
        batch.m_BytesPerPixel.size() != n)
        return 0;
    return static_cast<int>(n);
}
} // namespace

SDataBufferBatch::SDataBufferBatch() { Clear(); }

void SDataBufferBatch::Clear()
{
    m_Names.resize(0);
    m_Buffers.resize(0);
    m_Widths.resize(0);
    m_Heights.resize(0);
    m_BytesPerPixel.resize(0);
}

void SDataBufferBatch::Save() const { Transfer(&MainWindowServices::MT_SaveDataBuffer); }

void SDataBufferBatch::Load() const { Transfer(&MainWindowServices::MT_LoadDataBuffer); }

void SDataBufferBatch::Transfer(TransferFunction transfer) const
{
    const int n = ConsistentCount(*this);
    if (n == 0 || (MainWindowServices::Get().*transfer)(n, m_Names.constData(), m_Buffers.constData(),
                                                        m_Widths.constData(), m_Heights.constData(),
                                                        m_BytesPerPixel.constData()) != 0)
        throw Helper::CExceptionIOFailure();
}

EDataFiles CheckDataFiles(const QString &path, int64_t bytes)
{
    if (bytes <= 0 || path.isEmpty())
        return EDataFiles::eShort;
    const bool compressed = MP_UI_GetCompressData() != 0;
    int64_t held = 0;
    // Every chunk gives at least one byte, so the walk ends.
    for (int i = 0; held < bytes; ++i) {
        QFile chunk;
        const QString name = i == 0 ? path : path + QString::number(i);
        if (!platform::OpenRegularFile(chunk, name)) {
            // No further chunk where more bytes were due: the files are
            // short. Anything else in a chunk's place is no file of ours.
            const QFileInfo entry(name);
            return i > 0 && !entry.exists() && !entry.isSymLink() ? EDataFiles::eShort : EDataFiles::eNotAFile;
        }
        int64_t size = chunk.size();
        if (compressed) {
            // qCompress's form: the big-endian length of the data first.
            uchar head[4] = {};
            if (size < 5 || chunk.read(reinterpret_cast<char *>(head), 4) != 4)
                return EDataFiles::eShort;
            const int64_t announced =
                (int64_t(head[0]) << 24) | (int64_t(head[1]) << 16) | (int64_t(head[2]) << 8) | head[3];
            // A length the stream cannot inflate to is refused here, before
            // the loader zero-fills a buffer of that size for nothing.
            if (announced > (size - 4) * kMaxInflation)
                return EDataFiles::eShort;
            size = announced;
        }
        if (size <= 0)
            return EDataFiles::eShort;
        held += size;
    }
    return held == bytes ? EDataFiles::eHeld : EDataFiles::eShort;
}
