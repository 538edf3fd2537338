// The contrast step shared by Contrast and Contrast_Neg: n = clamp(((c -
// 32767) e) >> 14 + 32767); the smart form weights n by the distance of the
// pixel's brightness from mid-grey, o = |32767 - ((R + 2G + B) >> 2)|.
#pragma once

#include <cstdint>

inline void MP_SPContrastPixel(uint16_t *px, int e, bool smart)
{
    int o = 0;
    if (smart) {
        o = 32767 - ((px[0] + 2 * px[1] + px[2]) >> 2);
        o = o < 0 ? -o : o;
    }
    for (int k = 0; k < 3; ++k) {
        int n = (((px[k] - 32767) * e) >> 14) + 32767;
        n = n < 0 ? 0 : (n > 65535 ? 65535 : n);
        px[k] = static_cast<uint16_t>(smart ? ((32767 - o) * n + o * px[k]) >> 15 : n);
    }
}
