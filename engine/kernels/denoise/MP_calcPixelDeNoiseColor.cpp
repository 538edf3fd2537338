// Colour denoise: removes colour noise and keeps the luminance. Each pixel's
// small window (k = 16 at the default radius, every fourth row and column)
// gives a bilateral mean colour, which is scaled to the pixel's luminance and
// mixed in by the strength. Rows: 0 radius, 1 strength, 2 mask curve, 3 layer
// method and opacity, 4 geometry sets. Runs in column tiles.
#include "engine/kernels/denoise/DenoiseWindowRows.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"

namespace
{
// Entry 65536 + d of the signed range weight table for a difference d.
constexpr int kCentre = 65536;

// Mask curve, and the signed range weight 1 / (|d| / 65535 + 0.001).
void MP_calcPixelDeNoiseColor_Lut(MP_Job job)
{
    static_assert(MP_DENOISE_WINDOW_CURVE_ROW == 2, "the mask curve comes from row 2");
    MP_JobSplineLutRow2(job);
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float v = 1.0f / ((float)i * MP_FROM16 + 0.001f);
        MP_SignedRangeWeightLut[kCentre + i] = v;
        MP_SignedRangeWeightLut[kCentre - i] = v;
    }
}

struct ColourMean
{
    template <bool Blend>
    static void group(const DenoiseWindowJobBlock &b, const SSteppedLanes &l, int count, const float opacity[4],
                      uint16_t *out)
    {
        const int width = b.width;
        const uint16_t *pixels = b.source + 3 * ((size_t)l.y * (size_t)width + (size_t)l.x0);
        const MP_Int4 centre = MP_DenoiseSamplePlane<std::false_type>(b.plane, width, l.y, l.lanes);
        const MP_Int4 index = kCentre - centre;

        MP_Float4 sw{}, sr{}, sg{}, sb{};
        MP_walkSteppedWindow(b.window, l, [&](auto contiguous, int dy, int dx, int row, MP_Int4 columns,
                                              MP_Int4 inside) {
            using Contiguous = decltype(contiguous);
            const MP_Int4 sample = MP_DenoiseSamplePlane<Contiguous>(b.plane, width, row, columns);
            MP_Float4 w = MP_Gather4(MP_SignedRangeWeightLut, index + sample) * MP_DenoiseGauss(dx, dy);
            if constexpr (!Contiguous::value)
                w = MP_Select4(inside, w, MP_Float4{});
            MP_Float4 r, g, bl;
            MP_DenoiseSampleRGB<Contiguous>(b.source, width, row, columns, r, g, bl);
            sw += w;
            sr += r * w;
            sg += g * w;
            sb += bl * w;
        });

        const float s = b.strength;
        for (int i = 0; i < count; ++i) {
            const uint16_t *src = pixels + 3 * i;
            uint16_t *dst = out + 3 * i;
            if (MP_DenoiseKeepsPixel<Blend>(opacity[i], sw[i] > 0.0f, src, dst))
                continue;
            const float mean[3] = {sr[i] / sw[i], sg[i] / sw[i], sb[i] / sw[i]};
            const int L0 = centre[i];
            const float u = MP_CurveLut[L0];
            if (Blend) {
                float base[3], unitMean[3], effect[3];
                MP_DenoiseUnit(src, base);
                for (int c = 0; c < 3; ++c)
                    unitMean[c] = mean[c] * MP_FROM16;
                const float f = (float)L0 * MP_FROM16 / (MP_DenoiseLum(b, unitMean) + 0.001f) * s;
                for (int c = 0; c < 3; ++c)
                    effect[c] = std::min(unitMean[c] * f + (1.0f - s) * base[c], 1.0f);
                MP_OpBlendMasked(base, effect, u, opacity[i], b, dst);
                continue;
            }
            // In 16-bit steps: the 0.001 is a thousandth of one step.
            const float f = (float)L0 / (MP_DenoiseLum(b, mean) + 0.001f) * s * u;
            const float keep = 1.0f - u * s;
            for (int c = 0; c < 3; ++c)
                dst[c] = MP_OpToSample16((float)src[c] * keep + mean[c] * f);
        }
    }
};

void MP_calcPixelDeNoiseColor_Rows(MP_Job job)
{
    DenoiseWindowRows<ColourMean, false>(job);
}

void MP_calcPixelDeNoiseColor_RowsBlend(MP_Job job)
{
    DenoiseWindowRows<ColourMean, true>(job);
}

// k0 = trunc(r * 50 / 3 * scale); k a multiple of 4 sampled every fourth row
// and column, or the 3 x 3 neighbourhood (k = s = 1) below 4.
const SDenoiseWindowKernel kDeNoiseColor = {
    50.0f, 3.0f, DenoiseWindowStep::FourOrOne, true, DenoiseLutJobs::AtMostSixteen, MP_calcPixelDeNoiseColor_Lut,
    DenoiseLutJobs::AtMostSixteen, MP_calcPixelDeNoiseColor_Rows, MP_calcPixelDeNoiseColor_RowsBlend,
    false, false, true,
};
} // namespace

int MP_calcPixelDeNoiseColor(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                             MP_Params *params)
{
    return MP_runDenoiseWindowKernel(kDeNoiseColor, width, height, source, destination, params);
}
