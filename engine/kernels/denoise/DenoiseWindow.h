// The 3 x 3 window over a luminance plane that min-max and the sharpeners
// walk in chunks of columns: the three window rows (clamped at the top and
// bottom) and, per chunk column, the sum, minimum and maximum of those rows;
// and the exact median of nine values that the median and gap-fill denoise
// share. Kept inline: the workers call these per pixel, row and chunk in
// their hot loops.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

#include <algorithm>
#include <cstdint>

// Columns a worker handles per chunk; the column arrays hold one more on
// each side for the window's left and right neighbours.
constexpr int MP_DENOISE_CHUNK = 256;

struct SDenoiseColumns
{
    int sum[MP_DENOISE_CHUNK + 2];
    uint16_t lo[MP_DENOISE_CHUNK + 2];
    uint16_t hi[MP_DENOISE_CHUNK + 2];
};

// The plane rows above, at and below row y, clamped to the plane.
inline void MP_DenoiseWindowRows(const uint16_t *plane, int width, int height, int y, const uint16_t *rows[3])
{
    rows[0] = plane + (size_t)(y > 0 ? y - 1 : 0) * width;
    rows[1] = plane + (size_t)y * width;
    rows[2] = plane + (size_t)(y + 1 < height ? y + 1 : height - 1) * width;
}

// Chunk columns 0 .. count + 1 for the image columns x0 - 1 .. x0 + count;
// the two outer ones clamped or, in panorama mode, wrapped.
inline void MP_DenoiseFillColumns(const uint16_t *const rows[3], int width, int x0, int count, bool panorama,
                                  SDenoiseColumns &cc)
{
    auto add = [&](int j, int x) {
        const uint16_t a = rows[0][x], b = rows[1][x], c = rows[2][x];
        cc.sum[j] = a + b + c;
        cc.lo[j] = std::min(a, std::min(b, c));
        cc.hi[j] = std::max(a, std::max(b, c));
    };
    add(0, MP_OpWindowColumn(x0 - 1, width, panorama));
    for (int j = 1; j <= count; ++j)
        add(j, x0 + j - 1);
    add(count + 1, MP_OpWindowColumn(x0 + count, width, panorama));
}

inline uint16_t MP_DenoiseMin3(uint16_t a, uint16_t b, uint16_t c)
{
    return std::min(a, std::min(b, c));
}
inline uint16_t MP_DenoiseMax3(uint16_t a, uint16_t b, uint16_t c)
{
    return std::max(a, std::max(b, c));
}
inline uint16_t MP_DenoiseMed3(uint16_t a, uint16_t b, uint16_t c)
{
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

// Exact median of nine 16-bit values (the fifth smallest), as three sorted
// triples: the largest of their minima, the median of their medians and the
// smallest of their maxima hold the median between them. No buffer, no branch.
inline uint16_t MP_DenoiseMedian9(const uint16_t v[9])
{
    return MP_DenoiseMed3(MP_DenoiseMax3(MP_DenoiseMin3(v[0], v[1], v[2]), MP_DenoiseMin3(v[3], v[4], v[5]),
                                         MP_DenoiseMin3(v[6], v[7], v[8])),
                          MP_DenoiseMed3(MP_DenoiseMed3(v[0], v[1], v[2]), MP_DenoiseMed3(v[3], v[4], v[5]),
                                         MP_DenoiseMed3(v[6], v[7], v[8])),
                          MP_DenoiseMin3(MP_DenoiseMax3(v[0], v[1], v[2]), MP_DenoiseMax3(v[3], v[4], v[5]),
                                         MP_DenoiseMax3(v[6], v[7], v[8])));
}
