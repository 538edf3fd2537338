#include "gui/toolkit/GuiThreadCall.h"

#include <QCoreApplication>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace
{
// A call waiting for the GUI thread; it lives on the caller's stack.
struct SGuiThreadCall {
    const std::function<void()> *body = nullptr;
    bool done = false;
};

// Qt hands a queued call over through its own futexes, which a thread
// checker does not see; so nothing of a call travels through Qt. The caller
// puts the call into this queue, and Qt only carries a call without captures
// that takes the oldest one out. The mutex exists before any thread does, so
// the first thing either side touches is ordered for the checker too.
std::mutex g_GuiThreadCallMutex;
std::condition_variable g_GuiThreadCallRan;
std::deque<SGuiThreadCall *> g_GuiThreadCalls;

void GuiThreadCallRunOldest()
{
    SGuiThreadCall *call = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_GuiThreadCallMutex);
        if (g_GuiThreadCalls.empty())
            return;
        call = g_GuiThreadCalls.front();
        g_GuiThreadCalls.pop_front();
    }
    (*call->body)();
    // The last step: once the caller sees done, the call may be gone.
    std::lock_guard<std::mutex> lock(g_GuiThreadCallMutex);
    call->done = true;
    g_GuiThreadCallRan.notify_all();
}
} // namespace

bool CallOnGuiThreadAndWait(const std::function<void()> &body)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    if (QThread::currentThread() == app->thread()) {
        body();
        return true;
    }
    SGuiThreadCall call;
    call.body = &body;
    std::unique_lock<std::mutex> lock(g_GuiThreadCallMutex);
    // Queued and posted under the mutex, so the queue keeps the order of the
    // posted calls, and Qt's copy of the call is made before the GUI thread
    // can run it (and so is always freed there, after the run).
    g_GuiThreadCalls.push_back(&call);
    // A lambda without captures: calling it reads nothing of Qt's copy.
    if (!QMetaObject::invokeMethod(app, [] { GuiThreadCallRunOldest(); }, Qt::QueuedConnection)) {
        g_GuiThreadCalls.pop_back();
        return false;
    }
    g_GuiThreadCallRan.wait(lock, [&call] { return call.done; });
    return true;
}
