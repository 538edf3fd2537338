// The main window's road from file names to a loaded image: the open
// dialogs for one image and for a series, the names that are no images, the
// parallel check that each file is an image the library can read, the hand-
// over to the exposure series and the switch into editing. Every way of
// loading ends in loadExposureLatitude or loadExposureLatitudeVecSExp.
#include "mainwindow/HDRMainWindow.h"

#include "app/desktop/DesktopFunctions.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressThread.h"
#include "gui/toolkit/RAWDevelopmentWindow.h"
#include "mainwindow/DialogSettings.h"
#include "mainwindow/ImageLoadRules.h"
#include "mainwindow/LayoutHooks.h"
#include "model/ExposureSeries.h"
#include "model/ImageLoader.h"
#include "model/LoadRescale.h"
#include "model/RAWDevelopmentWindowStandIn.h"

#include <QAction>
#include <QDialog>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <utility>

namespace
{
const QString kLastLoadDialogPath = QString::fromLatin1(kLastDialogPathKey);

// Where an open dialog starts: the remembered folder, replaced by the
// options' folder for this kind of file, else the user's pictures.
QString OpenDialogFolder(const QString &optionFolder)
{
    QString folder = LoadLastDialogSetting(kLastLoadDialogPath);
    if (!optionFolder.isEmpty())
        folder = optionFolder;
    if (folder.isEmpty())
        folder = GetPicturesLocation();
    return folder;
}

IRAWDevelopmentWindow *RAWWindow(QDialog *dialog) { return dynamic_cast<IRAWDevelopmentWindow *>(dialog); }
} // namespace

// --- The series -------------------------------------------------------------

void HDRMainWindow::DeleteExposureSeries()
{
    if (!m_pExposureSeries)
        return;
    // Nothing shown may keep pointing into the series.
    m_pSelectedExposure = nullptr;
    if (m_pExifDock)
        ILayoutDock::Of(m_pExifDock).SetExposure(nullptr);
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
}

bool HDRMainWindow::EnsureExposureSeries()
{
    bool result = true;
    IHDROperatorSource *operatorDock = IHDROperatorSource::Of(m_pHDROperatorDock);
    if (!m_pExposureSeries)
    {
        // 2.1. RAW development asks first, when the window wants to be shown.
        IRAWDevelopmentWindow *rawWindow = RAWWindow(m_pRAWDevelopmentWindow);
        if (MP_UI_GetRawDevelopmentMode() == 1 && rawWindow && rawWindow->showsAlways())
        {
            RunDialog(*m_pRAWDevelopmentWindow);
            result = rawWindow->isConfirmed();
        }
        // 2.2., 2.3.
        if (operatorDock)
            operatorDock->syncDeGhostControls();
        m_pExposureSeries = new CExposureSeries(CExposureSeries::ERole::eDocument);
    }
    // 3.
    if (operatorDock)
        operatorDock->GiveHDROperator(*m_pExposureSeries);
    return result;
}

// --- Loading ------------------------------------------------------------------

void HDRMainWindow::loadImage(const QString &path, bool startNew)
{
    // 1., 2.
    if (IsFilterMode())
    {
        ShowFilterPluginModeInfo(1);
        return;
    }
    // The question comes first; the work goes only once a file was chosen
    // and found readable (loadExposureLatitude).
    CReplaceWorkScope replace(*this);
    if (startNew && !AskBeforeReplacingWork())
        return;
    // 3.
    QString file = path;
    if (file.isEmpty())
    {
        const QString singlePath = IOptions::Get().singlePath();
        QString filter = LoadLastFileFilter();
        file = GUI::GetOpenFileName(this, tr("vornel plexari Einzelbild laden"), OpenDialogFolder(singlePath),
                                    m_strImageOpenFilter, &filter);
        StoreLastFileFilter(filter);
        RememberDialogFolder(file, singlePath);
    }
    // 4. A cancelled dialog loads nothing.
    if (file.isEmpty())
        return;
    CountUsage("m_iSingleImagesLoaded", 1);
    loadExposureLatitude(QStringList{file}, startNew);
}

void HDRMainWindow::loadExposureLatitudeFromAction(const QStringList &files, bool startNew)
{
    if (IsFilterMode())
    {
        ShowFilterPluginModeInfo(1);
        return;
    }
    loadExposureLatitude(files, startNew);
}

void HDRMainWindow::loadExposureLatitude(const QStringList &files, bool startNew)
{
    // 1. Asked here, the reset comes once readable files were chosen: a
    // cancelled dialog or files that are no images keep the work.
    CReplaceWorkScope replace(*this);
    if (startNew && !AskBeforeReplacingWork())
        return;
    // 2. Counted only on the dialog road.
    QStringList list = files;
    if (list.isEmpty())
    {
        const QString seriesPath = IOptions::Get().seriesPath();
        QString filter = LoadLastFileFilter();
        list = GUI::GetOpenFileNames(this, tr("Bildsequenz laden"), OpenDialogFolder(seriesPath),
                                     m_strImageOpenFilter, &filter);
        StoreLastFileFilter(filter);
        if (!list.isEmpty())
        {
            RememberDialogFolder(list.first(), seriesPath);
            CountUsage("m_iExposureSeriesLoaded", 1);
            CountUsage("m_iExposureSeriesImagesLoaded", static_cast<int>(list.size()));
            CountUsage("m_iSeriesHighestImageAmount", static_cast<int>(list.size()));
        }
    }
    // 3., 4.
    list = WithoutNonImageFiles(list);
    if (list.isEmpty())
        return;

    // 5. to 8. Only the file type is determined: a large selection is
    // filtered quickly before the series reads any pixels.
    VecSExp checked;
    {
        HDRProgressThread progress(1, 1000);
        CImageLoader loader(ProgramRAWLoadSettingsWindow().Snapshot());
        for (const QString &file : list)
            loader.AddFile(file, false);
        loader.Run();
        for (int i = 0; i < list.size() && i < static_cast<int>(loader.m_vBitmaps.size()); ++i)
            if (loader.m_vBitmaps[i])
                checked.push_back(SExp{list[i], nullptr, -1.0f});
        loader.Clear();
    }
    // 9.
    if (checked.empty())
        return;
    if (startNew && !newProject())
        return;
    loadExposureLatitudeVecSExp(checked, startNew);
}

void HDRMainWindow::loadExposureLatitudeVecSExp(VecSExp &list, bool /*startNew*/)
{
    // Pictures that start a series of their own (the reset before a new
    // load took the old one away) are no work of the user's yet.
    const bool freshSeries = m_pExposureSeries == nullptr;
    // 1.
    if (!EnsureExposureSeries())
    {
        ILayoutDock &compare = ILayoutDock::Of(m_pCompareDock);
        compare.SetUpdateLocked(true, false);
        resetProject();
        compare.SetUpdateLocked(false, false);
        return;
    }
    // 2. to 4. The series and its load threads work with the options as the
    // window shows them now (after its modal run, if it had one); later
    // changes of the controls do not reach a load that runs.
    {
        const SRAWLoadSettings rawSettings = ProgramRAWLoadSettingsWindow().Snapshot();
        m_pExposureSeries->SetRAWLoadSettings(rawSettings);
        HDRProgressThread progress(SeriesLoadProgressSteps(rawSettings), 0);
        StoreHDRInputState(m_pExposureSeries);
        m_pExposureSeries->LoadSeries(list);
    }
    // 5. The reasons stand in the progress window.
    if (m_pExposureSeries->ExposureCount() == 0)
    {
        DeleteExposureSeries();
        return;
    }
    if (MP_UI_GetDebugLevel() > 0)
        std::cout << "HDRMainWindow::loadExposureLatitudeVecSExp(): series loaded, "
                  << m_pExposureSeries->ExposureCount() << " exposure(s)" << std::endl;
    // 6.
    const IRAWDevelopmentWindow *rawWindow = RAWWindow(m_pRAWDevelopmentWindow);
    const int imageType = rawWindow ? std::clamp(rawWindow->selectedImageType(), 0, 9) : 0;
    CountUsage(QStringLiteral("m_iRawDevMotiv%1").arg(imageType).toLatin1().constData(), 1);
    // 7., 8.
    SwitchToEditMode(false, false);
    AddHistoryEntry(false);
    // The merge and the first development that show the pictures mark the
    // project changed; a photo just opened has nothing to lose, so the
    // title shows no mark and leaving it asks nothing until it is edited.
    if (freshSeries && m_pExposureSeries)
    {
        saveProjectAct->setEnabled(false);
        UpdateWindowTitle();
    }
    // Files the series did not take are said once, over the loaded picture.
    if (const int leftOver = m_pExposureSeries ? m_pExposureSeries->LoadLeftOver() : 0; leftOver > 0)
        ShowLoadNotice(CExposureSeries::LeftOverNotice(leftOver));
}

void HDRMainWindow::ShowLoadNotice(const QString &text)
{
    if (m_bHoldLoadNotices)
    {
        m_HeldLoadNotices << text;
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Info"), text, QString(), tr("Ok"));
    RunDialog(box);
}

void HDRMainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_HeldLoadNotices.isEmpty())
        return;
    // After the showing has ended: the box is modal and the window is
    // painted under it first.
    QTimer::singleShot(0, this, [this] {
        const QStringList notices = std::exchange(m_HeldLoadNotices, QStringList());
        for (const QString &notice : notices)
            ShowLoadNotice(notice);
    });
}

void HDRMainWindow::exposureSeriesBrowse()
{
    // 1., 2.
    if (IsFilterMode())
    {
        ShowFilterPluginModeInfo(3);
        return;
    }
    if (m_pExposureSeries && !(ConfirmClosingPicture() && newProject()))
        return;
    // 3., 4.
    if (m_pBatchWindow)
        CountUsage("m_iImageBrowserOpened", 1);
    RunBatchWindow(true, false);
    if (!m_pBatchWindow)
        return;
    // 5.
    MP_UI_FreeScratchBuffer();
    // 6.
    VecSExp exposures;
    QStringList files;
    if (m_pfnTakeBrowserChoice)
        m_pfnTakeBrowserChoice(m_pBatchWindow, exposures, files);
    if (!exposures.empty())
        loadExposureLatitudeVecSExp(exposures, true);
    else if (files.isEmpty())
    {
        saveProjectAct->setEnabled(false);
        newProject();
    }
    else
        loadExposureLatitude(files, true);
}
