#include "engine/kernels/common/MP_WindowExtent.h"

#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <algorithm>

SWindowRadius MP_calcWindowRadius(const MP_Params &params)
{
    SWindowRadius r;
    // Limited to the weight table (and NaN to 0) before the conversion: the
    // slider range keeps it there, a record read from a file need not.
    const float raw = params.p[0][0] * 500.0f * params.previewscalingfactor * params.unit_kernel_multiplier;
    r.radius0 = raw >= (float)MP_MAX_WINDOW_RADIUS ? MP_MAX_WINDOW_RADIUS : (raw > 0.0f ? (int)raw : 0);
    // A record with loop step 0 and a small radius would give step 0: a
    // division by zero below and a window walk that never advances.
    // A step wider than the widest window is one step: capped there, so that
    // no walk adds a step near INT_MAX to a positive offset.
    r.step = std::clamp(MP_calcLoopstep(params.loopstep, r.radius0, &params), 1, 2 * MP_MAX_WINDOW_RADIUS + 1);
    r.radius = std::max(1, r.radius0 - r.radius0 % r.step);
    return r;
}

int MP_calcWindowHalfWidths(const MP_Params &params, int radius, int *halfWidth)
{
    int reach = 0;
    for (int ky = -MP_MAX_WINDOW_RADIUS; ky <= MP_MAX_WINDOW_RADIUS; ++ky) {
        const int h = std::clamp((int)params.lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_WINDOW_RADIUS);
        halfWidth[MP_MAX_WINDOW_RADIUS + ky] = h;
        if (ky >= -radius && ky <= radius)
            reach = std::max(reach, h);
    }
    return reach;
}
