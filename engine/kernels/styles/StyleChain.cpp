#include "engine/kernels/styles/StyleChain.h"

#include "engine/kernels/analysis/AnalysisBlend.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <algorithm>
#include <cmath>
#include <iterator>

const float MP_StyleFlatMask[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
const float MP_StyleMidtoneMask[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
const float MP_StyleGlowMask[12] = {0.0f, 0.0f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.6f, 1.0f, 0.0f};

void MP_StyleSetCurve(MP_Params &copy, int row, const float (&points)[12])
{
    std::copy(std::begin(points), std::end(points), copy.p[row]);
}

void MP_StyleSetColour(MP_Params &copy, int row, float red, float green, float blue)
{
    copy.p[row][2] = red;
    copy.p[row][3] = green;
    copy.p[row][4] = blue;
}

void MP_StyleCopyColour(MP_Params &copy, int to, const MP_Params &caller, int row)
{
    MP_StyleSetColour(copy, to, caller.p[row][2], caller.p[row][3], caller.p[row][4]);
}

void MP_StyleCopyPosition(MP_Params &copy, int to, const MP_Params &caller, int row)
{
    copy.p[to][0] = caller.p[row][0];
    copy.p[to][1] = caller.p[row][1];
}

void MP_StyleDynamicLuminance(MP_Params &copy, float brightness)
{
    copy.p[0][0] = brightness;
    copy.p[1][0] = 0.0f;
}

void MP_StyleGrain(MP_Params &copy, float grain)
{
    copy.p[0][0] = grain;
    copy.p[1][0] = 0.1f;
    MP_StyleSetCurve(copy, 2, MP_StyleMidtoneMask);
}

bool MP_StyleBrightnessMoves(const MP_Params &caller)
{
    return std::fabs(caller.p[1][0] - 0.5f) >= 0.001f;
}

bool MP_StyleHasGrain(const MP_Params &caller)
{
    return caller.p[2][0] >= 0.001f;
}

namespace
{

// The progress mapping as the caller handed it over, put back when the chain
// fails: a failed style must not leave its callers reporting into a share.
struct SProgressMapping
{
    int step = MP_ProgressStep;
    float offset = MP_ProgressOffset;
    float scale = MP_ProgressScale;
    void restore() const { MP_SetProgressMapping(step, offset, scale); }
};

// The record a step receives: its combo at method 0 / opacity 100, its
// geometry row empty (no set, so the step acts on the whole image at full
// strength), the kernel widths for its radius where it asks, then the look's
// entries on top.
void prepareStep(const SStyleStep &step, MP_Params &copy, const MP_Params &caller)
{
    copy.p[step.comboRow][0] = 0.0f;
    copy.p[step.comboRow][1] = 100.0f;
    std::fill(std::begin(copy.p[step.geometryRow]), std::end(copy.p[step.geometryRow]), 0.0f);
    if (step.widthsRadius > 0)
        MP_calcKernelWidths(MP_TruncToInt(copy.previewscalingfactor * (float)step.widthsRadius * copy.unit_kernel_multiplier),
                            &copy);
    step.entries(copy, caller);
}

} // namespace

int MP_runStyle(const SStyleLook &look, int width, int height, const uint16_t *source, uint16_t *destination,
                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1.-2. The temporary image and the parameter copy every step receives.
    MP_WorkBlock temporary;
    if (!temporary.acquire((size_t)width * (size_t)height * (size_t)destinationBytesPerPixel))
        return MP_OUTOFMEMORY;
    uint16_t *t = temporary.as<uint16_t>();
    MP_Params copy = *params;
    const MP_Params &caller = *params;

    // 3. Each step reports within its own share of the caller's range. The
    // mapping is set before every step from the values kept here, because
    // a step may leave it moved (local contrast keeps its second half).
    const SProgressMapping handedOver;
    const float share = handedOver.scale / (float)look.progressDivisor;
    int sharesDone = 0;

    // 4. The steps: source into T, then T in place.
    bool firstDone = false;
    for (int i = 0; i < look.stepCount; ++i) {
        const SStyleStep &step = look.steps[i];
        MP_SetProgressMapping(handedOver.step, handedOver.offset + (float)sharesDone * share, share);
        if (step.condition == nullptr || step.condition(caller)) {
            prepareStep(step, copy, caller);
            uint16_t *input = firstDone ? t : const_cast<uint16_t *>(source);
            if (step.driver(width, height, input, t, sourceBytesPerPixel, destinationBytesPerPixel, &copy) < 0) {
                handedOver.restore();
                return MP_OUTOFMEMORY;
            }
            firstDone = true;
        }
        if (step.advancesProgress)
            ++sharesDone;
    }
    MP_SetProgressMapping(handedOver.step, handedOver.offset + (float)sharesDone * share, share);
    // A look whose every step was skipped would leave T unwritten.
    const uint16_t *result = firstDone ? t : source;

    // 5.-6. The look's geometry sets on the caller's record, then T over the
    // source by the look's layer method and opacity, or a plain copy.
    if (MP_finishAnalysisResult(look.composite, look.comboRow, look.geometryRow, width, height, source, result,
                                destination, params) != MP_SUCCESS) {
        handedOver.restore();
        return MP_OUTOFMEMORY;
    }
    return MP_SUCCESS;
}
