// The panorama viewer's motion as a plain record: the view angles, their
// turning speeds and the zoom gliding to its target, advanced per timer
// tick. All motion is given per 30 ms and scaled by the tick's interval.
#pragma once

#include <QSize>

struct SPanoramaViewState
{
    static constexpr float kPitchLimit = 1.5707963f;

    float m_fYaw = -1.57f;
    float m_fPitch = 0.0f;
    float m_fYawSpeed = 0.003f;
    float m_fPitchSpeed = 0.0f;
    float m_fZoom = 1.3f;
    float m_fZoomTarget = 1.0f;
    bool m_bRedraw = true;
    bool m_bAutomatic = false;
    int m_iAutoStep = 0;
    bool m_bInvertVertical = false;
    bool m_bInvertHorizontal = false;

    // Back to the first view (the drag directions stay).
    void Reset();
    // Advances the motion by one tick of `intervalMs`. False when nothing
    // moves and no redraw is asked for: then nothing changed and no view
    // needs computing.
    bool Tick(float intervalMs);
    // A drag `dx`, `dy` pixels from the press point sets the turning speeds,
    // like a joystick; it ends the automatic tour.
    void CursorDrag(int dx, int dy);
    // A wheel step (120 a notch) sets the zoom target; it ends the tour.
    void WheelZoom(int delta);
};

// The view for a screen of `screen` pixels: 2:1, both sides multiples of 32,
// at most 90 % of the screen width and lower than the screen.
QSize PanoramaViewSize(const QSize &screen);
