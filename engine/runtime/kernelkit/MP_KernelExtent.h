// How far a neighbourhood kernel reaches and how densely it samples: the
// superquadric footprint table in MP_Params::lx, the loop step of a kernel
// walk and the launch budget of the high-definition denoise/sharpen kernels.
#pragma once

#include "engine/runtime/core/MP_Params.h"

// Fills all 2 * MP_MAX_KERNEL_HEIGHT + 1 entries of params->lx with the odd
// half-width of the footprint row at vertical offset dy (index
// MP_MAX_KERNEL_HEIGHT + dy, 0 beyond the radius) and params->lx_max with the
// largest of them. A radius above MP_MAX_KERNEL_HEIGHT leaves the table zero
// and sets lx_max to MP_MAX_KERNEL_HEIGHT + 1 ("too large for the table").
void MP_calcKernelWidths(int radius, MP_Params *params);

// Step between sampled rows/columns of a kernel walk of radius `kernelsize`:
// loopstep + kernelsize / trunc(params->cpu_loopstep_mulitplier), saturated to
// the int range.
int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params *params);

// Launch budget in pixel packs of the HD, UHD and U2HD denoise and sharpen
// kernels, chosen from their quality slider p[1][0]; 0 for every other name.
int MP_calcHDKernelPasses(const char *kernelName, const MP_Params *params);
