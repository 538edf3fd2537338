// Chunk files of a data block, the storage transform of an exposure image and
// an exposure's two data files.
#include "model/ExposureDataFiles.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/Options.h"
#include "model/Exposure.h"
#include "tests/model/ExposureFixtures.h"
#include "tests/support/NothrowAllocations.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <numeric>
#include <vector>

namespace ExposureDataFiles_test
{
using namespace exposuretest;

namespace
{

// Round trips between memory and disk are tested here: a byte block cut into numbered chunk files,
// 16-bit RGB images encoded and decoded in place, and an exposure saved and loaded again.
// CChunkOptions and the thread count together decide how many chunks a block write makes, so both
// are set before writing. Thread count, compression setting and chunk write function are shared by
// the whole process, which is why DataFilesTest saves the first two and resets the third around
// its tests.
class CChunkOptions : public IOptions
{
public:
    explicit CChunkOptions(bool multithreaded) : m_bMultithreaded(multithreaded) { IOptions::Install(this); }
    // Clears the installed pointer and does not bring back an earlier one, so two of these must
    // not overlap. In a loop each dies at the end of its pass, before the next is built.
    ~CChunkOptions() override { IOptions::Install(nullptr); }
    QVariant Value(const QString &key) const override
    {
        return key == QLatin1String("compression/multithreadcompression") ? QVariant(m_bMultithreaded)
                                                                           : OptionsDefault(key);
    }

private:
    bool m_bMultithreaded;
};

// Engine settings the data files read, restored afterwards.
class DataFilesTest : public ::testing::Test
{
protected:
    // The settings are saved before the folder check because googletest runs TearDown even after a
    // fatal failure in SetUp; otherwise the member defaults would be written back.
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        m_iThreads = MP_UI_GetThreadCount();
        m_iCompress = MP_UI_GetCompressData();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        MP_UI_SetThreadCount(m_iThreads);
        MP_UI_SetCompressData(m_iCompress);
        SetDataChunkWriteFunction(nullptr);
    }
    QString Path(const QString &name) const { return folder.filePath(name); }
    // Gives an empty array both for an empty file and for one that cannot be opened, so it can
    // prove content but not existence.
    static QByteArray Contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void Put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static std::vector<uint8_t> Pattern(size_t n)
    {
        std::vector<uint8_t> bytes(n);
        // 31 is odd, so i * 31 takes 256 different byte values before repeating. The 100 bytes
        // used here all differ (byte 9 is 279 - 256 = 23), and a chunk read back to the wrong
        // offset shows.
        for (size_t i = 0; i < n; ++i)
            bytes[i] = uint8_t(i * 31 + i / 251);
        return bytes;
    }

    QTemporaryDir folder;
    int m_iThreads = 1;
    int m_iCompress = 1;
};

TEST_F(DataFilesTest, ABlockIsCutIntoChunkFiles)
{
    const std::vector<uint8_t> data = Pattern(100);
    const struct
    {
        const char *why;
        bool multithreaded;
        int threads;
        std::vector<int> sizes;
    } cases[] = {
        {"eight workers: seven of 13 bytes and one of 9", true, 8, {13, 13, 13, 13, 13, 13, 13, 9}},
        {"more threads still give eight", true, 32, {13, 13, 13, 13, 13, 13, 13, 9}},
        {"three threads", true, 3, {34, 34, 32}},
        {"one after another: one chunk", false, 8, {100}},
    };
    // Without compression a file is as long as its share of the block, which the size checks need.
    MP_UI_SetCompressData(0);
    int run = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        CChunkOptions options(c.multithreaded);
        MP_UI_SetThreadCount(c.threads);
        // A new name per pass keeps earlier chunk files out of the way: leftovers of an
        // eight-chunk pass would break the check that a three-chunk write leaves no file with
        // suffix 3.
        const QString path = Path(QStringLiteral("Block%1.dat").arg(run++));
        ASSERT_EQ(WriteDataBlock(data.data(), 100, path), 0);
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            const QString chunk = i == 0 ? path : path + QString::number(i);
            EXPECT_EQ(QFileInfo(chunk).size(), c.sizes[i]) << i;
        }
        EXPECT_FALSE(QFileInfo::exists(path + QString::number(c.sizes.size())));
        std::vector<uint8_t> back(100, 0);
        ASSERT_TRUE(ReadDataBlock(back.data(), 100, path));
        EXPECT_EQ(back, data);
    }
}

TEST_F(DataFilesTest, CompressedChunksReadBack)
{
    MP_UI_SetCompressData(1);
    MP_UI_SetThreadCount(4);
    CChunkOptions options(true);
    std::vector<uint8_t> data(200000);
    // Runs of 100 equal bytes compress well. Four threads give chunks of 200000 / 4 = 50000 bytes,
    // and the last of them has suffix 3.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t((i / 100) & 0xFF);
    const QString path = Path(QStringLiteral("Packed.dat"));
    ASSERT_EQ(WriteDataBlock(data.data(), int64_t(data.size()), path), 0);
    EXPECT_LT(QFileInfo(path).size(), 50000 / 2) << "each chunk is compressed";
    EXPECT_TRUE(QFileInfo::exists(path + "3"));
    std::vector<uint8_t> back(data.size());
    ASSERT_TRUE(ReadDataBlock(back.data(), int64_t(back.size()), path));
    EXPECT_EQ(back, data);
}

TEST_F(DataFilesTest, TheReaderStopsAtABadChunkWithoutOverrun)
{
    // With eight threads the chunks start 13 bytes apart, so the one with suffix 7 starts at 91
    // and has room for 9 bytes. Forty bytes there would end at 131, well inside the guard area.
    MP_UI_SetThreadCount(8);
    CChunkOptions options(true);
    const std::vector<uint8_t> data = Pattern(100);
    const QString path = Path(QStringLiteral("Read.dat"));
    const struct
    {
        const char *why;
        // Compressed chunks start with the four-byte big-endian length that qCompress writes. The
        // garbage chunk announces 13, the right size for its place, so only its payload is bad.
        bool compressed;
        std::function<void()> spoil;
    } cases[] = {
        {"a missing chunk", false, [&] { QFile::remove(path + "3"); }},
        {"an empty chunk", false, [&] { Put(path + "2", QByteArray()); }},
        {"the last chunk too long", false, [&] { Put(path + "7", QByteArray(40, 'x')); }},
        {"the first chunk holds everything and more", false, [&] { Put(path, QByteArray(120, 'x')); }},
        {"a chunk that does not decompress", true, [&] { Put(path + "1", QByteArray("\0\0\0\x0dgarbage!", 11)); }},
        {"a length beyond the block", true, [&] { Put(path + "7", qCompress(QByteArray(200, 'y'))); }},
        {"a huge announced length", true, [&] { Put(path, QByteArray("\x7f\xff\xff\xff\x78\x9c", 6)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        MP_UI_SetCompressData(c.compressed ? 1 : 0);
        // Writing the whole block again mends the damage of the previous case, so exactly one
        // chunk is bad when the reader runs.
        ASSERT_EQ(WriteDataBlock(data.data(), 100, path), 0);
        c.spoil();
        // Guard bytes after the block catch any write past its length.
        std::vector<uint8_t> back(100 + 64, 0xAB);
        EXPECT_FALSE(ReadDataBlock(back.data(), 100, path));
        // The first 100 bytes are not compared: chunks read before the bad one may already be
        // there, so a caller cannot rely on the buffer after a false result.
        EXPECT_EQ(std::vector<uint8_t>(back.begin() + 100, back.end()), std::vector<uint8_t>(64, 0xAB));
    }
}

TEST_F(DataFilesTest, WriteFailures)
{
    MP_UI_SetCompressData(0);
    MP_UI_SetThreadCount(8);
    CChunkOptions options(true);
    const std::vector<uint8_t> data = Pattern(100);

    // A folder that does not exist: nothing can be opened.
    EXPECT_EQ(WriteDataChunk(data.data(), 0, 100, Path("missing/Chunk.dat")), 1);
    // Eight chunks fail here and the result is still 1, so it is a failure flag and not a count.
    EXPECT_EQ(WriteDataBlock(data.data(), 100, Path("missing/Block.dat")), 1);

    // Bytes lost after the file was opened: reported, the old file kept.
    const QString path = Path(QStringLiteral("Short.dat"));
    Put(path, QByteArray("old"));
    // The replacement returns the smaller count it wrote, so the loss shows as 99 where 100 was
    // asked for.
    SetDataChunkWriteFunction([](QIODevice &file, const char *bytes, int64_t size) -> int64_t {
        return file.write(bytes, size - 1);
    });
    EXPECT_EQ(WriteDataChunk(data.data(), 0, 100, path), 1);
    EXPECT_EQ(Contents(path), QByteArray("old"));
    EXPECT_EQ(WriteDataBlock(data.data(), 100, path), 1);
    // Reset before the empty block, since with a size of 0 the replacement would ask the device to
    // write -1 bytes.
    SetDataChunkWriteFunction(nullptr);

    // An empty block is one empty chunk and counts as written.
    const QString empty = Path(QStringLiteral("Empty.dat"));
    EXPECT_EQ(WriteDataBlock(data.data(), 0, empty), 0);
    EXPECT_TRUE(QFileInfo::exists(empty));
    EXPECT_EQ(QFileInfo(empty).size(), 0);
    EXPECT_TRUE(ReadDataBlock(nullptr, 0, empty));
}

// --- Storage transform ------------------------------------------------------

std::vector<uint16_t> Gradient(int w, int h)
{
    // The largest image used, 37 x 133, peaks at 2000 + 10800 + 22440 + 10000 + 6 = 45246, so no
    // sample wraps in 16 bits. The channels lie 5000 apart, which makes swapped planes visible.
    std::vector<uint16_t> image(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t(2000 + 300 * x + 170 * y + 5000 * c + (x * y) % 7);
    return image;
}

TEST(StorageTransform, AConstantWhiteBlock)
{
    const std::vector<uint16_t> white(64, 65535);
    std::vector<uint16_t> coefficients(64, 1);
    ForwardDct8x8(white.data(), coefficients.data(), 8, 8);
    // 32767 stands for a coefficient of zero. A constant block has nothing beyond its first
    // coefficient, so the other 63 sit exactly there and the first lies 8192 above.
    EXPECT_EQ(coefficients[0], 40959);
    for (size_t i = 1; i < 64; ++i)
        EXPECT_EQ(coefficients[i], 32767) << i;
    std::vector<uint16_t> back(64, 1);
    InverseDct8x8(coefficients.data(), back.data(), 8, 8);
    EXPECT_EQ(back, white);
}

TEST(StorageTransform, HalvedDifferencesKeepTheFirstSamplesLowestBit)
{
    // Mode 3 (differences, then byte planes): one row, three pixels.
    std::vector<uint16_t> row = {1000, 1000, 1000, 1001, 1001, 1001, 1003, 1003, 1003};
    // Halving drops the odd part of a difference: 1001 - 1000 = 1 becomes 0 and comes back as
    // 1000, while 1003 comes back as 1002. The results share the parity of the first sample.
    ASSERT_TRUE(EncodeExposureImage(row.data(), 3, 1, 3));
    ASSERT_TRUE(DecodeExposureImage(row.data(), 3, 1, 3));
    EXPECT_EQ(row, (std::vector<uint16_t>{1000, 1000, 1000, 1000, 1000, 1000, 1002, 1002, 1002}));
}

TEST(StorageTransform, ZigzagRegroupingOfA13By10Image)
{
    // One full 8 x 8 block, 5 columns beside it and 2 rows below: the three storage areas hold 64
    // + 40 + 26 = 130 values per plane.
    const int w = 13, h = 10;
    const std::vector<uint16_t> image = Gradient(w, h);
    std::vector<uint16_t> encoded = image;
    ASSERT_TRUE(EncodeExposureImage(encoded.data(), w, h, 8));
    const size_t plane = size_t(w) * size_t(h);
    // Zigzag (row, column) of the first coefficients.
    const int zigzag[][2] = {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {1, 1}, {0, 2}, {0, 3}, {1, 2}};
    for (size_t p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        std::vector<uint16_t> planar(plane), dct(plane, 0);
        for (size_t i = 0; i < plane; ++i)
            planar[i] = image[i * 3 + p];
        // The transform leaves coefficients at their block positions in an array as wide as the
        // image, while the encoder packs them in zigzag order: stored value 3 is (2, 0), found at
        // dct[2 * 13] = dct[26].
        ForwardDct8x8(planar.data(), dct.data(), w, h);
        const uint16_t *stored = encoded.data() + p * plane;
        for (size_t z = 0; z < 8; ++z)
            EXPECT_EQ(stored[z], dct[size_t(zigzag[z][0]) * w + size_t(zigzag[z][1])]) << z;
        // Then 40 values: rows 0..7 of columns 8..12; then rows 8 and 9 whole.
        size_t n = 64;
        for (size_t y = 0; y < 8; ++y)
            for (size_t x = 8; x < 13; ++x)
                EXPECT_EQ(stored[n++], planar[y * w + x]);
        for (size_t y = 8; y < 10; ++y)
            for (size_t x = 0; x < 13; ++x)
                EXPECT_EQ(stored[n++], planar[y * w + x]);
        EXPECT_EQ(n, 130u);
    }
    // Decoding gives the picture back within the quantisation; the pixels
    // outside the block come back exactly.
    ASSERT_TRUE(DecodeExposureImage(encoded.data(), w, h, 8));
    int worst = 0;
    for (size_t i = 0; i < encoded.size(); ++i)
        worst = std::max(worst, std::abs(int(encoded[i]) - int(image[i])));
    EXPECT_LE(worst, 64);
    EXPECT_EQ(encoded[(9 * 13 + 12) * 3], image[(9 * 13 + 12) * 3]);
}

TEST(StorageTransform, ImagesWithoutAFullBlockAreStoredAsPlanes)
{
    for (const int mode : {4, 8}) {
        // With one side below 8 nothing can be transformed, only regrouped: in the 7 x 20 image
        // the green sample of pixel 10 moves from index 31 to 140 + 10 = 150.
        for (const auto &[w, h] : {std::pair{7, 20}, std::pair{20, 7}}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << w << " x " << h);
            const std::vector<uint16_t> image = Gradient(w, h);
            std::vector<uint16_t> encoded = image;
            ASSERT_TRUE(EncodeExposureImage(encoded.data(), w, h, mode));
            const size_t plane = size_t(w) * size_t(h);
            for (size_t i = 0; i < plane; ++i)
                for (size_t p = 0; p < 3; ++p)
                    ASSERT_EQ(encoded[p * plane + i], image[i * 3 + p]);
            ASSERT_TRUE(DecodeExposureImage(encoded.data(), w, h, mode));
            EXPECT_EQ(encoded, image);
        }
    }
}

TEST(StorageTransform, ExactModesAndAFailedWorkBuffer)
{
    const std::vector<uint16_t> image = Gradient(17, 9);
    for (const int mode : {0, 1}) {
        std::vector<uint16_t> copy = image;
        ASSERT_TRUE(EncodeExposureImage(copy.data(), 17, 9, mode));
        ASSERT_TRUE(DecodeExposureImage(copy.data(), 17, 9, mode));
        EXPECT_EQ(copy, image) << mode;
    }
    std::vector<uint16_t> copy = image;
    // Created after the loop and the copy, so the exact modes still get their memory. A refused
    // work buffer must stop the encoder before it touches the picture.
    testalloc::FailNothrowArrays fail(0);
    EXPECT_FALSE(EncodeExposureImage(copy.data(), 17, 9, 8)) << "never written half transformed";
    EXPECT_EQ(copy, image);
}

// --- An exposure's data files -----------------------------------------------

class ExposureFilesTest : public ExposureTest
{
protected:
    void SetUp() override
    {
        // The base SetUp turns preview mode on, so it has to run before the line that turns it
        // off; the base TearDown turns it on again.
        ExposureTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        m_iCompress = MP_UI_GetCompressData();
        MP_UI_SetCompressData(1);
        RuntimeOptions::Instance().m_bPreviewMode = false;
    }
    void TearDown() override
    {
        MP_UI_SetCompressData(m_iCompress);
        ExposureTest::TearDown();
    }
    QTemporaryDir folder;
    int m_iCompress = 1;
};

TEST_F(ExposureFilesTest, MemoryHoldsWhatTheFileGivesBack)
{
    CExposure saved;
    Prepare(saved, 40, 24, NoCorrections());
    for (size_t i = 0; i < 40 * 24; ++i)
        saved.m_pWeightMap[i] = int16_t(i * 3 - 1000);
    const QString image = folder.filePath("CMap0000.dat"), weights = folder.filePath("MWMap0000.dat");
    ASSERT_EQ(WriteExposureDataFiles(saved, image, weights), 0);

    CExposure loaded;
    // A base of 20000 instead of 1000 gives the target other pixels at the same size, so a match
    // after reading must come from the file.
    Prepare(loaded, 40, 24, NoCorrections(), -1.0f, 20000);
    ASSERT_TRUE(ReadExposureDataFiles(loaded, image, weights));
    // The saved exposure is compared as it stands after the write, so a lossy transform passes
    // only if saving also leaves the decoded values in memory.
    EXPECT_TRUE(std::equal(saved.m_pImage, saved.m_pImage + 40 * 24 * 3, loaded.m_pImage));
    EXPECT_TRUE(std::equal(saved.m_pWeightMap, saved.m_pWeightMap + 40 * 24, loaded.m_pWeightMap));

    // A second save writes the same file again.
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    ASSERT_EQ(WriteExposureDataFiles(saved, image, weights), 0);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);

    // A synthetic exposure has only its weight map stored.
    const QString image1 = folder.filePath("CMap0001.dat"), weights1 = folder.filePath("MWMap0001.dat");
    saved.m_bSynthetic = true;
    ASSERT_EQ(WriteExposureDataFiles(saved, image1, weights1), 0);
    EXPECT_FALSE(QFileInfo::exists(image1));
    EXPECT_TRUE(QFileInfo::exists(weights1));
}

} // namespace

// The transform runs in row bands: any number of bands gives the bytes of
// one band, in both directions and for every step.
TEST_F(DataFilesTest, TheTransformGivesTheSameBytesInAnyNumberOfBands)
{
    const int w = 37, h = 133; // 16 rows of blocks, a strip right and below
    const std::vector<uint16_t> image = Gradient(w, h);
    for (const int mode : {1, 2, 3, 4, 8, 10}) {
        SCOPED_TRACE(mode);
        // Index 0 holds the result of one thread, index 1 that of five. Decoded data is compared
        // between the two runs and not with the source, because modes such as 3 lose low bits.
        std::vector<uint16_t> encoded[2], decoded[2];
        for (const int threads : {1, 5}) {
            MP_UI_SetThreadCount(threads);
            std::vector<uint16_t> data = image;
            ASSERT_TRUE(EncodeExposureImage(data.data(), w, h, mode));
            encoded[threads > 1] = data;
            ASSERT_TRUE(DecodeExposureImage(data.data(), w, h, mode));
            decoded[threads > 1] = data;
        }
        EXPECT_TRUE(encoded[0] == encoded[1]);
        EXPECT_TRUE(decoded[0] == decoded[1]);
    }
}

} // namespace ExposureDataFiles_test
