// Cloth structure: a fabric texture (slots 4..10) tiled over the image, s
// tiles across its shorter side, centred. Its brightness g moves the source
// sampling point along the diagonal by (2g - 1) D, a refraction-like blur,
// and embosses the colour by 1 - P + 1.8 P g. Rows: 0 Typ, 1 Feinheit
// (s = 1..6), 2 Prägung (P), 3 Unschärfe (D up to 20 pixels), 4 combo,
// 5 geometry. Linen and crack run the same routine on their own slots.
#include "engine/kernels/structure/StructureKernels.h"

#include "engine/kernels/structure/StructureRelief.h"
#include "engine/runtime/image/MP_Sampling.h"

namespace
{
inline void clothEffect(const ReliefBlock &b, int x, int y, float *e)
{
    const float tx = (float)x * b.kx - b.originX;
    const float ty = (float)y * b.ky - b.originY;
    const float g = MP_tex2D8intBilinearGSeemless(tx, ty, b.textureWidth, b.textureHeight, b.texture);
    MP_ReliefShiftEmboss(b, x, y, g, 1.8f, e);
}
} // namespace

void MP_calcPixelStructureCloth_Rows(MP_Job job)
{
    MP_ReliefRows(job, clothEffect);
}

void MP_calcPixelStructureCloth_RowsBlend(MP_Job job)
{
    MP_ReliefRowsBlend(job, MP_STRUCTURE_CLOTH_GEOMETRY_ROW, clothEffect);
}

int MP_StructureRunCloth(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                         int firstSlot, MP_JobWorker plain)
{
    const MP_Params &p = *params;
    ReliefBlock b;
    b.strength = MP_OpSliderFraction(p, 2);
    b.shift = MP_OpSliderFraction(p, 3) * 20.0f * p.previewscalingfactor;

    SReliefRun run;
    run.slot = MP_OpTypSlot(p, 0, firstSlot, firstSlot + 6);
    run.tiles = MP_OpSliderFraction(p, 1) * 5.0f + 1.0f;
    run.geometryRow = MP_STRUCTURE_CLOTH_GEOMETRY_ROW;
    run.comboRow = 4;
    run.plain = plain;
    run.blended = MP_calcPixelStructureCloth_RowsBlend;
    return MP_StructureRunRelief(width, height, source, destination, params, b, run);
}

int MP_calcPixelStructureCloth(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    return MP_StructureRunCloth(width, height, source, destination, params, 4, MP_calcPixelStructureCloth_Rows);
}
