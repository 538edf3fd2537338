// The batch window's previews pass: a small thread paces it, each box's
// preview is computed on the GUI thread when its request arrives, and the
// end of the pass starts a run the user asked for meanwhile.
#include "docks/batch/HDRBatchExposureWidget.h"
#include "docks/batch/HDRBatchPreviewsThread.h"
#include "docks/batch/HDRBatchWindow.h"

#include "gui/toolkit/PushButtons.h"

#include <QLabel>
#include <QProgressBar>

#include <atomic>
#include <cstdio>

std::atomic<int> g_iBatchPresetTile{0};

namespace
{
// From this many boxes on no preview is computed: the pass only moves the
// bar, since developing every picture would keep the window busy too long.
constexpr int kPreviewBoxLimit = 250;
// Loading fills the bar to 80 %; the previews pass fills the rest, stopping
// just below the end until the pass has ended.
constexpr double kLoadShare = 0.8;
constexpr float kPreviewShare = 0.19999999f;
} // namespace

void HDRBatchWindow::CalculatePreviews(int first, int second, bool withHDR)
{
    // 1.
    if (m_bLoading)
        return;
    // 2.
    AdjustSeriesAreaHeight(false);
    m_bPreviewsWithHDR = withHDR;
    // 4.
    if (m_SeriesBoxes.isEmpty())
    {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        m_pProgressBar->setValue(0);
        m_bPreviewsDone = true;
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
        return;
    }
    // 3.
    StopPreviews();
    m_iPreviewFirst = first;
    m_iPreviewSecond = second;
    m_pStatusLabel->setText(tr("Previews der gefundenen Bilder werden erzeugt..."));
    const quint64 pass = ++m_iPreviewPass;
    m_pPreviewsThread = new HDRBatchPreviewsThread(quint32(m_SeriesBoxes.size()));
    connect(
        m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this,
        [this, pass](quint32 box) {
            if (pass == m_iPreviewPass)
                calculatePreview(box);
        },
        Qt::QueuedConnection);
    connect(
        m_pPreviewsThread, &QThread::finished, this,
        [this, pass] {
            if (pass == m_iPreviewPass)
                previewsThreadFinished();
        },
        Qt::QueuedConnection);
    m_pPreviewsThread->start(QThread::IdlePriority);
}

void HDRBatchWindow::StopPreviews()
{
    m_bPreviewsDone = false;
    // Requests and the end this pass has queued carry its number: a new
    // number makes them void.
    ++m_iPreviewPass;
    if (m_pPreviewsThread)
    {
        m_pPreviewsThread->Stop();
        m_pPreviewsThread->Join();
        delete m_pPreviewsThread;
        m_pPreviewsThread = nullptr;
    }
    m_iPreviewFirst = -1;
    m_iPreviewSecond = -1;
}

void HDRBatchWindow::calculatePreview(quint32 box)
{
    const qsizetype count = m_SeriesBoxes.size();
    // 1. A request past the list is left over from a list cleared since.
    if (count < kPreviewBoxLimit && qsizetype(box) < count)
    {
        const int index = int(box);
        const bool all = m_iPreviewFirst == -1 && m_iPreviewSecond == -1;
        if ((all || index == m_iPreviewFirst || index == m_iPreviewSecond) && m_SeriesBoxes[index])
            m_SeriesBoxes[index]->UpdatePreview(m_bPreviewsWithHDR);
    }
    // 2.
    if (count > 0)
    {
        const int maximum = m_pProgressBar->maximum();
        m_pProgressBar->setValue(
            int(maximum * kLoadShare + maximum * kPreviewShare * float(box + 1) / float(count)));
    }
}

void HDRBatchWindow::previewsThreadFinished()
{
    // 1.
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_iPreviewFirst = -1;
    m_iPreviewSecond = -1;
    // 2.
    m_pStatusLabel->setText(browserMode() ? tr("Bildersuche abgeschlossen")
                                          : tr("Bilder anpassen oder Berechnung starten"));
    // 3.
    QMutexLocker lock(&m_Mutex);
    m_bPreviewsDone = true;
    if (m_bStartRequested)
        StartBatchProcessing();
}
