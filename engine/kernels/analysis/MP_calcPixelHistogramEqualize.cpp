// Histogram equalisation, in part: measures the luminance distribution on a
// sparse grid and moves the luminance curve's points at 0.2 .. 0.8 towards
// the cumulative distribution, by the strength in row 0. The points replace
// row 0 of the caller's record, which then runs the curve operator (row 1
// layer method and opacity, 2 geometry sets).
#include "engine/kernels/analysis/AnalysisKernels.h"

#include "engine/kernels/analysis/LuminanceSamples.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <cstdint>

namespace
{
constexpr int kStep = 7;          // every 7th pixel of every 7th row: 1 in 49
constexpr int kFirstCounted = 10; // the darkest and brightest bins take no part
constexpr int kLastCounted = 16374;
// The bins of the luminances 0.2, 0.4, 0.6 and 0.8, and how far each point
// moves towards the distribution at strength 1.
constexpr int kPointBins[4] = {3276, 6553, 9830, 13107};
constexpr float kPointX[4] = {0.2f, 0.4f, 0.6f, 0.8f};
constexpr float kPointPull[4] = {0.35f, 0.7f, 0.7f, 0.35f};

// x limited to lo..hi, NaN to lo.
float clampToHistogramEqualize(float x, float lo, float hi)
{
    return x > lo ? (x < hi ? x : hi) : lo;
}

// The cumulative luminance distribution F at the four point bins.
void measureDistribution(int width, int height, const uint16_t *source, const MP_Params &params, float *f)
{
    uint32_t histogram[MP_LUMINANCE_SAMPLE_BINS];
    MP_countLuminanceSamples(width, height, source, params, kStep, histogram);
    uint32_t running = 0;
    uint32_t atPoint[4] = {};
    for (int i = kFirstCounted; i <= kLastCounted; ++i) {
        running += histogram[i];
        for (int k = 0; k < 4; ++k)
            if (i == kPointBins[k])
                atPoint[k] = running;
    }
    // An image without samples in the counted bins has no distribution:
    // every F is 0 then.
    const float total = (float)running > 0.001f ? (float)running : 0.001f;
    for (int k = 0; k < 4; ++k)
        f[k] = (float)atPoint[k] / total;
}
} // namespace

int MP_calcPixelHistogramEqualize(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    float f[4];
    measureDistribution(width, height, source, *params, f);

    // The curve into the caller's row 0: each inner point pulled from the
    // diagonal towards the distribution by the strength.
    const float strength = MP_OpSliderFraction(*params, 0);
    float *points = params->p[0];
    points[0] = 0.0f;
    points[1] = 0.0f;
    for (int k = 0; k < 4; ++k) {
        points[2 + 2 * k] = kPointX[k];
        points[3 + 2 * k] = clampToHistogramEqualize(kPointX[k] - (kPointX[k] - f[k]) * strength * kPointPull[k], 0.01f, 0.99f);
    }
    points[10] = 1.0f;
    points[11] = 1.0f;
    // Row 1 as the curve operator reads it: a whole layer method, the opacity.
    params->p[1][0] = (float)MP_TruncToInt(params->p[1][0]);
    params->p[1][1] = params->p[1][1] * 0.01f * 100.0f;

    // The curve's own blend uses rows 1 and 2, which are this operator's. Its
    // failure (the geometry tables) is this operator's failure.
    return MP_calcPixelGradationLagrange(width, height, source, destination, 6, 6, params);
}
