// Completing an operator's parameter record for one kernel run: everything the
// kernel runner fills before a kernel sees the record, in one place, so that
// the runner, its processor fall-back, the post-processing pipeline and the
// tests all hand a kernel the same record.
#pragma once

struct MP_Params;
struct SKernelRecord;

// Fills, for `kernel` on an image of width x height:
// - the animation and video fields, panorama mode, tone-mapping edge
//   protection, width, height and y_offset 0 (the whole image);
// - geometry_needed from the geometry row (set j counts when p[g][8j] is not
//   0, a NaN included), and the spline coefficients from the spline row;
// - unit_kernel_multiplier (the quality), anim_count and both loop-step
//   multipliers (the kernel's factor x sample rate x 17.5);
// - the footprint table lx / lx_max for the kernel's margin: its radius
//   (at least 1) x quality, cut towards zero, at least 1.
// The caller's own fields (p, loopstep, lum*, previewscalingfactor,
// kernel_exponent, ...) are left as they are.
void MP_CompleteKernelParams(const SKernelRecord &kernel, int width, int height, MP_Params &params);

// The margin rows of a completed run: what the footprint table was filled for.
int MP_kernelParamsMargin(const SKernelRecord &kernel, const MP_Params &params);
