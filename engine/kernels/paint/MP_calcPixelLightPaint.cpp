// Light drawing: the edges of the picture become glowing light strokes. The
// source colour is kept where the grey image has a strong gradient, that edge
// image is added up over several progressively blurred copies (so every
// stroke gets a soft halo), and the light is mixed with the source. Rows:
// 0 intensity, 1 edge threshold, 2 saturation, 3 smoothing (iterations),
// 4 source share, 5 layer combo, 6 geometry sets (rewritten in place).
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kLightPaintGeometryRow = MP_LIGHTPAINT_GEOMETRY_ROW;
constexpr int kLightPaintComboRow = 5;

struct LightPaintBlock : MP_OpBlock
{
    uint16_t *edges = nullptr;       // RGB16 edge image
    uint16_t *accumulator = nullptr; // RGB16 accumulated light
    float threshold = 0.0f;          // theta, 0 .. 0.95
    float weight = 0.0f;             // x_j of the running iteration
    float saturation = 0.0f;         // d, -1 .. 1
    float intensity = 0.0f;          // c
    float sourceShare = 0.0f;        // e
};

inline float greyOf(const uint16_t *px)
{
    return (float)(px[0] + px[1] + px[2]) / 65535.0f / 3.0f;
}

// Edge image of rows y_begin .. y_end - 1: each channel of the source times
// H = (|G| - theta) / (1 - theta) in 0..1, G the 1-3-1 gradient of the grey
// image over the 3 x 3 neighbourhood, neighbours clamped to the image.
void MP_calcPixelLightPaint_Pass1(MP_Job job)
{
    const LightPaintBlock &b = job.blockAs<LightPaintBlock>();
    const int W = b.width;
    const size_t stride = (size_t)W * 3;
    const float theta = b.threshold, span = 1.0f - b.threshold;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *mid = b.source + (size_t)y * stride;
        const uint16_t *up = y > 0 ? mid - stride : mid;
        const uint16_t *down = y < b.height - 1 ? mid + stride : mid;
        uint16_t *out = b.edges + (size_t)y * stride;
        // The three greys of the columns left of, at and right of x, moved
        // along the row.
        float tl = greyOf(up), t = tl, l = greyOf(mid), c = l, bl = greyOf(down), bm = bl;
        for (int x = 0; x < W; ++x) {
            const size_t r = (size_t)(x < W - 1 ? x + 1 : x) * 3;
            const float tr = greyOf(up + r), rr = greyOf(mid + r), br = greyOf(down + r);
            const float gx = tl + 3.0f * l + bl - tr - 3.0f * rr - br;
            const float gy = tl + 3.0f * t + tr - bl - 3.0f * bm - br;
            float h = (std::sqrt(gx * gx + gy * gy) - theta) / span;
            h = h > 0.0f ? (h < 1.0f ? h : 1.0f) : 0.0f;
            const uint16_t *s = mid + 3 * (size_t)x;
            out[3 * x] = (uint16_t)(int)((float)s[0] * h);
            out[3 * x + 1] = (uint16_t)(int)((float)s[1] * h);
            out[3 * x + 2] = (uint16_t)(int)((float)s[2] * h);
            tl = t;
            t = tr;
            l = c;
            c = rr;
            bl = bm;
            bm = br;
        }
    }
}

// accumulator = min(65535, trunc(edge x_j + accumulator)) for rows y_begin ..
// y_end - 1.
void MP_calcPixelLightPaint_Pass2(MP_Job job)
{
    const LightPaintBlock &b = job.blockAs<LightPaintBlock>();
    const size_t first = (size_t)job.y_begin * b.width * 3, end = (size_t)job.y_end * b.width * 3;
    const float w = b.weight;
    const uint16_t *edges = b.edges;
    uint16_t *acc = b.accumulator;
    for (size_t i = first; i < end; ++i) {
        const int v = (int)((float)edges[i] * w + (float)acc[i]);
        acc[i] = (uint16_t)(v < 65535 ? v : 65535);
    }
}

// The light colour of one pixel: its grey mean moved by d, times the
// intensity, plus the source share; s and a as fractions.
inline void lightColour(const LightPaintBlock &b, const float *s, const float *a, float *effect)
{
    const float d = b.saturation;
    const float F = (a[0] + a[1] + a[2]) * 0.3333f * d;
    for (int k = 0; k < 3; ++k)
        effect[k] = ((1.0f - d) * a[k] + F) * b.intensity + s[k] * b.sourceShare;
}

// The result of rows y_begin .. y_end - 1 into the target, from the source
// and the accumulated light. Each pixel reads only its own position, so the
// target may be the source. Without a layer method, opacity or geometry
// (Blend false) it is the light colour clamped to 0..1. With them the
// geometry opacity G weighs the light twice where 0 < G < 1: once into the
// light colour, once in the final blend with the source.
template <bool Blend> void lightRows(const MP_Job &job)
{
    const LightPaintBlock &b = job.blockAs<LightPaintBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const size_t i = row + 3 * (size_t)x;
            float s[3], a[3], effect[3];
            MP_OpReadExact(b.source + i, s);
            const float G = Blend ? MP_OpGeometryOpacity(x, y, kLightPaintGeometryRow, b, p) : 1.0f;
            if (G <= 0.0f) {
                std::memmove(b.target + i, b.source + i, 3 * sizeof(uint16_t));
                continue;
            }
            MP_OpReadExact(b.accumulator + i, a);
            lightColour(b, s, a, effect);
            if (!Blend) {
                for (int k = 0; k < 3; ++k)
                    b.target[i + k] = MP_OpToSample(effect[k]);
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                const float v = (1.0f - G) * s[k] + G * effect[k];
                effect[k] = v > 1.0f ? 1.0f : v;
            }
            MP_OpBlendEffect(s, effect, G, b, b.target + i);
        }
    }
}

void MP_calcPixelLightPaint_Rows(MP_Job job)
{
    lightRows<false>(job);
}

void MP_calcPixelLightPaint_RowsBlend(MP_Job job)
{
    lightRows<true>(job);
}
} // namespace

int MP_calcPixelLightPaint(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                           MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const MP_Params &p = *params;

    // Working values.
    const float preview = MP_OpPreviewScale(p);
    LightPaintBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.threshold = MP_OpSliderFraction(p, 1) * 0.95f;
    const int iterations = (int)(MP_OpSliderFraction(p, 3) * 9.0f + 1.0f);
    b.saturation = (1.0f - MP_OpSliderFraction(p, 2)) * 2.0f - 1.0f;
    b.intensity = (1.0f - preview * 0.3f) * (MP_OpSliderFraction(p, 0) * 6.0f);
    b.sourceShare = MP_OpSliderFraction(p, 4);
    const float weightScale = powf(preview, 0.85f);
    const int blurSize = (int)(preview * 30.0f);
    MP_OpReadCombo(b, p, kLightPaintComboRow);

    // 1. The edge image and the accumulator.
    const size_t bytes = (size_t)width * (size_t)height * 6;
    MP_WorkBlock edgeBlock, accumulatorBlock;
    if (!edgeBlock.acquire(bytes) || !accumulatorBlock.acquire(bytes))
        return MP_OUTOFMEMORY;
    b.edges = edgeBlock.as<uint16_t>();
    b.accumulator = accumulatorBlock.as<uint16_t>();

    // 2. Geometry sets.
    if (MP_prepareGeometrySets(width, height, kLightPaintGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    MP_Job job;
    job.params = params;
    job.block = &b;
    const int passes = MP_OpRowPassCount(height);

    // 3. Edge image.
    SOpBands work = MP_OpRunPasses(MP_calcPixelLightPaint_Pass1, job, height, passes, MP_OP_NO_PROGRESS);
    MP_ReportKernelProgress(0.25f);

    // 4.-5. Accumulate the edge image, blurring it between the iterations so
    // that later ones add a wider, fainter halo. A blur without memory fails
    // the call with the destination untouched: going on unblurred would
    // report success for a drawing without its halo.
    std::memset(b.accumulator, 0, bytes);
    for (int j = 0; j < iterations; ++j) {
        b.weight = weightScale * (0.3f - (float)j * 0.01f);
        MP_OpJoinBands(work, MP_OpRunPasses(MP_calcPixelLightPaint_Pass2, job, height, passes, MP_OP_NO_PROGRESS));
        if (j < iterations - 1 &&
            MP_MT_BlurRGB16(blurSize, 2, width, height, b.edges, b.edges, 6, 6) == MP_OUTOFMEMORY)
            return MP_OUTOFMEMORY;
        MP_ReportKernelProgress((float)(j + 1) * 0.5f / (float)iterations + 0.25f);
    }

    // 6.-7. The light over the source, straight into the destination (each
    // pixel reads only its own source position). After an abort the
    // accumulator is partly stale and the destination keeps its input.
    if (!work.aborted && MP_UI_GetAbort() == 0)
        MP_OpRunPasses(MP_OpNeedsBlend(b, p) ? MP_calcPixelLightPaint_RowsBlend : MP_calcPixelLightPaint_Rows, job,
                       height, passes, MP_OP_NO_PROGRESS);
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
