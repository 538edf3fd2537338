/*
 * Reads the lens settings from the parameter rows before the drawing and lays the lit result over
 * the saved source after it. Positions are scaled by the block's image size, which must therefore
 * be set first.
 */
#include "engine/kernels/light/LensLight.h"

#include "engine/kernels/common/MP_CompositeRows.h"

#include <cmath>

namespace
{
float limitedLensLight(float v, float lo, float hi)
{
    // NaN would fail both comparisons below and pass through; it becomes 0, or the limit nearest 0
    // if the range excludes 0.
    if (!(v == v))
        return lo > 0.0f ? lo : (hi < 0.0f ? hi : 0.0f);
    return v < lo ? lo : (v > hi ? hi : v);
}
} // namespace

void MP_LensReadSettings(MP_LensBlock &b, const MP_Params &p)
{
    b.intensity = MP_OpSliderFraction(p, 0);
    b.size = MP_OpSliderFraction(p, 1);
    // Slider 0 gives 0.4, the middle 2 (a plain ellipse) and 1 gives 3.6.
    b.exponent = ((MP_OpSliderFraction(p, 2) - 0.5f) * 0.8f + 0.5f) * 4.0f;
    b.streaks = MP_OpSliderFraction(p, 3);
    b.strength = MP_OpSliderFraction(p, 4);
    b.lx = limitedLensLight(p.p[5][0], -1.0f, 2.0f) * (float)b.width;
    b.ly = limitedLensLight(p.p[5][1], -1.0f, 2.0f) * (float)b.height;
    // The added 0.001 keeps the length above zero: black yields three equal weights of about
    // 0.577.
    const float c[3] = {limitedLensLight(p.p[6][2], 0.0f, 1.0f) + 0.001f, limitedLensLight(p.p[6][3], 0.0f, 1.0f) + 0.001f,
                        limitedLensLight(p.p[6][4], 0.0f, 1.0f) + 0.001f};
    const float length = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    for (int k = 0; k < 3; ++k)
        b.n[k] = c[k] / length;
    MP_OpReadCombo(b, p, 7);
}

void MP_LensComposite(MP_LensBlock &b, const MP_Job &job, const uint16_t *scratch, const SOpBands &drawn)
{
    if (drawn.aborted)
        return;
    // The blend needs the unlit image as its base, and after in-place drawing only the copy still
    // holds it.
    b.source = scratch;
    b.effect = b.target;
    MP_OpRunPasses(MP_JobCompositeRow8, job, b.height, MP_OpRowPassCount(b.height), MP_OP_NO_PROGRESS);
}
