// Files a user or an attacker can hand the model: a FIFO where a data chunk
// or an image should be, a compressed chunk that inflates a thousand-fold,
// and a TIFF of 32-bit integers. Each must fail at once, change nothing and
// allocate no more than the file's own size.
#include "model/imagefiles/FreeImagePaths.h"
#include "model/imagefiles/ImageFileLoad.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "model/ExposureDataFiles.h"
#include "model/ExposureFileFormat.h"
#include "model/ImageLoader.h"
#include "model/imagefiles/RAWLoadSettings.h"
#include "tests/model/ExposureFixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

#include <functional>
#include <vector>

namespace HostileFiles_test
{
using namespace exposuretest;

namespace
{

// Peak resident memory of the process so far, in megabytes.
long PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// qCompress's form (big-endian length, then a zlib stream) of `inflated`
// zero bytes that announces only `announced` bytes. Deflated from a small
// buffer again and again, so making it needs no memory of its own size.
QByteArray ZeroBomb(int64_t inflated, uint32_t announced)
{
    QByteArray packed(4, '\0');
    packed[0] = char(announced >> 24), packed[1] = char(announced >> 16);
    packed[2] = char(announced >> 8), packed[3] = char(announced);
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, Z_BEST_COMPRESSION), Z_OK);
    std::vector<Bytef> zeros(1 << 20, 0), out(1 << 16);
    for (int64_t done = 0; done < inflated || stream.avail_in > 0;) {
        if (stream.avail_in == 0) {
            const int64_t n = std::min<int64_t>(int64_t(zeros.size()), inflated - done);
            stream.next_in = zeros.data();
            stream.avail_in = uInt(n);
            done += n;
        }
        stream.next_out = out.data();
        stream.avail_out = uInt(out.size());
        deflate(&stream, Z_NO_FLUSH);
        packed.append(reinterpret_cast<const char *>(out.data()), qsizetype(out.size() - stream.avail_out));
    }
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = out.data();
        stream.avail_out = uInt(out.size());
        result = deflate(&stream, Z_FINISH);
        packed.append(reinterpret_cast<const char *>(out.data()), qsizetype(out.size() - stream.avail_out));
    }
    deflateEnd(&stream);
    return packed;
}

class HostileFiles : public ExposureTest
{
protected:
    void SetUp() override
    {
        ExposureTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_iCompress = MP_UI_GetCompressData();
    }
    void TearDown() override
    {
        MP_UI_SetCompressData(m_iCompress);
        ExposureTest::TearDown();
    }
    QString Fifo(const char *name) const
    {
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0) << name;
        return path;
    }
    QString Put(const char *name, const QByteArray &bytes) const
    {
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir m_folder;
    int m_iCompress = 0;
};

} // namespace

TEST_F(HostileFiles, EachFailsAtOnceAndChangesNothing)
{
    // 600 MB of zeros in 0.6 MB, announcing the 4096 bytes the reader expects.
    const QByteArray bomb = ZeroBomb(int64_t(600) << 20, 4096);
    ASSERT_LT(bomb.size(), 1 << 20);

    // A 32-bit integer TIFF: FreeImage opens it, but it is no picture.
    FIBITMAP *integers = FreeImage_AllocateT(FIT_INT32, 8, 8);
    const QString tiff = m_folder.filePath("integers.tif");
    ASSERT_TRUE(FiSaveU(FIF_TIFF, integers, tiff, 0));
    FreeImage_Unload(integers);

    const QString fifoChunk = Fifo("CMap0000.dat");
    const QString fifoImage = Fifo("picture.jpg");
    const QString bombChunk = Put("MWMap0000.dat", bomb);

    // Each case fills `out` (4096 bytes of 0x5A before it runs) or leaves it.
    std::vector<uint8_t> out;
    struct Case { const char *why; std::function<bool()> fails; };
    const Case cases[] = {
        {"FIFO chunk, raw", [&] { MP_UI_SetCompressData(0); return !ReadDataBlock(out.data(), 4096, fifoChunk); }},
        {"FIFO chunk, compressed",
         [&] { MP_UI_SetCompressData(1); return !ReadDataBlock(out.data(), 4096, fifoChunk); }},
        {"chunk bomb", [&] { MP_UI_SetCompressData(1); return !ReadDataBlock(out.data(), 4096, bombChunk); }},
        {"FIFO .jpg: file type", [&] { return FiGetFileTypeU(fifoImage, 0) == FIF_UNKNOWN; }},
        {"FIFO .jpg: load", [&] { return FiLoadU(FIF_JPEG, fifoImage, 0) == nullptr; }},
        {"FIFO .jpg: 8-bit path format",
         [&] { return ReadableFileFormat(QFile::encodeName(fifoImage)) == FIF_UNKNOWN; }},
        {"FIFO .jpg: any format", [&] { return LoadImageToFiBitmap(fifoImage, nullptr, SRAWLoadSettings()) == nullptr; }},
        {"FIFO .jpg: parallel loader",
         [&] {
             CImageLoader loader{SRAWLoadSettings()};
             loader.AddFile(fifoImage, true);
             loader.AddFile(fifoImage, false);
             loader.Run();
             return loader.m_vBitmaps == std::vector<FIBITMAP *>{nullptr, nullptr};
         }},
        {"int32 TIFF into an image",
         [&] { return LoadImageWithProgress(tiff, 8, 8, reinterpret_cast<uint16_t *>(out.data()), nullptr, nullptr,
                                            false) == -1; }},
        {"int32 TIFF rescaled into an image",
         [&] { return LoadImageWithProgress(tiff, 4, 4, reinterpret_cast<uint16_t *>(out.data()), nullptr, nullptr,
                                            false) == -1; }},
        {"int32 TIFF into a mask",
         [&] { return LoadImageToMask(tiff, 8, 8, reinterpret_cast<uint16_t *>(out.data())) == -1; }},
    };
    for (const Case &c : cases) {
        out.assign(4096, 0x5A);
        const long peak = PeakMegabytes();
        EXPECT_TRUE(c.fails()) << c.why;
        // The bomb must not be inflated into memory of its own first.
        EXPECT_LT(PeakMegabytes() - peak, 64) << c.why;
        // The data reader may have written part of a refused chunk; every
        // other reader leaves its destination alone.
        if (c.why != std::string("chunk bomb")) {
            EXPECT_EQ(out, std::vector<uint8_t>(4096, 0x5A)) << c.why;
        }
    }
}

} // namespace HostileFiles_test
