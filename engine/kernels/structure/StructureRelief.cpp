/*
 * Gives the relief operators their source sampling, their slider readings and the set-up of a run.
 * A driver fills a ReliefBlock and an SReliefRun, and the run function adds texels, image size and
 * texture scale before handing both to the scratch run. The row workers then call the sampling
 * helpers per pixel and only read the block, so its values must be complete before the rows start.
 */
#include "engine/kernels/structure/StructureRelief.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Sampling.h"

#include <cmath>

void MP_ReliefShiftEmboss(const ReliefBlock &b, int x, int y, float g, float gain, float *e)
{
    float c[3];
    if (b.ownPixel) {
        // The pixel itself, read alone: a bilinear fetch at a whole position
        // gives the same value but also reads the right and lower neighbours
        // (at weight 0), which another band may be writing in place.
        const uint16_t *own = b.source + ((size_t)y * b.width + x) * 3;
        c[0] = (float)own[0] * MP_FROM16;
        c[1] = (float)own[1] * MP_FROM16;
        c[2] = (float)own[2] * MP_FROM16;
    } else {
        const float d = (2.0f * g - 1.0f) * b.shift;
        MP_tex2D16intBilinear((float)x - d, (float)y + d, b.width, b.height, b.source, c);
    }
    // With gain 2, a mid-grey texel (g = 0.5) gives 1 - P + P = 1 and leaves the brightness alone;
    // darker texels darken, lighter ones brighten.
    const float f = 1.0f - b.strength + gain * b.strength * g;
    e[0] = c[0] * f;
    e[1] = c[1] * f;
    e[2] = c[2] * f;
}

float MP_ReliefSlopeSample(const ReliefBlock &b, int x, int y, const float *t, float *c)
{
    // A channel at 0.5 is flat (slope 0); 0 and 1 give the extremes 8 and -8.
    const float nx = 8.0f - 16.0f * t[0];
    const float ny = 8.0f - 16.0f * t[2];
    // The slope multiplies this reach: D = 10 and Q = 0.4 give 4, so a slope of 8 moves the sample
    // 32 pixels.
    const float reach = b.shift * b.strength;
    MP_tex2D16intBilinear((float)x - nx * reach, (float)y + ny * reach, b.width, b.height, b.source, c);
    return MP_StructureLambert(nx, ny, 1.0f, b.lightX, b.lightY);
}

void MP_ReliefReadLit(ReliefBlock &b, const MP_Params &p, int embossRow, int blurRow, float pixels, int lightRow)
{
    const float emboss = MP_OpSliderFraction(p, embossRow);
    b.strength = emboss * 0.4f;
    b.rootStrength = std::sqrt(b.strength);
    b.lightGain = std::sqrt(emboss);
    b.shift = MP_OpSliderFraction(p, blurRow) * pixels * p.previewscalingfactor;
    b.lightX = p.p[lightRow][0] - 0.5f;
    b.lightY = p.p[lightRow][1] - 0.5f;
}

void MP_StructureCentreTexture(ReliefBlock &block, float tiles)
{
    // One divisor for both axes keeps texels square on the image: 3000 x 2000 with 4 tiles of a
    // 512-texel texture gives kx = 512 * 4 / 2000 = 1.024.
    const float m = (float)(block.width < block.height ? block.width : block.height);
    block.kx = (float)block.textureWidth * tiles / m;
    block.ky = (float)block.textureHeight * tiles / m;
    block.originX = (float)block.width * 0.5f * block.kx + (float)block.textureWidth * block.offsetX;
    block.originY = (float)block.height * 0.5f * block.ky + (float)block.textureHeight * block.offsetY;
}

int MP_StructureRunRelief(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                          ReliefBlock &block, const SReliefRun &run)
{
    // With a negative slot the driver must have set texels and texture size itself, as the scales
    // below are computed from that size.
    if (run.slot >= 0) {
        block.texture = MP_OpTextureTexels(run.slot, 3, 1, 1);
        if (block.texture == nullptr)
            return MP_OUTOFMEMORY;
        block.textureWidth = MP_GetTextureWidth(run.slot);
        block.textureHeight = MP_GetTextureHeight(run.slot);
    }
    block.width = width;
    block.height = height;
    if (run.tiles > 0.0f && width > 0 && height > 0)
        MP_StructureCentreTexture(block, run.tiles);
    // Comes second, so it replaces the centred scale and origin if both are set. Each axis has its
    // own divisor, which stretches the texture to the image's proportions.
    if (run.copies > 0.0f && width > 0 && height > 0) {
        block.kx = run.copies * (float)block.textureWidth / (float)width;
        block.ky = run.copies * (float)block.textureHeight / (float)height;
        block.originX = block.originY = 0.0f;
    }

    SScratchRun scratch;
    scratch.geometryRow = run.geometryRow;
    scratch.comboRow = run.comboRow;
    scratch.tableJob = run.tableJob;
    scratch.tableJobs = run.tableJob != nullptr ? MP_OpLutJobCount(false) : 0;
    scratch.plain = run.plain;
    scratch.blended = run.blended;
    scratch.reportEvery = 4;
    // Independent of the block's ownPixel: when source and destination are one buffer, a direct
    // run needs an effect that reads no neighbouring pixels.
    scratch.direct = run.direct;
    return MP_OpRunScratch(width, height, source, destination, params, block, scratch);
}
