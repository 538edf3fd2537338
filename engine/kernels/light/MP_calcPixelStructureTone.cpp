// Tone overlay: the image coloured by a turned texture (16-bit slots
// 140..171) at the source's own brightness, with its shadows and highlights
// bleached toward middle grey, under the mask spline. Rows: 0 Typ,
// 1 Intensität, 2 Winkel, 3 Farbton, 4 Sättigung, 5 Schatten, 6 Lichter,
// 7 mask spline, 8 combo, 9 geometry.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/light/TextureOverlay.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_PolarWarp.h"
#include "engine/runtime/image/MP_Sampling.h"

#include <cmath>

namespace
{
struct ToneBlock : StructureBlock
{
    const uint16_t *texels = nullptr; // the turned RGB16 copy
};

// The texture's colour at the source luminance L, bleached, masked.
inline void tonePixel(const MP_Job &job, int x, int y, const float *s, float *out)
{
    const ToneBlock &b = job.blockAs<ToneBlock>();
    const MP_Params &p = *job.params;
    float tx, ty, texel[3], t[3];
    MP_OverlayCentredWindow(b, x, y, &tx, &ty);
    MP_tex2D16intBilinear(tx, ty, b.textureWidth, b.textureHeight, b.texels, texel);
    MP_OverlayTint(texel, b.hueShift, b.saturationShift, t);

    const float l = s[0] * p.lumr + s[1] * p.lumg + s[2] * p.lumb;
    for (int c = 0; c < 3; ++c)
        t[c] *= l;
    const float n = t[0] * p.lumr + t[1] * p.lumg + t[2] * p.lumb;
    const float i = b.intensity;
    const float g = n <= 0.0f ? i : i * l / n;
    float q[3];
    for (int c = 0; c < 3; ++c)
        q[c] = (1.0f - i) * s[c] + g * t[c];

    // Schatten and Lichter pull the luminance toward 0.5.
    const float yl = q[0] * p.lumr + q[1] * p.lumg + q[2] * p.lumb + 0.001f;
    const float bleach = yl < 0.5f ? b.shadowBleach : b.highlightBleach;
    const float f = ((1.0f - bleach) * yl + bleach * 0.5f) * 0.999f / yl;

    const float k = MP_CurveLut[MP_StructureMaskIndex(s, p)];
    for (int c = 0; c < 3; ++c) {
        const float v = k * (q[c] + 0.001f) * f + (1.0f - k) * s[c];
        out[c] = v < 1.0f ? v : 1.0f;
    }
}

void MP_calcPixelStructureTone_Rows(MP_Job job)
{
    MP_OpPixelRows(job, tonePixel);
}

void MP_calcPixelStructureTone_RowsBlend(MP_Job job)
{
    MP_OpPixelRowsBlend(job, MP_STRUCTURE_TONE_GEOMETRY_ROW, tonePixel);
}
} // namespace

float MP_StructureToneWindowScale(float angle)
{
    const float f = std::fmod(std::fabs(0.5f - angle), 0.25f);
    return 0.95f - (0.5f - std::fabs(0.5f - 4.0f * f)) * 0.85f;
}

int MP_calcPixelStructureTone(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                              MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    const int slot = MP_OpTypSlot(p, 0, 140, 171);
    const auto *texels = reinterpret_cast<const uint16_t *>(MP_OpTextureTexels(slot, 6, 1, 1));
    if (texels == nullptr)
        return MP_OUTOFMEMORY;
    const int textureWidth = MP_GetTextureWidth(slot);
    const int textureHeight = MP_GetTextureHeight(slot);
    MP_WorkBlock turned;
    if (!turned.acquire((size_t)textureWidth * (size_t)textureHeight * 3 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    // The slot stays as loaded; the turned copy is this call's. A copy the
    // warp could not fill would be garbage: reported, never drawn.
    const float angle = p.p[2][0];
    if (MP_MT_PolarWarp(textureWidth, textureHeight, texels, turned.as<uint16_t>(), 1.0f - angle, 0.5f, 0.0f,
                        0.5f, 0.5f, 0) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    ToneBlock b;
    b.texels = turned.as<uint16_t>();
    b.textureWidth = textureWidth;
    b.textureHeight = textureHeight;
    b.windowScale = MP_StructureToneWindowScale(angle);
    b.intensity = p.p[1][0];
    b.hueShift = p.p[3][0] - 0.5f;
    b.saturationShift = 2.0f * p.p[4][0] - 1.0f;
    b.shadowBleach = p.p[5][0];
    b.highlightBleach = p.p[6][0];

    SScratchRun run;
    run.geometryRow = MP_STRUCTURE_TONE_GEOMETRY_ROW;
    run.comboRow = 8;
    run.tableJob = MP_JobSplineLutRow7;
    run.tableJobs = MP_OpLutJobCount(false);
    run.plain = MP_calcPixelStructureTone_Rows;
    run.blended = MP_calcPixelStructureTone_RowsBlend;
    run.reportEvery = 4;
    run.direct = true;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
