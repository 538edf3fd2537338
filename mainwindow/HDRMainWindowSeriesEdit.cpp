// The slots that change the exposure series itself: an exposure activated,
// derived, removed, re-weighted or re-exposed, the order and the selection of
// the exposures, de-ghosting and weight maps, the RAW development run, and
// what follows every change of the series' geometry or selection
// (geometryClicked: a forced merge, then the result computed again while the
// post-processing side is shown). Mirroring, rotating and the source crop
// live in HDRMainWindowSeriesGeometry.cpp. GUI thread only; the series'
// operations spread their work over its own worker pool.
#include "mainwindow/HDRMainWindow.h"

#include "app/options/RuntimeOptions.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/SeriesEditHooks.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>

#include <algorithm>

namespace
{
bool SeriesEditRealTime() { return RuntimeOptions::Instance().m_bRealTimeMode; }

// The progress step of the RAW development run.
constexpr int kRAWDevelopmentStep = 22;

// The progress steps a derived exposure turned back into its file's image
// takes: loading, the merge, and each preparation the RAW development
// settings switch on for it.
int PreparationSteps(const SRAWLoadSettings &s)
{
    int steps = 2;
    if (s.m_pAlignmentGroupBox &&
        (s.m_pAlignmentDisplacementCheckBox || s.m_pAlignmentRotateCheckBox || s.m_pAlignmentMicroDetailsCheckBox))
        ++steps;
    if (s.m_pOptimizeGroupBox)
        ++steps;
    if (s.m_pDeGhostGroupBox)
        ++steps;
    return steps;
}

bool Listed(const CExposureSeries &series, const CExposure *exposure)
{
    return std::find(series.m_vExposures.begin(), series.m_vExposures.end(), exposure) != series.m_vExposures.end();
}
} // namespace

// --- Shared steps --------------------------------------------------------------------

bool HDRMainWindow::IsExposureDockShown() const
{
    return m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden();
}

bool HDRMainWindow::RunMergeStep(bool forced)
{
    HDRProgressThread progress(1, GetProgressDelay());
    return m_pExposureSeries->CalcHDR(forced);
}

void HDRMainWindow::RecomputeResult()
{
    CPostProcessing *stack = m_pCurrentPostProcessing;
    if (stack)
        stack->m_bModified = true;
    updateCurrentPostProcessing();
    if (stack)
        stack->m_bModified = false;
    ILayoutDock::Of(m_pPresetsDockWidget).ResetPresetPreviewStates(true);
    ILayoutImageView::Of(m_pImagePreview).SetRefreshNeeded(false);
}

// --- One exposure --------------------------------------------------------------------

void HDRMainWindow::activateExposure(CExposure *exposure, bool active)
{
    RunSlotGuarded([this, exposure, active] {
        if (exposure && m_pExposureSeries)
        {
            StoreHDRInputState(m_pExposureSeries);
            exposure->m_bActive = active;
            if (SeriesEditRealTime())
            {
                if (RunMergeStep(false))
                    updateExposureDisplay(false, true, false);
            }
            else
                ILayoutImageView::Of(m_pImagePreview).SetRefreshNeeded(true);
        }
        ShowDocksForMode(1);
    });
}

void HDRMainWindow::syntheticExposure(CExposure *exposure)
{
    RunSlotGuarded([this, exposure] {
        CExposureSeries *series = m_pExposureSeries;
        if (series)
        {
            // 1. to 3.
            const int count = series->ExposureCount();
            int delay = GetProgressDelay();
            const bool prepare = exposure && exposure->m_bSynthetic && !exposure->GetFileName().isEmpty();
            int steps = 1;
            if (prepare)
            {
                steps = PreparationSteps(series->GetRAWLoadSettings());
                delay = 0;
            }
            {
                // 4. to 7.
                HDRProgressThread progress(steps, delay);
                series->AddSyntheticExposure(exposure, -1.0f, true, true);
                // An exposure whose file could not be read again has been
                // removed and deleted by the series: nothing to prepare.
                if (prepare && Listed(*series, exposure))
                {
                    series->RunImagePreparation(exposure);
                    series->CalcHDR(false);
                }
            }
            // 8., 9.
            const bool countChanged = series->ExposureCount() != count;
            updateExposureDisplay(!countChanged, true, false);
            if (!SeriesEditRealTime() && countChanged)
                ILayoutImageView::Of(m_pImagePreview).SetRefreshNeeded(true);
        }
        // 10.
        ShowDocksForMode(1);
    });
}

void HDRMainWindow::deleteExposure(CExposure *exposure)
{
    RunSlotGuarded([this, exposure] {
        if (exposure && m_pExposureSeries)
        {
            {
                HDRProgressThread progress(1, GetProgressDelay());
                // The master is never removed here: the series needs it.
                m_pExposureSeries->RemoveExposureAndRecalc(exposure, true, false);
            }
            updateExposureDisplay(false, true, false);
            ILayoutImageView::Of(m_pImagePreview).SetRefreshNeeded(false);
        }
        ShowDocksForMode(1);
    });
}

void HDRMainWindow::globalWeightChanged(CExposure *exposure, float weight)
{
    RunSlotGuarded([this, exposure, weight] {
        if (exposure && m_pExposureSeries)
        {
            // 1. A weight of -1 was just set by the dock's weight preset,
            // which stays chosen; a move of the slider leaves the preset.
            if (exposure->m_fGlobalWeight != -1.0f)
                if (ISeriesEditHooks *dock = ISeriesEditHooks::Of(m_pExposureSeriesDock))
                    dock->ResetPresetToIndex(0);
            // 2., 3.
            StoreHDRInputState(m_pExposureSeries);
            exposure->m_fGlobalWeight = weight;
            if (HasHDRInputChanged(m_pExposureSeries, false))
            {
                if (SeriesEditRealTime())
                {
                    if (RunMergeStep(false))
                        updateExposureDisplay(true, true, true);
                }
                else
                    ILayoutImageView::Of(m_pImagePreview).SetRefreshNeeded(true);
            }
        }
        ShowDocksForMode(1);
    });
}

void HDRMainWindow::synExposureValueChanged(CExposure *exposure, float value)
{
    RunSlotGuarded([this, exposure, value] {
        CExposureSeries *series = m_pExposureSeries;
        if (exposure && series && exposure->m_fExposureValue != value)
        {
            // 1.1., 1.2.
            StoreHDRInputState(series);
            bool merged = false;
            {
                HDRProgressThread progress(1, GetProgressDelay());
                if (exposure->m_bSynthetic)
                {
                    // Without a master, CreateSynthetic would read the
                    // exposure back from its file instead.
                    if (series->m_pMaster)
                        exposure->CreateSynthetic(series->m_pMaster, value);
                }
                else
                {
                    exposure->ReExpose(value);
                    if (exposure == series->m_pMaster)
                        series->CreateSyntheticExposures();
                }
                // 1.4.
                if (SeriesEditRealTime())
                    merged = series->CalcHDR(false);
            }
            // 1.3., 1.4.
            if (!SeriesEditRealTime() || merged)
                updateExposureDisplay(true, true, true);
            // 1.5., 1.6.
            if (m_pSelectedExposure)
                updateHistogram();
            if (!SeriesEditRealTime())
                ILayoutImageView::Of(m_pImagePreview).SetRefreshNeeded(true);
        }
        ShowDocksForMode(1);
    });
}

// --- Order and selection ----------------------------------------------------------

void HDRMainWindow::InvertExposureOrder()
{
    CExposureSeries *series = m_pExposureSeries;
    if (!series)
        return;
    const int count = series->ExposureCount();
    for (int i = 0; i < count / 2; ++i)
        series->SwapExposures(i, count - 1 - i);
    geometryClicked();
    updateExposureDisplay(false, true, false);
    ShowDocksForMode(1);
}

void HDRMainWindow::SkipImages(int n)
{
    CExposureSeries *series = m_pExposureSeries;
    if (!series)
        return;
    const int step = std::max(1, n);
    for (int i = 0; i < series->ExposureCount(); ++i)
        series->m_vExposures[size_t(i)]->m_bActive = i % step == 0;
    geometryClicked();
    updateExposureDisplay(false, true, false);
    ShowDocksForMode(1);
}

void HDRMainWindow::ActivateAllExposures()
{
    CExposureSeries *series = m_pExposureSeries;
    if (!series)
        return;
    for (CExposure *exposure : series->m_vExposures)
        exposure->m_bActive = true;
    geometryClicked();
    updateExposureDisplay(false, true, false);
    ShowDocksForMode(1);
}

// --- De-ghosting and weight maps ----------------------------------------------------

void HDRMainWindow::CalcDeGhosting(bool update)
{
    CExposureSeries *series = m_pExposureSeries;
    if (!series)
        return;
    {
        HDRProgressThread progress(1, 0);
        series->ClearWeightMaps();
        // The RAW development window's sliders, as the series holds them.
        const SRAWLoadSettings &s = series->GetRAWLoadSettings();
        series->CalcDeGhosting(s.m_pDeGhostSlider, s.m_pDeGhostGradientSlider, s.m_pDeGhostGradientMinimumSlider, 0);
    }
    if (update)
        operatorUpdatedForced();
}

void HDRMainWindow::ClearWeightMaps(bool update)
{
    if (!m_pExposureSeries)
        return;
    m_pExposureSeries->ClearWeightMaps();
    if (update)
        operatorUpdatedForced();
}

// --- RAW development --------------------------------------------------------------

void HDRMainWindow::RunRAWDevelopment(const SRawModuleData &settings)
{
    if (!m_pExposureSeries)
        return;
    {
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(kRAWDevelopmentStep, false);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
        ProgressUpdate(kRAWDevelopmentStep, 0.0f);
        // The module's record may change while the series develops.
        const SRawModuleData copy = settings;
        m_pExposureSeries->DevelopRAWSeries(&copy);
        ProgressUpdate(kRAWDevelopmentStep, 1.0f);
    }
    geometryClicked();
}

// --- After a change of the series ----------------------------------------------------

void HDRMainWindow::geometryClicked()
{
    RunSlotGuarded([this] {
        // 1.
        if (!m_pExposureSeries)
            return;
        // 2. A later crop starts from the whole image.
        IToolWindowHooks::Of(findChild<QWidget *>(QStringLiteral("crop_window"), Qt::FindDirectChildrenOnly))
            .Reset(true, false);
        // 3.
        HasHDRInputChanged(m_pExposureSeries, true);
        RunMergeStep(true);
        // 4., 5.
        const bool exposureDock = IsExposureDockShown();
        updateExposureDisplay(true, exposureDock, true);
        if (!exposureDock)
            RecomputeResult();
    });
}

void HDRMainWindow::showLimitsClicked()
{
    RunSlotGuarded([this] {
        if (!m_pExposureSeries)
            return;
        const bool exposureDock = IsExposureDockShown();
        updateExposureDisplay(true, exposureDock, false);
        // The clipped-pixel display is part of the result.
        if (!exposureDock)
            RecomputeResult();
    });
}

void HDRMainWindow::showHeatmapClicked()
{
    RunSlotGuarded([this] {
        if (!m_pExposureSeries)
            return;
        HDRProgressThread progress(1, GetProgressDelay() / 2);
        HasHDRInputChanged(m_pExposureSeries, true);
        m_pExposureSeries->CalcHDR(false);
        const bool fullscreen = showFullscreenAct && showFullscreenAct->isChecked();
        updateExposureDisplay(true, IsExposureDockShown() || fullscreen, true);
    });
}
