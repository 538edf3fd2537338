// What the mask engine's tests share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace masktest
{
using Mask = std::vector<uint16_t>;

// width x height values over the whole 16-bit range from a fixed seed.
inline Mask NoiseMask(int width, int height, uint32_t seed)
{
    std::mt19937 rng(seed);
    Mask m((size_t)width * height);
    for (uint16_t &v : m)
        v = (uint16_t)(rng() & 0xFFFF);
    return m;
}

// The selective painter's effect tests: a ramp mask, zero in its first four
// columns, and the maps of a mask as large as the image.
inline Mask RampMask(int width, int height)
{
    Mask m((size_t)width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            m[(size_t)y * width + x] = (uint16_t)(x < 4 ? 0 : std::min(65535, x * 1900 + y * 700));
    return m;
}
inline std::vector<int> IdentityMap(int size)
{
    std::vector<int> map((size_t)size);
    for (int i = 0; i < size; ++i)
        map[i] = i;
    return map;
}
} // namespace masktest
