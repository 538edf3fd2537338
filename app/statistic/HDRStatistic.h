// The program's usage statistic: 104 named counters kept in `statistic.ini`
// in the settings folder and rewritten after every change. 101 counters are
// sums (how often a feature was used), 3 keep the largest value seen. A
// counted feature calls Add with the counter's name; any thread may.
#pragma once

#include <QString>
#include <QtGlobal>

#include <mutex>

class HDRStatistic
{
public:
    // `settingsFolder` ends with "/". Loads the file when there is one and
    // writes it back, so it exists afterwards.
    explicit HDRStatistic(const QString &settingsFolder);
    virtual ~HDRStatistic();
    HDRStatistic(const HDRStatistic &) = delete;
    HDRStatistic &operator=(const HDRStatistic &) = delete;

    // Adds `value` to the sum counter `name`, or keeps it as the new maximum
    // of a maximum counter when it is larger (else returns without writing).
    // A name that is no counter's key (letter case counts) changes nothing
    // but still rewrites the file.
    void Add(const QString &name, qint32 value);
    // Reads the counters present in the file; absent ones keep their value,
    // a value that is no number reads as 0.
    void Load();
    // Writes the fixed header keys and all counters; false when the file
    // could not be written (the counters in memory keep their values).
    bool Save();
    // The statistics page as rich text, built from the counters as they are
    // now (also kept in m_strStatisticPage).
    QString GetStatisticPage();

    // The file's path.
    QString FilePath() const;

    QString m_strSettingsPath;
    QString m_strStatisticPage;

    qint32 m_iProgramStarted = 0;
    qint32 m_iExposureSeriesLoaded = 0;
    qint32 m_iSingleImagesLoaded = 0;
    qint32 m_iVideosLoaded = 0;
    qint32 m_iLIFImports = 0;
    qint32 m_iLIFImagesLoaded = 0;
    qint32 m_iSCPImports = 0;
    qint32 m_iSCPImagesLoaded = 0;
    qint32 m_iSCPLogFilesSaved = 0;
    qint32 m_iSCPZoom100 = 0;
    qint32 m_iSCPZoom200 = 0;
    qint32 m_iSCPZoom300 = 0;
    qint32 m_iSCPZoom400 = 0;
    qint32 m_iSCPZoom500 = 0;
    qint32 m_iSCPZoom600 = 0;
    qint32 m_iSCPZoom700 = 0;
    qint32 m_iSCPZoom800 = 0;
    qint32 m_iSCPZoom900 = 0;
    qint32 m_iSCPZoom1000 = 0;
    qint32 m_iSCPQuality1 = 0;
    qint32 m_iSCPQuality2 = 0;
    qint32 m_iSCPQuality3 = 0;
    qint32 m_iSCPQuality4 = 0;
    qint32 m_iSCPQuality5 = 0;
    qint32 m_iSCPQuality6 = 0;
    qint32 m_iSCPQuality7 = 0;
    qint32 m_iImagesSaved = 0;
    qint32 m_iProjectsLoaded = 0;
    qint32 m_iProjectsSaved = 0;
    qint32 m_iUndoLoaded = 0;
    qint32 m_iUndoSaved = 0;
    qint32 m_iImagesExported = 0;
    qint32 m_iExposureSeriesExported = 0;
    qint32 m_iPanoramaViewerOpened = 0;
    qint32 m_iHDRPainterOpened = 0;
    qint32 m_iImageBrowserOpened = 0;
    qint32 m_iBatchProcessingOpened = 0;
    qint32 m_iDragDropLoadProject = 0;
    qint32 m_iDragDropLoadImage = 0;
    qint32 m_iDragDropLoadVideo = 0;
    qint32 m_iDragDropLoadSeries = 0;
    qint32 m_iDragDropLoadFolder = 0;
    qint32 m_iImagesFromPlugin = 0;
    qint32 m_iBenchmarkOpened = 0;
    qint32 m_iHomepageOpened = 0;
    qint32 m_iHelpOpened = 0;
    qint32 m_iAboutOpened = 0;
    qint32 m_iOptionsOpened = 0;
    qint32 m_iWindowsResetted = 0;
    qint32 m_iHMirrorClicked = 0;
    qint32 m_iVMirrorClicked = 0;
    qint32 m_iRotateLeftClicked = 0;
    qint32 m_iRotateRightClicked = 0;
    qint32 m_iAlignScrollClicked = 0;
    qint32 m_iAlignRotateClicked = 0;
    qint32 m_iAlignZoomClicked = 0;
    qint32 m_iAlignDetailClicked = 0;
    qint32 m_iAlignMikroDetailClicked = 0;
    qint32 m_iPresetCombinerOpened = 0;
    qint32 m_iPresetGalleryCreated = 0;
    qint32 m_iPresetCreated = 0;
    qint32 m_iPresetDeleted = 0;
    qint32 m_iPresetsImported = 0;
    qint32 m_iPresetsExported = 0;
    qint32 m_iAddonImported = 0;
    qint32 m_iAddonDeleted = 0;
    qint32 m_iExifViewed = 0;
    qint32 m_iHistogramViewed = 0;
    qint32 m_iCompareWindowViewed = 0;
    qint32 m_iBorderPixelViewed = 0;
    qint32 m_iLuminanceMapViewed = 0;
    qint32 m_iLargestImageLoaded = 0;
    qint32 m_iExposureSeriesImagesLoaded = 0;
    qint32 m_iSeriesHighestImageAmount = 0;
    qint32 m_iAnimModeUsed = 0;
    qint32 m_iHDRDynamicHighUsed = 0;
    qint32 m_iHDRDynamicOptimalUsed = 0;
    qint32 m_iHDRDynamicCompressedUsed = 0;
    qint32 m_iHighestPPCalcTime = 0;
    qint32 m_iPresetRenamed = 0;
    qint32 m_iPresetResorted = 0;
    qint32 m_iRawDevMotiv0 = 0;
    qint32 m_iRawDevMotiv1 = 0;
    qint32 m_iRawDevMotiv2 = 0;
    qint32 m_iRawDevMotiv3 = 0;
    qint32 m_iRawDevMotiv4 = 0;
    qint32 m_iRawDevMotiv5 = 0;
    qint32 m_iRawDevMotiv6 = 0;
    qint32 m_iRawDevMotiv7 = 0;
    qint32 m_iRawDevMotiv8 = 0;
    qint32 m_iRawDevMotiv9 = 0;
    qint32 m_iWebAnimCreated = 0;
    qint32 m_iVideoCreated = 0;
    qint32 m_iVrmlCreated = 0;
    qint32 m_iRawWindowOpened = 0;
    qint32 m_iStencilWindowOpened = 0;
    qint32 m_iSelectivePaintWindowOpened = 0;
    qint32 m_iColorModuleOpened = 0;
    qint32 m_iHistoryBrowserOpened = 0;
    qint32 m_iOriginalImageCropOpened = 0;
    qint32 m_iSequencePlayerOpened = 0;
    qint32 m_iAnalyseExposureSeries = 0;
    qint32 m_iHDRstyleConfig = 0;
    qint32 m_iHDRstyleSaved = 0;

private:
    void LoadLocked();
    bool SaveLocked();

    // Batch threads count the largest loaded image while the GUI thread
    // counts its own events: every change and every file access is
    // serialised here.
    std::mutex m_Mutex;
};
