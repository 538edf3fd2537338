// Exposure value ("Belichtung einstellen"): one tone curve multiplies every
// channel and bends it with a power, brightening or darkening by up to ten
// stops; a darkened picture is then stretched by up to 10 % back towards its
// own range, so that it does not turn flat. Rows: 0 exposure (-10 .. 10 EV),
// 1 fine adjustment (a tenth of the main slider), 2 layer method and
// opacity, 3 geometry.
//
// The curve's values above 1 (brightening) must survive until the stretch,
// so the curve writes a float image into a work block of the call's own (12
// bytes per pixel), and a second stage turns it into the result.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

namespace
{
constexpr int kExposureValueComboRow = 2;
constexpr int kExposureValueGeometryRow = MP_EXPOSUREVALUE_GEOMETRY_ROW;

struct SExposureBlock : ColourJobBlock
{
    float multiplier = 1.0f; // m
    float exponent = 1.0f;   // k
    float *image = nullptr;  // the float image, 3 floats per pixel
    // Smallest and largest r + g + b of each row of the float image, written
    // only when a darkening needs the image's range (else null).
    float *rowMin = nullptr;
    float *rowMax = nullptr;
    float low = 0.0f;
    float mix = 0.0f;
    float factor = 0.0f; // mix / (high - low)
};

// The exposure curve: MP_SharedLut[i] = (i / 65535 * m)^k, not clamped.
void tableJobExposureValue(MP_Job job)
{
    const SExposureBlock &b = job.blockAs<SExposureBlock>();
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] = std::pow((float)i * MP_FROM16 * b.multiplier, b.exponent);
}

// Every source value through the curve into the float image, entries copied
// bit for bit; with a range wanted, each row's extremes of r + g + b.
void convertRows(MP_Job job)
{
    const SExposureBlock &b = job.blockAs<SExposureBlock>();
    const size_t rowValues = (size_t)b.width * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * rowValues;
        float *out = b.image + (size_t)y * rowValues;
        for (size_t i = 0; i < rowValues; ++i)
            out[i] = MP_SharedLut[in[i]];
        if (!b.rowMin)
            continue;
        float low = out[0] + out[1] + out[2], high = low;
        for (int x = 1; x < b.width; ++x) {
            const float sum = out[3 * x] + out[3 * x + 1] + out[3 * x + 2];
            low = sum < low ? sum : low;
            high = sum > high ? sum : high;
        }
        b.rowMin[y] = low;
        b.rowMax[y] = high;
    }
}

// effect = (x - low) * mix / (high - low) + x * (1 - mix), clamped.
void plainRowsExposureValue(MP_Job job)
{
    const SExposureBlock &b = job.blockAs<SExposureBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width * 3;
    const size_t end = (size_t)job.y_end * (size_t)b.width * 3;
    const float low = b.low, factor = b.factor, keep = 1.0f - b.mix;
    for (size_t i = first; i < end; ++i) {
        const float x = b.image[i];
        b.target[i] = MP_OpToSample((x - low) * factor + x * keep);
    }
}

// The same effect, not clamped before the layer method, over the source pixel.
void blendRowsExposureValue(MP_Job job)
{
    const SExposureBlock &b = job.blockAs<SExposureBlock>();
    const float low = b.low, factor = b.factor, keep = 1.0f - b.mix;
    MP_ColourBlendRowsAt(job, kExposureValueGeometryRow, [&](int, int, size_t pixel, const float *, float *effect) {
        const float *x = b.image + 3 * pixel;
        for (int c = 0; c < 3; ++c)
            effect[c] = (x[c] - low) * factor + x[c] * keep;
    });
}
} // namespace

int MP_calcPixelExposureValue(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t pixels = (size_t)width * (size_t)height;

    // 1. The exposure v in -1 .. 1 (the fine slider weighs a tenth), the
    // multiplier m and the exponent k. Positions are limited to the sliders'
    // travel: beyond it k = 1 / (sign(v) v^2 / 2 + 1) would pass a pole.
    const float e0 = (MP_OpSliderFraction(*params, 0) - 0.5f) * 2.0f;
    const float e1 = (MP_OpSliderFraction(*params, 1) - 0.5f) * 2.0f;
    const float v = (e1 * 0.1f + e0) / 1.1f;
    const float m = v < 0.0f ? 1.0f / (std::fabs(v) * 3.75f + 1.0f) : std::fabs(v) * 5.5f + 1.0f;
    const float k = 1.0f / (MP_Sign(v) * 0.5f * v * v + 1.0f);

    // Work memory first, so that a failure leaves the destination untouched.
    // The call's own work block: a run started inside one of its
    // progress reports cannot overwrite it.
    MP_WorkBlock imageBlock;
    if (!imageBlock.acquire(pixels * 3 * sizeof(float)))
        return MP_OUTOFMEMORY;
    auto *image = imageBlock.as<float>();
    MP_WorkBlock extremes;
    if (v < 0.0f && !extremes.acquire(2 * (size_t)height * sizeof(float)))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, kExposureValueGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    SExposureBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    MP_OpReadCombo(b, *params, kExposureValueComboRow);
    b.multiplier = m;
    b.exponent = k;
    b.image = image;
    if (extremes) {
        b.rowMin = extremes.as<float>();
        b.rowMax = b.rowMin + height;
    }
    MP_Job job;
    job.params = params;
    job.block = &b;

    // 2. and 3. The curve, then the float image with progress. After an
    // abort the float image is incomplete: the destination keeps its input.
    if (MP_OpRunLutJobs(tableJobExposureValue, job, MP_OpLutJobCount(false)).aborted)
        return MP_SUCCESS;
    const int passes = MP_OpRowPassCount(height);
    if (MP_OpRunPasses(convertRows, job, height, passes, MP_COLOUR_PROGRESS_EVERY).aborted)
        return MP_SUCCESS;

    // 4. The stretch of a darkened image towards its range [low, high]; the
    // per-row extremes make the whole-image scan a scan of `height` values.
    float low = 0.0f, high = 1.0f;
    if (v < 0.0f) {
        b.mix = std::fabs(v) * 0.1f;
        float smallest = b.rowMin[0], largest = b.rowMax[0];
        for (int y = 1; y < height; ++y) {
            smallest = b.rowMin[y] < smallest ? b.rowMin[y] : smallest;
            largest = b.rowMax[y] > largest ? b.rowMax[y] : largest;
        }
        low = smallest / 3.0f;
        low = low < 0.0f ? 0.0f : low;
        high = largest / 3.0f;
        high = high > 1.0f ? 1.0f : high;
        if (low >= high)
            high = low + 0.001f;
    }
    b.low = low;
    b.factor = b.mix / (high - low);

    // 5. and 6. The output stage, without progress.
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? blendRowsExposureValue : plainRowsExposureValue;
    MP_OpRunPasses(worker, job, height, passes, MP_OP_NO_PROGRESS);
    return MP_SUCCESS;
}
