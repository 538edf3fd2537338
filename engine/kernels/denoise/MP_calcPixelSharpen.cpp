// Sharpen: every pixel's luminance is stretched against the minimum and
// maximum of the luminance plane in its 3 x 3 window, and the resulting
// factor scales all three channels alike, so hue and saturation ratios stay
// and only local contrast grows. A contrast weight q fades the effect out
// where the window's range is below 1/20 of full scale. Rows: 0 strength s,
// 1 mask curve, 2 layer method and opacity, 3 geometry sets.
//
// The plane is the call's own work block and is complete before the first
// band; every output pixel depends only on its own source pixel and on
// the plane, so the bands write `dest` directly, also in place.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/DenoiseWindow.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>

float MP_SharpenFactor(float strength, int centre, int maximum, int minimum)
{
    if (maximum - minimum <= 0)
        return 1.0f;
    float q = (float)(maximum - minimum) * 0.00030518044f;
    q = q < 1.0f ? q : 1.0f;
    const float ratio = (float)(centre - (minimum >> 1)) /
                        (((float)centre * (1.0f / 65535.0f) + 0.001f) * (float)((maximum >> 1) - (minimum >> 1) + 32768));
    return (1.0f - strength) + strength * ((1.0f - q) + q * ratio);
}

namespace
{
constexpr int kSharpenGeometryRow = MP_SHARPEN_GEOMETRY_ROW;
constexpr int kSharpenLayerRow = 2;
constexpr int kSharpenCurveRow = MP_SHARPEN_CURVE_ROW;
constexpr float kSharpenUnit = 1.0f / 65535.0f;
constexpr int kSharpenChunk = MP_DENOISE_CHUNK;

struct SharpenBlock : MP_OpBlock
{
    const uint16_t *plane = nullptr;
    float strength = 0.0f;
    bool panorama = false;
};
template <bool Blend> void rowsSharpen(MP_Job job)
{
    const SharpenBlock &b = job.blockAs<SharpenBlock>();
    const MP_Params &p = *job.params;
    const int width = b.width;
    SDenoiseColumns cc;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *window[3];
        MP_DenoiseWindowRows(b.plane, width, b.height, y, window);
        const uint16_t *in = b.source + (size_t)y * width * 3;
        uint16_t *out = b.target + (size_t)y * width * 3;
        for (int x0 = 0; x0 < width; x0 += kSharpenChunk) {
            const int count = std::min(kSharpenChunk, width - x0);
            MP_DenoiseFillColumns(window, width, x0, count, b.panorama, cc);
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                const uint16_t *s = in + 3 * x;
                uint16_t *o = out + 3 * x;
                const float c[3] = {s[0] * kSharpenUnit, s[1] * kSharpenUnit, s[2] * kSharpenUnit};
                float g = 1.0f;
                if (Blend) {
                    g = MP_OpGeometryOpacity(x, y, kSharpenGeometryRow, b, p);
                    if (g <= 0.0f) {
                        MP_OpWriteBase(c, o);
                        continue;
                    }
                }
                const int A = window[1][x];
                const int M = std::max(cc.hi[i], std::max(cc.hi[i + 1], cc.hi[i + 2]));
                const int N = std::min(cc.lo[i], std::min(cc.lo[i + 1], cc.lo[i + 2]));
                const float F = MP_SharpenFactor(b.strength, A, M, N);
                const float L = MP_CurveLut[A];
                const float f[3] = {F * c[0], F * c[1], F * c[2]};
                if (Blend) {
                    MP_OpBlendMasked(c, f, L, g, b, o);
                    continue;
                }
                for (int ch = 0; ch < 3; ++ch)
                    o[ch] = MP_OpToSample((1.0f - L) * c[ch] + L * f[ch]);
            }
        }
    }
}

void MP_calcPixelSharpen_Lut(MP_Job job)
{
    const float *s = job.params->p[kSharpenCurveRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
}

void MP_calcPixelSharpen_Rows(MP_Job job)
{
    rowsSharpen<false>(job);
}

void MP_calcPixelSharpen_RowsBlend(MP_Job job)
{
    rowsSharpen<true>(job);
}
} // namespace

int MP_calcPixelSharpen(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    // The block and the plane are this call's: a run started inside one of
    // its progress reports has its own of both.
    MP_WorkBlock planeBlock;
    if (!planeBlock.acquire((size_t)width * (size_t)height * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    uint16_t *plane = planeBlock.as<uint16_t>();
    if (MP_prepareGeometrySets(width, height, kSharpenGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_runLuminancePlane(MP_JobLuminancePlane, width, height, source, plane, nullptr, params);

    SharpenBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.plane = plane;
    b.strength = params->p[0][0];
    b.panorama = MP_UI_GetPanoramaMode() != 0;
    MP_OpReadCombo(b, *params, kSharpenLayerRow);
    MP_Job job;
    job.params = params;
    job.block = &b;
    if (MP_OpRunLutJobs(MP_calcPixelSharpen_Lut, job, MP_OpLutJobCount(true)).aborted)
        return MP_SUCCESS; // the destination untouched
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? MP_calcPixelSharpen_RowsBlend : MP_calcPixelSharpen_Rows;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 8);
    return MP_SUCCESS;
}
