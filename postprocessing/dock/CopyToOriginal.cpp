// The developed result becomes the new source image of the series: written
// into every exposure that holds a loaded image, the synthetic exposures made
// again from it and left out of the next merge, every effect of the dock
// reset and the series merged again, so that further work starts from the
// developed picture. All of it at full size: preview mode and the real-time
// calculation are switched off around the copy and restored afterwards.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "app/options/RuntimeOptions.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/image/MP_Resize.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MessageBoxes.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace
{
// Whether `exposure` holds a loaded image that can take the result: both
// images present, neither a synthetic copy nor a dark or flat frame.
bool TakesResult(const CExposure &exposure)
{
    return exposure.m_pImage && exposure.m_pPreviewImage && !exposure.m_bSynthetic && !exposure.m_bDark &&
           !exposure.m_bFlat;
}

// Writes the width x height result over the full-size image of every
// exposure that takes it and resamples that into its preview; then the
// synthetic exposures are made again from the master, which now holds the
// result, and leave the next merge to the exposures that hold it. Returns
// how many exposures took the result; with none, the synthetic exposures
// stay as they are.
int CopyResultIntoSeries(CExposureSeries &series, const uint16_t *result, int width, int height)
{
    const int previewWidth = int(series.m_iPreviewWidth);
    const int previewHeight = int(series.m_iPreviewHeight);
    int copied = 0;
    for (size_t index = 0; index < series.m_vExposures.size(); ++index)
    {
        CExposure &exposure = *series.m_vExposures[index];
        if (!TakesResult(exposure))
            continue;
        // The result has the preview's size when preview mode could not be
        // switched off (no image view); written over a full-size image it
        // would scramble it, and a preview of another size would be overrun.
        if (exposure.m_iWidth != unsigned(width) || exposure.m_iHeight != unsigned(height) ||
            exposure.m_iPreviewWidth != unsigned(previewWidth) || exposure.m_iPreviewHeight != unsigned(previewHeight))
        {
            std::printf("copyToOriginalClicked: exposure %zu is %u x %u (preview %u x %u), the result %d x %d "
                        "(preview %d x %d): not copied\n",
                        index, exposure.m_iWidth, exposure.m_iHeight, exposure.m_iPreviewWidth,
                        exposure.m_iPreviewHeight, width, height, previewWidth, previewHeight);
            std::fflush(stdout);
            continue;
        }
        // The preview first, from the result itself: when it cannot be made
        // (no memory, or the engine refused the call inside a progress
        // report of the operation running here) the exposure keeps its
        // image and preview as they were.
        if (!MP_MT_Resize(previewWidth, previewHeight, previewWidth, width, height, 0.0f, 0.0f, float(width),
                          float(height), result, exposure.m_pPreviewImage))
        {
            std::printf("copyToOriginalClicked: the preview of exposure %zu could not be made: not copied\n", index);
            std::fflush(stdout);
            continue;
        }
        std::copy_n(result, size_t(width) * size_t(height) * 3, exposure.m_pImage);
        ++copied;
    }
    if (copied == 0)
        return 0;
    series.CreateSyntheticExposures();
    for (CExposure *exposure : series.m_vExposures)
    {
        if (exposure->m_pImage && exposure->m_bSynthetic)
            exposure->m_bActive = false;
    }
    return copied;
}
} // namespace

void HDRPostProcessingDockWidget::copyToOriginalClicked()
{
    IDockHost &host = IDockHost::Get();
    RuntimeOptions &options = RuntimeOptions::Instance();
    // 1. The state before the copy can be had back.
    host.setUndo();
    // 2.
    const bool previewBefore = options.m_bPreviewMode;
    // 3.
    const bool view = host.hasImageView();
    if (view)
        host.StoreViewState();
    // 4.
    host.WaitForPresetPreviews();
    // 5. The toggle recomputes the result at full size.
    if (options.m_bPreviewMode)
        host.togglePreviewModeButton();
    // 6.
    const bool realtimeBefore = host.isRealtimeModeButtonChecked();
    if (realtimeBefore)
        host.toggleRealtimeModeButton();
    try
    {
        // 7., 8.
        int width = 0;
        int height = 0;
        const uint16_t *result = host.GetCurrentResultImage(width, height);
        if (result && width > 0 && height > 0 && g_pCurrentExposureSeries)
            CopyResultIntoSeries(*g_pCurrentExposureSeries, result, width, height);
        // 9.
        resetAllEffects(true);
        // 10. From the active exposures, which now hold the result.
        host.CalcHDRWithProgress();
    }
    catch (const std::exception &e)
    {
        // The modes are restored below all the same.
        ShowCriticalError(e);
    }
    // 11.
    if (host.isRealtimeModeButtonChecked() != realtimeBefore)
        host.toggleRealtimeModeButton();
    // 12. Back in the mode of the start, the result needs only recomputing;
    // switching preview mode back on recomputes by itself.
    if (options.m_bPreviewMode == previewBefore)
    {
        if (currentPostProcessing)
        {
            currentPostProcessing->m_bRecalc = true;
            host.updateCurrentPostProcessing();
        }
    }
    else
        host.togglePreviewModeButton();
    // 13.
    if (view)
        host.RestoreViewState();
    // 14.
    if (host.isPresetsDockVisible())
        host.ResetPresetPreviewStates(true);
}
