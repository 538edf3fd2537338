// Pictures of the sequence player: the current position between two
// exposures, and the film strip of the whole series. ARGB32 output, rows
// packed.
#pragma once

#include <cstdint>

// Frame a and frame b (RGB16 with their luminance and signed weight maps, of
// frameWidth x frameHeight) at position `blend` (0..1) between them, cross-
// faded when `smooth` is 1 and switched at the midpoint otherwise, with the
// blended weight modulating the brightness by `strength` (0..1); nearest-
// neighbour scaled to outputWidth x outputHeight. Returns 0, or
// MP_ZEROPOINTER when any buffer is null.
int MP_MT_RenderSequenceFrame(int frameWidth, int frameHeight, const uint16_t *imageA, const uint16_t *luminanceA,
                              const int16_t *weightA, const uint16_t *imageB, const uint16_t *luminanceB,
                              const int16_t *weightB, int outputWidth, int outputHeight, uint32_t *output,
                              float blend, float strength, int smooth);

// Thumbnails of `frameCount` frames spread over a strip of stripWidth x
// stripHeight with film-strip perforations; with `smooth` neighbouring frames
// are blended by the thumbnail's position. Returns 0, MP_ZEROPOINTER for a
// null frame list or output, or MP_OUTOFMEMORY when a working buffer cannot
// be had (nothing drawn).
int MP_MakePreviewStrip(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int frameCount,
                        const uint16_t *const *frames, uint32_t *output, int smooth);
