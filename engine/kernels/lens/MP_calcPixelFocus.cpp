// Focus: a shallow depth of field. The image is smoothed with an
// edge-preserving (bilateral) filter and mixed back with the source by a
// weight that is 1 at a chosen centre and falls off as the fourth power of
// the cosine of the view angle, so a round zone around the centre stays
// sharp. The window is cut at the borders, never wrapped. The photo styles
// call it in place; the result arrives through the scratch copy. Rows: 0
// smoothing radius, 1 size of the sharp zone, 2 centre (x, y fractions), 3
// layer method and opacity, 4 geometry.
#include "engine/kernels/lens/LensKernels.h"

#include "engine/kernels/common/MP_BilateralMean.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_SteppedWindow.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kFocusGeometryRow = MP_FOCUS_GEOMETRY_ROW;
constexpr float kUnit = MP_FROM16;

struct FocusBlock : MP_OpBlock
{
    SSteppedWindow window;
    int halfWidth[2 * MP_MAX_WINDOW_RADIUS + 1] = {};
    const uint16_t *plane = nullptr;
    float z = 2.0f;                   // height of the view point over the centre
    float centreX = 0.5f, centreY = 0.5f;
};

// Range weights 1 / (|d| / 65535 + 0.25) for a difference d of either sign.
void MP_calcPixelFocus_Lut(MP_Job job)
{
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float w = 1.0f / ((float)i * kUnit + 0.25f);
        MP_RangeWeightLut[65536 + i] = w;
        MP_RangeWeightLut[65536 - i] = w;
    }
}

// The sharp-zone weight of pixel (x, y): z^4 / (dx'^2 + dy'^2 + z^2)^2.
float sharpWeight(const FocusBlock &b, int x, int y)
{
    const float m = (float)std::min(b.width, b.height);
    const float dx = ((float)x / (float)b.width - b.centreX) * (float)b.width / m;
    const float dy = ((float)y / (float)b.height - b.centreY) * (float)b.height / m;
    const float z2 = b.z * b.z;
    const float d = dx * dx + dy * dy + z2;
    return z2 * z2 / (d * d);
}

template <bool Blend> void rows(MP_Job job)
{
    const FocusBlock &b = job.blockAs<FocusBlock>();
    const MP_Params &p = *job.params;
    const int width = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * width * 3;
        uint16_t *out = b.target + (size_t)y * width * 3;
        for (int x0 = 0; x0 < width; x0 += 4) {
            const int count = std::min(4, width - x0);
            const SBilateralColourSums sums =
                MP_bilateralColourSums(b.window, MP_SteppedLanes(b.window, x0, y), b.plane, b.source);
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                const uint16_t *v = in + 3 * x;
                const float weight = sums.weight[i];
                const float sum[3] = {sums.r[i], sums.g[i], sums.b[i]};
                const float alpha = sharpWeight(b, x, y);
                float r[3];
                for (int ch = 0; ch < 3; ++ch) {
                    // A window without samples: the pixel keeps its colour.
                    const float filtered = weight > 0.0f ? sum[ch] / weight : (float)v[ch];
                    r[ch] = alpha * (float)v[ch] + (1.0f - alpha) * filtered;
                }
                if (!Blend) {
                    for (int ch = 0; ch < 3; ++ch)
                        out[3 * x + ch] = MP_OpToSample16(r[ch]);
                    continue;
                }
                const float o[3] = {v[0] * kUnit, v[1] * kUnit, v[2] * kUnit};
                const float g = MP_OpGeometryOpacity(x, y, kFocusGeometryRow, b, p);
                if (g <= 0.0f) {
                    MP_OpWriteBase(o, out + 3 * x);
                    continue;
                }
                const float e[3] = {r[0] * kUnit, r[1] * kUnit, r[2] * kUnit};
                MP_OpBlendEffect(o, e, g, b, out + 3 * x);
            }
        }
    }
}

void MP_calcPixelFocus_Rows(MP_Job job)
{
    rows<false>(job);
}

void MP_calcPixelFocus_RowsBlend(MP_Job job)
{
    rows<true>(job);
}
} // namespace

float MP_FocusZoneHeight(float radiusSlider)
{
    const float v = powf(1.0f - radiusSlider, 0.33f) * 1.99f;
    return 2.0f - fabsf(v);
}

int MP_calcPixelFocus(int width, int height, uint16_t *source, uint16_t *destination, int /*sourceBytesPerPixel*/,
                      int /*destinationBytesPerPixel*/, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const size_t pixels = (size_t)width * (size_t)height;
    FocusBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    MP_OpReadRadius(b, *params);
    b.z = MP_FocusZoneHeight(MP_OpSliderFraction(*params, 1));
    b.centreX = params->p[2][0];
    b.centreY = params->p[2][1];
    MP_OpReadCombo(b, *params, MP_FOCUS_LAYER_ROW);
    b.window = MP_makeSteppedWindow(*params, width, height, b.kernelSize, b.loopStep, b.halfWidth);
    b.window.panorama = false; // the window is always cut at the borders

    MP_WorkBlock planeBlock;
    if (!planeBlock.acquire(pixels * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    // The call's own work block: a run started inside one of its
    // progress reports cannot overwrite it.
    MP_WorkBlock resultBlock;
    if (!resultBlock.acquire(pixels * 6))
        return MP_OUTOFMEMORY;
    auto *result = resultBlock.as<uint16_t>();
    if (MP_prepareGeometrySets(width, height, kFocusGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    b.plane = planeBlock.as<uint16_t>();
    b.target = result;

    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_runLuminancePlane(MP_JobLuminancePlane, width, height, source, planeBlock.as<uint16_t>(), nullptr, params);
    MP_RunBilateralSpatialWeights(job, b.window, b.kernelSize, MP_BilateralWeightScale(b.kernelSize),
                                  MP_OpLutJobCount(false));
    MP_OpRunLutJobs(MP_calcPixelFocus_Lut, job, MP_OpLutJobCount(false));

    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? MP_calcPixelFocus_RowsBlend : MP_calcPixelFocus_Rows;
    const SOpBands bands = MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 1);
    MP_OpCopyResult(bands, result, destination, width, height);
    return MP_SUCCESS;
}
