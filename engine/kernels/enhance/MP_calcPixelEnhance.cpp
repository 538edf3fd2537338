// Edge and detail enhancer: for every pixel a bilateral window on the
// luminance measures how far the pixel stands out from its neighbourhood (a
// weighted mean of signed square-rooted differences, delta), and the colour is
// pushed by that measure along itself (macro) and along its direction (micro).
// Rows: 0 radius fraction, 1 detail D, 2 micro share mu, 3 mask spline over
// the luminance, 4 layer method and opacity %, 5 geometry sets.
#include "engine/kernels/enhance/EnhanceKernels.h"
#include "engine/kernels/enhance/EnhanceWorkers.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kMaskRow = MP_ENHANCE_MASK_ROW;

void fillSlotsEnhance(EnhanceJobBlock &b, const MP_Params &p)
{
    b.detail = p.p[1][0];
    b.micro = p.p[2][0];
}

// Reciprocal and signed-root tables, and the mask curve in MP_CurveLut.
void tablesEnhance(MP_Job job)
{
    MP_fillEHReciprocal(job);
    MP_fillEHSignedPower(job, 0.5f);
    const float *m = job.params->p[kMaskRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5],
                       m[7], m[9], m[11]);
}

struct Enhance
{
    template <bool Full> static void effect(const SEnhanceWindow &win, const SEnhancePixels &px, MP_Float4 *e)
    {
        const EnhanceJobBlock &b = *win.b;
        MP_Float4 sw{}, s{};
        MP_sumEHSignedDifferences(win, px.l0 + MP_EH_TABLE_CENTRE, sw, s);
        // A window without a sample in the image (a small image against a
        // coarse grid) has no measure: delta 0 keeps the colour.
        const MP_Float4 delta = MP_Select4(sw > 0.0f, s / sw, MP_Float4{});
        const float D = b.detail, mu = b.micro;
        const MP_Float4 k =
            ((MP_TM_MIKRO_MUL * delta / (px.n + MP_EPSILON) + 1.0f) * mu + (MP_TM_MAKRO_MUL * delta + 1.0f) * (1.0f - mu)) *
                D +
            (1.0f - D);
        // The full worker finds the mask entry through the 0..1 luminance, one
        // entry lower for some levels.
        MP_Int4 index = px.l0;
        if (Full)
            index = MP_Clamp4(__builtin_convertvector(MP_ToFloat4(px.l0) * MP_FROM16 * 65535.0f, MP_Int4), 0, 65535);
        const MP_Float4 V = MP_Gather4(MP_CurveLut, index);
        const MP_Float4 gain = (1.0f - V) + V * k;
        for (int c = 0; c < 3; ++c)
            e[c] = gain * px.c[c];
    }
};

const SEnhanceKernel kEnhance = {
    4,    // combo row
    MP_ENHANCE_GEOMETRY_ROW,
    true, // Gaussian window
    true, // weight rows and tables in min(16, T) bands
    fillSlotsEnhance, tablesEnhance, EnhanceFullWorker<Enhance>, EnhanceFastWorker<Enhance>,
};
} // namespace

int MP_calcPixelEnhance(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    return MP_runEnhanceKernel(kEnhance, width, height, source, destination, params);
}

void MP_prepareEnhanceStyleRecord(MP_Params *record, float a, float b)
{
    MP_Params &p = *record;
    p.p[0][0] = 0.1f;
    MP_calcKernelWidths(MP_TruncToInt(50.0f * p.previewscalingfactor * p.unit_kernel_multiplier), record);
    p.p[1][0] = 0.1f * a + 0.5f * b;
    p.p[2][0] = a;
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(flat, flat + 12, p.p[kMaskRow]);
    p.p[4][0] = 0.0f;
    p.p[4][1] = 100.0f;
    std::memset(p.p[5], 0, sizeof p.p[5]);
}
