// Bokeh light: the bokeh blur laid as light over a darkened copy of the
// source, so that only the bright aperture shapes remain visible. With
// highlight weight L the gather weighs pixels by (i/65535)^(8 L), the source
// is darkened to A = o^(1 + 1.5 L) and the blur C' added where the source is
// bright (X = o^(1 + 9 L)): (1 - L) A + L (C' + C' X + (1 - C') A). L = 0
// returns the source. Rows as the bokeh blur, shape textures in slots
// 660 .. 677.
#include "engine/kernels/lens/LensKernels.h"

#include "engine/kernels/lens/BokehFrame.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
// MP_SharedLut[i] = (i/65535)^(8 L) (gather weights), MP_CurveLut[i] =
// (i/65535)^(1 + 9 L) (where the light shows), MP_CurveLut2[i] =
// (i/65535)^(1 + 1.5 L) (the darkened source).
void MP_calcPixelBokehLight_Lut(MP_Job job)
{
    const MP_BokehBlock &b = job.blockAs<MP_BokehBlock>();
    const float weight = 8.0f * b.light;
    const float bright = 1.0f + 9.0f * b.light;
    const float dark = 1.0f + 1.5f * b.light;
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float v = (float)i * MP_FROM16;
        MP_SharedLut[i] = powf(v, weight);
        MP_CurveLut[i] = powf(v, bright);
        MP_CurveLut2[i] = powf(v, dark);
    }
}

// The gather without geometry, layer or opacity: a window of trunc(t beta)
// (not made even) from x - (d >> 1).
void MP_calcPixelBokehLight_Pass1(MP_Job job)
{
    for (int y = job.y_begin; y < job.y_end; ++y)
        MP_BokehGatherRow(job, y, true);
}

// (1 - L) A + L (P + P X + (1 - P) A) for the light P over the source value
// o16.
inline float lit(float L, float P, int o16)
{
    const float A = MP_CurveLut2[o16];
    const float X = MP_CurveLut[o16];
    return (1.0f - L) * A + L * (P + P * X + (1.0f - P) * A);
}

void MP_calcPixelBokehLight_Rows(MP_Job job)
{
    const MP_BokehBlock &b = job.blockAs<MP_BokehBlock>();
    const int step = job.band_count > 0 ? job.band_count : 1;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = job.band; x < b.width; x += step) {
            const uint16_t *o16 = b.source + row + 3 * (size_t)x;
            uint16_t *out = b.target + row + 3 * (size_t)x;
            float c[3];
            MP_BokehFinalColour(b, x, y, c);
            float r[3];
            for (int k = 0; k < 3; ++k)
                r[k] = lit(b.light, c[k], o16[k]);
            for (int k = 0; k < 3; ++k)
                out[k] = MP_OpToSample(r[k]);
        }
    }
}

void MP_calcPixelBokehLight_RowsBlend(MP_Job job)
{
    const MP_BokehBlock &b = job.blockAs<MP_BokehBlock>();
    const int step = job.band_count > 0 ? job.band_count : 1;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x = job.band; x < b.width; x += step) {
            SBokehFinalPixel px;
            if (!MP_BokehFinalPixel(b, job.params, x, y, px))
                continue;
            float e[3];
            for (int k = 0; k < 3; ++k) {
                const float P = (1.0f - px.I) * MP_CurveLut2[px.o16[k]] + px.I * px.c[k];
                e[k] = MP_MinF(lit(b.light, P, px.o16[k]), 1.0f);
            }
            MP_OpBlendEffect(px.o, e, px.I, b, px.out);
        }
    }
}
} // namespace

int MP_calcPixelBokehLight(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    SBokehPolicy policy;
    policy.bokehLight = true;
    policy.tableJob = MP_calcPixelBokehLight_Lut;
    policy.plainGather = MP_calcPixelBokehLight_Pass1;
    policy.blendGather = MP_JobBokehGather;
    policy.plainFinal = MP_calcPixelBokehLight_Rows;
    policy.blendFinal = MP_calcPixelBokehLight_RowsBlend;
    return MP_runBokeh(width, height, source, destination, params, policy);
}
