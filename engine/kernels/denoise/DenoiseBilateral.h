// The bilateral window sums that variance denoise and the colour and sky
// smoothing share: per pixel the Gaussian- and range-weighted sums of the
// samples' colours and of the power of their luminance differences, read
// from the signed tables (entry 65536 + d for the difference d to the centre).
// Include only from those kernels' .cpp files.
#pragma once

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
    SDenoiseBilateralSums s;
    s.centre = MP_DenoiseSamplePlane<std::false_type>(b.plane, width, l.y, l.lanes);
    const MP_Int4 index = 65536 - s.centre;
    MP_Float4 sw{}, sp{}, sr{}, sg{}, sb{};
    MP_walkSteppedWindow(b.window, l, [&](auto contiguous, int dy, int dx, int row, MP_Int4 columns, MP_Int4 inside) {
        using Contiguous = decltype(contiguous);
        const MP_Int4 entry = index + MP_DenoiseSamplePlane<Contiguous>(b.plane, width, row, columns);
        MP_Float4 w = MP_Gather4(MP_SignedRangeWeightLut, entry) * MP_DenoiseGauss(dx, dy);
        if constexpr (!Contiguous::value)
            w = MP_Select4(inside, w, MP_Float4{});
        MP_Float4 r, g, bl;
        MP_DenoiseSampleRGB<Contiguous>(b.source, width, row, columns, r, g, bl);
        sw += w;
        sp += MP_Gather4(MP_SignedPowerLut, entry) * w;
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
