// What the relief structure operators share (cloth, linen, crack, stone,
// paper, metal, wave, puzzle): their operation block, the Lambert term of the
// lit reliefs, the driver run over a texture slot and the row loops that
// write the target (a scratch image, since the source sampling point moves
// with the texture and reads rows of other bands).
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

#include <cmath>
#include <cstdint>

struct ReliefBlock : MP_OpBlock
{
    const uint8_t *texture = nullptr;    // 8-bit RGB texels of the slot
    const uint16_t *texture16 = nullptr; // RGB16 texels (the rotated stone)
    int textureWidth = 0;
    int textureHeight = 0;
    float kx = 1.0f;       // texture pixels per image pixel
    float ky = 1.0f;
    float originX = 0.0f;  // texture position of image column and row 0 (negated)
    float originY = 0.0f;
    float offsetX = 0.0f;  // texture moved by these fractions of its size (stone)
    float offsetY = 0.0f;
    float strength = 0.0f; // P, or Q of the lit reliefs
    float shift = 0.0f;    // D, pixels
    float lightX = 0.0f;   // light vector (lightX, lightY, 1)
    float lightY = 0.0f;
    float rootStrength = 0.0f; // sqrt(Q) of the lit reliefs
    float lightGain = 0.0f;    // sqrt(Q / 0.4): the highlight at full light
    float tint[3] = {1.0f, 1.0f, 1.0f}; // paper: tint / its strongest channel + 0.5
    bool ownPixel = false; // the stone's direct path: every pixel reads only its own source
};

// Lambert term of the relief normal (a, b, c) and the light (lx, ly, 1): the
// cosine of their angle where it is positive, else 0.
inline float MP_StructureLambert(float a, float b, float c, float lx, float ly)
{
    const float n = a * lx + b * ly + c;
    if (!(n > 0.0f))
        return 0.0f;
    return n / std::sqrt((a * a + b * b + c * c) * (lx * lx + ly * ly + 1.0f));
}

// The material reliefs' step after the texture lookup: the source sampled
// at (x - d, y + d), d = (2g - 1) D (0 on the direct path), times the emboss
// 1 - P + gain P g, into e.
void MP_ReliefShiftEmboss(const ReliefBlock &b, int x, int y, float g, float gain, float *e);

// The lit reliefs' steps around the height h: from the texture sample t
// (0..1 per channel) the slopes nx = 8 - 16 t.r and ny = 8 - 16 t.b, the
// source c sampled at (x - nx Q D, y + ny Q D), and the Lambert term L of the
// normal (nx, ny, 1), returned.
float MP_ReliefSlopeSample(const ReliefBlock &b, int x, int y, const float *t, float *c);
// The lit reliefs' working values: Q = 0.4 Prägung (row embossRow), sqrt(Q),
// sqrt(Prägung), D = Unschärfe (row blurRow) times `pixels` times the
// preview scale, the light (p[lightRow][0] - 0.5, p[lightRow][1] - 0.5).
void MP_ReliefReadLit(ReliefBlock &b, const MP_Params &p, int embossRow, int blurRow, float pixels, int lightRow);
// ((1 - a) c + a) F into e, a = h sqrt(Q), F = 1 - Q + h Q + L^2 sqrt(Q / 0.4):
// the height pulls the colour toward white or black, the light adds a
// highlight.
inline void MP_ReliefLitColour(const ReliefBlock &b, const float *c, float h, float l, float *e)
{
    const float a = h * b.rootStrength;
    const float f = 1.0f - b.strength + h * b.strength + l * l * b.lightGain;
    for (int k = 0; k < 3; ++k)
        e[k] = ((1.0f - a) * c[k] + a) * f;
}

// Texture scale and origin of a texture centred on the image with `tiles`
// tiles across its shorter side: kx = textureWidth * tiles / min(width,
// height), origin = (width * 0.5 * kx + textureWidth * offsetX, height * 0.5 *
// ky + textureHeight * offsetY). Needs the block's width, height, texture size
// and offset.
void MP_StructureCentreTexture(ReliefBlock &block, float tiles);

// Plain or blended rows of a relief whose effect colour (0..1 per channel)
// comes from `effect`(block, x, y, out). Plain: clamped to 16 bits. Blended:
// the geometry opacity of `geometryRow` first (the source pixel where it is 0
// or less), then layer method, opacity and geometry blend with the source.
// Inline templates so that each kernel's effect is compiled into its loop.
template <class Effect> inline void MP_ReliefRows(const MP_Job &job, Effect effect)
{
    const ReliefBlock &b = job.blockAs<ReliefBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *out = b.target + (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x, out += 3) {
            float e[3];
            effect(b, x, y, e);
            out[0] = MP_OpToSample(e[0]);
            out[1] = MP_OpToSample(e[1]);
            out[2] = MP_OpToSample(e[2]);
        }
    }
}

template <class Effect> inline void MP_ReliefRowsBlend(const MP_Job &job, int geometryRow, Effect effect)
{
    const ReliefBlock &b = job.blockAs<ReliefBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            float o[3], e[3];
            MP_OpReadExact(b.source + row + 3 * (size_t)x, o);
            const float g = MP_OpGeometryOpacity(x, y, geometryRow, b, *job.params);
            if (g <= 0.0f) {
                MP_OpWriteBase(o, b.target + row + 3 * (size_t)x);
                continue;
            }
            effect(b, x, y, e);
            MP_OpBlendEffect(o, e, g, b, b.target + row + 3 * (size_t)x);
        }
    }
}

// How a relief driver runs once its block holds the working values.
struct SReliefRun
{
    int slot = -1;          // 8-bit RGB texture slot (-1: the block has its texture already)
    float tiles = 0.0f;     // > 0: texture centred, this many tiles across the shorter side
    float copies = 0.0f;    // > 0: this many copies across each image side from the top left
    int geometryRow = -1;
    int comboRow = -1;
    MP_JobWorker plain = nullptr;
    MP_JobWorker blended = nullptr;
    MP_JobWorker tableJob = nullptr; // over the 65536 table entries before the rows
    bool direct = false;    // rows written straight into the destination
};

// Looks up the slot's texels (MP_OUTOFMEMORY with nothing written when it is
// empty or not 8-bit RGB), places the texture, then the scratch run of the
// frame (MP_OpRunScratch): work image, geometry sets, worker choice, table,
// row passes with progress after every fourth, copy into the destination.
int MP_StructureRunRelief(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                          ReliefBlock &block, const SReliefRun &run);

// Relief worker of cloth, linen and crack, shared with their drivers: rows
// of the plain worker, and the blended worker (geometry row 5).
void MP_calcPixelStructureCloth_Rows(MP_Job job);
void MP_calcPixelStructureCloth_RowsBlend(MP_Job job);
void MP_calcPixelStructureLinen_Rows(MP_Job job);
// The workers of the other relief operators.
void MP_calcPixelStructureStone_Rows(MP_Job job);
void MP_calcPixelStructureStone_RowsBlend(MP_Job job);
void MP_calcPixelStructurePaper_Rows(MP_Job job);
void MP_calcPixelStructurePaper_RowsBlend(MP_Job job);
void MP_calcPixelStructureMetal_Rows(MP_Job job);
void MP_calcPixelStructureMetal_RowsBlend(MP_Job job);
void MP_calcPixelStructureWave_Rows(MP_Job job);
void MP_calcPixelStructureWave_RowsBlend(MP_Job job);
void MP_calcPixelStructurePuzzle_Rows(MP_Job job);
void MP_calcPixelStructurePuzzle_RowsBlend(MP_Job job);
// MP_SharedLut[i] = (i / 65535)^E * 1.2, E the block's powerExponent: the
// puzzle's light factor, 20 % above 1 where the light meets the surface.
void MP_calcPixelStructurePuzzle_Lut(MP_Job job);
// Cloth, linen and crack differ only in their first texture slot.
int MP_StructureRunCloth(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                         int firstSlot, MP_JobWorker plain);
