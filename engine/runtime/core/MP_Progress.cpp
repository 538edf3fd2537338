/*
 * Carries kernel progress to the engine's progress value and to the installed sink. A finished
 * fraction goes through the mapping into ProgressUpdate, which moves the value first and passes
 * non-negative steps on as messages; ProgressSendMessage is where they reach the sink.
 */
#include "engine/runtime/core/MP_Progress.h"

#include "engine/runtime/core/MP_RunState.h"

#include <QString>

#include <atomic>

// Until a mapping is set, reports send no message and map to 0.
int MP_ProgressStep = -1;
float MP_ProgressOffset = 0.0f;
float MP_ProgressScale = 0.0f;

namespace
{
// Installed from the GUI thread, read by whichever thread runs engine work.
std::atomic<IProgressSink *> g_progressSink{nullptr};
} // namespace

void MP_SetProgressMapping(int step, float offset, float scale)
{
    MP_ProgressStep = step;
    MP_ProgressOffset = offset;
    MP_ProgressScale = scale;
}

void MP_ReportKernelProgress(float done)
{
    // With scale 0.5 and offset 0.2, done = 0.5 reports 0.45.
    ProgressUpdate(MP_ProgressStep, done * MP_ProgressScale + MP_ProgressOffset);
}

void MP_SetProgressSink(IProgressSink *sink)
{
    g_progressSink.store(sink);
}

IProgressSink *MP_GetProgressSink()
{
    return g_progressSink.load();
}

void ProgressUpdate(int step, float value)
{
    MP_SetProgress(value);
    if (step >= 0)
        ProgressMessage(step, value);
}

void ProgressMessage(int step, float value)
{
    ProgressSendMessage(step, QString(), 0, value);
}

void ProgressMessageText(int step, const QString &text, int severity)
{
    ProgressSendMessage(step, text, severity, -1.0f);
}

void ProgressSendMessage(int step, const QString &text, int severity, float progress)
{
    // A single load, so the null test and the call use the same pointer even if the sink is
    // exchanged meanwhile.
    if (IProgressSink *sink = g_progressSink.load())
        sink->sendMessage(step, text, severity, progress);
}
