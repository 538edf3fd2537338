// Artistic edge enhancer: finds the bilateral mean luminance a around each
// pixel, measures how the neighbourhood deviates from a with a strongly
// compressing power, and scales the colour by one plus that measure, which
// exaggerates local structure into a painted look.
// Rows: 0 radius fraction, 1 detail (difference power 0.501 - p * 0.5),
// 2 layer method and opacity %, 3 geometry sets.
#include "engine/kernels/enhance/EnhanceKernels.h"
#include "engine/kernels/enhance/EnhanceWorkers.h"

namespace
{
void fillSlotsArtworkEnhance(EnhanceJobBlock &b, const MP_Params &p)
{
    b.exponent = 0.5f - p.p[1][0] * 0.5f + 0.001f;
}

void tablesArtworkEnhance(MP_Job job)
{
    MP_fillEHReciprocal(job);
    MP_fillEHSignedPower(job, job.blockAs<EnhanceJobBlock>().exponent);
}

struct ArtworkEnhance
{
    template <bool> static void effect(const SEnhanceWindow &win, const SEnhancePixels &px, MP_Float4 *e)
    {
        // 1. Bilateral mean a, an integer luminance. Rounded, not truncated:
        // on a flat neighbourhood the single-precision mean lands just below
        // the level as often as on it, and a mean one step low would count
        // every neighbour as a deviation of about -1 at high detail (a grey
        // area would turn nearly black). A window without a sample in the
        // image has no mean: a = l0, and the deviation below is 0.
        MP_Float4 s1{}, w1{};
        const MP_Int4 centre = px.l0 + MP_EH_TABLE_CENTRE;
        MP_walkEHWindow(win, [&](MP_Int4 l1, MP_Float4 w) {
            const MP_Float4 omega = w * MP_Gather4(MP_EHReciprocalLut, centre - l1);
            s1 += MP_ToFloat4(l1) * omega;
            w1 += omega;
        });
        const MP_Int4 sampled = w1 > 0.0f;
        const MP_Float4 w1Safe = MP_Select4(sampled, w1, MP_Float4{} + 1.0f); // no 0/0 to convert
        const MP_Int4 mean = __builtin_convertvector(s1 / 65535.0f / w1Safe * 65535.0f + 0.5f, MP_Int4);
        const MP_Int4 a = MP_Select4(sampled, MP_Clamp4(mean, 0, 65535), px.l0);

        // 2. Deviation of the neighbourhood from a.
        MP_Float4 w2{}, s2{};
        MP_sumEHSignedDifferences(win, a + MP_EH_TABLE_CENTRE, w2, s2);
        const MP_Float4 delta = MP_Select4(w2 > 0.0f, s2 / w2, MP_Float4{});

        // 3. The colour scaled by 1 + delta.
        for (int c = 0; c < 3; ++c)
            e[c] = (1.0f + delta) * px.c[c];
    }
};

// The window weight scale 1 / r^2 puts every weight within exp(-2/65535) of 1:
// the window is in effect unweighted by distance and the range weights decide.
const SEnhanceKernel kArtworkEnhance = {
    2,     // combo row
    MP_ARTWORK_ENHANCE_GEOMETRY_ROW,
    false, // flat window
    false, // weight rows and tables in T bands
    fillSlotsArtworkEnhance, tablesArtworkEnhance, EnhanceFullWorker<ArtworkEnhance>, EnhanceFastWorker<ArtworkEnhance>,
};
} // namespace

int MP_calcPixelArtworkEnhance(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    return MP_runEnhanceKernel(kArtworkEnhance, width, height, source, destination, params);
}
