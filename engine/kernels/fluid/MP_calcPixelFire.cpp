// Fire: flames rise from the structures of the image. The flow field of a
// local-contrast copy starts a particle at every pixel of enough contrast; it
// rises while the wind and the field bend it sideways, and its fading trail,
// shifting from the pixel's colour toward the flame colour, is summed into a
// glow. The glow, normalised to a peak set by the heat, is added to the image
// and, blurred into a wide aura, added once more under the layer method.
#include "engine/kernels/fluid/FluidKernels.h"

#include "engine/kernels/fluid/FlowField.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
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
constexpr int kFireGeometryRow = MP_FIRE_GEOMETRY_ROW;
constexpr int kFireComboRow = 8;
// Flames a particle job gathers before it walks them.
constexpr int kFireBatch = 64;

struct FireBlock : FluidBlock
{
    const uint16_t *field = nullptr; // F, for the starts (and the float walk)
    // The field's steering per pixel for the fixed-point walk: the velocity
    // change in 15-bit fixed point, x then y, two per cell.
    const int16_t *steer = nullptr;
    // The glow in fixed point during the particle passes (three per cell,
    // also as deposits.sums), afterwards the same memory holds float glow:
    // see the driver.
    int64_t *glow = nullptr;
    // Cell of pixel (x, y): y * rowStride + x * columnStride. Transposed,
    // a column of the image is a row of memory, so a rising flame walks
    // along memory instead of jumping a whole row per step.
    size_t rowStride = 0;
    size_t columnStride = 1;
    const float *flame = nullptr; // A
    const float *aura = nullptr;  // B, null without an aura pass
    float glowScale = 1.0f;
    float tone[3] = {0.7f, 0.22f, 0.05f}; // target colour, a unit vector
    float decay = 0.99f;
    float startWeight = 0.001f;
    float wind = 0.0f;
    float cohesion = 0.01f;
    float flameGain = 1.0f;
    float auraGain = 0.0f;
    int steps = 0; // M
};

// A flame's trail: colour q shifting by dq and weight w fading per step.
struct Trail
{
    float q[3], dq[3];
    float w;

    template <bool Atomic> void add(float glowScale, int64_t *at) const
    {
        // glowScale is a power of two, so w * glowScale scales exactly.
        const float s = w * glowScale;
        for (int c = 0; c < 3; ++c) {
            const int64_t v = (int64_t)llrintf(q[c] * s);
            if constexpr (Atomic) {
                if (v != 0)
                    std::atomic_ref<int64_t>(at[c]).fetch_add(v, std::memory_order_relaxed);
            } else {
                at[c] += v;
            }
        }
    }

    void step(float decay)
    {
        q[0] += dq[0];
        q[1] += dq[1];
        q[2] += dq[2];
        w *= decay;
    }
};

// A velocity in 15-bit fixed point.
inline int32_t fixedVelocity(float v)
{
    return (int32_t)lrintf(v * 32768.0f);
}

// A flame of the fixed-point walk in flight: position and velocity with 15
// fractional bits (both sides of the image at most MP_FLUID_FIXED_WALK_SIDE,
// so a position stays within int32: it leaves the image, by at most one
// step, before it could wrap), the steps it still may take, its trail.
struct Flame
{
    int32_t px, py, vx, vy;
    int left;
    Trail t;
};

// What a flame's steps read, copied out of the block so that it stays in
// registers: the glow's 64-bit stores could alias the block's size and
// pointer fields and force a reload per step.
struct FlameWalk
{
    int64_t *glow;
    const int16_t *steer;
    size_t rowStride, columnStride;
    uint32_t width, height;
    float glowScale, decay;
    MP_FluidWindow window;
};

// One step of a flame; false when it has ended, its steps taken or the
// image left.
template <MP_FluidSink S> inline __attribute__((always_inline)) bool stepFlame(const FlameWalk &k, Flame &f)
{
    if (f.left == 0)
        return false;
    // Arithmetic shifts round toward minus infinity; a negative pixel turns
    // into a large unsigned one and fails the test.
    const uint32_t cx = (uint32_t)(f.px >> 15), cy = (uint32_t)(f.py >> 15);
    if (cx >= k.width || cy >= k.height)
        return false;
    const size_t cell = (size_t)cy * k.rowStride + (size_t)cx * k.columnStride;
    if constexpr (S == MP_FluidSink::Window) {
        const uint32_t wx = cx - (uint32_t)k.window.first;
        if (wx < k.window.columns)
            f.t.add<false>(k.glowScale, k.window.sums + ((size_t)wx * (size_t)k.height + cy) * 3);
        else
            f.t.add<true>(k.glowScale, k.glow + cell * 3);
    } else {
        f.t.add<S == MP_FluidSink::Atomic>(k.glowScale, k.glow + cell * 3);
    }
    f.t.step(k.decay);
    f.vx += k.steer[cell * 2];
    f.vy += k.steer[cell * 2 + 1];
    f.px += f.vx;
    f.py += f.vy;
    --f.left;
    return true;
}

void walkBatchFire(const FireBlock &b, const MP_FluidWindow &window, const Flame *batch, int count)
{
    const FlameWalk walk{b.glow, b.steer, b.rowStride, b.columnStride, (uint32_t)b.width, (uint32_t)b.height,
                         b.glowScale, b.decay, window};
    MP_FluidWithSink(b.deposits.sink, [&](auto sink) {
        MP_FluidWalkTwoAtATime(batch, count, [walk](Flame &p) { return stepFlame<decltype(sink)::value>(walk, p); });
    });
}

// The same flame in float, for images beyond the fixed-point range, on the
// untransposed field.
void walkFloatFire(const FireBlock &b, int x, int y, int n, float vx, float vy, Trail &t)
{
    const int W = b.width, H = b.height;
    const float fc = b.cohesion / 65535.0f;
    float px = (float)x, py = (float)y;
    for (int k = 0; k < n; ++k) {
        const float fx = floorf(px), fy = floorf(py);
        if (!(fx >= 0.0f && fy >= 0.0f && fx < (float)W && fy < (float)H))
            break;
        const size_t cell = (size_t)(int)fy * W + (size_t)(int)fx;
        if (b.deposits.sink == MP_FluidSink::Alone)
            t.add<false>(b.glowScale, b.glow + cell * 3);
        else
            t.add<true>(b.glowScale, b.glow + cell * 3);
        t.step(b.decay);
        const uint16_t *f = b.field + cell * 3;
        vx += fc * (float)((int)f[0] - 32767);
        vy += fc * (float)((int)f[2] - 32767);
        px += vx;
        py += vy;
    }
}

// The flames starting in the job's share of the pass's columns, every row.
// Shares rather than interleaved rows: the flames of different jobs then
// walk apart, in different memory, and mostly within the job's window.
void MP_calcPixelFire_Particles(MP_Job job)
{
    const FireBlock &b = job.blockAs<FireBlock>();
    const MP_Params &params = *job.params;
    const int W = b.width, H = b.height;
    if (b.steps == 0)
        return;
    const float spread = sqrtf(sqrtf((float)W * (float)H));
    const bool small = W <= MP_FLUID_FIXED_WALK_SIDE && H <= MP_FLUID_FIXED_WALK_SIDE;
    const int count = job.band_count > 0 ? job.band_count : 1;
    const int xb = MP_FluidShareStart(job.x_begin, job.x_end, job.band, count);
    const int xe = MP_FluidShareStart(job.x_begin, job.x_end, job.band + 1, count);
    const MP_FluidWindow window = MP_FluidJobWindow(b.deposits, job, H);
    const int32_t rise = fixedVelocity(-0.8f);
    Flame batch[kFireBatch];
    int queued = 0;
    for (int x = xb; x < xe; ++x) {
        for (int y = 0; y < H; ++y) {
            const size_t at = (size_t)y * W + x;
            const uint16_t *f = b.field + at * 3;
            const float g = (float)f[1] / 65535.0f - 0.5f;
            float L = (2.0f * std::fabs(g) - 0.005f) * spread * (float)W;
            if (params.geometry_needed != 0)
                L *= MP_OpGeometryOpacity(x, y, kFireGeometryRow, b, params);
            if (!(L >= 1.0f))
                continue;
            L = L < (float)b.steps ? L : (float)b.steps;
            // The start drift: for images in the fixed-point range the red
            // channel scaled by the cohesion, so the field steers the start
            // only weakly.
            float h0;
            if (small) {
                const int red = 32767 + (int)((float)((int)f[0] - 32767) * b.cohesion * 32767.0f / 65535.0f);
                h0 = ((float)red - 32767.5f) / 65535.0f;
            } else {
                h0 = (float)f[0] / 65535.0f - 0.5f;
            }
            Trail t;
            t.w = b.startWeight;
            for (int c = 0; c < 3; ++c) {
                t.q[c] = (float)b.source[at * 3 + c] / 65535.0f;
                t.dq[c] = (b.tone[c] - t.q[c]) / L;
            }
            const int n = (int)L;
            if (!small) {
                walkFloatFire(b, x, y, n, b.wind + h0, -0.8f, t);
                continue;
            }
            Flame &flame = batch[queued++];
            flame.px = x << 15;
            flame.py = y << 15;
            flame.vx = fixedVelocity(b.wind + h0);
            flame.vy = rise;
            flame.left = n;
            flame.t = t;
            if (queued == kFireBatch) {
                walkBatchFire(b, window, batch, queued);
                queued = 0;
            }
        }
    }
    walkBatchFire(b, window, batch, queued);
}

// I + gain A o per channel, o = (gain (A.r + A.g + A.b) + 1) / (I.r + I.g + I.b + 1).
inline void addGlow(const float *image, const float *glow, float gain, float *effect)
{
    const float o = (gain * (glow[0] + glow[1] + glow[2]) + 1.0f) / (image[0] + image[1] + image[2] + 1.0f);
    for (int c = 0; c < 3; ++c)
        effect[c] = image[c] + gain * glow[c] * o;
}

// The flame sum clamped, then with an aura the aura sum over it under the
// layer method; without one the layer method comes with the flame sum. The
// flame result is taken as the 16-bit value it would be written as.
void MP_calcPixelFire_Rows(MP_Job job)
{
    const FireBlock &b = job.blockAs<FireBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const size_t at = (size_t)y * b.width + x;
            float image[3], effect[3];
            MP_OpReadExact(b.source + at * 3, image);
            addGlow(image, b.flame + at * 3, b.flameGain, effect);
            if (b.aura != nullptr) {
                uint16_t flame[3];
                for (int c = 0; c < 3; ++c)
                    flame[c] = MP_OpToSample(effect[c]);
                MP_OpReadExact(flame, image);
                addGlow(image, b.aura + at * 3, b.auraGain, effect);
            }
            MP_OpBlendEffect(image, effect, 1.0f, b, b.target + at * 3);
        }
    }
}

// Band job: the steering of rows y_begin .. y_end - 1 from the field, in the
// block's cell layout.
void MP_calcPixelFire_Steer(MP_Job job)
{
    const FireBlock &b = job.blockAs<FireBlock>();
    const float fc = b.cohesion / 65535.0f * 32768.0f;
    int16_t *steer = const_cast<int16_t *>(b.steer);
    for (int x0 = 0; x0 < b.width; x0 += MP_FLUID_TILE_COLUMNS) {
        const int x1 = MP_MinI(b.width, x0 + MP_FLUID_TILE_COLUMNS);
        for (int y = job.y_begin; y < job.y_end; ++y) {
            const uint16_t *f = b.field + ((size_t)y * b.width + x0) * 3;
            for (int x = x0; x < x1; ++x, f += 3) {
                int16_t *to = steer + ((size_t)y * b.rowStride + (size_t)x * b.columnStride) * 2;
                to[0] = (int16_t)lrintf(fc * (float)((int)f[0] - 32767));
                to[1] = (int16_t)lrintf(fc * (float)((int)f[2] - 32767));
            }
        }
    }
}

// The largest fixed-point glow value, 0 if none is larger.
int64_t glowPeak(const int64_t *glow, size_t values)
{
    int64_t top = 0;
    for (size_t i = 0; i < values; ++i)
        top = glow[i] > top ? glow[i] : top;
    return top;
}
} // namespace

int MP_calcPixelFire(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                     int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // One operation from the first table to the composite: the slope
    // tables and the geometry sets are process-wide.
    MP_EngineOperationScope scope(0);
    const MP_Params &p = *params;
    const size_t pixels = (size_t)width * (size_t)height;
    FireBlock b;
    const float sp = MP_FluidStartBlock(b, width, height, source, destination, p);
    const int blur = MP_FluidFieldBlur(p, 0);
    b.decay = MP_FluidTrailDecay(MP_OpSliderFraction(p, 1), sp);
    const float heat = MP_OpSliderFraction(p, 2);
    b.startWeight = heat / sp * 2.0f * 0.006f + 0.001f;
    const float psf = p.previewscalingfactor > 0.0f ? p.previewscalingfactor : 0.0f;
    const float peak = heat * heat * 10.0f * (psf + 1.0f) + 0.25f;
    const float aura = MP_OpSliderFraction(p, 3);
    b.wind = (MP_OpSliderFraction(p, 4) * 2.0f - 1.0f) * 1.5f;
    b.cohesion = (MP_OpSliderFraction(p, 5) + 0.1f) * 0.1f;
    MP_FluidTargetColour(p, 7, b.tone);
    MP_OpReadCombo(b, p, kFireComboRow);
    const int auraRadius = MP_TruncToInt(sp * (float)(width + height) * 0.2f);
    b.steps = MP_FluidStepLimit(b.startWeight, b.decay, width);
    b.glowScale = MP_FluidGlowScale(width, height, b.startWeight, b.decay);

    MP_WorkBlock field;
    const int fieldCode = MP_FluidContrastField(width, height, source, sourceBytesPerPixel, destinationBytesPerPixel,
                                                params, kFireGeometryRow, b.fieldRows, blur, field);
    if (fieldCode != MP_SUCCESS)
        return fieldCode;
    MP_WorkBlock glow(pixels * 3 * sizeof(int64_t));
    if (!glow)
        return MP_OUTOFMEMORY;
    b.field = field.as<uint16_t>();

    // The fixed-point walk steers by a compact copy of the field, in the
    // cell layout of the walk; the float walk reads the field itself.
    const bool fixedWalk = width <= MP_FLUID_FIXED_WALK_SIDE && height <= MP_FLUID_FIXED_WALK_SIDE;
    const bool transposed = fixedWalk && MP_FluidTransposedWalk;
    b.rowStride = transposed ? 1 : (size_t)width;
    b.columnStride = transposed ? (size_t)height : 1;
    MP_WorkBlock steer(fixedWalk ? pixels * 2 * sizeof(int16_t) : 0);
    if (fixedWalk) {
        if (!steer)
            return MP_OUTOFMEMORY;
        b.steer = steer.as<int16_t>();
        MP_Job layout;
        layout.block = &b;
        MP_FluidRunRows(MP_calcPixelFire_Steer, layout, height, MP_FLUID_TILE_COLUMNS);
    }
    b.glow = glow.as<int64_t>();

    // An abort leaves the destination as it was: nothing is written before
    // the composite.
    if (!MP_FluidRunParticlePasses(MP_calcPixelFire_Particles, b, params, b.glow, 3, transposed))
        return MP_SUCCESS;
    steer.release();
    field.release();
    if (MP_UI_GetAbort() != 0)
        return MP_SUCCESS;

    // Normalised on the driver's thread: the brightest value becomes N. The
    // floats take the first half of the glow memory. Transposed, they are
    // turned back into the second half, and the aura (if any) goes into the
    // first; otherwise the aura goes into the second half. Either way the
    // composite reads both and writes the destination once.
    const int64_t top = glowPeak(b.glow, pixels * 3);
    float *floats = MP_FluidFixedToFloats(b.glow, pixels * 3, top > 0 ? (double)top : 1.0, top > 0 ? peak : 0.0);
    float *flame = transposed ? floats + pixels * 3 : floats;
    float *blurred = transposed ? floats : floats + pixels * 3;
    b.flame = flame;
    if (transposed)
        MP_FluidUntransposeFloats(floats, flame, width, height, 3);
    if (auraRadius > 0) {
        if (auraRadius / 5 == 0) {
            // Five passes of radius 0: the blur leaves its target alone.
            std::memcpy(blurred, flame, pixels * 3 * sizeof(float));
        } else {
            const int blurCode = MP_MT_BlurFloatRGB(auraRadius, 5, width, height, flame, blurred, 12, 12);
            if (blurCode != MP_SUCCESS)
                return blurCode;
        }
        b.aura = blurred;
        b.auraGain = aura * 2.0f;
    }
    b.flameGain = 1.0f - aura * 0.5f;
    MP_Job composite;
    composite.params = params;
    composite.block = &b;
    MP_FluidRunRows(MP_calcPixelFire_Rows, composite, height);
    return MP_SUCCESS;
}
