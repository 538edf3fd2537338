// What the grain kernels share: the frame seed that gives every frame of an
// animation its own reproducible grain, the masking tables (the curve over
// luminance that decides how much grain a pixel receives, as floats and as
// 14-bit weights), the luminance index and the masked mix.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cstddef>
#include <cstdint>

// Block of the grain kernels: the operator frame and the row of the masking
// curve the table jobs read.
struct MP_GrainBlock : MP_OpBlock
{
    int splineRow = 0;
};

// Seeds the engine generator for the current frame: seed 0x12345678, then
// `discardedDraws` draws thrown away, then n = trunc(fps * animation time)
// times a new seed from two 15-bit draws ((a << 16) + b). Frame 0 always gets
// the same state, each later frame its own. Returns the state it leaves.
int MP_GrainFrameSeed(int discardedDraws);

// Seeds streams 0 .. count - 1 from the engine generator (two 15-bit draws
// each, (a << 16) + b), then replaces each stream's state `repetitions` times
// by two draws of its own, so that each pattern choice gives its own
// reproducible pattern. The final states also go to `states`.
void MP_GrainSeedStreams(uint32_t *states, int count, int repetitions);

// Table job: the masking curve of the block's splineRow into MP_SharedLut
// (entries y_begin .. y_end - 1; NaN points become 0) and the same weights
// times 16384, truncated, into MP_SharedIntLut.
void MP_JobGrainMaskTables(MP_Job job);

// Fills both masking tables for all 65536 entries from row `splineRow` of
// the record `job` carries, and waits; the jobs read the row from `block`.
void MP_GrainFillMaskTables(MP_GrainBlock &block, MP_Job job, int splineRow);

// Luminance weights in 14-bit fixed point: trunc(lumr|lumg|lumb * 16383).
struct SGrainLum
{
    int32_t r = 0, g = 0, b = 0;
};
SGrainLum MP_GrainLumWeights(const MP_Params &params);

// Table index of an RGB16 pixel: (kr R + kg G + kb B) >> 14, low 16 bits.
inline int MP_GrainLumIndex(const SGrainLum &k, const uint16_t *pixel)
{
    const uint32_t sum = (uint32_t)k.r * pixel[0] + (uint32_t)k.g * pixel[1] + (uint32_t)k.b * pixel[2];
    return (int)((sum >> 14) & 0xFFFFu);
}

// Masked mix of a channel c and its grain-changed value c2 with the 14-bit
// weight w of MP_SharedIntLut: (c2 w + c (16384 - w)) >> 14.
inline uint16_t MP_GrainMaskedMix(int c, int c2, int32_t w)
{
    return (uint16_t)((c2 * w + c * (16384 - w)) >> 14);
}

// c + n limited to 0 .. 65535.
inline int MP_GrainClampAdd(int c, int n)
{
    const int v = c + n;
    return v < 0 ? 0 : (v > 65535 ? 65535 : v);
}

// The grain of one RGB16 pixel, channel k moved by n[k] (clamped), mixed
// with the pixel by the 14-bit masking weight at its luminance index.
inline void MP_GrainMaskedPixel(const SGrainLum &lum, const uint16_t *pixel, const int *n, uint16_t *out)
{
    const int32_t w = MP_SharedIntLut[MP_GrainLumIndex(lum, pixel)];
    for (int k = 0; k < 3; ++k)
        out[k] = MP_GrainMaskedMix(pixel[k], MP_GrainClampAdd(pixel[k], n[k]), w);
}

// The blended worker's pixel: effect = clamp(c + n[k]) w + (1 - w) c per
// channel (in 0..1, w the float masking weight), then the frame's blend of
// geometry row `geometryRow` into `out`.
void MP_GrainBlendPixel(const SGrainLum &lum, const uint16_t *pixel, const int *n, int x, int y, int geometryRow,
                        const MP_FrameBlock &block, const MP_Params &params, uint16_t *out);

// --- Grain over the value or lightness of a colour ------------------------

// The HSV and HSL grain workers move only the value or the lightness t of
// the pixel's colour: the colour as floats 0..1 (o) and its hue, saturation
// and t.
enum class MP_GrainSpace
{
    Hsv,
    Hsl
};
struct SGrainHue
{
    float o[3];
    float h, s, t;
};
void MP_GrainToHue(MP_GrainSpace space, const uint16_t *pixel, SGrainHue &out);
// The colour of the pixel with t replaced by `t2`, channels 0..1.
void MP_GrainFromHue(MP_GrainSpace space, const SGrainHue &hue, float t2, float *rgb);
// Plain write of a colour grain worker: ((16384 - w) c + w trunc(c2 * 65535))
// >> 14 per channel, w the 14-bit weight at index trunc(t * 65535).
void MP_GrainWriteHueMix(const uint16_t *pixel, const float *c2, int32_t w, uint16_t *out);

// 1 / 32767, as the grain planes' 15-bit scale.
constexpr float MP_GRAIN_FROM15 = 3.0518509e-05f;

// --- Fractal grain ----------------------------------------------------------

constexpr int MP_FRACTAL_GRAIN_STREAMS = 8;
// 32639 (every byte 0x7F) stands for no grain in the grain planes.
constexpr int MP_GRAIN_ZERO = 32639;

struct MP_FractalGrainBlock : MP_GrainBlock
{
    int octaveWidth = 0;
    int octaveHeight = 0;
    int amplitude = 0;                              // Ao
    uint32_t streams[MP_FRACTAL_GRAIN_STREAMS] = {}; // the band states, copied by the noise jobs
    int16_t *noise = nullptr;
    uint16_t *accumulator = nullptr; // the octave sum, then the grain of the final pass
    SGrainLum lum;
};

// Runs the fractal grain driver with the final workers of one colour space.
int MP_FractalGrainRun(int width, int height, uint16_t *source, uint16_t *destination, MP_Params *params,
                       MP_JobWorker plainWorker, MP_JobWorker blendWorker);

// Final rows of the fractal HSV and HSL grain: the value or lightness t of
// each pixel moves to clamp(n * 0.5 / 32767 + t, 0, 1), n the pixel's grain,
// weighted by the masking curve at trunc(t * 65535); plain (14-bit weights)
// or through the blend of the geometry row.
void MP_FractalGrainHueRows(const MP_Job &job, MP_GrainSpace space, bool blend);

// --- Analog grain -----------------------------------------------------------

constexpr int MP_ANALOG_GRAIN_LAYERS = 7;
// The texture slots of the analog grain: 900 .. 917, RGB16 each.
constexpr int MP_ANALOG_GRAIN_FIRST_SLOT = 900;
constexpr int MP_ANALOG_GRAIN_SLOTS = 18;

struct MP_AnalogGrainBlock : MP_GrainBlock
{
    float a7 = 0.0f;   // stamp amplitude c / 7
    float size = 1.0f; // grain size f
    int texWidth = 0;
    int texHeight = 0;
    const uint16_t *texture = nullptr; // green channel of the slot's texture
    // Seven width x height planes, one per layer (32639 = no grain): each
    // stamp job writes its own plane, so no two jobs share a cache line.
    uint16_t *plane = nullptr;
    uint32_t streams[MP_ANALOG_GRAIN_LAYERS] = {};
    float tint[3] = {1.0f, 1.0f, 1.0f};
    SGrainLum lum;
};

// The grain sum of pixel i: its seven layer samples (unsigned) minus 7 *
// 32639.
inline int MP_AnalogGrainSum(const uint16_t *planes, size_t pixels, size_t i)
{
    int s = 0;
    for (int k = 0; k < MP_ANALOG_GRAIN_LAYERS; ++k)
        s += planes[(size_t)k * pixels + i];
    return s - MP_ANALOG_GRAIN_LAYERS * MP_GRAIN_ZERO;
}

// Runs the analog grain driver with the final workers of one colour space.
int MP_AnalogGrainRun(int width, int height, uint16_t *source, uint16_t *destination, MP_Params *params,
                      MP_JobWorker plainWorker, MP_JobWorker blendWorker);

// Final rows of the analog HSV and HSL grain: t moves to clamp((t + 1) * 0.5
// * 4 * S / 7 / 32767 + t, 0, 1), S the pixel's grain sum; each channel is
// mixed back by its tint component, then weighted by the masking curve at the
// t before.
void MP_AnalogGrainHueRows(const MP_Job &job, MP_GrainSpace space, bool blend);
