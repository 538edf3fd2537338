// Gauss colour smoothing: only the colour is blurred. Each pixel keeps its own
// lightness and takes the hue of the blurred image and the geometric mean of
// its own and the blurred saturation, so colour noise and colour fringes
// fade while detail stays. Rows: 0 radius fraction, 1 layer method and
// opacity, 2 geometry sets.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/smoothing/GaussFrame.h"
#include "engine/runtime/core/MP_Color.h"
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

void MP_calcPixelGaussSaturationSmooth_Rows(MP_Job job)
{
    const MP_OpBlock &b = job.blockAs<MP_OpBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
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
