// Lightning flash: a random walk from the first to the second point of the
// line (row 6) lays a bolt with branches into a float light buffer, which is
// added to the image, blurred into an aura and added once more. Rows: 0 bolt
// width, 1 energy (length and brightness), 2 branching, 3 aura, 4 wander,
// 5 variation (another bolt), 7 colour, 8 layer combo, 9 geometry sets (they
// thin the bolt where they fade). Each stage's time goes to standard output.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
constexpr int kFlashGeometryRow = MP_FLASH_GEOMETRY_ROW;
constexpr int kFlashComboRow = 8;
// Nested paths below which a step may still branch; deeper steps draw no
// branch numbers at all.
constexpr int kMaxNesting = 300;
// Line end points beyond this many image sizes from the origin are pulled
// back: the walk's length grows with the line, and a damaged record must not
// keep the calling thread busy for hours.
constexpr float kFlashLineLimit = 4.0f;

// Nesting counter of the walk: reset before the trunk, one more per open path.
int g_nesting = 0;

struct FlashBlock : MP_OpBlock
{
    float *light = nullptr; // float RGB, three floats per pixel
    float weight = 1.0f;          // of the light in the add stage
};

// The light buffer's rows cleared.
void clearRowsFlash(MP_Job job)
{
    const FlashBlock &b = job.blockAs<FlashBlock>();
    const size_t rowFloats = (size_t)b.width * 3;
    std::memset(b.light + (size_t)job.y_begin * rowFloats, 0, (size_t)(job.y_end - job.y_begin) * rowFloats * 4);
}

// destination = min(1, source / 65535 + weight * light) * 65535, truncated.
void MP_calcPixelFlash_RowsAdd(MP_Job job)
{
    const FlashBlock &b = job.blockAs<FlashBlock>();
    const float weight = b.weight;
    const size_t rowValues = (size_t)b.width * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * rowValues;
        const float *light = b.light + (size_t)y * rowValues;
        uint16_t *out = b.target + (size_t)y * rowValues;
        for (size_t i = 0; i < rowValues; ++i) {
            const float v = (float)in[i] / 65535.0f + weight * light[i];
            // The blurred buffer may hold tiny negative sums; the clamp keeps
            // them from wrapping.
            out[i] = MP_OpToSample(v);
        }
    }
}

// The lit work image laid over the source by layer method and opacity; the
// geometry sets already shaped the bolt.
void MP_calcPixelFlash_RowsBlend(MP_Job job)
{
    const FlashBlock &b = job.blockAs<FlashBlock>();
    const size_t rowValues = (size_t)b.width * 3;
    const float scale = 1.0f / 65535.0f;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * rowValues;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *s = b.source + row + 3 * x;
            const uint16_t *e = b.effect + row + 3 * x;
            const float base[3] = {s[0] * scale, s[1] * scale, s[2] * scale};
            float effect[3] = {e[0] * scale, e[1] * scale, e[2] * scale};
            float layered[3];
            MP_calcLayerMethodOpacity(layered, base, effect, b.layerMethod, b.opacity);
            uint16_t *out = b.target + row + 3 * x;
            for (int c = 0; c < 3; ++c)
                out[c] = MP_OpToSample(layered[c]);
        }
    }
}

// A stamp centre in pixels, when it lies near enough to the image to be
// represented (a wandering branch may leave it far behind).
bool stampCentre(float position, int size, float reach, int &centre)
{
    if (!(position > -reach - 1.0f && position < (float)size + reach + 1.0f))
        return false;
    centre = (int)position;
    return true;
}

// Adds one soft disc of light, J * (1 - q)^4 * colour, q the squared distance
// over rr^2, clipped to the image. rr < 1 with K = 0 lights the centre pixel
// with full weight.
void stamp(float *light, int width, int height, int x, int y, int K, float rr, float J, const float *colour)
{
    const float rr2 = rr * rr;
    const int j0 = y - K < 0 ? -y : -K;
    const int j1 = y + K >= height ? height - 1 - y : K;
    const int i0 = x - K < 0 ? -x : -K;
    const int i1 = x + K >= width ? width - 1 - x : K;
    for (int j = j0; j <= j1; ++j) {
        float *row = light + ((size_t)(y + j) * width + x) * 3;
        for (int i = i0; i <= i1; ++i) {
            const float q = (float)(i * i + j * j) / rr2;
            if (!(q < 1.0f))
                continue;
            const float t = 1.0f - q;
            const float w = t * t * t * t;
            float *p = row + 3 * i;
            p[0] += J * w * colour[0];
            p[1] += J * w * colour[1];
            p[2] += J * w * colour[2];
        }
    }
}

// One random draw mapped to -1 .. 1.
float signedDraw()
{
    return (float)((MP_Random() & 0x7fff) - 16384) / 16384.0f;
}

// The settings of one call, decoded from the record.
struct FlashSettings
{
    float thickness = 0.0f; // pixels
    float energy = 0.0f;
    float branchStep = 0.0f;
    int auraRadius = 0;
    float auraWeight = 0.0f;
    float wander = 0.0f;
    int reseeds = 0;
    float start[2] = {0.0f, 0.0f};  // pixels times s
    float step[2] = {0.0f, 0.0f};   // trunk step, pixels times s
    float energyStep = 0.0f;
    bool walk = false;              // false for a line without length
    float colour[3] = {0.0f, 0.0f, 0.0f};
};

float lineCoordinateFlash(float c)
{
    if (!(c == c))
        return 0.0f;
    return c < -kFlashLineLimit ? -kFlashLineLimit : (c > kFlashLineLimit ? kFlashLineLimit : c);
}

FlashSettings readSettingsFlash(int width, int height, const MP_Params &p)
{
    FlashSettings f;
    const float psf = MP_OpPreviewScale(p);
    const float s = std::sqrt(psf);
    f.thickness = psf * (MP_OpSliderFraction(p, 0) * 15.0f + 1.0f);
    f.energy = MP_OpSliderFraction(p, 1);
    f.branchStep = std::pow(MP_OpSliderFraction(p, 2), 1.5f) * 7e-5f;
    const float aura = MP_OpSliderFraction(p, 3);
    const int shorter = width < height ? width : height;
    f.auraRadius = (int)((float)shorter * 0.45f * aura * psf);
    f.auraWeight = aura * 16.0f;
    f.wander = MP_OpSliderFraction(p, 4) * 2.0f;
    f.reseeds = (int)(MP_OpSliderFraction(p, 5) * 1000.0f);
    // The line's ends, stretched a little beyond the picture so that the
    // handles at its border start the bolt outside it.
    float e[4];
    for (int k = 0; k < 4; ++k)
        e[k] = (lineCoordinateFlash(p.p[6][k]) * 1.04f - 0.02f) * s;
    f.start[0] = (float)width * e[0];
    f.start[1] = (float)height * e[1];
    const float dx = (e[2] - e[0]) * (float)width;
    const float dy = (e[3] - e[1]) * (float)height;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A line of length 0 has no direction and would end the walk after one
    // invisible step with undefined positions; it draws nothing.
    // Below a scale of 1e-6 no preview is made; the walk's values would
    // reach the denormal range there.
    f.walk = length > 0.0f && std::isfinite(length) && psf >= 1e-6f;
    if (f.walk) {
        f.step[0] = dx * s / (std::sqrt(2.0f) * length);
        f.step[1] = dy * s / (std::sqrt(2.0f) * length);
        f.energyStep = 0.5f * s / length;
    }
    for (int c = 0; c < 3; ++c)
        f.colour[c] = p.p[7][2 + c];
    return f;
}

void reportStage(const char *stage, double ticks)
{
    std::printf("%8.2f ms %s\r\n", MP_TimerElapsedMs(ticks), stage);
}

// Steps 2 to 11 of the driver, once every buffer is there: MP_SUCCESS, or
// MP_OUTOFMEMORY when the aura's blur cannot run (the destination is still
// untouched then).
int runFlash(FlashBlock &b, const FlashSettings &f, float *light, uint16_t *work, uint16_t *source,
             uint16_t *destination, MP_Params *params)
{
    MP_Job job;
    job.params = params;
    job.block = &b;
    const int passes = MP_OpRowPassCount(b.height);

    double ticks = MP_TimerTicks();
    SOpBands bands = MP_OpRunOnePass(clearRowsFlash, job, b.height);
    reportStage("Clear Buffer", ticks);

    // The variation slider picks another bolt by reseeding from the fixed seed.
    ticks = MP_TimerTicks();
    MP_SetRandomSeed(0x12345678);
    for (int k = 0; k < f.reseeds; ++k) {
        const int hi = (MP_Random() & 0x7fff) << 16;
        const int lo = MP_Random() & 0x7fff;
        MP_SetRandomSeed(hi + lo);
    }
    g_nesting = 0;
    if (f.walk && !bands.aborted)
        MP_calcFlashPath(light, 1, f.wander, f.thickness, f.energy, f.energyStep, 0.0f, f.branchStep, f.start[0],
                         f.start[1], f.step[0], f.step[1], f.colour[0], f.colour[1], f.colour[2], b.width, b.height,
                         params);
    reportStage("Calc Streaks", ticks);
    MP_ReportKernelProgress(0.1f);

    ticks = MP_TimerTicks();
    b.source = source;
    b.target = work;
    b.weight = 1.0f;
    MP_OpJoinBands(bands, MP_OpRunPasses(MP_calcPixelFlash_RowsAdd, job, b.height, passes, MP_OP_NO_PROGRESS));
    reportStage("Add Streaks to Image", ticks);
    MP_ReportKernelProgress(0.2f);

    const bool blended = MP_OpNeedsBlend(b, *params);

    ticks = MP_TimerTicks();
    if (MP_MT_BlurFloatRGB(f.auraRadius, 5, b.width, b.height, light, light, 12, 12) != 0)
        return MP_OUTOFMEMORY;
    reportStage("gauss-soften Aura", ticks);
    // An abort left rows of the work image unwritten: the destination keeps
    // its input rather than receive them.
    if (bands.aborted)
        return MP_SUCCESS;

    ticks = MP_TimerTicks();
    b.source = work;
    b.target = blended ? work : destination;
    b.weight = f.auraWeight;
    MP_OpJoinBands(bands, MP_OpRunPasses(MP_calcPixelFlash_RowsAdd, job, b.height, passes, MP_OP_NO_PROGRESS));
    reportStage("Add Aura to Image", ticks);
    MP_ReportKernelProgress(0.9f);

    if (blended && !bands.aborted) {
        b.source = source;
        b.effect = work;
        b.target = destination;
        MP_OpRunPasses(MP_calcPixelFlash_RowsBlend, job, b.height, passes, MP_OP_NO_PROGRESS);
    }
    return MP_SUCCESS;
}
} // namespace

void MP_calcFlashPath(float *light, int trunk, float wander, float thickness, float energy, float energyStep,
                      float branchChance, float branchStep, float px, float py, float vx, float vy, float r, float g,
                      float b, int width, int height, MP_Params *params)
{
    ++g_nesting;
    float D = energy;
    if (!(D >= 0.001f)) {
        --g_nesting;
        return;
    }
    const float s = std::sqrt(MP_OpPreviewScale(*params));
    const float inverse = 1.0f / s;
    const float colour[3] = {r, g, b};
    const float entryEnergy = energy;
    const float vx0 = vx;
    const float vy0 = vy;
    float E = branchChance;
    // A step that cannot change D (a damaged record) would never end the path.
    if (!(energyStep > 0.0f)) {
        --g_nesting;
        return;
    }
    while (thickness > 0.0f) {
        // a. The stamp's centre and the geometry opacity there.
        int x = 0, y = 0;
        const bool near = stampCentre(px * inverse, width, thickness, x) && stampCentre(py * inverse, height, thickness, y);
        float opacity = 1.0f;
        if (near && params->geometry_needed != 0 && x >= 0 && x < width && y >= 0 && y < height)
            opacity = MP_calcGeometryMethodOpacity(x, y, width, height, kFlashGeometryRow, params);
        // b. Radius and intensity; the trunk fades in over its first 5 % of energy.
        const float rr = opacity * thickness;
        const int K = (int)rr;
        float J = D;
        if (trunk != 0 && D > 0.95f * entryEnergy)
            J = (entryEnergy - D) * D / (0.05f * entryEnergy);
        // c. The stamp.
        if (near && (K >= 1 || thickness < 1.0f))
            stamp(light, width, height, x, y, K, rr, J, colour);
        // d, e. Move, then turn by a random amount that shrinks with the energy.
        px += vx;
        py += vy;
        const float amp = 0.5f * D + 0.5f;
        vx = (signedDraw() * 0.5f * amp * wander * s + vx) * 0.875f + vx0 * 0.125f;
        vy = (signedDraw() * 0.5f * amp * wander * s + vy) * 0.875f + vy0 * 0.125f;
        // f.
        D -= energyStep;
        E += branchStep;
        // g. A branch, while the nesting allows one.
        if (g_nesting < kMaxNesting) {
            const int u = MP_Random() & 0x7fff;
            // Above 32768 every draw branches; the limit keeps the cast defined.
            const float chance = E * 32767.0f;
            if (u < (int)(chance < 32768.0f ? chance : 32768.0f)) {
                const float f = (float)(MP_Random() & 0x7fff) / 32767.0f * 0.25f + 0.5f;
                MP_calcFlashPath(light, 0, wander, f * thickness, f * D, 0.001f, branchChance, branchStep, px, py,
                                 (vx0 + vx) * 0.5f, (vy0 + vy) * 0.5f, r, g, b, width, height, params);
            }
        }
        // h.
        if (D < 0.001f)
            break;
    }
    --g_nesting;
}

int MP_calcPixelFlash(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                      MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const FlashSettings settings = readSettingsFlash(width, height, *params);
    FlashBlock b;
    b.width = width;
    b.height = height;
    MP_OpReadCombo(b, *params, kFlashComboRow);

    // 1. The light buffer, the work image and the geometry tables; without any
    // of them nothing is written.
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock light, work;
    int result = MP_OUTOFMEMORY;
    if (light.acquire(pixels * 3 * sizeof(float)) && work.acquire(pixels * 3 * sizeof(uint16_t)) &&
        MP_prepareGeometrySets(width, height, kFlashGeometryRow, params) != MP_OUTOFMEMORY) {
        b.light = light.as<float>();
        result = runFlash(b, settings, b.light, work.as<uint16_t>(), source, destination, params);
    }
    // 12. The light buffer and the work image go back with their handles; the progress reaches the
    // end of its range on every path.
    MP_ReportKernelProgress(1.0f);
    return result;
}
