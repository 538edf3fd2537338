// The real-time preview of one operator slider (its "Play" side button): the
// slider sweeps from where it stands up to its maximum, down to its minimum
// and back (two full ranges in 1500 steps) while the result is recomputed
// at preview quality, then the parameter holds its start value again. It all
// runs on the GUI thread inside the slot; pending events are processed
// between steps, so the window stays usable and Escape stops the sweep.
// Rendered steps that take longer than a frame make the following steps be
// skipped, so the sweep keeps its pace on slow recomputations.
#pragma once

#include "postprocessing/dock/StackRowWatch.h"

#include <QPointer>
#include <QString>

#include <functional>

class HDRSlider;
class IDockHost;

class RealtimeAnimator
{
public:
    // Milliseconds since any fixed origin.
    using Clock = std::function<double()>;
    using EventPump = std::function<void()>;
    // The clock and the event pump of every later sweep (tests step time and
    // events by hand); an empty one brings back the performance counter or
    // QCoreApplication::processEvents.
    static void SetClock(Clock clock);
    static void SetEventPump(EventPump pump);

    static constexpr int kSteps = 1500;
    static constexpr double kStep = 1.0 / 750.0; // of the slider's range
    // A rendered step pays for this many milliseconds; the rest of its
    // duration is paid by skipping steps.
    static constexpr double kFrameMs = 3.5;
    // Engine quality while the sweep runs.
    static constexpr float kSampleRate = 0.45f;
    static constexpr float kMinKernelExponent = 3.5f;

    // `slider` is the control of parameter `parameter` of the watched row's
    // operator.
    RealtimeAnimator(const CStackRowWatch &watch, HDRSlider &slider, int parameter);

    // Asks to switch preview mode on when it is off (a refusal ends here with
    // nothing changed), counts the use, sweeps, and leaves the engine's
    // quality, the real-time flag and the preview mode as they were. A sweep
    // whose row, operator or stack went away in an event pass stops there
    // without writing again, as on Escape.
    void Run();

    // What the image view writes over the picture for `slider` at
    // `sliderValue` (slider units): its name, the value and its unit.
    static QString InfoText(const HDRSlider &slider, int sliderValue);

private:
    class CQualityScope;
    void Sweep(IDockHost &host, CQualityScope &quality);
    // Stores the slider's position and has a switched-on row recomputed;
    // returns the milliseconds that took.
    double Render(IDockHost &host);
    bool TargetIntact() const;

    CStackRowWatch m_Watch;
    QPointer<HDRSlider> m_pSlider;
    int m_iParameter;
};
