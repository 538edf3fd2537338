// The usage statistic store: the three maxima, sums, unknown names, the file
// it reads and writes, and counting from several threads at once.
#include "app/statistic/HDRStatistic.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <thread>
#include <vector>

namespace HDRStatistic_test
{
namespace
{
// Written out independently of the store's own table.
const QStringList kCounterKeys = QStringLiteral(
    "m_iProgramStarted m_iSCPImports m_iSCPImagesLoaded m_iSCPLogFilesSaved m_iSCPZoom100 m_iSCPZoom200 "
    "m_iSCPZoom300 m_iSCPZoom400 m_iSCPZoom500 m_iSCPZoom600 m_iSCPZoom700 m_iSCPZoom800 m_iSCPZoom900 "
    "m_iSCPZoom1000 m_iSCPQuality1 m_iSCPQuality2 m_iSCPQuality3 m_iSCPQuality4 m_iSCPQuality5 "
    "m_iSCPQuality6 m_iSCPQuality7 m_iImagesSaved m_iExposureSeriesLoaded m_iSingleImagesLoaded "
    "m_iVideosLoaded m_iLIFImports m_iLIFImagesLoaded m_iProjectsLoaded m_iProjectsSaved m_iUndoLoaded "
    "m_iUndoSaved m_iImagesExported m_iExposureSeriesExported m_iPanoramaViewerOpened "
    "m_iHDRPainterOpened m_iImageBrowserOpened m_iBatchProcessingOpened m_iDragDropLoadProject "
    "m_iDragDropLoadImage m_iDragDropLoadVideo m_iDragDropLoadSeries m_iDragDropLoadFolder "
    "m_iImagesFromPlugin m_iBenchmarkOpened m_iHomepageOpened m_iHelpOpened m_iAboutOpened "
    "m_iOptionsOpened m_iWindowsResetted m_iHMirrorClicked m_iVMirrorClicked m_iRotateLeftClicked "
    "m_iRotateRightClicked m_iAlignScrollClicked m_iAlignRotateClicked m_iAlignZoomClicked "
    "m_iAlignDetailClicked m_iAlignMikroDetailClicked m_iPresetCombinerOpened m_iPresetGalleryCreated "
    "m_iPresetCreated m_iPresetDeleted m_iPresetsImported m_iPresetsExported m_iAddonImported "
    "m_iAddonDeleted m_iExifViewed m_iHistogramViewed m_iCompareWindowViewed m_iBorderPixelViewed "
    "m_iLuminanceMapViewed m_iLargestImageLoaded m_iExposureSeriesImagesLoaded "
    "m_iSeriesHighestImageAmount m_iAnimModeUsed m_iHDRDynamicHighUsed m_iHDRDynamicOptimalUsed "
    "m_iHDRDynamicCompressedUsed m_iHighestPPCalcTime m_iPresetRenamed m_iPresetResorted m_iRawDevMotiv0 "
    "m_iRawDevMotiv1 m_iRawDevMotiv2 m_iRawDevMotiv3 m_iRawDevMotiv4 m_iRawDevMotiv5 m_iRawDevMotiv6 "
    "m_iRawDevMotiv7 m_iRawDevMotiv8 m_iRawDevMotiv9 m_iWebAnimCreated m_iVideoCreated m_iVrmlCreated "
    "m_iRawWindowOpened m_iStencilWindowOpened m_iSelectivePaintWindowOpened m_iColorModuleOpened "
    "m_iHistoryBrowserOpened m_iOriginalImageCropOpened m_iSequencePlayerOpened m_iAnalyseExposureSeries "
    "m_iHDRstyleConfig m_iHDRstyleSaved "
    ).split(QLatin1Char(' '), Qt::SkipEmptyParts);

// Each test gets a fresh fixture and so an empty temporary folder; no counts carry over from one
// test to another.
class StatisticStore : public ::testing::Test
{
protected:
    // The store is given the folder with its trailing slash, and the file name is appended to it
    // without a separator.
    QString Folder() const { return m_Dir.path() + QLatin1Char('/'); }
    QString FilePath() const { return Folder() + QStringLiteral("statistic.ini"); }

    void WriteFile(const QList<QPair<QString, QString>> &entries) const
    {
        // The settings object is local, so its destructor writes the entries out before the
        // function returns and a store built afterwards finds them.
        QSettings settings(FilePath(), QSettings::IniFormat);
        for (const auto &entry : entries)
            settings.setValue(entry.first, entry.second);
    }
    QString FileValue(const QString &key) const
    {
        // A missing key comes back as an empty string, which keeps it distinct from a counter
        // stored as 0.
        return QSettings(FilePath(), QSettings::IniFormat).value(key).toString();
    }

    QTemporaryDir m_Dir;
};
} // namespace

TEST_F(StatisticStore, ReferenceKeyListHas104Counters)
{
    // The key string ends in a blank, so the split must skip empty parts or the list would have
    // 105 entries. The file tests build on this number: 104 counters plus six title and version
    // entries make 110 keys.
    ASSERT_EQ(kCounterKeys.size(), 104);
}

TEST_F(StatisticStore, MaximumIsWrittenOnlyWhenExceeded)
{
    // The seeded 800 shows that a maximum loaded from the file is the one later values have to
    // beat.
    WriteFile({{"m_iHighestPPCalcTime", "800"}});
    HDRStatistic store(Folder());
    ASSERT_EQ(store.m_iHighestPPCalcTime, 800);

    // Not a new maximum: no change and no write (the file is gone and stays gone).
    ASSERT_TRUE(QFile::remove(FilePath()));
    // One value below, one equal and one negative: the equal one shows that the comparison is
    // strict, so matching the maximum causes no write either.
    for (const qint32 value : {500, 800, -5})
    {
        store.Add(QStringLiteral("m_iHighestPPCalcTime"), value);
        EXPECT_EQ(store.m_iHighestPPCalcTime, 800) << value;
        EXPECT_FALSE(QFile::exists(FilePath())) << value;
    }
    // The first value above 800 is stored and also brings the removed file back.
    store.Add(QStringLiteral("m_iHighestPPCalcTime"), 801);
    EXPECT_EQ(store.m_iHighestPPCalcTime, 801);
    EXPECT_EQ(FileValue("m_iHighestPPCalcTime"), "801");
}

// Ordinary counters take the signed amount as a sum, 7 + 5 = 12, and a negative amount takes an
// earlier count back.
TEST_F(StatisticStore, SumsAddAndSubtract)
{
    HDRStatistic store(Folder());
    store.Add(QStringLiteral("m_iExposureSeriesImagesLoaded"), 7);
    store.Add(QStringLiteral("m_iExposureSeriesImagesLoaded"), 5);
    store.Add(QStringLiteral("m_iWindowsResetted"), 1);
    store.Add(QStringLiteral("m_iWindowsResetted"), -1);
    // Nothing clamps a sum at zero: subtracting from a fresh counter leaves -1 both in memory and
    // in the file.
    store.Add(QStringLiteral("m_iUndoSaved"), -1);
    EXPECT_EQ(store.m_iExposureSeriesImagesLoaded, 12);
    EXPECT_EQ(store.m_iWindowsResetted, 0);
    EXPECT_EQ(store.m_iUndoSaved, -1);
    EXPECT_EQ(FileValue("m_iExposureSeriesImagesLoaded"), "12");
    EXPECT_EQ(FileValue("m_iUndoSaved"), "-1");
}

TEST_F(StatisticStore, UnknownNameCountsNothingButRewrites)
{
    HDRStatistic store(Folder());
    // Names must match exactly: wrong case, a trailing blank and an empty name all count as
    // unknown.
    for (const char *name : {"m_iprogramstarted", "m_ihighestppcalctime", "m_iProgramStarted ", ""})
    {
        // The removal must succeed, so the file has to exist each time: first from the
        // constructor, then from the Add of the previous pass. Unlike a maximum that is not
        // exceeded, an unknown name still triggers a write.
        ASSERT_TRUE(QFile::remove(FilePath()));
        store.Add(QString::fromLatin1(name), 9);
        EXPECT_TRUE(QFile::exists(FilePath())) << name;
    }
    // These are the counters the misspelled names come close to; an addition of 9 would be visible
    // in either.
    EXPECT_EQ(store.m_iProgramStarted, 0);
    EXPECT_EQ(store.m_iHighestPPCalcTime, 0);
}

TEST_F(StatisticStore, FirstStartWritesEveryKey)
{
    // The main window's start: the store, the start count and the window
    // reset that is taken back.
    HDRStatistic store(Folder());
    store.Add(QStringLiteral("m_iProgramStarted"), 1);
    store.Add(QStringLiteral("m_iWindowsResetted"), 1);
    store.Add(QStringLiteral("m_iWindowsResetted"), -1);

    const QSettings file(FilePath(), QSettings::IniFormat);
    // 104 counters plus the title and five version entries; the exact total also rules out stray
    // keys.
    EXPECT_EQ(file.allKeys().size(), 110);
    // Counters that were never touched must be stored as an explicit 0, since an absent key would
    // read as empty text and fail here.
    for (const QString &key : kCounterKeys)
        EXPECT_EQ(file.value(key).toString(), key == "m_iProgramStarted" ? "1" : "0") << key.toStdString();
    EXPECT_EQ(file.value("Title").toString(), "This values are generated for support and debug purposes.");
    EXPECT_EQ(file.value("VERSION_FAMILY").toString(), "Vornel plexari");
    EXPECT_EQ(file.value("VERSION").toInt(), 300);
    EXPECT_EQ(file.value("VERSION_MAJOR").toInt(), 7);
    EXPECT_EQ(file.value("VERSION_MINOR").toInt(), 21);
    EXPECT_EQ(file.value("VERSION_BUILD").toInt(), 3822);
}

TEST_F(StatisticStore, PartialAndEditedFileIsCompletedAndRestored)
{
    // The file mixes changed fixed entries, valid counts, a text where a number belongs and a
    // negative count, and leaves most keys out.
    WriteFile({{"Title", "edited"},
               {"VERSION", "1"},
               {"m_iAboutOpened", "4"},
               {"m_iLargestImageLoaded", "24000000"},
               {"m_iHelpOpened", "many"},
               {"m_iHDRstyleSaved", "-3"}});
    // No Add follows, so everything checked below, in memory and in the file, is the work of the
    // constructor alone.
    HDRStatistic store(Folder());
    EXPECT_EQ(store.m_iAboutOpened, 4);
    EXPECT_EQ(store.m_iLargestImageLoaded, 24000000);
    EXPECT_EQ(store.m_iHelpOpened, 0); // no number
    // A negative count is taken over from the file as it stands.
    EXPECT_EQ(store.m_iHDRstyleSaved, -3);
    EXPECT_EQ(store.m_iProgramStarted, 0);

    const QSettings file(FilePath(), QSettings::IniFormat);
    EXPECT_EQ(file.allKeys().size(), 110);
    // The title and version are written anew and override what the file held, whereas valid
    // counters keep their stored values.
    EXPECT_EQ(file.value("Title").toString(), "This values are generated for support and debug purposes.");
    EXPECT_EQ(file.value("VERSION").toInt(), 300);
    EXPECT_EQ(file.value("m_iAboutOpened").toString(), "4");
    // The unreadable text is replaced in the file too, so the next load finds a proper number.
    EXPECT_EQ(file.value("m_iHelpOpened").toString(), "0");
    EXPECT_EQ(file.value("m_iVrmlCreated").toString(), "0");
}

TEST_F(StatisticStore, ReloadSeesWhatWasCounted)
{
    {
        // The inner scope ends the first store before the second opens the same file. One sum and
        // one maximum are counted, so both kinds are seen to survive a reload.
        HDRStatistic store(Folder());
        store.Add(QStringLiteral("m_iRawDevMotiv7"), 1);
        store.Add(QStringLiteral("m_iSeriesHighestImageAmount"), 9);
    }
    HDRStatistic again(Folder());
    EXPECT_EQ(again.m_iRawDevMotiv7, 1);
    EXPECT_EQ(again.m_iSeriesHighestImageAmount, 9);
}

TEST_F(StatisticStore, BatchThreadsAndGuiThreadCountTogether)
{
    HDRStatistic store(Folder());
    constexpr int kThreads = 4;
    constexpr int kAdds = 40;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&store, t] {
            for (int i = 1; i <= kAdds; ++i)
            {
                // The thread number makes every value unique, and each thread keeps raising the
                // maximum. The highest is 40 * 1000 + 3 = 40003, from the last thread's final
                // pass, whatever the interleaving.
                store.Add(QStringLiteral("m_iLargestImageLoaded"), i * 1000 + t);
                store.Add(QStringLiteral("m_iExposureSeriesImagesLoaded"), 2);
            }
        });
    for (int i = 0; i < kAdds; ++i)
    {
        // This thread adds to the same sum as the workers, so a lost update would lower the total:
        // 4 * 40 * 2 + 40 = 360.
        store.Add(QStringLiteral("m_iExposureSeriesImagesLoaded"), 1);
        // The result is ignored; the call is there so that a page is built while other threads are
        // changing the counters.
        store.GetStatisticPage();
    }
    // The workers hold a reference to the local store and the checks read its fields directly, so
    // all of them must have finished first.
    for (std::thread &worker : workers)
        worker.join();

    EXPECT_EQ(store.m_iLargestImageLoaded, kAdds * 1000 + kThreads - 1);
    EXPECT_EQ(store.m_iExposureSeriesImagesLoaded, kThreads * kAdds * 2 + kAdds);
    // The file must hold the final totals as well; an older state written last would leave a
    // smaller number here.
    EXPECT_EQ(FileValue("m_iExposureSeriesImagesLoaded").toInt(), kThreads * kAdds * 2 + kAdds);
    EXPECT_EQ(FileValue("m_iLargestImageLoaded").toInt(), kAdds * 1000 + kThreads - 1);
}

} // namespace HDRStatistic_test
