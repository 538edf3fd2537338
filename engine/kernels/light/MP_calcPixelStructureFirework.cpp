// Firework: a firework texture (8-bit slots 720..737) placed with every
// sample displaced by a seeded random amount, so the sparks scatter; added
// with a power-curve composite, then twice more after ever wider blurs of the
// sparks. Rows: 0 Typ, 1 Größe, 2 Winkel, 3 Intensität, 4 Farbton,
// 5 Sättigung, 6 Zufall, 7 position, 8 combo, 9 geometry.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/structure/StructureFrame.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Sampling.h"

#include <cstring>

namespace
{
constexpr int kStructureFireworkGeometryRow = MP_STRUCTURE_FIREWORK_GEOMETRY_ROW;

// The displaced bilinear texture sample of every box pixel whose position
// and displaced position lie strictly inside the texture; others stay black.
void MP_calcPixelStructureFirework_Place(MP_Job job)
{
    const StructureBlock &b = job.blockAs<StructureBlock>();
    const int tw = b.layerTextureWidth, th = b.layerTextureHeight;
    const float boxWidth = (float)b.boxRight - (float)b.boxLeft;
    const float boxHeight = (float)b.boxBottom - (float)b.boxTop;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const float v0 = ((float)y - (float)b.boxTop) * (float)th / boxHeight;
        if (!(v0 > 0.0f && v0 < (float)(th - 1)))
            continue;
        uint16_t *out = b.target + (size_t)y * (size_t)b.width * 3;
        for (int x = b.clipLeft; x < b.clipRight; ++x) {
            const float u0 = ((float)x - (float)b.boxLeft) * (float)tw / boxWidth;
            if (!(u0 > 0.0f && u0 < (float)(tw - 1)))
                continue;
            uint16_t shift[2];
            MP_tex2D16intBilinear2(u0, v0, tw, th, b.jitterMap, shift);
            const float u = u0 + (float)shift[0] / 32767.0f * 10.0f - 5.0f;
            const float v = v0 + (float)shift[1] / 32767.0f * 10.0f - 5.0f;
            if (!(u > 0.0f && u < (float)(tw - 1) && v > 0.0f && v < (float)(th - 1)))
                continue;
            MP_tex2D16intBilinearShort(u, v, tw, th, b.layerTexture, out + 3 * (size_t)x);
        }
    }
}

// The tinted spark e' = e intensity: min(1, e' power(s) + (1 - e') s + e').
void fireworkPixel(const MP_Job &job, int x, int y, const float *s, float *out)
{
    const StructureBlock &b = job.blockAs<StructureBlock>();
    float light[3], e[3];
    MP_OpReadExact(b.effect + ((size_t)y * (size_t)b.width + (size_t)x) * 3, light);
    MP_StructureTint(light, b.hueShift, b.saturationShift, true, e);
    for (int c = 0; c < 3; ++c)
        out[c] = MP_StructureLightChannel(s[c], e[c] * b.intensity, 1.0f, MP_SharedLut[MP_OpLutIndexOf(s[c])]);
}

void MP_calcPixelStructureFirework_Rows(MP_Job job)
{
    MP_OpPixelRows(job, fireworkPixel);
}

void MP_calcPixelStructureFirework_RowsBlend(MP_Job job)
{
    MP_OpPixelRowsBlend(job, kStructureFireworkGeometryRow, fireworkPixel);
}

// The sparks' rows top .. end - 1 widened by `radius` and blurred in place.
bool blurSparks(uint16_t *layer, int width, int height, int radius, int &top, int &end)
{
    top = top - radius > 0 ? top - radius : 0;
    end = end + radius < height ? end + radius : height;
    if (radius <= 0 || end <= top)
        return true;
    uint16_t *rows = layer + (size_t)top * (size_t)width * 3;
    return MP_MT_BlurRGB16(radius, 3, width, end - top, rows, rows, 6, 6) == MP_SUCCESS;
}
} // namespace

void MP_StructureFireworkJitter(uint16_t *map, int texels, int z)
{
    MP_SetRandomSeed(0x12345678);
    for (int k = 0; k < z; ++k) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed(a * 32768 + b);
    }
    for (int i = 0; i < texels; ++i) {
        for (int c = 0; c < 2; ++c) {
            const int m = MP_Random();
            const bool negative = (MP_Random() & 1) != 0;
            const int amount = (m & 0x3fff) * z / 1000;
            map[3 * i + c] = (uint16_t)((negative ? -amount : amount) + 16384);
        }
        map[3 * i + 2] = 0;
    }
}

int MP_calcPixelStructureFirework(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                  MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    MP_Params &p = *params;
    const int slot = MP_OpTypSlot(p, 0, 720, 737);
    if (MP_OpTextureTexels(slot, 3, 1, 1) == nullptr)
        return MP_OUTOFMEMORY;
    float savedGeometry[MP_MAX_PARAMETERSETS];
    std::memcpy(savedGeometry, p.p[kStructureFireworkGeometryRow], sizeof(savedGeometry));

    // Buffers first: nothing is written before all of them are here.
    const size_t imageBytes = (size_t)width * (size_t)height * 3 * sizeof(uint16_t);
    MP_WorkBlock workBlock, layer, jitter;
    SStructureTexture texture;
    if (!workBlock.acquire(imageBytes) || !layer.acquire(imageBytes) || !MP_StructureCopyTexture(slot, texture))
        return MP_OUTOFMEMORY;
    uint16_t *work = workBlock.as<uint16_t>();
    const int tw = texture.width, th = texture.height;
    if (!jitter.acquire((size_t)tw * (size_t)th * 3 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    // The shape turns clockwise by the displayed angle; a turn that could not
    // run would show it at the wrong angle: reported, never drawn.
    if (!MP_StructureRotateTexture(texture, 1.0f - p.p[2][0]))
        return MP_OUTOFMEMORY;

    StructureBlock b;
    b.width = width;
    b.height = height;
    const float intensity = p.p[3][0];
    b.powerExponent = intensity * 1.9f * 1.2f + 1.0f;
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunLutJobs(MP_JobPowerLut, job, MP_OpLutJobCount(false));
    b.target = layer.as<uint16_t>();
    MP_StructureClearTarget(b, job);

    const int z = MP_TruncToInt(MP_OpSliderFraction(p, 6) * 1000.0f);
    MP_StructureFireworkJitter(jitter.as<uint16_t>(), tw * th, z);

    // The box: 1 % .. 40 % of the larger image side wide.
    const float f = (float)(width > height ? width : height) * (0.39f * MP_OpSliderFraction(p, 1) + 0.01f) / (float)tw;
    const float px = p.p[7][0], py = p.p[7][1];
    b.boxLeft = MP_TruncToInt((float)width * px - (float)tw * 0.5f * f);
    b.boxRight = MP_TruncToInt((float)tw * 0.5f * f + (float)width * px);
    b.boxTop = MP_TruncToInt((float)height * py - (float)th * 0.5f * f);
    b.boxBottom = MP_TruncToInt((float)th * 0.5f * f + (float)height * py);
    MP_StructureClipColumns(b);
    b.layerTexture = texture.texels();
    b.layerTextureWidth = tw;
    b.layerTextureHeight = th;
    b.jitterMap = jitter.as<uint16_t>();
    int top = MP_ClampI(b.boxTop, 0, height);
    int end = MP_ClampI(b.boxBottom, 0, height);
    if (end > top && b.clipRight > b.clipLeft) {
        job.y_begin = top;
        MP_RunRowChunksDefault(MP_calcPixelStructureFirework_Place, job, end - top);
    }
    MP_ReportKernelProgress(0.25f);

    // Three passes: the sharp sparks with the user's layer method, then over
    // that result twice more, blurred ever wider, without one.
    b.intensity = 1.9f * intensity;
    b.hueShift = p.p[4][0] - 0.5f;
    b.saturationShift = 2.0f * p.p[5][0] - 1.0f;
    b.effect = layer.as<uint16_t>();
    b.target = work;
    const int shorter = width < height ? width : height;
    const float blurFraction[2] = {0.02f, 0.06f};
    const float progress[3] = {0.5f, 0.75f, 1.0f};
    SOpBands bands;
    for (int pass = 0; pass < 3; ++pass) {
        if (!MP_StructurePrepareGeometry(width, height, kStructureFireworkGeometryRow, savedGeometry, params))
            return MP_OUTOFMEMORY;
        MP_OpReadCombo(b, p, 8);
        if (pass > 0)
            b.layerMethod = 0;
        b.source = pass == 0 ? source : work;
        const MP_JobWorker worker =
            MP_OpNeedsBlend(b, p) ? MP_calcPixelStructureFirework_RowsBlend : MP_calcPixelStructureFirework_Rows;
        MP_Job rows;
        rows.params = params;
        rows.block = &b;
        MP_OpJoinBands(bands, MP_OpRunPasses(worker, rows, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS));
        if (pass < 2 &&
            !blurSparks(layer.as<uint16_t>(), width, height, MP_TruncToInt(blurFraction[pass] * (float)shorter), top, end))
            return MP_OUTOFMEMORY; // sharp sparks where a glow was asked for: reported, never drawn
        MP_ReportKernelProgress(progress[pass]);
    }
    MP_OpCopyResult(bands, work, destination, width, height);
    return MP_SUCCESS;
}
