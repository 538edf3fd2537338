// Channel smoothing ("Farbkanal Weichzeichnung"): red, green and blue move
// towards the bilateral mean of their window by separate strengths; the
// weights follow the luminance, so edges stay even in a channel that is
// smoothed alone. Rows: 0 radius, 1 red, 2 green, 3 blue strength, 4 layer
// method and opacity, 5 geometry sets.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/denoise/DenoiseBilateral.h"

namespace
{
struct ChannelMean
{
    template <bool Blend>
    static void group(const DenoiseWindowJobBlock &b, const SSteppedLanes &l, int count, const float opacity[4],
                      uint16_t *out)
    {
        const int width = b.width;
        MP_Float4 sw{}, sr{}, sg{}, sb{};
        MP_walkBilateralMean(b.window, l, b.plane, [&](auto contiguous, MP_Float4 w, MP_Int4, int row, MP_Int4 columns) {
            using Contiguous = decltype(contiguous);
            MP_Float4 r, g, bl;
            MP_DenoiseSampleRGB<Contiguous>(b.source, width, row, columns, r, g, bl);
            sw += w;
            sr += r * w;
            sg += g * w;
            sb += bl * w;
        });
        const uint16_t *pixels = b.source + 3 * ((size_t)l.y * (size_t)width + (size_t)l.x0);
        const float *strength = b.channelStrength;
        for (int i = 0; i < count; ++i) {
            const uint16_t *src = pixels + 3 * i;
            uint16_t *dst = out + 3 * i;
            // A window without a sample has no mean: the pixel keeps its
            // channels (a mean of 0 would turn it black at full strength).
            if (MP_DenoiseKeepsPixel<Blend>(opacity[i], sw[i] > 0.0f, src, dst))
                continue;
            const float sums[3] = {sr[i], sg[i], sb[i]};
            if (Blend) {
                float base[3], effect[3];
                MP_DenoiseUnit(src, base);
                for (int c = 0; c < 3; ++c)
                    effect[c] = base[c] * (1.0f - strength[c]) + sums[c] / sw[i] * MP_FROM16 * strength[c];
                MP_OpBlendEffect(base, effect, opacity[i], b, dst);
                continue;
            }
            for (int c = 0; c < 3; ++c)
                dst[c] = MP_OpToSample16((float)src[c] * (1.0f - strength[c]) + strength[c] * sums[c] / sw[i]);
        }
    }
};

void fillStrengths(DenoiseWindowJobBlock &b, const MP_Params &params)
{
    for (int c = 0; c < 3; ++c)
        b.channelStrength[c] = MP_OpSliderFraction(params, 1 + c);
}

void MP_calcPixelChannelSmooth_Lut(MP_Job job)
{
    MP_FillSignedRangeWeights(MP_RangeWeightLut, job.y_begin, job.y_end);
}

void MP_calcPixelChannelSmooth_Rows(MP_Job job)
{
    DenoiseWindowRows<ChannelMean, false>(job);
}

void MP_calcPixelChannelSmooth_RowsBlend(MP_Job job)
{
    DenoiseWindowRows<ChannelMean, true>(job);
}

// The window of the edge-preserving smoothing: k0 = trunc(r * 500 * scale)
// on the loop-step grid, Gaussian exp(-d^2 / 2k^2).
const SDenoiseWindowKernel kChannelSmooth = {
    .radiusScale = 500.0f,
    .radiusDivisor = 1.0f,
    .stepRule = DenoiseWindowStep::LoopStep,
    .gaussWeights = true,
    .gaussJobs = DenoiseLutJobs::ThreadCount,
    .lutJob = MP_calcPixelChannelSmooth_Lut,
    .lutJobs = DenoiseLutJobs::ThreadCount,
    .plainWorker = MP_calcPixelChannelSmooth_Rows,
    .blendWorker = MP_calcPixelChannelSmooth_RowsBlend,
    .writesDestination = false,
    .destinationIsCurrent = false,
    .columnTiles = false,
    .powerScale = 0.0f,
    .targetColour = false,
    .layerRow = MP_CHANNEL_SMOOTH_LAYER_ROW,
    .geometryRow = MP_CHANNEL_SMOOTH_GEOMETRY_ROW,
    .fillBlock = fillStrengths,
};
} // namespace

int MP_calcPixelChannelSmooth(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                              MP_Params *params)
{
    return MP_runDenoiseWindowKernel(kChannelSmooth, width, height, source, destination, params);
}
