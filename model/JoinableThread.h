// A QThread whose end a thread checker can see. QThread::wait joins inside
// Qt, which is not compiled for the checker, so the thread's writes would look
// unordered with everything its owner does after the wait (reading the
// results, deleting the thread). Here the thread's last act is a release
// store of an end flag, and Join reads it with acquire after the wait.
#pragma once

#include <QThread>

#include <atomic>

class CJoinableThread : public QThread
{
public:
    // Waits for the thread's end (returns at once for a thread never started).
    void Join();
    // Waits at most `milliseconds` for the end; true once it has ended (or
    // was never started).
    bool JoinFor(int milliseconds);

protected:
    // The task, then the end flag.
    void run() final;
    // What the thread does.
    virtual void RunTask() = 0;

private:
    std::atomic<bool> m_bEnded{false};
};
