// Flatten: smooths brightness noise in even areas. Over each pixel's window
// the plain mean and mean absolute deviation of the luminance decide how far
// the pixel's luminance moves to the mean; one factor on all three channels
// keeps hue and saturation. Rows: 0 radius, 1 strength, 2 mask curve, 3 layer
// method and opacity, 4 geometry sets. Writes the destination directly: an
// output reads only its own pixel and the finished plane.
#include "engine/kernels/denoise/DenoiseWindowRows.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
// Mask curve, and the detail response (i / 65535)^(0.01 + 1.49 s).
void MP_calcPixelDeNoiseFlatten_Lut(MP_Job job)
{
    static_assert(MP_DENOISE_WINDOW_CURVE_ROW == 2, "the mask curve comes from row 2");
    MP_JobSplineLutRow2(job);
    const float exponent = 0.01f + 1.49f * job.blockAs<DenoiseWindowJobBlock>().strength;
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] = powf((float)i * MP_FROM16, exponent);
}

struct FlattenMean
{
    template <bool Blend>
    static void group(const DenoiseWindowJobBlock &b, const SSteppedLanes &l, int count, const float opacity[4],
                      uint16_t *out)
    {
        const int width = b.width;
        const uint16_t *pixels = b.source + 3 * ((size_t)l.y * (size_t)width + (size_t)l.x0);
        MP_Int4 centre = MP_DenoiseSamplePlane<std::false_type>(b.plane, width, l.y, l.lanes);
        float l0[4] = {};
        for (int i = 0; i < count; ++i) {
            if (Blend) {
                float unit[3];
                MP_DenoiseUnit(pixels + 3 * i, unit);
                l0[i] = MP_DenoiseLum(b, unit);
                centre[i] = MP_OpLutIndexScaled(l0[i] * 65535.0f);
            } else {
                l0[i] = (float)centre[i] * MP_FROM16;
            }
        }

        // Unweighted integer sums. A row's sums fit 32 bits (1001 samples of
        // 65535 at most); the window's are taken in 64, so no step and
        // radius a record can hold overflows them.
        MP_Int4 rowCount{}, rowDiff{}, rowLum{};
        int64_t n[4] = {}, sumDiff[4] = {}, sumLum[4] = {};
        auto flush = [&] {
            for (int i = 0; i < 4; ++i) {
                n[i] += rowCount[i];
                sumDiff[i] += rowDiff[i];
                sumLum[i] += rowLum[i];
            }
            rowCount = rowDiff = rowLum = MP_Int4{};
        };
        int lastDy = INT32_MIN;
        MP_walkSteppedWindow(b.window, l, [&](auto contiguous, int dy, int, int row, MP_Int4 columns,
                                              MP_Int4 inside) {
            using Contiguous = decltype(contiguous);
            if (dy != lastDy) {
                flush();
                lastDy = dy;
            }
            const MP_Int4 sample = MP_DenoiseSamplePlane<Contiguous>(b.plane, width, row, columns);
            rowCount -= inside; // a lane inside counts -1 as a mask, so subtracting adds one
            rowDiff += MP_Abs4(centre - sample) & inside;
            rowLum += sample & inside;
        });
        flush();

        for (int i = 0; i < count; ++i) {
            const uint16_t *src = pixels + 3 * i;
            uint16_t *dst = out + 3 * i;
            if (MP_DenoiseKeepsPixel<Blend>(opacity[i], n[i] > 0, src, dst))
                continue;
            const float perSample = MP_FROM16 / (float)n[i];
            // Deviation, saturating at 1/16 of full scale (1048560 = 16 x 65535).
            const float keep = MP_SharedLut[MP_OpLutIndexScaled((float)sumDiff[i] * perSample * 1048560.0f)];
            const float mean = (float)sumLum[i] * perSample;
            const float v = mean / (l0[i] + 0.001f) * (1.0f - keep) + keep;
            const float u = MP_CurveLut[centre[i]];
            const float g = 1.0f - u + u * v;
            if (Blend) {
                float base[3], effect[3];
                MP_DenoiseUnit(src, base);
                for (int c = 0; c < 3; ++c)
                    effect[c] = std::min(base[c] * g, 1.0f);
                MP_OpBlendEffect(base, effect, opacity[i], b, dst);
                continue;
            }
            for (int c = 0; c < 3; ++c)
                dst[c] = MP_OpToSample16((float)src[c] * g);
        }
    }
};

void MP_calcPixelDeNoiseFlatten_Rows(MP_Job job)
{
    DenoiseWindowRows<FlattenMean, false>(job);
}

void MP_calcPixelDeNoiseFlatten_RowsBlend(MP_Job job)
{
    DenoiseWindowRows<FlattenMean, true>(job);
}

// k0 = trunc(r * 50 * scale) on the loop-step grid; no Gaussian weights.
const SDenoiseWindowKernel kDeNoiseFlatten = {
    50.0f, 1.0f, DenoiseWindowStep::LoopStep, false, DenoiseLutJobs::ThreadCount, MP_calcPixelDeNoiseFlatten_Lut,
    DenoiseLutJobs::ThreadCount, MP_calcPixelDeNoiseFlatten_Rows, MP_calcPixelDeNoiseFlatten_RowsBlend,
    true, false, false,
};
} // namespace

int MP_calcPixelDeNoiseFlatten(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    return MP_runDenoiseWindowKernel(kDeNoiseFlatten, width, height, source, destination, params);
}
