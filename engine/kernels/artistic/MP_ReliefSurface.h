// What the wax picture and the foil share: their rows and how the relief
// settings follow from them. Both light the luminance relief through the
// light kernels' driver (MP_LightRelief.h) and differ only in their workers.
#pragma once

#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/common/MP_LightRelief.h"
#include "engine/runtime/core/MP_Params.h"

constexpr int MP_RELIEF_COMBO_ROW = 3;

// Decodes the record into `block` and returns the driver steps without the
// workers: kernel size R = trunc(p[0][0] 50 previewscalingfactor
// unit_kernel_multiplier) limited to 1 .. 500 (the footprint table ends at
// 500); light curve exponent P = 2 p[1][0] + 0.001 (the table
// (i / 65535)^P (1 + P / 2) in thread-count jobs); light (p[2][0] - 0.5,
// p[2][1] - 0.5, 0.1); slopes times 10 after their normalisation; weights
// sign(k) R / (|k| + 1); the half widths the record holds (the dispatcher,
// or a direct caller through MP_calcKernelWidths, filled them); the
// luminance plane ((R lr + G lg + B lb) >> 14) / 65535.
SLightKernelSteps MP_ReliefSurfaceSteps(LightJobBlock &block, const MP_Params &params);
