// Project files: the window writes and reads its root keys, lets every
// project participant write and read its own part, and carries the undo
// points between the settings folder and the project's data folder. The
// file names and the staged write live in ProjectFiles.h.
#include "mainwindow/HDRMainWindow.h"

#include "app/project/IProject.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/DialogFolders.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/ProjectFiles.h"
#include "mainwindow/ProjectResetHooks.h"
#include "mainwindow/UndoThumbnail.h"
#include "model/ExposureSeries.h"
#include "model/LoadRescale.h"
#include "platform/PlainIni.h"
#include "platform/RegularFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace
{
constexpr int kProjectSaveStep = 9;
constexpr int kLoadStep = 10;
constexpr int kUndoRecoveryStep = 16;

bool ProjectLogging() { return MP_UI_GetDebugLevel() > 0; }

// "temp" followed by digits only.
bool IsUndoFolderName(const QString &name)
{
    if (!name.startsWith(QLatin1String("temp")) || name.size() == 4)
        return false;
    return std::all_of(name.begin() + 4, name.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void LogCopy(const char *what, const QString &source, const QString &target)
{
    if (!ProjectLogging())
        return;
    std::printf("%s%s -> %s\n", what, source.toUtf8().constData(), target.toUtf8().constData());
    std::fflush(stdout);
}

QString ReadUndoNote(const QString &undoFolder)
{
    const QString path = undoFolder + QStringLiteral("/datetime.ini");
    // QSettings would wait forever on a FIFO.
    if (!platform::IsRegularFile(path))
        return QString();
    return QSettings(path, platform::PlainIniFormat()).value(QStringLiteral("datetime")).toString();
}

QString ButtonSheet()
{
    return MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                          : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
}
} // namespace

// --- Writing ------------------------------------------------------------------

bool HDRMainWindow::WriteProject()
{
    // 1.
    m_iSaveMode = kProjectWriteSaveMode;
    // 2.
    HDRProgressThread progress(1, 0);
    ProgressRegisterStep(kProjectSaveStep, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));
    ProgressMessage(kProjectSaveStep, 0.001f);
    const auto fail = [](const QString &path) {
        ProgressMessageText(kProjectSaveStep,
                            tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') +
                                tr("konnte nicht erstellt werden"),
                            2);
        return false;
    };
    // 3. The file is written to a temporary name beside it.
    CProjectWriteStaging staging(m_strProjectPath);
    if (!staging.OpenFile())
        return fail(m_strProjectPath);
    // 4.
    SProjectRootValues values;
    values.postProcessing = !m_pExposureSeriesDock || m_pExposureSeriesDock->isHidden();
    values.saveMode = m_iSaveMode;
    values.isActualProjectUndo = m_bIsActualProjectUndo;
    values.videoIsLoaded = m_bVideoIsLoaded;
    values.videoFilePath = m_strVideoFilePath;
    values.videoFrameNr = MP_UI_GetFrameIndex();
    values.videoDuration = MP_UI_GetVideoDuration();
    WriteProjectRootKeys(staging.Settings(), WrittenRootValues(values));
    // 5., 6. The data folder is built anew in a staging folder: the files of
    // the previous one are rewritten by the participants, its sub-folders
    // are carried over, except the undo copies this save rewrites.
    const bool undoSave = MP_UI_GetUndoSave() != 0;
    if (!staging.PrepareDataFolder(
            [undoSave](const QString &name) { return !(undoSave && IsUndoFolderName(name)); }))
        return fail(SplitProjectPath(m_strProjectPath).folder);
    // 7. A participant that throws fails the save like one that reports.
    bool written = false;
    try
    {
        written = IProject::SaveAll(&staging.Settings(), staging.StagingDataFolder());
    }
    catch (const std::exception &e)
    {
        ProgressMessageText(kProjectSaveStep, QString::fromLocal8Bit(e.what()), 2);
    }
    // 8.
    if (written && undoSave)
        written = CopyUndoPointsInto(staging.StagingDataFolder());
    // 9. File and data folder take their places only now.
    ProgressMessage(kProjectSaveStep, 1.0f);
    if (!written || !staging.Commit())
        return fail(m_strProjectPath);
    // 10.
    saveProjectAct->setEnabled(false);
    UpdateWindowTitle();
    return true;
}

bool HDRMainWindow::CopyUndoPointsInto(const QString &dataFolder)
{
    // 1. The level never names an undo folder that is not there.
    const QString settings = settingsFolder();
    const int level = std::min(m_iUndoLevel, ConsecutiveUndoFolders(settings) - 1);
    for (int i = 0; i <= level; ++i)
    {
        const QString source = settings + UndoFolderName(i);
        const QString target = dataFolder + QLatin1Char('/') + UndoFolderName(i);
        LogCopy("copyDir: ", source, target);
        if (!QDir().mkpath(target) || !copyDir(source, target, true))
            return false;
        ProgressMessage(kProjectSaveStep, 0.75f + 0.25f * float(i + 1) / float(level + 1));
    }
    // 2. Stale copies were not carried into the staging folder. 3.
    QSettings timeline(dataFolder + QStringLiteral("/timeline.ini"), platform::PlainIniEditFormat());
    timeline.setValue(QStringLiteral("undolevel"), level);
    timeline.sync();
    return timeline.status() == QSettings::NoError;
}

bool HDRMainWindow::saveProject()
{
    // 1.
    if (m_strProjectPath.isEmpty())
        return saveProjectAs();
    // 2.
    if (m_bExampleProject)
    {
        HDRMessageBox box(this, QMessageBox::Information, tr("Projekt überschreiben nicht nöglich"),
                          tr("Beispielprojekte können nicht überschrieben werden."), QString(), tr("Ok"));
        box.setStyleSheet(ButtonSheet());
        RunDialog(box);
        return false;
    }
    // 3.
    if (!WriteProject())
        return false;
    AddHistoryEntry(true);
    return true;
}

bool HDRMainWindow::saveProjectAs()
{
    // 1.
    const QString projectFolder = IOptions::Get().path(0);
    const QString folder = DefaultDialogFolder();
    // 2.
    QString name;
    if (m_bVideoIsLoaded)
        name = SplitProjectPath(m_strVideoFilePath).baseName;
    else if (m_pExposureSeries)
        name = m_pExposureSeries->GetDefaultFileName(30);
    if (name.isEmpty())
        name = tr("MyProject");
    // 3. A name typed without an ending gets ".vornelProject".
    const QString chosen = GUI::GetSaveFileName(this, tr("Projekt speichern"), folder + QLatin1Char('/') + name,
                                                m_strProjectSaveFilter, nullptr, true);
    // 4.
    RememberDialogFolder(chosen, projectFolder);
    if (chosen.isEmpty())
        return false;
    // 5.
    m_strProjectPath = ProjectPathForChosen(chosen);
    CountUsage("m_iProjectsSaved", 1);
    if (!WriteProject())
        return false;
    AddHistoryEntry(true);
    return true;
}

bool HDRMainWindow::saveProjectUndo() { return m_strProjectPath.isEmpty() ? saveProjectAs() : WriteProject(); }

// --- Reading ------------------------------------------------------------------

void HDRMainWindow::openProjectFromAction() { openProjectFromAction(QString()); }

void HDRMainWindow::openProjectFromAction(const QString &path)
{
    if (IsFilterMode())
    {
        ShowFilterPluginModeInfo(1);
        return;
    }
    openProject(path);
}

bool HDRMainWindow::openProject(const QString &path)
{
    // 1. The unsaved-changes question comes first; the open work goes only
    // when the chosen project passed its checks (ReadProject).
    CReplaceWorkScope replace(*this);
    if (!AskBeforeReplacingWork())
        return false;
    // 2.
    QString chosen = path;
    if (chosen.isEmpty())
    {
        chosen = GUI::GetOpenFileName(this, tr("Projekt laden"), DefaultDialogFolder(), m_strProjectOpenFilter);
        RememberDialogFolder(chosen, IOptions::Get().path(0));
        CountUsage("m_iProjectsLoaded", 1);
    }
    // 3.
    if (chosen.isEmpty())
        return false;
    // A project refused before the reset leaves the open work as it was,
    // its own path included.
    const QString openPath = m_strProjectPath;
    const CExposureSeries *openSeries = m_pExposureSeries;
    m_strProjectPath = chosen;
    // A participant that throws leaves a half-read project: it is reported
    // and the window goes back to empty rather than show it.
    try
    {
        if (ReadProject())
            return true;
        // After a reset a failed read leaves no series, so the same pointer
        // means the reset never ran.
        if (openSeries && m_pExposureSeries == openSeries)
        {
            m_strProjectPath = openPath;
            UpdateWindowTitle();
        }
        return false;
    }
    catch (const std::exception &e)
    {
        ShowCriticalError(e);
    }
    catch (...)
    {
        ShowCriticalError(std::runtime_error("unknown exception"));
    }
    saveProjectAct->setEnabled(false);
    newProject();
    m_strProjectPath.clear();
    UpdateWindowTitle();
    return false;
}

void HDRMainWindow::ShowProjectRefusal(const QString &text)
{
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), text, QString(), tr("Ok"));
    box.setStyleSheet(ButtonSheet());
    RunDialog(box);
    m_strProjectPath.clear();
    UpdateWindowTitle();
}

bool HDRMainWindow::ReadProject()
{
    // 1.
    const QString dataFolder = ProjectDataFolder(m_strProjectPath);
    // 2. What a killed save left is cleared or brought back first; a file
    // and a data folder of different saves are never read together.
    const EProjectPair pair = PrepareProjectPair(m_strProjectPath);
    if (pair == EProjectPair::eCompletedSave || pair == EProjectPair::eRestoredPrevious)
    {
        // The user must know which state they are looking at: the save they
        // last asked for may not be the one that opens.
        HDRMessageBox box(this, QMessageBox::Information, tr("Projekt laden"),
                          pair == EProjectPair::eCompletedSave
                              ? tr("Das letzte Speichern dieses Projekts wurde unterbrochen und ist jetzt "
                                   "abgeschlossen. Geöffnet wird der zuletzt gespeicherte Stand.")
                              : tr("Das letzte Speichern dieses Projekts wurde unterbrochen. Geöffnet wird der "
                                   "Stand vor diesem Speichern."),
                          QString(), tr("Ok"));
        box.setStyleSheet(ButtonSheet());
        RunDialog(box);
    }
    else if (pair != EProjectPair::eReady)
    {
        QMessageBox box(QMessageBox::Warning, tr("Warnung"),
                        pair == EProjectPair::eMismatch ? tr("Projektdatei und Datenordner gehören nicht zusammen.")
                                                        : tr("Projektdateien unvollständig."),
                        QMessageBox::Cancel, this);
        RunDialog(box);
        m_strProjectPath.clear();
        UpdateWindowTitle();
        return false;
    }
    // 3.
    QSettings settings(m_strProjectPath, platform::PlainIniFormat());
    const SProjectRootValues values = ReadProjectRootKeys(settings);
    // 4., 5.
    switch (CheckProjectVersion(values))
    {
    case EProjectVersion::eFormatTooNew:
        ShowProjectRefusal(tr("Projektdateien sind nicht kompatibel."));
        return false;
    case EProjectVersion::eProgramTooNew:
        ShowProjectRefusal(tr("Projektversion ist nicht kompatibel."));
        return false;
    case EProjectVersion::eCompatible:
        break;
    }
    // Opening starts from an empty window; a cancelled reset keeps the
    // project that is open.
    if (m_pExposureSeries)
    {
        const QString path = m_strProjectPath;
        if (!newProject())
            return false;
        m_strProjectPath = path;
    }
    m_iSaveMode = values.saveMode;
    if (ProjectLogging())
        std::printf("Loading with Mode: %d\n", m_iSaveMode);
    // 6.
    m_bVideoIsLoaded = values.videoIsLoaded;
    m_strVideoFilePath = values.videoFilePath;
    MP_UI_SetFrameIndex(values.videoFrameNr);
    MP_UI_SetVideoDuration(values.videoDuration);
    // 7. The series registers last, so it loads after every other part.
    DeleteExposureSeries();
    m_pExposureSeries = new CExposureSeries(CExposureSeries::ERole::eDocument);
    // 8.
    {
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(kLoadStep, false);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"));
        ProgressMessage(kLoadStep, 0.001f);
        IProject::LoadAll(&settings, dataFolder);
    }
    // 9.
    if (IHDROperatorSource *operatorDock = IHDROperatorSource::Of(m_pHDROperatorDock))
        operatorDock->GiveHDROperator(*m_pExposureSeries);
    // 10. Nothing to show: no question about saving an empty project.
    if (m_pExposureSeries->ExposureCount() == 0)
    {
        saveProjectAct->setEnabled(false);
        newProject();
        return false;
    }
    // 11. The snapshot is cleared, so the merge always runs.
    {
        HDRProgressThread progress(1, GetProgressDelay());
        HasHDRInputChanged(m_pExposureSeries, true);
        m_pExposureSeries->CalcHDR(false);
    }
    // 12. The merge marked the project changed; a project just read is not.
    SwitchToEditMode(true, values.postProcessing);
    saveProjectAct->setEnabled(false);
    // The project has been read: the data folders of older saves a kill
    // left are no longer needed.
    RemovePreviousDataFolders(m_strProjectPath);
    // 13.
    if (platform::IsRegularFile(dataFolder + QStringLiteral("/timeline.ini")))
        RecoverUndoPoints(dataFolder);
    // 14. The sibling's files stay untouched: the next save writes ours.
    m_strProjectPath.replace(QLatin1String(kSiblingProjectExtension), QLatin1String(kProjectExtension));
    // 15.
    UpdateWindowTitle();
    return true;
}

void HDRMainWindow::RecoverUndoPoints(const QString &dataFolder)
{
    // 1.
    const bool postProcessingShown = postProcessingAct && postProcessingAct->isChecked();
    if (postProcessingShown && m_pPresetsDockWidget && ProjectResetHooks().waitForPresetPreviews)
        ProjectResetHooks().waitForPresetPreviews(m_pPresetsDockWidget);
    // 2. The level read is held to the undo folders the project carries.
    UpdateUndoMenu(ReadTimelineLevel(dataFolder));
    if (m_iUndoLevel >= 0 && timelineWindowAct && !timelineWindowAct->isChecked())
        timelineWindowAct->trigger();
    const int level = m_iUndoLevel;
    {
        // 3.
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(kUndoRecoveryStep, false);
        ProgressSetTitle(tr("Undo recovery"));
        ProgressMessage(kUndoRecoveryStep, 0.0f);
        const QString settings = settingsFolder();
        for (int i = 0; i <= level; ++i)
        {
            const QString source = dataFolder + QLatin1Char('/') + UndoFolderName(i);
            const QString target = settings + UndoFolderName(i);
            LogCopy("copyDir: ", source, target);
            removeDir(target);
            QDir().mkpath(target);
            copyDir(source, target, true);
            ProgressMessage(kUndoRecoveryStep, 0.8f * float(i + 1) / float(level + 1));
        }
        // 4.
        ILayoutDock &timeline = ILayoutDock::Of(m_pTimelineDock);
        timeline.Clear();
        for (int i = 0; i <= level; ++i)
        {
            const QString undoFolder = dataFolder + QLatin1Char('/') + UndoFolderName(i);
            const std::vector<uint16_t> thumbnail = ReadUndoPreview(undoFolder + QStringLiteral("/undo.dat"));
            timeline.AddEntry(thumbnail.data(), i, ReadUndoNote(undoFolder), i == level);
            ProgressMessage(kUndoRecoveryStep, 0.8f + 0.2f * float(i + 1) / float(level + 1));
        }
        // 5.
        ProgressMessage(kUndoRecoveryStep, 1.0f);
    }
    CheckUndoSpace(false);
    // 6.
    if (postProcessingShown && m_pPresetsDockWidget)
        ILayoutDock::Of(m_pPresetsDockWidget).ResetPresetPreviewStates(true);
}
