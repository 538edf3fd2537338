// The history store over a temporary home: numbering and clearing, the
// entry file a series or a project gives, repeats, the two limits, the
// switches that record nothing, the readers' defaults and the thumbnail
// handed to a recording result writer.
#include "extras/history/HistoryStore.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ResultImageWriter.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <iostream>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <csignal>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <sys/stat.h>

namespace HistoryStore_test
{
namespace
{
using namespace HistoryStore;

QDateTime FixedClock() { return QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)); }

// What the result writer was asked to save.
struct SSaved
{
    QString path;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

class HistoryStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        QDir(Folder()).removeRecursively();
        MP_UI_SetDebugLevel(0);
        MP_UI_SetBatchMode(0);
        MP_UI_SetHistoryEnabled(1);
        SetHistoryClock(&FixedClock);
        m_Pixels.assign(600 * 400 * 3, 30000);
        // The writer's file is made empty, so that what stays on the disc
        // can be seen.
        SetResultImageSaver([this](FREE_IMAGE_FORMAT, FIBITMAP *bitmap, const QString &path, int) {
            m_Saved.push_back({path, int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)),
                               int(FreeImage_GetBPP(bitmap))});
            QFile file(path);
            return file.open(QIODevice::WriteOnly);
        });
    }
    void TearDown() override
    {
        SetResultImageSaver({});
        SetHistoryClock(nullptr);
        MP_UI_SetBatchMode(0);
        MP_UI_SetHistoryEnabled(1);
        QDir(Folder()).removeRecursively();
    }

    static QString Folder() { return HDRMainWindow::HistoryFolder(); }
    static bool Exists(const QString &name) { return QFileInfo::exists(Folder() + name); }
    static QString Entry(int n) { return EntryFilePath(n); }

    // An (empty) file standing for an image or a project on the disc.
    QString File(const QString &name)
    {
        const QString path = m_Files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    // A series loaded from `paths`, with a 600 x 400 picture.
    SHistorySource Series(const QStringList &paths)
    {
        SHistorySource source;
        source.hasSeries = true;
        for (const QString &path : paths)
            source.exposures.push_back({path, false});
        source.hasMaster = true;
        source.cameraData = QStringLiteral("Maker Model - ISO 200");
        source.width = 6000;
        source.height = 4000;
        source.pixels = m_Pixels.data();
        source.pixelWidth = 600;
        source.pixelHeight = 400;
        return source;
    }
    static SHistorySource Project(const QString &path)
    {
        SHistorySource source;
        source.isProject = true;
        source.projectPath = path;
        return source;
    }

    // An entry file written directly, as an earlier run left it.
    static void Seed(int n, bool isProject, const QString &path)
    {
        QSettings entry(Entry(n), QSettings::IniFormat);
        entry.setValue("IsProject", isProject);
        entry.setValue("ProductFamily", 1);
        if (isProject)
            entry.setValue("ProjectPath", path);
        entry.setValue("Images", 1);
        entry.setValue("ImagePath_00000", path);
    }
    static void SeedIndex(int index)
    {
        QDir().mkpath(Folder());
        QSettings(Folder() + "index.ini", QSettings::IniFormat).setValue("Index", index);
    }

    // Adds an entry and answers what it printed.
    std::string Add(const SHistorySource &source)
    {
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(AddHistoryEntry(source), EHistoryRecord::eRecorded);
        return ::testing::internal::GetCapturedStdout();
    }

    testsupport::CQuietOptions m_Options;
    QTemporaryDir m_Files;
    std::vector<uint16_t> m_Pixels;
    std::vector<SSaved> m_Saved;
};

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

size_t Count(const std::string &text, const std::string &part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(HistoryThumbnailSize, KeepsAboutFiftyThousandPixelsInTheAspectRatio)
{
    struct SCase
    {
        int width, height, thumbWidth, thumbHeight;
        const char *why;
    };
    const SCase cases[] = {
        {6000, 4000, 273, 182, "3:2 shrunk"},
        {1920, 1080, 298, 167, "16:9 shrunk"},
        {100, 100, 223, 223, "a small picture is enlarged"},
        {0, 100, 0, 0, "no picture, no thumbnail"},
        {200000, 1, 0, 0, "too thin to keep a whole row"},
    };
    for (const SCase &c : cases)
    {
        const SThumbnailSize size = ThumbnailSize(c.width, c.height);
        EXPECT_EQ(size.width, c.thumbWidth) << c.why;
        EXPECT_EQ(size.height, c.thumbHeight) << c.why;
    }
}

TEST_F(HistoryStoreTest, TheFirstEntryIsOneAndClearingStartsTheNumbersAgain)
{
    const QString image = File("a.jpg");
    Add(Series({image}));
    EXPECT_EQ(HDRMainWindow::ReadHistoryIndex(), 1);
    EXPECT_TRUE(HDRMainWindow::IsHistoryEntryFileValid(Entry(1)));

    const QSettings entry(Entry(1), QSettings::IniFormat);
    EXPECT_FALSE(entry.value("IsProject").toBool());
    EXPECT_FALSE(entry.contains("ProjectPath")) << "image entries have no project";
    EXPECT_EQ(entry.value("Date").toString(), QLocale::system().toString(QDate(2026, 3, 14), QLocale::LongFormat));
    EXPECT_EQ(entry.value("Time").toString(), QLocale::system().toString(QTime(9, 26, 53), QLocale::LongFormat));
    EXPECT_EQ(entry.value("NumberOfDay").toInt(), 2461114) << "the Julian day of 14 March 2026";
    EXPECT_EQ(entry.value("ProductFamily").toInt(), 1);
    EXPECT_EQ(entry.value("Images").toInt(), 1);
    EXPECT_EQ(entry.value("ImagePath_00000").toString(), image);
    EXPECT_EQ(entry.value("CameraData").toString(), "Maker Model - ISO 200");
    EXPECT_EQ(entry.value("Width").toInt(), 6000);
    EXPECT_EQ(entry.value("Height").toInt(), 4000);

    // The 600 x 400 picture as an 8-bit RGB PNG of about 50,000 pixels.
    ASSERT_EQ(m_Saved.size(), 1u);
    EXPECT_EQ(m_Saved[0].path, ThumbnailFilePath(1));
    EXPECT_EQ(m_Saved[0].width, 273);
    EXPECT_EQ(m_Saved[0].height, 182);
    EXPECT_EQ(m_Saved[0].bitsPerPixel, 24);

    QDir().mkpath(Folder() + "keep");
    ClearHistory();
    EXPECT_FALSE(Exists("index.ini"));
    EXPECT_FALSE(Exists("hist_000000001.ini"));
    EXPECT_FALSE(Exists("image_000000001.png"));
    EXPECT_TRUE(Exists("keep")) << "sub-folders stay";

    Add(Series({image}));
    EXPECT_EQ(HDRMainWindow::ReadHistoryIndex(), 1);
    EXPECT_TRUE(Exists("hist_000000001.ini"));
}

TEST_F(HistoryStoreTest, ARepeatReplacesTheOlderEntryButKeepsItsThumbnail)
{
    const QString a = File("a.jpg"), b = File("b.jpg");
    const QString project = File("trip.vornelProject");
    Add(Series({a}));
    Add(Series({b}));
    Add(Series({a}));
    EXPECT_FALSE(Exists("hist_000000001.ini")) << "the same image loaded again";
    EXPECT_TRUE(Exists("hist_000000002.ini")) << "another image is no repeat";
    EXPECT_TRUE(Exists("hist_000000003.ini"));
    EXPECT_TRUE(Exists("image_000000001.png"));

    Add(Project(project));
    Add(Project(project));
    EXPECT_FALSE(Exists("hist_000000004.ini")) << "the same project saved again";
    EXPECT_TRUE(Exists("hist_000000005.ini"));
    EXPECT_TRUE(Exists("hist_000000003.ini")) << "an image entry never repeats a project";

    // A series of two images repeats only one with both, in the same order.
    Add(Series({a, b}));
    Add(Series({b, a}));
    Add(Series({a, b}));
    EXPECT_FALSE(Exists("hist_000000006.ini"));
    EXPECT_TRUE(Exists("hist_000000007.ini"));
    EXPECT_TRUE(Exists("hist_000000003.ini"));
}

TEST_F(HistoryStoreTest, ExposuresTheProgramMadeAreNotRecorded)
{
    const QString automatic =
        m_Files.filePath(QCoreApplication::translate("HDRMainWindow", "Automatic exposure") + " 1.tif");
    SHistorySource synthetic = Series({File("a.jpg")});
    synthetic.exposures[0].synthetic = true;
    const SHistorySource cases[] = {synthetic, Series({automatic})};
    for (const SHistorySource &source : cases)
    {
        Add(source);
        const QString entry = Entry(HDRMainWindow::ReadHistoryIndex());
        EXPECT_EQ(QSettings(entry, QSettings::IniFormat).value("Images").toInt(), 0);
        EXPECT_TRUE(QSettings(entry, QSettings::IniFormat).contains("Images"));
        EXPECT_TRUE(HDRMainWindow::IsHistoryEntryFileValid(entry)) << "an entry of no images is valid";
    }
}

TEST_F(HistoryStoreTest, TheHundredAndFirstProjectRemovesTheOldestProjectOnly)
{
    // 100 projects, two images among them, all valid.
    const QString image = File("a.jpg");
    SeedIndex(102);
    for (int i = 1; i <= 102; ++i)
        Seed(i, i != 50 && i != 51, i == 50 || i == 51 ? image : File(QString("p%1.vornelProject").arg(i)));
    for (const int n : {1, 50})
        EXPECT_TRUE(QFile(ThumbnailFilePath(n)).open(QIODevice::WriteOnly));

    const std::string log = Add(Project(File("new.vornelProject")));
    EXPECT_NE(log.find("Project entries found: 101 - 100 allowed\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Image entries found: 2 - 250 allowed\n"), std::string::npos) << log;
    EXPECT_EQ(Count(log, "Remove: "), 2u);
    EXPECT_NE(log.find("Remove: " + Entry(1).toStdString() + "\n"), std::string::npos);
    EXPECT_NE(log.find("Remove: " + ThumbnailFilePath(1).toStdString() + "\n"), std::string::npos);
    EXPECT_FALSE(Exists("hist_000000001.ini"));
    EXPECT_FALSE(Exists("image_000000001.png"));
    EXPECT_TRUE(Exists("hist_000000002.ini"));
    EXPECT_TRUE(Exists("hist_000000050.ini")) << "image entries are counted apart";
    EXPECT_TRUE(Exists("image_000000050.png"));
    EXPECT_TRUE(Exists("hist_000000103.ini"));
}

TEST_F(HistoryStoreTest, TheTwoHundredAndFiftyFirstImageRemovesTheOldestImageOnly)
{
    const QString image = File("a.jpg");
    SeedIndex(251);
    Seed(1, true, File("p.vornelProject"));
    for (int i = 2; i <= 251; ++i)
        Seed(i, false, image);

    const std::string log = Add(Series({File("b.jpg")}));
    EXPECT_NE(log.find("Project entries found: 1 - 100 allowed\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Image entries found: 251 - 250 allowed\n"), std::string::npos) << log;
    EXPECT_EQ(Count(log, "Remove: "), 2u);
    EXPECT_TRUE(Exists("hist_000000001.ini"));
    EXPECT_FALSE(Exists("hist_000000002.ini"));
    EXPECT_TRUE(Exists("hist_000000003.ini"));
    EXPECT_TRUE(Exists("hist_000000252.ini"));
}

TEST_F(HistoryStoreTest, AnInvalidEntryIsNeitherCountedNorRemoved)
{
    SeedIndex(100);
    const QString gone = File("gone.vornelProject");
    for (int i = 1; i <= 100; ++i)
        Seed(i, true, i == 1 ? gone : File(QString("p%1.vornelProject").arg(i)));
    QFile::remove(gone);

    const std::string log = Add(Project(File("new.vornelProject")));
    EXPECT_NE(log.find("Project entries found: 100 - 100 allowed\n"), std::string::npos) << log;
    EXPECT_EQ(Count(log, "Remove: "), 0u);
    EXPECT_TRUE(Exists("hist_000000001.ini")) << "its file stays until the history is cleared";
}

TEST_F(HistoryStoreTest, BatchModeAndReopeningRecordNothing)
{
    SeedIndex(7);
    for (const bool batch : {true, false})
    {
        MP_UI_SetBatchMode(batch ? 1 : 0);
        MP_UI_SetHistoryEnabled(batch ? 1 : 0);
        EXPECT_EQ(AddHistoryEntry(Series({File("a.jpg")})), EHistoryRecord::eNotRecorded) << batch;
        EXPECT_EQ(HDRMainWindow::ReadHistoryIndex(), 7) << batch;
        EXPECT_FALSE(Exists("hist_000000008.ini")) << batch;
        EXPECT_TRUE(m_Saved.empty()) << batch;
    }
}

TEST_F(HistoryStoreTest, WithoutASeriesOrPicturesTheEntryHasNoImagesOrThumbnail)
{
    const QString project = File("p.vornelProject");
    Add(Project(project));
    const QSettings entry(Entry(1), QSettings::IniFormat);
    EXPECT_EQ(entry.value("ProjectPath").toString(), project);
    for (const char *key : {"Images", "ImagePath_00000", "CameraData", "Width", "Height"})
        EXPECT_FALSE(entry.contains(key)) << key;

    SHistorySource noPixels = Series({File("a.jpg")});
    noPixels.pixels = nullptr;
    Add(noPixels);
    EXPECT_TRUE(m_Saved.empty());
    EXPECT_TRUE(HDRMainWindow::IsHistoryEntryFileValid(Entry(2)));
}

TEST_F(HistoryStoreTest, TheReadersGiveTheirDefaultsForMissingKeys)
{
    QDir().mkpath(Folder());
    const QString empty = Entry(1);
    QSettings(empty, QSettings::IniFormat).setValue("ProductFamily", 1);
    EXPECT_EQ(ReadHistoryEntryDateTime(empty), ", ");
    EXPECT_EQ(ReadHistoryEntryImageCount(empty), 1);
    EXPECT_EQ(ReadHistoryEntryDayNumber(empty), 134217727);
    EXPECT_EQ(ReadHistoryEntryCameraData(empty), "");
    EXPECT_EQ(ReadHistoryEntryWidth(empty), -1);
    EXPECT_EQ(ReadHistoryEntryHeight(empty), -1);
    EXPECT_EQ(ReadHistoryEntryProjectPath(empty), "");
    EXPECT_TRUE(ReadHistoryEntryImagePaths(empty).isEmpty()) << "here a missing count is 0";
    EXPECT_EQ(ReadHistoryEntryImagePaths(Entry(99)), QStringList()) << "no file at all";

    const QString gaps = Entry(2);
    {
        QSettings entry(gaps, QSettings::IniFormat);
        entry.setValue("Images", 3);
        entry.setValue("ImagePath_00000", "a");
        entry.setValue("ImagePath_00002", "c");
    }
    EXPECT_EQ(ReadHistoryEntryImagePaths(gaps), QStringList({"a"})) << "up to the first missing key, as the window";

    // A damaged count reads no further than the file has keys.
    const QString damaged = Entry(3);
    {
        QSettings entry(damaged, QSettings::IniFormat);
        entry.setValue("Images", 2000000000);
        entry.setValue("ImagePath_00000", "a");
    }
    EXPECT_EQ(ReadHistoryEntryImagePaths(damaged), QStringList({"a"}));
}

// An index lost or damaged while the entries stay (deleted, emptied, a
// number that is none, a FIFO, a 64-bit number): the numbers once started
// again at 1, so each save wrote over an old entry and the entries above
// the index left the browser. Every old entry file and thumbnail stays as
// it was, the saves take the numbers after the highest entry, and the
// browser's lists hold every entry, oldest first.
TEST_F(HistoryStoreTest, ALostOrDamagedIndexNeverCostsAnEntry)
{
    const QString index = Folder() + "index.ini";
    const auto write = [&](const QByteArray &text) {
        QFile file(index);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    struct SCase
    {
        const char *why;
        std::function<void()> damage;
    };
    const SCase cases[] = {
        {"deleted", [&] { QFile::remove(index); }},
        {"empty", [&] { write(""); }},
        {"Index=0", [&] { write("[General]\nIndex=0\n"); }},
        {"Index=abc", [&] { write("[General]\nIndex=abc\n"); }},
        {"Index=-9223372036854775808", [&] { write("[General]\nIndex=-9223372036854775808\n"); }},
        {"a number beyond 32 bits", [&] { write("[General]\nIndex=4294967298\n"); }},
        {"a value Qt would decode as a type", [&] { write("[General]\nIndex=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x3)\n"); }},
        {"an older copy put back", [&] { write("[General]\nIndex=2\n"); }},
        {"the key in another section", [&] { write("[Other]\nIndex=9\n"); }},
        {"a FIFO", [&] {
             QFile::remove(index);
             ASSERT_EQ(::mkfifo(QFile::encodeName(index).constData(), 0600), 0);
         }},
    };
    const QString project = File("trip.vornelProject");
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        QDir(Folder()).removeRecursively();
        QDir().mkpath(Folder());
        // Entries 1, 2, 3 and 5 (4 was a repeat, its thumbnail stayed), each
        // with its thumbnail, as the numbers issued them.
        SeedIndex(5);
        for (const int n : {1, 2, 3, 5})
        {
            Seed(n, n == 2, n == 2 ? project : File(QString("old%1.jpg").arg(n)));
            QFile thumbnail(ThumbnailFilePath(n));
            ASSERT_TRUE(thumbnail.open(QIODevice::WriteOnly));
            thumbnail.write(QByteArray("thumbnail ") + QByteArray::number(n));
        }
        std::vector<QByteArray> before;
        for (const int n : {1, 2, 3, 5})
            before.push_back(ReadAll(Entry(n)) + ReadAll(ThumbnailFilePath(n)));
        c.damage();

        for (const int n : {6, 7, 8})
        {
            const std::string log = Add(Series({File(QString("new%1.jpg").arg(n))}));
            EXPECT_EQ(log.find("ran out"), std::string::npos) << log;
            EXPECT_EQ(HDRMainWindow::ReadHistoryIndex(), n);
            EXPECT_EQ(ReadHistoryEntryImagePaths(Entry(n)), QStringList{m_Files.filePath(QString("new%1.jpg").arg(n))});
        }
        std::vector<QByteArray> after;
        for (const int n : {1, 2, 3, 5})
            after.push_back(ReadAll(Entry(n)) + ReadAll(ThumbnailFilePath(n)));
        EXPECT_EQ(after, before) << "an old entry or thumbnail was written over";

        QStringList projects, images;
        HDRMainWindow::CreateHistoryLists(&projects, &images, true, true, false);
        EXPECT_EQ(projects, QStringList{Entry(2)});
        EXPECT_EQ(images, QStringList({Entry(1), Entry(3), Entry(5), Entry(6), Entry(7), Entry(8)}));
    }
}

// The numbers run out at 2^31 - 1 and go on at the lowest free one; the
// entries issued after that count as the newest, so the browser shows them
// last and the limits remove the old high numbers first. A thumbnail left
// under a free number is not shown for the entry that takes it.
TEST_F(HistoryStoreTest, NumbersThatRunOutGoOnAtTheLowestFreeOne)
{
    SeedIndex(INT_MAX - 1);
    for (const int n : {1, 2, INT_MAX - 1})
        Seed(n, false, File(QString("old%1.jpg").arg(n)));
    {
        QFile stale(ThumbnailFilePath(3));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    const struct
    {
        int number;
        const char *log;
    } saves[] = {
        {INT_MAX, ""},
        {3, "History numbers ran out at 2147483647: going on at entry 3\n"},
        {4, "History numbers ran out at 2147483647: going on at entry 4\n"},
    };
    for (const auto &save : saves)
    {
        SHistorySource source = Series({File(QString("new%1.jpg").arg(save.number))});
        source.pixels = nullptr;
        const std::string log = Add(source);
        EXPECT_NE(log.find(save.log), std::string::npos) << log;
        EXPECT_EQ(HDRMainWindow::ReadHistoryIndex(), save.number);
        EXPECT_TRUE(HDRMainWindow::IsHistoryEntryFileValid(Entry(save.number)));
    }
    EXPECT_FALSE(Exists("image_000000003.png")) << "the stale thumbnail would show for the new entry";
    QStringList projects, images;
    HDRMainWindow::CreateHistoryLists(&projects, &images, true, true, false);
    EXPECT_EQ(images, QStringList({Entry(INT_MAX - 1), Entry(INT_MAX), Entry(1), Entry(2), Entry(3), Entry(4)}));
}

// What a damaged or hostile history folder holds, once per reader: FIFOs
// and a link to /dev/zero that QSettings would wait on or read without end,
// links to regular files elsewhere (the store wrote through them), an entry
// a killed run left under a number the index never issued, a full disc, an
// index near the end of the 32-bit range (the numbers were walked one by one
// up to it, for ever at 2147483646) and one at or beyond its end (which
// switched the history off without a word). Nothing blocks, no file outside
// the folder is read or written; a failed write records nothing and leaves
// the index as it was.
TEST_F(HistoryStoreTest, HostileHistoryFilesNeitherBlockNorLoseTheIndex)
{
    const auto fifo = [](const QString &path) {
        QFile::remove(path);
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
    };
    const QString a = File("a.jpg"), b = File("b.jpg");
    const QString index = Folder() + "index.ini";
    // A file of the user's outside the folder, and a valid entry there.
    const QString mine = File("mine.ini");
    const QString outsideEntry = File("outside-entry.ini");
    const auto link = [](const QString &target, const QString &path) {
        ASSERT_TRUE(QFile::link(target, path)) << path.toStdString();
    };
    struct SCase
    {
        const char *why;
        std::function<void()> make;
        bool recorded;
        int indexAfter;
        // The entry files the lists hold afterwards, by number.
        std::vector<int> listed;
        bool fullDisc = false;
        const char *log = ""; // said on standard output
    };
    const SCase cases[] = {
        {"index.ini a FIFO: read as missing, replaced by the next entry's index",
         [&] { fifo(index); }, true, 1, {1}},
        {"index.ini a link to /dev/zero: the link goes, not its target",
         [&] { ASSERT_TRUE(QFile::link("/dev/zero", index)); }, true, 1, {1}},
        {"an entry file a FIFO under the next number: passed over, neither listed nor compared",
         [&] {
             SeedIndex(1);
             Seed(1, false, a);
             fifo(Entry(2));
         },
         true, 3, {1, 3}},
        {"a killed run's entry above the index: kept, the next number comes after it",
         [&] {
             SeedIndex(1);
             Seed(1, false, a);
             Seed(2, true, File("old.vornelProject"));
         },
         true, 3, {2, 1, 3}},
        {"an earlier killed run's empty entry file: removed, its number never issued goes to the new entry",
         [&] {
             SeedIndex(1);
             Seed(1, false, a);
             QFile(Entry(2)).open(QIODevice::WriteOnly);
         },
         true, 2, {1, 2}},
        {"a full disc: the entry is not written",
         [&] {
             SeedIndex(5);
             Seed(5, false, a);
         },
         false, 5, {5}, true},
        {"index.ini a folder: the index cannot be written, so no entry is kept",
         [&] { ASSERT_TRUE(QDir().mkpath(index)); }, false, 0, {}},
        {"an index near the end of the 32-bit range",
         [&] {
             SeedIndex(2147483646);
             Seed(1, false, a);
             Seed(2147483646, false, a);
         },
         true, 2147483647, {1, 2147483646, 2147483647}},
        {"an index beyond the 32-bit range is no number: the next comes after the highest entry",
         [&] {
             QSettings(index, QSettings::IniFormat).setValue("Index", "99999999999");
             Seed(1, false, a);
             Seed(7, false, a);
         },
         true, 8, {1, 7, 8}},
        {"an index at its end with no entry goes on at 1",
         [&] { SeedIndex(2147483647); }, true, 1, {1}, false, "going on at entry 1"},
        {"the last number taken goes on at the lowest free one, shown as the newest",
         [&] {
             SeedIndex(5);
             Seed(1, false, a);
             Seed(2147483647, false, a);
         },
         true, 2, {2147483647, 1, 2}, false, "ran out at 2147483647: going on at entry 2"},
        {"index.ini a link to a file of the user's: the link goes, the file stays",
         [&] {
             link(mine, index);
         },
         true, 1, {1}},
        {"the next entry file a link to a file of the user's: passed over, not written through",
         [&] {
             SeedIndex(1);
             Seed(1, false, a);
             link(mine, Entry(2));
         },
         true, 3, {1, 3}},
        {"the next entry file a dangling link: passed over, nothing made where it points",
         [&] {
             SeedIndex(1);
             Seed(1, false, a);
             link(m_Files.filePath("nowhere.ini"), Entry(2));
         },
         true, 3, {1, 3}},
        {"an entry file a link to a valid entry elsewhere: neither listed nor compared",
         [&] {
             SeedIndex(3);
             Seed(1, false, a);
             link(outsideEntry, Entry(2));
         },
         true, 4, {1, 4}},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        QDir(Folder()).removeRecursively();
        QDir().mkpath(Folder());
        QFile::remove(mine);
        QFile::remove(outsideEntry);
        QSettings(mine, QSettings::IniFormat).setValue("Index", 4);
        {
            QSettings entry(outsideEntry, QSettings::IniFormat);
            entry.setValue("IsProject", false);
            entry.setValue("ProductFamily", 1);
            entry.setValue("Images", 1);
            entry.setValue("ImagePath_00000", b);
        }
        const QByteArray mineBefore = ReadAll(mine), outsideBefore = ReadAll(outsideEntry);
        c.make();
        ::testing::internal::CaptureStdout();
        // An index file would fit, an entry file does not.
        std::unique_ptr<testsupport::CFileSizeLimit> disc;
        if (c.fullDisc)
            disc = std::make_unique<testsupport::CFileSizeLimit>(64);
        const bool recorded = AddHistoryEntry(Series({b})) == EHistoryRecord::eRecorded;
        disc.reset();
        const std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(c.log), std::string::npos) << log;
        EXPECT_EQ(recorded, c.recorded);
        EXPECT_EQ(ReadAll(mine), mineBefore) << "written through a link";
        EXPECT_EQ(ReadAll(outsideEntry), outsideBefore) << "written through a link";
        EXPECT_FALSE(QFileInfo::exists(m_Files.filePath("nowhere.ini"))) << "made through a dangling link";
        EXPECT_EQ(HDRMainWindow::ReadHistoryIndex(), c.indexAfter);
        if (!c.recorded)
        {
            EXPECT_TRUE(c.indexAfter == INT_MAX || !QFileInfo::exists(Entry(c.indexAfter + 1)));
        }
        else
        {
            const QSettings entry(Entry(c.indexAfter), QSettings::IniFormat);
            EXPECT_EQ(entry.allKeys().size(), 10) << entry.allKeys().join(' ').toStdString();
            EXPECT_EQ(ReadHistoryEntryImagePaths(Entry(c.indexAfter)), QStringList{b});
        }
        QStringList projects, images;
        HDRMainWindow::CreateHistoryLists(&projects, &images, true, true, false);
        QStringList expected;
        for (const int n : c.listed)
            expected << Entry(n);
        EXPECT_EQ(projects + images, expected);
    }

    // Every reader of an entry file takes a FIFO for a missing file.
    QDir().mkpath(Folder());
    fifo(Entry(9));
    EXPECT_FALSE(HDRMainWindow::IsHistoryEntryFileValid(Entry(9)));
    EXPECT_FALSE(HDRMainWindow::IsHistoryEntryProject(9));
    EXPECT_EQ(ReadHistoryEntryDateTime(Entry(9)), ", ");
    EXPECT_EQ(ReadHistoryEntryImageCount(Entry(9)), 1);
    EXPECT_EQ(ReadHistoryEntryDayNumber(Entry(9)), kUnknownDayNumber);
    EXPECT_EQ(ReadHistoryEntryProjectPath(Entry(9)), "");
    EXPECT_TRUE(ReadHistoryEntryImagePaths(Entry(9)).isEmpty());
    // Clearing takes the FIFO with everything else.
    ClearHistory();
    EXPECT_FALSE(QFileInfo(Entry(9)).exists() || QFileInfo(Entry(9)).isSymLink());
}


// The saver the kill test starts as a process of its own: it records
// entries of the test's files into the test's history folder without end,
// until it is killed. Run only by that test, which names both folders.
TEST_F(HistoryStoreTest, DISABLED_SavesUntilKilled)
{
    const QByteArray home = qgetenv("VORNEL_HISTORY_SAVER_HOME");
    const QString files = qEnvironmentVariable("VORNEL_HISTORY_SAVER_FILES");
    if (home.isEmpty() || files.isEmpty())
        GTEST_SKIP() << "started only by the kill test";
    // This process's own temporary home, which the kill leaves behind,
    // goes to the test that removes it.
    std::cerr << "ready " << testsupport::TestHomeFolder() << std::endl;
    setenv("HOME", home.constData(), 1);
    SetHistoryClock(nullptr);
    for (unsigned k = 0;; ++k)
    {
        const QString file = files + QStringLiteral("/p%1.jpg").arg(k % 7);
        if (k % 3 == 2)
            AddHistoryEntry(Project(files + QStringLiteral("/trip.vornelProject")));
        else
            AddHistoryEntry(Series({file}));
        std::cerr << "saved" << std::endl;
    }
}

// Savers killed at 20 moments spread over a save leave a store whose
// every entry file is whole, and so listed; none is empty, and the next
// save clears what the killed ones left (their staging and lock files).
TEST_F(HistoryStoreTest, KilledSavesLeaveOnlyWholeEntries)
{
    for (int k = 0; k < 7; ++k)
        File(QStringLiteral("p%1.jpg").arg(k));
    File("trip.vornelProject");
    QDir().mkpath(Folder());
    const auto entryFiles = [] {
        return QDir(Folder()).entryInfoList({QStringLiteral("hist_*")}, QDir::Files | QDir::System, QDir::Name);
    };
    int empty = 0;
    for (int kill = 0; kill < 20; ++kill)
    {
        SCOPED_TRACE(kill);
        QProcess saver;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VORNEL_HISTORY_SAVER_HOME", QString::fromStdString(testsupport::TestHomeFolder()));
        environment.insert("VORNEL_HISTORY_SAVER_FILES", m_Files.path());
        saver.setProcessEnvironment(environment);
        saver.setStandardOutputFile(QProcess::nullDevice());
        saver.setReadChannel(QProcess::StandardError);
        saver.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=HistoryStoreTest.DISABLED_SavesUntilKilled", "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(saver.waitForStarted());
        // The saver's lines, one at a time.
        const auto nextLine = [&saver] {
            while (!saver.canReadLine() && saver.waitForReadyRead(30000))
            {
            }
            return saver.readLine();
        };
        const QByteArray said = nextLine();
        ASSERT_TRUE(said.startsWith("ready ")) << said.toStdString();
        // How long a save takes here and now, from two of them; then the
        // kill lands at kill / 20 of a save after the end of the next one,
        // so the 20 kills spread over every step of a save.
        ASSERT_EQ(nextLine(), "saved\n");
        QElapsedTimer clock;
        clock.start();
        ASSERT_EQ(nextLine(), "saved\n");
        const qint64 save = clock.nsecsElapsed();
        ASSERT_EQ(nextLine(), "saved\n");
        std::this_thread::sleep_for(std::chrono::nanoseconds(save * kill / 20));
        ::kill(pid_t(saver.processId()), SIGKILL);
        saver.waitForFinished();
        QDir(QString::fromUtf8(said.mid(6).trimmed())).removeRecursively();
        for (const QFileInfo &info : entryFiles())
            if (info.fileName().endsWith(".ini") && info.size() == 0)
                ++empty;
    }
    EXPECT_EQ(empty, 0) << "empty entry files seen after the kills";

    Add(Series({m_Files.filePath("p0.jpg")}));
    QStringList projects, images;
    HDRMainWindow::CreateHistoryLists(&projects, &images, true, true, false);
    QStringList listed = projects + images;
    listed.sort();
    QStringList present;
    for (const QFileInfo &info : entryFiles())
        present << info.filePath();
    EXPECT_GE(present.size(), 2);
    EXPECT_EQ(present.join('\n').toStdString(), listed.join('\n').toStdString())
        << "every file beside the listed entries is a leftover";
    EXPECT_TRUE(QDir(Folder()).entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
} // namespace HistoryStore_test
