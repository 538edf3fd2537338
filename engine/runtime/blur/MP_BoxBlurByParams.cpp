// Weight-map smoothing: the signed clamped box blur of the runtime on the
// calling thread, with radius and pass count read from a parameter record.
#include "engine/runtime/blur/MP_BoxBlurByParams.h"

#include "engine/runtime/blur/MP_BoxBlurPasses.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"

int MP_BoxBlurByParams(int width, int height, const int16_t *source, int16_t *destination, int unused,
                       int tempBytesPerElement, const MP_Params *params)
{
    (void)unused;
    (void)tempBytesPerElement;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // 1. Pass count and the radius of every pass, the division in single
    // precision as the record holds floats.
    MP_BoxSplit split;
    split.passes = MP_TruncToInt(params->p[1][0]);
    split.radius = MP_TruncToInt(params->p[0][0] / params->p[1][0]);
    if (split.passes <= 0 || split.radius <= 0)
        return MP_SUCCESS;
    // 2.-4. One band: the alignment threads blur several exposures at once
    // and none of them may take the shared task groups.
    return MP_BoxRun(split, MP_BoxKind::Grey16Signed, width, height, source, destination, nullptr, false, 1, false);
}
