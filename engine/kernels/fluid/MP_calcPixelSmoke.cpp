// Smoke: rising particles, started where a local-contrast copy of the image
// has structure, deposit a density that thickens along their way. They are
// damped and driven by a swirl field: the flow field scaled by the cohesion
// plus a smooth pseudo-random swirl of six waves. The blurred density mixes
// the smoke colour over the image.
#include "engine/kernels/fluid/FluidKernels.h"

#include "engine/kernels/fluid/FlowField.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <atomic>
#include <cmath>
#include <cstring>

namespace
{
constexpr int kSmokeGeometryRow = MP_SMOKE_GEOMETRY_ROW;
constexpr int kSmokeComboRow = 8;

// Puffs a particle job gathers before it walks them.
constexpr int kSmokeBatch = 64;

struct SmokeBlock : FluidBlock
{
    const uint16_t *field = nullptr; // F, image layout
    // D0 .. D3 per cell. Cell of pixel (x, y): y * rowStride + x *
    // columnStride; transposed, an image column is a memory row, so rising
    // smoke walks along memory.
    const float *swirl = nullptr;
    size_t rowStride = 0;
    size_t columnStride = 1;
    // The density in fixed point per cell during the particle passes (also
    // deposits.sums); afterwards floats in the image's layout.
    int64_t *density = nullptr;
    const float *densityF = nullptr;
    const float *swirlTable = nullptr; // six per k = 0 .. W + H - 1
    float cohesion = 0.0f;
    float swirlStrength = 0.0f;
    float densityScale = 1.0f;
    float colour[3] = {0.1f, 0.1f, 0.1f}; // K
    float decay = 0.99f;
    float startWeight = 0.001f;
    float wind = 0.0f;
    int steps = 0; // M
};

// A puff of smoke in flight: position, velocity, thickness s growing by ds,
// weight w, the steps it still may take.
struct Puff
{
    float px, py, vh, vv;
    float s, ds, w;
    int left;
};

// What a puff's steps read, copied out of the block so that it stays in
// registers: the density's 64-bit stores could alias the block's size and
// pointer fields and force a reload per step.
struct PuffWalk
{
    int64_t *density;
    const float *swirl;
    size_t rowStride, columnStride;
    int width, height;
    float densityScale, decay;
    MP_FluidWindow window;
};

// One step of a puff; false when it has ended, its steps taken or the image
// left.
template <MP_FluidSink S> inline __attribute__((always_inline)) bool stepPuff(const PuffWalk &k, Puff &p)
{
    if (p.left == 0)
        return false;
    if (!(p.px >= 0.0f && p.py >= 0.0f && p.px < (float)k.width && p.py < (float)k.height))
        return false;
    const uint32_t cx = (uint32_t)(int)p.px, cy = (uint32_t)(int)p.py;
    const size_t cell = (size_t)cy * k.rowStride + (size_t)cx * k.columnStride;
    const int64_t v = (int64_t)llrintf(p.s * p.w * k.densityScale);
    if constexpr (S == MP_FluidSink::Alone) {
        k.density[cell] += v;
    } else {
        const uint32_t wx = cx - (uint32_t)k.window.first;
        if (S == MP_FluidSink::Window && wx < k.window.columns)
            k.window.sums[(size_t)wx * (size_t)k.height + cy] += v;
        else if (v != 0)
            std::atomic_ref<int64_t>(k.density[cell]).fetch_add(v, std::memory_order_relaxed);
    }
    const float q = p.s * p.s;
    p.w *= k.decay;
    p.s += p.ds;
    const float *d = k.swirl + cell * 4;
    p.vh = (q * q * d[2] + p.vh + d[0]) * 0.998f;
    p.vv = (q * q * d[3] + p.vv + d[1]) * 0.998f - (1.0f - q) * 0.008f;
    p.px += p.vh;
    p.py += p.vv;
    --p.left;
    return true;
}

void walkBatchSmoke(const SmokeBlock &b, const MP_FluidWindow &window, const Puff *batch, int count)
{
    const PuffWalk walk{b.density, b.swirl, b.rowStride, b.columnStride, b.width, b.height, b.densityScale, b.decay,
                        window};
    MP_FluidWithSink(b.deposits.sink, [&](auto sink) {
        MP_FluidWalkTwoAtATime(batch, count, [walk](Puff &p) { return stepPuff<decltype(sink)::value>(walk, p); });
    });
}

// The smoke starting in the job's share of the pass's columns, on the
// image's even columns and even rows (so that which pixels start smoke does
// not follow the pass borders, which follow the thread count).
void MP_calcPixelSmoke_Particles(MP_Job job)
{
    const SmokeBlock &b = job.blockAs<SmokeBlock>();
    const MP_Params &params = *job.params;
    const int W = b.width, H = b.height;
    if (b.steps == 0)
        return;
    const float spread = sqrtf(sqrtf((float)W * (float)H));
    const int count = job.band_count > 0 ? job.band_count : 1;
    const int xb = MP_FluidShareStart(job.x_begin, job.x_end, job.band, count);
    const int xe = MP_FluidShareStart(job.x_begin, job.x_end, job.band + 1, count);
    const MP_FluidWindow window = MP_FluidJobWindow(b.deposits, job, H);
    Puff batch[kSmokeBatch];
    int queued = 0;
    for (int x = xb + (xb & 1); x < xe; x += 2) {
        for (int y = 0; y < H; y += 2) {
            const uint16_t *f = b.field + ((size_t)y * W + x) * 3;
            const float g = (float)f[1] / 65535.0f - 0.5f;
            float L = (2.0f * std::fabs(g) - 0.001f) * spread * (float)W;
            if (params.geometry_needed != 0)
                L *= MP_OpGeometryOpacity(x, y, kSmokeGeometryRow, b, params);
            if (!(L >= 1.0f))
                continue;
            L = L < (float)b.steps ? L : (float)b.steps;
            Puff &p = batch[queued++];
            p.px = (float)x + 0.5f;
            p.py = (float)y + 0.5f;
            p.vh = (float)f[0] / 65535.0f - 0.5f + b.wind;
            p.vv = -0.8f;
            p.s = 0.0f;
            p.ds = 1.0f / L;
            p.w = b.startWeight;
            p.left = (int)L;
            if (queued == kSmokeBatch) {
                walkBatchSmoke(b, window, batch, queued);
                queued = 0;
            }
        }
    }
    walkBatchSmoke(b, window, batch, queued);
}

// Smoke colour over the source by density, then the layer method.
void MP_calcPixelSmoke_RowsBlend(MP_Job job)
{
    const SmokeBlock &b = job.blockAs<SmokeBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const size_t at = (size_t)y * b.width + x;
            float image[3], effect[3];
            MP_OpReadExact(b.source + at * 3, image);
            const float o = MP_MaxF(0.0f, 1.0f - sqrtf(3.0f * b.densityF[at]));
            for (int c = 0; c < 3; ++c)
                effect[c] = (1.0f - o) * b.colour[c] + o * image[c];
            MP_OpBlendEffect(image, effect, 1.0f, b, b.target + at * 3);
        }
    }
}

// The six swirl frequencies: the generator seeded, reseeded `reseeds` times
// from its own draws, then six draws.
void swirlFrequencies(int reseeds, float e, float *f)
{
    static const float k[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
    MP_SetRandomSeed(0x12345678);
    for (int i = 0; i < reseeds; ++i) {
        const int hi = (MP_Random() & 0x7fff) << 16;
        const int lo = MP_Random() & 0x7fff;
        MP_SetRandomSeed(hi + lo);
    }
    for (int i = 0; i < 6; ++i)
        f[i] = ((float)(MP_Random() % 32767) / 32767.0f + 1.5f) * k[i] * e;
}

// Band job: per pixel of rows y_begin .. y_end - 1, in the block's cell
// layout, D0, D1 = c (F.red, F.blue - 0.5) and the swirl D2, D3 from the six
// waves, tabulated for k = 0 .. W + H - 1 and read at a = x - y + H and
// b = x + y.
void MP_calcPixelSmoke_Swirl(MP_Job job)
{
    const SmokeBlock &b = job.blockAs<SmokeBlock>();
    const int W = b.width, H = b.height;
    const float c = b.cohesion, h = b.swirlStrength;
    float *swirl = const_cast<float *>(b.swirl);
    for (int x0 = 0; x0 < W; x0 += MP_FLUID_TILE_COLUMNS) {
        const int x1 = MP_MinI(W, x0 + MP_FLUID_TILE_COLUMNS);
        for (int y = job.y_begin; y < job.y_end; ++y) {
            for (int x = x0; x < x1; ++x) {
                const size_t at = (size_t)y * W + x;
                const float *ta = b.swirlTable + (size_t)(x - y + H) * 6;
                const float *tb = b.swirlTable + (size_t)(x + y) * 6;
                float *d = swirl + ((size_t)y * b.rowStride + (size_t)x * b.columnStride) * 4;
                d[0] = c * ((float)b.field[at * 3] / 65535.0f - 0.5f);
                d[1] = c * ((float)b.field[at * 3 + 2] / 65535.0f - 0.5f);
                d[2] = (ta[1] + tb[0] + ta[2]) * 0.333f * h * 1.4f;
                d[3] = ((tb[4] + ta[3] + tb[5]) * 0.333f - 0.2f) * h * 1.4f;
            }
        }
    }
}

} // namespace

int MP_calcPixelSmoke(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // One operation from the first table to the composite: the slope
    // tables, the random generator and the geometry sets are process-wide.
    MP_EngineOperationScope scope(0);
    const MP_Params &p = *params;
    const size_t pixels = (size_t)width * (size_t)height;
    SmokeBlock b;
    const float sp = MP_FluidStartBlock(b, width, height, source, destination, p);
    const int blur = MP_FluidFieldBlur(p, 0);
    b.decay = MP_FluidTrailDecay(0.5f, sp);
    const float dense = MP_OpSliderFraction(p, 2) * 1.2f;
    b.startWeight = dense * dense / sp * 2.0f * 0.006f + 0.001f;
    b.wind = (MP_OpSliderFraction(p, 3) * 2.0f - 1.0f) * 1.5f;
    b.cohesion = (MP_OpSliderFraction(p, 4) + 0.1f) * 0.2f;
    b.swirlStrength = MP_OpSliderFraction(p, 5) + 0.1f;
    const int reseeds = (int)(MP_OpSliderFraction(p, 6) * 100.0f + 9.0f);
    for (int c = 0; c < 3; ++c)
        b.colour[c] = p.p[7][2 + c];
    MP_OpReadCombo(b, p, kSmokeComboRow);
    b.steps = MP_FluidStepLimit(b.startWeight, b.decay, width);
    b.densityScale = MP_FluidGlowScale(width, height, b.startWeight, b.decay);

    MP_WorkBlock field;
    const int fieldCode = MP_FluidContrastField(width, height, source, sourceBytesPerPixel, destinationBytesPerPixel,
                                                params, kSmokeGeometryRow, b.fieldRows, blur, field);
    if (fieldCode != MP_SUCCESS)
        return fieldCode;
    MP_WorkBlock density(pixels * sizeof(int64_t));
    if (!density)
        return MP_OUTOFMEMORY;
    MP_WorkBlock swirl(pixels * 4 * sizeof(float));
    MP_WorkBlock table((size_t)(width + height) * 6 * sizeof(float));
    if (!swirl || !table)
        return MP_OUTOFMEMORY;

    float f[6];
    swirlFrequencies(reseeds, 3.14159265f * b.swirlStrength / (float)(width + height), f);
    float *t = table.as<float>();
    for (int k = 0; k < width + height; ++k) {
        const float kf = (float)k;
        t[k * 6 + 0] = -sinf(kf * f[0]);
        t[k * 6 + 1] = cosf(kf * f[1]);
        t[k * 6 + 2] = sinf(kf * f[2]);
        t[k * 6 + 3] = cosf(kf * f[3]);
        t[k * 6 + 4] = sinf(kf * f[4]);
        t[k * 6 + 5] = cosf(kf * f[5]);
    }
    const bool transposed = MP_FluidTransposedWalk;
    b.rowStride = transposed ? 1 : (size_t)width;
    b.columnStride = transposed ? (size_t)height : 1;
    b.field = field.as<uint16_t>();
    b.swirl = swirl.as<float>();
    b.swirlTable = t;
    MP_Job layout;
    layout.block = &b;
    MP_FluidRunRows(MP_calcPixelSmoke_Swirl, layout, height, MP_FLUID_TILE_COLUMNS);
    table.release();
    b.density = density.as<int64_t>();

    // An abort leaves the destination as it was: nothing is written before
    // the composite.
    if (!MP_FluidRunParticlePasses(MP_calcPixelSmoke_Particles, b, params, b.density, 1, transposed))
        return MP_SUCCESS;
    field.release();
    swirl.release();
    if (MP_UI_GetAbort() != 0)
        return MP_SUCCESS;

    // The floats take the first half of the density memory; transposed,
    // they are turned back into the second half.
    float *d = MP_FluidFixedToFloats(b.density, pixels, b.densityScale, 1.0);
    if (transposed) {
        MP_FluidUntransposeFloats(d, d + pixels, width, height, 1);
        d += pixels;
    }
    const int blurCode = MP_BlurFloatBuffer(2 * blur + 6, 3, width, height, d, d, 4, 4);
    if (blurCode != MP_SUCCESS)
        return blurCode;
    b.densityF = d;
    MP_Job composite;
    composite.params = params;
    composite.block = &b;
    MP_FluidRunRows(MP_calcPixelSmoke_RowsBlend, composite, height);
    return MP_SUCCESS;
}
