// Luminance flattening: evens out large flat areas around a base tone. A
// desaturated, detail-softened copy raised to a brightness exponent is mixed
// in where the image is locally flat and its brightness lies in a band around
// the base colour's luminance. Rows: 0 strength, 1 smoothing, 2 brightness, 3
// base colour, 4 layer method and opacity, 5 geometry sets of the final blend.
#include "engine/kernels/analysis/AnalysisKernels.h"

#include "engine/kernels/analysis/AnalysisBlend.h"
#include "engine/kernels/analysis/AnalysisChain.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_AnalysisRows.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cstddef>

namespace
{
constexpr int kFlattenLuminanceComboRow = 4;
constexpr int kFlattenLuminanceGeometryRow = MP_FLATTENLUMINANCE_GEOMETRY_ROW;
constexpr int kFlattenLuminanceColourRow = 3;
// The flatness plane is smoothed by two box passes of radius 1.
constexpr int kFlatBlurSize = 2;
constexpr int kFlatBlurPasses = 2;

void advanceProgressFlattenLuminance()
{
    MP_ProgressOffset = MP_ProgressOffset + MP_ProgressScale;
}

// The processed copy in T: desaturated by the strength, its details softened.
int processCopy(float s, float w, int width, int height, uint16_t *source, uint16_t *t, MP_Params &r)
{
    // 0.25 is the colour intensity's zero point, 0 its minimum (-100 %).
    r.p[0][0] = 0.25f - 0.25f * s;
    MP_setChainCurve(r, 1, MP_CHAIN_FLAT_MASK);
    MP_setChainPlain(r, 2);
    int code = MP_calcPixelColorIntensity(width, height, source, t, 6, 6, &r);
    if (code != MP_SUCCESS)
        return code;
    advanceProgressFlattenLuminance();

    r.p[0][0] = w;
    r.p[1][0] = 0.0f; // details at their minimum
    MP_setChainCurve(r, 2, MP_CHAIN_FLAT_MASK);
    MP_setChainPlain(r, 3);
    if ((code = MP_calcPixelSoftDetail(width, height, t, t, 6, 6, &r)) != MP_SUCCESS)
        return code;
    advanceProgressFlattenLuminance();
    return MP_SUCCESS;
}

// A colour component of the base colour, limited to 0..1 (NaN to 0).
float component(const MP_Params &params, int slot)
{
    const float v = params.p[kFlattenLuminanceColourRow][slot];
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}
} // namespace

float MP_calcFlattenLuminanceExponent(float slider)
{
    const float v = slider > 0.0f ? (slider < 1.0f ? slider : 1.0f) : 0.0f;
    return (1.0f - v) * 1.9f + 0.05f;
}

int MP_calcPixelFlattenLuminance(int width, int height, uint16_t *source, uint16_t *destination,
                                 int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock work, flatBlock, meanBlock;
    if (!work.acquire(pixels * 3 * sizeof(uint16_t)) || !flatBlock.acquire(pixels * sizeof(uint16_t)) ||
        !meanBlock.acquire(pixels * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    uint16_t *t = work.as<uint16_t>();
    uint16_t *flatness = flatBlock.as<uint16_t>();
    uint16_t *mean = meanBlock.as<uint16_t>();

    const float s = MP_OpSliderFraction(*params, 0);
    const float w = MP_OpSliderFraction(*params, 1);
    const float e = MP_calcFlattenLuminanceExponent(params->p[2][0]);
    const float baseLuminance = component(*params, 2) * params->lumr + component(*params, 3) * params->lumg +
                                component(*params, 4) * params->lumb;
    MP_Params r = *params;

    MP_ProgressScale = MP_ProgressScale * 0.5f;
    int code = processCopy(s, w, width, height, source, t, r);
    if (code != MP_SUCCESS)
        return code;

    // Flatness and channel mean of the source, the flatness smoothed.
    MP_AnalysisBlock block;
    block.width = width;
    block.height = height;
    block.source = source;
    block.target = flatness;
    block.plane = mean;
    MP_Job job;
    job.params = params;
    job.block = &block;
    const int passes = MP_OpRowPassCount(height);
    MP_OpRunPasses(MP_JobFlatAreaPlanes, job, height, passes, MP_OP_NO_PROGRESS);
    code = MP_MT_BlurUnsignedShortBufferKernelSize(kFlatBlurSize, kFlatBlurPasses, width, height, flatness,
                                                   flatness, 2, 2);
    if (code != MP_SUCCESS)
        return code;

    // The band weights around the base luminance and the brightness curve,
    // then the mix into T in place.
    MP_calcBandWeightTable(baseLuminance, s, w);
    block.powerExponent = e;
    MP_OpRunLutJobs(MP_JobPowerLut, job, MP_OpLutJobCount(true));
    block.target = t;
    block.effect = flatness;
    MP_OpRunPasses(MP_JobBandFlattenRow, job, height, passes, MP_OP_NO_PROGRESS);

    return MP_finishAnalysisResult(MP_JobCompositeRow5, kFlattenLuminanceComboRow, kFlattenLuminanceGeometryRow, width, height, source, t,
                                   destination, params);
}
