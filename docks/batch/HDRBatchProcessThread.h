// The batch run's worker: develops the ticked boxes of a run's snapshot one
// after another, from the last list entry to the first (the top of the
// window downwards), writes one file per box and reports each box's end.
// It reads no widget: only the snapshot and the window's cancel flag.
#pragma once

#include "model/JoinableThread.h"

#include <atomic>
#include <memory>

struct BatchRunPlan;
class HDRBatchWindow;

class HDRBatchProcessThread : public CJoinableThread
{
    Q_OBJECT

public:
    // `window` owns the thread and outlives it; `plan` is the run's snapshot.
    HDRBatchProcessThread(HDRBatchWindow *window, std::shared_ptr<const BatchRunPlan> plan);

    // What the run came to, for the window's word at its end: files
    // written, ticked boxes that gave no file, and whether it was stopped
    // before its last box.
    int WrittenCount() const { return m_iWritten.load(); }
    int FailedCount() const { return m_iFailed.load(); }
    bool Stopped() const { return m_bStopped.load(); }

signals:
    // Box `box` (list index) is finished with, ticked or not.
    void removeBatchExposure(quint32 box);

protected:
    void RunTask() override;

private:
    HDRBatchWindow *m_pWindow;
    std::shared_ptr<const BatchRunPlan> m_pPlan;
    std::atomic<int> m_iWritten{0};
    std::atomic<int> m_iFailed{0};
    std::atomic<bool> m_bStopped{false};
};
