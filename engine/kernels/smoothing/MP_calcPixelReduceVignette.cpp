// Vignette reduction: brightens the edges and corners a lens leaves darker. In
// N iterations the image is blurred and each pixel's HSV value moves towards
// the blurred value, the more the farther it lies from the centre; the hue
// stays, pixels darker than 1/16 lose saturation. Rows: 0 strength (also the
// blur size), 1 iterations, 2 layer method and opacity, 3 geometry sets (the
// final blend only).
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/smoothing/GaussFrame.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

namespace
{
constexpr int kStrengthRow = 0;
constexpr int kIterationsRow = 1;
constexpr int kComboRow = 2;
constexpr int kGeometryRow = MP_REDUCE_VIGNETTE_GEOMETRY_ROW;

struct VignetteBlock : MP_OpBlock
{
    float strength = 0.0f; // c = sqrt(p[0][0])
};

// One iteration: source = the working copy s, target = the iteration image,
// which holds the blurred e on entry and the corrected pixel on exit.
void MP_calcPixelReduceVignette_Pass1(MP_Job job)
{
    const VignetteBlock &b = job.blockAs<VignetteBlock>();
    const float c = b.strength;
    const float halfW = (float)b.width * 0.5f;
    const float halfH = (float)b.height * 0.5f;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const float dy = ((float)y - halfH) / halfH;
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const size_t i = row + 3 * (size_t)x;
            const uint16_t *s = b.source + i;
            uint16_t *e = b.target + i;
            // 1. The working pixel in HSV; of the blurred one only the value.
            float hs, ss, vs;
            MP_RGBtoHSV(s[0] * MP_FROM16, s[1] * MP_FROM16, s[2] * MP_FROM16, &hs, &ss, &vs);
            const uint16_t eMax = e[0] > e[1] ? (e[0] > e[2] ? e[0] : e[2]) : (e[1] > e[2] ? e[1] : e[2]);
            const float vb = eMax * MP_FROM16;
            // 2. Bright pixels keep more of their own value.
            const float o = sqrtf(sqrtf(vs));
            const float v1 = vb / (vs + 0.001f) * vs * (1.0f - o) + o * vs;
            // 3. Dark pixels lose saturation.
            const float s1 = MP_MinF(1.0f, 4.0f * sqrtf(vs)) * ss;
            // 4. Radial distance: 0 at the centre, 1 in the corners.
            const float dx = ((float)x - halfW) / halfW;
            const float u = sqrtf(dx * dx * 0.5f + dy * dy * 0.5f);
            // 5.-6.
            const float v2 = ((1.0f - u) * vs + u * v1) * c + (1.0f - c) * vs;
            float out[3];
            MP_HSVtoRGB(hs, s1, v2, &out[0], &out[1], &out[2]);
            for (int k = 0; k < 3; ++k)
                e[k] = MP_OpToSample(out[k]);
        }
    }
}

// The blended final worker: the caller's source as base colour, the last
// iteration image as effect colour.
void MP_calcPixelReduceVignette_RowsBlend(MP_Job job)
{
    MP_OpBlendEffectImageRows(job, kGeometryRow);
}
} // namespace

int MP_calcPixelReduceVignette(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // Controls: the strength slider gives both the strength and the blur size.
    const float strength = MP_OpSliderFraction(*params, kStrengthRow);
    const int blurSize = MP_OpBlurSize(width, height, strength);
    const int iterations = MP_TruncToInt(MP_OpSliderFraction(*params, kIterationsRow) * 8.0f + 4.0001f);

    // 1. The working copy and the iteration image. A failure still reports
    // the kernel's end, so that a caller's progress moves on.
    const size_t values = (size_t)width * (size_t)height * 3;
    MP_WorkBlock images;
    if (!images.acquire(values * 2 * sizeof(uint16_t))) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    uint16_t *working = images.as<uint16_t>();
    uint16_t *iteration = working + values;

    // 2. Geometry sets (needed only by the final blend, but a missing table is
    // a failure before anything is written), and the working copy.
    if (MP_prepareGeometrySets(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    MP_MT_CopyRGB16(source, working, width, height);

    VignetteBlock b;
    b.width = width;
    b.height = height;
    b.strength = sqrtf(strength);
    b.source = working;
    b.target = iteration;
    MP_Job job;
    job.params = params;
    job.block = &b;
    const int passes = MP_OpRowPassCount(height);

    // 3. The iterations: two blur passes of radius b each, then the correction.
    const float n = (float)iterations;
    for (int i = 0; i < iterations; ++i) {
        if (MP_MT_BlurRGB16(2 * blurSize, 2, width, height, working, iteration, 6, 6) != MP_SUCCESS) {
            MP_ReportKernelProgress(1.0f);
            return MP_OUTOFMEMORY;
        }
        MP_ReportKernelProgress(0.5f / n + 0.95f * (float)i / n);
        MP_OpRunPasses(MP_calcPixelReduceVignette_Pass1, job, height, passes, MP_OP_NO_PROGRESS);
        MP_ReportKernelProgress(0.99f / n + 0.95f * (float)i / n);
        if (i + 1 < iterations)
            MP_MT_CopyRGB16(iteration, working, width, height);
    }
    MP_ReportKernelProgress(0.95f);

    // 5. The last iteration image into the destination, copied or blended
    // with the caller's source.
    b.kernelSize = blurSize;
    b.loopStep = params->loopstep;
    b.source = source;
    b.target = destination;
    b.effect = iteration;
    MP_OpReadCombo(b, *params, kComboRow);
    const bool blend = MP_OpNeedsBlend(b, *params);
    MP_OpRunPasses(blend ? MP_calcPixelReduceVignette_RowsBlend : MP_calcPixelGaussSmooth_Rows, job, height, passes,
                   MP_OP_NO_PROGRESS);

    // 6.
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
