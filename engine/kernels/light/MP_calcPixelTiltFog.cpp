// Fog along a line: a band of textured fog of the chosen colour, densest on
// the line (extended beyond its ends) and fading with the distance from it,
// thinner on bright pixels as the structure rises. Rows: 0 fog texture (slots
// 520 to 527, 8-bit RGB read through green, wrapped), 1 band width, 2
// density, 3 structure, 4 line, 5 colour, 6 layer combo, 7 geometry sets.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

namespace
{
constexpr int kTiltFogGeometryRow = MP_TILT_FOG_GEOMETRY_ROW;
constexpr int kTiltFogComboRow = 6;

struct FogBlock : MP_OpBlock
{
    const uint8_t *texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    float band = 0.0f;      // bw
    float density = 0.0f;
    float structure = 0.0f;
    float line[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float colour[3] = {0.0f, 0.0f, 0.0f};
};

// R, the distance from the line in band widths, at column j of row i.
float bandDistance(const FogBlock &b, int j, int i)
{
    const float X = (float)j / (float)b.width;
    const float Y = (float)i / (float)b.height;
    const float dx = b.line[2] - b.line[0];
    const float dy = b.line[3] - b.line[1];
    float D = dx * dx + dy * dy;
    if (!(D > 0.0f))
        D = 0.001f;
    const float P = ((X - b.line[0]) * dx + (Y - b.line[1]) * dy) / D;
    const float ey = P * dy + b.line[1] - Y;
    const float ex = P * dx + b.line[0] - X;
    return b.band * 2.0f * std::sqrt(ey * ey + ex * ex);
}

// The fogged colour for band distance R < 1 (channels 0..1).
void fogPixel(const FogBlock &b, const MP_Params &p, int j, int i, float R, const uint16_t *in, float *result)
{
    float s[3];
    MP_OpReadExact(in, s);
    const float Ys = p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2];
    const float tex = MP_tex2D8intBilinearGSeemless((float)j * (float)(b.textureWidth - 1) / (float)b.width,
                                                    (float)i * (float)(b.textureHeight - 1) / (float)b.height,
                                                    b.textureWidth, b.textureHeight, b.texture);
    const float Q = tex * (1.0f - Ys * b.structure) * (1.0f - R * R) * b.density;
    for (int c = 0; c < 3; ++c)
        result[c] = (1.0f - Q) * s[c] + Q * b.colour[c];
}

void MP_calcPixelTiltFog_Rows(MP_Job job)
{
    const FogBlock &b = job.blockAs<FogBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const size_t row = (size_t)i * b.width * 3;
        for (int j = 0; j < b.width; ++j) {
            const uint16_t *in = b.source + row + 3 * j;
            uint16_t *out = b.target + row + 3 * j;
            const float R = bandDistance(b, j, i);
            if (!(R < 1.0f)) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                continue;
            }
            float result[3];
            fogPixel(b, *job.params, j, i, R, in, result);
            for (int c = 0; c < 3; ++c)
                out[c] = MP_OpToSample(result[c]);
        }
    }
}

void MP_calcPixelTiltFog_RowsBlend(MP_Job job)
{
    const FogBlock &b = job.blockAs<FogBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const size_t row = (size_t)i * b.width * 3;
        for (int j = 0; j < b.width; ++j) {
            const uint16_t *in = b.source + row + 3 * j;
            const float R = std::fmin(1.0f, bandDistance(b, j, i));
            float effect[3];
            fogPixel(b, *job.params, j, i, R == R ? R : 1.0f, in, effect);
            MP_OpBlendPixel(in, effect, j, i, kTiltFogGeometryRow, b, *job.params, b.target + row + 3 * j);
        }
    }
}

// A line coordinate: NaN to 0, limited to a few picture sizes so that the
// distances stay finite.
float lineFraction(float v)
{
    if (!(v == v))
        return 0.0f;
    return v < -4.0f ? -4.0f : (v > 4.0f ? 4.0f : v);
}
} // namespace

int MP_calcPixelTiltFog(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    // A missing fog texture is a failure like any missing texture: the
    // destination keeps what it holds.
    const int slot = MP_OpTypSlot(p, 0, MP_TILT_FOG_FIRST_SLOT, MP_TILT_FOG_LAST_SLOT);
    const uint8_t *texture = MP_OpTextureTexels(slot, 3, 1, 1);
    if (texture == nullptr || MP_prepareGeometrySets(width, height, kTiltFogGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    FogBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.texture = texture;
    b.textureWidth = MP_GetTextureWidth(slot);
    b.textureHeight = MP_GetTextureHeight(slot);
    b.band = 4.0f - MP_OpSliderFraction(p, 1) * 4.0f;
    b.density = MP_OpSliderFraction(p, 2);
    b.structure = MP_OpSliderFraction(p, 3);
    for (int k = 0; k < 4; ++k)
        b.line[k] = lineFraction(p.p[4][k]);
    for (int c = 0; c < 3; ++c)
        b.colour[c] = p.p[5][2 + c];
    MP_OpReadCombo(b, p, kTiltFogComboRow);

    MP_Job job;
    job.params = params;
    job.block = &b;
    const MP_JobWorker worker = MP_OpNeedsBlend(b, p) ? MP_calcPixelTiltFog_RowsBlend : MP_calcPixelTiltFog_Rows;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 8);
    return MP_SUCCESS;
}
