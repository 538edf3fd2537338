// Highlight recovery ("Spitzlichter wiederherstellen"): bright areas are
// pulled down towards a squared, darker version of themselves, as far as a
// blurred highlight mask allows, four times over. Each pass keeps the hue:
// the darkened colour is blended back towards the input colour scaled to the
// new brightness, the more the less saturated the darkened colour is. Rows:
// 0 strength, 1 mask smoothing, 2 mask contrast (hidden; 1 squares the
// luminance, 0 follows it linearly), 3 layer method and opacity, 4 geometry.
//
// The operator works in place on the destination buffer: it reads the image
// there and writes its result back; the source argument is not read. The
// passes go through the scratch image; only the plain path's last pass
// writes the image directly, the blended path blends the scratch image in.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
constexpr int kHighlightRecoverComboRow = 3;
constexpr int kHighlightRecoverGeometryRow = MP_HIGHLIGHTRECOVER_GEOMETRY_ROW;
constexpr int kIterations = 4;
constexpr int kHighlightRecoverBlurPasses = 2;
constexpr int kOne = 16384; // 1.0 in the passes' 14-bit fixed point

struct SRecoverBlock : ColourJobBlock
{
    float maskExponent = 2.0f;         // q: the mask follows the luminance to this power
    int strength = 0;                  // S = trunc(s * 16384)
    int lum[3] = {};                   // the record's weights, trunc(lum * 16384)
    const uint16_t *weights = nullptr; // per-pixel weights (summing to about 32767), or null
    uint16_t *mask = nullptr;          // Grey16 highlight mask
};

// The mask curve (luminance^q) and the squared value, both 16-bit integers.
void tableJobHighlightRecover(MP_Job job)
{
    const SRecoverBlock &b = job.blockAs<SRecoverBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * 1.5259022e-05f;
        MP_SharedIntLut[i] = (int32_t)(std::pow(x, b.maskExponent) * 65535.0f);
        MP_AuxIntLut[i] = (int32_t)(std::pow(x, 2.0f) * 65535.0f);
    }
}

// The mask value of each pixel: the curve at its fixed-point luminance.
// Sums in 64 bits (three products of 16-bit values and 15-bit weights pass
// 32 bits), the index limited for weights that sum above 1.
void maskRows(MP_Job job)
{
    const SRecoverBlock &b = job.blockAs<SRecoverBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *c = b.source + 3 * i;
        int64_t index;
        if (b.weights) {
            const uint16_t *w = b.weights + 3 * i;
            index = ((int64_t)c[0] * w[0] + (int64_t)c[1] * w[1] + (int64_t)c[2] * w[2]) >> 15;
        } else {
            index = ((int64_t)b.lum[0] * c[0] + (int64_t)b.lum[1] * c[1] + (int64_t)b.lum[2] * c[2]) >> 14;
        }
        b.mask[i] = (uint16_t)MP_SharedIntLut[(int)std::clamp<int64_t>(index, 0, 65535)];
    }
}

// One recovery pass over rows y_begin .. y_end - 1 from source to target
// (which may be one buffer: each pixel depends only on itself and the mask).
void recoverRows(MP_Job job)
{
    const SRecoverBlock &b = job.blockAs<SRecoverBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    const int strength = b.strength;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        const int R = in[0], G = in[1], B = in[2];
        // Local strength 0 .. 16383, and the square root of a quick
        // luminance, which leaves dark pixels alone.
        const int k = ((int)b.mask[i] * strength) >> 16;
        const int t = (int)(MP_SqrtLut[(R + 2 * G + B) >> 2] * (float)kOne);
        int c2[3];
        for (int c = 0; c < 3; ++c) {
            const int v = in[c];
            const int c1 = (MP_AuxIntLut[v] * k + (kOne - k) * v) >> 14;
            c2[c] = (c1 * t + (kOne - t) * v) >> 14;
        }
        // Colour keeping: an unsaturated result takes the input colour scaled
        // to the new mean, a saturated one keeps the darkened channels.
        // 0.3333f, not 1/3: the scale of both means.
        const float a1 = std::max(0.001f, (float)(R + G + B) * 0.3333f);
        const int lowest = std::min(c2[0], std::min(c2[1], c2[2]));
        const int highest = std::max(c2[0], std::max(c2[1], c2[2]));
        const float sat = std::sqrt((float)(highest - lowest) / (float)std::max(1, highest));
        const float a2 = (float)(c2[0] + c2[1] + c2[2]) * 0.3333f;
        uint16_t *out = b.target + 3 * i;
        for (int c = 0; c < 3; ++c) {
            const float v = (float)in[c] * (1.0f / a1) * (1.0f - sat) * a2 + (float)c2[c] * sat;
            out[c] = (uint16_t)(int)std::min(65535.0f, v);
        }
    }
}

// The blended path's last stage: the scratch image (the effect) over the
// image as it was before the kernel.
void blendRowsHighlightRecover(MP_Job job)
{
    MP_OpBlendEffectImageRows(job, kHighlightRecoverGeometryRow);
}

// Blurs the mask in place, two passes of kernel size K, wrapping around the
// image in panorama mode so that the seam does not show.
int blurMask(uint16_t *mask, int width, int height, int kernelSize)
{
    if (MP_UI_GetPanoramaMode() == 0)
        return MP_MT_BlurUnsignedShortBufferKernelSize(kernelSize, kHighlightRecoverBlurPasses, width, height, mask, mask, 2, 2);
    // The record is a few kilobytes: the stack holds it without an allocation.
    MP_Params record{};
    record.p[0][0] = (float)kernelSize;
    record.p[1][0] = (float)kHighlightRecoverBlurPasses;
    return MP_BlurGrey16SeemlessKernelSize(width, height, mask, mask, 2, 2, &record);
}
} // namespace

int MP_calcPixelHighlightRecover(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    (void)source;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    uint16_t *image = destination;
    const size_t pixels = (size_t)width * (size_t)height;

    // 1. Strength, mask smoothing and mask exponent, limited to the sliders'
    // travel (a strength above 1 would push the fixed-point weights past 1).
    const float strength = MP_OpSliderFraction(*params, 0);
    const float smoothing = MP_OpSliderFraction(*params, 1);
    const float sigma = smoothing * smoothing * 0.15f + 0.001f;

    // 2. The mask plane and the scratch image; the per-pixel weights are
    // optional: without them the record's weights serve.
    MP_WorkBlock mask, weights;
    if (!mask.acquire(pixels * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    // The call's own work block: a run started inside one of its
    // progress reports cannot overwrite it.
    MP_WorkBlock scratchBlock;
    if (!scratchBlock.acquire(pixels * 3 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    auto *scratch = scratchBlock.as<uint16_t>();
    if (MP_UI_GetLuminancePerPixel() > 0)
        weights.acquire(pixels * 3 * sizeof(uint16_t));

    // 3. Geometry sets.
    if (MP_prepareGeometrySets(width, height, kHighlightRecoverGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    SRecoverBlock b;
    b.width = width;
    b.height = height;
    MP_OpReadCombo(b, *params, kHighlightRecoverComboRow);
    b.maskExponent = MP_OpSliderFraction(*params, 2) + 1.0f;
    b.strength = (int)(strength * (float)kOne);
    b.lum[0] = MP_OpFixedWeight(params->lumr, 16384.0f);
    b.lum[1] = MP_OpFixedWeight(params->lumg, 16384.0f);
    b.lum[2] = MP_OpFixedWeight(params->lumb, 16384.0f);
    b.mask = mask.as<uint16_t>();
    MP_Job job;
    job.params = params;
    job.block = &b;

    // 4. The mask curve and the squares.
    if (MP_OpRunLutJobs(tableJobHighlightRecover, job, MP_OpLutJobCount(true)).aborted)
        return MP_SUCCESS;

    // 5.1 The mask from the image, by the per-pixel weights where they could
    // be had and made, then blurred. Nothing of the image is written yet, so
    // a blur without its buffers still leaves it untouched.
    if (weights && MP_calcPreSmoothing(strength, image, weights.as<uint16_t>(), width, height, sourceBytesPerPixel,
                                       destinationBytesPerPixel) == MP_SUCCESS)
        b.weights = weights.as<uint16_t>();
    b.source = image;
    if (MP_OpRunOnePass(maskRows, job, height).aborted)
        return MP_SUCCESS;
    const int kernelSize = 2 * (int)((float)std::max(width, height) * sigma * 0.5f);
    if (kernelSize > 0 && blurMask(b.mask, width, height, kernelSize) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // 5.2 to 5.4 Four passes: image -> scratch, scratch in place twice, then
    // scratch -> image on the plain path (scratch on the blended one).
    const bool plain = !MP_OpNeedsBlend(b, *params);
    const int passes = MP_OpRowPassCount(height);
    for (int j = 0; j < kIterations; ++j) {
        b.source = j == 0 ? image : scratch;
        b.target = j == kIterations - 1 && plain ? image : scratch;
        if (MP_OpRunPasses(recoverRows, job, height, passes, MP_OP_NO_PROGRESS).aborted)
            return MP_SUCCESS;
        MP_ReportKernelProgress((float)(j + 1) * 0.25f);
    }

    // 6. The blended path: the result over the untouched image.
    if (!plain) {
        b.source = image;
        b.effect = scratch;
        b.target = image;
        MP_OpRunPasses(blendRowsHighlightRecover, job, height, passes, MP_OP_NO_PROGRESS);
    }
    return MP_SUCCESS;
}
