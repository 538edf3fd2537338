// Variance denoise: an edge-preserving (bilateral) smoothing over a window of
// up to 50 px radius. Samples weigh by a Gaussian of their distance and by
// the reciprocal of their luminance difference to the pixel; the weighted
// mean colour is then mixed back towards the pixel by the weighted mean of a
// power of those differences, so busy neighbourhoods keep more of the pixel.
// Rows: 0 radius, 1 "Schärfe" (the power's exponent), 2 mask curve, 3 layer
// method and opacity, 4 geometry sets.
#include "engine/kernels/denoise/DenoiseBilateral.h"

#include "engine/kernels/common/MP_TableJobs.h"

namespace
{
struct VarianceMean
{
    template <bool Blend>
    static void group(const DenoiseWindowJobBlock &b, const SSteppedLanes &l, int count, const float opacity[4],
                      uint16_t *out)
    {
        const uint16_t *pixels = b.source + 3 * ((size_t)l.y * (size_t)b.width + (size_t)l.x0);
        const SDenoiseBilateralSums s = MP_DenoiseBilateralSums(b, l);
        for (int i = 0; i < count; ++i) {
            const uint16_t *src = pixels + 3 * i;
            uint16_t *dst = out + 3 * i;
            if (MP_DenoiseKeepsPixel<Blend>(opacity[i], s.weight[i] > 0.0f, src, dst))
                continue;
            const float lambda = s.power[i] / s.weight[i];
            const float meanScale = (1.0f - lambda) / s.weight[i];
            const float sums[3] = {s.red[i], s.green[i], s.blue[i]};
            const float m = MP_CurveLut[s.centre[i]];
            if (Blend) {
                float base[3], filtered[3];
                MP_DenoiseUnit(src, base);
                for (int c = 0; c < 3; ++c)
                    filtered[c] = sums[c] * MP_FROM16 * meanScale + lambda * base[c];
                MP_OpBlendMasked(base, filtered, m, opacity[i], b, dst);
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const float c0 = (float)src[c];
                const float filtered = sums[c] * meanScale + lambda * c0;
                dst[c] = MP_OpToSample16((1.0f - m) * c0 + m * filtered);
            }
        }
    }
};

void MP_calcPixelDeNoiseVariance_Rows(MP_Job job)
{
    DenoiseWindowRows<VarianceMean, false>(job);
}

void MP_calcPixelDeNoiseVariance_RowsBlend(MP_Job job)
{
    DenoiseWindowRows<VarianceMean, true>(job);
}

// k = trunc(r * 50 * scale), at least 1, every row and column.
const SDenoiseWindowKernel kDeNoiseVariance = {
    50.0f, 1.0f, DenoiseWindowStep::One, true, DenoiseLutJobs::ThreadCount, MP_JobSplinePowerLut,
    DenoiseLutJobs::ThreadCount, MP_calcPixelDeNoiseVariance_Rows, MP_calcPixelDeNoiseVariance_RowsBlend,
    false, false, false, 1.0f, false,
};
} // namespace

int MP_calcPixelDeNoiseVariance(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                MP_Params *params)
{
    static_assert(MP_DENOISE_WINDOW_CURVE_ROW == 2, "MP_JobSplinePowerLut reads the mask curve of row 2");
    return MP_runDenoiseWindowKernel(kDeNoiseVariance, width, height, source, destination, params);
}
