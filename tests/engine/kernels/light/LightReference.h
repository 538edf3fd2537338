// What the light operators' reference computations share: the engine's random
// generator written out, so a reference draws the same sequence as a driver
// seeded the same way.
#pragma once

#include <cstdint>

namespace lightreference
{
// state = state * 214013 + 2531011 (32-bit wrap), result (state >> 16) & 0x7fff.
struct Lcg
{
    uint32_t state;
    int next()
    {
        state = state * 214013u + 2531011u;
        return (int)((state >> 16) & 0x7fff);
    }
    // A draw as a fraction 0..1, (r & 0x7fff) / 32767.
    float fraction() { return (float)(next() & 0x7fff) / 32767.0f; }
};
} // namespace lightreference
