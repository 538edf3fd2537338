// The slots that open the settings windows and the batch window, switch the
// series' editing modes and stack images. The windows that may change the
// image run while the presets dock's tiles are paused (PresetTilePause.h).
#include "mainwindow/HDRMainWindow.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "gui/style/StyleSheets.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/ProgressThread.h"
#include "gui/toolkit/RAWDevelopmentWindow.h"
#include "mainwindow/OptionsWindowSeam.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/PresetTilePause.h"
#include "mainwindow/ToolWindowSeams.h"
#include "model/ExposureSeries.h"
#include "model/LoadRescale.h"

#include <QAction>
#include <QDockWidget>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <iostream>

bool HDRMainWindow::s_bFirstBatchCall = true;

namespace
{
// The buttons of the main window's question boxes, by desktop width.
QString QuestionButtonSheet()
{
    return MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                          : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}");
}
} // namespace

void HDRMainWindow::showExifClicked()
{
    const bool show = showExifAct->isChecked();
    if (show)
        CountUsage("m_iExifViewed", 1);
    if (m_pExifDock)
        m_pExifDock->setVisible(show);
}

void HDRMainWindow::properties()
{
    RunSlotGuarded([this] {
        // 1., 2.
        CountUsage("m_iOptionsOpened", 1);
        const bool series = m_pExposureSeries != nullptr;
        const CPresetTilePause tiles(postProcessingAct, m_pPresetsDockWidget, series);
        // 3.
        m_pOptionsWindow->runModal();
        // 4. Only applied settings can have changed the merge or the result.
        // No project stores them: what they recompute is no work to lose.
        if (!series || !m_pOptionsWindow->isApplied())
            return;
        const CSameDevelopmentScope sameDevelopment(*this);
        CheckUndoSpace(false);
        {
            HDRProgressThread progress(1, GetProgressDelay());
            HasHDRInputChanged(m_pExposureSeries, true);
            m_pExposureSeries->CalcHDR(false);
        }
        if (IsExposureDockShown())
        {
            updateExposureDisplay(true, true, false);
            return;
        }
        // The settings may change the result although the stack did not: the
        // run is forced for this one call.
        CPostProcessing *stack = m_pCurrentPostProcessing;
        if (stack)
            stack->m_bModified = true;
        updateCurrentPostProcessing();
        if (stack)
            stack->m_bModified = false;
        ILayoutImageView::Of(m_pImagePreview).SetRefreshNeeded(false);
        // 5. The guard resumes the tiles.
    });
}

void HDRMainWindow::resetGfxCalcSettings()
{
    RunSlotGuarded([this] {
        // 1.
        if (!GUI::SecurityQuery(this, tr("Berechnungseinstellungen zurücksetzen"),
                                tr("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?"),
                                tr("Ja"), tr("Nein"), true, true))
            return;
        {
            // 2., 3.
            const CPresetTilePause tiles(postProcessingAct, m_pPresetsDockWidget);
            if (auto *raw = dynamic_cast<IRAWDevelopmentWindow *>(m_pRAWDevelopmentWindow))
                raw->ResetToDefaults();
            if (m_pPostProcessingDockWidget)
                ILayoutDock::Of(m_pPostProcessingDockWidget).resetOptimizerTrends();
            m_pOptionsWindow->setCalculationDefaults(false, false, true, false, false);
            // 4. The guard resumes the tiles.
        }
        if (postProcessingAct && postProcessingAct->isChecked())
            return;
        // 5. The merge side shows the series merged with the defaults.
        if (!m_pExposureSeries)
            return;
        HasHDRInputChanged(m_pExposureSeries, true);
        RunMergeStep(false);
        updateExposureDisplay(true, true, false);
    });
}

void HDRMainWindow::editExposureLatitude()
{
    RunSlotGuarded([this] {
        // 1., 2.
        MP_UI_SetExposureEditMode(1);
        ILayoutImageView::Of(m_pImagePreview).HideLimitsButton();
        updateExposureDisplay(false, true, false);
        // 3.
        if (!IsExposureDockShown())
            showResultImage();
        // 4. Leaving happens through postProcessing(), which picks a stack.
        m_pCurrentPostProcessing = nullptr;
        ShowDocksForMode(1);
        RefreshCompareDock();
    });
}

void HDRMainWindow::editWeightMaps(bool) { editWeightMaps(); }

void HDRMainWindow::editWeightMaps()
{
    RunSlotGuarded([this] {
        MP_UI_SetExposureEditMode(1);
        ILayoutImageView::Of(m_pImagePreview).HideLimitsButton();
        updateExposureDisplay(false, true, false);
        RefreshCompareDock();
    });
}

void HDRMainWindow::batchProcessing() { RunBatchProcessing(false); }

void HDRMainWindow::batchProcessingHDR32() { RunBatchProcessing(true); }

bool HDRMainWindow::ShowBatchInformation()
{
    // The notice says that the open project is closed: the user may stay.
    return RunGoOnNotice(tr("Stapelverarbeitung Infobox Überschrift"),
                         tr("Stapelverarbeitung Infobox Text bei erstem Aufruf"), QuestionBoxSheet(180, 30));
}

void HDRMainWindow::RunBatchProcessing(bool hdr32)
{
    RunSlotGuarded([this, hdr32] {
        const bool logging = MP_UI_GetDebugLevel() > 0;
        // 1.
        if (!hdr32 && logging)
            std::cout << "HDRMainWindow::batchProcessing()" << std::endl;
        // 2.
        if (IsFilterMode())
        {
            ShowFilterPluginModeInfo(2);
            return;
        }
        // 3.
        if (hdr32 && logging)
            std::cout << "HDRMainWindow::batchProcessingHDR32()" << std::endl;
        // 4. Once per program run, and only for the normal mode; until the
        // user goes on past it.
        bool told = false;
        if (!hdr32 && s_bFirstBatchCall)
        {
            if (!ShowBatchInformation())
                return;
            s_bFirstBatchCall = false;
            told = true;
        }
        // 5. The batch works on the files; the open project is closed first.
        if (m_pExposureSeries && !(told || ConfirmClosingPicture()))
            return;
        if (m_pExposureSeries && !newProject())
            return;
        // 6., 7.
        if (m_pBatchWindow)
            CountUsage("m_iBatchProcessingOpened", 1);
        RunBatchWindow(false, hdr32);
        if (!m_pBatchWindow)
            return;
        // The batch window puts its leave off while its run develops a photo
        // on the band pool, whose jobs read the engine's scratch block: a
        // window still there may still run, and its block stays.
        if (!m_pBatchWindow->isVisible())
            MP_UI_FreeScratchBuffer();
        // 8. A series the user opened from the batch window's list.
        VecSExp exposures;
        QStringList files;
        if (m_pfnTakeBrowserChoice)
            m_pfnTakeBrowserChoice(m_pBatchWindow, exposures, files);
        if (!exposures.empty())
        {
            loadExposureLatitudeVecSExp(exposures, true);
            return;
        }
        // 9.
        saveProjectAct->setEnabled(false);
        newProject();
    });
}

QString HDRMainWindow::StackImages()
{
    if (const ImageStacker &stacker = RegisteredImageStacker())
        return stacker(this);
    // Without a registered stacker (a test program) nothing is stacked.
    return QString();
}

void HDRMainWindow::loadAndStackImages()
{
    RunSlotGuarded([this] {
        // 1.
        if (IsFilterMode())
        {
            ShowFilterPluginModeInfo(1);
            return;
        }
        // 2. The compare dock must not draw the series that goes.
        if (m_pExposureSeries)
        {
            if (!ConfirmClosingPicture())
                return;
            ILayoutDock &compare = ILayoutDock::Of(m_pCompareDock);
            compare.SetUpdateLocked(true, false);
            const bool reset = resetProject();
            compare.SetUpdateLocked(false, false);
            if (!reset)
                return;
        }
        // 3. The stacking sets the alignment presets for its own use.
        const int blockSize = MP_UI_GetAlignMTBSize();
        const QString path = StackImages();
        MP_UI_SetAlignMTBSize(blockSize);
        // 4.
        if (path.isEmpty())
            return;
        HDRMessageBox box(this, QMessageBox::Question, tr("Gestapeltes Bild einladen"),
                          tr("Wollen Sie das gestapelte Ergebnisbild einladen?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(QuestionButtonSheet());
        box.setDefaultButton();
        RunDialog(box);
        if (box.acceptClicked())
            loadImage(path, true);
    });
}
