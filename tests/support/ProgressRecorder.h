// A progress sink for tests: installs itself while it lives and keeps every
// message the engine sends, so a test can check which steps reported what.
#pragma once

#include "engine/runtime/core/MP_Progress.h"

#include <QString>

#include <mutex>

#include <vector>

namespace testsupport
{

struct SProgressMessage
{
    int step;
    QString text;
    int severity;
    float progress;
};

class ProgressRecorder : public IProgressSink
{
public:
    ProgressRecorder();
    ~ProgressRecorder() override;
    void sendMessage(int step, const QString &text, int severity, float progress) override;
    // The progress values of the messages, in the order they came.
    std::vector<float> progressValues() const;
    std::vector<SProgressMessage> m_messages;

private:
    // Worker threads (image loaders) report while the test thread waits.
    std::mutex m_Mutex;
};

} // namespace testsupport
