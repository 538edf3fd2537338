// A progress sink that, at the n-th report it receives on the thread that
// made it, tries a second engine operation right there: what a timer or a
// slot does when a progress report lets the GUI thread's event loop run in
// the middle of an operation (the engine refuses it). The operation's
// progress mapping is set so that its reports reach the sink; the sink and
// the mapping it found are put back when it goes.
#pragma once

#include "engine/runtime/core/MP_Progress.h"

#include <functional>
#include <thread>

namespace testsupport
{

class NestedRunSink : public IProgressSink
{
public:
    explicit NestedRunSink(std::function<void()> inner, int atReport = 1);
    ~NestedRunSink() override;
    NestedRunSink(const NestedRunSink &) = delete;
    NestedRunSink &operator=(const NestedRunSink &) = delete;
    void sendMessage(int step, const QString &text, int severity, float progress) override;
    // Whether the second operation was tried inside a report of the first.
    bool ran() const { return m_bRan; }
    // Reports received on that thread so far.
    int reports() const { return m_iReports; }

private:
    std::function<void()> m_inner;
    int m_iAtReport;
    int m_iReports = 0;
    std::thread::id m_thread;
    bool m_bRan = false;
    IProgressSink *m_pBefore;
    int m_iStep;
    float m_fOffset;
    float m_fScale;
};

} // namespace testsupport
