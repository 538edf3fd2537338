// Grey16 building blocks of the mask engine that the engine runtime's
// pre-smoothing, the pipeline's mask blend and many kernels chain: a luminance
// plane, a stretch to the full range, a guarded blur, a local-detail measure
// and the blend of two RGB16 images through a mask. Every operation splits its
// rows into bands on the task pool and waits for them.
//
// Each banded member (MP_MT_) is an engine operation: it asks the door before
// it fills the planes' block, and started inside a progress report of the
// operation running on this thread it is refused, writes nothing and answers
// false (as it does for a null plane); a call with nothing to do answers true.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// grey = luminance of rgb16: with the pixel's own 15-bit weights when
// `weights` is set and per-pixel luminance is on, else with the record's
// lumr/lumg/lumb in 14-bit fixed point.
bool MP_MT_CalcGrey16Luminance(const uint16_t *rgb16, const uint16_t *weights, uint16_t *grey, int width,
                               int height, const MP_Params *record);

// Stretches the plane in place so that its minimum becomes 0 and its maximum
// 65532; a uniform plane is left unchanged.
bool MP_MT_CalcGrey16Normalize(uint16_t *plane, int width, int height, const MP_Params *record);

// Blurs the plane in place by `radius` pixels truncated (nothing below 1, one
// pass at exactly 1, two above, the radius shared out in steps of half of it
// rounded up); wraps around the left and right edges in panorama mode, where
// the steps are (radius + 1) / 2. Returns MP_SUCCESS, or MP_OUTOFMEMORY with
// the plane untouched when its work buffers cannot be had: a caller whose
// result depends on the blur must not go on as if it had run.
int MP_CalcGrey16Blur(uint16_t *plane, int width, int height, float radius);

// Blurs the plane in place by `radius` pixels (two passes above 1, nothing
// below 1); wraps around the left and right edges in panorama mode. The
// temporary plane holds at least width x height values, so callers that blur
// several times reuse one. Returns MP_SUCCESS, or the blur's failure code
// when its work memory cannot be had (the plane is then unchanged).
int MP_CalcGrey16BlurTemp(uint16_t *plane, int width, int height, float radius, uint16_t *temporary);

// The same blur under the name the pre-smoothing and the denoisers call it by.
inline void MP_CalcGrey16GuidedBlur(uint16_t *plane, int width, int height, float radius, uint16_t *temporary)
{
    MP_CalcGrey16BlurTemp(plane, width, height, radius, temporary);
}

// Local-detail measure of the luminance plane `in` into `out`: the weighted
// 3 x 3 variance around the plain mean, lifted by a floor and raised to a power
// that both follow the strength (0..1), plus the luminance addition of
// `lumAmount` (-1..1); stored as 65535 - v when `sign` is negative. `unused` is
// not read; `bands` is the requested band count. Nothing when a plane is null.
bool MP_MT_CalcGrey16Refine(float strength, float lumAmount, float sign, int unused, int bands, int width,
                            int height, const uint16_t *in, uint16_t *out, const MP_Params *record);

// Block-grid measure of the 8 x 8 blocks that block compression leaves, into
// `out`: (d / (3.5 sqrt 2))^g x 65535 with d the distance of the pixel from
// the centre of its block (the grid starts at the top left corner) and g =
// (1 - strength) x 7 + 1, so 65535 at the block corners; plus the luminance
// addition of `lumAmount` from `in`, limited to 65535; stored as 65535 - v
// when `sign` is negative. `bands` is the requested band count. Nothing when
// a plane is null.
bool MP_MT_CalcGrey16Artifacts(float strength, float lumAmount, float sign, int bands, int width, int height,
                               const uint16_t *in, uint16_t *out, const MP_Params *record);

// 65535 - v for every value when `flag` is not 0; nothing for 0.
bool MP_MT_CalcGrey16Invert(uint16_t *plane, int width, int height, int flag, const MP_Params *record);

// Fades the plane towards white: v becomes int(v * amount + (1 - amount) *
// 65535), so 0 turns it fully white; nothing for an amount of 1 or more.
bool MP_MT_CalcGrey16Amount(uint16_t *plane, int width, int height, float amount, const MP_Params *record);

// mask = min(mask, plane) per value: the intersection of two masks.
bool MP_MT_CalcGrey16Min(uint16_t *mask, const uint16_t *plane, int width, int height, const MP_Params *record);

// Shows a mask in an RGB16 image: every channel c becomes (c * (16384 -
// weight) + m * weight) >> 14, so 16384 shows the mask as a grey picture;
// nothing for a weight below 3.
bool MP_MT_BlendGrey16IntoRGB16(uint16_t *rgb16, const uint16_t *mask, int width, int height, int weight,
                                const MP_Params *record);

// The luminance addition of the refinements and the mask measures: a term
// that lifts a value where the luminance `lum` lies above mid-grey (amount > 0)
// or below it (amount < 0); never negative. Saturates for huge amounts.
int MP_Grey16LuminanceTerm(float amount, int lum);

// image = (image * m + base * (16384 - m)) >> 14 per channel with m = mask >> 2:
// white keeps the image, black restores the base. Nothing when a pointer is null.
bool MP_MT_BlendByMask16(int width, int height, const uint16_t *base, uint16_t *image, const uint16_t *mask);
