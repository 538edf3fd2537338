/*
 * Moves the panorama view on from tick to tick and works out how large that view may be.
 * CursorDrag and WheelZoom only set speeds and a zoom target; Tick turns them into angles and
 * zoom, or lets the automatic tour set the angles. m_bRedraw forces a tick through while the view
 * is at rest, and the caller has to clear it afterwards.
 */
#include "docks/viewers/PanoramaState.h"

#include <algorithm>
#include <cmath>

void SPanoramaViewState::Reset()
{
    m_bRedraw = true;
    m_fYaw = -1.57f;
    m_fPitch = 0.0f;
    m_fYawSpeed = 0.003f;
    m_fPitchSpeed = 0.0f;
    m_fZoom = 1.3f;
    m_fZoomTarget = 1.0f;
    m_bAutomatic = false;
}

bool SPanoramaViewState::Tick(float intervalMs)
{
    // 1 for a tick of 30 ms, 0.5 for one of 15 ms, so the speed seen does not depend on the timer.
    const float k = intervalMs / 30.0f;
    if (std::fabs(m_fZoom - m_fZoomTarget) < 0.01f && std::fabs(m_fYawSpeed) < 0.0001f &&
        std::fabs(m_fPitchSpeed) < 0.0001f && !m_bRedraw && !m_bAutomatic)
        return false;

    m_fYaw += k * m_fYawSpeed;
    m_fPitch += k * m_fPitchSpeed;
    if (m_fPitch <= -kPitchLimit)
    {
        m_fPitch = -kPitchLimit;
        m_fPitchSpeed = 0.0f;
    }
    else if (m_fPitch >= kPitchLimit)
    {
        m_fPitch = kPitchLimit;
        m_fPitchSpeed = 0.0f;
    }

    if (m_bAutomatic)
    {
        // A slow tour of two overlaid swings in each direction.
        m_iAutoStep += 2;
        const float t = static_cast<float>(m_iAutoStep);
        const float pi = 3.14159265f;
        // The tour sets both angles outright from the step count, replacing what the speeds added
        // above. The pitch stays within 0.24, far inside kPitchLimit, so it needs no clamp.
        m_fYaw = std::cos(t * 1.3f * 0.000179f * k) * pi * 0.7721f + std::sin(t * 1.3f * 0.000473f * k) * pi;
        m_fPitch = std::cos(t * 1.2f * 0.0037f * k) * 0.12f + std::sin(t * 1.2f * 0.0017f * k) * 0.12f;
    }
    else
    {
        const float damping = 1.0f - 0.05f * k;
        m_fYawSpeed *= damping;
        m_fPitchSpeed *= damping;
    }
    // A tenth of the remaining way per 30 ms: from 1.3 towards 1.0 the zoom goes to 1.27, then
    // 1.243.
    m_fZoom += (m_fZoomTarget - m_fZoom) * 0.1f * k;
    return true;
}

void SPanoramaViewState::CursorDrag(int dx, int dy)
{
    // Zooming in slows the turning: at zoom 4 the same drag gives half the speed.
    const float s = std::sqrt(m_fZoom);
    m_fYawSpeed = static_cast<float>(dx) / (m_bInvertHorizontal ? -15000.0f : 15000.0f) / s;
    m_fPitchSpeed = static_cast<float>(dy) / (m_bInvertVertical ? 7500.0f : -7500.0f) / s;
    m_bAutomatic = false;
}

void SPanoramaViewState::WheelZoom(int delta)
{
    // Starts from the zoom now shown, not from the old target. At zoom 1 a delta of 120 gives 1.48
    // and one of -120 gives 0.52.
    m_fZoomTarget = std::clamp((static_cast<float>(delta) * 0.004f + 1.0f) * m_fZoom, 0.5f, 5.0f);
    m_bAutomatic = false;
}

QSize PanoramaViewSize(const QSize &screen)
{
    // In single precision: in double, 1920 x 0.9f falls just below 1728.
    const float W = static_cast<float>(screen.width());
    const int H = screen.height();
    float f = 0.9f;
    int width = 0;
    int height = 0;
    do
    {
        // A screen of 1366 x 768 gives 1229.4, so 1216 x 608 after rounding down to multiples of
        // 32. If the height does not fit, the next round tries 5 % less of the screen width.
        const float scaled = W * f;
        width = static_cast<int>(scaled) & ~31;
        height = static_cast<int>(scaled * 0.5f) & ~31;
        f -= 0.05f;
    } while (height >= H && f > 0.05f);
    return QSize(width, height);
}
