// Fractal grain: white noise at a series of sizes, from a coarse fraction of
// the image up to the full image, summed into an accumulator that is enlarged
// bilinearly before each finer octave; coarse octaves become soft clouds, the
// last stays crisp. The sum is added equally to red, green and blue, weighted
// by a masking curve over luminance. This file holds the driver the HSV and
// HSL variants share. Rows: 0 strength, 1 pattern choice, 2 octave count,
// 3 masking curve, 4 layer method and opacity, 5 geometry sets.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/smoothing/GrainFrame.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kFractalGrainStrengthRow = 0;
constexpr int kFractalGrainPatternRow = 1;
constexpr int kOctaveRow = 2;
constexpr int kFractalGrainCurveRow = 3;
constexpr int kFractalGrainComboRow = 4;
constexpr int kFractalGrainGeometryRow = MP_FRACTAL_GRAIN_GEOMETRY_ROW;
constexpr int kFractalGrainProgressEvery = 8;
// The draws thrown away after the frame seed, so that this grain does not
// repeat the pattern of the other grain kernels.
constexpr int kDiscardedDraws = 17351;
// Octaves smaller than this are skipped.
constexpr int kSmallestOctave = 16;

// Noise of band j of the octave plane from a private copy of stream j: the
// stored state is not advanced, so band j of every octave starts alike.
void MP_calcPixelFractalGrain_Noise(MP_Job job)
{
    const MP_FractalGrainBlock &b = job.blockAs<MP_FractalGrainBlock>();
    const int j = job.band;
    const float v = (float)b.octaveHeight;
    const int first = MP_MaxI(0, MP_TruncToInt((float)j * 0.125f * v));
    const int end = MP_MinI(b.octaveHeight, MP_TruncToInt((float)(j + 1) * 0.125f * v));
    uint32_t g = b.streams[j];
    const int a = b.amplitude;
    for (int y = first; y < end; ++y) {
        int16_t *out = b.noise + (size_t)y * (size_t)b.octaveWidth;
        for (int x = 0; x < b.octaveWidth; ++x) {
            g = g * 214013u + 2531011u;
            const int r = (int)((g >> 16) & 0x7FFFu);
            out[x] = (int16_t)(((r * a) >> 14) - a);
        }
    }
}

void MP_calcPixelFractalGrain_Accumulate(MP_Job job)
{
    const MP_FractalGrainBlock &b = job.blockAs<MP_FractalGrainBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.octaveWidth;
    const size_t end = (size_t)job.y_end * (size_t)b.octaveWidth;
    for (size_t i = first; i < end; ++i)
        b.accumulator[i] = (uint16_t)MP_GrainClampAdd(b.accumulator[i], b.noise[i]);
}

// The final workers: n = accumulator - 32639 on every channel.
void MP_calcPixelFractalGrain_Rows(MP_Job job)
{
    const MP_FractalGrainBlock &b = job.blockAs<MP_FractalGrainBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t first = (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            const int g = (int)b.accumulator[first + x] - MP_GRAIN_ZERO;
            const int n[3] = {g, g, g};
            MP_GrainMaskedPixel(b.lum, b.source + (first + x) * 3, n, b.target + (first + x) * 3);
        }
    }
}

void MP_calcPixelFractalGrain_RowsBlend(MP_Job job)
{
    const MP_FractalGrainBlock &b = job.blockAs<MP_FractalGrainBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t first = (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            const int g = (int)b.accumulator[first + x] - MP_GRAIN_ZERO;
            const int n[3] = {g, g, g};
            MP_GrainBlendPixel(b.lum, b.source + (first + x) * 3, n, x, y, kFractalGrainGeometryRow, b, *job.params,
                               b.target + (first + x) * 3);
        }
    }
}
} // namespace

SFractalGrainShape MP_calcFractalGrainShape(float strength, float pattern, float octaves)
{
    SFractalGrainShape shape;
    const float a0 = powf(strength, 0.75f) * 32766.0f + 1.0f;
    shape.baseAmplitude = a0 >= 32767.0f ? 32767 : MP_TruncToInt(a0);
    shape.octaves = MP_TruncToInt(octaves * 50.0f);
    shape.amplitude = MP_TruncToInt((float)shape.baseAmplitude / (sqrtf((float)shape.octaves) + 1.0f));
    shape.repetitions = MP_TruncToInt(pattern * 1000.0f);
    return shape;
}

int MP_FractalGrainRun(int width, int height, uint16_t *source, uint16_t *destination, MP_Params *params,
                       MP_JobWorker plainWorker, MP_JobWorker blendWorker)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1. Sizes from the sliders; a record from a file may hold any value, so
    // each is limited to the slider's travel (the octave and repetition loops
    // depend on them).
    const SFractalGrainShape shape =
        MP_calcFractalGrainShape(MP_OpSliderFraction(*params, kFractalGrainStrengthRow), MP_OpSliderFraction(*params, kFractalGrainPatternRow),
                                 MP_OpSliderFraction(*params, kOctaveRow));
    MP_FractalGrainBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.amplitude = shape.amplitude;
    b.loopStep = params->loopstep;
    b.lum = MP_GrainLumWeights(*params);
    MP_OpReadCombo(b, *params, kFractalGrainComboRow);

    // 2., 3. The frame seed and the band streams.
    MP_GrainFrameSeed(kDiscardedDraws);
    MP_GrainSeedStreams(b.streams, MP_FRACTAL_GRAIN_STREAMS, shape.repetitions);

    // 4. Noise plane, accumulator and the resampling temporary.
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock noise(pixels * 2), accumulator(pixels * 2), temp(pixels * 2);
    if (!noise || !accumulator || !temp)
        return MP_OUTOFMEMORY;
    b.noise = noise.as<int16_t>();
    b.accumulator = accumulator.as<uint16_t>();

    // 5. Geometry sets, 6. masking tables, 7. the empty grain.
    if (MP_prepareGeometrySets(width, height, kFractalGrainGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_Job job;
    job.params = params;
    MP_GrainFillMaskTables(b, job, kFractalGrainCurveRow);
    job.block = &b;
    std::memset(b.accumulator, 0x7F, pixels * 2);

    // 8. Octaves k = 0..N, each of size (width, height) / (N - k + 1), the
    // sum enlarged to the next octave's size in between.
    const int n = shape.octaves;
    for (int k = 0; k <= n; ++k) {
        const int d = n - k;
        const int t = width / (d + 1), v = height / (d + 1);
        const int u = width / MP_MaxI(1, d), w = height / MP_MaxI(1, d);
        if (t < kSmallestOctave || v < kSmallestOctave || u < kSmallestOctave || w < kSmallestOctave)
            continue;
        b.octaveWidth = t;
        b.octaveHeight = v;
        for (int j = 0; j < MP_FRACTAL_GRAIN_STREAMS; ++j) {
            MP_Job band = job;
            band.band = j;
            StartTask(MP_calcPixelFractalGrain_Noise, band);
        }
        WaitForTasks();
        MP_OpRunPasses(MP_calcPixelFractalGrain_Accumulate, job, v, MP_OpRowPassCount(v), MP_OP_NO_PROGRESS);
        if (k < n) {
            // An unresampled sum would be a different picture: a failure.
            if (!MP_MT_CropScale(u, w, u, t, v, 0.0f, 0.0f, (float)t, (float)v, b.accumulator, temp.as<uint16_t>()))
                return MP_OUTOFMEMORY;
            std::memcpy(b.accumulator, temp.data(), (size_t)u * (size_t)w * 2);
        }
    }
    MP_ReportKernelProgress(1.0f);

    // 9. The final mix.
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? blendWorker : plainWorker;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), kFractalGrainProgressEvery);
    return MP_SUCCESS;
}

int MP_calcPixelFractalGrain(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                             int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return MP_FractalGrainRun(width, height, source, destination, params, MP_calcPixelFractalGrain_Rows,
                              MP_calcPixelFractalGrain_RowsBlend);
}

void MP_FractalGrainHueRows(const MP_Job &job, MP_GrainSpace space, bool blend)
{
    const MP_FractalGrainBlock &b = job.blockAs<MP_FractalGrainBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t first = (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *s = b.source + (first + x) * 3;
            uint16_t *out = b.target + (first + x) * 3;
            const int n = (int)b.accumulator[first + x] - MP_GRAIN_ZERO;
            SGrainHue hue;
            MP_GrainToHue(space, s, hue);
            const int index = MP_OpLutIndexOf(hue.t);
            const float t2 = MP_ClampF((float)n * 0.5f * MP_GRAIN_FROM15 + hue.t, 0.0f, 1.0f);
            float c2[3];
            MP_GrainFromHue(space, hue, t2, c2);
            if (!blend) {
                MP_GrainWriteHueMix(s, c2, MP_SharedIntLut[index], out);
                continue;
            }
            const float w = MP_SharedLut[index];
            float e[3];
            for (int k = 0; k < 3; ++k)
                e[k] = (1.0f - w) * hue.o[k] + w * c2[k];
            MP_OpBlendPixel(s, e, x, y, kFractalGrainGeometryRow, b, p, out);
        }
    }
}
