// Slots of the batch window that the series model, its boxes and its worker
// threads fill; until that model is built they do nothing.
#include "docks/batch/HDRBatchWindow.h"

#define VORNEL_BATCH_PENDING_SLOT(name, ...)                                                                         \
    void HDRBatchWindow::name(__VA_ARGS__) {}

VORNEL_BATCH_PENDING_SLOT(prepare)
VORNEL_BATCH_PENDING_SLOT(operatorSelected, int)
VORNEL_BATCH_PENDING_SLOT(panoramaModeClicked)
VORNEL_BATCH_PENDING_SLOT(presetSelected, int)
VORNEL_BATCH_PENDING_SLOT(optimizerModeClicked)
VORNEL_BATCH_PENDING_SLOT(defaultClicked)
VORNEL_BATCH_PENDING_SLOT(startClicked)
VORNEL_BATCH_PENDING_SLOT(rawDevelopmentClosed)
VORNEL_BATCH_PENDING_SLOT(calculatePreview, quint32)
VORNEL_BATCH_PENDING_SLOT(batchProcessFinished)
VORNEL_BATCH_PENDING_SLOT(previewsThreadFinished)
VORNEL_BATCH_PENDING_SLOT(progressCancelRequested)

// Until the previews are computed, a pass ends as soon as it is asked for
// (not while files are still loading) and there is no pass to stop. The
// list area still gets its normal height back after a scan of many files.
void HDRBatchWindow::CalculatePreviews(int /*first*/, int /*second*/, bool /*withHDR*/)
{
    if (m_bLoading)
        return;
    AdjustSeriesAreaHeight(false);
    m_bPreviewsDone = true;
}

void HDRBatchWindow::StopPreviews() {}
