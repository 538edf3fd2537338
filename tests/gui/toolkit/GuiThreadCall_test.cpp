// Calls from other threads run on the GUI thread, one at a time, and hand
// what they wrote back to their caller; under the thread checker these are
// the hand-overs it must see without help.
#include "gui/toolkit/GuiThreadCall.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

namespace GuiThreadCall_test
{
namespace
{
TEST(GuiThreadCall, CallsFromFourThreadsRunOnTheGuiThreadAndHandTheirResultsBack)
{
    testsupport::EnsureGuiApplication();
    QThread *const guiThread = qApp->thread();
    constexpr int kThreads = 4;
    constexpr int kCalls = 25;

    // On the GUI thread itself the call runs at once.
    bool ranAtOnce = false;
    EXPECT_TRUE(CallOnGuiThreadAndWait([&] { ranAtOnce = true; }));
    EXPECT_TRUE(ranAtOnce);

    // Plain values on purpose: only the call orders the writes and reads.
    std::vector<int> seenByCaller(kThreads, 0);
    std::vector<int> offGuiThread(kThreads, 0);
    int runsOnGui = 0;
    std::atomic<int> running{kThreads};
    std::vector<std::thread> callers;
    for (int t = 0; t < kThreads; ++t)
        callers.emplace_back([&, t] {
            std::vector<int> handedOver(8, 0);
            for (int i = 0; i < kCalls; ++i) {
                handedOver[0] = i; // written before the call, read in it
                const bool ran = CallOnGuiThreadAndWait([&] {
                    if (QThread::currentThread() != guiThread)
                        ++offGuiThread[t];
                    ++runsOnGui;
                    handedOver[1] = handedOver[0] + 1;
                });
                if (ran && handedOver[1] == i + 1)
                    ++seenByCaller[t];
            }
            if (--running == 0)
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        });
    QApplication::exec();
    for (std::thread &caller : callers)
        caller.join();

    EXPECT_EQ(runsOnGui, kThreads * kCalls);
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(seenByCaller[t], kCalls) << "caller " << t;
        EXPECT_EQ(offGuiThread[t], 0) << "caller " << t;
    }
}
} // namespace
} // namespace GuiThreadCall_test
