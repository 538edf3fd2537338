#include "postprocessing/dock/RealtimeAnimator.h"

#include "app/options/RuntimeOptions.h"
#include "app/statistic/HDRStatistic.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/ParameterSlider.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{
RealtimeAnimator::Clock &ClockHook()
{
    static RealtimeAnimator::Clock clock;
    return clock;
}

RealtimeAnimator::EventPump &PumpHook()
{
    static RealtimeAnimator::EventPump pump;
    return pump;
}

double Now()
{
    if (ClockHook())
        return ClockHook()();
    static const double origin = MP_TimerTicks();
    return MP_TimerElapsedMs(origin);
}

void PumpEvents()
{
    if (PumpHook())
        PumpHook()();
    else
        QCoreApplication::processEvents();
}

// The shown fraction at sweep time t (s0 <= t <= s0 + 2): up to the
// maximum, down to the minimum, up again.
float Fold(double t)
{
    if (t <= 1.0)
        return static_cast<float>(t);
    if (t <= 2.0)
        return static_cast<float>(2.0 - t);
    return static_cast<float>(t - 2.0);
}
} // namespace

// The engine's quality and the real-time flag while the sweep runs; given
// back once, at the sweep's last step or when the sweep ends any other way.
class RealtimeAnimator::CQualityScope
{
public:
    CQualityScope() : m_fSampleRate(MP_UI_GetSampleRate()), m_fKernelExponent(MP_UI_GetKernelExponent())
    {
        MP_UI_SetSampleRate(kSampleRate);
        MP_UI_SetKernelExponent(std::max(m_fKernelExponent, kMinKernelExponent));
    }
    ~CQualityScope() { Restore(); }
    CQualityScope(const CQualityScope &) = delete;
    CQualityScope &operator=(const CQualityScope &) = delete;

    void Restore()
    {
        if (m_bRestored)
            return;
        m_bRestored = true;
        MP_UI_SetSampleRate(m_fSampleRate);
        MP_UI_SetKernelExponent(m_fKernelExponent);
        MP_UI_SetRealtimePreview(0);
    }

private:
    float m_fSampleRate;
    float m_fKernelExponent;
    bool m_bRestored = false;
};

QString RealtimeAnimator::InfoText(const HDRSlider &slider, int sliderValue)
{
    return slider.leftText() + QStringLiteral(" %1").arg(sliderValue) + slider.rightText();
}

void RealtimeAnimator::SetClock(Clock clock) { ClockHook() = std::move(clock); }

void RealtimeAnimator::SetEventPump(EventPump pump) { PumpHook() = std::move(pump); }

RealtimeAnimator::RealtimeAnimator(const CStackRowWatch &watch, HDRSlider &slider, int parameter)
    : m_Watch(watch), m_pSlider(&slider), m_iParameter(parameter)
{
}

void RealtimeAnimator::Run()
{
    if (!TargetIntact())
        return;
    IDockHost &host = IDockHost::Get();
    // 1. and 2. The sweep recomputes hundreds of times: only at preview size.
    const bool previewBefore = RuntimeOptions::Instance().m_bPreviewMode;
    if (!previewBefore)
    {
        if (!GUI::SecurityQuery(&m_Watch.dock(), HDRPostProcessingDockWidget::tr("Titel Echtzeit-Wiedergabe"),
                                HDRPostProcessingDockWidget::tr("Message Echtzeit-Wiedergabe nur im Preview Mode"),
                                HDRPostProcessingDockWidget::tr("Ja"), HDRPostProcessingDockWidget::tr("Nein"), true,
                                false))
            return;
        host.togglePreviewModeButton();
    }
    // 3.
    if (HDRStatistic *statistic = host.statistic())
        statistic->Add(QStringLiteral("m_iAnimModeUsed"), 1);
    {
        // 4.
        CQualityScope quality;
        // 5.
        host.MarkProjectModified();
        // 6.
        PumpEvents();
        MP_UI_SetRealtimePreview(1);
        MP_UI_SetEscapePressed(0);
        // 7. and 8.
        if (TargetIntact())
            Sweep(host, quality);
    }
    // The value is written over the picture while the sweep runs only.
    if (m_Watch.IsDockAlive())
        host.SetSliderInfoText(QString());
    // 9. The dock may be gone with the main window; then so is its preview
    // mode.
    if (m_Watch.IsDockAlive() && RuntimeOptions::Instance().m_bPreviewMode != previewBefore)
        host.togglePreviewModeButton();
}

void RealtimeAnimator::Sweep(IDockHost &host, CQualityScope &quality)
{
    const float start = m_pSlider->relativeValue();
    double t = start;
    double behind = 0.0; // milliseconds of the last rendered step not yet paid
    for (int step = 0; step < kSteps; ++step)
    {
        // 1. Between steps the user may have removed the row, chosen another
        // tile or closed the project: then nothing more is written.
        PumpEvents();
        if (!TargetIntact())
            return;
        // 2.
        const bool escape = MP_UI_GetEscapePressed() != 0;
        const bool last = escape || MP_UI_GetRealtimePreview() == 0 || step == kSteps - 1;
        // 3.
        t += kStep;
        m_pSlider->setRelativeValue(Fold(t));
        // 4. The last step renders at full quality, at the start value
        // unless the user stopped the sweep where it stands.
        if (last)
        {
            quality.Restore();
            if (!escape)
                m_pSlider->setRelativeValue(start);
            PumpEvents();
            if (!TargetIntact())
                return;
        }
        // 5.
        if (behind >= kFrameMs && !last)
        {
            behind -= kFrameMs;
            continue;
        }
        // 6.
        behind = Render(host);
        if (last)
            return;
    }
}

double RealtimeAnimator::Render(IDockHost &host)
{
    const double started = Now();
    const float value = m_pSlider->relativeValue();
    const int sliderValue = m_pSlider->value();
    m_Watch.Operator().vecParameters[m_iParameter].pfValues[0] = value;
    if (m_Watch.RowChecked())
    {
        CPostProcessing *stack = m_Watch.dock().currentPostProcessing;
        stack->m_bRecalc = true;
        stack->m_bRecalcCurrent = true;
        host.updateCurrentPostProcessing();
    }
    const double elapsed = Now() - started;
    MP_UI_SetRealtimePreviewTime(static_cast<float>(elapsed));
    // The slider's own value: minimum + fraction x width, without the float
    // round trip that could show one less.
    if (m_pSlider)
        host.SetSliderInfoText(InfoText(*m_pSlider, sliderValue));
    return elapsed;
}

bool RealtimeAnimator::TargetIntact() const
{
    return m_pSlider && m_Watch.Intact() && m_iParameter >= 0 &&
           m_iParameter < m_Watch.Operator().vecParameters.size();
}
