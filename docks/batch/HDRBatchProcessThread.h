// The batch run's worker: develops the ticked boxes of a run's snapshot one
// after another, from the last list entry to the first (the top of the
// window downwards), writes one file per box and reports each box's end.
// It reads no widget: only the snapshot and the window's cancel flag.
#pragma once

#include <QThread>

#include <atomic>
#include <memory>

struct BatchRunPlan;
class HDRBatchWindow;

class HDRBatchProcessThread : public QThread
{
    Q_OBJECT

public:
    // `window` owns the thread and outlives it; `plan` is the run's snapshot.
    HDRBatchProcessThread(HDRBatchWindow *window, std::shared_ptr<const BatchRunPlan> plan);

    // Waits for the end of run. QThread::wait joins inside Qt, out of a
    // thread checker's sight; the end flag read here orders the run's work
    // before whatever the caller does next.
    void Join();

signals:
    // Box `box` (list index) is finished with, ticked or not.
    void removeBatchExposure(quint32 box);

protected:
    void run() override;

private:
    HDRBatchWindow *m_pWindow;
    std::shared_ptr<const BatchRunPlan> m_pPlan;
    std::atomic<bool> m_bEnded{false};
};
