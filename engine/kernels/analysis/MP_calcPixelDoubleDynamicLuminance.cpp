// Double dynamic luminance: the dynamic luminance curve (row 0 intensity,
// row 1 compression) applied twice, a stronger version of the same tonal
// move, then the stretch to the result's own black and white points. Row 2
// layer method and opacity, 3 geometry sets of the final blend.
#include "engine/kernels/analysis/AnalysisKernels.h"

#include "engine/kernels/analysis/AnalysisBlend.h"
#include "engine/kernels/analysis/LuminanceCurves.h"
#include "engine/kernels/analysis/WeighedBW.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

int MP_calcPixelDoubleDynamicLuminance(int width, int height, uint16_t *source, uint16_t *destination,
                                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // Every buffer first; the destination is written only by the last step.
    MP_WorkBlock intermediate;
    if (!intermediate.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    SWeighedBWMemory stretchMemory;
    if (!stretchMemory.acquire())
        return MP_OUTOFMEMORY;
    uint16_t *effect = intermediate.as<uint16_t>();

    // The curve twice, each time with a fresh record.
    const SDynamicLuminanceCurve curve = MP_calcDynamicLuminanceCurve(params->p[MP_DYNLUM_INTENSITY_ROW][0],
                                                                      params->p[MP_DYNLUM_COMPRESSION_ROW][0]);
    MP_Params record;
    MP_setDynamicLuminanceCurveRecord(record, *params, curve);
    int code = MP_calcPixelGradationLagrange(width, height, source, effect, 6, 6, &record);
    if (code == MP_SUCCESS) {
        MP_setDynamicLuminanceCurveRecord(record, *params, curve);
        code = MP_calcPixelGradationLagrange(width, height, effect, effect, 6, 6, &record);
    }
    if (code != MP_SUCCESS)
        return code;

    // The caller's geometry sets decide the blend.
    if (MP_prepareGeometrySets(width, height, MP_DYNAMIC_LUMINANCE_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const bool blended = MP_dynamicLuminanceBlends(*params);

    // The stretch, then the blend; without a blend the stretch writes the
    // destination directly.
    MP_setDynamicLuminanceStretchRecord(record, *params);
    code = MP_runWeighedBW(false, width, height, effect, blended ? effect : destination, &record, stretchMemory);
    if (code == MP_SUCCESS && blended)
        MP_runAnalysisBlend(MP_JobCompositeRow3, MP_DYNLUM_COMBO_ROW, width, height, source, effect, destination,
                            *params);
    return code;
}
