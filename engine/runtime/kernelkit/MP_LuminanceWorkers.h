// Two band-job bodies that several kernel drivers share: a luminance plane
// from an RGB16 image, and a pull of each pixel towards a grey value derived
// from two luminance planes, limited by the geometry sets. A driver fills the
// block, points the job's `block` and `params` at it and its record, and runs
// the job over row bands.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

struct MP_LuminanceJobBlock : KernelJobBlock
{
    int width = 0;
    int height = 0;                     // blend job: geometry sizes
    const uint16_t *source = nullptr;   // plane job: RGB16 input
    uint16_t *output = nullptr;         // plane job: Grey16 output
    const uint16_t *weights = nullptr;  // per-pixel weights (RGB16 layout) or null
    int strength = 0;                   // blend job: b, 0..16384
    int geometryRow = 0;                // blend job: parameter row of the geometry sets
    const uint16_t *plane1 = nullptr;   // blend job: L1
    const uint16_t *plane2 = nullptr;   // blend job: L2, index into MP_SharedLut2
    uint16_t *image = nullptr;          // blend and mask display jobs: RGB16, changed in place
    const uint16_t *mask = nullptr;     // mask display job: the Grey16 mask
};

// Rows y_begin .. y_end - 1: output = (w_r R + w_g G + w_b B) >> 15 with the
// pixel's own weights when `weights` is set and per-pixel luminance is on,
// else the record's lumr/lumg/lumb in 14-bit fixed point.
void MP_calcLuminancePlaneBand(MP_Job job);

// The same plane always from the record's global weights, never per-pixel
// ones (`weights` is not read): rows y_begin .. y_end - 1 of `output` =
// (R trunc(lumr 16384) + G trunc(lumg 16384) + B trunc(lumb 16384)) >> 14.
// The kernels that use it measure their neighbourhoods on this plane whatever
// the per-pixel luminance option says.
void MP_JobLuminancePlane(MP_Job job);

// A record weight in the plane's 14-bit fixed point: trunc(weight 16384)
// with the weight limited to 0..1 (NaN as 0), for a kernel that measures the
// plane's values on the fly instead of storing the plane.
uint32_t MP_LuminanceFixedWeight(float weight);

// Runs a plane job (MP_calcLuminancePlaneBand or MP_JobLuminancePlane) over
// the whole height in engine-thread-count bands and waits: `plane` (width x
// height 16-bit values) from the RGB16 `source`.
void MP_runLuminancePlane(MP_JobWorker job, int width, int height, const uint16_t *source, uint16_t *plane,
                          const uint16_t *weights, const MP_Params *params);

// Rows y_begin .. y_end - 1 of `image`: with m = b * ((trunc(MP_SharedLut2[L2]
// * 16383) * L1) >> 14), each channel moves to (m + c (16384 - b)) >> 14, mixed
// with the old colour by the geometry opacity when the record has sets.
// MP_SharedLut2 must be filled and the sets prepared before the bands start.
void MP_calcLuminanceBlendBand(MP_Job job);

// The mask display over the result of a masked kernel, rows y_begin ..
// y_end - 1 of `image`: with b = `strength` (0..16384), L from `plane1` and m
// from `mask`, t = (trunc(MP_CurveLut[L] * 16383) * m) >> 14 and each channel
// moves to (c (16384 - b) + b t) >> 14, mixed with the old colour by the
// geometry opacity of `geometryRow` when the record has sets (pixels outside
// keep their colour). MP_CurveLut must be filled and the sets prepared before
// the bands start.
void MP_JobShowMask(MP_Job job);
