// Dynamic luminance: brightens or darkens the mid-tones with a luminance
// curve built from two sliders (row 0 intensity, row 1 compression), then
// stretches the result to its own black and white points. Row 2 layer method
// and opacity, 3 geometry sets of the final blend; the intermediate image
// exists only when there is a blend.
#include "engine/kernels/analysis/AnalysisKernels.h"

#include "engine/kernels/analysis/AnalysisBlend.h"
#include "engine/kernels/analysis/LuminanceCurves.h"
#include "engine/kernels/analysis/WeighedBW.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

int MP_calcPixelDynamicLuminance(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1. The blend decision on a private copy (its geometry row is converted
    // in place), and every buffer before anything is written: once the curve
    // has written the destination, a failing stretch could not undo it.
    MP_Params record = *params;
    if (MP_prepareGeometrySets(width, height, MP_DYNAMIC_LUMINANCE_GEOMETRY_ROW, &record) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const bool blended = MP_dynamicLuminanceBlends(record);
    MP_WorkBlock intermediate;
    if (blended && !intermediate.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    SWeighedBWMemory stretchMemory;
    if (!stretchMemory.acquire())
        return MP_OUTOFMEMORY;
    uint16_t *effect = blended ? intermediate.as<uint16_t>() : destination;

    // 2. The curve, plain.
    const SDynamicLuminanceCurve curve = MP_calcDynamicLuminanceCurve(params->p[MP_DYNLUM_INTENSITY_ROW][0],
                                                                      params->p[MP_DYNLUM_COMPRESSION_ROW][0]);
    MP_setDynamicLuminanceCurveRecord(record, *params, curve);
    int code = MP_calcPixelGradationLagrange(width, height, source, effect, 6, 6, &record);

    // 3. The curve's result stretched in place from its own black point to
    // its own white point, spread 0.
    if (code == MP_SUCCESS) {
        MP_setDynamicLuminanceStretchRecord(record, *params);
        code = MP_runWeighedBW(false, width, height, effect, effect, &record, stretchMemory);
    }
    if (code != MP_SUCCESS)
        return code;

    // 4.-5. The caller's geometry sets and the blend with the source.
    if (MP_prepareGeometrySets(width, height, MP_DYNAMIC_LUMINANCE_GEOMETRY_ROW, params) == MP_OUTOFMEMORY &&
        blended)
        return MP_OUTOFMEMORY;
    if (blended)
        MP_runAnalysisBlend(MP_JobCompositeRow3, MP_DYNLUM_COMBO_ROW, width, height, source, effect, destination,
                            *params);
    return MP_SUCCESS;
}
