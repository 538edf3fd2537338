// Projection: the photograph thrown onto a surface texture whose red channel
// is the surface brightness and whose green channel its depth. Deep parts
// pull the picture toward the centre and darken it by up to half; the
// exposure mixes the projected picture with the surface. Every pixel reads the
// source elsewhere, so the rows go into a work image first.
#include "engine/kernels/structure/StructureKernels.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/kernels/structure/StructureFrame.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Sampling.h"

#include <cmath>

namespace
{
struct ProjectionBlock : StructureBlock
{
    const uint8_t *surface = nullptr;
};

void projectionPixel(const MP_Job &job, int x, int y, const float *, float *out)
{
    const ProjectionBlock &b = job.blockAs<ProjectionBlock>();
    const float w = (float)b.width, h = (float)b.height;
    float rg[2];
    MP_tex2D8intBilinear2((float)b.textureWidth * (float)x / w, (float)b.textureHeight * (float)y / h,
                          b.textureWidth, b.textureHeight, b.surface, rg);
    // The source position (w u, h v) with u = (x / w - 0.5) z + 0.5, in
    // pixels: without the division by the width a flat surface (z = 1) maps
    // onto whole pixels exactly, not a rounding step beside them.
    const float z = 1.0f / (b.perspective + 1.0f + rg[1]);
    float sx = ((float)x - w * 0.5f) * z;
    float sy = ((float)y - h * 0.5f) * z;
    if (b.mirror > 0.5f) { // turned by 180 degrees
        sx = -sx;
        sy = -sy;
    }
    sx += w * 0.5f;
    sy += h * 0.5f;
    float picture[3] = {0.0f, 0.0f, 0.0f};
    if (sx >= 0.0f && sx < w && sy >= 0.0f && sy < h)
        MP_tex2D16intBilinear(sx, sy, b.width, b.height, b.source, picture);
    const float a = b.intensity;
    const float shade = (1.0f - rg[1]) * 0.5f + 0.5f;
    for (int c = 0; c < 3; ++c) {
        const float value = (picture[c] * a + (1.0f - a) * rg[0]) * shade;
        out[c] = value < 1.0f ? value : 1.0f;
    }
}

void MP_calcPixelStructureProjection_Rows(MP_Job job)
{
    MP_OpPixelRows(job, projectionPixel);
}

void MP_calcPixelStructureProjection_RowsBlend(MP_Job job)
{
    MP_OpPixelRowsBlend(job, MP_STRUCTURE_PROJECTION_GEOMETRY_ROW, projectionPixel);
}
} // namespace

int MP_calcPixelStructureProjection(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                    MP_Params *params)
{
    const MP_Params &p = *params;
    const int slot = MP_OpTypSlot(p, 0, 340, 345);
    ProjectionBlock b;
    b.surface = MP_OpTextureTexels(slot, 3, 1, 1);
    if (b.surface == nullptr)
        return MP_OUTOFMEMORY;
    b.textureWidth = MP_GetTextureWidth(slot);
    b.textureHeight = MP_GetTextureHeight(slot);
    b.intensity = 0.8f * MP_OpSliderFraction(p, 1) + 0.1f;
    b.perspective = 1.0f - std::sqrt(0.9f * MP_OpSliderFraction(p, 2) + 0.1f);
    b.mirror = MP_OpSliderFraction(p, 3);

    SScratchRun run;
    run.geometryRow = MP_STRUCTURE_PROJECTION_GEOMETRY_ROW;
    run.comboRow = MP_STRUCTURE_PROJECTION_COMBO_ROW;
    run.plain = MP_calcPixelStructureProjection_Rows;
    run.blended = MP_calcPixelStructureProjection_RowsBlend;
    run.reportEvery = 4;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
