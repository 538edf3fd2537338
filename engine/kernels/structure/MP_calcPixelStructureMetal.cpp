// Metal structure: a metal texture (slots 25..31) centred on the image, s
// tiles across its shorter side, read as a relief: red and blue are the
// slopes across and down (-8 .. 8, 128 level), green the height. The source
// is sampled along the slope, the height pulls the colour toward white or
// black, and a Lambert term of the light "Lichtquelle" adds a highlight of up
// to the square root of Prägung. Rows: 0 Typ, 1 Feinheit (s = 1..2.5),
// 2 Prägung (Q = 0.4 Prägung), 3 Unschärfe (D up to 16 pixels), 4 Lichtquelle,
// 5 combo, 6 geometry.
#include "engine/kernels/structure/StructureKernels.h"

#include "engine/kernels/structure/StructureRelief.h"
#include "engine/runtime/image/MP_Sampling.h"

namespace
{
inline void metalEffect(const ReliefBlock &b, int x, int y, float *e)
{
    float t[3];
    MP_tex2D8intBilinearSeemless((float)x * b.kx - b.originX, (float)y * b.ky - b.originY, b.textureWidth,
                                 b.textureHeight, b.texture, t);
    float c[3];
    const float l = MP_ReliefSlopeSample(b, x, y, t, c);
    MP_ReliefLitColour(b, c, 2.0f * t[1] - 1.0f, l, e);
}
} // namespace

void MP_calcPixelStructureMetal_Rows(MP_Job job)
{
    MP_ReliefRows(job, metalEffect);
}

void MP_calcPixelStructureMetal_RowsBlend(MP_Job job)
{
    MP_ReliefRowsBlend(job, MP_STRUCTURE_METAL_GEOMETRY_ROW, metalEffect);
}

int MP_calcPixelStructureMetal(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    const MP_Params &p = *params;
    ReliefBlock b;
    MP_ReliefReadLit(b, p, 2, 3, 16.0f, 4);

    SReliefRun run;
    run.slot = MP_OpTypSlot(p, 0, 25, 31);
    run.tiles = MP_OpSliderFraction(p, 1) * 1.5f + 1.0f;
    run.geometryRow = MP_STRUCTURE_METAL_GEOMETRY_ROW;
    run.comboRow = 5;
    run.plain = MP_calcPixelStructureMetal_Rows;
    run.blended = MP_calcPixelStructureMetal_RowsBlend;
    return MP_StructureRunRelief(width, height, source, destination, params, b, run);
}
