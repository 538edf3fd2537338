// Texture vignette: the image darkened or brightened by the green channel of
// a vignette texture. The pixel position is bent by a power curve (Rundung)
// before it looks into a 75 % window of the texture that the position moves.
// Each pixel reads only its own position, so the rows are written straight
// into the destination.
#include "engine/kernels/structure/StructureKernels.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/structure/StructureFrame.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Sampling.h"

#include <cmath>

namespace
{
struct VignetteBlock : StructureBlock
{
    const uint8_t *vignette = nullptr;
};

// The factor 1 - d (1 - w) of pixel (x, y), w the texture's green there.
// The curve of the vertical coordinate is the same for a whole row.
inline float vignetteFactor(const VignetteBlock &b, int x, float bentY)
{
    const float a = ((float)x / (float)b.width - 0.5f) * 2.0f;
    const float bent = MP_SharedLut[MP_OpLutIndexOf(std::fabs(a))];
    const float bentX = a < 0.0f ? -bent : bent;
    const float tx = ((bentX * 0.5f + 0.5f) * 0.75f + (1.0f - b.positionX) * 0.25f) * (float)b.textureWidth;
    const float ty = ((bentY * 0.5f + 0.5f) * 0.75f + (1.0f - b.positionY) * 0.25f) * (float)b.textureHeight;
    const float w = (float)MP_tex2D8intBilinearG(tx, ty, b.textureWidth, b.textureHeight, b.vignette) / 65535.0f;
    return 1.0f - b.intensity * (1.0f - w);
}

inline float bentRow(const VignetteBlock &b, int y)
{
    const float v = ((float)y / (float)b.height - 0.5f) * 2.0f;
    const float bent = std::pow(std::fabs(v), b.curveExponent);
    return v < 0.0f ? -bent : bent;
}

void MP_calcPixelStructureVignette_Rows(MP_Job job)
{
    const VignetteBlock &b = job.blockAs<VignetteBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const float bentY = bentRow(b, y);
        const size_t row = (size_t)y * b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const float factor = vignetteFactor(b, x, bentY);
            for (int c = 0; c < 3; ++c) {
                const size_t at = row + 3 * (size_t)x + c;
                b.target[at] = MP_OpToSample16((float)b.source[at] * factor);
            }
        }
    }
}

void MP_calcPixelStructureVignette_RowsBlend(MP_Job job)
{
    const VignetteBlock &b = job.blockAs<VignetteBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const float bentY = bentRow(b, y);
        for (int x = 0; x < b.width; ++x) {
            const size_t at = ((size_t)y * b.width + x) * 3;
            float s[3], e[3];
            MP_OpReadExact(b.source + at, s);
            const float g = MP_OpGeometryOpacity(x, y, MP_STRUCTURE_VIGNETTE_GEOMETRY_ROW, b, p);
            if (g <= 0.0f) {
                MP_OpWriteBase(s, b.target + at);
                continue;
            }
            const float factor = vignetteFactor(b, x, bentY);
            for (int c = 0; c < 3; ++c) {
                const float v = s[c] * factor;
                e[c] = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
            }
            MP_OpBlendEffect(s, e, g, b, b.target + at);
        }
    }
}
} // namespace

int MP_calcPixelStructureVignette(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                  MP_Params *params)
{
    const MP_Params &p = *params;
    const int slot = MP_OpTypSlot(p, 0, 240, 260);
    VignetteBlock b;
    b.vignette = MP_OpTextureTexels(slot, 3, 1, 1);
    if (b.vignette == nullptr)
        return MP_OUTOFMEMORY;
    b.textureWidth = MP_GetTextureWidth(slot);
    b.textureHeight = MP_GetTextureHeight(slot);
    b.intensity = 4.0f * MP_OpSliderFraction(p, 1) - 2.0f;
    b.curveExponent = 1.0f + MP_OpSliderFraction(p, 2);
    b.powerExponent = b.curveExponent; // the horizontal curve as a table
    b.positionX = MP_StructurePosition(p, 3, 0);
    b.positionY = MP_StructurePosition(p, 3, 1);

    SScratchRun run;
    run.geometryRow = MP_STRUCTURE_VIGNETTE_GEOMETRY_ROW;
    run.comboRow = MP_STRUCTURE_VIGNETTE_COMBO_ROW;
    run.tableJob = MP_JobPowerLut;
    run.tableJobs = MP_OpLutJobCount(false);
    run.plain = MP_calcPixelStructureVignette_Rows;
    run.blended = MP_calcPixelStructureVignette_RowsBlend;
    run.reportEvery = 4;
    run.direct = true;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
