// What the sequence player plays and where it stands, as plain records, and
// the step of its playback timer.
#pragma once

enum ESequenceMode : int
{
    eSEQUENCE_FLIPFLOP = 0, // back and forth
    eSEQUENCE_FORWARD = 1,
    eSEQUENCE_BACKWARD = 2,
};

struct SSequenceSettings
{
    static constexpr float kDefaultWeight = 0.75f;

    ESequenceMode m_eMode = eSEQUENCE_FLIPFLOP;
    // Crossfade between neighbouring frames.
    bool m_bBlend = true;
    // About this many frames a second: the position moves by speed / n a
    // second for n frames.
    float m_fSpeed = 0.0f;
    float m_fDirection = 1.0f;
    float m_fPosition = 0.0f;
    // Strength of the weight-map overlay.
    float m_fWeight = kDefaultWeight;
    float m_fSpeedMin = 0.2f;
    float m_fSpeedMax = 500.0f;
    float m_fSpeedDefault = 0.0f;

    // Fits the speed range to n frames (n >= 2): at the default speed one
    // pass takes 2.5 seconds. A kept speed of at least 0.2 stays, clamped.
    void ConfigureForFrames(int frameCount);
    // `speed` as a fraction of the range.
    float NormalizedSpeed(float speed) const;
    // Mode, crossfade, speed and weight at their defaults (the direction
    // does not count).
    bool IsDefault() const;
};

struct SSequencePosition
{
    // Steps from one frame to the next.
    static constexpr unsigned kStepsPerFrame = 255;

    unsigned m_uiFrameA = 0;
    unsigned m_uiFrameB = 0;
    // How far the picture is from frame A towards frame B.
    float m_fFraction = 0.0f;
    float m_fStepPerMs = 0.0f;
    unsigned m_uiSteps = 0;

    // The record of a prepared sequence of n frames, at frame 0.
    static SSequencePosition Prepared(int frameCount);
    // The frame pair and fraction at `position` (0..1) of `frameCount`
    // frames; nothing for fewer than two frames or an unprepared record.
    void Update(float position, int frameCount);
    bool IsValidPair(int frameCount) const;
};

// One playback tick of `elapsedMs`: moves the position while playing (and
// not held by a drag on the strip), turning or wrapping at the ends, and
// gathers time towards the next picture. True when the picture is due.
bool SequenceTimerStep(SSequenceSettings &settings, const SSequencePosition &position, float &refreshMs,
                       float elapsedMs, bool playing, bool held);
