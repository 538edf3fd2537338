// What the mask engine's tests share.
#pragma once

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
} // namespace masktest
