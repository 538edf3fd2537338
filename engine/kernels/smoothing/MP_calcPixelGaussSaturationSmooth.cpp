// Gauss colour smoothing: only the colour is blurred. Each pixel keeps its own
// lightness and takes the hue of the blurred image and the geometric mean of
// its own and the blurred saturation, so colour noise and colour fringes
// fade while detail stays. Rows: 0 radius fraction, 1 layer method and
// opacity, 2 geometry sets.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/smoothing/GaussFrame.h"
#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_Math.h"

#include <cmath>

namespace
{
// The colour transfer of source pixel `s` and blurred pixel `e` into `out`
// (0..1): the blurred hue, sqrt(Ss * Se), the source lightness. A grey pixel
// (Ss = 0) stays grey.
inline void transfer(const uint16_t *s, const uint16_t *e, float *out)
{
    float hs, ss, ls, he, se, le;
    MP_RGBtoHSL(s[0] * MP_FROM16, s[1] * MP_FROM16, s[2] * MP_FROM16, &hs, &ss, &ls);
    MP_RGBtoHSL(e[0] * MP_FROM16, e[1] * MP_FROM16, e[2] * MP_FROM16, &he, &se, &le);
    MP_HSLtoRGB(he, sqrtf(ss * se), ls, &out[0], &out[1], &out[2]);
}

// MP_RGBtoHSL on four lanes, operation for operation (MP_Lanes.h): the
// branches become selects, so the results are those of the scalar function.
void rgbToHsl4(MP_Float4 r, MP_Float4 g, MP_Float4 b, MP_Float4 &h, MP_Float4 &s, MP_Float4 &l)
{
    const MP_Float4 mx = MP_Select4(r > g, MP_Select4(r > b, r, b), MP_Select4(g > b, g, b));
    const MP_Float4 mn = MP_Select4(r < g, MP_Select4(r < b, r, b), MP_Select4(g < b, g, b));
    l = (mx + mn) / 2.0f;
    const MP_Float4 d = mx - mn;
    const MP_Float4 zero = {};
    const MP_Int4 grey = mx == mn;
    s = MP_Select4(grey, zero, MP_Select4(l > 0.5f, d / (2.0f - mx - mn), d / (mx + mn)));
    const MP_Float4 hueR = (g - b) / d + MP_Select4(g < b, zero + 6.0f, zero);
    const MP_Float4 hueG = (b - r) / d + 2.0f;
    const MP_Float4 hueB = (r - g) / d + 4.0f;
    const MP_Float4 hue = MP_Select4(r == mx, hueR, MP_Select4(g == mx, hueG, hueB));
    h = MP_Select4(grey, zero, hue / 6.0f);
}

// MP_hue2rgb on four lanes.
MP_Float4 hueToRgb4(MP_Float4 p, MP_Float4 q, MP_Float4 t)
{
    t = MP_Select4(t < 0.0f, t + 1.0f, t);
    t = MP_Select4(t > 1.0f, t - 1.0f, t);
    const MP_Float4 rising = p + (q - p) * 6.0f * t;
    const MP_Float4 falling = p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return MP_Select4(t < 1.0f / 6.0f, rising, MP_Select4(t < 1.0f / 2.0f, q, MP_Select4(t < 2.0f / 3.0f, falling, p)));
}

// trunc(x * 65535) of x limited to 0..1 (NaN to 0), as MP_OpToSample.
MP_Int4 toSample4(MP_Float4 v)
{
    v = MP_Select4(v > 0.0f, v, MP_Float4{});
    v = MP_Select4(v < 1.0f, v, MP_Float4{} + 1.0f);
    return __builtin_convertvector(v * 65535.0f, MP_Int4);
}

// The transfer of four neighbouring pixels, as transfer() does each.
void transfer4(const uint16_t *s, const uint16_t *e, uint16_t *out)
{
    MP_Float4 sr, sg, sb, er, eg, eb;
    MP_LoadRGB16x4(s, sr, sg, sb);
    MP_LoadRGB16x4(e, er, eg, eb);
    MP_Float4 hs, ss, ls, he, se, le;
    rgbToHsl4(sr * MP_FROM16, sg * MP_FROM16, sb * MP_FROM16, hs, ss, ls);
    rgbToHsl4(er * MP_FROM16, eg * MP_FROM16, eb * MP_FROM16, he, se, le);
    // MP_HSLtoRGB (he, sqrt(ss * se), ls).
    const MP_Float4 sat = MP_Sqrt4(ss * se);
    const MP_Float4 q = MP_Select4(ls < 0.5f, ls * (1.0f + sat), ls + sat - ls * sat);
    const MP_Float4 p = 2.0f * ls - q;
    const MP_Int4 grey = sat == 0.0f;
    const MP_Int4 c[3] = {toSample4(MP_Select4(grey, ls, hueToRgb4(p, q, he + 1.0f / 3.0f))),
                          toSample4(MP_Select4(grey, ls, hueToRgb4(p, q, he))),
                          toSample4(MP_Select4(grey, ls, hueToRgb4(p, q, he - 1.0f / 3.0f)))};
    for (int lane = 0; lane < 4; ++lane)
        for (int k = 0; k < 3; ++k)
            out[3 * lane + k] = (uint16_t)c[k][lane];
}

void MP_calcPixelGaussSaturationSmooth_Rows(MP_Job job)
{
    const MP_OpBlock &b = job.blockAs<MP_OpBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        int x = 0;
        for (; x + 4 <= b.width; x += 4) {
            const size_t i = row + 3 * (size_t)x;
            transfer4(b.source + i, b.effect + i, b.target + i);
        }
        for (; x < b.width; ++x) {
            const size_t i = row + 3 * (size_t)x;
            float c[3];
            transfer(b.source + i, b.effect + i, c);
            for (int k = 0; k < 3; ++k)
                b.target[i + k] = MP_OpToSample(c[k]);
        }
    }
}

void MP_calcPixelGaussSaturationSmooth_RowsBlend(MP_Job job)
{
    const MP_OpBlock &b = job.blockAs<MP_OpBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const size_t i = row + 3 * (size_t)x;
            const uint16_t *s = b.source + i;
            const float base[3] = {s[0] * MP_FROM16, s[1] * MP_FROM16, s[2] * MP_FROM16};
            const float g = MP_OpGeometryOpacity(x, y, MP_GAUSS_SMOOTH_GEOMETRY_ROW, b, p);
            if (g <= 0.0f) {
                MP_OpWriteBase(base, b.target + i); // outside every set: no colour transfer
                continue;
            }
            float e[3];
            transfer(s, b.effect + i, e);
            MP_OpBlendEffect(base, e, g, b, b.target + i);
        }
    }
}

const SGaussKernel kGaussSaturationSmooth = {MP_calcPixelGaussSaturationSmooth_Rows,
                                             MP_calcPixelGaussSaturationSmooth_RowsBlend, false};
} // namespace

int MP_calcPixelGaussSaturationSmooth(int width, int height, uint16_t *source, uint16_t *destination,
                                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runGaussKernel(kGaussSaturationSmooth, width, height, source, destination, params);
}
