// Pastel look: every pixel brightened in value and its saturation pulled
// towards a quarter, then soft local contrast whose depth and size follow
// two sliders. Rows: 0 strength, 1 detail depth, 2 detail size, 3 layer
// method and opacity, 4 geometry sets of the final blend.
#include "engine/kernels/analysis/AnalysisKernels.h"

#include "engine/kernels/analysis/AnalysisBlend.h"
#include "engine/kernels/analysis/AnalysisChain.h"
#include "engine/kernels/common/MP_AnalysisRows.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

namespace
{
constexpr int kPastellComboRow = 3;
constexpr int kPastellGeometryRow = MP_PASTELL_GEOMETRY_ROW;

// The end of the progress range also on a failure, so the bar does not stop
// short.
int finished(int code)
{
    MP_ReportKernelProgress(1.0f);
    return code;
}
} // namespace

int MP_calcPixelPastell(int width, int height, uint16_t *source, uint16_t *destination,
                        int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    MP_WorkBlock work;
    uint16_t *t = MP_acquireChainImage(work, width, height);
    if (!t)
        return finished(MP_OUTOFMEMORY);
    const float a = MP_OpSliderFraction(*params, 0);
    const float depth = MP_OpSliderFraction(*params, 1);
    const float size = MP_OpSliderFraction(*params, 2);
    MP_Params r = *params;

    // The pastel colours, source -> T.
    MP_AnalysisBlock block;
    block.width = width;
    block.height = height;
    block.source = source;
    block.target = t;
    block.amount = a;
    MP_Job job;
    job.params = params;
    job.block = &block;
    MP_OpRunPasses(MP_JobPastelRows, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);
    MP_ReportKernelProgress(0.4f);

    // Soft local contrast on T, flat mask: the stronger the look, the more
    // the contrast is lowered by the depth slider.
    r.p[0][0] = 0.05f + 0.95f * size * size;
    r.p[1][0] = 0.5f - (1.4f * depth + 0.1f) * (0.25f * a);
    MP_setChainCurve(r, 2, MP_CHAIN_FLAT_MASK);
    MP_setChainPlain(r, 3);
    const int code = MP_calcPixelSoftContrast(width, height, t, t, 6, 6, &r);
    if (code != MP_SUCCESS)
        return finished(code);
    MP_ReportKernelProgress(0.9f);

    return finished(MP_finishAnalysisResult(MP_JobCompositeRow4, kPastellComboRow, kPastellGeometryRow, width, height, source, t,
                                            destination, params));
}
