// Spot light: a spot texture (8-bit slots 740..763) through a contrast curve
// onto a fixed square canvas, turned, scaled into a square box at the chosen
// position and added to the image in the light colour. Rows: 0 Typ, 1 Größe,
// 2 Winkel, 3 Intensität, 4 Schärfe, 5 position, 6 light colour (red, green,
// blue in elements 2..4), 7 combo, 8 geometry.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/kernels/structure/StructureFrame.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_PolarWarp.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kStructureSpotGeometryRow = MP_STRUCTURE_SPOT_GEOMETRY_ROW;
// The canvas leaves a black margin round a 1024-texel spot, room for its turn.
constexpr int kCanvas = 1174;
constexpr int kCanvasCorner = 1099;

float unitColour(float c)
{
    return c > 0.0f ? (c < 1.0f ? c : 1.0f) : 0.0f;
}

// MP_SharedIntLut[i] = trunc((i / 65535)^sharpnessExponent * 65535).
void MP_calcPixelStructureSpot_Lut(MP_Job job)
{
    const StructureBlock &b = job.blockAs<StructureBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedIntLut[i] = (int32_t)(std::pow((float)i / 65535.0f, b.sharpnessExponent) * 65535.0f);
}

// out = min(65535, s + (((m layer) >> 15) l) >> 15) in 15-bit fixed point:
// the light only adds.
void MP_calcPixelStructureSpot_Rows(MP_Job job)
{
    const StructureBlock &b = job.blockAs<StructureBlock>();
    const int l = (int)(b.intensity * 32767.0f);
    int m[3];
    for (int c = 0; c < 3; ++c)
        m[c] = (int)(b.lightRgb[c] * 32767.0f);
    const size_t rowValues = (size_t)b.width * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *s = b.source + (size_t)y * rowValues;
        const uint16_t *e = b.effect + (size_t)y * rowValues;
        uint16_t *out = b.target + (size_t)y * rowValues;
        for (size_t i = 0; i < rowValues; i += 3)
            for (int c = 0; c < 3; ++c) {
                const int add = (((m[c] * (int)e[i + c]) >> 15) * l) >> 15;
                const int v = (int)s[i + c] + add;
                out[i + c] = (uint16_t)(v < 65535 ? v : 65535);
            }
    }
}

void spotPixel(const MP_Job &job, int x, int y, const float *s, float *out)
{
    const StructureBlock &b = job.blockAs<StructureBlock>();
    const uint16_t *e = b.effect + ((size_t)y * (size_t)b.width + (size_t)x) * 3;
    for (int c = 0; c < 3; ++c) {
        const float v = (float)e[c] / 65535.0f * b.lightRgb[c] * b.intensity + s[c];
        out[c] = v < 1.0f ? v : 1.0f;
    }
}

void MP_calcPixelStructureSpot_RowsBlend(MP_Job job)
{
    MP_OpPixelRowsBlend(job, kStructureSpotGeometryRow, spotPixel);
}

// The texture through the curve into the canvas, its lower right corner at
// (1099, 1099); a texture larger than that is clipped to the canvas.
void fillCanvas(uint16_t *canvas, const uint8_t *texels, int textureWidth, int textureHeight)
{
    std::memset(canvas, 0, (size_t)kCanvas * kCanvas * 3 * sizeof(uint16_t));
    const int left = kCanvasCorner - textureWidth;
    const int top = kCanvasCorner - textureHeight;
    for (int y = top < 0 ? -top : 0; y < textureHeight; ++y) {
        const uint8_t *in = texels + (size_t)y * (size_t)textureWidth * 3;
        uint16_t *out = canvas + ((size_t)(y + top) * kCanvas + (size_t)left) * 3;
        for (int x = left < 0 ? -left : 0; x < textureWidth; ++x)
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = (uint16_t)(MP_SharedIntLut[in[3 * x + c] * 256] & 0xFFFF);
    }
}
} // namespace

int MP_calcPixelStructureSpot(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                              MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    MP_Params &p = *params;
    const int slot = MP_OpTypSlot(p, 0, 740, 763);
    const uint8_t *texels = MP_OpTextureTexels(slot, 3, 1, 1);
    if (texels == nullptr)
        return MP_OUTOFMEMORY;

    StructureBlock b;
    b.width = width;
    b.height = height;
    const float size = MP_OpSliderFraction(p, 1);
    const float angle = p.p[2][0];
    b.intensity = std::pow(MP_OpSliderFraction(p, 3), 0.8f);
    b.sharpnessExponent = 3.0f * std::pow(MP_OpSliderFraction(p, 4), 0.75f) + 1.0f;
    b.positionX = p.p[5][0];
    b.positionY = p.p[5][1];
    for (int c = 0; c < 3; ++c)
        b.lightRgb[c] = unitColour(p.p[6][2 + c]);
    float savedGeometry[MP_MAX_PARAMETERSETS];
    std::memcpy(savedGeometry, p.p[kStructureSpotGeometryRow], sizeof(savedGeometry));

    // Buffers first: nothing is written before all of them are here.
    const size_t imageBytes = (size_t)width * (size_t)height * 3 * sizeof(uint16_t);
    MP_WorkBlock workBlock, layer, canvas;
    if (!workBlock.acquire(imageBytes) || !layer.acquire(imageBytes) ||
        !canvas.acquire((size_t)kCanvas * kCanvas * 3 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    uint16_t *work = workBlock.as<uint16_t>();

    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunLutJobs(MP_calcPixelStructureSpot_Lut, job, MP_OpLutJobCount(false));
    fillCanvas(canvas.as<uint16_t>(), texels, MP_GetTextureWidth(slot), MP_GetTextureHeight(slot));
    // The spot turns by 45° less the displayed angle; a turn that could not
    // run would show it at the wrong angle: reported, never drawn.
    if (MP_MT_PolarWarp(kCanvas, kCanvas, canvas.as<uint16_t>(), canvas.as<uint16_t>(), angle - 0.125f, 0.5f, 0.0f,
                        0.5f, 0.5f, 0) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // The square box: 1 % .. 300 % of the larger image side.
    b.target = layer.as<uint16_t>();
    MP_StructureClearTarget(b, job);
    const float d = (float)(width > height ? width : height) * (2.99f * size + 0.01f) / (float)kCanvas * 587.0f;
    b.boxLeft = MP_TruncToInt((float)width * b.positionX - d);
    b.boxRight = MP_TruncToInt((float)width * b.positionX + d);
    b.boxTop = MP_TruncToInt((float)height * b.positionY - d);
    b.boxBottom = MP_TruncToInt((float)height * b.positionY + d);
    MP_StructureClipColumns(b);
    b.layerTexture = canvas.as<uint16_t>();
    b.layerTextureWidth = b.layerTextureHeight = kCanvas;
    MP_StructurePlaceTexture(b, job, false);
    MP_ReportKernelProgress(0.4f);

    if (!MP_StructurePrepareGeometry(width, height, kStructureSpotGeometryRow, savedGeometry, params))
        return MP_OUTOFMEMORY;
    MP_OpReadCombo(b, p, 7);
    const MP_JobWorker worker =
        MP_OpNeedsBlend(b, p) ? MP_calcPixelStructureSpot_RowsBlend : MP_calcPixelStructureSpot_Rows;
    b.source = source;
    b.target = work;
    b.effect = layer.as<uint16_t>();
    const SOpBands bands = MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);
    MP_ReportKernelProgress(0.9f);
    MP_OpCopyResult(bands, work, destination, width, height);
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
