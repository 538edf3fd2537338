// The sine table of the angle-based warps (polar warp, rotation and twirl
// kernels, radial blur): MP_SharedLut[i] = sin(2 pi i / 65535), one turn over
// 65536 entries; the cosine of the same angle is read a quarter turn (16384
// entries) further on, modulo 65536.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cmath>
#include <cstdint>

constexpr int MP_SINE_ENTRIES = 65536;
constexpr int MP_SINE_QUARTER_TURN = 16384;
constexpr float MP_SINE_INDEX_PER_RADIAN = 10430.378f; // 65536 / 2 pi

// Table job: fills MP_SharedLut[y_begin .. y_end - 1] with the sine table.
void MP_JobSineLut(MP_Job job);

// Table index of an angle in radians: the low 16 bits of the 64-bit
// truncation of angle * 10430.378, so that negative angles and many turns wrap
// around. An angle that is not finite, or whose product leaves the 64-bit
// range, reads entry 0 rather than an undefined conversion.
inline int MP_SineIndex(float angle)
{
    const float t = angle * MP_SINE_INDEX_PER_RADIAN;
    if (!(std::fabs(t) < 9.2e18f))
        return 0;
    return (int)((uint64_t)(int64_t)t & (uint64_t)(MP_SINE_ENTRIES - 1));
}

// Index of the cosine entry of table index i.
inline int MP_CosineIndex(int i)
{
    return (i + MP_SINE_QUARTER_TURN) & (MP_SINE_ENTRIES - 1);
}
