// Fire: flames rise from the structures of the image. The flow field of a
// local-contrast copy starts a particle at every pixel of enough contrast; it
// rises while the wind and the field bend it sideways, and its fading trail,
// shifting from the pixel's colour toward the flame colour, is summed into a
// glow. The glow, normalised to a peak set by the heat, is added to the image
// and, blurred into a wide aura, added once more under the layer method.
#include "engine/kernels/fluid/FluidKernels.h"

#include "engine/kernels/fluid/FlowField.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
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
constexpr int kGeometryRow = MP_FIRE_GEOMETRY_ROW;
constexpr int kComboRow = 8;

struct FireBlock : FluidBlock
{
    const uint16_t *field = nullptr; // F
    // The glow in fixed point during the particle passes (three per pixel),
    // afterwards the same memory holds the normalised glow A as floats in
    // its first half and the blurred aura B in its second half.
    int64_t *glow = nullptr;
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

inline void deposit(const FireBlock &b, size_t cell, const float *q, float w)
{
    int64_t *at = b.glow + cell * 3;
    for (int c = 0; c < 3; ++c) {
        const int64_t v = (int64_t)llrintf(q[c] * w * b.glowScale);
        if (v != 0)
            std::atomic_ref<int64_t>(at[c]).fetch_add(v, std::memory_order_relaxed);
    }
}

// One flame from (x, y): n steps at most, leaving the image ends it.
void walk(const FireBlock &b, int x, int y, int n, float vx, float vy, float *q, const float *dq)
{
    const int W = b.width, H = b.height;
    const float fc = b.cohesion / 65535.0f;
    float px = (float)x, py = (float)y, w = b.startWeight;
    for (int k = 0; k < n; ++k) {
        const float fx = floorf(px), fy = floorf(py);
        if (!(fx >= 0.0f && fy >= 0.0f && fx < (float)W && fy < (float)H))
            break;
        const size_t cell = (size_t)(int)fy * W + (size_t)(int)fx;
        deposit(b, cell, q, w);
        q[0] += dq[0];
        q[1] += dq[1];
        q[2] += dq[2];
        w *= b.decay;
        const uint16_t *f = b.field + cell * 3;
        vx += fc * (float)((int)f[0] - 32767);
        vy += fc * (float)((int)f[2] - 32767);
        px += vx;
        py += vy;
    }
}

// The flames starting on the pass's columns, on rows band, band + count, ...
void MP_calcPixelFire_Particles(MP_Job job)
{
    const FireBlock &b = job.blockAs<FireBlock>();
    const MP_Params &params = *job.params;
    const int W = b.width, H = b.height;
    if (b.steps == 0)
        return;
    const float spread = sqrtf(sqrtf((float)W * (float)H));
    const bool small = W <= MP_FLUID_FIXED_WALK_SIDE && H <= MP_FLUID_FIXED_WALK_SIDE;
    const int step = job.band_count > 0 ? job.band_count : 1;
    for (int y = job.band; y < H; y += step) {
        for (int x = job.x_begin; x < job.x_end; ++x) {
            const size_t at = (size_t)y * W + x;
            const uint16_t *f = b.field + at * 3;
            const float g = (float)f[1] / 65535.0f - 0.5f;
            float L = (2.0f * std::fabs(g) - 0.005f) * spread * (float)W;
            if (params.geometry_needed != 0)
                L *= MP_OpGeometryOpacity(x, y, kGeometryRow, b, params);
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
            float q[3], dq[3];
            for (int c = 0; c < 3; ++c) {
                q[c] = (float)b.source[at * 3 + c] / 65535.0f;
                dq[c] = (b.tone[c] - q[c]) / L;
            }
            walk(b, x, y, (int)L, b.wind + h0, -0.8f, q, dq);
        }
    }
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
    const float *t = &p.p[7][2];
    const float norm = sqrtf(MP_MaxF(t[0] * t[0] + t[1] * t[1] + t[2] * t[2], 0.001f));
    for (int c = 0; c < 3; ++c)
        b.tone[c] = t[c] / norm;
    MP_OpReadCombo(b, p, kComboRow);
    const int auraRadius = (int)(sp * (float)(width + height) * 0.2f);
    b.steps = MP_FluidStepLimit(b.startWeight, b.decay, width);
    b.glowScale = MP_FluidGlowScale(width, height, b.startWeight, b.decay);

    MP_WorkBlock contrast(pixels * 3 * sizeof(uint16_t));
    MP_WorkBlock record(sizeof(MP_Params));
    if (!contrast || !record)
        return MP_OUTOFMEMORY;
    const int contrastCode = MP_FluidLocalContrastCopy(width, height, source, contrast.as<uint16_t>(),
                                                       sourceBytesPerPixel, destinationBytesPerPixel, p,
                                                       *record.as<MP_Params>());
    // Without its result the copy holds whatever the block held before; a
    // field built from that would be garbage.
    if (contrastCode != MP_SUCCESS)
        return contrastCode;

    MP_WorkBlock plane(pixels * sizeof(float));
    MP_WorkBlock field(pixels * 3 * sizeof(uint16_t));
    MP_WorkBlock glow(pixels * 3 * sizeof(int64_t));
    if (!plane || !field || !glow)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, kGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const int fieldCode = MP_FluidBuildField(contrast.as<uint16_t>(), width, height, b.fieldRows, blur,
                                             plane.as<float>(), field.as<uint16_t>(), p);
    if (fieldCode != MP_SUCCESS)
        return fieldCode;
    contrast.release();
    plane.release();
    std::memset(glow.data(), 0, pixels * 3 * sizeof(int64_t));
    b.field = field.as<uint16_t>();
    b.glow = glow.as<int64_t>();

    // Particle passes over the columns: every job of a pass walks the same
    // columns, each on every count-th row. An abort leaves the destination
    // as it was: nothing is written before the composite.
    MP_Job job;
    job.params = params;
    job.block = &b;
    if (!MP_FluidRunInterleavedPasses(MP_calcPixelFire_Particles, job, width, 8, true))
        return MP_SUCCESS;
    field.release();
    if (MP_UI_GetAbort() != 0)
        return MP_SUCCESS;

    // Normalised on the driver's thread: the brightest value becomes N.
    const int64_t top = glowPeak(b.glow, pixels * 3);
    float *flame = MP_FluidFixedToFloats(b.glow, pixels * 3, top > 0 ? (double)top : 1.0, top > 0 ? peak : 0.0);
    b.flame = flame;
    if (auraRadius > 0) {
        // The aura goes into the second half of the glow memory, so the
        // composite reads both and writes the destination once.
        float *blurred = flame + pixels * 3;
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
    MP_RunBandsDefault(MP_calcPixelFire_Rows, composite, height);
    return MP_SUCCESS;
}
