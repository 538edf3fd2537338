// The luminance index a pixel gets in the maps and the rules for a clipped
// pixel's index, shared by the map builders and the comparisons that read a
// frame's brightness ranks.
#pragma once

#include "engine/hdr/MP_MTB.h"

#include <cstdint>

namespace mtb
{

inline int lumIndex(const uint16_t *p, int wr, int wg, int wb)
{
    return (wr * p[0] + wg * p[1] + wb * p[2]) >> 16;
}

// The index of a pixel at the ceiling in every channel: above every pixel a
// bracket still shows.
inline int ceilingIndex(int wr, int wg, int wb)
{
    return (int)(((int64_t)wr + wg + wb) * MP_MTB_CLIPPED_FROM >> 16);
}

// The index the maps give a pixel. One with a channel at the ceiling is burnt
// out: its true brightness is at least that of white, and weighing the
// clipped channel in would rank it below pixels it outshines (a red object
// clipped in red would fall among the grey ones). It takes the top index, as
// white does, so that brackets of one scene order their pixels alike however
// much of them clipped.
inline int mapIndex(const uint16_t *p, int wr, int wg, int wb)
{
    if (p[0] >= MP_MTB_CLIPPED_FROM || p[1] >= MP_MTB_CLIPPED_FROM || p[2] >= MP_MTB_CLIPPED_FROM)
        return MP_MTB_INDEX_COUNT - 1;
    return lumIndex(p, wr, wg, wb);
}

// Whether every channel a map weighs is at the ceiling in pixel `p`.
inline bool burntOutOn(const uint16_t *p, int wr, int wg, int wb)
{
    return (wr == 0 || p[0] >= MP_MTB_CLIPPED_FROM) && (wg == 0 || p[1] >= MP_MTB_CLIPPED_FROM) &&
           (wb == 0 || p[2] >= MP_MTB_CLIPPED_FROM);
}

// As mapIndex for a map judged on `weights` (a channel of weight 0 is left
// out): a pixel is burnt out for it when every channel it weighs is at the
// ceiling, whatever the others show. One clipped in some of them only ranks
// by its luminance with those at the ceiling, the least its true one can be:
// the marking lets it claim that level (markRows), and among the pixels the
// bracket still shows it stays out of the burnt-out area a clip border
// bounds. On a single channel the two rules are one.
inline int weightedMapIndex(const uint16_t *p, int wr, int wg, int wb)
{
    if (burntOutOn(p, wr, wg, wb))
        return MP_MTB_INDEX_COUNT - 1;
    return lumIndex(p, wr, wg, wb);
}

// How much of a picture just below a bracket's burnt-out pixels is too
// close to them to judge by (MP_CreateMTB.cpp tells why): the clip border
// keeps its other borders that far from it, and the ratio of two frames'
// values is read that far below it.
constexpr double kClipGap = 0.05;

// Per channel, the value from which a pixel counts as clipped and up to
// which as black, on the weights a map is judged on. A channel the map does
// not weigh neither clips a pixel nor keeps it from being black: its ceiling
// lies out of reach, its floor at the top.
struct JudgedLimits
{
    int clip[3];
    int black[3];
};

inline JudgedLimits judgedLimits(int wr, int wg, int wb)
{
    const int weights[3] = {wr, wg, wb};
    JudgedLimits limits{};
    for (int c = 0; c < 3; ++c) {
        limits.clip[c] = weights[c] > 0 ? MP_MTB_CLIPPED_FROM : 65536;
        limits.black[c] = weights[c] > 0 ? MP_MTB_BLACK_UP_TO : 65535;
    }
    return limits;
}

} // namespace mtb
