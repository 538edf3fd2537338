/*
 * Emits calculatePreview for box 0 upwards, checking the stop flag before each request.
 */
#include "docks/batch/HDRBatchPreviewsThread.h"

HDRBatchPreviewsThread::HDRBatchPreviewsThread(quint32 boxes, QObject *parent) : m_iBoxes(boxes)
{
    setParent(parent);
}

void HDRBatchPreviewsThread::RunTask()
{
    for (quint32 i = 0; i < m_iBoxes && !m_bStop.load(); ++i)
        emit calculatePreview(i);
}
