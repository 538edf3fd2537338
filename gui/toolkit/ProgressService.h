// The progress service through which every long operation reports. An
// operation opens a scope (HDRProgressThread, ProgressThread.h), registers
// the step codes it will report and then reports through free functions that
// any code and any thread may call without a reference to the scope:
// ProgressUpdate, ProgressMessage, ProgressMessageText and ProgressSendMessage
// (engine/runtime/core/MP_Progress.h, which forward to the sink installed
// here) and the functions below.
#pragma once

#include "engine/runtime/core/MP_Progress.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <functional>

// The float of the scope-to-window signal, under its own meta-type name.
typedef float f32;

// One report on its way from the scope to the window (passed by value).
struct SMessage
{
    int code = 0;        // step code the message belongs to
    QString text;        // log line; empty for a pure progress report
    int severity = 0;    // 0 information, 1 warning, 2 error
    float progress = -1; // progress of the step 0..1, or -1 for none
};
Q_DECLARE_METATYPE(SMessage)

// Registers "SMessage" and "f32" with the meta-type system; needed before the
// first queued connection that carries them. Safe to call repeatedly.
void RegisterProgressMetaTypes();

// The settings key of the options window's progress combo box: 0 "never",
// 1 after half a second, 2 after one second, 3 always (the default, also
// when the key is missing).
inline constexpr const char *kProgressBarOptionKey = "ProgressBar/m_pProgressBarComboBox";
int ProgressOptionIndex();
// Progress display is off only at index 0. Read at every call, from the
// options interface, so that worker threads may ask too.
bool ProgressDisplayOn();

// The weight of a step code in the overall fraction.
float ProgressStepWeight(int code);

// One registered step of a scope; its progress only ever grows.
struct SProgressStep
{
    int code = 0;
    float progress = 0.0f;
};
// The weighted progress of `steps`, where each announced step not registered
// yet counts with weight 1 and no progress; limited to 0..1.
float ProgressOverallFraction(const SProgressStep *steps, int count, int expectedSteps);

// Adds a step for `code` to the active scope unless its steps are frozen or
// the code is there already, then stores `freeze` as the frozen flag.
// Operations that run nested operations register with freeze set, so that the
// nested registrations are ignored.
void ProgressRegisterStep(int code, bool freeze);
// Shows `title` after the window's base title.
void ProgressSetTitle(const QString &title);
// True while a scope is active (an inert scope does not count).
bool ProgressScopeActive();
// Ends the active scope's operation (as its destructor would) without
// destroying the scope; the main window calls it when it closes.
void ProgressStop();

// Milliseconds on a monotonic clock; the repaint throttle and the show delay
// read it. Null brings back the steady clock. Tests install a clock they
// advance by hand.
using ProgressClock = std::function<std::int64_t()>;
void SetProgressClock(ProgressClock clock);
std::int64_t ProgressNow();

// The sink that the scopes install for the engine's report functions.
IProgressSink &ProgressServiceSink();
