/*
 * Collects progress messages under a lock as they arrive; the destructor leaves no sink installed,
 * whatever was there before.
 */
#include "tests/support/ProgressRecorder.h"

namespace testsupport
{

ProgressRecorder::ProgressRecorder()
{
    MP_SetProgressSink(this);
}

ProgressRecorder::~ProgressRecorder()
{
    MP_SetProgressSink(nullptr);
}

void ProgressRecorder::sendMessage(int step, const QString &text, int severity, float progress)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_messages.push_back({step, text, severity, progress});
}

// Reads without the lock, so call it when no worker reports any more.
std::vector<float> ProgressRecorder::progressValues() const
{
    std::vector<float> values;
    for (const SProgressMessage &m : m_messages)
        values.push_back(m.progress);
    return values;
}

} // namespace testsupport
