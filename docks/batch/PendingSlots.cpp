// Slots of the batch window that the series model, its boxes and its worker
// threads fill; until that model is built they do nothing.
#include "docks/batch/HDRBatchWindow.h"

#define VORNEL_BATCH_PENDING_SLOT(name, ...)                                                                         \
    void HDRBatchWindow::name(__VA_ARGS__) {}

VORNEL_BATCH_PENDING_SLOT(pathChanged, const QString &)
VORNEL_BATCH_PENDING_SLOT(matchModeSelected, int)
VORNEL_BATCH_PENDING_SLOT(recursiveClicked)
VORNEL_BATCH_PENDING_SLOT(extensionSelected, int)
VORNEL_BATCH_PENDING_SLOT(filterTextChanged)
VORNEL_BATCH_PENDING_SLOT(prepare)
VORNEL_BATCH_PENDING_SLOT(operatorSelected, int)
VORNEL_BATCH_PENDING_SLOT(panoramaModeClicked)
VORNEL_BATCH_PENDING_SLOT(presetSelected, int)
VORNEL_BATCH_PENDING_SLOT(optimizerModeClicked)
VORNEL_BATCH_PENDING_SLOT(defaultClicked)
VORNEL_BATCH_PENDING_SLOT(startClicked)
VORNEL_BATCH_PENDING_SLOT(rawDevelopmentClosed)
VORNEL_BATCH_PENDING_SLOT(calculatePreview, quint32)
VORNEL_BATCH_PENDING_SLOT(disableBatchExposure, quint32)
VORNEL_BATCH_PENDING_SLOT(batchProcessFinished)
VORNEL_BATCH_PENDING_SLOT(loadThreadFinished)
VORNEL_BATCH_PENDING_SLOT(previewsThreadFinished)
VORNEL_BATCH_PENDING_SLOT(progressCancelRequested)
VORNEL_BATCH_PENDING_SLOT(contextMenuOpenSeriesAsProject)
VORNEL_BATCH_PENDING_SLOT(contextMenuRemoveSeries)
