/*
 * Changes local contrast or detail by comparing each pixel's luminance with a blurred 15-bit
 * luminance plane and scaling the colour by the resulting gain. The block and plan builders decode
 * the record; MP_runSoftSteps then runs the order both effects share: geometry and curve table,
 * optional per-pixel weights, luminance plane, blur, final rows. The plane is finished before the
 * final rows write the target, which lets source and target be one image. The caller supplies the
 * plane, weight and temporary buffers.
 */
#include "engine/kernels/common/MP_SoftSteps.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"

#include <algorithm>
#include <cmath>

namespace
{
// Gain from the ratio of pixel luminance L to surrounding luminance A, faded in by S. With S =
// 0.5, L = 0.36 and A = 0.249 the root is 1.2 and the gain 0.5 + 0.6 = 1.1; S = -0.5 gives 0.9, S
// = 0 gives 1. The 0.001 keeps the division finite where the surroundings are black.
inline float detailGain(float S, float L, float A)
{
    return 1.0f - S + S * std::sqrt(std::max(0.0f, L / (A + 0.001f)));
}

template <bool Detail, bool Blended> void finalRows(const MP_Job &job)
{
    const MP_SoftBlock &b = job.blockAs<MP_SoftBlock>();
    // The overlay gain takes only the size of the strength, because its sign is already in the
    // plane, which is inverted for negative values.
    const float absS = std::fabs(b.strength);
    MP_SoftRows(job, [&](size_t i, int x, int y, const uint16_t *C, const float *c, uint16_t *out) {
        const float L = MP_SoftLuminance(b, i, c);
        const float A = b.plane[i] * (1.0f / 32767.0f);
        const float g = Detail ? detailGain(b.strength, L, A) : MP_SoftOverlayGain(absS, L, A);
        // The curve value at the pixel's own luminance is the mask: 0 keeps the source colour, 1
        // applies the full gain.
        const float h = MP_CurveLut[MP_OpLutIndexOf(L)];
        if (Blended) {
            float e[3];
            if (Detail) {
                for (int k = 0; k < 3; ++k)
                    e[k] = (1.0f - h) * c[k] + h * std::clamp(g * c[k], 0.0f, 1.0f);
            } else {
                const float gains[3] = {g, g, g};
                MP_SoftMix(c, gains, h, e);
            }
            MP_SoftWriteEffect(true, job, C, e, x, y, out);
        } else {
            // Mask and gain fold into one factor applied in 16-bit units: h = 0.5 and g = 1.2 give
            // 1.1, so 30000 becomes about 33000, while 60000 passes the limit and is stored as
            // 65535.
            const float f = 1.0f - h + h * g;
            for (int k = 0; k < 3; ++k)
                out[k] = MP_OpToSample16((float)C[k] * f);
        }
    });
}

} // namespace

// Fills the plane with luminance in 0..32767. Fixed weights are scaled by 16384, so weights
// summing to 1 turn white into 16384 * 65535 >> 15 = 32767.
void MP_calcPixelSoftContrast_Lum(MP_Job job)
{
    const MP_SoftBlock &b = job.blockAs<MP_SoftBlock>();
    const uint32_t wr = (uint32_t)MP_OpFixedWeight(b.lum[0], 16384.0f);
    const uint32_t wg = (uint32_t)MP_OpFixedWeight(b.lum[1], 16384.0f);
    const uint32_t wb = (uint32_t)MP_OpFixedWeight(b.lum[2], 16384.0f);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width;
        for (size_t i = row; i < row + (size_t)b.width; ++i) {
            const uint16_t *c = b.source + i * 3;
            uint32_t v;
            if (b.lumWeights) {
                const uint16_t *w = b.lumWeights + i * 3;
                // One product can nearly fill 32 bits (65535 * 65535 = 4294836225), so each is
                // halved before the three are added. Together with the shift by 15 below, the
                // products are divided by 65536.
                v = (((uint32_t)w[0] * c[0]) >> 1) + (((uint32_t)w[1] * c[1]) >> 1) + (((uint32_t)w[2] * c[2]) >> 1);
                v >>= 15;
            } else {
                v = (wr * c[0] + wg * c[1] + wb * c[2]) >> 15;
            }
            // Weights summing above the scale would exceed 15 bits, and the inversion below would
            // then wrap around.
            v = std::min<uint32_t>(v, 32767);
            b.plane[i] = (uint16_t)(b.invert ? 32767 - v : v);
        }
    }
}

void MP_calcPixelSoftContrast_Rows(MP_Job job)
{
    finalRows<false, false>(job);
}

void MP_calcPixelSoftContrast_RowsBlend(MP_Job job)
{
    finalRows<false, true>(job);
}

void MP_calcPixelSoftDetail_Rows(MP_Job job)
{
    finalRows<true, false>(job);
}

void MP_calcPixelSoftDetail_RowsBlend(MP_Job job)
{
    finalRows<true, true>(job);
}

// Blur radius as a share k of the longer side, halved, so portrait and landscape images of one
// size use the same base: 6000 x 4000 with k = 0.125 gives 375. Zero, negative and NaN products
// give 0, which means no blur.
int MP_SoftPlaneRadius(int width, int height, float k)
{
    const float r = (float)std::max(width, height) * k * 0.5f;
    // A damaged record's factor can make r NaN or huge; the blur caps the
    // radius at the width anyway.
    return r > 0.0f ? (r < (float)width ? (int)r : width) : 0;
}

// Fewer bands for small images, never more than the thread count. With 16 threads, 400 x 300
// pixels use 2 bands, 600 x 400 use 4, 800 x 600 use 8 and larger images from 500000 pixels use
// 16.
int MP_SoftPlaneBands(int width, int height)
{
    const int threads = MP_UI_GetThreadCount();
    const double pixels = (double)width * (double)height;
    if (pixels < 125000.0 && threads > 2)
        return 2;
    if (pixels < 250000.0 && threads > 4)
        return 4;
    if (pixels < 500000.0 && threads > 8)
        return 8;
    return threads;
}

// Blurs the plane in place with total size 2 * r in two passes; radius 0 leaves it as it is. In
// panorama mode the temporary buffer is not used, and without one the other blur entry is called.
int MP_SoftBlurPlane(int width, int height, uint16_t *plane, uint16_t *temporary, int r)
{
    if (r <= 0)
        return MP_SUCCESS;
    if (MP_UI_GetPanoramaMode()) {
        // The wrap-around blur reads its total radius and pass count from a
        // record; a few kilobytes on the stack, no allocation.
        MP_Params record{};
        record.p[0][0] = (float)(2 * r);
        record.p[1][0] = 2.0f;
        return MP_BlurGrey16Seemless(width, height, plane, plane, 2, 2, &record);
    }
    if (temporary)
        return MP_MT_BlurGrey16Temp(2 * r, 2, width, height, plane, plane, 2, 2, temporary);
    return MP_MT_BlurGrey16(2 * r, 2, width, height, plane, plane, 2, 2);
}

// The effect is in 0..1. The blended form also needs the source pixel C and the position, for the
// layer blend and the geometry opacity.
void MP_SoftWriteEffect(bool blended, const MP_Job &job, const uint16_t *C, const float *e, int x, int y,
                        uint16_t *out)
{
    if (blended) {
        const MP_SoftBlock &b = job.blockAs<MP_SoftBlock>();
        MP_OpBlendPixel(C, e, x, y, b.geometryRow, b, *job.params, out);
    } else {
        for (int k = 0; k < 3; ++k)
            out[k] = MP_OpToSample(e[k]);
    }
}

// Must run before the final worker is chosen, since MP_OpNeedsBlend looks at the prepared
// geometry. The job keeps pointers to the block and the record, so both must outlive every pass
// started from it. With curveJobs at 0 the table is left as it is.
int MP_SoftPrepare(MP_SoftBlock &block, MP_Params *params, MP_JobWorker curveJob, int curveJobs, MP_Job &job)
{
    if (MP_prepareGeometrySets(block.width, block.height, block.geometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    job.params = params;
    job.block = &block;
    if (curveJobs > 0)
        MP_OpRunLutJobs(curveJob, job, curveJobs);
    return MP_SUCCESS;
}

void MP_SoftRunFinal(const MP_Job &job, const MP_SoftBlock &block, const MP_Params &params, MP_JobWorker plain,
                     MP_JobWorker blended, int reportEvery)
{
    MP_OpRunPasses(MP_OpNeedsBlend(block, params) ? blended : plain, job, block.height,
                   MP_OpRowPassCount(block.height), reportEvery);
}

int MP_runSoftSteps(const MP_SoftPlan &plan, MP_SoftBlock &block, MP_Params *params, uint16_t *weights,
                    uint16_t *temporary, int sourceBytesPerPixel, int destinationBytesPerPixel)
{
    MP_EngineOperationScope scope(0);
    const int width = block.width;
    const int height = block.height;
    MP_Job job;
    if (MP_SoftPrepare(block, params, MP_JobSplineLutRow2, plan.curveJobs, job) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Stays null until the weights have been computed, so the luminance pass uses the record's
    // three fixed weights unless per-pixel ones are ready.
    block.lumWeights = nullptr;
    if (weights && MP_UI_GetLuminancePerPixel() > 0) {
        if (MP_calcPreSmoothing(plan.preSmoothing, block.source, weights, width, height, sourceBytesPerPixel,
                                destinationBytesPerPixel) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        block.lumWeights = weights;
    }

    // A positive planeBands asks for fixed bands in several passes; otherwise the rows go out on
    // demand in one pass. Either way the plane is complete before the blur reads across rows,
    // unless an abort intervened.
    if (plan.planeBands > 0)
        MP_OpRunPassesInBands(MP_calcPixelSoftContrast_Lum, job, height, MP_OpRowPassCount(height), plan.planeBands,
                              MP_OP_NO_PROGRESS);
    else
        MP_OpRunOnePass(MP_calcPixelSoftContrast_Lum, job, height);

    // A failed blur returns before the final rows, so the target has not been written.
    if (plan.blur && MP_SoftBlurPlane(width, height, block.plane, temporary,
                                      MP_SoftPlaneRadius(width, height, plan.radiusFactor)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_SoftRunFinal(job, block, *params, plan.plain, plan.blended, plan.reportEvery);
    return MP_SUCCESS;
}

// Fills everything the steps need except the plane, which the caller must set. The sign of the
// strength decides the inversion.
void MP_SoftFillBlock(MP_SoftBlock &block, int width, int height, const uint16_t *source, uint16_t *target,
                      float strength, int geometryRow, int comboRow, const MP_Params &params)
{
    block.width = width;
    block.height = height;
    block.source = source;
    block.target = target;
    block.strength = strength;
    block.invert = strength < 0.0f;
    block.lum[0] = params.lumr;
    block.lum[1] = params.lumg;
    block.lum[2] = params.lumb;
    block.geometryRow = geometryRow;
    MP_OpReadCombo(block, params, comboRow);
}

// The slider's middle is neutral for the sign: 0 gives strength -4, 0.5 gives 0, 0.75 gives 2 and
// 1 gives 4.
void MP_SoftContrastBlock(MP_SoftBlock &block, int width, int height, const uint16_t *source, uint16_t *target,
                          const MP_Params &params)
{
    MP_SoftFillBlock(block, width, height, source, target, 8.0f * params.p[1][0] - 4.0f, MP_SOFT_GEOMETRY_ROW,
                     MP_SOFT_LAYER_ROW, params);
}

// Strength runs from -1 at slider 0 to 1 at slider 1. Its sign acts in detailGain, so the
// inversion set by MP_SoftFillBlock has to be cleared afterwards.
void MP_SoftDetailBlock(MP_SoftBlock &block, int width, int height, const uint16_t *source, uint16_t *target,
                        const MP_Params &params)
{
    MP_SoftFillBlock(block, width, height, source, target, 2.0f * params.p[1][0] - 1.0f, MP_SOFT_GEOMETRY_ROW,
                     MP_SOFT_LAYER_ROW, params);
    block.invert = false; // the detail plane is never inverted
}

// Slider 0 gives radius factor 0 and so an unblurred plane; the job counts and report cadence are
// left to the caller.
MP_SoftPlan MP_SoftContrastPlan(const MP_Params &params)
{
    MP_SoftPlan plan;
    plan.plain = MP_calcPixelSoftContrast_Rows;
    plan.blended = MP_calcPixelSoftContrast_RowsBlend;
    plan.radiusFactor = 0.25f * MP_OpSliderFraction(params, 0);
    plan.preSmoothing = MP_OpSliderFraction(params, 0);
    return plan;
}

// The added 0.01 keeps some blur at slider 0, for example radius 30 on a 6000 pixel side. With no
// blur, L and A would nearly match and the detail gain would stay close to 1.
MP_SoftPlan MP_SoftDetailPlan(const MP_Params &params)
{
    MP_SoftPlan plan;
    plan.plain = MP_calcPixelSoftDetail_Rows;
    plan.blended = MP_calcPixelSoftDetail_RowsBlend;
    plan.radiusFactor = 0.25f * MP_OpSliderFraction(params, 0) + 0.01f;
    plan.preSmoothing = MP_OpSliderFraction(params, 0);
    return plan;
}

// Works in place on image; source is ignored. A missing plane or weight buffer is reported as
// MP_OUTOFMEMORY even for an empty image, since that test comes first.
int MP_calcPixelSoftContrastIter(int width, int height, const uint16_t *source, uint16_t *image,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                                 uint16_t *plane, uint16_t *weights, uint16_t *temporary)
{
    (void)source;
    if (!plane || !weights)
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_SoftBlock block;
    MP_SoftContrastBlock(block, width, height, image, image, *params);
    block.plane = plane;
    MP_SoftPlan plan = MP_SoftContrastPlan(*params);
    plan.curveJobs = MP_OpLutJobCount(false);
    plan.planeBands = MP_UI_GetThreadCount();
    plan.reportEvery = 8;
    // Here the temporary buffer is optional: without it the blur is skipped and the final rows
    // read the plain luminance plane.
    plan.blur = temporary != nullptr;
    return MP_runSoftSteps(plan, block, params, weights, temporary, sourceBytesPerPixel, destinationBytesPerPixel);
}

// In place like the contrast variant, but the temporary buffer is required too.
int MP_calcPixelSoftDetailIter(int width, int height, const uint16_t *source, uint16_t *image,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                               uint16_t *plane, uint16_t *weights, uint16_t *temporary)
{
    (void)source;
    int rc = MP_OUTOFMEMORY;
    if (plane && weights && temporary && (width <= 0 || height <= 0)) {
        rc = MP_SUCCESS;
    } else if (plane && weights && temporary) {
        MP_SoftBlock block;
        MP_SoftDetailBlock(block, width, height, image, image, *params);
        block.plane = plane;
        MP_SoftPlan plan = MP_SoftDetailPlan(*params);
        plan.curveJobs = MP_OpLutJobCount(true);
        plan.planeBands = 0;
        plan.reportEvery = MP_OP_NO_PROGRESS;
        rc = MP_runSoftSteps(plan, block, params, weights, temporary, sourceBytesPerPixel, destinationBytesPerPixel);
    }
    // The row passes report nothing here, so completion is reported once, on failure and for an
    // empty image as well.
    MP_ReportKernelProgress(1.0f);
    return rc;
}
