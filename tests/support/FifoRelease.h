// A watch for tests that hand a reader a FIFO: should the reader still be
// inside after the time-out, every FIFO is opened for writing once in a
// while and closed again, which gives the waiting open (and the read after
// it) its end, so that the test can fail instead of hanging. The reader runs
// on the test's own thread, which also suits readers that show dialogs.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport
{
class CFifoRelease
{
public:
    explicit CFifoRelease(std::vector<std::string> fifos, std::chrono::seconds timeout = std::chrono::seconds(10));
    ~CFifoRelease();
    CFifoRelease(const CFifoRelease &) = delete;
    CFifoRelease &operator=(const CFifoRelease &) = delete;

    // True once the reader had to be released: it blocked.
    bool Fired() const { return m_bFired.load(); }

private:
    std::vector<std::string> m_Fifos;
    std::mutex m_Mutex;
    std::condition_variable m_Done;
    bool m_bStop = false;
    std::atomic<bool> m_bFired{false};
    std::thread m_Thread;
};
} // namespace testsupport
