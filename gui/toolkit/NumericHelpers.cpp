/*
 * Stateless arithmetic for interpolating, for wrapping angles and integers into a range, and for
 * sizes and zoom limits that depend on the desktop width. The integer interpolations all end in
 * LerpClamped and AngleOfVector ends in WrapHue, so each kind has its limits enforced in one
 * place.
 */
#include "gui/toolkit/NumericHelpers.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/ClampedTypes.h"
#include "gui/toolkit/GeometryHelpers.h"

#include <cmath>

namespace
{
constexpr float kDegreesPerRadian = 57.295776f;

// Integer division rounding toward minus / plus infinity (p > 0).
int64_t FloorDiv(int64_t n, int64_t p) { return n >= 0 ? n / p : -((-n + p - 1) / p); }
// Plain C++ division truncates toward zero and would be one period short for negative n:
// FloorDiv(-14, 10) is -2, not -1, and CeilDiv(3, 10) is 1.
int64_t CeilDiv(int64_t n, int64_t p) { return -FloorDiv(-n, p); }
} // namespace

int LerpClamped(const int &a, const int &b, float t)
{
    // The difference in 64 bits: b - a overflows an int for distant ends.
    const float difference = static_cast<float>(static_cast<int64_t>(b) - a);
    return ClampToLimits(RoundToInt(static_cast<float>(a) + difference * t), a, b);
}

uint16_t LerpClampedU16(uint16_t a, uint16_t b, float t)
{
    return static_cast<uint16_t>(LerpClamped(int(a), int(b), t));
}

int PingPongLerp(int a, int b, float t)
{
    // t = 0.25 and t = 0.75 both give s = 0.5. Outside 0..1, NaN included, s stays 0 and the
    // result is a.
    float s = 0.0f;
    if (t >= 0.0f && t <= 1.0f)
        s = t <= 0.5f ? 2.0f * t : 1.0f - 2.0f * (t - 0.5f);
    return LerpClamped(a, b, s);
}

float WrapHue(float angle)
{
    float x = angle;
    if (x < 0.0f)
        x += std::ceil(-x / 360.0f) * 360.0f;
    else if (x > 360.0f)
        x += std::floor((360.0f - x) / 360.0f) * 360.0f;
    else if (x == 360.0f)
        x = 0.0f;
    return ClampToLimits(x, 0.0f, 360.0f);
}

int WrapInRange(int v, int lo, int hi)
{
    int64_t x = v;
    if (hi >= lo)
    {
        // In 64 bits, as the period of a wide range overflows an int. For 0..9 the period is 10:
        // -3 moves up one period to 7, and 23 moves down two to 3.
        const int64_t p = static_cast<int64_t>(hi) - lo + 1;
        if (x < lo)
            x += CeilDiv(lo - x, p) * p;
        else if (x > hi)
            x += FloorDiv(hi - x, p) * p;
    }
    return static_cast<int>(ClampToLimits<int64_t>(x, lo, hi));
}

float AngleOfVector(const QPointF &from, const QPointF &to)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    if (std::fabs(dx) <= 1e-12 && std::fabs(dy) <= 1e-12)
        return 0.0f;
    // Screen y grows downwards; the angle counts with y up.
    return WrapHue(static_cast<float>(std::atan2(-dy, dx)) * kDegreesPerRadian);
}

float FractionalPhase(float a, float b, float offset)
{
    // The negated test also sends NaN to 0.
    if (!(a > 0.0f && b > 0.0f))
        return 0.0f;
    // 5 / 4 without offset is 1.25 and gets cut to 1; with offset 0.5 the sum 1.75 leaves 0.75.
    float d = a / b;
    if (offset > 0.0f)
    {
        const float shifted = d + offset;
        d = shifted - std::floor(shifted);
    }
    return ClampToLimits(d, 0.0f, 1.0f);
}

int ScaleToScreen(int size, float factor)
{
    const int width = MP_UI_GetScreenWidth();
    const float n = static_cast<float>(size);
    float extra = 0.0f;
    if (width >= 3840)
        extra = n * 0.25f;
    else if (width >= 2560)
        extra = n / 12.0f;
    // Size 48 with factor 1 becomes 60 at width 3840, 52 at 2560 and stays 48 below that.
    return RoundToInt(n + factor * extra);
}

float MaxPixelZoom()
{
    const int width = MP_UI_GetScreenWidth();
    if (width >= 3840)
        return 20.0f;
    if (width >= 2560)
        return 15.0f;
    return 10.0f;
}

float MinZoom() { return 1.0f; }
