// Slots of the batch window that the batch run fills; until the run is built
// they do nothing.
#include "docks/batch/HDRBatchWindow.h"

#define VORNEL_BATCH_PENDING_SLOT(name, ...)                                                                         \
    void HDRBatchWindow::name(__VA_ARGS__) {}

VORNEL_BATCH_PENDING_SLOT(startClicked)
VORNEL_BATCH_PENDING_SLOT(batchProcessFinished)
VORNEL_BATCH_PENDING_SLOT(progressCancelRequested)
