// Polarising filter: strong large-radius local contrast and a soft-contrast
// pass in the mid-tones, darker and more colourful highlights, a darkening
// gradation curve, and the result stretched between its own darkest and
// brightest luminance. Rows: 0 "Details", 1 "Lichter", 2 "Farbe", 3 layer
// method and opacity, 4 geometry sets of the final blend.
#include "engine/kernels/analysis/AnalysisKernels.h"

#include "engine/kernels/analysis/AnalysisBlend.h"
#include "engine/kernels/analysis/AnalysisChain.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

namespace
{
constexpr int kPolfilterComboRow = 3;
constexpr int kPolfilterGeometryRow = MP_POLFILTER_GEOMETRY_ROW;

struct SPolfilterControls
{
    float details; // D
    float lights;  // L
    float colour;  // C
};

// The five tonal steps, source -> T, then T in place. Each step's result is
// checked: a step that fails has left T unwritten or half written.
int runChain(const SPolfilterControls &c, int width, int height, uint16_t *source, uint16_t *t, MP_Params &r)
{
    // Local contrast at the largest radius; its window rows are filled for
    // that radius, not for the "Details" slider the runner filled them for.
    r.p[0][0] = 1.0f;
    MP_calcKernelWidths(MP_TruncToInt(500.0f * r.previewscalingfactor * r.unit_kernel_multiplier), &r);
    r.p[1][0] = 0.25f + 0.75f * c.details;
    MP_setChainCurve(r, 2, MP_CHAIN_MIDTONE_MASK);
    MP_setChainPlain(r, 3);
    int code = MP_calcPixelLocalContrast(width, height, source, t, 6, 6, &r);
    if (code != MP_SUCCESS)
        return code;

    // Soft contrast, a little less of it the more details are asked for.
    r.p[0][0] = 1.0f;
    r.p[1][0] = 0.5f - 0.15f * c.details;
    MP_setChainCurve(r, 2, MP_CHAIN_MIDTONE_MASK);
    MP_setChainPlain(r, 3);
    if ((code = MP_calcPixelSoftContrast(width, height, t, t, 6, 6, &r)) != MP_SUCCESS)
        return code;

    // Highlights by "Lichter", no clipping, shadows unchanged.
    r.p[0][0] = 1.0f;
    r.p[1][0] = 0.0f;
    r.p[2][0] = c.lights;
    r.p[3][0] = 0.5f;
    MP_setChainPlain(r, 4);
    if ((code = MP_calcPixelLightShadow(width, height, t, t, 6, 6, &r)) != MP_SUCCESS)
        return code;

    // Highlight colour by "Farbe", shadows neutral.
    r.p[0][0] = c.colour;
    r.p[1][0] = 0.5f;
    MP_setChainPlain(r, 2);
    if ((code = MP_calcPixelColorLightShadow(width, height, t, t, 6, 6, &r)) != MP_SUCCESS)
        return code;

    // The darkening curve: every inner point lowered to g times its x.
    const float g = 1.0f - 0.4f * c.lights;
    const float curve[12] = {0.0f, 0.0f, 0.2f, 0.2f * g, 0.4f, 0.4f * g, 0.6f, 0.6f * g, 0.8f, 0.8f * g, 1.0f, 1.0f};
    MP_setChainCurve(r, 0, curve);
    MP_setChainPlain(r, 1);
    return MP_calcPixelGradationLagrange(width, height, t, t, 6, 6, &r);
}
} // namespace

int MP_calcPixelPolfilter(int width, int height, uint16_t *source, uint16_t *destination,
                          int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    MP_WorkBlock work;
    uint16_t *t = MP_acquireChainImage(work, width, height);
    if (!t)
        return MP_OUTOFMEMORY;
    const SPolfilterControls controls = {MP_OpSliderFraction(*params, 0), MP_OpSliderFraction(*params, 1),
                                         MP_OpSliderFraction(*params, 2)};
    MP_Params r = *params;
    int code = runChain(controls, width, height, source, t, r);
    if (code != MP_SUCCESS)
        return code;

    // The stretch between the chain's own luminance extremes, in T.
    MP_setChainPlain(r, 0);
    MP_MT_GetMinMaxLuminance((float)width, (float)height, t, &r.lummin, &r.lummax);
    if ((code = MP_calcPixelautomaticbwpoint(width, height, t, t, 6, 6, &r)) != MP_SUCCESS)
        return code;

    // Laid over the source by the caller's layer row and sets, or copied.
    return MP_finishAnalysisResult(MP_JobCompositeRow4, kPolfilterComboRow, kPolfilterGeometryRow, width, height, source, t,
                                   destination, params);
}
