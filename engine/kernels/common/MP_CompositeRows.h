// Composite row workers: the last stage of the operators that compute their
// effect into a work image first (two-stage blending). Each job lays the
// block's effect image over its source by layer method, opacity and geometry
// opacity and writes its rows of the target. The block is any family's
// MP_FrameBlock: source, target, effect, width, height, layerMethod, opacity.
// The target may be the source buffer: every pixel is read before its own
// position is written, and no other position is read.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstddef>
#include <cstdint>

// Per pixel: the geometry opacity g of `geometryRow` (1 without active sets;
// where g <= 0 the source pixel is written), then the layer method, the
// opacity mix, the clamp to 0..1 and the geometry blend: the bytes of
// MP_OpBlendEffectImageRows, which it runs where a layer method or geometry
// applies. With neither, a vectorised opacity mix gives the same bytes.
void MP_CompositeRows(const MP_Job &job, int geometryRow);

// The fast path of MP_CompositeRows over a run of `values` samples, for
// workers that compute their effect a piece at a time into a small buffer of
// their own: the opacity mix (1 - opacity) S + opacity E of S, E = value *
// (1/65535), clamped to 0..1, times 65535, truncated; bit for bit the
// blended per-pixel step with layer method 0 and no geometry set. The target
// may be the source.
void MP_CompositeMixValues(const uint16_t *source, const uint16_t *effect, uint16_t *target, size_t values,
                           float opacity);

// The same worker under the names its callers know it by; the number is the
// geometry row handed to the geometry opacity.
void MP_JobCompositeRow2(MP_Job job);
void MP_JobCompositeRow3(MP_Job job);
void MP_JobCompositeRow4(MP_Job job);
void MP_JobCompositeRow5(MP_Job job);
void MP_JobCompositeRow6(MP_Job job);
void MP_JobCompositeRow7(MP_Job job);
void MP_JobCompositeRow8(MP_Job job);
void MP_JobCompositeRow9(MP_Job job);
void MP_JobCompositeRow10(MP_Job job);

// Opacity mix in 14-bit fixed point on the 16-bit values, without layer
// method or geometry: f = trunc(opacity * 16384), target = (f * effect +
// (16384 - f) * source) >> 14. Opacity 1 copies the effect image exactly.
void MP_JobOpacityMixRow(MP_Job job);
