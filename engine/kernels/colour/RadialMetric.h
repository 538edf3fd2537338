// The distance metric of the vignette and centre-light kernels: offsets from
// a centre given relative to the image, scaled so that aspect 0 measures a
// circle in units of the shorter side and aspect 1 an ellipse inscribed in
// the frame (units of each side), with a linear blend between.
#pragma once

struct SRadialMetric
{
    // W, H the image size; (cx, cy) the centre relative to width and height.
    SRadialMetric(int width, int height, float aspect, float cx, float cy)
        : m_invW(1.0f / (float)width), m_invH(1.0f / (float)height), m_cx(cx), m_cy(cy)
    {
        const float w = (float)width, h = (float)height;
        const float m = w < h ? w : h;
        m_sx = w / m * (1.0f - aspect) + aspect;
        m_sy = h / m * (1.0f - aspect) + aspect;
    }
    // X = (x / W - cx) sx and Y = (y / H - cy) sy, 1 / W and 1 / H taken once.
    float dx(int x) const { return ((float)x * m_invW - m_cx) * m_sx; }
    float dy(int y) const { return ((float)y * m_invH - m_cy) * m_sy; }

    float m_invW, m_invH, m_cx, m_cy, m_sx, m_sy;
};
