// White and black correction: lightens or darkens the highlights (row 0) and
// the shadows (row 4) and tints each towards or away from cyan, magenta and
// yellow (rows 1-3, 5-7), with up to four curve operators whose points sit
// around the image's median luminance. Row 8 layer method and opacity, 9
// geometry sets of the final blend.
#include "engine/kernels/analysis/AnalysisKernels.h"

#include "engine/kernels/analysis/AnalysisBlend.h"
#include "engine/kernels/analysis/LuminanceSamples.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kBWcorrectionComboRow = 8;
constexpr int kBWcorrectionGeometryRow = MP_BWCORRECTION_GEOMETRY_ROW;
constexpr int kSampleStep = 3;         // every 3rd pixel of every 3rd row: 1 in 9
constexpr float kAmountScale = 1.1f;   // a slider end moves the curve by 1.1 amounts
constexpr float kStepThreshold = 0.001f;
// How far an amount of 1 lifts the four inner points: each curve moves most
// at its own end of the scale.
constexpr float kHighlightRise[4] = {0.02f, 0.05f, 0.1f, 0.15f};
constexpr float kShadowRise[4] = {0.15f, 0.1f, 0.05f, 0.02f};

// The amounts of one step: a luminance step has one, a colour step the three
// channel amounts made from its cyan, magenta and yellow amounts.
struct SStep
{
    bool colour;
    bool highlights;
    float amounts[3];
    bool runs;
    float progress; // reported after the step, whether it ran or not
};

// A luminance amount: 0.5 neutral, the right end of the slider brighter.
float brightness(const MP_Params &params, int row)
{
    return (2.0f * MP_OpSliderFraction(params, row) - 1.0f) * kAmountScale;
}
// A colour amount is inverted: the right end of the slider lowers the curves
// of the two channels that make up the named colour.
float tint(const MP_Params &params, int row)
{
    return (1.0f - 2.0f * MP_OpSliderFraction(params, row)) * kAmountScale;
}

bool moves(float amount)
{
    return std::fabs(amount) > kStepThreshold;
}

SStep colourStep(const MP_Params &params, int firstRow, bool highlights, float progress)
{
    const float c = tint(params, firstRow), m = tint(params, firstRow + 1), y = tint(params, firstRow + 2);
    return {true, highlights, {(y + m) / 2.0f, (y + c) / 2.0f, (m + c) / 2.0f}, moves(c) || moves(m) || moves(y),
            progress};
}

SStep luminanceStep(const MP_Params &params, int row, bool highlights, float progress)
{
    const float amount = brightness(params, row);
    return {false, highlights, {amount, 0.0f, 0.0f}, moves(amount), progress};
}

// The step's rows in the private record, all others zero: the called
// operator runs plain (layer method 0 at 100 %, no geometry sets).
void fillStepRecord(MP_Params &record, const SStep &step, const SCurveAnchors &anchors)
{
    std::memset(record.p, 0, sizeof record.p);
    const int curves = step.colour ? 3 : 1;
    for (int c = 0; c < curves; ++c) {
        const SCurvePoints points = MP_calcBWcorrectionCurve(step.highlights, anchors, step.amounts[c]);
        std::memcpy(record.p[c], points.v, sizeof points.v);
    }
    record.p[curves == 3 ? 3 : 1][1] = 100.0f;
}

int runStep(const SStep &step, int width, int height, uint16_t *input, uint16_t *work, MP_Params &record)
{
    return step.colour ? MP_calcPixelColorGradation(width, height, input, work, 6, 6, &record)
                       : MP_calcPixelGradationLagrange(width, height, input, work, 6, 6, &record);
}

// The median bin of the 1-in-9 luminance samples, 8192 when no bin reaches it.
int medianBin(int width, int height, const uint16_t *source, const MP_Params &params)
{
    uint32_t histogram[MP_LUMINANCE_SAMPLE_BINS];
    const int64_t samples = MP_countLuminanceSamples(width, height, source, params, kSampleStep, histogram);
    return MP_findCountBin(histogram, MP_LUMINANCE_SAMPLE_BINS, samples / 2, MP_LUMINANCE_SAMPLE_BINS / 2);
}
} // namespace

float MP_calcBWcorrectionMedianOffset(int medianBin)
{
    return ((float)medianBin * (1.0f / 16384.0f) - 0.5f) * 2.0f;
}

SCurveAnchors MP_calcBWcorrectionAnchors(bool highlights, float u)
{
    if (highlights)
        return {{0.2f + 0.05f * u, 0.5f + 0.12f * u, 0.65f + 0.09f * u, 0.8f + 0.04f * u}};
    return {{0.2f - 0.04f * u, 0.35f - 0.09f * u, 0.5f - 0.12f * u, 0.8f - 0.05f * u}};
}

SCurvePoints MP_calcBWcorrectionCurve(bool highlights, const SCurveAnchors &anchors, float amount)
{
    const float *rise = highlights ? kHighlightRise : kShadowRise;
    float y[4];
    for (int k = 0; k < 4; ++k)
        y[k] = anchors.x[k] + amount * rise[k];
    return MP_makeCurvePoints(anchors.x, y);
}

int MP_calcPixelBWcorrection(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // The four steps in their order: highlight colour, highlight luminance,
    // shadow colour, shadow luminance.
    const SStep steps[4] = {
        colourStep(*params, 1, true, 0.3f),
        luminanceStep(*params, 0, true, 0.5f),
        colourStep(*params, 5, false, 0.8f),
        luminanceStep(*params, 4, false, 0.9f),
    };
    bool anyStep = false;
    for (const SStep &step : steps)
        anyStep = anyStep || step.runs;

    // The work image, which only a running step needs.
    MP_WorkBlock work;
    if (anyStep && !work.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t))) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }

    // The curve anchors around the median luminance.
    const float u = anyStep ? MP_calcBWcorrectionMedianOffset(medianBin(width, height, source, *params)) : 0.0f;
    const SCurveAnchors highlightAnchors = MP_calcBWcorrectionAnchors(true, u);
    const SCurveAnchors shadowAnchors = MP_calcBWcorrectionAnchors(false, u);

    // The steps: the first that runs reads the source, every later one the
    // work image; all write the work image, so that a failing operator
    // leaves the destination untouched.
    MP_Params record = *params;
    uint16_t *input = source;
    for (const SStep &step : steps) {
        if (step.runs) {
            fillStepRecord(record, step, step.highlights ? highlightAnchors : shadowAnchors);
            const int code = runStep(step, width, height, input, work.as<uint16_t>(), record);
            if (code != MP_SUCCESS) {
                MP_ReportKernelProgress(1.0f);
                return code;
            }
            input = work.as<uint16_t>();
        }
        MP_ReportKernelProgress(step.progress);
    }

    // The final blend with the source, or the result copied; with no step
    // run, the source itself is the result.
    const int code = MP_finishAnalysisResult(MP_JobCompositeRow9, kBWcorrectionComboRow, kBWcorrectionGeometryRow, width, height, source,
                                             input, destination, params);
    MP_ReportKernelProgress(1.0f);
    return code;
}
