#include "model/JoinableThread.h"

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
