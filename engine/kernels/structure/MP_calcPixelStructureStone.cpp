// Stone structure: a stone texture (slots 200..227, 8-bit RGB) promoted to
// 16 bits and turned about its centre by "Winkel" with wrap-around, so the
// turned texture still tiles; one tile spans 2 M / s pixels (M the shorter
// image side), moved by "Position" by up to half a tile. Its green channel g
// moves the source sampling point along the diagonal by (2g - 1) D and
// embosses the colour by 1 - P + 2.5 P g. Rows: 0 Typ, 1 Feinheit (s = 1..4),
// 2 Prägung (P), 3 Unschärfe (D up to 20 pixels), 4 Winkel (0..180 degrees),
// 5 Position, 6 combo, 7 geometry.
//
// Below an Unschärfe of 0.001 (a shift under 0.02 pixels) the rows go
// straight into the destination without the scratch image; every pixel then
// reads its own source pixel unshifted, since a shifted sample would read
// neighbours that this or another band may already have written in place.
#include "engine/kernels/structure/StructureKernels.h"

#include "engine/kernels/structure/StructureFrame.h"
#include "engine/kernels/structure/StructureRelief.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/image/MP_PolarWarp.h"
#include "engine/runtime/image/MP_Sampling.h"

namespace
{
inline void stoneEffect(const ReliefBlock &b, int x, int y, float *e)
{
    const float tx = (float)x * b.kx - b.originX;
    const float ty = (float)y * b.ky - b.originY;
    const float g = MP_tex2D16intBilinearGSeemless(tx, ty, b.textureWidth, b.textureHeight, b.texture16);
    MP_ReliefShiftEmboss(b, x, y, g, 2.5f, e);
}
} // namespace

void MP_calcPixelStructureStone_Rows(MP_Job job)
{
    MP_ReliefRows(job, stoneEffect);
}

void MP_calcPixelStructureStone_RowsBlend(MP_Job job)
{
    MP_ReliefRowsBlend(job, MP_STRUCTURE_STONE_GEOMETRY_ROW, stoneEffect);
}

int MP_calcPixelStructureStone(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    const MP_Params &p = *params;
    // The texture's RGB16 copy, turned in place; it lives until the return,
    // a failure included.
    SStructureTexture texture;
    if (!MP_StructureCopyTexture(MP_OpTypSlot(p, 0, 200, 227), texture))
        return MP_OUTOFMEMORY;
    // Turn 0.5 leaves the texture as it is; Winkel adds up to half a turn.
    const float turn = MP_OpSliderFraction(p, 4) * 0.5f + 0.5f;
    if (MP_MT_PolarWarp(texture.width, texture.height, texture.copy.as<uint16_t>(), texture.copy.as<uint16_t>(),
                        turn, 0.5f, 0.0f, 0.5f, 0.5f, 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY; // the copy holds no defined texture: nothing is drawn from it

    ReliefBlock b;
    b.texture16 = texture.texels();
    b.textureWidth = texture.width;
    b.textureHeight = texture.height;
    b.strength = MP_OpSliderFraction(p, 2);
    const float blur = MP_OpSliderFraction(p, 3);
    b.shift = blur * 20.0f * p.previewscalingfactor;
    b.ownPixel = blur < 0.001f;
    b.offsetX = p.p[5][0] - 0.5f;
    b.offsetY = p.p[5][1] - 0.5f;

    SReliefRun run;
    run.tiles = (MP_OpSliderFraction(p, 1) * 3.0f + 1.0f) * 0.5f;
    run.geometryRow = MP_STRUCTURE_STONE_GEOMETRY_ROW;
    run.comboRow = 6;
    run.plain = MP_calcPixelStructureStone_Rows;
    run.blended = MP_calcPixelStructureStone_RowsBlend;
    run.direct = b.ownPixel;
    return MP_StructureRunRelief(width, height, source, destination, params, b, run);
}
