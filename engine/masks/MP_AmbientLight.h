// The selective painter's ambient light: after the mask effects of a call,
// the change they made (result minus the image before them) is blurred with
// growing kernels and added back to the result in `passes` steps, so local
// corrections spill softly into their surroundings as light would.
#pragma once

#include <cstdint>

// Makes the two process-wide buffers (difference and blur temporary, RGB16,
// width x height) hold at least width x height pixels and copies the whole
// source image into the difference buffer. When either buffer cannot be had
// both are released (capacity 0) and nothing is copied; the next call tries
// again.
void MP_UpdateAutoAdaptBuffer(const uint16_t *source, int width, int height);
// The two buffers, null while released.
uint16_t *MP_GetAutoAdaptDifferenceBuffer();
uint16_t *MP_GetAutoAdaptBlurBuffer();
// Bytes both buffers were taken with; 0 while released.
int64_t MP_GetAutoAdaptCapacity();

// Turns the difference buffer (the image before the effects) into the biased
// half change ((destination - difference) >> 1) + 32768 per channel, then for
// pass i = 1..passes blurs it in place with the kernel
// softness100 * min(width, height) * i / passes / 100 (integer divisions) and
// adds it to the destination with the weight intensity / passes. Releases the
// buffers afterwards unless the engine keeps its buffers. Without either
// buffer the destination is left as it is (and the buffers are released).
void MP_CalcAutoAdaptToImage(uint16_t *destination, uint16_t *difference, uint16_t *blur, int width, int height,
                             float intensity, int passes, int softness100);

// The two per-value steps, banded over the rows.
void MP_CalcAutoAdaptDifference(const uint16_t *destination, uint16_t *difference, int width, int height);
// x <- clamp(trunc(x + 2D * t * k), 0, 65535) with D = difference - 32768 and
// t a clipping guard: 1, or 1 - e^2 with e = max(|x - 32768|, |D|) / 32767
// when the change points towards the end of the range x already lies in.
void MP_CalcAutoAdaptBlend(uint16_t *destination, const uint16_t *difference, int width, int height, float k);

// Releases both buffers unless the engine keeps its buffers (the main
// window's project reset and engine exit).
void MP_UI_FreeAutoAdaptBuffers();
