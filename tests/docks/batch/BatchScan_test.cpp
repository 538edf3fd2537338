// The batch window's folder scan: what the listing keeps and in which
// order, the slots that start a scan over, the load waves of up to 32
// threads, the boxes made from the results and a rescan while loads run.
#include "docks/batch/BatchExposureLabels.h"
#include "docks/batch/BatchFileList.h"
#include "model/ExposureSeries.h"
#include "tests/docks/batch/BatchScanFixture.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"

#include <QtTest/QTest>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>

#include <algorithm>

namespace BatchScan_test
{
using batchtest::BatchScanFixture;
using batchtest::CHeldLoads;

namespace
{
class BatchScan : public BatchScanFixture
{
protected:
    QStringList Relative(const QStringList &paths) const
    {
        QStringList relative;
        for (const QString &path : paths)
            relative << QDir(m_Dir.path()).relativeFilePath(path);
        return relative;
    }
};

TEST_F(BatchScan, ListingSortsDescendingAndFiltersByKindAndFileName)
{
    for (const char *name : {"B.JPG", "a.jpg", "c.tif", "d.bmp", "noext", "trip/img_1.JPEG", "IMGs/x.jpg",
                             "IMG_2.tif"})
        Touch(QString::fromLatin1(name));
    struct
    {
        bool subfolders;
        int kinds;
        const char *filter;
        QStringList expected;
        const char *why;
    } const cases[] = {
        {false, 63, "", {"IMG_2.tif", "d.bmp", "c.tif", "B.JPG", "a.jpg"},
         "descending by lower-case path, letter case of the extension ignored, folders not entered"},
        {false, 31, "", {"IMG_2.tif", "c.tif", "B.JPG", "a.jpg"}, "the other formats only with every bit"},
        {true, 1, "IMG", {"trip/img_1.JPEG"}, "the filter looks at the file name only, not at folder names"},
        {true, 2, "img", {"IMG_2.tif"}, "filter letter case ignored"},
        {false, 4, "", {}, "no HDR files"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Relative(ListBatchFiles(m_Dir.path(), c.subfolders, c.kinds, QString::fromLatin1(c.filter))),
                  c.expected)
            << c.why;
    EXPECT_TRUE(ListBatchFiles(QString(), true, 63, QString()).isEmpty());
}

TEST_F(BatchScan, SlotsRescanOnlyForAValidSourceAndANewFilter)
{
    // Nothing to load: the status says so and no thread is made.
    Touch(QStringLiteral("notes.txt"));
    ScanFolder();
    EXPECT_EQ(StatusText(), "Der Quellordner enthält keine Bilddateien.");
    EXPECT_TRUE(m_Window->m_LoadThreads.empty());
    EXPECT_FALSE(m_Window->m_bLoading);
    EXPECT_EQ(m_Window->m_strSourcePath, m_Dir.path());

    WriteImage(QStringLiteral("IMG_1.jpg"), 640, 512);
    m_Window->reloadClicked();
    ASSERT_TRUE(WaitLoaded());
    ASSERT_EQ(m_Window->m_SeriesBoxes.size(), 1);

    // The same filter text again starts nothing.
    m_Window->m_pFilterTextLineEdit->setText(QStringLiteral("IMG"));
    m_Window->filterTextChanged();
    ASSERT_TRUE(WaitLoaded());
    m_Window->m_pStatusLabel->setText(QStringLiteral("unchanged"));
    m_Window->filterTextChanged();
    EXPECT_EQ(StatusText(), "unchanged");
    EXPECT_EQ(m_Window->m_SeriesBoxes.size(), 1);

    // An edit of the target field with a valid source scans nothing either.
    m_Window->m_pTargetPathLineEdit->setText(QStringLiteral("/"));
    EXPECT_EQ(StatusText(), "unchanged");

    // A relative source path empties the list.
    m_Window->m_pSourcePathLineEdit->setText(QStringLiteral("relative/folder"));
    EXPECT_TRUE(m_Window->m_SeriesBoxes.isEmpty());
    EXPECT_TRUE(m_Window->m_strSourcePath.isEmpty());
    EXPECT_EQ(m_Window->m_pSeriesGroupBox->title(), "Bilder");
    EXPECT_EQ(StatusText(), "Bitte gültigen Quell & Zielordner wählen...");
}

TEST_F(BatchScan, LoadsRunInWavesOf32AndBoxesKeepTheListOrder)
{
    CHeldLoads held;
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names << Touch(QStringLiteral("img_%1.jpg").arg(i, 2, 10, QLatin1Char('0'))).section(QLatin1Char('/'), -1);
    ScanFolder();
    ASSERT_TRUE(m_Window->m_bLoading);
    ASSERT_TRUE(held.WaitStarted(32));
    EXPECT_EQ(m_Window->m_iRunningLoads, 32);
    // The first wave is the first 32 of the list (descending names).
    QStringList firstWave = held.StartedNames();
    firstWave.sort();
    EXPECT_EQ(firstWave, names.mid(8));

    // Released in an order of the test's choosing, one result at a time:
    // the last 8 wait for the whole wave.
    QStringList order = names.mid(8);
    std::reverse(order.begin(), order.begin() + 16);
    for (int i = 0; i < order.size(); ++i)
    {
        EXPECT_EQ(held.Started(), 32) << "a second-wave load started after " << i << " results";
        held.Release(order[i]);
        ASSERT_TRUE(WaitBoxes(i + 1));
    }
    ASSERT_TRUE(held.WaitStarted(40));
    EXPECT_EQ(m_Window->m_iRunningLoads, 8);
    EXPECT_TRUE(m_Window->m_bLoading);
    EXPECT_EQ(m_Window->m_pProgressBar->value(), 64); // 80 % of 32 / 40
    for (const QString &name : names.mid(0, 8))
        order << name;
    for (int i = 32; i < 40; ++i)
    {
        held.Release(order[i]);
        ASSERT_TRUE(WaitBoxes(i + 1));
    }
    ASSERT_TRUE(WaitLoaded());

    // However the loads finished, the boxes stand in the list's order
    // (descending names; boxes used to follow completion), which the
    // bottom-to-top layout shows ascending from the top.
    QStringList expectedTitles;
    for (auto name = names.crbegin(); name != names.crend(); ++name)
        expectedTitles << name->section(QLatin1Char('.'), 0, 0);
    EXPECT_EQ(BoxTitles(), expectedTitles);
    m_Window->m_pSeriesContent->layout()->activate();
    for (qsizetype i = 1; i < m_Window->m_SeriesBoxes.size(); ++i)
        EXPECT_LT(m_Window->m_SeriesBoxes[i]->y(), m_Window->m_SeriesBoxes[i - 1]->y()) << i;
    EXPECT_EQ(m_Window->m_pProgressBar->value(), 80);
    EXPECT_EQ(m_Window->m_pSeriesGroupBox->title(), "Bilder: 40");
    // The end of loading starts the previews pass, which fills the rest.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_Window->m_bPreviewsDone; }, 60000));
    EXPECT_EQ(m_Window->m_pProgressBar->value(), 100);
    for (HDRBatchExposureWidget *box : m_Window->m_SeriesBoxes)
        EXPECT_TRUE(box->m_bEditable);
}

TEST_F(BatchScan, ImagesBecomeBoxesOnlyFrom500PixelsOnASide)
{
    WriteImage(QStringLiteral("wide.jpg"), 640, 512);
    WriteImage(QStringLiteral("narrow.tif"), 400, 600);
    WriteImage(QStringLiteral("broken.png"), 640, 512);
    {
        // Not an image any more, but still named like one.
        QFile broken(m_Dir.filePath(QStringLiteral("broken.png")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("no picture here");
    }
    ScanFolder();
    ASSERT_TRUE(WaitLoaded());

    ASSERT_EQ(m_Window->m_SeriesBoxes.size(), 1);
    HDRBatchExposureWidget *box = m_Window->m_SeriesBoxes[0];
    EXPECT_EQ(box->title(), "wide");
    EXPECT_TRUE(box->toolTip().contains("Auflösung: 640 x 512 Pixel<br/>")) << qPrintable(box->toolTip());
    EXPECT_EQ(m_Window->m_pSeriesGroupBox->title(), "Bilder: 1");
    ASSERT_NE(box->m_pSeries, nullptr);
    EXPECT_EQ(box->m_pSeries->ExposureCount(), 1);
    EXPECT_FALSE(box->m_pPreviewLabel->pixmap().isNull());
    // Every decoded bitmap is gone once its result was taken.
    ASSERT_EQ(m_Window->m_LoadThreads.size(), 3u);
    for (const HDRBatchLoadThread *thread : m_Window->m_LoadThreads)
        EXPECT_EQ(thread->m_pBitmap, nullptr) << qPrintable(thread->m_strFilePath);
}

TEST_F(BatchScan, ARescanWhileLoadsRunTakesNoLateResult)
{
    CHeldLoads held;
    for (int i = 0; i < 40; ++i)
        Touch(QStringLiteral("img_%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    ScanFolder();
    ASSERT_TRUE(held.WaitStarted(32));

    // The first wave finishes unseen: its ends are queued, not yet taken.
    held.ReleaseAll();
    held.WaitIdle();
    held.Hold();
    m_Window->m_pExtensionComboBox->setCurrentIndex(2); // "Jpeg": a rescan of the same files
    ASSERT_TRUE(held.WaitStarted(64));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_Window->m_SeriesBoxes.isEmpty()) << "a discarded thread's result was taken";
    EXPECT_EQ(m_Window->m_iFinishedLoads, 0);
    EXPECT_EQ(m_Window->m_iRunningLoads, 32);
    EXPECT_EQ(m_Window->m_LoadThreads.size(), 40u);

    held.ReleaseAll();
    ASSERT_TRUE(WaitLoaded());
    EXPECT_EQ(m_Window->m_SeriesBoxes.size(), 40);
}

TEST_F(BatchScan, ClosingTheWindowWaitsForRunningLoads)
{
    CHeldLoads held;
    for (int i = 0; i < 3; ++i)
        Touch(QStringLiteral("img_%1.jpg").arg(i));
    ScanFolder();
    ASSERT_TRUE(held.WaitStarted(3));
    held.Release(QStringLiteral("img_1.jpg"));
    ASSERT_TRUE(WaitBoxes(1));
    // The destructor joins the two held loads once they are let go.
    held.ReleaseAll();
    m_Window.reset();
    SUCCEED();
}
} // namespace

namespace
{
TEST_F(BatchScan, ManyFilesKeepTheListCompactOnlyWhileLoading)
{
    CHeldLoads held;
    held.GiveNothing(); // the boxes are not the point here
    for (int i = 0; i < 250; ++i)
        Touch(QStringLiteral("img_%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
    ScanFolder();
    ASSERT_TRUE(held.WaitStarted(32));
    EXPECT_EQ(m_Window->m_pSeriesArea->height(), 120);
    held.ReleaseAll();
    ASSERT_TRUE(WaitLoaded());
    EXPECT_EQ(held.Started(), 250);
    EXPECT_EQ(m_Window->m_pSeriesArea->height(), 999 - 50 - 489); // the normal height at 1920 pixels
}
} // namespace

} // namespace BatchScan_test
