// Moon: renders a textured moon disc (texture slot 1), lit from the side the
// phase gives, with a glow around its lit side, into a moon image and adds
// that to the picture. Rows: 0 size, 1 phase (new moon at both ends, full in
// the middle), 2 intensity, 3 colour (white, yellow, red), 4 glow, 5 position,
// 6 layer combo, 7 geometry sets. In panorama mode the moon continues across
// the left and right edges.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kMoonGeometryRow = MP_MOON_GEOMETRY_ROW;
constexpr int kMoonComboRow = 6;

struct MoonBlock : MP_OpBlock
{
    uint16_t *moon = nullptr; // RGB16 moon image
    const uint8_t *texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    int mx = 0, my = 0;      // centre in pixels
    float R = 1.0f;          // disc radius
    int I = 1;               // disc rows and columns reach -I .. I - 1
    float R2 = 1.0f;         // glow radius
    int I2 = 1;
    float L[3] = {0.0f, 0.0f, 0.0f}; // light direction
    float L2 = 0.0f;                 // |L|^2
    float colour[3] = {1.0f, 1.0f, 1.0f};
    float P = 0.0f;          // glow strength by phase, 0 .. 1.5
    float glow = 0.0f;       // glow slider times 3
    bool panorama = false;
    float intensity = 0.0f;
};

// A position fraction: NaN reads as 0, far outside the picture it is limited
// so that the centre's cast stays defined.
float positionFractionMoon(float v)
{
    if (!(v == v))
        return 0.0f;
    return v < -1.0f ? -1.0f : (v > 2.0f ? 2.0f : v);
}

// Shading of the dome z = sqrt(1 - d) at (u, v) = (x, y) / radius: the
// cosine -(k / n) * z scaled to 0.01 .. 1 on the lit side (k < 0). False on
// the dark side and outside the radius.
bool shade(const MoonBlock &b, float u, float v, float &d, float &value)
{
    d = std::sqrt(u * u + v * v);
    if (!(d < 1.0f))
        return false;
    const float z = std::sqrt(1.0f - d);
    const float k = u * b.L[0] + v * b.L[1] + z * b.L[2];
    if (!(k < 0.0f))
        return false;
    const float n = std::sqrt((u * u + v * v + z * z) * b.L2);
    value = -(k / n) * z * 0.99f + 0.01f;
    return true;
}

void clearRowsMoon(MP_Job job)
{
    const MoonBlock &b = job.blockAs<MoonBlock>();
    const size_t rowValues = (size_t)b.width * 3;
    std::memset(b.moon + (size_t)job.y_begin * rowValues, 0,
                (size_t)(job.y_end - job.y_begin) * rowValues * sizeof(uint16_t));
}

// Rows -I .. I - 1 around the centre (job rows 0 .. 2I - 1): the textured,
// shaded disc, written over the cleared image.
void MP_calcPixelMoon_Disc(MP_Job job)
{
    const MoonBlock &b = job.blockAs<MoonBlock>();
    const float inverseR = 1.0f / b.R;
    for (int r = job.y_begin; r < job.y_end; ++r) {
        const int y = r - b.I;
        const int row = b.my + y;
        if (row < 0 || row >= b.height)
            continue;
        uint16_t *out = b.moon + (size_t)row * b.width * 3;
        for (int x = -b.I; x < b.I; ++x) {
            int column = b.mx + x;
            if (b.panorama)
                column = MP_OpWindowColumn(column, b.width, true);
            else if (column < 0 || column >= b.width)
                continue;
            float d = 0.0f, s = 0.0f;
            if (!shade(b, (float)x * inverseR, (float)y * inverseR, d, s))
                continue;
            float t[3];
            MP_tex2D8intBilinear((float)b.textureWidth * ((float)x / (float)b.I * 0.5f + 0.5f),
                                 ((float)y / (float)b.I * 0.5f + 0.5f) * (float)b.textureHeight, b.textureWidth,
                                 b.textureHeight, b.texture, t);
            for (int c = 0; c < 3; ++c) {
                const int v = (int)(t[c] * b.colour[c] * 65535.0f * s);
                out[3 * column + c] = (uint16_t)(v < 65535 ? v : 65535);
            }
        }
    }
}

// Rows -I2 .. I2 - 1 around the centre: the glow, P (1 - d) times the shading
// of the larger dome, added to the disc. Every image column is visited once;
// in panorama mode its offset from the centre is the nearer one around the
// image.
void MP_calcPixelMoon_Glow(MP_Job job)
{
    const MoonBlock &b = job.blockAs<MoonBlock>();
    const float inverseR = 1.0f / b.R2;
    int first = 0, last = b.width;
    if (!b.panorama) {
        first = b.mx - b.I2 > 0 ? b.mx - b.I2 : 0;
        last = b.mx + b.I2 < b.width ? b.mx + b.I2 : b.width;
    }
    const int half = b.width / 2;
    for (int r = job.y_begin; r < job.y_end; ++r) {
        const int y = r - b.I2;
        const int row = b.my + y;
        if (row < 0 || row >= b.height)
            continue;
        uint16_t *out = b.moon + (size_t)row * b.width * 3;
        for (int column = first; column < last; ++column) {
            int x = column - b.mx;
            if (b.panorama)
                x = MP_OpWindowColumn(x + half, b.width, true) - half;
            float d = 0.0f, s = 0.0f;
            if (!shade(b, (float)x * inverseR, (float)y * inverseR, d, s))
                continue;
            const float weight = b.P * (1.0f - d) * s;
            for (int c = 0; c < 3; ++c) {
                const int v = out[3 * column + c] + (int)(weight * b.colour[c] * 65535.0f * b.glow * 0.25f);
                out[3 * column + c] = (uint16_t)(v < 65535 ? v : 65535);
            }
        }
    }
}

// source + intensity * moon in 14-bit fixed point, limited to 65535;
// intensity 0 gives the source exactly.
void MP_calcPixelMoon_Rows(MP_Job job)
{
    const MoonBlock &b = job.blockAs<MoonBlock>();
    const uint32_t a = (uint32_t)(int)(b.intensity * 16384.0f);
    const size_t rowValues = (size_t)b.width * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * rowValues;
        const uint16_t *in = b.source + row;
        const uint16_t *moon = b.moon + row;
        uint16_t *out = b.target + row;
        for (size_t i = 0; i < rowValues; ++i) {
            const uint32_t s = in[i];
            const uint32_t v = (a * (moon[i] + s) + (16384u - a) * s) >> 14;
            out[i] = (uint16_t)(v < 65535u ? v : 65535u);
        }
    }
}

void MP_calcPixelMoon_RowsBlend(MP_Job job)
{
    const MoonBlock &b = job.blockAs<MoonBlock>();
    const float scale = 1.0f / 65535.0f;
    const size_t rowValues = (size_t)b.width * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * rowValues;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *in = b.source + row + 3 * x;
            const uint16_t *moon = b.moon + row + 3 * x;
            float effect[3];
            for (int c = 0; c < 3; ++c) {
                const float v = in[c] * scale + b.intensity * (moon[c] * scale);
                effect[c] = v < 1.0f ? v : 1.0f;
            }
            MP_OpBlendPixel(in, effect, x, y, kMoonGeometryRow, b, *job.params, b.target + row + 3 * x);
        }
    }
}

// Step 1: the working values.
void readSettingsMoon(MoonBlock &b, const MP_Params &p)
{
    const float psf = MP_OpPreviewScale(p);
    const float size = MP_OpSliderFraction(p, 0);
    const float shorter = (float)(b.width < b.height ? b.width : b.height);
    // The size is scaled and unscaled by the preview factor, as the glow's
    // radius is not: both follow the image's own size.
    b.R = psf > 0.0f ? shorter * (size * psf) / psf * 0.5f + 1.0f : shorter * size * 0.5f + 1.0f;
    b.I = (int)(b.R + 1.0f);
    const float phase = MP_OpSliderFraction(p, 1);
    const float phi = phase * 3.14159265f * 2.0f;
    b.L[0] = 2.0f * std::sin(phi);
    b.L[1] = -0.4f * std::sin(phi);
    b.L[2] = 2.0f * std::cos(phi);
    b.L2 = b.L[0] * b.L[0] + b.L[1] * b.L[1] + b.L[2] * b.L[2];
    b.intensity = MP_OpSliderFraction(p, 2);
    // White, then towards (255, 240, 96), then towards (255, 96, 32).
    const float c = MP_OpSliderFraction(p, 3) * 2.0f;
    b.colour[0] = 1.0f;
    if (c < 1.0f) {
        b.colour[1] = (c * 240.0f + (1.0f - c) * 255.0f) / 255.0f;
        b.colour[2] = (c * 96.0f + (1.0f - c) * 255.0f) / 255.0f;
    } else {
        const float F = c - 1.0f;
        b.colour[1] = ((1.0f - F) * 240.0f + F * 96.0f) / 255.0f;
        b.colour[2] = ((1.0f - F) * 96.0f + F * 32.0f) / 255.0f;
    }
    b.glow = MP_OpSliderFraction(p, 4) * 3.0f;
    b.R2 = b.R * (b.glow * 2.0f + 1.0f);
    b.I2 = (int)(b.R2 + 1.0f);
    // Full glow at half phase, none at the ends.
    b.P = (1.0f - std::fabs(phase - 0.5f) * 2.0f) * 1.5f;
    b.mx = (int)((float)b.width * positionFractionMoon(p.p[5][0]));
    b.my = (int)((float)b.height * positionFractionMoon(p.p[5][1]));
    MP_OpReadCombo(b, p, kMoonComboRow);
}
} // namespace

int MP_calcPixelMoon(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MoonBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    readSettingsMoon(b, *params);
    b.panorama = MP_UI_GetPanoramaMode() != 0;

    // 2. The texture, the moon image (RGB16 whatever the byte count says) and
    // the geometry tables.
    b.texture = MP_OpTextureTexels(MP_MOON_TEXTURE_SLOT, 3, 1, 1);
    if (b.texture == nullptr)
        return MP_OUTOFMEMORY;
    b.textureWidth = MP_GetTextureWidth(MP_MOON_TEXTURE_SLOT);
    b.textureHeight = MP_GetTextureHeight(MP_MOON_TEXTURE_SLOT);
    MP_WorkBlock moonBlock;
    if (!moonBlock.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)) || MP_prepareGeometrySets(width, height, kMoonGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    b.moon = moonBlock.as<uint16_t>();

    MP_Job job;
    job.params = params;
    job.block = &b;
    SOpBands bands = MP_OpRunOnePass(clearRowsMoon, job, height);
    // 3, 4. The disc, then the glow over it, in bands of rows around the centre.
    const int discRows = 2 * b.I;
    MP_OpJoinBands(bands, MP_OpRunPasses(MP_calcPixelMoon_Disc, job, discRows, MP_OpRowPassCount(discRows),
                                         MP_OP_NO_PROGRESS));
    if (b.P * b.glow > 0.0f) { // otherwise every glow value adds 0
        const int glowRows = 2 * b.I2;
        MP_OpJoinBands(bands, MP_OpRunPasses(MP_calcPixelMoon_Glow, job, glowRows, MP_OpRowPassCount(glowRows),
                                             MP_OP_NO_PROGRESS));
    }
    // An abort left the moon image partly drawn: the destination keeps its input.
    if (bands.aborted)
        return MP_SUCCESS;

    // 5. The composite; progress every eighth pass.
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? MP_calcPixelMoon_RowsBlend : MP_calcPixelMoon_Rows;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 8);
    return MP_SUCCESS;
}
