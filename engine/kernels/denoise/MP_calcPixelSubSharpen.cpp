// The pipeline's sharpening sub-step after tone mapping: like sharpen it
// stretches each pixel's luminance against the 3 x 3 range of the luminance
// plane and scales the channels by one factor, but it pulls the window's
// minimum and maximum towards the pixel's own luminance by the weight w
// instead of fading by the range. Rows: 0 strength c, 1 weight w (p[1][0]),
// 2 geometry sets.
//
// The window leaves out rows and columns outside the image; for a minimum
// and maximum that equals repeating the edge, so the clamped window serves.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/DenoiseWindow.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr int kSubSharpenGeometryRow = MP_SUB_SHARPEN_GEOMETRY_ROW;
constexpr int kSubSharpenChunk = MP_DENOISE_CHUNK;
// 1 / (2 x 16384 x 65535): half the pulled range in 0..1 from the 14-bit sums.
constexpr float kHalfUnit = 4.656684e-10f;

struct SubSharpenBlock : MP_OpBlock
{
    const uint16_t *plane = nullptr;
    float strength = 0.0f;
    int64_t weight = 0; // w x 16384
    bool panorama = false;
};
// Steps 3 and 4: the factor from the pixel's luminance U and the window's
// minimum N and maximum M. The sums are 64-bit: a stored record may hold any
// weight, and at w = 2 they already pass 2^31.
inline float factorOf(const SubSharpenBlock &b, int U, int M, int N)
{
    const int64_t W = b.weight;
    const float lo = (float)(W * N + (16384 - W) * U) * kHalfUnit;
    const float hi = (float)(W * M + (16384 - W) * U) * kHalfUnit;
    const float C = (float)U * (1.0f / 65535.0f);
    return (1.0f - b.strength) + b.strength * (C - lo) / ((hi + 0.5f - lo) * (C + 0.001f));
}

// Step 5: min(v x F, 65535); a strength above 1 can make F negative, and a
// negative channel is stored as 0 rather than wrapped.
inline float scaled(uint16_t v, float F)
{
    const float r = (float)v * F;
    return r > 0.0f ? (r < 65535.0f ? r : 65535.0f) : 0.0f;
}

template <bool Geometry> void rowsSubSharpen(MP_Job job)
{
    const SubSharpenBlock &b = job.blockAs<SubSharpenBlock>();
    const MP_Params &p = *job.params;
    const int width = b.width;
    SDenoiseColumns cc;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *window[3];
        MP_DenoiseWindowRows(b.plane, width, b.height, y, window);
        const uint16_t *in = b.source + (size_t)y * width * 3;
        uint16_t *out = b.target + (size_t)y * width * 3;
        for (int x0 = 0; x0 < width; x0 += kSubSharpenChunk) {
            const int count = std::min(kSubSharpenChunk, width - x0);
            MP_DenoiseFillColumns(window, width, x0, count, b.panorama, cc);
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                const uint16_t *s = in + 3 * x;
                uint16_t *o = out + 3 * x;
                float g = 1.0f;
                if (Geometry) {
                    g = MP_OpGeometryOpacity(x, y, kSubSharpenGeometryRow, b, p);
                    if (g <= 0.0f) {
                        o[0] = s[0];
                        o[1] = s[1];
                        o[2] = s[2];
                        continue;
                    }
                }
                const int M = std::max(cc.hi[i], std::max(cc.hi[i + 1], cc.hi[i + 2]));
                const int N = std::min(cc.lo[i], std::min(cc.lo[i + 1], cc.lo[i + 2]));
                const float F = factorOf(b, window[1][x], M, N);
                for (int ch = 0; ch < 3; ++ch) {
                    const float r = scaled(s[ch], F);
                    const float v = Geometry && g < 1.0f ? (1.0f - g) * (float)s[ch] + g * r : r;
                    o[ch] = (uint16_t)(int)v;
                }
            }
        }
    }
}

void MP_calcPixelSubSharpen_Rows(MP_Job job)
{
    rowsSubSharpen<false>(job);
}

void MP_calcPixelSubSharpen_RowsBlend(MP_Job job)
{
    rowsSubSharpen<true>(job);
}
} // namespace

int MP_calcPixelSubSharpen(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    if (MP_prepareGeometrySets(width, height, kSubSharpenGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    // The block and the plane are this call's: a run started inside one of
    // its progress reports has its own of both.
    MP_WorkBlock planeBlock;
    if (!planeBlock.acquire((size_t)width * (size_t)height * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    uint16_t *plane = planeBlock.as<uint16_t>();
    MP_runLuminancePlane(MP_JobLuminancePlane, width, height, source, plane, nullptr, params);

    SubSharpenBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.plane = plane;
    b.strength = params->p[0][0];
    // Limited (NaN to 0) so that the conversion stays defined; the 64-bit sums
    // hold any weight in this range.
    const float w = params->p[1][0] * 16384.0f;
    b.weight = w > -1.0e9f ? (w < 1.0e9f ? (int64_t)w : (int64_t)1000000000) : (w <= -1.0e9f ? -1000000000 : 0);
    b.panorama = MP_UI_GetPanoramaMode() != 0;
    MP_Job job;
    job.params = params;
    job.block = &b;
    const MP_JobWorker worker =
        MP_OpNeedsBlend(b, *params) ? MP_calcPixelSubSharpen_RowsBlend : MP_calcPixelSubSharpen_Rows;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 8);
    return MP_SUCCESS;
}
