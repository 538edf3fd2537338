// Polar light: a curtain of vertical light strokes along a wavy line (row 4),
// each stroke shaped by a fixed vertical profile, its wave frequencies drawn
// from the engine's random generator (row 3 picks another curtain). Rows: 0
// intensity, 1 height, 2 fluctuation, 3 variant, 4 line, 5 colour, 6 layer
// combo, 7 geometry sets. The strokes are added onto a copy of the source in
// the destination, so the source is never written; a blended run then lays
// the lit destination over a scratch copy of the source.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kPolarLightGeometryRow = MP_POLAR_LIGHT_GEOMETRY_ROW;
constexpr int kPolarLightComboRow = 6;
constexpr float kPolarLightPi = 3.14159265358979f;
constexpr int kProfileSteps = 13;
// Stroke profile from the top of a stroke to its bottom.
const int kProfile[kProfileSteps] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};
// Line end points further than this many image sizes away are pulled back:
// the step count grows with the line's length.
constexpr float kPolarLightLineLimit = 4.0f;
constexpr int kBandsPerThread = 4;

// Wave frequencies, in the order they are drawn.
enum Wave
{
    XWave1,
    XWave2,
    HeightWave2,
    HeightWave1,
    BrightWave1,
    BrightWave2,
    BrightWave3,
    RowWave1,
    RowWave2,
    WaveCount
};
const float kWaveBase[WaveCount] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};

struct PolarBlock : MP_OpBlock
{
    float wave[WaveCount] = {};
    float x1 = 0.0f, y1 = 0.0f, dx = 0.0f, dy = 0.0f; // line in pixels
    int steps = 1;                                     // A
    float fluctuation = 0.0f;                          // fl
    float heightFactor = 0.0f;                         // hf
    float brightness = 0.0f;                           // B
    float colour[3] = {0.0f, 0.0f, 0.0f};
    int firstRow = 0; // rows the strokes may touch, [firstRow, endRow)
    int endRow = 0;
    uint16_t *image = nullptr; // destination the strokes are added to
};

// One step's stroke: column as a float, first row and length in rows.
struct Stroke
{
    float xf;
    int top;
    int length;
};

// A float converted to int only within a range an int holds.
int toInt(float v)
{
    if (!(v > -1.0e9f))
        return -1000000000;
    return v < 1.0e9f ? (int)v : 1000000000;
}

Stroke strokeAt(const PolarBlock &b, int s)
{
    const float A = (float)b.steps;
    const float U = (float)s / A * kPolarLightPi * b.fluctuation;
    Stroke k;
    k.xf = std::sin(U * b.wave[XWave1]) * b.dx * 0.05f + std::sin(U * b.wave[XWave2]) * b.dx * 0.03f +
           ((float)s * b.dx / A + b.x1);
    const int b0 = toInt((float)s * b.dy / A + b.y1);
    const float H = (float)b.height;
    const int length = toInt(H * b.heightFactor *
                             (std::sin(U * b.wave[HeightWave1]) * 0.05f + std::sin(U * b.wave[HeightWave2]) * 0.1f +
                              0.7f) *
                             (1.0f - (float)b0 / H * 0.8f));
    k.length = length > 1 ? length : 1;
    const int bc = b0 + toInt((std::sin(U * b.wave[RowWave1]) * b.dy * 0.05f +
                               std::sin(U * b.wave[RowWave2]) * b.dy * 0.03f) *
                              0.5f * b.fluctuation);
    k.top = bc - k.length / 2;
    return k;
}

// Adds the strokes to the destination's rows [first, end) of this band.
void MP_calcPixelPolarLight_Strokes(MP_Job job)
{
    const PolarBlock &b = job.blockAs<PolarBlock>();
    const int first = b.firstRow + job.y_begin;
    const int end = b.firstRow + job.y_end;
    if (first >= end)
        return;
    const float A = (float)b.steps;
    bool drawn = false;
    float lastX = 0.0f;
    for (int s = 0; s < b.steps; ++s) {
        const Stroke k = strokeAt(b, s);
        // Only steps that move on along the line draw, so that a curtain
        // folding back does not brighten its columns twice.
        if (drawn && ((b.dx > 0.0f && !(k.xf > lastX)) || (b.dx < 0.0f && !(k.xf < lastX))))
            continue;
        if (!(k.xf >= 1.0f && k.xf < (float)(b.width - 1)))
            continue;
        const int X = (int)k.xf;
        drawn = true;
        lastX = k.xf;
        const float P = std::fabs(A * 0.5f - (float)s) / (A * 0.5f);
        const float U = (float)s / A * kPolarLightPi * b.fluctuation;
        const float Q = (std::sin(U * b.wave[BrightWave1]) * 0.15f + std::sin(U * b.wave[BrightWave2]) * 0.1f +
                         std::sin(U * b.wave[BrightWave3]) * 0.05f + 0.4f) *
                        (1.0f - P * P);
        if (!(Q * b.brightness > 0.05f))
            continue;
        const float frac = k.xf - (float)X;
        int64_t w0[3], w1[3];
        for (int c = 0; c < 3; ++c) {
            const float weight = b.colour[c] * b.brightness * Q * 256.0f;
            w0[c] = (int64_t)(weight * (1.0f - frac));
            w1[c] = (int64_t)(weight * frac);
        }
        const int rowFrom = k.top > first ? k.top : first;
        const int64_t stopRow = (int64_t)k.top + k.length;
        const int rowTo = stopRow < end ? (int)stopRow : end;
        for (int y = rowFrom; y < rowTo; ++y) {
            const int i = y - k.top;
            const float position = (float)i * 12.0f / (float)k.length;
            int step = (int)position;
            step = step < kProfileSteps - 1 ? step : kProfileSteps - 1;
            // The profile's last weight has no successor to mix with.
            const int next = step + 1 < kProfileSteps ? step + 1 : kProfileSteps - 1;
            const int f = (int)((position - (float)step) * 256.0f);
            const int64_t pw = (int64_t)kProfile[step] * (256 - f) + (int64_t)f * kProfile[next];
            uint16_t *px = b.image + ((size_t)y * b.width + X) * 3;
            for (int c = 0; c < 3; ++c) {
                const int64_t a = px[c] + ((pw * w0[c]) >> 16);
                px[c] = (uint16_t)(a < 65535 ? a : 65535);
                const int64_t n = px[3 + c] + ((pw * w1[c]) >> 16);
                px[3 + c] = (uint16_t)(n < 65535 ? n : 65535);
            }
        }
    }
}

float lineCoordinatePolarLight(float c)
{
    if (!(c == c))
        return 0.0f;
    return c < -kPolarLightLineLimit ? -kPolarLightLineLimit : (c > kPolarLightLineLimit ? kPolarLightLineLimit : c);
}

float frequency(int r, float k)
{
    return ((float)(r & 0x7fff) / 26384.0f + 1.0f) * k;
}

float colourWeight(float c)
{
    if (!(c == c))
        return 0.0f;
    return c < 0.0f ? 0.0f : (c > 1.0f ? 1.0f : c);
}
} // namespace

int MP_calcPixelPolarLight(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                           MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    const size_t bytes = (size_t)width * (size_t)height * 3 * sizeof(uint16_t);
    // The copy of the source the blend reads; the call holds it to its end.
    MP_WorkBlock scratchBlock;
    if (!scratchBlock.acquire(bytes) || MP_prepareGeometrySets(width, height, kPolarLightGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    PolarBlock b;
    b.width = width;
    b.height = height;
    MP_OpReadCombo(b, p, kPolarLightComboRow);
    const bool blend = MP_OpNeedsBlend(b, p);
    // The source is copied before anything is drawn: in place the strokes
    // are added to it.
    uint16_t *scratch = scratchBlock.as<uint16_t>();
    if (blend)
        std::memcpy(scratch, source, bytes);
    if (destination != source)
        std::memcpy(destination, source, bytes);

    const float W = (float)width, H = (float)height;
    b.x1 = W * lineCoordinatePolarLight(p.p[4][0]);
    b.y1 = H * lineCoordinatePolarLight(p.p[4][1]);
    b.dx = W * lineCoordinatePolarLight(p.p[4][2]) - b.x1;
    b.dy = H * lineCoordinatePolarLight(p.p[4][3]) - b.y1;
    const float A = std::sqrt(b.dx * b.dx + b.dy * b.dy) * 10.0f;
    b.steps = A > 1.0f ? (int)A : 1;

    MP_SetRandomSeed(0x12345678);
    const float variant = MP_OpSliderFraction(p, 3) * 100.0f;
    for (int i = 0; (float)i < variant; ++i) {
        const int hi = (MP_Random() & 0xffff) * 32768;
        const int lo = MP_Random() & 0xffff;
        MP_SetRandomSeed(hi + lo);
    }
    for (int k = 0; k < WaveCount; ++k)
        b.wave[k] = frequency(MP_Random(), kWaveBase[k]);
    b.fluctuation = MP_OpSliderFraction(p, 2) * 0.7f;
    b.heightFactor = MP_OpSliderFraction(p, 1);
    b.brightness = MP_OpSliderFraction(p, 0) * 25.0f;
    for (int c = 0; c < 3; ++c)
        b.colour[c] = colourWeight(p.p[5][2 + c]);
    b.image = destination;

    // The rows any stroke reaches, so the bands share only those.
    int low = height, high = 0;
    for (int s = 0; s < b.steps; ++s) {
        const Stroke k = strokeAt(b, s);
        if (!(k.xf >= 0.0f && k.xf < W))
            continue;
        const int top = k.top > 0 ? k.top : 0;
        const int64_t stop = (int64_t)k.top + k.length;
        const int end = stop < height ? (int)stop : height;
        if (top < end) {
            low = top < low ? top : low;
            high = end > high ? end : high;
        }
    }
    MP_Job job;
    job.params = params;
    job.block = &b;
    SOpBands work;
    if (low < high) {
        b.firstRow = low;
        b.endRow = high;
        work = MP_OpRunIndexJobs(MP_calcPixelPolarLight_Strokes, job, high - low,
                                 MP_UI_GetThreadCount() * kBandsPerThread);
    }
    if (blend && !work.aborted) {
        b.source = scratch;
        b.effect = destination;
        b.target = destination;
        MP_OpRunPasses(MP_JobCompositeRow7, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);
    }
    return MP_SUCCESS;
}
