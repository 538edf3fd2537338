// What the two error-diffusion kernels share: adding a share of the
// quantisation error to a pixel still to come.
#pragma once

#include <cstdint>

// value += share, capped at 65535 (shares are never negative).
inline void MP_AddErrorShare(uint16_t &value, int share)
{
    const int v = value + share;
    value = (uint16_t)(v < 65535 ? v : 65535);
}
