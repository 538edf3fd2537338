// The sine-table index of an angle that starts at atan2(dy, dx), without
// paying for atan2 on nearly every pixel. A polynomial arctangent, good to far
// better than kFastAtanBound, gives an interval that surely holds the exact
// angle; float addition, the scaling and the truncation are all monotone, so
// when both ends of that interval fall on the same table entry that entry is
// the one the exact angle reads. Only near an entry boundary (about 1 pixel in
// 50) and on the axes is atan2 itself called. The result is always the exact
// MP_SineIndex(std::atan2(dy, dx) + angle + extra), bit for bit.
#pragma once

#include "engine/runtime/core/MP_SineTable.h"

#include <cmath>
#include <cstdint>

// Half-width of the interval about the polynomial angle: the float
// polynomial stays within 2.4e-7 radian (one step of float at pi) of atan2.
constexpr float kFastAtanBound = 1.0e-6f;

// Arctangent of dy / dx in (-pi, pi] for dx and dy both non-zero and finite.
inline float MP_FastAtan2(float dy, float dx)
{
    const float ax = std::fabs(dx);
    const float ay = std::fabs(dy);
    const bool steep = ay > ax;
    const float t = steep ? ax / ay : ay / ax;
    const float s = t * t;
    float u = 0.00282363896258175373077393f;
    u = u * s - 0.0159569028764963150024414f;
    u = u * s + 0.0425049886107444763183594f;
    u = u * s - 0.0748900920152664184570312f;
    u = u * s + 0.106347933411598205566406f;
    u = u * s - 0.142027363181114196777344f;
    u = u * s + 0.199926957488059997558594f;
    u = u * s - 0.333331018686294555664062f;
    float v = t + t * s * u;
    v = steep ? 1.57079632679489661923f - v : v;
    v = dx < 0.0f ? 3.14159265358979323846f - v : v;
    return std::copysign(v, dy);
}

// MP_SineIndex(std::atan2(dy, dx) + angle + extra), evaluated in that order.
inline int MP_SineIndexOfDirection(float dy, float dx, float angle, float extra)
{
    if (dx != 0.0f && dy != 0.0f && std::fabs(dx) < 1e30f && std::fabs(dy) < 1e30f) {
        const float a = MP_FastAtan2(dy, dx);
        const float lo = (a - kFastAtanBound + angle + extra) * MP_SINE_INDEX_PER_RADIAN;
        const float hi = (a + kFastAtanBound + angle + extra) * MP_SINE_INDEX_PER_RADIAN;
        if (std::fabs(lo) < 9.2e18f && std::fabs(hi) < 9.2e18f) {
            const int64_t ilo = (int64_t)lo;
            if (ilo == (int64_t)hi)
                return (int)((uint64_t)ilo & (uint64_t)(MP_SINE_ENTRIES - 1));
        }
    }
    return MP_SineIndex(std::atan2(dy, dx) + angle + extra);
}
