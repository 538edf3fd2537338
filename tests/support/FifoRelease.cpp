/*
 * Frees a reader stuck on a FIFO from a second thread, which sleeps on m_Done until the time-out
 * passes or the destructor sets m_bStop.
 */
#include "tests/support/FifoRelease.h"

#include <fcntl.h>
#include <unistd.h>

namespace testsupport
{
CFifoRelease::CFifoRelease(std::vector<std::string> fifos, std::chrono::seconds timeout) : m_Fifos(std::move(fifos))
{
    m_Thread = std::thread([this, timeout] {
        std::unique_lock<std::mutex> lock(m_Mutex);
        if (m_Done.wait_for(lock, timeout, [this] { return m_bStop; }))
            return;
        m_bFired = true;
        // The reader may open the FIFO again: released until the watch ends.
        while (!m_Done.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_bStop; }))
            for (const std::string &fifo : m_Fifos)
            {
                // Without O_NONBLOCK this open would itself wait for a reader; with it, a FIFO
                // that nobody is reading just gives an error and is tried again 50 ms later.
                const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0)
                    ::close(writer);
            }
    });
}

CFifoRelease::~CFifoRelease()
{
    {
        // Set under the mutex, so the stop cannot slip in between the thread's check and its
        // sleep.
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_bStop = true;
    }
    m_Done.notify_all();
    m_Thread.join();
}
} // namespace testsupport
