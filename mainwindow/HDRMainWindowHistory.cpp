// The history as the main window opens it: the browser's run, the lists it
// shows, reopening a chosen entry as its project or its images, and what a
// new entry records of the window.
#include "mainwindow/HDRMainWindow.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/ProgressService.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/HistoryFiles.h"
#include "mainwindow/PresetTilePause.h"
#include "mainwindow/ToolWindowSeams.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/LoadRescale.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QSettings>

#include <iostream>

namespace
{
constexpr int kHistoryProgressStep = 27;
// Progress is reported once per this many entries.
constexpr int kHistoryProgressStride = 64;

QString EntryFilePath(int n) { return HDRMainWindow::HistoryFolder() + HistoryEntryFileName(n); }

// Recording stays off while an entry is reopened, whichever way the opening
// ends, so reopening adds no entry of its own.
class CHistoryRecordingOff
{
public:
    CHistoryRecordingOff() { MP_UI_SetHistoryEnabled(0); }
    ~CHistoryRecordingOff() { MP_UI_SetHistoryEnabled(1); }
    CHistoryRecordingOff(const CHistoryRecordingOff &) = delete;
    CHistoryRecordingOff &operator=(const CHistoryRecordingOff &) = delete;
};

} // namespace

// 0 also for a value that is no number from 1 to 2^31 - 1, and never waits
// on a FIFO (ReadHistoryIndexFile).
int HDRMainWindow::ReadHistoryIndex() { return ReadHistoryIndexFile(HistoryFolder() + QStringLiteral("index.ini")); }

bool HDRMainWindow::IsHistoryEntryProject(int n)
{
    const std::unique_ptr<QSettings> entry = OpenHistoryFile(EntryFilePath(n));
    return entry && entry->value(QStringLiteral("IsProject"), false).toBool();
}

void HDRMainWindow::historyShow()
{
    RunSlotGuarded([this] {
        // 1.
        if (IsFilterMode())
        {
            ShowFilterPluginModeInfo(3);
            return;
        }
        // 2., 3. A program without a browser (some tests) shows nothing.
        auto *browser = findChild<QDialog *>(QStringLiteral("history_window"), Qt::FindDirectChildrenOnly);
        IHistoryBrowser *history = IHistoryBrowser::Of(browser);
        if (!history)
            return;
        CountUsage("m_iHistoryBrowserOpened", 1);
        CPresetTilePause tiles(postProcessingAct, m_pPresetsDockWidget);
        RunDialog(*browser);
        // 4. An opened entry brings its own tiles; without one they go on.
        const QString entry = history->GetSelectedEntry();
        if (entry.isEmpty())
            return;
        if (OpenHistoryEntry(entry))
            tiles.KeepPaused();
    });
}

bool HDRMainWindow::OpenHistoryEntry(const QString &path)
{
    // 1. Anything but a regular file names nothing.
    const std::unique_ptr<QSettings> file = OpenHistoryFile(path);
    if (!file)
        return false;
    const QSettings &entry = *file;
    const CHistoryRecordingOff recording;
    // 2. An empty path would make openProject ask for a file.
    if (entry.value(QStringLiteral("IsProject"), false).toBool())
    {
        const QString project = entry.value(QStringLiteral("ProjectPath")).toString();
        if (project.isEmpty())
            return false;
        openProject(project);
        return true;
    }
    // 3. Likewise an empty list would make the load ask for files.
    const QStringList images = ReadHistoryImagePaths(entry);
    if (images.isEmpty())
        return false;
    loadExposureLatitude(images, true);
    return true;
    // 4. The guard switches recording back on.
}

void HDRMainWindow::AddHistoryEntry(bool project)
{
    const HistoryRecorder &record = RegisteredHistoryRecorder();
    if (!record)
        return;
    SHistorySource source;
    source.isProject = project;
    source.projectPath = m_strProjectPath;
    if (const CExposureSeries *series = m_pExposureSeries)
    {
        source.hasSeries = true;
        for (const CExposure *exposure : series->m_vExposures)
            source.exposures.push_back({exposure->GetFilePath(), exposure->m_bSynthetic});
        if (const CExposure *master = series->m_pMaster)
        {
            source.hasMaster = true;
            source.cameraData = series->GetCameraData(false);
            source.width = master->m_iWidth;
            source.height = master->m_iHeight;
        }
        // The thumbnail shows what the view shows: the series' own image
        // while the exposure dock is up, else the developed result.
        int width = 0, height = 0;
        source.pixels = IsExposureDockShown() ? GetSeriesImage(width, height) : GetPostProcessingResult(width, height);
        source.pixelWidth = width;
        source.pixelHeight = height;
    }
    const EHistoryRecord recorded = record(source);
    // Told once a run: otherwise every later load and save would say it
    // again. Only clearing the history frees numbers, and it lasts the run.
    static bool s_bFullTold = false;
    if (recorded == EHistoryRecord::eNoNumberLeft && !s_bFullTold)
    {
        s_bFullTold = true;
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("Die History hat keine freie Nummer für einen neuen Eintrag mehr und nimmt nichts mehr "
                             "auf. Mit \"History löschen\" im History-Browser beginnt sie von vorn."),
                          QString(), tr("Ok"));
        RunDialog(box);
    }
    if (recorded != EHistoryRecord::eRecorded)
        return;
    // 9.
    auto *window = findChild<QWidget *>(QStringLiteral("history_window"), Qt::FindDirectChildrenOnly);
    if (IHistoryBrowser *browser = IHistoryBrowser::Of(window))
        browser->ResetListPosition(project);
}

void HDRMainWindow::CreateHistoryLists(QStringList *projects, QStringList *images, bool wantProjects,
                                       bool wantImages, bool withProgress)
{
    // 1.
    const double start = MP_TimerTicks();
    const QString folder = HistoryFolder();
    // 2. Every entry the folder holds, oldest first, also those above a lost
    // or damaged index: the numbers in between were removed long ago and
    // cost nothing.
    const std::vector<int> numbers = ListHistoryEntryNumbers(folder, ReadHistoryIndex());
    const auto sortEntries = [&](bool report) {
        const size_t count = numbers.size();
        for (size_t k = 0; k < count; ++k)
        {
            const QString path = folder + HistoryEntryFileName(numbers[k]);
            if (IsHistoryEntryFileValid(path))
            {
                const bool isProject = IsHistoryEntryProject(numbers[k]);
                if (wantProjects && isProject && projects)
                    projects->append(path);
                if (wantImages && !isProject && images)
                    images->append(path);
            }
            // 3.
            if (report && ((k + 1) % kHistoryProgressStride == 0 || k + 1 == count))
                ProgressUpdate(kHistoryProgressStep, float(k + 1) / float(count));
        }
    };
    if (withProgress)
    {
        HDRProgressThread progress(1, 125);
        ProgressRegisterStep(kHistoryProgressStep, false);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Verlauf aktualisieren"));
        sortEntries(true);
        ProgressUpdate(kHistoryProgressStep, 1.0f);
    }
    else
        sortEntries(false);
    // 4.
    if (MP_UI_GetDebugLevel() > 0)
        std::cout << "CreateHistoryLists: " << static_cast<long long>(MP_TimerElapsedMs(start)) << " ms"
                  << std::endl;
}
