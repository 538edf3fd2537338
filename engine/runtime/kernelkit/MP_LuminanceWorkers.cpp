// Shared luminance band jobs. Luminance weights are fixed point: global
// weights in 14 bits (16384 = 1), per-pixel weights in 15 bits (their three
// values sum to about 32767).
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"

#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>

namespace
{
void globalWeightPlane(const MP_Job &job)
{
    const MP_LuminanceJobBlock &b = job.blockAs<MP_LuminanceJobBlock>();
    const size_t first = (size_t)job.y_begin * b.width;
    const size_t end = (size_t)job.y_end * b.width;
    const uint16_t *src = b.source;
    uint16_t *out = b.output;
    const uint32_t wr = MP_LuminanceFixedWeight(job.params->lumr);
    const uint32_t wg = MP_LuminanceFixedWeight(job.params->lumg);
    const uint32_t wb = MP_LuminanceFixedWeight(job.params->lumb);
    for (size_t i = first; i < end; ++i) {
        // Weights summing above 1 give more than full white: capped.
        const uint32_t l = (wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14;
        out[i] = (uint16_t)(l < 65535u ? l : 65535u);
    }
}
} // namespace

// A record's weight in 14-bit fixed point, limited to 0..1 (NaN counts as 0):
// weights come from preset files, and three of them at 1 keep the unsigned sum
// below 2^32.
uint32_t MP_LuminanceFixedWeight(float weight)
{
    return (uint32_t)(MP_ClampF(weight == weight ? weight : 0.0f, 0.0f, 1.0f) * 16384.0f);
}

void MP_calcLuminancePlaneBand(MP_Job job)
{
    const MP_LuminanceJobBlock &b = job.blockAs<MP_LuminanceJobBlock>();
    const size_t first = (size_t)job.y_begin * b.width;
    const size_t end = (size_t)job.y_end * b.width;
    const uint16_t *src = b.source;
    uint16_t *out = b.output;
    if (b.weights && MP_UI_GetLuminancePerPixel() > 0) {
        const uint16_t *w = b.weights;
        for (size_t i = first; i < end; ++i) {
            // In 64 bits: three weights of up to 65535 each would wrap 32.
            const uint64_t l = ((uint64_t)w[3 * i] * src[3 * i] + (uint64_t)w[3 * i + 1] * src[3 * i + 1] +
                                (uint64_t)w[3 * i + 2] * src[3 * i + 2]) >> 15;
            out[i] = (uint16_t)(l < 65535u ? l : 65535u);
        }
        return;
    }
    globalWeightPlane(job);
}

void MP_JobLuminancePlane(MP_Job job)
{
    globalWeightPlane(job);
}

void MP_runLuminancePlane(MP_JobWorker job, int width, int height, const uint16_t *source, uint16_t *plane,
                          const uint16_t *weights, const MP_Params *params)
{
    MP_LuminanceJobBlock block;
    block.width = width;
    block.height = height;
    block.source = source;
    block.output = plane;
    block.weights = weights;
    MP_Job templateJob;
    templateJob.params = params;
    templateJob.block = &block;
    // Rows in small chunks on demand: one time-shared thread does not hold
    // up the plane.
    const int threads = MP_UI_GetThreadCount();
    MP_RunRowChunks(job, templateJob, height, MP_RowChunkSize(height, threads), threads);
}

void MP_calcLuminanceBlendBand(MP_Job job)
{
    const MP_LuminanceJobBlock &b = job.blockAs<MP_LuminanceJobBlock>();
    const MP_Params *params = job.params;
    const float k = MP_FROM16;
    const int64_t keep = 16384 - b.strength;
    const bool geometry = params->geometry_needed != 0;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * b.width;
        for (int x = 0; x < b.width; ++x) {
            float e = 1.0f;
            if (geometry) {
                e = MP_calcGeometryMethodOpacity(x, y, b.width, b.height, b.geometryRow, params);
                if (e <= 0.0f)
                    continue;
            }
            const size_t i = row + x;
            // 64-bit: the curve table is not clamped, and a value above 1
            // would overflow the 32-bit product.
            const int64_t grey = ((int64_t)(MP_SharedLut2[b.plane2[i]] * 16383.0f) * b.plane1[i]) >> 14;
            const int64_t m = b.strength * grey;
            uint16_t *c = b.image + 3 * i;
            for (int ch = 0; ch < 3; ++ch) {
                const float o = (float)((m + c[ch] * keep) >> 14) * k;
                const float v = ((1.0f - e) * (float)c[ch] * k + e * o) * 65535.0f;
                c[ch] = (uint16_t)std::clamp(v, 0.0f, 65535.0f);
            }
        }
    }
}

void MP_JobShowMask(MP_Job job)
{
    const MP_LuminanceJobBlock &b = job.blockAs<MP_LuminanceJobBlock>();
    const MP_Params *params = job.params;
    const float k = MP_FROM16;
    const int64_t show = std::clamp(b.strength, 0, 16384);
    const int64_t keep = 16384 - show;
    const bool geometry = params->geometry_needed != 0;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * b.width;
        for (int x = 0; x < b.width; ++x) {
            float g = 1.0f;
            if (geometry) {
                g = MP_calcGeometryMethodOpacity(x, y, b.width, b.height, b.geometryRow, params);
                if (g <= 0.0f)
                    continue;
            }
            const size_t i = row + x;
            // 64-bit and capped: a curve point above 1 is not clamped by the
            // spline table.
            const int64_t curve = MP_TruncToInt(MP_CurveLut[b.plane1[i]] * 16383.0f);
            const int64_t t = std::clamp<int64_t>((curve * b.mask[i]) >> 14, 0, 65535);
            uint16_t *c = b.image + 3 * i;
            for (int ch = 0; ch < 3; ++ch) {
                const int64_t o = (c[ch] * keep + show * t) >> 14;
                // Full opacity writes the integer result itself: a float
                // round trip would lower 512 of the 65536 values by one.
                if (g >= 1.0f) {
                    c[ch] = (uint16_t)o;
                } else {
                    const float v = ((1.0f - g) * (float)c[ch] * k + g * (float)o * k) * 65535.0f;
                    c[ch] = (uint16_t)std::clamp(v, 0.0f, 65535.0f);
                }
            }
        }
    }
}
