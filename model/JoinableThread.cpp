/*
 * Runs a subclass's task and lets the owner see its writes once a join succeeds; a timed-out
 * JoinFor promises nothing yet.
 */
#include "model/JoinableThread.h"

#include <QDeadlineTimer>

void CJoinableThread::run()
{
    RunTask();
    m_bEnded.store(true, std::memory_order_release);
}

void CJoinableThread::Join()
{
    wait();
    (void)m_bEnded.load(std::memory_order_acquire);
}

bool CJoinableThread::JoinFor(int milliseconds)
{
    if (!wait(QDeadlineTimer(milliseconds)))
        return false;
    (void)m_bEnded.load(std::memory_order_acquire);
    return true;
}
