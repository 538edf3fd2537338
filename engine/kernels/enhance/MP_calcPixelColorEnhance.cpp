// Colour-tone edge enhancer: enhances local detail like the edge enhancer,
// but only on pixels whose colour direction lies close to a chosen tone, and
// with an adjustable power on the luminance differences.
// Rows: 0 radius fraction, 1 detail (difference power 1 - p * 0.5), 2 micro
// share mu, 3 target tone (red, green, blue in slots 2..4), 4 layer method
// and opacity %, 5 geometry sets.
#include "engine/kernels/enhance/EnhanceKernels.h"
#include "engine/kernels/enhance/EnhanceWorkers.h"

#include <cmath>

namespace
{
void fillSlotsColorEnhance(EnhanceJobBlock &b, const MP_Params &p)
{
    b.exponent = 1.0f - p.p[1][0] * 0.5f;
    b.micro = p.p[2][0];
    // Offset so that a black target still has a direction.
    float a[3] = {p.p[3][2] + 0.001f, p.p[3][3] + 0.001f, p.p[3][4] + 0.001f};
    MP_Normalize3(a, b.tone);
}

// Reciprocal and signed-power tables, and the tone table (i / 65535)^24 in
// MP_MaskLut: how steeply the enhancement falls off away from the tone.
void tablesColorEnhance(MP_Job job)
{
    MP_fillEHReciprocal(job);
    MP_fillEHSignedPower(job, job.blockAs<EnhanceJobBlock>().exponent);
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_MaskLut[i] = powf((float)i * MP_FROM16, 24.0f);
}

struct ColorEnhance
{
    template <bool> static void effect(const SEnhanceWindow &win, const SEnhancePixels &px, MP_Float4 *e)
    {
        const EnhanceJobBlock &b = *win.b;
        // 1. Tone match: mean distance t of the colour direction from the tone.
        const MP_Float4 len = px.n + MP_EPSILON;
        MP_Float4 t{};
        for (int c = 0; c < 3; ++c) {
            const MP_Float4 d = b.tone[c] - px.c[c] / len;
            t += MP_Select4(d < 0.0f, -d, d);
        }
        t = t * 0.333333f;
        const MP_Int4 index = MP_Clamp4(__builtin_convertvector((1.0f - t) * 65535.0f, MP_Int4), 0, 65535);
        const MP_Float4 tau = (MP_Gather4(MP_MaskLut, index) - 0.1f) / 0.9f;
        const MP_Int4 enhance = tau > 0.0f;
        for (int c = 0; c < 3; ++c)
            e[c] = px.c[c];
        // 2. Far from the tone in all four: no window.
        if (!(enhance[0] | enhance[1] | enhance[2] | enhance[3]))
            return;

        // 3. The window; the weight sum starts above 0.
        MP_Float4 sw = MP_Float4{} + 0.0001f, s{};
        MP_sumEHSignedDifferences(win, px.l0 + MP_EH_TABLE_CENTRE, sw, s);
        const MP_Float4 delta = s / sw;

        // 4. Macro and micro terms mixed by mu, and that with the colour by tau.
        const float mu = b.micro;
        const MP_Float4 k =
            ((delta + 1.0f) * (1.0f - mu) + (MP_TM_MIKRO_MUL * delta / len + 1.0f) * mu) * tau + (1.0f - tau);
        for (int c = 0; c < 3; ++c)
            e[c] = MP_Select4(enhance, k * px.c[c], px.c[c]);
    }
};

const SEnhanceKernel kColorEnhance = {
    4,     // combo row
    MP_ENHANCE_GEOMETRY_ROW,
    true,  // Gaussian window
    false, // weight rows and tables in T bands
    fillSlotsColorEnhance, tablesColorEnhance, EnhanceFullWorker<ColorEnhance>, EnhanceFastWorker<ColorEnhance>,
};
} // namespace

int MP_calcPixelColorEnhance(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                             MP_Params *params)
{
    return MP_runEnhanceKernel(kColorEnhance, width, height, source, destination, params);
}
