// Undo points: a snapshot of the whole project in "temp<n>" of the settings
// folder (a project file written by the project writer, a picture for the
// timeline's tooltip, a raw preview for its thumbnail and a note), loading
// one back in place of the current project, and removing them all when the
// program closes. The engine flags a snapshot switches are put back by
// guards, so no early return leaves the user's settings changed.
#include "mainwindow/HDRMainWindow.h"

#include "app/desktop/DesktopFunctions.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/image/MP_Resize.h"
#include "gui/toolkit/ProgressService.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/UndoThumbnail.h"
#include "platform/PlainIni.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QSettings>

#include <cstdio>
#include <memory>
#include <new>

namespace
{
// The progress step of the undo clean-up.
constexpr int kUndoCleanupStep = 17;
constexpr int kUndoPictureQuality = 98;

// An engine switch set for the life of the guard and put back afterwards.
class CEngineFlagScope
{
public:
    CEngineFlagScope(int (*get)(), void (*set)(int), int value) : m_pSet(set), m_iSaved(get()) { set(value); }
    ~CEngineFlagScope() { m_pSet(m_iSaved); }
    CEngineFlagScope(const CEngineFlagScope &) = delete;
    CEngineFlagScope &operator=(const CEngineFlagScope &) = delete;

private:
    void (*m_pSet)(int);
    int m_iSaved;
};

// A value of the window set for the life of the guard and put back.
template <typename T> class CValueScope
{
public:
    CValueScope(T &value, T temporary) : m_rValue(value), m_Saved(value) { value = std::move(temporary); }
    ~CValueScope() { m_rValue = std::move(m_Saved); }
    CValueScope(const CValueScope &) = delete;
    CValueScope &operator=(const CValueScope &) = delete;

private:
    T &m_rValue;
    T m_Saved;
};

std::unique_ptr<uint16_t[]> AllocateRGB16(int width, int height)
{
    return std::unique_ptr<uint16_t[]>(new (std::nothrow) uint16_t[size_t(width) * size_t(height) * 3]);
}

bool UndoLogging() { return MP_UI_GetDebugLevel() > 0; }
} // namespace

QString HDRMainWindow::UndoPointFolder(int index) const
{
    return settingsFolder() + QStringLiteral("temp%1/").arg(index);
}

void HDRMainWindow::SaveUndoPoint()
{
    // 1. The snapshot never carries undo copies of its own.
    const bool saveWasEnabled = saveProjectAct->isEnabled();
    CEngineFlagScope undoSave(&MP_UI_GetUndoSave, &MP_UI_SetUndoSave, 0);
    // 2.
    UpdateUndoMenu(m_iUndoLevel + 1);
    const int level = m_iUndoLevel;
    m_iChangeCount = 2;
    const QString folder = UndoPointFolder(level);
    {
        CValueScope<bool> snapshot(m_bIsActualProjectUndo, true);
        // 3. The project keeps its own path; the snapshot is written under
        // the undo point's.
        CValueScope<QString> path(m_strProjectPath, folder + QStringLiteral("undo.vornelProject"));
        QDir().mkpath(folder);
        // 4. Small and quick, whatever the user chose.
        {
            CEngineFlagScope compress(&MP_UI_GetCompressData, &MP_UI_SetCompressData, 1);
            CEngineFlagScope threads(&MP_UI_GetParallelThreads, &MP_UI_SetParallelThreads, 1);
            // A failure is reported by the writer; the undo point still counts.
            (void)WriteProject();
        }
        // 5. A snapshot is no save of the project.
        getUndoAct->setEnabled(true);
        saveProjectAct->setEnabled(saveWasEnabled);
        // 6. to 15.
        WriteUndoPictures(level);
        CountUsage("m_iUndoSaved", 1);
        // 16.
    }
    UpdateWindowTitle();
    // 17.
    SyncTimelineAction();
}

void HDRMainWindow::WriteUndoPictures(int level)
{
    const QString folder = UndoPointFolder(level);
    // 6. What the view shows: the merged image, or the developed result in
    // the post-processing stage (with its own size, which a run may have
    // set apart from the series').
    int sourceWidth = 0, sourceHeight = 0;
    const uint16_t *source = m_pExposureSeries ? GetSeriesImage(sourceWidth, sourceHeight) : nullptr;
    if (source && m_pExposureSeriesDock && m_pExposureSeriesDock->isHidden() && GetPostProcessingImage())
    {
        const QSize size = GetPostProcessingImageSize();
        source = GetPostProcessingImage();
        sourceWidth = size.width();
        sourceHeight = size.height();
    }
    if (!source)
        sourceWidth = sourceHeight = 0;
    // 7., 8.
    const SUndoCanvasLayout layout = UndoCanvasLayout(sourceWidth, sourceHeight, AvailableScreenRect());
    if (layout.canvasWidth <= 0 || layout.canvasHeight <= 0)
        return;
    // 9. Without memory for the pictures the undo point has its project only.
    const auto fitted = AllocateRGB16(std::max(1, layout.fittedWidth), std::max(1, layout.fittedHeight));
    const auto canvas = AllocateRGB16(layout.canvasWidth, layout.canvasHeight);
    const auto preview = AllocateRGB16(kUndoPreviewWidth, kUndoPreviewHeight);
    if (!fitted || !canvas || !preview)
        return;
    // 10.
    bool drawn = false;
    if (source && layout.fittedWidth > 0 && layout.fittedHeight > 0)
        drawn = MP_MT_Resize(layout.fittedWidth, layout.fittedHeight, layout.fittedWidth, sourceWidth, sourceHeight,
                             0.0f, 0.0f, float(sourceWidth), float(sourceHeight), source, fitted.get());
    ComposeUndoCanvas(layout, drawn ? fitted.get() : nullptr, uint32_t(MP_UI_GetBackgroundColor()), canvas.get());
    // 11. The writer stores an 8-bit PNG for the ending ".pn8" as "undo.png".
    WriteResultImage(folder + QStringLiteral("undo.pn8"), canvas.get(), kUndoPictureQuality, false, nullptr,
                     layout.canvasWidth, layout.canvasHeight, QString(), nullptr);
    // 12. A preview that cannot be written leaves the entry without one on
    // the next project load; the entry of this run has it already. One the
    // resampler could not make (no memory, or the engine refused it inside
    // a progress report of the operation running here) is the background
    // alone, as the canvas is without a picture.
    if (!MP_MT_Resize(kUndoPreviewWidth, kUndoPreviewHeight, kUndoPreviewWidth, layout.canvasWidth,
                      layout.canvasHeight, 0.0f, 0.0f, float(layout.canvasWidth), float(layout.canvasHeight),
                      canvas.get(), preview.get()))
    {
        SUndoCanvasLayout empty;
        empty.canvasWidth = kUndoPreviewWidth;
        empty.canvasHeight = kUndoPreviewHeight;
        ComposeUndoCanvas(empty, nullptr, uint32_t(MP_UI_GetBackgroundColor()), preview.get());
    }
    (void)WriteUndoPreview(folder + QStringLiteral("undo.dat"), preview.get());
    // 13.
    ILayoutDock::Of(m_pTimelineDock).AddEntry(preview.get(), level, UndoPointNote(), true);
    // 14.
    QSettings note(folder + QStringLiteral("datetime.ini"), platform::PlainIniEditFormat());
    note.setValue(QStringLiteral("datetime"), UndoPointNote());
    note.sync();
}

void HDRMainWindow::loadUndoLevel(int index)
{
    // 1., 2.
    const QString snapshot = UndoPointFolder(index) + QStringLiteral("undo.vornelProject");
    {
        // 9. The project keeps its own path, not the snapshot's; put back
        // on every way out.
        CValueScope<QString> path(m_strProjectPath, m_strProjectPath);
        // 3. No unsaved-changes question during the reset; the snapshot's
        // data are compressed like those it was written with.
        CEngineFlagScope confirm(&MP_UI_GetConfirmDialogs, &MP_UI_SetConfirmDialogs, 0);
        CEngineFlagScope compress(&MP_UI_GetCompressData, &MP_UI_SetCompressData, 1);
        // 4. What the reset clears but the loaded snapshot must not lose.
        const int level = m_iUndoLevel;
        ILayoutDock &timeline = ILayoutDock::Of(m_pTimelineDock);
        const int lastIndex = timeline.LastIndex();
        const QString application = m_strImportApplication;
        const QString sourcePath = m_strLifSourcePath;
        const QString exportImage = m_strExportImage;
        const QString pluginType = m_strPluginType;
        const QString importPath = m_strImportPath;
        const QString exportPath = m_strExportPath;
        // 5. The confirm flag is off, so the reset cannot be cancelled. A
        // reset that found no series never cleared the dock: its loading
        // mark must not keep the entries through a later, real clear.
        (void)newProject();
        timeline.SetLoadingUndoPoint(false);
        // 6.
        m_strLifSourcePath = sourcePath;
        m_strExportImage = exportImage;
        m_strImportPath = importPath;
        m_strExportPath = exportPath;
        SetImportApplication(application, pluginType);
        // 7. A missing snapshot ends in the incomplete-project box; the
        // window is then empty.
        openProject(snapshot);
        // 8.
        timeline.SetLastIndex(lastIndex);
        m_iUndoLevel = level;
        getUndoAct->setEnabled(true);
        // The picture brought back is not the project as it was saved (or
        // it would need no undo point): work to keep, unless the snapshot
        // could not be read and nothing is open.
        saveProjectAct->setEnabled(m_pExposureSeries != nullptr);
        CountUsage("m_iUndoLoaded", 1);
    }
    // 9.
    UpdateWindowTitle();
    ILayoutDock::Of(m_pTimelineDock).UpdateTitle();
}

void HDRMainWindow::setUndo()
{
    SaveUndoPoint();
    CheckUndoSpace(true);
}

void HDRMainWindow::getUndo()
{
    if (m_iUndoLevel < 0)
        return;
    const int level = m_iUndoLevel;
    ILayoutDock &timeline = ILayoutDock::Of(m_pTimelineDock);
    timeline.SetLoadingUndoPoint(true);
    loadUndoLevel(level);
    timeline.RemoveUndoPoint(level);
}

void HDRMainWindow::clearUndo()
{
    // 1. Hidden folders too: a snapshot's name is all that counts.
    const QDir settings(settingsFolder());
    const QStringList folders = settings.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    {
        // 2.
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(kUndoCleanupStep, false);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
        // 3. Removal failures are not reported: what is left goes with the
        // next close.
        for (int i = 0; i < folders.size(); ++i)
        {
            if (folders[i].contains(QLatin1String("temp")))
            {
                const QString path = settings.filePath(folders[i]);
                removeDir(path);
                if (UndoLogging())
                {
                    std::printf("removeDir: %s\n", path.toUtf8().constData());
                    std::fflush(stdout);
                }
            }
            ProgressMessage(kUndoCleanupStep, float(i + 1) / float(folders.size()));
        }
        ProgressMessage(kUndoCleanupStep, 1.0f);
    }
    // 4.
    ILayoutDock::Of(m_pTimelineDock).Clear();
}
