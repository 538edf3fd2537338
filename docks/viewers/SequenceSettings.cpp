/*
 * Does the arithmetic of playback without any widgets: it fits the speed range to the frame count,
 * splits a position of 0..1 into two neighbouring frames and a fraction, and advances that
 * position with time. A position record has to be prepared for the frame count before it can be
 * updated, and updated again after each timer step.
 */
#include "docks/viewers/SequenceSettings.h"

#include <algorithm>
#include <cmath>

namespace
{
// The picture is recomputed at most this often; the strip marker every tick.
constexpr float kRefreshMs = 50.0f;
} // namespace

void SSequenceSettings::ConfigureForFrames(int frameCount)
{
    // 5 frames give b = 2, so a range of 0.4 to 10 and a default of 2. For 2 frames b is 0.8, and
    // the lower limits make the range 0.2 to 5.
    const float b = static_cast<float>(frameCount) / 2.5f;
    m_fSpeedMin = std::clamp(b * 0.2f, 0.2f, 1.0f);
    m_fSpeedMax = std::clamp(b * 5.0f, 5.0f, 500.0f);
    m_fSpeedDefault = std::clamp(b, m_fSpeedMin, m_fSpeedMax);
    if (m_fSpeed < 0.2f)
        m_fSpeed = m_fSpeedDefault;
    m_fSpeed = std::clamp(m_fSpeed, m_fSpeedMin, m_fSpeedMax);
}

float SSequenceSettings::NormalizedSpeed(float speed) const
{
    const float range = m_fSpeedMax - m_fSpeedMin;
    if (range <= 0.0f)
        return 0.0f;
    return (std::clamp(speed, m_fSpeedMin, m_fSpeedMax) - m_fSpeedMin) / range;
}

bool SSequenceSettings::IsDefault() const
{
    return m_eMode == eSEQUENCE_FLIPFLOP && m_bBlend &&
           std::fabs(m_fSpeed - m_fSpeedDefault) <= (m_fSpeedMax - m_fSpeedMin) * 0.01f &&
           std::fabs(m_fWeight - kDefaultWeight) <= 0.01f;
}

SSequencePosition SSequencePosition::Prepared(int frameCount)
{
    SSequencePosition p;
    if (frameCount < 2)
        return p;
    // Makes the speed count frames per second: 5 frames at speed 2 take 2.5 s from 0 to 1.
    p.m_fStepPerMs = 0.001f / static_cast<float>(frameCount);
    p.m_uiSteps = kStepsPerFrame * static_cast<unsigned>(frameCount - 1) + 1;
    return p;
}

void SSequencePosition::Update(float position, int frameCount)
{
    if (frameCount < 2 || m_uiSteps == 0)
        return;
    const unsigned n = static_cast<unsigned>(frameCount);
    const float scaled = static_cast<float>(m_uiSteps) * std::clamp(position, 0.0f, 1.0f);
    const unsigned t = std::min(static_cast<unsigned>(scaled), m_uiSteps);
    const unsigned d = t / kStepsPerFrame;
    // At the end d reaches n - 1 and both indices clamp to the same frame, which leads to the last
    // case below.
    m_uiFrameA = std::min(d, n - 1);
    m_uiFrameB = std::min(d + 1, n - 1);
    if (m_uiFrameA < m_uiFrameB)
    {
        m_fFraction = static_cast<float>(t - kStepsPerFrame * d) / 256.0f;
        return;
    }
    // The very end: the last frame fully.
    m_uiFrameA = n - 2;
    m_uiFrameB = n - 1;
    m_fFraction = 1.0f;
}

bool SSequencePosition::IsValidPair(int frameCount) const
{
    return frameCount >= 2 && m_uiFrameA < m_uiFrameB && m_uiFrameB < static_cast<unsigned>(frameCount);
}

// `held` stops only the advance; the refresh time still adds up, so the picture follows a drag.
bool SequenceTimerStep(SSequenceSettings &s, const SSequencePosition &position, float &refreshMs, float elapsedMs,
                       bool playing, bool held)
{
    if (playing && !held)
    {
        float p = position.m_fStepPerMs * s.m_fSpeed * elapsedMs * s.m_fDirection + s.m_fPosition;
        if (p > 1.0f)
        {
            if (s.m_eMode == eSEQUENCE_FLIPFLOP)
            {
                s.m_fDirection = -1.0f;
                p = 1.0f;
            }
            else
                p = 0.0f;
        }
        else if (p < 0.0f)
        {
            if (s.m_eMode == eSEQUENCE_FLIPFLOP)
            {
                s.m_fDirection = 1.0f;
                p = 0.0f;
            }
            else
                p = 1.0f;
        }
        s.m_fPosition = p;
    }
    refreshMs += elapsedMs;
    if (refreshMs < kRefreshMs)
        return false;
    // Carries the rest over: 60 ms leave 10, so the next picture is due after another 40.
    refreshMs = std::max(0.0f, refreshMs - kRefreshMs);
    return true;
}
