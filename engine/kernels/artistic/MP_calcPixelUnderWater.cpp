// Underwater look: darkens the picture as if seen through water, red absorbed
// first, then green, then blue, more so toward the bottom of the picture.
// Rows: 0 water depth, 1 layer combo, 2 geometry sets (rewritten in place).
// The factors depend on the row only, so each row costs three factors and
// one fixed-point product per channel.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cstddef>

namespace
{
constexpr int kUnderWaterGeometryRow = MP_UNDERWATER_GEOMETRY_ROW;
constexpr int kUnderWaterComboRow = 1;
constexpr int kUnderWaterReportEvery = 8; // progress after the passes 0, 8, 16, ...

struct UnderWaterBlock : MP_OpBlock
{
    float depth = 0.0f;
};

// 16384 - trunc(clamp(t, 0, 1) * 16384); NaN counts as no absorption.
uint32_t absorption(float t)
{
    const float c = t > 0.0f ? (t < 1.0f ? t : 1.0f) : 0.0f;
    return 16384u - (uint32_t)(int)(c * 16384.0f);
}

// The row's red, green and blue factors in 14-bit fixed point: the light has
// crossed more water the lower the row lies.
void rowFactors(const UnderWaterBlock &b, int y, uint32_t *factor)
{
    const float g = (float)y / (float)b.height * 0.2f + b.depth;
    factor[0] = absorption(g * 1.5f);
    factor[1] = absorption((g - 0.25f) * 1.5f);
    factor[2] = absorption((g - 0.5f) * 1.5f);
}

// Samples per block of the plain worker: 16 pixels, so the factor pattern
// repeats exactly and the inner loop vectorises.
constexpr int kChunkPixels = 16;
constexpr int kChunkValues = 3 * kChunkPixels;
// Samples of the blended worker's effect buffer (on the stack, 256 pixels).
constexpr int kMixValues = 3 * 256;

void MP_calcPixelUnderWater_Rows(MP_Job job)
{
    const UnderWaterBlock &b = job.blockAs<UnderWaterBlock>();
    const size_t values = (size_t)b.width * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint32_t factor[3];
        rowFactors(b, y, factor);
        uint32_t pattern[kChunkValues];
        for (int i = 0; i < kChunkValues; ++i)
            pattern[i] = factor[i % 3];
        const uint16_t *in = b.source + (size_t)y * values;
        uint16_t *out = b.target + (size_t)y * values;
        size_t i = 0;
        // c * factor stays below 2^30: 32-bit products are exact.
        for (; i + kChunkValues <= values; i += kChunkValues)
            for (int k = 0; k < kChunkValues; ++k)
                out[i + k] = (uint16_t)(((uint32_t)in[i + k] * pattern[k]) >> 14);
        for (; i < values; ++i)
            out[i] = (uint16_t)(((uint32_t)in[i] * pattern[i % 3]) >> 14);
    }
}

// Per pixel: geometry opacity, layer method, opacity mix, geometry blend.
// Without a layer method or geometry set only the opacity mix is left: the
// effect is then computed a piece of a row at a time into a small buffer and
// mixed by the vectorised composite run, which gives the same bytes.
void MP_calcPixelUnderWater_RowsBlend(MP_Job job)
{
    const UnderWaterBlock &b = job.blockAs<UnderWaterBlock>();
    const MP_Params &p = *job.params;
    const bool mixOnly = p.geometry_needed == 0 && b.layerMethod <= 0;
    const float toUnit = 0x1.0001p-16f; // 1/65535 as the blended step uses it
    const size_t values = (size_t)b.width * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint32_t factor[3];
        rowFactors(b, y, factor);
        const uint16_t *in = b.source + (size_t)y * values;
        uint16_t *out = b.target + (size_t)y * values;
        if (mixOnly) {
            uint16_t effect[kMixValues];
            for (size_t i = 0; i < values; i += kMixValues) {
                const size_t n = values - i < (size_t)kMixValues ? values - i : (size_t)kMixValues;
                for (size_t k = 0; k < n; k += 3) {
                    effect[k] = (uint16_t)(((uint32_t)in[i + k] * factor[0]) >> 14);
                    effect[k + 1] = (uint16_t)(((uint32_t)in[i + k + 1] * factor[1]) >> 14);
                    effect[k + 2] = (uint16_t)(((uint32_t)in[i + k + 2] * factor[2]) >> 14);
                }
                MP_CompositeMixValues(in + i, effect, out + i, n, b.opacity);
            }
            continue;
        }
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *pixel = in + 3 * (size_t)x;
            float e[3];
            for (int c = 0; c < 3; ++c)
                e[c] = (float)((pixel[c] * factor[c]) >> 14) * toUnit;
            MP_OpBlendPixel(pixel, e, x, y, kUnderWaterGeometryRow, b, p, out + 3 * (size_t)x);
        }
    }
}
} // namespace

int MP_calcPixelUnderWater(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return 0;
    UnderWaterBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.depth = params->p[0][0];
    MP_OpReadCombo(b, *params, kUnderWaterComboRow);

    // Without its tables the record would say "no set", and the look would
    // cover the whole image instead of the sets' regions: a failure.
    if (MP_prepareGeometrySets(width, height, kUnderWaterGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const MP_JobWorker worker =
        MP_OpNeedsBlend(b, *params) ? MP_calcPixelUnderWater_RowsBlend : MP_calcPixelUnderWater_Rows;

    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), kUnderWaterReportEvery);
    return 0;
}
