/*
 * Keeps usage counters in memory and mirrors them to an ini file. One table ties each file key to
 * a member and to the way Add changes it, and loading, saving and lookup by name all walk that
 * table. The constructor reads the file and writes it back; from then on Add changes one counter
 * and saves the whole set. Add, Load and Save take the mutex and leave the file work to LoadLocked
 * and SaveLocked, which expect it to be held already.
 */
#include "app/statistic/HDRStatistic.h"

#include "platform/PlainIni.h"

#include <QFile>
#include <QSettings>

namespace
{
// Decides how Add merges a reported value into the stored one.
enum class EKind
{
    // The value is added: 5 stored and 3 reported give 8.
    eSum,
    // The larger value stays: 500 stored and 300 reported leave 500, while 700 replaces it.
    eMaximum
};

// One row of the table. The pointer to member names a field without naming an object, so a single
// constant table serves whichever HDRStatistic the code is working on.
struct SCounter
{
    // Serves both as the key in the file and as the name Add is called with. Changing it means
    // that a count stored under the old key is no longer read.
    const char *key;
    qint32 HDRStatistic::*member;
    EKind kind;
};

// Every counter in file order: its key (the member's own name), the member
// and how Add changes it.
const SCounter kCounters[] = {
    {"m_iProgramStarted", &HDRStatistic::m_iProgramStarted, EKind::eSum},
    {"m_iSCPImports", &HDRStatistic::m_iSCPImports, EKind::eSum},
    {"m_iSCPImagesLoaded", &HDRStatistic::m_iSCPImagesLoaded, EKind::eSum},
    {"m_iSCPLogFilesSaved", &HDRStatistic::m_iSCPLogFilesSaved, EKind::eSum},
    {"m_iSCPZoom100", &HDRStatistic::m_iSCPZoom100, EKind::eSum},
    {"m_iSCPZoom200", &HDRStatistic::m_iSCPZoom200, EKind::eSum},
    {"m_iSCPZoom300", &HDRStatistic::m_iSCPZoom300, EKind::eSum},
    {"m_iSCPZoom400", &HDRStatistic::m_iSCPZoom400, EKind::eSum},
    {"m_iSCPZoom500", &HDRStatistic::m_iSCPZoom500, EKind::eSum},
    {"m_iSCPZoom600", &HDRStatistic::m_iSCPZoom600, EKind::eSum},
    {"m_iSCPZoom700", &HDRStatistic::m_iSCPZoom700, EKind::eSum},
    {"m_iSCPZoom800", &HDRStatistic::m_iSCPZoom800, EKind::eSum},
    {"m_iSCPZoom900", &HDRStatistic::m_iSCPZoom900, EKind::eSum},
    {"m_iSCPZoom1000", &HDRStatistic::m_iSCPZoom1000, EKind::eSum},
    {"m_iSCPQuality1", &HDRStatistic::m_iSCPQuality1, EKind::eSum},
    {"m_iSCPQuality2", &HDRStatistic::m_iSCPQuality2, EKind::eSum},
    {"m_iSCPQuality3", &HDRStatistic::m_iSCPQuality3, EKind::eSum},
    {"m_iSCPQuality4", &HDRStatistic::m_iSCPQuality4, EKind::eSum},
    {"m_iSCPQuality5", &HDRStatistic::m_iSCPQuality5, EKind::eSum},
    {"m_iSCPQuality6", &HDRStatistic::m_iSCPQuality6, EKind::eSum},
    {"m_iSCPQuality7", &HDRStatistic::m_iSCPQuality7, EKind::eSum},
    {"m_iImagesSaved", &HDRStatistic::m_iImagesSaved, EKind::eSum},
    {"m_iExposureSeriesLoaded", &HDRStatistic::m_iExposureSeriesLoaded, EKind::eSum},
    {"m_iSingleImagesLoaded", &HDRStatistic::m_iSingleImagesLoaded, EKind::eSum},
    {"m_iVideosLoaded", &HDRStatistic::m_iVideosLoaded, EKind::eSum},
    {"m_iLIFImports", &HDRStatistic::m_iLIFImports, EKind::eSum},
    {"m_iLIFImagesLoaded", &HDRStatistic::m_iLIFImagesLoaded, EKind::eSum},
    {"m_iProjectsLoaded", &HDRStatistic::m_iProjectsLoaded, EKind::eSum},
    {"m_iProjectsSaved", &HDRStatistic::m_iProjectsSaved, EKind::eSum},
    {"m_iUndoLoaded", &HDRStatistic::m_iUndoLoaded, EKind::eSum},
    {"m_iUndoSaved", &HDRStatistic::m_iUndoSaved, EKind::eSum},
    {"m_iImagesExported", &HDRStatistic::m_iImagesExported, EKind::eSum},
    {"m_iExposureSeriesExported", &HDRStatistic::m_iExposureSeriesExported, EKind::eSum},
    {"m_iPanoramaViewerOpened", &HDRStatistic::m_iPanoramaViewerOpened, EKind::eSum},
    {"m_iHDRPainterOpened", &HDRStatistic::m_iHDRPainterOpened, EKind::eSum},
    {"m_iImageBrowserOpened", &HDRStatistic::m_iImageBrowserOpened, EKind::eSum},
    {"m_iBatchProcessingOpened", &HDRStatistic::m_iBatchProcessingOpened, EKind::eSum},
    {"m_iDragDropLoadProject", &HDRStatistic::m_iDragDropLoadProject, EKind::eSum},
    {"m_iDragDropLoadImage", &HDRStatistic::m_iDragDropLoadImage, EKind::eSum},
    {"m_iDragDropLoadVideo", &HDRStatistic::m_iDragDropLoadVideo, EKind::eSum},
    {"m_iDragDropLoadSeries", &HDRStatistic::m_iDragDropLoadSeries, EKind::eSum},
    {"m_iDragDropLoadFolder", &HDRStatistic::m_iDragDropLoadFolder, EKind::eSum},
    {"m_iImagesFromPlugin", &HDRStatistic::m_iImagesFromPlugin, EKind::eSum},
    {"m_iBenchmarkOpened", &HDRStatistic::m_iBenchmarkOpened, EKind::eSum},
    {"m_iHomepageOpened", &HDRStatistic::m_iHomepageOpened, EKind::eSum},
    {"m_iHelpOpened", &HDRStatistic::m_iHelpOpened, EKind::eSum},
    {"m_iAboutOpened", &HDRStatistic::m_iAboutOpened, EKind::eSum},
    {"m_iOptionsOpened", &HDRStatistic::m_iOptionsOpened, EKind::eSum},
    {"m_iWindowsResetted", &HDRStatistic::m_iWindowsResetted, EKind::eSum},
    {"m_iHMirrorClicked", &HDRStatistic::m_iHMirrorClicked, EKind::eSum},
    {"m_iVMirrorClicked", &HDRStatistic::m_iVMirrorClicked, EKind::eSum},
    {"m_iRotateLeftClicked", &HDRStatistic::m_iRotateLeftClicked, EKind::eSum},
    {"m_iRotateRightClicked", &HDRStatistic::m_iRotateRightClicked, EKind::eSum},
    {"m_iAlignScrollClicked", &HDRStatistic::m_iAlignScrollClicked, EKind::eSum},
    {"m_iAlignRotateClicked", &HDRStatistic::m_iAlignRotateClicked, EKind::eSum},
    {"m_iAlignZoomClicked", &HDRStatistic::m_iAlignZoomClicked, EKind::eSum},
    {"m_iAlignDetailClicked", &HDRStatistic::m_iAlignDetailClicked, EKind::eSum},
    {"m_iAlignMikroDetailClicked", &HDRStatistic::m_iAlignMikroDetailClicked, EKind::eSum},
    {"m_iPresetCombinerOpened", &HDRStatistic::m_iPresetCombinerOpened, EKind::eSum},
    {"m_iPresetGalleryCreated", &HDRStatistic::m_iPresetGalleryCreated, EKind::eSum},
    {"m_iPresetCreated", &HDRStatistic::m_iPresetCreated, EKind::eSum},
    {"m_iPresetDeleted", &HDRStatistic::m_iPresetDeleted, EKind::eSum},
    {"m_iPresetsImported", &HDRStatistic::m_iPresetsImported, EKind::eSum},
    {"m_iPresetsExported", &HDRStatistic::m_iPresetsExported, EKind::eSum},
    {"m_iAddonImported", &HDRStatistic::m_iAddonImported, EKind::eSum},
    {"m_iAddonDeleted", &HDRStatistic::m_iAddonDeleted, EKind::eSum},
    {"m_iExifViewed", &HDRStatistic::m_iExifViewed, EKind::eSum},
    {"m_iHistogramViewed", &HDRStatistic::m_iHistogramViewed, EKind::eSum},
    {"m_iCompareWindowViewed", &HDRStatistic::m_iCompareWindowViewed, EKind::eSum},
    {"m_iBorderPixelViewed", &HDRStatistic::m_iBorderPixelViewed, EKind::eSum},
    {"m_iLuminanceMapViewed", &HDRStatistic::m_iLuminanceMapViewed, EKind::eSum},
    {"m_iLargestImageLoaded", &HDRStatistic::m_iLargestImageLoaded, EKind::eMaximum},
    {"m_iExposureSeriesImagesLoaded", &HDRStatistic::m_iExposureSeriesImagesLoaded, EKind::eSum},
    {"m_iSeriesHighestImageAmount", &HDRStatistic::m_iSeriesHighestImageAmount, EKind::eMaximum},
    {"m_iAnimModeUsed", &HDRStatistic::m_iAnimModeUsed, EKind::eSum},
    {"m_iHDRDynamicHighUsed", &HDRStatistic::m_iHDRDynamicHighUsed, EKind::eSum},
    {"m_iHDRDynamicOptimalUsed", &HDRStatistic::m_iHDRDynamicOptimalUsed, EKind::eSum},
    {"m_iHDRDynamicCompressedUsed", &HDRStatistic::m_iHDRDynamicCompressedUsed, EKind::eSum},
    {"m_iHighestPPCalcTime", &HDRStatistic::m_iHighestPPCalcTime, EKind::eMaximum},
    {"m_iPresetRenamed", &HDRStatistic::m_iPresetRenamed, EKind::eSum},
    {"m_iPresetResorted", &HDRStatistic::m_iPresetResorted, EKind::eSum},
    {"m_iRawDevMotiv0", &HDRStatistic::m_iRawDevMotiv0, EKind::eSum},
    {"m_iRawDevMotiv1", &HDRStatistic::m_iRawDevMotiv1, EKind::eSum},
    {"m_iRawDevMotiv2", &HDRStatistic::m_iRawDevMotiv2, EKind::eSum},
    {"m_iRawDevMotiv3", &HDRStatistic::m_iRawDevMotiv3, EKind::eSum},
    {"m_iRawDevMotiv4", &HDRStatistic::m_iRawDevMotiv4, EKind::eSum},
    {"m_iRawDevMotiv5", &HDRStatistic::m_iRawDevMotiv5, EKind::eSum},
    {"m_iRawDevMotiv6", &HDRStatistic::m_iRawDevMotiv6, EKind::eSum},
    {"m_iRawDevMotiv7", &HDRStatistic::m_iRawDevMotiv7, EKind::eSum},
    {"m_iRawDevMotiv8", &HDRStatistic::m_iRawDevMotiv8, EKind::eSum},
    {"m_iRawDevMotiv9", &HDRStatistic::m_iRawDevMotiv9, EKind::eSum},
    {"m_iWebAnimCreated", &HDRStatistic::m_iWebAnimCreated, EKind::eSum},
    {"m_iVideoCreated", &HDRStatistic::m_iVideoCreated, EKind::eSum},
    {"m_iVrmlCreated", &HDRStatistic::m_iVrmlCreated, EKind::eSum},
    {"m_iRawWindowOpened", &HDRStatistic::m_iRawWindowOpened, EKind::eSum},
    {"m_iStencilWindowOpened", &HDRStatistic::m_iStencilWindowOpened, EKind::eSum},
    {"m_iSelectivePaintWindowOpened", &HDRStatistic::m_iSelectivePaintWindowOpened, EKind::eSum},
    {"m_iColorModuleOpened", &HDRStatistic::m_iColorModuleOpened, EKind::eSum},
    {"m_iHistoryBrowserOpened", &HDRStatistic::m_iHistoryBrowserOpened, EKind::eSum},
    {"m_iOriginalImageCropOpened", &HDRStatistic::m_iOriginalImageCropOpened, EKind::eSum},
    {"m_iSequencePlayerOpened", &HDRStatistic::m_iSequencePlayerOpened, EKind::eSum},
    {"m_iAnalyseExposureSeries", &HDRStatistic::m_iAnalyseExposureSeries, EKind::eSum},
    {"m_iHDRstyleConfig", &HDRStatistic::m_iHDRstyleConfig, EKind::eSum},
    {"m_iHDRstyleSaved", &HDRStatistic::m_iHDRstyleSaved, EKind::eSum},
};
// Stops the build when a row is added or dropped without this number being changed too. It checks
// the count alone: a row listed twice, or a key paired with the wrong member, still compiles.
static_assert(sizeof(kCounters) / sizeof(kCounters[0]) == 104, "the file holds 104 counters");

const char *const kFileName = "statistic.ini";

// Compares the names one after the other, case-sensitively, and returns null when no row matches.
// The result points into the constant table, so it stays valid and is not to be deleted.
const SCounter *FindCounter(const QString &name)
{
    for (const SCounter &counter : kCounters)
        if (name == QLatin1String(counter.key))
            return &counter;
    return nullptr;
}
} // namespace

// The load has to come before the save: the other way round, the members' starting values would
// overwrite the stored counts. Saving at once also gives a new or incomplete file its full set of
// keys.
HDRStatistic::HDRStatistic(const QString &settingsFolder) : m_strSettingsPath(settingsFolder)
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
    SaveLocked();
}

// Writes nothing. Add has already saved its changes, but a member set directly from outside
// reaches the file only with a later Add or Save.
HDRStatistic::~HDRStatistic() = default;

QString HDRStatistic::FilePath() const
{
    // The name is appended without a separator, so the folder has to end with one: "/a/" gives
    // "/a/statistic.ini", but "/a" gives "/astatistic.ini".
    return m_strSettingsPath + QLatin1String(kFileName);
}

// Holds the mutex from the lookup to the end of the write, so two threads cannot lose each other's
// change; a second caller waits until the file is written.
void HDRStatistic::Add(const QString &name, qint32 value)
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    // An unknown name changes no counter and is not reported; the file is still written below.
    if (const SCounter *counter = FindCounter(name))
    {
        // A reference to the member itself, so the assignments below change the object. The arrow
        // binds tighter than ->*, so counter->member is evaluated first and then applied to this.
        qint32 &stored = this->*counter->member;
        if (counter->kind == EKind::eMaximum)
        {
            // Not a new maximum: nothing to write (the post-processing run
            // reports its time after every run).
            if (stored >= value)
                return;
            stored = value;
        }
        else
        {
            // Wraps rather than overflowing into undefined behaviour.
            stored = qint32(quint32(stored) + quint32(value));
        }
    }
    // The result is dropped here. After a failed write the new count is still in memory, and the
    // next successful save writes it.
    SaveLocked();
}

// Replaces the counters in memory with those in the file. It is not a reset: without a file, or
// for a key the file lacks, the present value stays.
void HDRStatistic::Load()
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
}

// Writes all counters, changed or not, and returns true only when QSettings reports no error.
bool HDRStatistic::Save()
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    return SaveLocked();
}

// The caller must hold m_Mutex. It is not recursive, so this function must not call Add, Load or
// Save.
void HDRStatistic::LoadLocked()
{
    const QString path = FilePath();
    if (!QFile::exists(path))
        return;
    const QSettings settings(path, platform::PlainIniEditFormat());
    for (const SCounter &counter : kCounters)
    {
        const QString key = QLatin1String(counter.key);
        // The check keeps a missing key from setting its counter to 0. A key that is present but
        // holds no valid 32-bit number does give 0: both "abc" and "3000000000" are read as 0.
        if (settings.contains(key))
            this->*counter.member = settings.value(key).toString().toInt();
    }
}

// The caller must hold m_Mutex, so that the counters written belong to one moment and no Add falls
// between two of them.
bool HDRStatistic::SaveLocked()
{
    // QSettings writes through a temporary file and renames it, so a failed
    // write keeps the previous file.
    QSettings settings(FilePath(), platform::PlainIniEditFormat());
    // The title and version entries are fixed text and numbers for whoever reads the file;
    // LoadLocked does not look at them.
    settings.setValue(QStringLiteral("Title"), QStringLiteral("This values are generated for support and debug purposes."));
    settings.setValue(QStringLiteral("VERSION_FAMILY"), QStringLiteral("Vornel plexari"));
    settings.setValue(QStringLiteral("VERSION"), 300);
    settings.setValue(QStringLiteral("VERSION_MAJOR"), 7);
    settings.setValue(QStringLiteral("VERSION_MINOR"), 21);
    settings.setValue(QStringLiteral("VERSION_BUILD"), 3822);
    for (const SCounter &counter : kCounters)
        settings.setValue(QLatin1String(counter.key), this->*counter.member);
    // setValue changes only the settings held in memory. Without this call the write would wait
    // for the destructor, and the status below would be read before it had happened.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
