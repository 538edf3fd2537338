// The pacer of a previews pass: it asks for one preview per box, in list
// order, and computes nothing itself. The previews run on the GUI thread,
// one per delivered request, so the engine serves one operation at a time
// and the window stays responsive between boxes.
#pragma once

#include "model/JoinableThread.h"

#include <atomic>

// Its owner joins it (Join) before deleting it, so a thread checker sees
// the thread's last reads of its members come first.
class HDRBatchPreviewsThread : public CJoinableThread
{
    Q_OBJECT

public:
    explicit HDRBatchPreviewsThread(quint32 boxes, QObject *parent = nullptr);

    // Ends the requests after the current one; requests already queued stay
    // queued (the window drops those past its list).
    void Stop() { m_bStop.store(true); }

    const quint32 m_iBoxes;

signals:
    void calculatePreview(quint32 box);

protected:
    void RunTask() override;

private:
    std::atomic<bool> m_bStop{false};
};
