// What the focus-stack kernels share on top of the merge weight frame: the
// derivation of a sharpness call (radius, box length, gain, threshold), the
// two passes of the measure-based maps at one image size, so the pyramid can
// run them on reduced exposures, and the sampled-difference grid of the psf
// maps. All of them work through MP_HDRBlock, one call at a time.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstddef>
#include <cstdint>

// Fills MP_HDRBlock for a measure-based call (mode 0 mce, 1 mse, 2 var,
// 3 rgb): the merge weight setup, the box length L = max(4, trunc(R x 0.33 /
// kernel exponent)) and tau = p[3][0] x 0.5 x f(mode), divided by m^0.08 above
// one megapixel (m of width x height, the full exposure).
void MP_setupFocusStack(int mode, int width, int height, const uint16_t *source, uint16_t *destination,
                        const MP_Params &params);

// Bytes of measure plane per pixel that MP_runFocusStackLevel uses.
constexpr size_t MP_FOCUS_STACK_PLANE_BYTES = 8;

// Bytes of the per-band rows that MP_runFocusStackLevel needs at this width:
// one row of floats for each of the engine's threads.
size_t MP_focusStackRowBytes(int width);

// Pass 1 (measures and box sums into `plane`) and pass 2 (windowed mean,
// gained and thresholded, into `map`) at width x height with the derived
// values of MP_setupFocusStack; `bandRows` holds MP_focusStackRowBytes of at
// least this width. Pass 2 reads only the plane, so `map` may overlap
// `source`. Allocates nothing.
void MP_runFocusStackLevel(int width, int height, const uint16_t *source, uint16_t *map, void *plane,
                           float *bandRows);

// The luminance maps (lin, lum): the merge weight setup with the threshold
// `tau`, the record's luminance plane (Y = (R wR + G wG + B wB) >> 14, w =
// trunc(lum x 16384)) in a block of the call at MP_HDRBlock.plane2, then
// `planeBytes` more at MP_HDRBlock.plane, filled by `planeJob` over row bands
// when it is set, then `windowJob` in the chunked final bands. The window job
// reads only the planes. Returns MP_SUCCESS, or MP_OUTOFMEMORY with the map
// untouched.
int MP_runFocusStackLuminance(float tau, size_t planeBytes, MP_JobWorker planeJob, MP_JobWorker windowJob,
                              int width, int height, const uint16_t *source, uint16_t *destination,
                              const MP_Params &params);

// The psf maps: the table (|d| / 65535)^e at MP_SharedLut[65536 + d], then per
// pixel the mean table value of sample differences towards the eight
// neighbours on the square grid of offsets -R1, -R1 + A, ... <= R1 (R1 =
// max(1, R0), A = max(1, trunc(R1^0.4))), gained and lowered by tau =
// p[3][0]^1.8 x 0.13. `channels` 1 reads the record's luminance plane, 3 the
// RGB channels. Returns MP_SUCCESS, or MP_OUTOFMEMORY with the map untouched.
int MP_runFocusStackGrid(int channels, float exponent, int width, int height, const uint16_t *source,
                         uint16_t *destination, const MP_Params &params);

// Usable grid offsets of one axis: how many of -R1 + kA (k = 0 .. count - 1)
// lie in lo .. hi.
inline int MP_focusGridOffsetsIn(int lo, int hi, int r1, int step, int count)
{
    const int first = lo + r1 <= 0 ? 0 : (lo + r1 + step - 1) / step;
    const int last = hi + r1 < 0 ? -1 : ((hi + r1) / step < count - 1 ? (hi + r1) / step : count - 1);
    return last >= first ? last - first + 1 : 0;
}
