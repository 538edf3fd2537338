// Light and shadow: clips highlights and shadows by luminance, then reshapes
// them with two power curves, the highlight curve weighted by L * L and the
// shadow curve by half the distance from white. Rows: 0 highlight clip,
// 1 shadow clip, 2 highlight and 3 shadow amount (0.5 neutral), 4 layer
// method and opacity, 5 geometry sets. The iterative tone mapping runs the
// same operation as one pass with buffers of its own (the Iter driver).
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"

#include <cmath>

namespace
{
constexpr int kLightShadowComboRow = 4;
constexpr int kLightShadowGeometryRow = MP_LIGHTSHADOW_GEOMETRY_ROW;
constexpr int kHighClip = 0;
constexpr int kShadowClip = 1;
constexpr int kHighExponent = 2;
constexpr int kShadowExponent = 3;
constexpr int kTableScale = 4; // 65535 for the plain worker, 1 for the blended one

// Per-pixel luminance weights of the running call (RGB16 layout, summing to
// 32767), or null for the record's weights. Set by the driver before its
// bands start; the operation guard keeps calls from overlapping.

void prepareLightShadow(ColourJobBlock &block, const MP_Params &params)
{
    block.setting[kHighClip] = params.p[0][0] * 0.5f + 0.5f;
    block.setting[kShadowClip] = params.p[1][0] * 0.5f;
    block.setting[kHighExponent] = (1.0f - params.p[2][0]) * 1.9f + 0.05f;
    block.setting[kShadowExponent] = (1.0f - params.p[3][0]) * 1.9f + 0.05f;
}

float clamp01(float x)
{
    return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
}

// Both curves over the job's entries, in the form the chosen worker reads.
// The frame reads the combo row before the table jobs, so the choice is known.
void tablesLightShadow(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const float scale = MP_OpNeedsBlend(b, *job.params) ? 1.0f : 65535.0f;
    const float eh = b.setting[kHighExponent];
    const float high = eh * eh;
    const float es = b.setting[kShadowExponent];
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * MP_FROM16;
        MP_SharedLut[i] = clamp01(std::pow(x, high)) * scale;
        MP_SharedLut2[i] = clamp01(std::pow(x * 0.999f + 0.001f, es)) * scale;
    }
}

// The luminance of pixel `pixel` with channels c (0..1).
float luminanceLightShadow(const ColourJobBlock &b, const float *c, size_t pixel, const MP_Params &p)
{
    if (b.weights) {
        const uint16_t *w = b.weights + 3 * pixel;
        return ((float)w[0] * c[0] + (float)w[1] * c[1] + (float)w[2] * c[2]) * (1.0f / 32767.0f);
    }
    return p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
}

// The operation on one pixel c of luminance L: channel values 0..65535 with
// the tables times 65535 (plain worker, toIndex 1), or 0..1 with the tables
// as they are (blended worker, toIndex 65535).
inline void lightShadow(float *c, float L, const ColourJobBlock &b, float toIndex)
{
    const float hc = b.setting[kHighClip];
    if (L > hc) {
        const float f = hc / L;
        for (int k = 0; k < 3; ++k)
            c[k] *= f;
    }
    if (b.setting[kShadowClip] > L)
        c[0] = c[1] = c[2] = 0.0f;
    const float a = L * L;
    const float s = (1.0f - L) * 0.5f;
    for (int k = 0; k < 3; ++k) {
        const float c1 = a * MP_SharedLut[MP_OpLutIndexScaled(c[k] * toIndex)] + (1.0f - a) * c[k];
        c[k] = s * MP_SharedLut2[MP_OpLutIndexScaled(c1 * toIndex)] + (1.0f - s) * c1;
    }
}

void rowsLightShadow(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        const float unit[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
        float c[3] = {(float)in[0], (float)in[1], (float)in[2]};
        lightShadow(c, luminanceLightShadow(b, unit, i, p), b, 1.0f);
        // Luminance weights of a hostile record make the values NaN.
        for (int k = 0; k < 3; ++k)
            b.target[3 * i + k] = MP_OpToSample16(c[k]);
    }
}

// The luminance weights are read by pixel position.
void blendRowsLightShadow(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    MP_ColourBlendRowsAt(job, kLightShadowGeometryRow, [&](int, int, size_t pixel, const float *base, float *effect) {
        for (int k = 0; k < 3; ++k)
            effect[k] = base[k];
        lightShadow(effect, luminanceLightShadow(b, base, pixel, p), b, 65535.0f);
    });
}

const SColourKernel kLightShadow = {
    kLightShadowGeometryRow, kLightShadowComboRow, prepareLightShadow, tablesLightShadow, true, rowsLightShadow, blendRowsLightShadow, MP_COLOUR_PROGRESS_EVERY, false,
};
const SColourKernel kLightShadowOnePass = {
    kLightShadowGeometryRow, kLightShadowComboRow, prepareLightShadow, tablesLightShadow, true, rowsLightShadow, blendRowsLightShadow, MP_COLOUR_ONE_PASS, false,
};
} // namespace

// The weights the luminance option asks for, into `weights`; false when the
// smoothing could not get its work buffers (the weights would be unsmoothed).
static bool smoothWeights(const uint16_t *source, uint16_t *weights, int width, int height)
{
    return MP_calcPreSmoothing(0.25f, source, weights, width, height, 6, 6) != MP_OUTOFMEMORY;
}

int MP_calcPixelLightShadow(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_WorkBlock weights;
    if (MP_UI_GetLuminancePerPixel() > 0) {
        if (!weights.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)) ||
            !smoothWeights(source, weights.as<uint16_t>(), width, height))
            return MP_OUTOFMEMORY;
    }
    ColourJobBlock seed;
    seed.weights = weights.as<uint16_t>();
    const int result = MP_runColourKernel(kLightShadow, width, height, source, destination, params, nullptr, &seed);
    return result;
}

int MP_calcPixelLightShadowIter(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                                uint16_t *spare, uint16_t *weights)
{
    // The caller's buffers are part of the call's contract even where one is
    // not read: without them nothing happens, as the iteration expects.
    if (!spare || !weights)
        return MP_SUCCESS;
    const bool perPixel = MP_UI_GetLuminancePerPixel() > 0;
    if (perPixel && width > 0 && height > 0 && !smoothWeights(source, weights, width, height))
        return MP_OUTOFMEMORY;
    ColourJobBlock seed;
    seed.weights = perPixel ? weights : nullptr;
    const int result =
        MP_runColourKernel(kLightShadowOnePass, width, height, source, destination, params, nullptr, &seed);
    // The end of the operator's progress range.
    MP_ReportKernelProgress(1.0f);
    return result;
}
