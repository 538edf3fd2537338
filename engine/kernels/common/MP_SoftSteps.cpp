#include "engine/kernels/common/MP_SoftSteps.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
struct SoftBlock : MP_FrameBlock
{
    float strength = 0.0f;              // S
    bool invert = false;                // the contrast plane is inverted for S < 0
    uint16_t *plane = nullptr;          // 15-bit surroundings
    const uint16_t *lumWeights = nullptr; // per-pixel weights, or null
    float lum[3] = {0.0f, 0.0f, 0.0f};
};

const float kToUnit = 0x1.0001p-16f; // 1/65535 as the blend reads samples

void jobPlane(MP_Job job)
{
    const SoftBlock &b = job.blockAs<SoftBlock>();
    const uint32_t wr = (uint32_t)MP_OpFixedWeight(b.lum[0], 16384.0f);
    const uint32_t wg = (uint32_t)MP_OpFixedWeight(b.lum[1], 16384.0f);
    const uint32_t wb = (uint32_t)MP_OpFixedWeight(b.lum[2], 16384.0f);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width;
        for (size_t i = row; i < row + (size_t)b.width; ++i) {
            const uint16_t *c = b.target + i * 3;
            uint32_t v;
            if (b.lumWeights) {
                const uint16_t *w = b.lumWeights + i * 3;
                v = (((uint32_t)w[0] * c[0]) >> 1) + (((uint32_t)w[1] * c[1]) >> 1) + (((uint32_t)w[2] * c[2]) >> 1);
                v >>= 15;
            } else {
                v = (wr * c[0] + wg * c[1] + wb * c[2]) >> 15;
            }
            v = std::min<uint32_t>(v, 32767);
            b.plane[i] = (uint16_t)(b.invert ? 32767 - v : v);
        }
    }
}

// Luminance of a pixel on normalised channels.
inline float luminance(const SoftBlock &b, size_t i, const float *c)
{
    if (b.lumWeights) {
        const uint16_t *w = b.lumWeights + i * 3;
        return (w[0] * (1.0f / 32767.0f)) * c[0] + (w[1] * (1.0f / 32767.0f)) * c[1] +
               (w[2] * (1.0f / 32767.0f)) * c[2];
    }
    return b.lum[0] * c[0] + b.lum[1] * c[1] + b.lum[2] * c[2];
}

inline float contrastGain(float S, float L, float A)
{
    const float ov = L < 0.5f ? 2.0f * L * A : 1.0f - 2.0f * (1.0f - L) * (1.0f - A);
    const float s = std::fabs(S);
    const float g = 1.0f - s + s * ov / (L + 0.001f);
    return g < 0.0f ? 0.0f : g;
}

inline float detailGain(float S, float L, float A)
{
    return 1.0f - S + S * std::sqrt(std::max(0.0f, L / (A + 0.001f)));
}

template <bool Detail, bool Blended> void finalRows(MP_Job job)
{
    const SoftBlock &b = job.blockAs<SoftBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const size_t i = (size_t)y * (size_t)b.width + (size_t)x;
            uint16_t *C = b.target + i * 3;
            const float c[3] = {C[0] * kToUnit, C[1] * kToUnit, C[2] * kToUnit};
            const float L = luminance(b, i, c);
            const float A = b.plane[i] * (1.0f / 32767.0f);
            const float g = Detail ? detailGain(b.strength, L, A) : contrastGain(b.strength, L, A);
            const float h = MP_CurveLut[MP_OpLutIndexOf(L)];
            if (Blended) {
                float e[3];
                for (int k = 0; k < 3; ++k) {
                    const float gc = g * c[k];
                    e[k] = (1.0f - h) * c[k] + h * (Detail ? std::clamp(gc, 0.0f, 1.0f) : std::min(gc, 1.0f));
                }
                MP_OpBlendPixel(C, e, x, y, MP_SOFT_GEOMETRY_ROW, b, p, C);
            } else {
                const float f = 1.0f - h + h * g;
                for (int k = 0; k < 3; ++k)
                    C[k] = MP_OpToSample16((float)C[k] * f);
            }
        }
    }
}

// What both steps share: geometry, weights, curve, plane, blur and the final
// rows. `detail` selects the soft-detail plane, gain and job counts.
int runSoft(bool detail, int width, int height, uint16_t *image, int sourceBytesPerPixel,
             int destinationBytesPerPixel, MP_Params *params, uint16_t *plane, uint16_t *weights,
             uint16_t *temporary)
{
    MP_EngineOperationScope scope(0);
    // The smoothing slider becomes a blur radius: limited to 0..1 (NaN 0).
    const float smoothing = MP_OpSliderFraction(*params, 0);
    const float k = detail ? 0.25f * smoothing + 0.01f : 0.25f * smoothing;
    SoftBlock block;
    block.width = width;
    block.height = height;
    block.source = image;
    block.target = image;
    block.plane = plane;
    block.strength = detail ? 2.0f * params->p[1][0] - 1.0f : 8.0f * params->p[1][0] - 4.0f;
    block.invert = !detail && block.strength < 0.0f;
    block.lum[0] = params->lumr;
    block.lum[1] = params->lumg;
    block.lum[2] = params->lumb;
    MP_OpReadCombo(block, *params, MP_SOFT_LAYER_ROW);
    // A failure of the geometry tables, the pre-smoothing or the blur is
    // reported before the image is written: the step would otherwise give
    // another picture and call it a success.
    if (MP_prepareGeometrySets(width, height, MP_SOFT_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    if (MP_UI_GetLuminancePerPixel() > 0) {
        if (MP_calcPreSmoothing(smoothing, image, weights, width, height, sourceBytesPerPixel,
                                destinationBytesPerPixel) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        block.lumWeights = weights;
    }

    MP_Job job;
    job.params = params;
    job.block = &block;
    MP_OpRunLutJobs(MP_JobSplineLutRow2, job, MP_OpLutJobCount(detail));
    if (detail)
        MP_OpRunOnePass(jobPlane, job, height);
    else
        MP_OpRunPasses(jobPlane, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);

    const int r = (int)((float)std::max(width, height) * k * 0.5f);
    if (r > 0) {
        if (MP_UI_GetPanoramaMode()) {
            MP_Params blur;
            std::memset(&blur, 0, sizeof(blur));
            blur.p[0][0] = (float)(2 * r);
            blur.p[1][0] = 2.0f;
            if (MP_BlurGrey16Seemless(width, height, plane, plane, 2, 2, &blur) != MP_SUCCESS)
                return MP_OUTOFMEMORY;
        } else if (temporary) {
            if (MP_MT_BlurGrey16Temp(2 * r, 2, width, height, plane, plane, 2, 2, temporary) != MP_SUCCESS)
                return MP_OUTOFMEMORY;
        }
    }

    const bool blended = MP_OpNeedsBlend(block, *params);
    MP_JobWorker worker = detail ? (blended ? finalRows<true, true> : finalRows<true, false>)
                                 : (blended ? finalRows<false, true> : finalRows<false, false>);
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), detail ? MP_OP_NO_PROGRESS : 8);
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelSoftContrastIter(int width, int height, const uint16_t *source, uint16_t *image,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                                 uint16_t *plane, uint16_t *weights, uint16_t *temporary)
{
    (void)source;
    if (!plane || !weights)
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    return runSoft(false, width, height, image, sourceBytesPerPixel, destinationBytesPerPixel, params, plane,
                   weights, temporary);
}

int MP_calcPixelSoftDetailIter(int width, int height, const uint16_t *source, uint16_t *image,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                               uint16_t *plane, uint16_t *weights, uint16_t *temporary)
{
    (void)source;
    if (!plane || !weights || !temporary) {
        ProgressUpdate(MP_ProgressStep, MP_ProgressScale + MP_ProgressOffset);
        return MP_OUTOFMEMORY;
    }
    const int rc = width > 0 && height > 0 ? runSoft(true, width, height, image, sourceBytesPerPixel,
                                                     destinationBytesPerPixel, params, plane, weights, temporary)
                                           : MP_SUCCESS;
    ProgressUpdate(MP_ProgressStep, MP_ProgressScale + MP_ProgressOffset);
    return rc;
}
