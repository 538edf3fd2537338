// Double exposure: a texture (8-bit slots 280..291), or with the first slot
// the image itself shrunk into that slot, laid over the image as a second
// exposure with its own contrast and saturation, under the mask spline.
// Rows: 0 Typ, 1 Intensität, 2 Kontrast, 3 Sättigung, 4 position, 5 mask
// spline, 6 combo, 7 geometry.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/light/TextureOverlay.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/runtime/image/MP_Sampling.h"

namespace
{
struct DoubleBlock : StructureBlock
{
    const uint8_t *texels = nullptr; // 8-bit RGB texture
};

// Second exposure v = (1 - a) s + ((t - 0.5) contrast + 0.5) a per channel,
// masked: (1 - k) s + k v. The plain job limits v to 0..1 first; the blended
// one leaves that to the layer blend.
inline void doublePixel(const MP_Job &job, int x, int y, const float *s, float *out, bool clampExposure)
{
    const DoubleBlock &b = job.blockAs<DoubleBlock>();
    float tx, ty, texel[3], t[3];
    MP_OverlayHalfWindow(b, x, y, &tx, &ty);
    MP_tex2D8intBilinear(tx, ty, b.textureWidth, b.textureHeight, b.texels, texel);
    MP_OverlayTint(texel, 0.0f, b.saturationShift, t);
    const float k = MP_CurveLut[MP_StructureMaskIndex(s, *job.params)];
    const float a = b.intensity;
    for (int c = 0; c < 3; ++c) {
        float v = (1.0f - a) * s[c] + ((t[c] - 0.5f) * b.contrast + 0.5f) * a;
        if (clampExposure)
            v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
        const float o = (1.0f - k) * s[c] + k * v;
        out[c] = o < 1.0f ? o : 1.0f;
    }
}

void plainPixelStructureDouble(const MP_Job &job, int x, int y, const float *s, float *out)
{
    doublePixel(job, x, y, s, out, true);
}

void blendPixelStructureDouble(const MP_Job &job, int x, int y, const float *s, float *out)
{
    doublePixel(job, x, y, s, out, false);
}

void MP_calcPixelStructureDouble_Rows(MP_Job job)
{
    MP_OpPixelRows(job, plainPixelStructureDouble);
}

void MP_calcPixelStructureDouble_RowsBlend(MP_Job job)
{
    MP_OpPixelRowsBlend(job, MP_STRUCTURE_DOUBLE_GEOMETRY_ROW, blendPixelStructureDouble);
}
} // namespace

int MP_calcPixelStructureDouble(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    const int slot = MP_OpTypSlot(p, 0, 280, 291);
    if (MP_OpTextureTexels(slot, 3, 1, 1) == nullptr)
        return MP_OUTOFMEMORY;
    const int textureWidth = MP_GetTextureWidth(slot);
    const int textureHeight = MP_GetTextureHeight(slot);
    MP_WorkBlock resized;
    if (!resized.acquire((size_t)textureWidth * (size_t)textureHeight * 3 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;

    // The first slot shows the image itself: the whole image resampled to the
    // texture's size, kept in the slot (high bytes) for later calls.
    if (slot == 280) {
        uint16_t *buffer = resized.as<uint16_t>();
        if (!MP_MT_Resize(textureWidth, textureHeight, textureWidth, width, height, 0.0f, 0.0f, (float)width,
                          (float)height, source, buffer))
            return MP_OUTOFMEMORY;
        uint8_t *texels = MP_GetTextureData(slot);
        const size_t values = (size_t)textureWidth * (size_t)textureHeight * 3;
        for (size_t i = 0; i < values; ++i)
            texels[i] = (uint8_t)(buffer[i] >> 8);
    }

    DoubleBlock b;
    b.texels = MP_OpTextureTexels(slot, 3, 1, 1);
    b.textureWidth = textureWidth;
    b.textureHeight = textureHeight;
    b.intensity = 0.75f * p.p[1][0];
    b.contrast = 2.0f * p.p[2][0];
    b.saturationShift = 2.0f * p.p[3][0] - 1.0f;
    b.positionX = p.p[4][0];
    b.positionY = p.p[4][1];

    SScratchRun run;
    run.geometryRow = MP_STRUCTURE_DOUBLE_GEOMETRY_ROW;
    run.comboRow = 6;
    run.tableJob = MP_JobSplineLutRow5;
    run.tableJobs = MP_OpLutJobCount(true);
    run.plain = MP_calcPixelStructureDouble_Rows;
    run.blended = MP_calcPixelStructureDouble_RowsBlend;
    run.reportEvery = 4;
    run.direct = true;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
