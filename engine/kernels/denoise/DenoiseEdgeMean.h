// The window filter colour clouds and banding share: per pixel the Gaussian-
// and range-weighted mean colour of the window and the weighted mean absolute
// luminance difference, which the detail response (MP_SharedLut) turns into
// the share of the source that survives. Colour clouds then scales the
// candidate back to the pixel's luminance; banding keeps it. Include only
// from those two kernels' .cpp files.
#pragma once

#include "engine/kernels/denoise/DenoiseWindowRows.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/kernels/common/MP_TableJobs.h"

#include <cmath>

// Tables of the two kernels over the indices [y_begin, y_end): the mask curve
// of row 2, the range weight 1 / (i / 65535 + 0.01) and the detail response
// (i / 65535)^e, squared for colour clouds.
inline void MP_DenoiseEdgeMeanLut(const MP_Job &job, float exponent, bool squared)
{
    static_assert(MP_DENOISE_WINDOW_CURVE_ROW == 2, "the mask curve comes from row 2");
    MP_JobSplineLutRow2(job);
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * MP_FROM16;
        MP_RangeWeightLut[i] = 1.0f / (x + 0.01f);
        const float p = powf(x, exponent);
        MP_SharedLut[i] = squared ? p * p : p;
    }
}

template <bool RestoreLuminance> struct DenoiseEdgeMean
{
    template <bool Blend>
    static void group(const DenoiseWindowJobBlock &b, const SSteppedLanes &l, int count, const float opacity[4],
                      uint16_t *out)
    {
        const int width = b.width;
        const uint16_t *pixels = b.source + 3 * ((size_t)l.y * (size_t)width + (size_t)l.x0);

        // Centre luminance in 16-bit steps: the plane's, or in the blended
        // worker the record's weights over the pixel's float channels.
        MP_Int4 centre = MP_DenoiseSamplePlane<std::false_type>(b.plane, width, l.y, l.lanes);
        if (Blend) {
            for (int i = 0; i < count; ++i) {
                float unit[3];
                MP_DenoiseUnit(pixels + 3 * i, unit);
                centre[i] = MP_OpLutIndexScaled(MP_DenoiseLum(b, unit) * 65535.0f);
            }
        }

        MP_Float4 sw{}, sd{}, sr{}, sg{}, sb{};
        MP_walkSteppedWindow(b.window, l, [&](auto contiguous, int dy, int dx, int row, MP_Int4 columns,
                                              MP_Int4 inside) {
            using Contiguous = decltype(contiguous);
            const MP_Int4 d = MP_Abs4(centre - MP_DenoiseSamplePlane<Contiguous>(b.plane, width, row, columns));
            MP_Float4 w = MP_Gather4(MP_RangeWeightLut, d) * MP_DenoiseGauss(dx, dy);
            if constexpr (!Contiguous::value)
                w = MP_Select4(inside, w, MP_Float4{});
            MP_Float4 r, g, bl;
            MP_DenoiseSampleRGB<Contiguous>(b.source, width, row, columns, r, g, bl);
            sw += w;
            sd += MP_ToFloat4(d) * w;
            sr += r * w;
            sg += g * w;
            sb += bl * w;
        });

        for (int i = 0; i < count; ++i) {
            const uint16_t *src = pixels + 3 * i;
            uint16_t *dst = out + 3 * i;
            if (MP_DenoiseKeepsPixel<Blend>(opacity[i], sw[i] > 0.0f, src, dst))
                continue;
            // Detail: the mean difference, saturating at 1/32 of full scale.
            const float keep = MP_SharedLut[MP_OpLutIndexScaled(sd[i] / sw[i] * 32.0f)];
            const float mean[3] = {sr[i] / sw[i], sg[i] / sw[i], sb[i] / sw[i]};
            const int L0 = centre[i];
            const float u = MP_CurveLut[L0];
            if (Blend) {
                float base[3], effect[3];
                MP_DenoiseUnit(src, base);
                for (int c = 0; c < 3; ++c)
                    effect[c] = keep * base[c] + (1.0f - keep) * (mean[c] * MP_FROM16);
                if (RestoreLuminance) {
                    const float f = (float)L0 * MP_FROM16 / (MP_DenoiseLum(b, effect) + 0.001f);
                    for (int c = 0; c < 3; ++c)
                        effect[c] = std::min(effect[c] * f, 1.0f);
                }
                MP_OpBlendMasked(base, effect, u, opacity[i], b, dst);
                continue;
            }
            float candidate[3];
            for (int c = 0; c < 3; ++c)
                candidate[c] = keep * (float)src[c] + (1.0f - keep) * mean[c];
            if (RestoreLuminance) {
                // In 16-bit steps: the 0.001 is a thousandth of one step.
                const float f = (float)L0 / (MP_DenoiseLum(b, candidate) + 0.001f);
                for (int c = 0; c < 3; ++c)
                    candidate[c] *= f;
            }
            for (int c = 0; c < 3; ++c)
                dst[c] = MP_OpToSample16((1.0f - u) * (float)src[c] + u * candidate[c]);
        }
    }
};
