// Light overlay: a tinted texture (16-bit slots 110..139) added to the image
// as light under the mask spline, then the result stretched between its
// darkest and brightest luminance by the automatic black and white point
// (with its own table: the scratch buffer it would take may be in use).
// Rows: 0 Typ, 1 Intensität, 2 Farbton, 3 Sättigung, 4 position, 5 mask
// spline, 6 combo, 7 geometry.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/light/TextureOverlay.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/image/MP_Sampling.h"

#include <cstring>

namespace
{
struct LightBlock : StructureBlock
{
    const uint16_t *texels = nullptr; // RGB16 slot texture
};

// out = s + k intensity t per channel, at most 1; t the tinted texture.
inline void lightPixel(const MP_Job &job, int x, int y, const float *s, float *out, bool chromaFloor)
{
    const LightBlock &b = job.blockAs<LightBlock>();
    float tx, ty, texel[3], t[3];
    MP_OverlayHalfWindow(b, x, y, &tx, &ty);
    MP_tex2D16intBilinear(tx, ty, b.textureWidth, b.textureHeight, b.texels, texel);
    MP_StructureTint(texel, b.hueShift, b.saturationShift, chromaFloor, t);
    const float k = MP_CurveLut[MP_StructureMaskIndex(s, *job.params)];
    for (int c = 0; c < 3; ++c) {
        const float v = s[c] + k * b.intensity * t[c];
        out[c] = v < 1.0f ? v : 1.0f;
    }
}

void plainPixelStructureLight(const MP_Job &job, int x, int y, const float *s, float *out)
{
    lightPixel(job, x, y, s, out, false);
}

void blendPixelStructureLight(const MP_Job &job, int x, int y, const float *s, float *out)
{
    lightPixel(job, x, y, s, out, true);
}

void MP_calcPixelStructureLight_Rows(MP_Job job)
{
    MP_OpPixelRows(job, plainPixelStructureLight);
}

void MP_calcPixelStructureLight_RowsBlend(MP_Job job)
{
    MP_OpPixelRowsBlend(job, MP_STRUCTURE_LIGHT_GEOMETRY_ROW, blendPixelStructureLight);
}
} // namespace

int MP_calcPixelStructureLight(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_Params &p = *params;
    const int slot = MP_OpTypSlot(p, 0, 110, 139);
    const auto *texels = reinterpret_cast<const uint16_t *>(MP_OpTextureTexels(slot, 6, 1, 1));
    if (texels == nullptr)
        return MP_OUTOFMEMORY;

    // The geometry row as the caller gave it, for the follow-up stretch.
    float savedGeometry[MP_MAX_PARAMETERSETS];
    std::memcpy(savedGeometry, p.p[MP_STRUCTURE_LIGHT_GEOMETRY_ROW], sizeof(savedGeometry));

    LightBlock b;
    b.texels = texels;
    b.textureWidth = MP_GetTextureWidth(slot);
    b.textureHeight = MP_GetTextureHeight(slot);
    b.intensity = p.p[1][0];
    b.hueShift = p.p[2][0] - 0.5f;
    b.saturationShift = 2.0f * p.p[3][0] - 1.0f;
    b.positionX = p.p[4][0];
    b.positionY = p.p[4][1];

    // The lit image goes to a work image and reaches the destination only
    // through the stretch, so a stretch without its memory leaves the
    // destination as it was.
    const size_t imageValues = (size_t)width * (size_t)height * 3;
    MP_WorkBlock work, table;
    if (!work.acquire(imageValues * sizeof(uint16_t)) || !table.acquire(65536 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;

    SScratchRun run;
    run.geometryRow = MP_STRUCTURE_LIGHT_GEOMETRY_ROW;
    run.comboRow = 6;
    run.tableJob = MP_JobSplineLutRow5;
    run.tableJobs = MP_OpLutJobCount(false);
    run.plain = MP_calcPixelStructureLight_Rows;
    run.blended = MP_calcPixelStructureLight_RowsBlend;
    run.reportEvery = 4;
    run.direct = true;
    const int added = MP_OpRunScratch(width, height, source, work.as<uint16_t>(), params, b, run);
    if (added != MP_SUCCESS)
        return added;

    // The record becomes the stretch's: its combo in row 0 (the user's layer
    // method and opacity), its geometry in row 1; the caller's values are gone.
    const float method = p.p[6][0];
    const float opacityPercent = p.p[6][1];
    for (int row = 0; row <= 10; ++row)
        std::memset(p.p[row], 0, sizeof(p.p[row]));
    p.p[0][0] = method;
    p.p[0][1] = opacityPercent;
    std::memcpy(p.p[1], savedGeometry, sizeof(savedGeometry));
    MP_MT_GetMinMaxLuminance((float)width, (float)height, work.as<uint16_t>(), &p.lummin, &p.lummax);
    return MP_calcPixelautomaticbwpointWithTable(width, height, work.as<uint16_t>(), destination, params,
                                                 table.as<uint16_t>());
}
