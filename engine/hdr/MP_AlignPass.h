// The steps every alignment pass shares: its three work parts, the
// information test of the image's map, the radius-2 smoothing rule, the
// acceptance rule and the log line.
#pragma once

#include "engine/runtime/core/MP_WorkMemory.h"

#include <cstdint>

struct MP_AlignWork
{
    uint8_t *map = nullptr;     // width x height
    uint8_t *scratch = nullptr; // width x height
    uint16_t *image = nullptr;  // width x height RGB16
    MP_WorkBlock owned;         // what the pass took itself, from the work memory
};

// Takes the three parts from the caller's work buffer (width x height x 8
// bytes) or, without one, takes them from the work memory. False when no
// memory was obtainable.
bool MP_AlignAcquireWork(uint8_t *workBuffer, int width, int height, MP_AlignWork &work);
// Gives back what MP_AlignAcquireWork took.
void MP_AlignReleaseWork(MP_AlignWork &work);

// True when the map's quantile fractions carry too little information: the
// top quantile below 0.001 (almost black) or the 17 % quantile above 0.999
// (almost white).
bool MP_AlignLacksInformation(float low, float mid, float high);

// Radius-2 smoothing of a pass map: the banded 4 x 4 path when both sides
// exceed 4, else the single-threaded one.
void MP_AlignSmoothMap(int group, int width, int height, uint8_t *map, uint8_t *scratch);

// Builds the map of `image` into work.map in the group, smooths it and returns
// its sampled agreement with the reference map. Fractions go to the pointers
// that are set.
float MP_AlignMapAgreement(int group, const uint16_t *image, const uint8_t *referenceMap, int width, int height,
                           MP_AlignWork &work, float *low, float *mid, float *high);

// after > before + MP_align_minimum_improvement and after >=
// MP_def_pic_min_equality.
bool MP_AlignAccepts(float before, float after);
