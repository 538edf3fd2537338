// Progress reports of engine code. Kernel drivers report through the progress
// mapping that the kernel dispatcher sets before each driver call (also known
// as the kernel progress step, offset and scale); every report moves the
// engine's progress value and, for a step code of 0 or more, is handed as a
// message to the progress sink. The program's progress service installs the
// sink; without one, only the engine's progress value moves.
#pragma once

class QString;

// Progress mapping of the running kernel: step code handed to ProgressUpdate
// (negative: engine progress only, no message), the overall progress at the
// kernel's start and the share of the overall progress the kernel covers.
// Process-wide and unguarded: set before a driver starts its bands, only read
// while it runs.
extern int MP_ProgressStep;
extern float MP_ProgressOffset;
extern float MP_ProgressScale;

// Stores the three values of the mapping.
void MP_SetProgressMapping(int step, float offset, float scale);
// Reports that the fraction `done` (0..1) of the running kernel's work is
// finished: ProgressUpdate(MP_ProgressStep, done * MP_ProgressScale + MP_ProgressOffset).
void MP_ReportKernelProgress(float done);

// Receiver of progress messages. The progress service decides whether a
// message is shown (progress display switched off, no operation running).
class IProgressSink
{
public:
    virtual ~IProgressSink() = default;
    virtual void sendMessage(int step, const QString &text, int severity, float progress) = 0;
};

// Installs the sink (null: messages are dropped). The sink must outlive its
// installation; install it before engine work starts and remove it after.
void MP_SetProgressSink(IProgressSink *sink);
IProgressSink *MP_GetProgressSink();

// Moves the engine's progress value to `value` (it only ever grows) and, when
// `step` is not negative, sends ProgressMessage(step, value).
void ProgressUpdate(int step, float value);
// ProgressSendMessage with an empty text, severity 0 and `value`.
void ProgressMessage(int step, float value);
// ProgressSendMessage with `text`, `severity` (2 error, 1 warning, else
// normal) and progress -1 (the step's progress stays).
void ProgressMessageText(int step, const QString &text, int severity);
// Hands the message to the installed sink.
void ProgressSendMessage(int step, const QString &text, int severity, float progress);
