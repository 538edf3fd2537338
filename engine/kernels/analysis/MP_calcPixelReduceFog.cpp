// Fog reduction: the image stretched between its weighted black and white
// points, mixed in by the square root of the strength, darker highlights,
// and large-radius local contrast in the mid-tones. Rows: 0 strength, 1
// layer method and opacity, 2 geometry sets of the final blend.
#include "engine/kernels/analysis/AnalysisKernels.h"

#include "engine/kernels/analysis/AnalysisBlend.h"
#include "engine/kernels/analysis/AnalysisChain.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <cmath>
#include <cstddef>

namespace
{
constexpr int kReduceFogComboRow = 1;
constexpr int kReduceFogGeometryRow = MP_REDUCEFOG_GEOMETRY_ROW;
// Below this strength the local contrast would change nothing worth its cost.
constexpr float kContrastThreshold = 0.001f;
// The local contrast's mask: mid-tones most, the ends not at all.
constexpr float kFogMask[12] = {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 0.0f};

// Each stage's progress follows on from the one before in the same bar.
void advanceProgressReduceFog()
{
    MP_ProgressOffset = MP_ProgressOffset + MP_ProgressScale;
}

int runStages(float s, int width, int height, uint16_t *source, uint16_t *t, MP_Params &r)
{
    // The stretch, mixed with the source by the opacity sqrt(s).
    r.p[0][0] = 0.25f * s;
    r.p[1][0] = 0.0f;
    r.p[1][1] = std::sqrt(s) * 100.0f;
    MP_clearChainRow(r, 2);
    int code = MP_calcPixelWeighedBW(width, height, source, t, 6, 6, &r);
    if (code != MP_SUCCESS)
        return code;
    advanceProgressReduceFog();

    // Highlights darker by s, no clipping, shadows unchanged.
    r.p[0][0] = 1.0f;
    r.p[1][0] = 0.0f;
    r.p[2][0] = 0.5f - 0.5f * s;
    r.p[3][0] = 0.5f;
    MP_setChainPlain(r, 4);
    if ((code = MP_calcPixelLightShadow(width, height, t, t, 6, 6, &r)) != MP_SUCCESS)
        return code;
    advanceProgressReduceFog();

    // Local contrast at half the largest radius, with its window rows.
    if (s >= kContrastThreshold) {
        r.p[0][0] = 0.5f;
        MP_calcKernelWidths(MP_TruncToInt(r.previewscalingfactor * 250.0f * r.unit_kernel_multiplier), &r);
        r.p[1][0] = 0.25f + 0.5f * s;
        MP_setChainCurve(r, 2, kFogMask);
        MP_setChainPlain(r, 3);
        if ((code = MP_calcPixelLocalContrast(width, height, t, t, 6, 6, &r)) != MP_SUCCESS)
            return code;
    }
    advanceProgressReduceFog();
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelReduceFog(int width, int height, uint16_t *source, uint16_t *destination,
                          int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    MP_WorkBlock work;
    uint16_t *t = MP_acquireChainImage(work, width, height);
    if (!t)
        return MP_OUTOFMEMORY;
    MP_Params r = *params;

    MP_ProgressScale = MP_ProgressScale / 3.0f;
    const int code = runStages(MP_OpSliderFraction(*params, 0), width, height, source, t, r);
    if (code != MP_SUCCESS)
        return code;
    return MP_finishAnalysisResult(MP_JobCompositeRow2, kReduceFogComboRow, kReduceFogGeometryRow, width, height, source, t,
                                   destination, params);
}
