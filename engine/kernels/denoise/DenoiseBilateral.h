// The bilateral window sums that variance denoise, the colour and sky
// smoothing and the smoothing family's bilateral kernels share: per pixel the
// Gaussian- and range-weighted sums of the samples' colours and of the power
// of their luminance differences, read from the signed tables (entry 65536 +
// d for the difference d to the centre), on the shared bilateral walk.
// Include only from those kernels' .cpp files.
#pragma once

#include "engine/kernels/common/MP_BilateralMean.h"
#include "engine/kernels/denoise/DenoiseWindowRows.h"
#include "engine/runtime/core/MP_Tables.h"

struct SDenoiseBilateralSums
{
    MP_Int4 centre; // the pixels' plane values A
    MP_Float4 weight, power, red, green, blue;
};

// W = sum w, Lambda = sum w P(|d|) and the weighted channel sums in 16-bit
// steps, w = S(dx, dy) Q(|d|), for the four pixels of `l`.
inline SDenoiseBilateralSums MP_DenoiseBilateralSums(const DenoiseWindowJobBlock &b, const SSteppedLanes &l)
{
    const int width = b.width;
    const MP_Int4 index = 65536 - MP_DenoiseSamplePlane<std::false_type>(b.plane, width, l.y, l.lanes);
    MP_Float4 sw{}, sp{}, sr{}, sg{}, sb{};
    SDenoiseBilateralSums s;
    s.centre = MP_walkBilateralMeanIn(MP_SignedRangeWeightLut, b.window, l, b.plane,
                                      [&](auto contiguous, MP_Float4 w, MP_Int4 n, int row, MP_Int4 columns) {
                                          using Contiguous = decltype(contiguous);
                                          MP_Float4 r, g, bl;
                                          MP_DenoiseSampleRGB<Contiguous>(b.source, width, row, columns, r, g, bl);
                                          sw += w;
                                          sp += MP_Gather4(MP_SignedPowerLut, index + n) * w;
                                          sr += r * w;
                                          sg += g * w;
                                          sb += bl * w;
                                      });
    s.weight = sw;
    s.power = sp;
    s.red = sr;
    s.green = sg;
    s.blue = sb;
    return s;
}

// The variance mean: the weighted mean colour mixed back towards the pixel by
// Lambda / W, then by the mask curve m at the pixel's plane value:
//     out = (1 - m) c0 + m ((1 - Lambda / W) sum(w c) / W + Lambda / W c0).
// Variance denoise and the edge-preserving smoothing differ only in their
// window and exponent.
struct DenoiseVarianceMean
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
