// A batch reaches the main window's file workers only when its five arrays
// agree, and every failure becomes CExceptionIOFailure.
#include "gui/toolkit/DataBufferBatch.h"
#include "gui/toolkit/HelperExceptions.h"
#include "tests/support/FakeMainWindowServices.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "tests/support/FifoRelease.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include <sys/stat.h>

namespace DataBufferBatch_test
{
namespace
{
// A batch describes its files in five parallel lists, where one index stands for one file; this
// helper appends to all five so that they stay in step. The batch tests pass such lists to Save
// and Load and watch what the fake main window receives, or that it is not asked at all.
// CheckDataFiles is tested apart from that, on real files in a temporary folder, with a table of
// file contents and the answers expected for them.
void AddEntry(SDataBufferBatch &batch, const QString &name, void *buffer, int width, int height, int bpp)
{
    batch.m_Names.append(name);
    batch.m_Buffers.append(buffer);
    batch.m_Widths.append(width);
    batch.m_Heights.append(height);
    batch.m_BytesPerPixel.append(bpp);
}
} // namespace

TEST(DataBufferBatch, HandsConsistentEntriesToTheMainWindow)
{
    // Registers itself as the main window for the length of the test; without one Save and Load
    // throw.
    testsupport::CFakeMainWindowServices services;
    uint16_t a[6] = {}, b[2] = {};
    SDataBufferBatch batch;
    // Width x height x bytes per pixel stays within the buffers: 1 x 1 x 6 = 6 of the 12 bytes of
    // a, 2 x 1 x 2 = 4, all of b.
    AddEntry(batch, "a.dat", a, 1, 1, 6);
    AddEntry(batch, "b.dat", b, 2, 1, 2);

    batch.Save();
    batch.Load();
    ASSERT_EQ(services.m_Calls, (QStringList{"MT_SaveDataBuffer", "MT_LoadDataBuffer"}));
    ASSERT_EQ(services.m_LastDataEntries.size(), 2);
    // The second entry differs from the first in each value checked, so a list read at the wrong
    // index would be noticed.
    EXPECT_EQ(services.m_LastDataEntries[1].path, "b.dat");
    EXPECT_EQ(services.m_LastDataEntries[1].buffer, b);
    EXPECT_EQ(services.m_LastDataEntries[1].width, 2);
    EXPECT_EQ(services.m_LastDataEntries[1].bytesPerPixel, 2);

    // A failed transfer is an exception; the arrays stay.
    services.m_iDataBufferResult = 1;
    EXPECT_THROW(batch.Save(), Helper::CExceptionIOFailure);
    EXPECT_THROW(batch.Load(), Helper::CExceptionIOFailure);
    EXPECT_EQ(batch.m_Names.size(), 2);
}

TEST(DataBufferBatch, RefusesInconsistentBatchesWithoutAskingTheMainWindow)
{
    // The fake is present although nothing may reach it: its empty call list shows that the batch
    // was refused before the main window was asked.
    testsupport::CFakeMainWindowServices services;
    SDataBufferBatch batch;
    EXPECT_THROW(batch.Save(), Helper::CExceptionIOFailure); // empty

    batch.m_Names = {"a", "b", "c"};
    batch.m_Buffers = {nullptr, nullptr, nullptr};
    // Two widths for three names. Going by the names would read a third width past the end of the
    // list.
    batch.m_Widths = {1, 1};
    batch.m_Heights = {1, 1, 1};
    batch.m_BytesPerPixel = {2, 2, 2};
    EXPECT_THROW(batch.Save(), Helper::CExceptionIOFailure);
    EXPECT_THROW(batch.Load(), Helper::CExceptionIOFailure);
    EXPECT_TRUE(services.m_Calls.isEmpty());
    // A refusal does not repair or empty the lists; only Clear does.
    EXPECT_EQ(batch.m_Widths.size(), 2);

    batch.Clear();
    // Sizes can't be negative, so a sum of 0 means that all five lists are empty.
    EXPECT_EQ(batch.m_Names.size() + batch.m_Buffers.size() + batch.m_Widths.size() + batch.m_Heights.size() +
                  batch.m_BytesPerPixel.size(),
              0);
}

TEST(DataBufferBatch, FailsWhileTheMainWindowIsNotBuilt)
{
    SDataBufferBatch batch;
    uint16_t a[1] = {};
    AddEntry(batch, "a.dat", a, 1, 1, 2);
    ::testing::internal::CaptureStdout();
    // The batch itself is consistent and no fake exists, so the exception can only come from the
    // absent main window. The printed line confirms which call got that far.
    EXPECT_THROW(batch.Save(), Helper::CExceptionIOFailure);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "MainWindowServices::MT_SaveDataBuffer(): no main window\r\n");
}

// What the data files of a path hold, as a loader asks before it touches a
// buffer of the size a project names: the chunks' sizes (raw) or the lengths
// they announce (compressed, no more than their size inflates to), only from
// regular files, never blocking.
TEST(CheckDataFiles, CountsTheChunksTheBlockReaderTakes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Mask00.dat");
    // Truncates, so a chunk holds exactly the given bytes and nothing of an earlier case.
    const auto put = [](const QString &name, const QByteArray &bytes) {
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    // Chunks are named path, path + "1", path + "2". A second chunk left over from an earlier case
    // would be counted in the next one. For a link this removes the link, not its target.
    const auto clear = [&] {
        for (const QString &name : {path, path + "1", path + "2"})
            QFile::remove(name);
    };
    // The first four bytes give the inflated length, highest byte first: 0x64 is 100. The explicit
    // size 8 is needed because the text would otherwise end at the first zero byte.
    const QByteArray announces100("\0\0\0\x64zlib", 8);
    constexpr EDataFiles held = EDataFiles::eHeld, notAFile = EDataFiles::eNotAFile, shortFiles = EDataFiles::eShort;
    // One byte of stream: deflate inflates it to 1032 bytes at most, never
    // to the 0x53AF5700 bytes of a 26000 x 27000 mask.
    const QByteArray announcesAMask("\x53\xaf\x57\x00x", 5);
    // 0x0408 is 1032, exactly the most that the one byte after the head can inflate to; the next
    // array announces 0x0409, one more.
    const QByteArray announces1032("\0\0\x04\x08x", 5);
    const QByteArray announces1033("\0\0\x04\x09x", 5);
    const struct
    {
        const char *why;
        int compressed;
        // Run only after the folder has been cleared, not when the table is built, so the cases do
        // not disturb each other.
        std::function<void()> make;
        int64_t bytes;
        EDataFiles holds;
    } cases[] = {
        {"one raw chunk", 0, [&] { put(path, QByteArray(100, 'a')); }, 100, held},
        {"one byte short", 0, [&] { put(path, QByteArray(99, 'a')); }, 100, shortFiles},
        {"one byte long", 0, [&] { put(path, QByteArray(101, 'a')); }, 100, shortFiles},
        {"two raw chunks", 0, [&] {
             // Neither chunk is enough alone: 60 + 40 gives the 100 bytes asked for.
             put(path, QByteArray(60, 'a'));
             put(path + "1", QByteArray(40, 'a'));
         }, 100, held},
        {"the second chunk missing", 0, [&] { put(path, QByteArray(60, 'a')); }, 100, shortFiles},
        {"an empty chunk", 0, [&] { put(path, QByteArray()); }, 100, shortFiles},
        {"no file", 0, [] {}, 100, notAFile},
        {"a compressed chunk's length", 1, [&] { put(path, announces100); }, 100, held},
        {"a compressed chunk announcing more", 1, [&] { put(path, announces100); }, 99, shortFiles},
        {"a compressed chunk announcing more than it inflates to", 1, [&] { put(path, announcesAMask); },
         int64_t(26000) * 27000 * 2, shortFiles},
        {"as much as one byte inflates to", 1, [&] { put(path, announces1032); }, 1032, held},
        {"one byte more than that", 1, [&] { put(path, announces1033); }, 1033, shortFiles},
        {"a compressed chunk too short for its head", 1, [&] { put(path, QByteArray("\0\0\0", 3)); }, 100, shortFiles},
        {"a FIFO", 0, [&] { ::mkfifo(QFile::encodeName(path).constData(), 0600); }, 100, notAFile},
        {"a link to /dev/zero", 0, [&] { QFile::link(QStringLiteral("/dev/zero"), path); }, 100, notAFile},
        {"a FIFO as second chunk", 0,
         [&] {
             // The first chunk is an ordinary file, so the FIFO is met only on going on to the
             // second one.
             put(path, QByteArray(60, 'a'));
             ::mkfifo(QFile::encodeName(path + "1").constData(), 0600);
         }, 100,
         notAFile},
    };
    // The compression setting is global. It decides whether file sizes or announced lengths are
    // counted, and is put back after the loop.
    const int compress = MP_UI_GetCompressData();
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        clear();
        c.make();
        MP_UI_SetCompressData(c.compressed);
        // Set up before the call, so that a reader blocked on a FIFO is let go and the test fails
        // instead of hanging. Fired() tells whether that was necessary.
        testsupport::CFifoRelease release(
            {QFile::encodeName(path).toStdString(), QFile::encodeName(path + "1").toStdString()});
        // Cast to int so that a failure prints readable numbers.
        EXPECT_EQ(int(CheckDataFiles(path, c.bytes)), int(c.holds));
        EXPECT_FALSE(release.Fired()) << "blocked";
    }
    MP_UI_SetCompressData(compress);
    clear();
}

} // namespace DataBufferBatch_test
