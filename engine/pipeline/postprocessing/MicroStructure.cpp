// Virtual detail: one micro-structure pass per checked colour category, with
// the dock's strength and category amounts, under an optional protection mask.
#include "engine/pipeline/postprocessing/CPostProcessing.h"

#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/postprocessing/PostProcessingStages.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Progress.h"

#include <algorithm>
#include <bit>

namespace
{
// Step code of every progress message this stage sends.
constexpr int kVirtualDetailProgressStep = 44;
} // namespace

// Runs one kernel pass per set bit of the category mask, in place, so each category builds on the
// result of the one before. Previews skip the stage.
void CPostProcessing::ProcessMicroStructure(const SPostProcessingSettings &settings, IKernelRunner &runner,
                                            int fullWidth, int fullHeight, bool preview, uint16_t *buffer,
                                            int width, int height) const
{
    if (preview)
        return;
    ProgressMessage(kVirtualDetailProgressStep, 0.0f);
    const SVirtualDetailSettings &detail = settings.virtualDetail;
    // Brackets the passes: built before the first kernel changes the buffer, finished after the
    // last one.
    CStageProtection protection(*this, buffer, width, height, fullWidth, fullHeight, detail.iProtectKind);

    MP_Params params;
    MP_InitStageParams(params, settings.engine, MP_CalcPreviewScaling(fullWidth, fullHeight, width, height));
    // All eight amounts go into rows 1 to 8 once; between passes only p[0][0] changes.
    for (int i = 0; i < 8; ++i)
        params.p[1 + i][0] = detail.fValues[static_cast<size_t>(i)];
    MP_SetLayerRow(params.p[9], 0.0f, 100.0f);

    // Keeps the eight bits the loop tests, so the count matches the passes. Mask 5 runs categories
    // 0 and 2, with p[0][0] at 0 and 14/55, and reports progress 0.5 and then 1.
    const unsigned mask = static_cast<unsigned>(detail.iCategoryMask) & 0xFFu;
    const int categories = std::max(1, std::popcount(mask));
    int runs = 0;
    for (int j = 0; j < 8; ++j) {
        if ((mask & (1u << j)) == 0)
            continue;
        // The kernel tells the categories apart by p[0][0] in steps of 7/55.
        params.p[0][0] = static_cast<float>(j) * 7.0f / 55.0f;
        runner.RunKernel("MP_calcPixelAddMicroStructure", width, height, buffer, buffer, 6, 6, &params, -1, 0.0f,
                         1.0f, true, true);
        ++runs;
        ProgressMessage(kVirtualDetailProgressStep, static_cast<float>(runs) / static_cast<float>(categories));
    }

    protection.Finish();
    ProgressMessage(kVirtualDetailProgressStep, 1.0f);
}
