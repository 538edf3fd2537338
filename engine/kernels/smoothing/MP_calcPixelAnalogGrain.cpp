// Analog grain: small copies of a grain texture, scattered on a jittered grid,
// are stamped into seven layers of shrinking grain size; the layers' sum is
// added to the image, tinted by a colour and weighted by a masking curve over
// luminance. The grain wraps around the image edges, so a closed panorama
// shows no seam. This file holds the driver the HSV and HSL variants share.
// Rows: 0 texture (slot 900 .. 917), 1 strength, 2 grain size, 3 pattern
// choice, 4 masking curve, 5 tint (p[5][2..4]), 6 layer method and opacity,
// 7 geometry sets.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/smoothing/GrainFrame.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kTextureRow = 0;
constexpr int kAnalogGrainStrengthRow = 1;
constexpr int kSizeRow = 2;
constexpr int kAnalogGrainPatternRow = 3;
constexpr int kAnalogGrainCurveRow = 4;
constexpr int kTintRow = 5;
constexpr int kAnalogGrainComboRow = 6;
constexpr int kAnalogGrainGeometryRow = MP_ANALOG_GRAIN_GEOMETRY_ROW;
constexpr int kAnalogGrainProgressEvery = 8;
constexpr int kTextureBytesPerPixel = 6;

// A coordinate of a grain that may lie past an image edge, wrapped around.
// Grains reach at most one grain size past an edge, but an image smaller
// than that wraps more than once.
inline int wrap(int v, int size)
{
    if (v >= 0 && v < size)
        return v;
    const int m = v % size;
    return m < 0 ? m + size : m;
}

// Stamps the grains of layer k (the job's band) into sample k of every pixel
// they cover (its own plane), from a private copy of stream k.
void MP_calcPixelAnalogGrain_Stamp(MP_Job job)
{
    const MP_AnalogGrainBlock &b = job.blockAs<MP_AnalogGrainBlock>();
    const int layer = job.band;
    const float fk = MP_calcAnalogGrainLayerSize(b.size, layer);
    const float jitter = fk * 6.1035156e-05f;
    const float hx = (float)b.texWidth * 0.5f, hy = (float)b.texHeight * 0.5f;
    const float sx = (1.0f / fk) * hx, sy = (1.0f / fk) * hy;
    const float intensityScale = (b.a7 * MP_FROM16) * 32639.0f;
    uint32_t g = b.streams[layer];
    uint16_t *layerPlane = b.plane + (size_t)layer * (size_t)b.width * (size_t)b.height;
    const auto draw = [&g]() {
        g = g * 214013u + 2531011u;
        return (int)((g >> 16) & 0x7FFFu) - 16383;
    };
    const float w = (float)b.width, h = (float)b.height;
    for (float y0 = -fk; y0 < h + fk; y0 += 2.0f * fk) {
        for (float x0 = -fk; x0 < w + fk; x0 += 2.0f * fk) {
            const int dx = draw();
            const int dy = draw();
            const int di = draw();
            const float cx = (float)dx * jitter + x0, cy = (float)dy * jitter + y0;
            const int intensity = (int)((float)di * intensityScale);
            const int xs = (int)(cx - fk), xe = (int)(cx + fk);
            const int ys = (int)(cy - fk), ye = (int)(cy + fk);
            float ty = (cy - (float)ys) * sy + hy;
            for (int y = ys; y <= ye; ++y, ty -= sy) {
                const int tr = MP_ClampI((int)ty, 0, b.texHeight - 1);
                const uint16_t *texRow = b.texture + (size_t)tr * (size_t)b.texWidth;
                uint16_t *row = layerPlane + (size_t)wrap(y, b.height) * (size_t)b.width;
                float tx = (cx - (float)xs) * sx + hx;
                for (int x = xs; x <= xe; ++x, tx -= sx) {
                    const int texel = texRow[MP_ClampI((int)tx, 0, b.texWidth - 1)];
                    uint16_t &sample = row[wrap(x, b.width)];
                    sample = (uint16_t)(sample + ((texel * intensity) >> 14));
                }
            }
        }
    }
}

// The grain of each channel: (trunc(tc * 16384) * S) >> 14, tc the channel's
// tint component and S the pixel's grain sum.
inline void tintedGrain(const int32_t *tint14, int sum, int *n)
{
    for (int k = 0; k < 3; ++k)
        n[k] = (int)(((int64_t)tint14[k] * sum) >> 14);
}

void tintIn14Bits(const MP_AnalogGrainBlock &b, int32_t *tint14)
{
    for (int k = 0; k < 3; ++k)
        tint14[k] = (int32_t)(b.tint[k] * 16384.0f);
}

void MP_calcPixelAnalogGrain_Rows(MP_Job job)
{
    const MP_AnalogGrainBlock &b = job.blockAs<MP_AnalogGrainBlock>();
    const size_t pixels = (size_t)b.width * (size_t)b.height;
    int32_t tint14[3];
    tintIn14Bits(b, tint14);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t first = (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            int n[3];
            tintedGrain(tint14, MP_AnalogGrainSum(b.plane, pixels, first + x), n);
            MP_GrainMaskedPixel(b.lum, b.source + (first + x) * 3, n, b.target + (first + x) * 3);
        }
    }
}

void MP_calcPixelAnalogGrain_RowsBlend(MP_Job job)
{
    const MP_AnalogGrainBlock &b = job.blockAs<MP_AnalogGrainBlock>();
    const size_t pixels = (size_t)b.width * (size_t)b.height;
    int32_t tint14[3];
    tintIn14Bits(b, tint14);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t first = (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            int n[3];
            tintedGrain(tint14, MP_AnalogGrainSum(b.plane, pixels, first + x), n);
            MP_GrainBlendPixel(b.lum, b.source + (first + x) * 3, n, x, y, kAnalogGrainGeometryRow, b, *job.params,
                               b.target + (first + x) * 3);
        }
    }
}
} // namespace

SAnalogGrainShape MP_calcAnalogGrainShape(const MP_Params &params)
{
    SAnalogGrainShape shape;
    shape.slot = MP_TruncToInt(MP_OpSliderFraction(params, kTextureRow) * 17.0f + 0.05f) + MP_ANALOG_GRAIN_FIRST_SLOT;
    const float c = sqrtf(MP_OpSliderFraction(params, kAnalogGrainStrengthRow));
    shape.a7 = c / 7.0f;
    // A preview scale from a record may be anything; beyond 1 grains would
    // outgrow the sizes the layers are made for.
    const float q = MP_OpSliderFraction(params, kSizeRow);
    const float scale = MP_ClampF(params.previewscalingfactor, 0.0f, 1.0f);
    shape.size = powf(q, 1.5f) * 10.0f * (scale == scale ? scale : 0.0f) + 1.0f;
    shape.repetitions = MP_TruncToInt(MP_OpSliderFraction(params, kAnalogGrainPatternRow) * 1000.0f) - MP_TruncToInt(c * -253.0f);
    float t[3];
    for (int k = 0; k < 3; ++k) {
        const float v = params.p[kTintRow][2 + k];
        t[k] = v > 0.0f ? v : 0.0f; // negative or NaN components give no grain
    }
    const float m = MP_MaxF(MP_MaxF(t[0], t[1]), t[2]);
    for (int k = 0; k < 3; ++k)
        shape.tint[k] = m > 0.0f ? MP_MinF(t[k] / m, 1.0f) : 1.0f;
    return shape;
}

float MP_calcAnalogGrainLayerSize(float size, int layer)
{
    for (int i = 0; i <= layer; ++i)
        size = size * 0.9f + 0.1f;
    return size;
}

int MP_AnalogGrainRun(int width, int height, uint16_t *source, uint16_t *destination, MP_Params *params,
                      MP_JobWorker plainWorker, MP_JobWorker blendWorker)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1. Sizes, tint and the texture slot.
    const SAnalogGrainShape shape = MP_calcAnalogGrainShape(*params);
    MP_AnalogGrainBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.a7 = shape.a7;
    b.size = shape.size;
    b.loopStep = params->loopstep;
    b.lum = MP_GrainLumWeights(*params);
    for (int k = 0; k < 3; ++k)
        b.tint[k] = shape.tint[k];
    MP_OpReadCombo(b, *params, kAnalogGrainComboRow);

    // 2. The texture must be an RGB16 image in one of the grain slots: any
    // other slot, or a slot holding 8-bit data, would be read past its end.
    if (shape.slot < MP_ANALOG_GRAIN_FIRST_SLOT || shape.slot >= MP_ANALOG_GRAIN_FIRST_SLOT + MP_ANALOG_GRAIN_SLOTS)
        return MP_OUTOFMEMORY;
    const MP_TextureSlot &slot = MP_TextureSlots[shape.slot];
    const uint8_t *texture = MP_GetTextureData(shape.slot);
    b.texWidth = MP_GetTextureWidth(shape.slot);
    b.texHeight = MP_GetTextureHeight(shape.slot);
    if (!texture || slot.bytesPerPixel != kTextureBytesPerPixel || b.texWidth <= 0 || b.texHeight <= 0)
        return MP_OUTOFMEMORY;
    const size_t texels = (size_t)b.texWidth * (size_t)b.texHeight;
    MP_WorkBlock copy(texels * 2);
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock planeBlock(pixels * 2 * MP_ANALOG_GRAIN_LAYERS);
    if (!copy || !planeBlock)
        return MP_OUTOFMEMORY;
    auto *plane = planeBlock.as<uint16_t>();
    b.plane = plane;

    // 3. Geometry sets, 4. masking tables.
    if (MP_prepareGeometrySets(width, height, kAnalogGrainGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_Job job;
    job.params = params;
    MP_GrainFillMaskTables(b, job, kAnalogGrainCurveRow);
    job.block = &b;

    // 5. The texture's green channel, one sample per texel for the stamps.
    const auto *rgb = reinterpret_cast<const uint16_t *>(texture);
    uint16_t *green = copy.as<uint16_t>();
    for (size_t i = 0; i < texels; ++i)
        green[i] = rgb[3 * i + 1];
    b.texture = green;

    // 6., 7. Frame seed and the seven layer streams.
    MP_GrainFrameSeed(0);
    MP_GrainSeedStreams(b.streams, MP_ANALOG_GRAIN_LAYERS, shape.repetitions);

    // 8. No grain anywhere, 9. the seven layers, one job each.
    std::memset(plane, 0x7F, pixels * 2 * MP_ANALOG_GRAIN_LAYERS);
    for (int k = 0; k < MP_ANALOG_GRAIN_LAYERS; ++k) {
        MP_Job layer = job;
        layer.band = k;
        StartTask(MP_calcPixelAnalogGrain_Stamp, layer);
    }
    WaitForTasks();

    // 10. The final mix.
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? blendWorker : plainWorker;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), kAnalogGrainProgressEvery);
    return MP_SUCCESS;
}

void MP_AnalogGrainHueRows(const MP_Job &job, MP_GrainSpace space, bool blend)
{
    const MP_AnalogGrainBlock &b = job.blockAs<MP_AnalogGrainBlock>();
    const size_t pixels = (size_t)b.width * (size_t)b.height;
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t first = (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *s = b.source + (first + x) * 3;
            uint16_t *out = b.target + (first + x) * 3;
            const int sum = MP_AnalogGrainSum(b.plane, pixels, first + x);
            SGrainHue hue;
            MP_GrainToHue(space, s, hue);
            const int index = MP_OpLutIndexOf(hue.t);
            // Brighter pixels receive up to twice the grain of black ones.
            const float t2 =
                MP_ClampF((hue.t + 1.0f) * 0.5f * 4.0f * (float)sum / 7.0f * MP_GRAIN_FROM15 + hue.t, 0.0f, 1.0f);
            float c2[3];
            MP_GrainFromHue(space, hue, t2, c2);
            for (int k = 0; k < 3; ++k)
                c2[k] = (1.0f - b.tint[k]) * hue.o[k] + b.tint[k] * c2[k];
            if (!blend) {
                MP_GrainWriteHueMix(s, c2, MP_SharedIntLut[index], out);
                continue;
            }
            const float w = MP_SharedLut[index];
            float e[3];
            for (int k = 0; k < 3; ++k)
                e[k] = (1.0f - w) * hue.o[k] + w * c2[k];
            MP_OpBlendPixel(s, e, x, y, kAnalogGrainGeometryRow, b, p, out);
        }
    }
}

int MP_calcPixelAnalogGrain(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return MP_AnalogGrainRun(width, height, source, destination, params, MP_calcPixelAnalogGrain_Rows,
                             MP_calcPixelAnalogGrain_RowsBlend);
}
