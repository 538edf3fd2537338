// Work-item budget of one OpenCL launch of a kernel: the launcher cuts a run
// into launches of at most this many work items (one per pixel).
#pragma once

struct MP_Params;

// Packs of MP_UI_GetMaxPixelPerKernelPack() pixels, 2 .. 256 of them: fewer
// the larger the kernel's radius (scaled by unit_kernel_multiplier), more for
// a larger kernel_exponent, and the fixed budget of the HD denoise and sharpen
// kernels where they have one. Never fails; unknown names count as radius 500.
int MP_calcKernelLaunchSize(const char *kernelName, const MP_Params *params);
