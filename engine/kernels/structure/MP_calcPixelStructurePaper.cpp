// Paper structure: a paper texture (slots 18..24) tiled over the image as the
// cloth's. Its red and blue channels move the source sampling point across
// and down by (2 T.r - 1) D and -(2 T.b - 1) D; its green channel embosses
// each channel by (tint_c / strongest tint channel + 0.5) P T.g + 1 - P, so
// the tint's strongest channel takes the most of the texture. Rows: 0 Typ,
// 1 Feinheit (s = 1..6), 2 Prägung (P; D = 30 P pixels), 3 Farbton colour,
// 4 combo, 5 geometry.
#include "engine/kernels/structure/StructureKernels.h"

#include "engine/kernels/structure/StructureRelief.h"
#include "engine/runtime/image/MP_Sampling.h"

namespace
{
inline void paperEffect(const ReliefBlock &b, int x, int y, float *e)
{
    const float tx = (float)x * b.kx - b.originX;
    const float ty = (float)y * b.ky - b.originY;
    float t[3];
    MP_tex2D8intBilinearSeemless(tx, ty, b.textureWidth, b.textureHeight, b.texture, t);
    float c[3];
    MP_tex2D16intBilinear((float)x + (2.0f * t[0] - 1.0f) * b.shift, (float)y - (2.0f * t[2] - 1.0f) * b.shift,
                          b.width, b.height, b.source, c);
    const float emboss = b.strength * t[1];
    const float keep = 1.0f - b.strength;
    e[0] = c[0] * (b.tint[0] * emboss + keep);
    e[1] = c[1] * (b.tint[1] * emboss + keep);
    e[2] = c[2] * (b.tint[2] * emboss + keep);
}

// A tint channel raised to at least 0.001 (a damaged record's NaN too).
float tintChannel(float v)
{
    return v > 0.001f ? v : 0.001f;
}
} // namespace

void MP_calcPixelStructurePaper_Rows(MP_Job job)
{
    MP_ReliefRows(job, paperEffect);
}

void MP_calcPixelStructurePaper_RowsBlend(MP_Job job)
{
    MP_ReliefRowsBlend(job, MP_STRUCTURE_PAPER_GEOMETRY_ROW, paperEffect);
}

int MP_calcPixelStructurePaper(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    const MP_Params &p = *params;
    ReliefBlock b;
    b.strength = MP_OpSliderFraction(p, 2);
    b.shift = b.strength * 30.0f * p.previewscalingfactor;
    const float tint[3] = {tintChannel(p.p[3][2]), tintChannel(p.p[3][3]), tintChannel(p.p[3][4])};
    const float strongest = tint[0] > tint[1] ? (tint[0] > tint[2] ? tint[0] : tint[2])
                                              : (tint[1] > tint[2] ? tint[1] : tint[2]);
    for (int c = 0; c < 3; ++c)
        b.tint[c] = tint[c] / strongest + 0.5f;

    SReliefRun run;
    run.slot = MP_OpTypSlot(p, 0, 18, 24);
    run.tiles = MP_OpSliderFraction(p, 1) * 5.0f + 1.0f;
    run.geometryRow = MP_STRUCTURE_PAPER_GEOMETRY_ROW;
    run.comboRow = 4;
    run.plain = MP_calcPixelStructurePaper_Rows;
    run.blended = MP_calcPixelStructurePaper_RowsBlend;
    return MP_StructureRunRelief(width, height, source, destination, params, b, run);
}
