// The colour-kernel frame: what every colour, white-balance, exposure and
// tonal-range kernel shares. A kernel describes itself (its rows, its table
// job, its plain and blended row workers, how often it reports progress) and
// the frame runs it: geometry sets, the table jobs, the choice of row worker,
// the row passes with progress and, for kernels that read neighbours, the
// scratch image and its copy into the destination.
//
// Workers see channel values v as v * (1/65535) and write trunc(x * 65535)
// after clamping to 0..1, unless the kernel says otherwise; the blended
// worker's order is MP_OpGeometryOpacity, the effect, MP_OpBlendEffect.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Math.h"

#include <cstddef>
#include <cstdint>

constexpr int MP_COLOUR_SETTINGS = 8;

// The family's block, one per call on the driver's stack, filled by the
// frame (and the kernel's prepare step) before any job starts, only read by
// the jobs. A run started inside one of the call's progress reports has its
// own, and its own buffers.
struct ColourJobBlock : MP_FrameBlock
{
    // The kernel's per-call constants; each kernel names its entries.
    float setting[MP_COLOUR_SETTINGS] = {};
    // The kernel's lookup tables (65536 entries each), where it has any; the
    // driver owns the buffer, the table jobs fill it, the row workers read it.
    uint16_t *lut = nullptr;
    // The same for float tables (the gain tables of the luminance
    // gradations), the per-pixel luminance weights (or null) and the
    // geometry row their shared workers blend with.
    float *gain = nullptr;
    const uint16_t *weights = nullptr;
    int gainGeometryRow = 0;
    // What else a kernel's workers read, owned by its driver for the call.
    const void *kernelData = nullptr;
};

// Progress cadence of most colour kernels: after every 8th pass.
constexpr int MP_COLOUR_PROGRESS_EVERY = 8;
// Cadence value of the single-pass kernels: thread-count bands, no progress.
constexpr int MP_COLOUR_ONE_PASS = 0;

// One colour kernel as the frame runs it.
struct SColourKernel
{
    int geometryRow; // parameter row of the geometry sets; -1 for none
    int comboRow;    // row of layer method and opacity; -1: plain worker only
    // Step 1: reads the kernel's rows into the block's settings; may be null.
    void (*prepare)(ColourJobBlock &block, const MP_Params &params);
    // Table job over the entries y_begin .. y_end - 1 of 65536; may be null.
    MP_JobWorker lutJob;
    bool lutJobsAtMost16; // min(16, T) table jobs instead of T
    MP_JobWorker plain;   // row workers over y_begin .. y_end - 1
    MP_JobWorker blended; // null without a combo row
    int reportEvery;      // progress after passes q with q mod N = 0, or MP_COLOUR_ONE_PASS
    // The workers read neighbouring source pixels, so they write the scratch
    // image, which is copied into the destination at the end.
    bool throughScratch;
};

// Table job of the per-channel power kernels: MP_SharedLut, MP_SharedLut2
// and MP_SharedLut3 at i get (i / 65535) to the power of the block's settings
// 0, 1 and 2 (red, green, blue).
void MP_JobRGBPowerLut(MP_Job job);
// Blended row worker over those tables: the effect of channel value v is
// its table's entry v.
void MP_RGBPowerRowsBlend(const MP_Job &job, int geometryRow);

// Runs `kernel` as the driver of its name: source and destination hold
// width x height RGB16 pixels (6 bytes each) and may be one buffer. Returns
// MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched when the
// geometry tables or the scratch image (a work block of the call's) cannot be
// had. After an abort the scratch image is not copied: the destination keeps
// its input rather than rows the bands never wrote. `lut` becomes the block's
// table buffer; the block starts as a copy of `seed` where one is given (the
// driver's float tables, weights and kernel data).
int MP_runColourKernel(const SColourKernel &kernel, int width, int height, const uint16_t *source,
                       uint16_t *destination, MP_Params *params, uint16_t *lut = nullptr,
                       const ColourJobBlock *seed = nullptr);

// The blended row worker of a kernel whose effect depends on the pixel and
// its position: for each pixel of rows y_begin .. y_end - 1 the base colour is
// the source pixel times 1/65535; where the geometry opacity g is 0 the base
// is written and `effect` is not called; otherwise effect(x, y, pixel, base,
// out), pixel = y * width + x, gives the kernel's effect colour and
// MP_OpBlendEffect blends and writes it.
template <class Effect> void MP_ColourBlendRowsAt(const MP_Job &job, int geometryRow, Effect effect)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &params = *job.params;
    const bool geometry = params.geometry_needed != 0;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            const size_t pixel = row + (size_t)x;
            const uint16_t *in = b.source + 3 * pixel;
            uint16_t *out = b.target + 3 * pixel;
            const float base[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
            const float g = geometry ? MP_OpGeometryOpacity(x, y, geometryRow, b, params) : 1.0f;
            if (g <= 0.0f) {
                MP_OpWriteBase(base, out);
                continue;
            }
            float e[3];
            effect(x, y, pixel, base, e);
            MP_OpBlendEffect(base, e, g, b, out);
        }
    }
}

// The same for an effect that is a function of the pixel alone: effect(base, out).
template <class Effect> void MP_ColourBlendRows(const MP_Job &job, int geometryRow, Effect effect)
{
    MP_ColourBlendRowsAt(job, geometryRow,
                         [&](int, int, size_t, const float *base, float *e) { effect(base, e); });
}

// The plain row worker of a point kernel: for each pixel of rows y_begin ..
// y_end - 1, effect(pixel, c, out) with c the source pixel times 1/65535;
// out is written clamped to 0..1 (NaN as 0), times 65535, truncated.
template <class Effect> void MP_ColourPlainRows(const MP_Job &job, Effect effect)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        const float c[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
        float out[3];
        effect(i, c, out);
        for (int k = 0; k < 3; ++k)
            b.target[3 * i + k] = MP_OpToSample(out[k]);
    }
}
