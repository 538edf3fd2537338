// A series box's preview: its series merged with the operator dock's
// operator, developed with the chosen presets-dock tile at preview size and
// shown in the box. GUI thread only (the docks are read here).
#include "docks/batch/HDRBatchExposureWidget.h"

#include "app/options/RuntimeOptions.h"
#include "docks/batch/BatchExposureLabels.h"
#include "docks/batch/HDRBatchWindow.h"
#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/BatchDocks.h"
#include "gui/toolkit/MainWindowServices.h"
#include "model/ExposureSeries.h"
#include "model/PostProcessingPictures.h"

#include <atomic>

void HDRBatchExposureWidget::UpdatePreview(bool withHDR)
{
    // 1.
    if (!m_pSeries || m_pSeries->ExposureCount() == 0 || !isVisible())
        return;
    // 2.
    if (withHDR)
        CalcSeriesHDR();
    // 3.
    if (!ApplyPostProcessing())
        return;
    // 4.
    m_pPreviewLabel->setPixmap(GetPostProcessingPixmap(false, RuntimeOptions::Instance().m_bPreviewMode));
}

bool HDRBatchExposureWidget::CalcSeriesHDR()
{
    if (!m_pSeries)
        return false;
    if (g_pHDROperatorDock)
    {
        SetMergeSettings(*m_pSeries, g_pHDROperatorDock->mergeSettings());
    }
    return m_pSeries->CalcHDR(true);
}

bool HDRBatchExposureWidget::ApplyPostProcessing()
{
    if (!m_pSeries)
        return false;
    // 1. The tile's stack is copied: the dock keeps its own stack bound to
    // the user's image, and the copy takes this box's series without making
    // it the GUI's current series. A tile that is gone (the dock changed
    // since the list was filled) develops nothing: the merged picture shows.
    const SPresetTile tile = MainWindowServices::Get().batchDocks().presetTileAt(g_iBatchPresetTile.load());
    CPostProcessing stack = tile.stack ? *tile.stack : CPostProcessing();
    // 2.
    const bool preview = RuntimeOptions::Instance().m_bPreviewMode;
    const QSize size = preview ? QSize(int(m_pSeries->m_iPreviewWidth), int(m_pSeries->m_iPreviewHeight))
                               : QSize(int(m_pSeries->m_iWidth), int(m_pSeries->m_iHeight));
    const uint16_t *image = preview ? m_pSeries->m_pPreviewImage : m_pSeries->m_pImage;
    // 5. The snapshot the development reads, taken here on the GUI thread.
    SPostProcessingSettings settings;
    settings.engine = SPostProcessingEngineValues::FromEngine();
    settings.luminance.bAdaptive = false;
    MP_UI_GetLuminanceWeights(&settings.luminance.fRed, &settings.luminance.fGreen, &settings.luminance.fBlue);
    MainWindowServices::Get().batchDocks().FillPostProcessingSettings(settings);
    // 3., 4.
    return Develop(stack, *m_pSeries, image, size, preview, settings);
}
