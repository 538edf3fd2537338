// Posterize: quantises each pixel's luminance into steps while keeping its
// colour ratios: the pixel is multiplied by the gain its luminance has in the
// step table. Rows: 0 "Abstufungen" (step q = (0.3 - 0.3 p) * 0.99 + 0.005,
// about 1/q steps), 1 layer combo, 2 geometry sets (rewritten in place). One
// table lookup per pixel on the 14-bit fixed-point luminance.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/artistic/MP_PosterizeTable.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>
#include <cstddef>

namespace
{
constexpr int kPosterizeComboRow = 1;
constexpr int kPosterizeGeometryRow = MP_POSTERIZE_GEOMETRY_ROW;
constexpr int kPosterizeReportEvery = 4; // progress after the passes 0, 4, 8, ...

struct SLumWeights
{
    int r, g, b;
};

SLumWeights lumWeights(const MP_Params &p)
{
    return {MP_OpFixedWeight(p.lumr, 16384.0f), MP_OpFixedWeight(p.lumg, 16384.0f),
            MP_OpFixedWeight(p.lumb, 16384.0f)};
}

// The gain of a pixel: the table entry of its fixed-point luminance.
inline float gainOf(const uint16_t *pixel, const SLumWeights &w)
{
    return MP_SharedLut[MP_OpLutIndex((w.r * pixel[0] + w.g * pixel[1] + w.b * pixel[2]) >> 14)];
}

// Each channel times the gain, truncated, at most 65535.
void MP_calcPixelPosterize_Rows(MP_Job job)
{
    const SPosterizeBlock &b = job.blockAs<SPosterizeBlock>();
    const SLumWeights w = lumWeights(*job.params);
    const size_t rowValues = (size_t)b.width * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * rowValues;
        uint16_t *out = b.target + (size_t)y * rowValues;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *pixel = in + 3 * (size_t)x;
            const float k = gainOf(pixel, w);
            for (int c = 0; c < 3; ++c)
                out[3 * (size_t)x + c] = MP_OpToSample16((float)pixel[c] * k);
        }
    }
}

// The effect min(1, channel / 65535 * gain) laid over the source by layer
// method, opacity and the geometry sets of row 2.
void MP_calcPixelPosterize_RowsBlend(MP_Job job)
{
    const SPosterizeBlock &b = job.blockAs<SPosterizeBlock>();
    const MP_Params &p = *job.params;
    const SLumWeights w = lumWeights(p);
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t at = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
            const uint16_t *pixel = b.source + at;
            float o[3];
            MP_OpReadExact(pixel, o);
            const float g = MP_OpGeometryOpacity(x, y, kPosterizeGeometryRow, b, p);
            if (g <= 0.0f) {
                MP_OpWriteBase(o, b.target + at);
                continue;
            }
            const float k = gainOf(pixel, w);
            float e[3];
            for (int c = 0; c < 3; ++c) {
                const float v = o[c] * k;
                e[c] = v < 1.0f ? v : 1.0f;
            }
            MP_OpBlendEffect(o, e, g, b, b.target + at);
        }
}
} // namespace

void MP_calcPixelPosterize_Lut(MP_Job job)
{
    const float q = job.blockAs<SPosterizeBlock>().step;
    for (int i = job.y_begin; i < job.y_end; ++i) {
        if (i == 0) {
            MP_SharedLut[0] = 0.0f; // black stays black
            continue;
        }
        const float v = (float)i / 65535.0f;
        MP_SharedLut[i] = (v - fmodf(v, q)) / v * 0.99f + 0.005f;
    }
}

int MP_calcPixelPosterize(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    SPosterizeBlock b;
    b.step = (0.3f - 0.3f * MP_OpSliderFraction(*params, 0)) * 0.99f + 0.005f;

    SScratchRun run;
    run.geometryRow = kPosterizeGeometryRow;
    run.comboRow = kPosterizeComboRow;
    run.tableJob = MP_calcPixelPosterize_Lut;
    run.tableJobs = MP_OpLutJobCount(false);
    run.plain = MP_calcPixelPosterize_Rows;
    run.blended = MP_calcPixelPosterize_RowsBlend;
    run.reportEvery = kPosterizeReportEvery;
    run.direct = true; // each pixel reads only its own position
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
