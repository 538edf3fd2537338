// Wave structure: one wave texture (slots 400..403) stretched over the whole
// image, read as a relief like the metal's: the source is sampled along the
// slope, the image's own brightness (not the texture's green) pulls the
// colour toward white or black, and the light "Lichtquelle" adds a
// highlight. Rows: 0 Typ, 1 Prägung (Q = 0.4 Prägung), 2 Unschärfe (D up to
// 256 pixels), 3 Lichtquelle, 4 combo, 5 geometry.
#include "engine/kernels/structure/StructureKernels.h"

#include "engine/kernels/structure/StructureRelief.h"
#include "engine/runtime/image/MP_Sampling.h"

namespace
{
inline void waveEffect(const ReliefBlock &b, int x, int y, float *e)
{
    float t[3];
    MP_tex2D8intBilinearSeemless((float)x * b.kx, (float)y * b.ky, b.textureWidth, b.textureHeight, b.texture, t);
    float c[3];
    const float l = MP_ReliefSlopeSample(b, x, y, t, c);
    // The image's own brightness is the height.
    MP_ReliefLitColour(b, c, (c[1] + c[0] + c[2]) * 0.33333f * 2.0f - 1.0f, l, e);
}
} // namespace

void MP_calcPixelStructureWave_Rows(MP_Job job)
{
    MP_ReliefRows(job, waveEffect);
}

void MP_calcPixelStructureWave_RowsBlend(MP_Job job)
{
    MP_ReliefRowsBlend(job, MP_STRUCTURE_WAVE_GEOMETRY_ROW, waveEffect);
}

int MP_calcPixelStructureWave(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                              MP_Params *params)
{
    const MP_Params &p = *params;
    ReliefBlock b;
    MP_ReliefReadLit(b, p, 1, 2, 256.0f, 3);

    SReliefRun run;
    run.slot = MP_OpTypSlot(p, 0, 400, 403);
    run.geometryRow = MP_STRUCTURE_WAVE_GEOMETRY_ROW;
    run.comboRow = 4;
    run.plain = MP_calcPixelStructureWave_Rows;
    run.blended = MP_calcPixelStructureWave_RowsBlend;
    run.copies = 1.0f; // one copy of the texture over the whole image
    return MP_StructureRunRelief(width, height, source, destination, params, b, run);
}
