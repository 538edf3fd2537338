// Ghost detection: finds regions where an exposure shows something other
// than the master exposure and paints negative dabs into the exposure's
// weight maps (preview and full size), which lowers its weight there in the
// merge.
//
// A de-ghost map has one byte per preview pixel: 0 darker than the lower
// threshold, 1 brighter than the upper one, 2 undecided. Two exposures of a
// still scene give nearly the same decided pixels.
//
// Everything runs on the calling thread with buffers of the call: the
// exposure series runs MP_DeGhost for several exposures at once. The engine
// settings read (luminance weights, local flag, panorama flag, preview scale)
// must not change meanwhile.
#pragma once

#include <cstdint>

// Global map: quantile bins a (45 %) and b (55 %) of the 14-bit luminance
// index over a grid of about 400 x 400 samples, each the bin just below the
// one where the running count reaches its share (a = 0 and b = 16383 when
// bin 0 alone reaches it); index < a gives 0, > b gives 1, others 2. lower =
// a / 16383 and upper = b / 16383 go to the pointers that are set. Nothing
// is mapped without an image or a map.
void MP_CalcMTBThresholds(const uint16_t *image, uint8_t *map, int width, int height, float *lower, float *upper);

// Local map: each pixel's 8-bit luminance v against the 45 % (d) and 55 % (u)
// quantiles of the pixels within city-block distance 4: 0 when v < d and
// v >= 9, 1 when v > u and v <= 247, else 2. Writes 0.45 and 0.55 as the
// thresholds.
void MP_CalcMTBThresholdsAlt(const uint16_t *image, uint8_t *map, int width, int height, float *lower,
                             float *upper);

// Compares the exposure's own map (built from its preview) with the master's
// map in blocks of 16, 14, .. 4 preview pixels and dabs every block whose
// mismatch share exceeds the sensitivity's limit while less than 65 % of it
// is undecided; a dabbed block is marked undecided so that smaller blocks
// inside it are skipped. s, falloff and floor are 0..1. Returns 1 when a
// block was dabbed, 0 when none was (also for an exposure with too little
// information or an empty preview), MP_OUTOFMEMORY when the work map cannot
// be had and MP_ZEROPOINTER without a preview image or master map; the
// weight maps change only on 1.
int MP_DeGhost(int previewWidth, int previewHeight, int fullWidth, int fullHeight, const uint16_t *previewImage,
               const uint8_t *masterMap, int16_t *previewWeights, int16_t *fullWeights, float sensitivity,
               float falloff, float floor, int gradientFlags);

// Position factor of a dab radius. The only gradient flags in use are 0,
// for which the factor is 1 whatever the other arguments; so it is for every
// flag value.
float MP_DeGhostGradientWeight(int gradientFlags, float power, float floor, float x, float y, int width, int height);
// powf(((1 - x) * 0.75 + 0.25 - 0.5) * 1.5 + 1, 2.5)
float MP_DeGhostFalloffCurve(float x);
// powf(x, 1.9)
float MP_DeGhostGammaCurve(float x);
