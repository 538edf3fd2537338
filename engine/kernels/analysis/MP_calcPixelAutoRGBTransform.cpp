// Automatic RGB transform: black and white point of each channel from the
// source's channel histograms, and each channel's gamma found by bisection so
// that its median in the result approaches the brightness of row 0; steering
// every channel to the same median also takes out colour casts. Row 1 the
// number of bisection steps, 2 layer method and opacity, 3 geometry sets.
#include "engine/kernels/analysis/AnalysisKernels.h"

#include "engine/kernels/analysis/AnalysisBlend.h"
#include "engine/kernels/analysis/LuminanceSamples.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_AnalysisRows.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cstddef>
#include <cstring>

namespace
{
constexpr int kBrightnessRow = 0;
constexpr int kIterationsRow = 1;
constexpr int kAutoRGBTransformComboRow = 2;
constexpr int kAutoRGBTransformGeometryRow = MP_AUTORGBTRANSFORM_GEOMETRY_ROW;
constexpr int kTransformComboRow = 9;
constexpr int kMeasureStep = 2; // each bisection step measures 1 pixel in 4 of its result
// Levels past the end: what a search that finds none returns.
constexpr int kNoLevel = MP_HISTOGRAM_BINS;
constexpr size_t kStoreCounts = (size_t)MP_HISTOGRAM_BANDS * 3 * MP_HISTOGRAM_BINS;

// The channel histograms (red, green, blue: the first three tables of
// `store`) of every step-th pixel of every step-th row.
void countChannels(int width, int height, const uint16_t *image, int step, uint32_t *store)
{
    MP_RunHistogramBands(MP_JobSampledChannelHistograms, width, height, image, store, step);
    MP_MergeHistogramBands(store, 3);
}

// The first level of channel c whose cumulative count reaches `goal`.
int levelOf(const uint32_t *store, int c, int64_t goal)
{
    return MP_findCountBin(store + (size_t)c * MP_HISTOGRAM_BINS, MP_HISTOGRAM_BINS, goal, kNoLevel);
}

struct SChannelPoints
{
    float black[3];
    float white[3];
};

// The black level clips 0.25 % of the pixels, the white level 0.001 %; both
// counts in single precision, as the points were always measured.
SChannelPoints measurePoints(int width, int height, const uint16_t *source, uint32_t *store)
{
    countChannels(width, height, source, 1, store);
    const int64_t blackCount = (int64_t)((float)width * 0.0025f * (float)height);
    const int64_t whiteCount = (int64_t)((float)width * 0.99999f * (float)height);
    SChannelPoints points;
    for (int c = 0; c < 3; ++c) {
        points.black[c] = (float)levelOf(store, c, blackCount) * 1.5259022e-05f;
        points.white[c] = (float)levelOf(store, c, whiteCount) * 1.5259022e-05f;
    }
    return points;
}

// The transform's rows in the private record: black point, gamma control and
// white point of each channel, layer row 9 at method 0 and 100 %, geometry
// row 10 and every other slot zero.
void fillTransformRecord(MP_Params &record, const SChannelPoints &points, const SAutoRGBGamma *channels)
{
    std::memset(record.p, 0, sizeof record.p);
    for (int c = 0; c < 3; ++c) {
        record.p[3 * c][0] = points.black[c];
        record.p[3 * c + 1][0] = channels[c].gamma;
        record.p[3 * c + 2][0] = points.white[c];
    }
    record.p[kTransformComboRow][1] = 100.0f;
}
} // namespace

int MP_calcAutoRGBIterations(float slider)
{
    const float s = slider > 0.0f ? (slider < 1.0f ? slider : 1.0f) : 0.0f;
    return 5 - (int)(s * -6.0f);
}

int MP_calcAutoRGBTargetMedian(float slider)
{
    const float s = slider > 0.0f ? (slider < 1.0f ? slider : 1.0f) : 0.0f;
    return (int)(s * 65536.0f);
}

void MP_stepAutoRGBGamma(SAutoRGBGamma &channel, int median, int target)
{
    channel.gamma += median > target ? -channel.step : channel.step;
    channel.step *= 0.5f;
}

int MP_calcPixelAutoRGBTransform(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1. Controls and memory.
    const int target = MP_calcAutoRGBTargetMedian(params->p[kBrightnessRow][0]);
    const int iterations = MP_calcAutoRGBIterations(params->p[kIterationsRow][0]);
    MP_WorkBlock work, histograms;
    if (!work.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)) ||
        !histograms.acquire(kStoreCounts * sizeof(uint32_t)))
        return MP_OUTOFMEMORY;
    uint16_t *result = work.as<uint16_t>();
    uint32_t *store = histograms.as<uint32_t>();

    // 2.-4. The private record and the points of the source.
    MP_Params record = *params;
    const SChannelPoints points = measurePoints(width, height, source, store);

    // 5.-7. The bisection: a full transform run per step, each reporting
    // progress in its own share of the operator's.
    MP_ProgressScale = MP_ProgressScale / (float)iterations;
    SAutoRGBGamma channels[3];
    const int64_t measured = (int64_t)((width + kMeasureStep - 1) / kMeasureStep) *
                             (int64_t)((height + kMeasureStep - 1) / kMeasureStep);
    for (int n = 0; n < iterations; ++n) {
        fillTransformRecord(record, points, channels);
        const int code = MP_calcPixelRGBTransform(width, height, source, result, 6, 6, &record);
        if (code != MP_SUCCESS)
            return code;
        MP_ProgressOffset = MP_ProgressOffset + MP_ProgressScale;
        // The last step's gamma changes would not be applied: its result is
        // not measured.
        if (n + 1 == iterations)
            break;
        countChannels(width, height, result, kMeasureStep, store);
        for (int c = 0; c < 3; ++c)
            MP_stepAutoRGBGamma(channels[c], levelOf(store, c, measured / 2), target);
    }

    // 8. The blend with the source, or the result copied.
    return MP_finishAnalysisResult(MP_JobCompositeRow3, kAutoRGBTransformComboRow, kAutoRGBTransformGeometryRow, width, height, source, result,
                                   destination, params);
}
