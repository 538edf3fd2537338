// Film frame: the image multiplied by a film-frame texture stretched over the
// whole picture, mixed with the original by the intensity. Each pixel reads
// only its own position, so the rows are written straight into the
// destination.
#include "engine/kernels/structure/StructureKernels.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/kernels/structure/StructureFrame.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Sampling.h"

namespace
{
struct FilmframeBlock : StructureBlock
{
    const uint8_t *frame = nullptr;
};

// out = t s a + (1 - a) s, t the frame texel stretched to pixel (x, y).
inline void framePixel(const MP_Job &job, int x, int y, const float *s, float *out, float a)
{
    const FilmframeBlock &b = job.blockAs<FilmframeBlock>();
    float t[3];
    MP_tex2D8intBilinear((float)x * (float)b.textureWidth / (float)b.width,
                         (float)y * (float)b.textureHeight / (float)b.height, b.textureWidth, b.textureHeight,
                         b.frame, t);
    for (int c = 0; c < 3; ++c)
        out[c] = t[c] * s[c] * a + (1.0f - a) * s[c];
}

void plainPixel(const MP_Job &job, int x, int y, const float *s, float *out)
{
    const float i = job.blockAs<FilmframeBlock>().intensity;
    framePixel(job, x, y, s, out, i > 0.0f ? (i < 1.0f ? i : 1.0f) : 0.0f);
}

void blendedPixel(const MP_Job &job, int x, int y, const float *s, float *out)
{
    framePixel(job, x, y, s, out, job.blockAs<FilmframeBlock>().intensity);
    for (int c = 0; c < 3; ++c)
        out[c] = out[c] < 1.0f ? out[c] : 1.0f;
}

void MP_calcPixelStructureFilmframe_Rows(MP_Job job)
{
    MP_OpPixelRows(job, plainPixel);
}

void MP_calcPixelStructureFilmframe_RowsBlend(MP_Job job)
{
    MP_OpPixelRowsBlend(job, MP_STRUCTURE_FILMFRAME_GEOMETRY_ROW, blendedPixel);
}
} // namespace

int MP_calcPixelStructureFilmframe(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                   MP_Params *params)
{
    const MP_Params &p = *params;
    const int slot = MP_OpTypSlot(p, 0, 300, 329);
    FilmframeBlock b;
    b.frame = MP_OpTextureTexels(slot, 3, 1, 1);
    if (b.frame == nullptr)
        return MP_OUTOFMEMORY;
    b.textureWidth = MP_GetTextureWidth(slot);
    b.textureHeight = MP_GetTextureHeight(slot);
    b.intensity = p.p[1][0] == p.p[1][0] ? p.p[1][0] : 0.0f; // NaN: no effect

    SScratchRun run;
    run.geometryRow = MP_STRUCTURE_FILMFRAME_GEOMETRY_ROW;
    run.comboRow = MP_STRUCTURE_FILMFRAME_COMBO_ROW;
    run.plain = MP_calcPixelStructureFilmframe_Rows;
    run.blended = MP_calcPixelStructureFilmframe_RowsBlend;
    run.reportEvery = 4;
    run.direct = true;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
