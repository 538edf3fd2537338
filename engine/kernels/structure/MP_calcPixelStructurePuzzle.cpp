// Puzzle structure: a jigsaw texture (slots 33..39) laid s times across each
// image side from the top left, its red and blue channels the slopes of a
// gentle relief (normal (T.r - 0.5, T.b - 0.5, 2)), lit by "Lichtquelle".
// Each pixel is multiplied by L^(4 P) * 1.2 from a table, L the Lambert
// term: no shift. Rows: 0 Typ, 1 Feinheit (s = 1..4), 2 Prägung (P),
// 3 Lichtquelle, 4 combo, 5 geometry.
#include "engine/kernels/structure/StructureKernels.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/structure/StructureRelief.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/image/MP_Sampling.h"

namespace
{
// The light factor of pixel (x, y) from the table.
inline float puzzleLight(const ReliefBlock &b, int x, int y)
{
    float t[3];
    MP_tex2D8intBilinearSeemless((float)x * b.kx, (float)y * b.ky, b.textureWidth, b.textureHeight, b.texture, t);
    const float l = MP_StructureLambert(t[0] - 0.5f, t[2] - 0.5f, 2.0f, b.lightX, b.lightY);
    return MP_SharedLut[MP_OpLutIndexOf(l)];
}

inline void puzzleEffect(const ReliefBlock &b, int x, int y, float *e)
{
    const float light = puzzleLight(b, x, y);
    float o[3];
    MP_OpReadExact(b.source + ((size_t)y * (size_t)b.width + (size_t)x) * 3, o);
    e[0] = light * o[0];
    e[1] = light * o[1];
    e[2] = light * o[2];
}
} // namespace

void MP_calcPixelStructurePuzzle_Lut(MP_Job job)
{
    MP_JobPowerLut(job);
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] *= 1.2f;
}

// The plain rows scale the 16-bit values themselves: min(B v, 65535).
void MP_calcPixelStructurePuzzle_Rows(MP_Job job)
{
    const ReliefBlock &b = job.blockAs<ReliefBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        const uint16_t *in = b.source + row;
        uint16_t *out = b.target + row;
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const float light = puzzleLight(b, x, y);
            out[0] = MP_OpToSample16(light * (float)in[0]);
            out[1] = MP_OpToSample16(light * (float)in[1]);
            out[2] = MP_OpToSample16(light * (float)in[2]);
        }
    }
}

void MP_calcPixelStructurePuzzle_RowsBlend(MP_Job job)
{
    MP_ReliefRowsBlend(job, MP_STRUCTURE_PUZZLE_GEOMETRY_ROW, puzzleEffect);
}

int MP_calcPixelStructurePuzzle(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                MP_Params *params)
{
    const MP_Params &p = *params;
    ReliefBlock b;
    b.powerExponent = 4.0f * MP_OpSliderFraction(p, 2);
    b.lightX = p.p[3][0] - 0.5f;
    b.lightY = p.p[3][1] - 0.5f;

    SReliefRun run;
    run.slot = MP_OpTypSlot(p, 0, 33, 39);
    run.copies = MP_OpSliderFraction(p, 1) * 3.0f + 1.0f;
    run.geometryRow = MP_STRUCTURE_PUZZLE_GEOMETRY_ROW;
    run.comboRow = 4;
    run.plain = MP_calcPixelStructurePuzzle_Rows;
    run.blended = MP_calcPixelStructurePuzzle_RowsBlend;
    run.tableJob = MP_calcPixelStructurePuzzle_Lut;
    return MP_StructureRunRelief(width, height, source, destination, params, b, run);
}
