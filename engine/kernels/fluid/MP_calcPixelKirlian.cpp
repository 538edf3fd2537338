// Kirlian glow: from every pixel of enough local contrast a particle flies
// through the flow field of a smoothed copy of the image, leaving a fading
// trail that shifts from the pixel's colour toward the target colour; the
// trails are added to the smoothed copy.
#include "engine/kernels/fluid/FluidKernels.h"

#include "engine/kernels/fluid/FlowField.h"
#include "engine/kernels/smoothing/SmoothingKernels.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
constexpr int kKirlianGeometryRow = MP_KIRLIAN_GEOMETRY_ROW;
constexpr int kKirlianComboRow = 8;
constexpr int kMaxSteps = 5000;

struct KirlianBlock : FluidBlock
{
    const uint16_t *smoothed = nullptr; // S
    const uint16_t *field = nullptr;    // F
    const int16_t *jitter = nullptr;
    // The glow in fixed point, three per pixel: integer sums do not depend on
    // the order in which the particle jobs deposit, so neither does the glow.
    int64_t *glow = nullptr;
    float glowScale = 1.0f; // fixed-point units per unit of glow
    bool shared = true;     // jobs deposit side by side: atomic adds
    float tone[3] = {0.577f, 0.577f, 0.577f}; // target colour, a unit vector
    float decay = 0.99f;
    float startWeight = 0.001f;
    float cohesion = 0.0f;
    float gain = 1.0f;
    float basis = -5.0f;
    float unrest = 0.0f;
};

// One particle's start: position, velocity, colour, colour step, steps; and
// its deposits not yet added: a slow trail takes several steps in one cell,
// and adding their sum once (the same integers) saves the shared adds.
struct SParticle
{
    float vx, vy;
    float q[3], dq[3];
    int steps;
    size_t pending = SIZE_MAX; // cell of `sums`, SIZE_MAX for none
    int64_t sums[3] = {0, 0, 0};
};

// Adds the particle's pending sums to the glow.
void flush(const KirlianBlock &b, SParticle &s)
{
    if (s.pending == SIZE_MAX)
        return;
    int64_t *cell = b.glow + s.pending * 3;
    for (int c = 0; c < 3; ++c) {
        if (!b.shared)
            cell[c] += s.sums[c];
        else if (s.sums[c] != 0)
            std::atomic_ref<int64_t>(cell[c]).fetch_add(s.sums[c], std::memory_order_relaxed);
    }
    s.pending = SIZE_MAX;
}

// The trail's step k: deposit, colour shift, fade.
inline void depositStep(const KirlianBlock &b, size_t cell, SParticle &s, float &w)
{
    if (cell != s.pending) {
        flush(b, s);
        s.pending = cell;
        s.sums[0] = s.sums[1] = s.sums[2] = 0;
    }
    for (int c = 0; c < 3; ++c)
        s.sums[c] += (int64_t)llrintf(s.q[c] * w * b.glowScale);
    s.q[0] += s.dq[0];
    s.q[1] += s.dq[1];
    s.q[2] += s.dq[2];
    w *= b.decay;
}

// Float walk, for images with a side beyond the fixed-point range.
void walkFloatKirlian(const KirlianBlock &b, int x, int y, SParticle &s, bool turbulent)
{
    const int W = b.width, H = b.height;
    const float ju = b.unrest / 65535.0f, fc = b.cohesion / 65535.0f;
    float px = (float)x, py = (float)y, w = b.startWeight;
    for (int k = 0; k < s.steps; ++k) {
        const float fx = floorf(px), fy = floorf(py);
        // Compared as floats: a trail that has flown far would not fit an int.
        if (!(fx >= 0.0f && fy >= 0.0f && fx < (float)W && fy < (float)H))
            break;
        const size_t cell = (size_t)(int)fy * W + (size_t)(int)fx;
        depositStep(b, cell, s, w);
        if (turbulent) {
            const int16_t *j = b.jitter + cell * 2;
            const uint16_t *fv = b.field + cell * 3;
            s.vx += ju * (float)j[0] + fc * (float)((int)fv[0] - 32767);
            s.vy += ju * (float)j[1] + fc * (float)((int)fv[2] - 32767);
        }
        px += s.vx;
        py += s.vy;
    }
}

// Fixed-point walk: positions and velocities with 15 fractional bits, the
// pixel the position shifted right by 15 (rounding toward minus infinity).
void walkFixed(const KirlianBlock &b, int x, int y, SParticle &s, bool turbulent)
{
    const int W = b.width, H = b.height;
    int64_t px = (int64_t)x << 15, py = (int64_t)y << 15;
    int64_t vx = (int64_t)llrintf(s.vx * 32768.0f), vy = (int64_t)llrintf(s.vy * 32768.0f);
    float w = b.startWeight;
    const int n = s.steps;
    if (!turbulent && MP_FluidFastWalk) {
        // The last step's position is exact in fixed point; with the first
        // it bounds the straight segment between them.
        const int64_t lx = (px + (int64_t)(n - 1) * vx) >> 15, ly = (py + (int64_t)(n - 1) * vy) >> 15;
        if (lx >= 0 && ly >= 0 && lx < W && ly < H) {
            int k = 0;
            for (; k + 4 <= n; k += 4) {
                for (int u = 0; u < 4; ++u) {
                    depositStep(b, (size_t)(py >> 15) * W + (size_t)(px >> 15), s, w);
                    px += vx;
                    py += vy;
                }
            }
            for (; k < n; ++k) {
                depositStep(b, (size_t)(py >> 15) * W + (size_t)(px >> 15), s, w);
                px += vx;
                py += vy;
            }
            return;
        }
    }
    const float ju = b.unrest / 65535.0f * 32768.0f, fc = b.cohesion / 65535.0f * 32768.0f;
    for (int k = 0; k < n; ++k) {
        const int64_t cx = px >> 15, cy = py >> 15;
        if (cx < 0 || cy < 0 || cx >= W || cy >= H)
            break;
        const size_t cell = (size_t)cy * W + (size_t)cx;
        depositStep(b, cell, s, w);
        if (turbulent) {
            const int16_t *j = b.jitter + cell * 2;
            const uint16_t *fv = b.field + cell * 3;
            vx += (int64_t)llrintf(ju * (float)j[0] + fc * (float)((int)fv[0] - 32767));
            vy += (int64_t)llrintf(ju * (float)j[1] + fc * (float)((int)fv[2] - 32767));
        }
        px += vx;
        py += vy;
    }
}

void MP_calcPixelKirlian_Particles(MP_Job job)
{
    const KirlianBlock &b = job.blockAs<KirlianBlock>();
    const int W = b.width, H = b.height;
    const int M = MP_FluidStepLimit(b.startWeight, b.decay, kMaxSteps);
    if (M == 0)
        return;
    const float spread = 0.5f * sqrtf(sqrtf((float)H * (float)W));
    const bool turbulent = std::fabs(b.cohesion) >= 0.001f || b.unrest >= 0.001f;
    const bool fixed = W <= MP_FLUID_FIXED_WALK_SIDE && H <= MP_FLUID_FIXED_WALK_SIDE;
    const int step = job.band_count > 0 ? job.band_count : 1;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x = job.band; x < W; x += step) {
            const size_t at = (size_t)y * W + x;
            const uint16_t *f = b.field + at * 3;
            const float g = (float)f[1] / 65535.0f - 0.5f;
            float L = (2.0f * std::fabs(g) - 0.005f) * spread * 5000.0f;
            if (L < 1.0f)
                continue;
            L = L < (float)M ? L : (float)M;
            SParticle s;
            s.steps = (int)L;
            s.vx = ((float)f[0] / 65535.0f - 0.5f) * b.basis;
            s.vy = ((float)f[2] / 65535.0f - 0.5f) * b.basis;
            for (int c = 0; c < 3; ++c) {
                s.q[c] = (float)b.smoothed[at * 3 + c] / 65535.0f;
                s.dq[c] = (b.tone[c] - s.q[c]) / L;
            }
            if (fixed)
                walkFixed(b, x, y, s, turbulent);
            else
                walkFloatKirlian(b, x, y, s, turbulent);
            flush(b, s);
        }
    }
}

// S * G + glow per channel, limited to 1.
void effectAt(const KirlianBlock &b, size_t at, float *e)
{
    for (int c = 0; c < 3; ++c) {
        const float v = (float)b.smoothed[at * 3 + c] / 65535.0f * b.gain + (float)b.glow[at * 3 + c] / b.glowScale;
        e[c] = v < 1.0f ? v : 1.0f;
    }
}

void MP_calcPixelKirlian_Rows(MP_Job job)
{
    const KirlianBlock &b = job.blockAs<KirlianBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const size_t at = (size_t)y * b.width + x;
            float e[3];
            effectAt(b, at, e);
            for (int c = 0; c < 3; ++c)
                b.target[at * 3 + c] = MP_OpToSample(e[c]);
        }
    }
}

void MP_calcPixelKirlian_RowsBlend(MP_Job job)
{
    const KirlianBlock &b = job.blockAs<KirlianBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const size_t at = (size_t)y * b.width + x;
            float base[3];
            MP_OpReadExact(b.source + at * 3, base);
            const float t = MP_OpGeometryOpacity(x, y, kKirlianGeometryRow, b, *job.params);
            if (t <= 0.0f) {
                for (int c = 0; c < 3; ++c)
                    b.target[at * 3 + c] = b.source[at * 3 + c];
                continue;
            }
            float e[3];
            effectAt(b, at, e);
            MP_OpBlendEffect(base, e, t, b, b.target + at * 3);
        }
    }
}

// The nested smoothing's record: a private copy with the smoothing's rows
// (radius 50 pixels at full scale, Kirlian's sharpness, a constant mask
// curve, normal layer method at full opacity, no geometry sets).
void prepareSmoothingRecord(MP_Params &copy, const MP_Params &params)
{
    std::memcpy(&copy, &params, sizeof(MP_Params));
    copy.p[0][0] = 0.1f;
    copy.p[1][0] = params.p[0][0];
    for (int i = 0; i < 6; ++i) {
        copy.p[2][2 * i] = 0.2f * (float)i;
        copy.p[2][2 * i + 1] = 1.0f;
    }
    copy.p[3][0] = 0.0f;
    copy.p[3][1] = 100.0f;
    for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
        copy.p[4][i] = 0.0f;
    const float r = params.previewscalingfactor * 50.0f * params.unit_kernel_multiplier;
    MP_calcKernelWidths(r > 0.0f ? (r < 500.0f ? (int)r : 500) : 0, &copy);
}

} // namespace

int MP_calcPixelKirlian(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // One operation from the first table to the composite: the slope
    // tables, the random generator and the geometry sets are process-wide.
    MP_EngineOperationScope scope(0);
    const MP_Params &p = *params;
    const size_t pixels = (size_t)width * (size_t)height;
    KirlianBlock b;
    const float sp = MP_FluidStartBlock(b, width, height, source, destination, p);
    const int blur = MP_FluidFieldBlur(p, 0);
    b.decay = MP_FluidTrailDecay(MP_OpSliderFraction(p, 1), sp);
    b.startWeight = MP_OpSliderFraction(p, 2) / sp * 2.0f * 0.006f + 0.001f;
    b.gain = p.p[3][0];
    const float side = (1.0f - p.p[4][0]) * 2.0f - 1.0f;
    b.basis = side * 5.0f;
    b.cohesion = MP_Sign(side) * (p.p[5][0] * 2.0f - 1.0f) * (-0.01f) * 5.0f;
    b.unrest = p.p[6][0] * 0.02f;
    MP_FluidTargetColour(p, 7, b.tone);
    MP_OpReadCombo(b, p, kKirlianComboRow);
    b.glowScale = MP_FluidGlowScale(width, height, b.startWeight, b.decay);

    MP_WorkBlock smoothed(pixels * 3 * sizeof(uint16_t));
    MP_WorkBlock record(sizeof(MP_Params));
    if (!smoothed || !record)
        return MP_OUTOFMEMORY;
    MP_Params &copy = *record.as<MP_Params>();
    prepareSmoothingRecord(copy, p);
    MP_ProgressScale *= 0.1f;
    const int smoothCode = MP_calcPixelImageSmooth(width, height, source, smoothed.as<uint16_t>(),
                                                   sourceBytesPerPixel, destinationBytesPerPixel, &copy);
    MP_ProgressOffset += MP_ProgressScale;
    MP_ProgressScale *= 9.0f;
    // Without its result the smoothed image holds whatever the block held
    // before; compositing that would be garbage.
    if (smoothCode != MP_SUCCESS)
        return smoothCode;

    MP_WorkBlock plane(pixels * sizeof(float)); // luminance plane, then the jitter table
    MP_WorkBlock field(pixels * 3 * sizeof(uint16_t));
    MP_WorkBlock glow(pixels * 3 * sizeof(int64_t));
    if (!plane || !field || !glow)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, kKirlianGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const int fieldCode = MP_FluidBuildField(smoothed.as<uint16_t>(), width, height, b.fieldRows, blur,
                                             plane.as<float>(), field.as<uint16_t>(), p);
    if (fieldCode != MP_SUCCESS)
        return fieldCode;
    MP_FlowJitterTable(plane.as<int16_t>(), width, height);
    std::memset(glow.data(), 0, pixels * 3 * sizeof(int64_t));
    b.smoothed = smoothed.as<uint16_t>();
    b.field = field.as<uint16_t>();
    b.jitter = plane.as<int16_t>();
    b.glow = glow.as<int64_t>();

    // Particle passes of two rows per thread, the rows of a pass handed out
    // on demand, a row or two at a time. A job alone adds plainly; the
    // integer sums are the same either way and in any order.
    const int jobs = MP_MaxI(1, MP_UI_GetThreadCount());
    b.shared = jobs > 1;
    MP_Job job;
    job.params = params;
    // An abort leaves the destination as it was: nothing is written before
    // the composite.
    if (!MP_FluidRunChunkedPasses(MP_calcPixelKirlian_Particles, b, job, height, 2, false, jobs))
        return MP_SUCCESS;
    field.release();
    if (MP_UI_GetAbort() != 0)
        return MP_SUCCESS;
    const MP_JobWorker worker = MP_OpNeedsBlend(b, p) ? MP_calcPixelKirlian_RowsBlend : MP_calcPixelKirlian_Rows;
    MP_Job composite;
    composite.params = params;
    composite.block = &b;
    MP_FluidRunRows(worker, composite, height);
    return MP_SUCCESS;
}
