// Iterative denoise: a variance denoise of the image, then one to ten min-max
// steps on it with a strength falling linearly from step to step, and a final
// blend with the untouched source. Rows: 0 radius of the variance pre-pass
// (hidden slider), 1 iterations, 2 "Schärfe" (smoothness of the pre-pass and
// strength of the steps), 3 mask curve (pre-pass and steps), 4 layer method
// and opacity, 5 geometry sets (final blend only).
//
// Work memory: images A and B and A's luminance plane. Each step reads A and
// its plane and writes B, which then becomes A; the final pass computes each
// output pixel from the same pixel of the source and of A, so in-place calls
// are safe.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/DenoiseWindow.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"

#include <algorithm>
#include <iterator>

int MP_DenoiseIterativeCount(float slider)
{
    // Limited to 1..10 (NaN to 1) for any stored value: the count sizes the loop.
    const float n = slider * 9.0f + 1.0f;
    return n >= 10.0f ? 10 : (n > 1.0f ? (int)n : 1);
}

namespace
{
constexpr int kDeNoiseIterativeCurveRow = MP_DENOISE_ITERATIVE_CURVE_ROW;
constexpr int kDeNoiseIterativeLayerRow = 4;
constexpr int kDeNoiseIterativeGeometryRow = MP_DENOISE_ITERATIVE_GEOMETRY_ROW;
static_assert(kDeNoiseIterativeCurveRow == 3, "MP_JobSplineLutRow3 fills the mask curve");

struct IterativeBlock : MP_OpBlock
{
    const uint16_t *plane = nullptr;
    float sigma = 0.0f;
    bool panorama = false;
};

// Mask curve of row 3 and the min-max step's reciprocals 0.111111 / (i + 0.001).
void MP_calcPixelDeNoiseIterative_Lut(MP_Job job)
{
    MP_JobSplineLutRow3(job);
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] = 0.111111f / ((float)i + 0.001f);
}

// One min-max step of image A (source) into image B (target).
void MP_calcPixelDeNoiseIterative_Rows(MP_Job job)
{
    const IterativeBlock &b = job.blockAs<IterativeBlock>();
    const SDenoiseMinMaxStep step = MP_DenoiseMinMaxStep(b.sigma);
    const int width = b.width;
    SDenoiseColumns cc;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *window[3];
        MP_DenoiseWindowRows(b.plane, width, b.height, y, window);
        const uint16_t *in = b.source + (size_t)y * width * 3;
        uint16_t *out = b.target + (size_t)y * width * 3;
        for (int x0 = 0; x0 < width; x0 += MP_DENOISE_CHUNK) {
            const int count = std::min(MP_DENOISE_CHUNK, width - x0);
            MP_DenoiseFillColumns(window, width, x0, count, b.panorama, cc);
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                const int A = window[1][x];
                const int sum = cc.sum[i] + cc.sum[i + 1] + cc.sum[i + 2];
                const int M = std::max(cc.hi[i], std::max(cc.hi[i + 1], cc.hi[i + 2]));
                const int N = std::min(cc.lo[i], std::min(cc.lo[i + 1], cc.lo[i + 2]));
                const float F = MP_DenoiseMinMaxFactor(step, A, sum, M, N, MP_SharedLut);
                const float m = MP_CurveLut[A];
                for (int c = 0; c < 3; ++c) {
                    const float v = (float)in[3 * x + c];
                    out[3 * x + c] = MP_OpToSample16((1.0f - m) * v + m * (F * v));
                }
            }
        }
    }
}

// Layer method, opacity and geometry sets of the result A (effect) over the
// source, always through the float round trip.
void MP_calcPixelDeNoiseIterative_Final(MP_Job job)
{
    MP_OpBlendEffectImageRows(job, kDeNoiseIterativeGeometryRow);
}

// Halves the kernel's progress share for the pre-pass and gives the mapping
// back as the dispatcher set it, whichever way the driver returns.
class ProgressHalves
{
public:
    ProgressHalves() : m_offset(MP_ProgressOffset), m_scale(MP_ProgressScale) { MP_ProgressScale = m_scale * 0.5f; }
    ~ProgressHalves()
    {
        MP_ProgressOffset = m_offset;
        MP_ProgressScale = m_scale;
    }
    void secondHalf() { MP_ProgressOffset = m_offset + MP_ProgressScale; }

private:
    float m_offset;
    float m_scale;
};
} // namespace

int MP_calcPixelDeNoiseIterative(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const size_t pixels = (size_t)width * (size_t)height;
    const int iterations = MP_DenoiseIterativeCount(params->p[1][0]);
    const float smoothness = MP_OpSliderFraction(*params, 2);
    const float sigma0 = smoothness * 0.99f;

    MP_WorkBlock work;
    if (!work.acquire(pixels * 7 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    uint16_t *imageA = work.as<uint16_t>();
    uint16_t *imageB = imageA + 3 * pixels;
    uint16_t *plane = imageB + 3 * pixels;

    ProgressHalves progress;
    // Pre-pass: the variance denoise at this operator's radius, smoothness and
    // mask curve, plain (no layer method, full opacity, no geometry sets).
    // The record is copied whole: the variance driver prepares its geometry
    // row in the record it is given.
    {
        MP_Params pre = *params;
        pre.p[1][0] = smoothness;
        std::copy(std::begin(params->p[kDeNoiseIterativeCurveRow]), std::end(params->p[kDeNoiseIterativeCurveRow]), std::begin(pre.p[2]));
        pre.p[3][0] = 0.0f;
        pre.p[3][1] = 100.0f;
        std::fill(std::begin(pre.p[4]), std::end(pre.p[4]), 0.0f);
        // Without its result image A holds nothing to build on.
        if (MP_calcPixelDeNoiseVariance(width, height, source, imageA, sourceBytesPerPixel, destinationBytesPerPixel,
                                        &pre) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
    }
    progress.secondHalf();

    if (MP_prepareGeometrySets(width, height, kDeNoiseIterativeGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    IterativeBlock b;
    b.width = width;
    b.height = height;
    b.plane = plane;
    b.panorama = MP_UI_GetPanoramaMode() != 0;
    MP_OpReadCombo(b, *params, kDeNoiseIterativeLayerRow);
    MP_Job job;
    job.params = params;
    job.block = &b;
    if (MP_OpRunLutJobs(MP_calcPixelDeNoiseIterative_Lut, job, MP_OpLutJobCount(false)).aborted)
        return MP_SUCCESS; // the destination untouched

    const int passes = MP_OpRowPassCount(height);
    for (int j = 0; j < iterations; ++j) {
        MP_runLuminancePlane(MP_JobLuminancePlane, width, height, imageA, plane, nullptr, params);
        b.sigma = sigma0 - ((float)j * sigma0) / (float)iterations;
        b.source = imageA;
        b.target = imageB;
        if (MP_OpRunPasses(MP_calcPixelDeNoiseIterative_Rows, job, height, passes, MP_OP_NO_PROGRESS).aborted)
            return MP_SUCCESS;
        MP_MT_CopyRGB16(imageB, imageA, width, height);
        MP_ReportKernelProgress((float)(j + 1) / (float)iterations);
    }

    b.source = source;
    b.effect = imageA;
    b.target = destination;
    MP_OpRunPasses(MP_calcPixelDeNoiseIterative_Final, job, height, passes, MP_OP_NO_PROGRESS);
    return MP_SUCCESS;
}
