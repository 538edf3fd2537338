// The processing triggers: when the series is merged again, when the current
// operator stack runs over the working image (or a preset tile's picture),
// into which slot and at which size, under which progress window, and what
// is refreshed afterwards and in which order. Every edit of the
// post-processing and presets docks ends in updateCurrentPostProcessing();
// the HDR operator dock in operatorUpdated() / operatorUpdatedForced(); the
// view's mode buttons in previewModeToggled / realTimeModeToggled /
// refreshClicked. All of it runs on the GUI thread; the pipeline spreads its
// work over the engine's band pool.
#include "mainwindow/HDRMainWindow.h"

#include "app/options/RuntimeOptions.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/PostProcessingProgress.h"
#include "mainwindow/PresetsDockTimer.h"
#include "mainwindow/ThemeIcon.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/PostProcessingPictures.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QElapsedTimer>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace
{
// A dock that the window shows (also before the window itself is shown).
bool IsDockOpen(const QDockWidget *dock) { return dock && !dock->isHidden(); }

bool RealTimeMode() { return RuntimeOptions::Instance().m_bRealTimeMode; }

IKernelRunner &ProgramRunner()
{
    static COpenCLKernelRunner runner;
    return runner;
}

// The stack a loaded image is developed with while no preset tile offers
// one: empty at first, so the result is the merged image, then edited in the
// post-processing dock. It lives as long as the program, since the dock
// keeps pointing at it until the dock itself goes.
CPostProcessing *DefaultStack()
{
    static CPostProcessing *const stack = new CPostProcessing;
    return stack;
}

// The actions that need a loaded image.
QAction *HDRMainWindow::*const kImageActions[] = {
    &HDRMainWindow::rawModuleAct,           &HDRMainWindow::saveResultImageAct,
    &HDRMainWindow::sendResultImageToPlexariAct, &HDRMainWindow::printResultImageAct,
    &HDRMainWindow::clipboardResultImageAct, &HDRMainWindow::sendResultImageToAct,
    &HDRMainWindow::createExposureSeriesAct, &HDRMainWindow::postProcessingAct,
    &HDRMainWindow::showExifAct,            &HDRMainWindow::showHistogramAct,
    &HDRMainWindow::showHistogramMenuAct,   &HDRMainWindow::showFullscreenAct,
};

void LogProcessing(const char *text)
{
    if (MP_UI_GetDebugLevel() > 0)
    {
        std::printf("HDRMainWindow::%s\n", text);
        std::fflush(stdout);
    }
}
} // namespace

// --- Shared steps of the runs ---------------------------------------------------

const uint16_t *HDRMainWindow::WorkingImage(bool previewSize, QSize &size) const
{
    size = QSize();
    const CExposureSeries *series = m_pExposureSeries;
    if (!series)
        return nullptr;
    const bool preview = previewSize || RuntimeOptions::Instance().m_bPreviewMode;
    const unsigned width = preview ? series->m_iPreviewWidth : series->m_iWidth;
    const unsigned height = preview ? series->m_iPreviewHeight : series->m_iHeight;
    const uint16_t *pixels = preview ? series->m_pPreviewImage : series->m_pImage;
    if (!pixels || ExposurePixelCount(width, height) == 0)
        return nullptr;
    size = QSize(int(width), int(height));
    return pixels;
}

void HDRMainWindow::SetPostProcessingRunFunction(PostProcessingRunFunction run) { m_PostProcessingRun = std::move(run); }

bool HDRMainWindow::RunPostProcessing(CPostProcessing &stack, bool preview, QSize box)
{
    QSize size;
    const uint16_t *image = WorkingImage(preview, size);
    if (!image)
        return false;
    stack.SetExposureSeries(m_pExposureSeries);
    const QSize target = box.isValid() && !box.isEmpty() ? box : size;
    if (!SetPostProcessingImage(image, size, target, preview))
    {
        // The slot is empty: the run is skipped, and the user hears of it
        // instead of the program ending with unsaved work.
        GUI::CriticalMessage(this, QCoreApplication::translate("IExposure", "Kritischer Fehler"),
                             QCoreApplication::translate("IExposure",
                                                         "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                             QStringLiteral("Ok"), true);
        return false;
    }

    // The snapshot the run reads: engine values, the current luminance
    // weights and the docks' parts, taken here on the GUI thread.
    SPostProcessingSettings settings;
    settings.engine = SPostProcessingEngineValues::FromEngine();
    settings.luminance.bAdaptive = false;
    MP_UI_GetLuminanceWeights(&settings.luminance.fRed, &settings.luminance.fGreen, &settings.luminance.fBlue);
    // The painter reads the merged image pixel for pixel beside the slot.
    const QSize slotSize(PostProcessingImageSlot(preview).width, PostProcessingImageSlot(preview).height);
    settings.mainWindow.pSeriesImage = slotSize == size ? image : nullptr;
    ILayoutDock::Of(m_pPostProcessingDockWidget).FillPostProcessingSettings(settings);

    SPostProcessingResult result;
    const int fullWidth = int(m_pExposureSeries->m_iWidth);
    const int fullHeight = int(m_pExposureSeries->m_iHeight);
    if (m_PostProcessingRun)
        m_PostProcessingRun(stack, settings, fullWidth, fullHeight, preview, result);
    else
        stack.Process(settings, m_pKernelRunner ? *m_pKernelRunner : ProgramRunner(), fullWidth, fullHeight,
                      preview, result);
    CarryOutPostProcessingRequests(result);
    return true;
}

void HDRMainWindow::CarryOutPostProcessingRequests(const SPostProcessingResult &result)
{
    const SPostProcessingRequests &requests = result.requests;
    if (requests.bMarkProjectChanged)
    {
        FitPreviewOnce();
        MarkProjectModified();
    }
    ILayoutDock::Of(m_pPostProcessingDockWidget).TakePostProcessingResult(result);
    if (requests.calcTimeMs)
        CountUsage("m_iHighestPPCalcTime", *requests.calcTimeMs);
    m_bLastRunAborted = requests.bAborted;
    if (requests.bAborted)
    {
        // The partial picture is shown; the recompute button stays enabled
        // through the next SetRefreshNeeded(false).
        ILayoutImageView &view = ILayoutImageView::Of(m_pImagePreview);
        view.SetRefreshNeeded(true);
        view.SetRefreshLock(true);
    }
}

void HDRMainWindow::ShowPostProcessingResult()
{
    const QPixmap pixmap = GetPostProcessingPixmap(true, false);
    if (!pixmap.isNull())
        ILayoutImageView::Of(m_pImagePreview).SetImage(pixmap);
    const QSize label = ILayoutDock::Of(m_pHistogramDock).HistogramPictureSize();
    ShowHistogramImage(nullptr, true, label.width(), label.height(), true);
}

void HDRMainWindow::RefreshAfterPostProcessing()
{
    RefreshCompareDock();
    if (m_pPostProcessingDockWidget)
        ILayoutDock::Of(m_pPostProcessingDockWidget).setZoomPosition(-1.0f, -1.0f);
    QWidget *painter = findChild<QWidget *>(QStringLiteral("geometry_painter_window"));
    IToolWindowHooks::Of(painter).UpdateIfVisible();
}

std::vector<int> HDRMainWindow::CurrentProgressCodes()
{
    bool deNoise = false, otherOptimizer = false, virtualDetail = false;
    if (m_pPostProcessingDockWidget)
        ILayoutDock::Of(m_pPostProcessingDockWidget)
            .PostProcessingProgressParts(deNoise, otherOptimizer, virtualDetail);
    return ::PostProcessingProgressCodes(deNoise, otherOptimizer, virtualDetail);
}

void HDRMainWindow::MarkProjectModified()
{
    if (saveProjectAct)
        saveProjectAct->setEnabled(true);
    ++m_iChangeCount;
    if (m_iChangeCount > 2)
        ILayoutDock::Of(m_pTimelineDock).ClearHighlights();
    UpdateWindowTitle();
}

void HDRMainWindow::BeginSameDevelopment()
{
    if (m_iSameDevelopmentDepth++ == 0)
        m_bChangedBeforeSameDevelopment = saveProjectAct && saveProjectAct->isEnabled();
}

void HDRMainWindow::EndSameDevelopment()
{
    if (m_iSameDevelopmentDepth <= 0 || --m_iSameDevelopmentDepth > 0)
        return;
    if (m_bChangedBeforeSameDevelopment || !saveProjectAct || !saveProjectAct->isEnabled())
        return;
    saveProjectAct->setEnabled(false);
    UpdateWindowTitle();
}

void HDRMainWindow::RunSlotGuarded(const std::function<void()> &body)
{
    // Nested runs let an exception pass to the outermost one, which reports
    // it; the picture shown stays, and the depth guards have unwound.
    if (PostProcessingNestingCount() > 0)
    {
        body();
        return;
    }
    try
    {
        body();
    }
    catch (const std::exception &e)
    {
        ShowCriticalError(e);
    }
    catch (...)
    {
        ShowCriticalError(std::runtime_error("unknown exception"));
    }
}

// --- The slots -------------------------------------------------------------------

void HDRMainWindow::updateCurrentPostProcessing()
{
    RunSlotGuarded([this] {
        // 1.
        const PostProcessingDepthGuard depth;
        // 2.
        CPostProcessing *stack = m_pCurrentPostProcessing;
        QSize size;
        if (!stack || !m_pExposureSeries || !WorkingImage(false, size) || !m_pImagePreview)
            return;
        // 3.
        ShowDocksForMode(4);
        ILayoutImageView &view = ILayoutImageView::Of(m_pImagePreview);
        ILayoutDock &presets = ILayoutDock::Of(m_pPresetsDockWidget);
        HDRPresetGroupBox *tile = presets.selectedPresetGroupBox();
        // 4. Real-time mode off: only marked; the recompute button starts it.
        if (!RealTimeMode())
        {
            view.SetRefreshNeeded(true);
            if (tile && !stack->m_bRecalcCurrent)
                presets.EnablePresetTileButtons(tile);
            return;
        }
        // 5.1. The tile's picture, unless a slider sweep runs.
        const bool changed = stack->m_bRecalc;
        const bool force = stack->m_bModified;
        if (MP_UI_GetRealtimePreview() == 0 && tile)
        {
            if (changed || force)
            {
                if (!RunPostProcessing(*stack, true, presets.PresetTilePictureSize(tile)))
                    return;
                presets.setPreviewFromResult(tile);
            }
            if (changed && !stack->m_bRecalcCurrent)
                presets.EnablePresetTileButtons(tile);
        }
        // 5.2. The result at the working size.
        if (changed || force)
        {
            bool ran = false;
            {
                const CPostProcessingProgress progress(CurrentProgressCodes(), GetProgressDelay());
                ran = RunPostProcessing(*stack, false, QSize());
            }
            if (!ran)
                return;
            ShowPostProcessingResult();
        }
        // 5.3., 5.4.
        RefreshAfterPostProcessing();
        stack->m_bRecalcCurrent = false;
    });
}

void HDRMainWindow::updatePostProcessing(CPostProcessing *stack, HDRPresetGroupBox *tile, bool preview)
{
    RunSlotGuarded([this, stack, tile, preview] {
        // 1.
        const PostProcessingDepthGuard depth;
        if (stack)
        {
            ILayoutImageView &view = ILayoutImageView::Of(m_pImagePreview);
            ILayoutDock &presets = ILayoutDock::Of(m_pPresetsDockWidget);
            const bool force = stack->m_bModified;
            // 2.1., 2.2. The tile's picture from the preview-size image.
            bool tileOnly = false;
            if (preview || force)
            {
                if (!RunPostProcessing(*stack, true, presets.PresetTilePictureSize(tile)))
                    return;
                if (tile)
                    presets.setPreviewFromResult(tile);
                tileOnly = preview && !force;
            }
            if (!tileOnly)
            {
                // 2.3.
                ILayoutDock::Of(m_pPostProcessingDockWidget).SetPostProcessing(stack);
                // 2.4.
                if (stack != m_pCurrentPostProcessing || force)
                {
                    if (!RunPostProcessing(*stack, preview, QSize()))
                        return;
                    const QPixmap pixmap = GetPostProcessingPixmap(true, preview);
                    if (!pixmap.isNull())
                        view.SetImage(pixmap);
                    const QSize label = ILayoutDock::Of(m_pHistogramDock).HistogramPictureSize();
                    ShowHistogramImage(nullptr, true, label.width(), label.height(), true);
                }
                // 2.5.
                presets.resetCalculatedStates();
                if (tile)
                    presets.SetPresetTileCalculated(tile);
                m_pCurrentPostProcessing = stack;
            }
            // 2.6.
            RefreshAfterPostProcessing();
            // 2.7. A final result replaces the full histogram in the view.
            if (!preview && view.IsHistogramView())
            {
                const QPixmap pixmap = GetPostProcessingPixmap(true, false);
                if (!pixmap.isNull())
                    view.SetImage(pixmap);
            }
            // 2.8.
            stack->m_bModified = false;
        }
        // 3.
        ILayoutDock::Of(m_pExposureSeriesDock).resetLabelHighlights();
    });
}

void HDRMainWindow::updatePostProcessing(CPostProcessing *stack, HDRPresetGroupBox *tile)
{
    RunSlotGuarded([this, stack, tile] {
        const PostProcessingDepthGuard depth;
        ShowDocksForMode(3);
        ILayoutImageView::Of(m_pImagePreview).SetRefreshNeeded(false);
        if (!stack)
            return;
        const CPostProcessingProgress progress(CurrentProgressCodes(), GetProgressDelay());
        // Choosing the current tile again recomputes it only while real-time
        // mode is off (it may hold edits not computed yet).
        if (!RealTimeMode())
            stack->m_bModified = true;
        updatePostProcessing(stack, tile, false);
    });
}

void HDRMainWindow::previewModeToggled(bool on)
{
    RunSlotGuarded([this, on] {
        const PostProcessingDepthGuard depth;
        const CSameDevelopmentScope sameDevelopment(*this);
        RuntimeOptions::Instance().m_bPreviewMode = on;
        CExposureSeries *series = m_pExposureSeries;
        if (!series || series->ExposureCount() == 0)
            return;
        // 3.1., 3.2.
        const bool withResult = m_pCurrentPostProcessing && !IsDockOpen(m_pExposureSeriesDock);
        const std::vector<int> codes = CurrentProgressCodes();
        const int steps = 1 + (withResult ? int(codes.size()) : 0);
        bool ran = false;
        {
            HDRProgressThread progress(steps, GetProgressDelay());
            // 3.3. The snapshot is dropped, so the merge runs at the new size.
            HasHDRInputChanged(series, true);
            series->CalcHDR(false);
            // 3.4.
            if (withResult)
            {
                RegisterPostProcessingProgress(codes);
                ran = RunPostProcessing(*m_pCurrentPostProcessing, false, QSize());
                RefreshCompareDock();
                if (m_pPostProcessingDockWidget)
                    ILayoutDock::Of(m_pPostProcessingDockWidget).setZoomPosition(-1.0f, -1.0f);
            }
        }
        // 3.6.
        if (withResult)
        {
            if (ran)
                ShowPostProcessingResult();
        }
        else
            updateExposureDisplay(true, true, true);
        // 3.7.
        ILayoutImageView &view = ILayoutImageView::Of(m_pImagePreview);
        view.SetRefreshNeeded(false);
        view.ActualSizeUnlessFit();
        ILayoutDock::Of(m_pHDROperatorDock).setDynamicRange();
    });
}

void HDRMainWindow::realTimeModeToggled(bool on)
{
    RuntimeOptions::Instance().m_bRealTimeMode = on;
    if (on)
        refreshClicked();
    else
        ILayoutImageView::Of(m_pImagePreview).SetRefreshNeeded(false);
}

void HDRMainWindow::refreshClicked()
{
    RunSlotGuarded([this] {
        const CSameDevelopmentScope sameDevelopment(*this);
        ILayoutImageView &view = ILayoutImageView::Of(m_pImagePreview);
        m_bLastRunAborted = false;
        if (IsDockOpen(m_pExposureSeriesDock))
        {
            // 1. The series is being edited: a pending merge.
            if (m_pExposureSeries && m_pExposureSeries->ExposureCount() > 0 && view.IsRefreshEnabled())
            {
                {
                    HDRProgressThread progress(1, GetProgressDelay());
                    m_pExposureSeries->CalcHDR(false);
                }
                updateExposureDisplay(true, true, true);
            }
        }
        else
        {
            // 2. One run as real-time mode would make it, forced.
            bool &realTime = RuntimeOptions::Instance().m_bRealTimeMode;
            const bool wasRealTime = realTime;
            realTime = true;
            CPostProcessing *stack = m_pCurrentPostProcessing;
            if (stack)
                stack->m_bModified = true;
            struct SRestore
            {
                bool &flag;
                bool value;
                CPostProcessing *stack;
                ~SRestore()
                {
                    flag = value;
                    if (stack)
                        stack->m_bModified = false;
                }
            } restore{realTime, wasRealTime, stack};
            updateCurrentPostProcessing();
        }
        // 3. A run stopped with Escape is not done: its partial picture is
        // shown and the button stays enabled to compute it again.
        if (m_bLastRunAborted)
            return;
        view.SetRefreshLock(false);
        view.SetRefreshNeeded(false);
    });
}

void HDRMainWindow::postProcessing()
{
    RunSlotGuarded([this] {
        // 1. Unchecking the action only brings the docks back.
        if (sender() && sender() == postProcessingAct && !postProcessingAct->isChecked())
        {
            ShowDocksForMode(3);
            postProcessingAct->setChecked(true);
            return;
        }
        // 2. to 4.
        MP_UI_SetExposureEditMode(0);
        ILayoutImageView &view = ILayoutImageView::Of(m_pImagePreview);
        view.ShowLimitsButton();
        if (!RealTimeMode() && IsDockOpen(m_pExposureSeriesDock))
            refreshClicked();
        {
            // 5., 6. The presets dock has its selected tile computed and
            // shown through updatePostProcessing. Without a tile to offer,
            // the window's own stack (empty: the merged image) is made
            // current, so a loaded image always has a result.
            const CPostProcessingProgress progress(CurrentProgressCodes(), GetProgressDelay());
            ILayoutDock &presets = ILayoutDock::Of(m_pPresetsDockWidget);
            presets.ResetPresetPreviewStates(true);
            if (!presets.selectedPresetGroupBox())
            {
                CPostProcessing *stack = m_pCurrentPostProcessing ? m_pCurrentPostProcessing : DefaultStack();
                updatePostProcessing(stack, nullptr, false);
            }
            // 7.
            view.SetRefreshNeeded(false);
            ILayoutDock::Of(m_pExifDock).SetExposure(m_pExposureSeries ? m_pExposureSeries->m_pMaster : nullptr);
            ShowDocksForMode(3);
            RefreshCompareDock();
            if (m_pPostProcessingDockWidget)
                ILayoutDock::Of(m_pPostProcessingDockWidget).setZoomPosition(-1.0f, -1.0f);
        }
        if (m_pCurrentPostProcessing)
            LogProcessing("postProcessing(): result developed");
    });
}

void HDRMainWindow::operatorUpdated() { OperatorUpdate(false); }

void HDRMainWindow::operatorUpdatedForced() { OperatorUpdate(true); }

void HDRMainWindow::OperatorUpdate(bool forced)
{
    RunSlotGuarded([this, forced] {
        if (m_pExposureSeries)
        {
            // 1.1. to 1.3. The snapshot is taken before the dock's operator
            // is copied, so a change of it is seen.
            StoreHDRInputState(m_pExposureSeries);
            EnsureExposureSeries();
            if (forced || HasHDRInputChanged(m_pExposureSeries, false))
            {
                if (RealTimeMode())
                {
                    bool merged = false;
                    {
                        HDRProgressThread progress(1, GetProgressDelay());
                        merged = m_pExposureSeries->CalcHDR(forced);
                    }
                    // A weight map on display stays with its new weights; a
                    // colour picture gives way to the merged image.
                    if (merged)
                        updateExposureDisplay(!m_bShowExposureColour, true, true);
                }
                else
                    ILayoutImageView::Of(m_pImagePreview).SetRefreshNeeded(true);
            }
        }
        ShowDocksForMode(2);
    });
}

void HDRMainWindow::ForceOperatorUpdate()
{
    if (m_pExposureSeries)
        operatorUpdatedForced();
}

void HDRMainWindow::CalcHDRWithProgress(bool refreshDisplay)
{
    if (!m_pExposureSeries)
        return;
    {
        HDRProgressThread progress(1, GetProgressDelay());
        m_pExposureSeries->CalcHDR(true);
    }
    if (refreshDisplay)
    {
        updateExposureDisplay(false, true, false);
        ShowDocksForMode(1);
    }
}

void HDRMainWindow::SetImageActionsEnabled(bool enabled)
{
    for (QAction *HDRMainWindow::*member : kImageActions)
        if (QAction *action = this->*member)
            action->setEnabled(enabled);
}

void HDRMainWindow::updateExposureDisplay(bool keepDisplayedExposure, bool updateView, bool refreshOnly)
{
    QElapsedTimer timer;
    timer.start();
    CExposureSeries *series = m_pExposureSeries;
    ILayoutImageView &view = ILayoutImageView::Of(m_pImagePreview);
    ILayoutDock &exposureDock = ILayoutDock::Of(m_pExposureSeriesDock);
    const QSize label = ILayoutDock::Of(m_pHistogramDock).HistogramPictureSize();
    if (series && series->ExposureCount() > 0)
    {
        if (!keepDisplayedExposure || !m_pSelectedExposure)
        {
            // 2.1. The merged image.
            if (updateView)
            {
                QSize size;
                const uint16_t *pixels = WorkingImage(false, size);
                QPixmap picture;
                PixmapFromBuffer(picture, pixels, size.width(), size.height());
                view.SetImage(picture);
                ShowHistogramImage(series, false, label.width(), label.height(), true);
            }
            m_pSelectedExposure = nullptr;
            exposureDock.resetLabelHighlights();
        }
        else if (updateView)
        {
            // 2.2., 2.3. The exposure on display: its colour picture or its
            // weight map.
            const bool preview = RuntimeOptions::Instance().m_bPreviewMode;
            CExposure *exposure = m_pSelectedExposure;
            const int width = int(preview ? exposure->m_iPreviewWidth : exposure->m_iWidth);
            const int height = int(preview ? exposure->m_iPreviewHeight : exposure->m_iHeight);
            if (m_bShowExposureColour)
                view.SetImage(exposure->CreateFittedPixmap(width, height));
            else
            {
                view.SetImage(exposure->CreateWeightMapPixmap(width, height));
                ShowHistogramImage(exposure, false, label.width(), label.height(), true);
            }
        }
        // 2.4., 2.5.
        exposureDock.SetExposureSeries(series, refreshOnly);
        SetImageActionsEnabled(true);
    }
    else
    {
        // 3. Nothing to show.
        view.ClearImage();
        exposureDock.SetExposureSeries(nullptr, refreshOnly);
        exposureDock.resetLabelHighlights();
        SetImageActionsEnabled(false);
        if (showHistogramAct)
            showHistogramAct->setIcon(ThemeIcon(QStringLiteral("histogramm")));
    }
    // 4.
    if (MP_UI_GetDebugLevel() > 0)
    {
        std::printf("updateExposureDisplay(): %lld ms\n", static_cast<long long>(timer.elapsed()));
        std::fflush(stdout);
    }
}

void HDRMainWindow::updateHistogram()
{
    CExposureSeries *series = m_pExposureSeries;
    if (!series)
        return;
    const QSize label = ILayoutDock::Of(m_pHistogramDock).HistogramPictureSize();
    if (IsDockOpen(m_pExposureSeriesDock))
    {
        IExposure *image = m_pSelectedExposure ? static_cast<IExposure *>(m_pSelectedExposure) : series;
        ShowHistogramImage(image, false, label.width(), label.height(), true);
    }
    else
    {
        if (!m_pCurrentPostProcessing)
            return;
        ShowHistogramImage(nullptr, true, label.width(), label.height(), true);
    }
    if (ILayoutImageView::Of(m_pImagePreview).IsHistogramView())
        showHistogram();
}
