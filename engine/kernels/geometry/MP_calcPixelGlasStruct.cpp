// Structured glass: the RGB16 texture of slot 2, tiled `size` times across
// the picture about its centre, displaces each sample by its red and blue
// channels (scaled by the refraction) and lights the result as a relief
// under a light from the chosen direction. Edge pixels repeat beyond the
// border, so nothing turns black. Rows: 0 structure (texture scale), 1
// refraction, 2 light position, 3 layer method and opacity, 4 geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/geometry/GeometryFrame.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Sampling.h"

#include <cmath>

namespace
{
constexpr int kStructureRow = 0;
constexpr int kRefractionRow = 1;
constexpr int kLightRow = 2;
constexpr int kGlasStructComboRow = 3;
constexpr int kGlasStructReportEvery = 4;

// The effect colour of destination pixel (x, y): the displaced source sample
// times the relief's brightness (not yet limited to 1).
inline void glassPixel(const MP_GeometryBlock &b, const uint16_t *texture, float gx, int x, float ty, int y,
                       float *out)
{
    const float w = (float)b.width, h = (float)b.height;
    float t[3];
    MP_tex2D16intBilinearSeemless((float)x * gx - w * 0.5f * gx, ty, b.texwidth, b.texheight, texture, t);
    // The surface normal (nx, ny, 1) against the light (lightx, lighty, 1).
    const float nx = 2.0f - 4.0f * t[0], ny = 2.0f - 4.0f * t[2];
    const float e = ny * b.lighty + nx * b.lightx + 1.0f;
    const float light =
        e > 0.0f ? e / std::sqrt((ny * ny + nx * nx + 1.0f) * (b.lighty * b.lighty + b.lightx * b.lightx + 1.0f))
                 : 0.0f;
    float k[3];
    MP_tex2D16intBilinear(w * 0.05f * b.refraction * (t[0] - 0.5f) + (float)x,
                          h * 0.05f * b.refraction * (t[2] - 0.5f) + (float)y, b.width, b.height, b.source, k);
    const float brightness = b.refraction * b.refraction * (light - 0.5f) + 1.0f;
    out[0] = k[0] * brightness;
    out[1] = k[1] * brightness;
    out[2] = k[2] * brightness;
}

void rowsGlasStruct(const MP_Job &job, bool blend)
{
    const MP_GeometryBlock &b = job.blockAs<MP_GeometryBlock>();
    const auto *texture = static_cast<const uint16_t *>(b.secondImage);
    const float gx = (1.0f / (float)b.width) * b.size * (float)b.texwidth;
    const float gy = (1.0f / (float)b.height) * b.size * (float)b.texheight;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const float ty = (float)y * gy - (float)b.height * 0.5f * gy;
        uint16_t *out = b.target + (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x, out += 3) {
            float c[3];
            glassPixel(b, texture, gx, x, ty, y, c);
            if (blend) {
                MP_GeometryBlendEffect(x, y, c, b, *job.params, out);
            } else {
                out[0] = MP_OpToSample(c[0]);
                out[1] = MP_OpToSample(c[1]);
                out[2] = MP_OpToSample(c[2]);
            }
        }
    }
}

void MP_calcPixelGlasStruct_Rows(MP_Job job) { rowsGlasStruct(job, false); }
void MP_calcPixelGlasStruct_RowsBlend(MP_Job job) { rowsGlasStruct(job, true); }
} // namespace

int MP_calcPixelGlasStruct(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                           MP_Params *params)
{
    // The slot is read as RGB16: an empty slot, or one holding another pixel
    // format (which would be read past its end), is refused.
    const int slot = MP_GLASSTRUCT_TEXTURE_SLOT;
    const void *texture = MP_GetTextureData(slot);
    if (texture == nullptr || MP_GetTextureWidth(slot) <= 0 || MP_GetTextureHeight(slot) <= 0 ||
        MP_TextureSlots[slot].bytesPerPixel != 6)
        return MP_OUTOFMEMORY;

    MP_GeometryBlock b;
    b.size = params->p[kStructureRow][0] * 2.5f + 0.1f;
    b.refraction = params->p[kRefractionRow][0];
    b.lightx = params->p[kLightRow][0] - 0.5f;
    b.lighty = params->p[kLightRow][1] - 0.5f;
    b.texwidth = MP_GetTextureWidth(slot);
    b.texheight = MP_GetTextureHeight(slot);
    b.secondImage = texture;
    b.geometryRow = MP_GLASSTRUCT_GEOMETRY_ROW;
    SGeometryRunOptions options;
    options.reportEvery = kGlasStructReportEvery;
    return MP_GeometryRunWith(width, height, source, destination, params, b, kGlasStructComboRow, MP_calcPixelGlasStruct_Rows,
                              MP_calcPixelGlasStruct_RowsBlend, options);
}
