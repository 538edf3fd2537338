// The optimizer's image estimators. The sampled ones (noise, colour,
// brightness, sharpness) run in bands of rows, each band summing its samples
// into its own float slot; the slots are added in band order after the join.
// All 3x3 masks work on integer channel sums S = R + G + B (0..196605); only
// the accumulation and the final normalisation are in single precision.
#include "engine/view/MP_Estimators.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace
{

constexpr int kEstimatorsMaxBands = 64;

// sqrt(pi / 2) in single precision: the scale of Immerkaer's estimator that
// turns a mean absolute Laplacian into a noise sigma.
const float kSqrtHalfPi = sqrtf(1.5707964f);
// Channel sum to channel mean.
constexpr float kEstimatorsThird = 0.33333f;
constexpr float kInv65535 = MP_FROM16; // 1.5259022e-5

struct EstimatorBlock : KernelJobBlock
{
    const uint16_t *image = nullptr;
    int width = 0;
    int height = 0;
    int step = 1;
    int half = 0;        // N div 2 of the neighbourhood comparison
    float samples = 0.0f; // sample positions of the whole image (comparison)
    float *results = nullptr;
};
EstimatorBlock g_estimatorsBlock;

inline int channelSum(const uint16_t *row, int x)
{
    return (int)row[3 * x] + (int)row[3 * x + 1] + (int)row[3 * x + 2];
}

inline const uint16_t *rowAt(const EstimatorBlock &b, int y)
{
    return b.image + (size_t)y * b.width * 3;
}

// Sums |mask| of a 3x3 mask on the channel sums over every step-th row from
// max(1, first row) and every step-th column from 1, staying one pixel inside
// the image. `mask` gets the centre, the four edge neighbours summed and the
// four corner neighbours summed.
template <class Mask> void sample3x3Band(const MP_Job &job, Mask mask)
{
    const EstimatorBlock &b = job.blockAs<EstimatorBlock>();
    const int s = b.step;
    const int yEnd = job.y_end < b.height - 1 ? job.y_end : b.height - 1;
    float sum = 0.0f;
    for (int y = job.y_begin > 1 ? job.y_begin : 1; y < yEnd; y += s) {
        const uint16_t *up = rowAt(b, y - 1);
        const uint16_t *mid = rowAt(b, y);
        const uint16_t *down = rowAt(b, y + 1);
        for (int x = 1; x < b.width - 1; x += s) {
            const int centre = channelSum(mid, x);
            const int edges = channelSum(mid, x - 1) + channelSum(mid, x + 1) + channelSum(up, x) + channelSum(down, x);
            const int corners =
                channelSum(up, x - 1) + channelSum(up, x + 1) + channelSum(down, x - 1) + channelSum(down, x + 1);
            sum += (float)std::abs(mask(centre, edges, corners));
        }
    }
    b.results[job.band] = sum;
}

// Mask 1 -2 1 / -2 4 -2 / 1 -2 1: flat areas and straight ramps give 0.
inline int noiseMask(int centre, int edges, int corners)
{
    return 4 * centre - 2 * edges + corners;
}

void jobNoise(MP_Job job)
{
    sample3x3Band(job, noiseMask);
}

void jobSharpen(MP_Job job)
{
    sample3x3Band(job, [](int centre, int edges, int corners) { return 8 * centre - edges - corners; });
}

void jobColor(MP_Job job)
{
    const EstimatorBlock &b = job.blockAs<EstimatorBlock>();
    float sum = 0.0f;
    for (int y = job.y_begin; y < job.y_end; y += 3) {
        const uint16_t *row = rowAt(b, y);
        for (int x = 0; x < b.width; x += 3) {
            const uint16_t *p = row + 3 * x;
            const float l = (float)channelSum(row, x) * kEstimatorsThird;
            const int m = (int)l;
            const int deviation = std::abs(m - (int)p[0]) + std::abs(m - (int)p[1]) + std::abs(m - (int)p[2]);
            // + 0.001 keeps black from dividing by 0.
            sum += (float)deviation / (l + 0.001f);
        }
    }
    b.results[job.band] = sum;
}

void jobGamma(MP_Job job)
{
    const EstimatorBlock &b = job.blockAs<EstimatorBlock>();
    float sum = 0.0f;
    for (int y = job.y_begin; y < job.y_end; y += 2) {
        const uint16_t *row = rowAt(b, y);
        for (int x = 0; x < b.width; x += 2)
            sum += (float)channelSum(row, x);
    }
    b.results[job.band] = sum;
}

void jobImageCompare(MP_Job job)
{
    const EstimatorBlock &b = job.blockAs<EstimatorBlock>();
    const int f = b.half;
    const int s = b.step;
    float result = 0.0f;
    for (int dy = -f; dy <= f; ++dy) {
        for (int dx = -f; dx <= f; ++dx) {
            float sum = 0.0f;
            for (int y = job.y_begin; y < job.y_end; y += s) {
                const uint16_t *row = rowAt(b, y);
                const uint16_t *other = rowAt(b, y + dy);
                for (int x = f; x < b.width - f; x += s) {
                    const float u = (float)(channelSum(other, x + dx) - channelSum(row, x)) * kInv65535 * 0.333333f;
                    sum += u * u;
                }
            }
            result += sqrtf(sum) / b.samples;
        }
    }
    b.results[job.band] = result;
}

// Runs `worker` over all rows in min(64, thread count) bands (the band
// multiplier is 1) and returns the slots summed in band order.
float runSampledBands(MP_JobWorker worker, int width, int height, const uint16_t *image, int step)
{
    float results[kEstimatorsMaxBands] = {};
    g_estimatorsBlock.image = image;
    g_estimatorsBlock.width = width;
    g_estimatorsBlock.height = height;
    g_estimatorsBlock.step = step;
    g_estimatorsBlock.results = results;
    int bands = MP_UI_GetThreadCount();
    if (bands > kEstimatorsMaxBands)
        bands = kEstimatorsMaxBands;
    MP_Job job;
    job.block = &g_estimatorsBlock;
    MP_RunBands(worker, job, height, bands);
    float total = 0.0f;
    for (int i = 0; i < bands; ++i)
        total += results[i];
    return total;
}

bool usableEstimators(int width, int height, const uint16_t *image)
{
    return image && width > 0 && height > 0;
}

// Immerkaer's divisor: the sampled positions times 6 (the mask's weight).
// Images too small to hold a sample give 0 instead of a divisor of 0 or
// below (both factors negative would even give a positive one).
long long laplacianDivisor(int width, int height, int s)
{
    const long long columns = (width - 2) / s - 2;
    const long long rows = (height - 2) / s - 2;
    if (columns <= 0 || rows <= 0)
        return 0;
    return columns * rows * 6;
}

bool diagnosticsOn()
{
    return MP_UI_GetDebugLevel() != 0 && MP_UI_GetRealtimePreview() != 1;
}

float estimateDeNoise(int width, int height, const uint16_t *image, int step, float &printed)
{
    printed = 0.0f;
    const int s = step < 1 ? 1 : step;
    if (!usableEstimators(width, height, image))
        return 0.0f;
    const long long D = laplacianDivisor(width, height, s);
    if (D == 0)
        return 0.0f;
    const float sum = runSampledBands(jobNoise, width, height, image, s);
    printed = kSqrtHalfPi * (sum * kEstimatorsThird * kInv65535) / (float)D;
    return 10.0f * printed;
}

float estimateSharpen(int width, int height, int step, const uint16_t *image)
{
    const int s = step < 1 ? 1 : step;
    if (!usableEstimators(width, height, image))
        return 0.0f;
    const long long D = laplacianDivisor(width, height, s);
    if (D == 0)
        return 0.0f;
    const float sum = runSampledBands(jobSharpen, width, height, image, s);
    return kSqrtHalfPi * (sum * kEstimatorsThird / 65535.0f) / (float)D;
}

float estimateColor(int width, int height, const uint16_t *image)
{
    if (!usableEstimators(width, height, image))
        return 0.0f;
    const long long divisor = (long long)width * height / 9;
    if (divisor <= 0)
        return 0.0f;
    const float sum = runSampledBands(jobColor, width, height, image, 1);
    return sum * kEstimatorsThird / (float)divisor;
}

float estimateGamma(int width, int height, const uint16_t *image)
{
    if (!usableEstimators(width, height, image))
        return 0.0f;
    // Half the columns of half the rows: each band samples every second row
    // from its own first row, so the count is approximate by design.
    const long long divisor = (long long)height * (width / 2) / 2;
    if (divisor <= 0)
        return 0.0f;
    const float sum = runSampledBands(jobGamma, width, height, image, 1);
    return sum * kEstimatorsThird * kInv65535 / (float)divisor;
}

float estimateImageCompare(int width, int height, int step, const uint16_t *image, int N)
{
    const int s = step <= 0 ? 1 : step;
    const int f = N / 2;
    // N below 1 would divide by N * N = 0 (or read outside with a negative half).
    if (!usableEstimators(width, height, image) || N < 1)
        return 0.0f;
    // Sample positions of the whole image; every band divides by this count.
    long long rows = 0, columns = 0;
    for (int y = f; y < height - f; y += s)
        ++rows;
    for (int x = f; x < width - f; x += s)
        ++columns;
    if (rows == 0 || columns == 0)
        return 0.0f;

    float results[kEstimatorsMaxBands] = {};
    g_estimatorsBlock.image = image;
    g_estimatorsBlock.width = width;
    g_estimatorsBlock.height = height;
    g_estimatorsBlock.step = s;
    g_estimatorsBlock.half = f;
    g_estimatorsBlock.samples = (float)(rows * columns);
    g_estimatorsBlock.results = results;
    int bands = MP_UI_GetThreadCount();
    if (bands > kEstimatorsMaxBands)
        bands = kEstimatorsMaxBands;
    MP_Job job;
    job.block = &g_estimatorsBlock;
    job.y_begin = f;
    MP_RunBands(jobImageCompare, job, height - 2 * f, bands);
    float total = 0.0f;
    for (int i = 0; i < bands; ++i)
        total += results[i];
    return total / (float)(N * N) * 10000.0f;
}

float estimateContrast(int width, int height, const uint16_t *image, float megapixels)
{
    // A budget of 0 or below (or NaN) would never end the reduction loop.
    if (!usableEstimators(width, height, image) || !(megapixels > 0.0f))
        return 0.0f;
    float w = (float)width;
    float h = (float)height;
    const float budget = megapixels * 1000000.0f;
    while (w * h > budget) {
        w *= 0.95f;
        h *= 0.95f;
    }
    const int W = (int)w;
    const int H = (int)h;
    // The divisor (W - 4) * (H - 4) * 6 must stay positive.
    if (W <= 4 || H <= 4)
        return 0.0f;
    MP_WorkBlock reducedBlock;
    if (!reducedBlock.acquire((size_t)W * H * 6))
        return 0.01f;
    uint16_t *reduced = reducedBlock.as<uint16_t>();
    // A copy the resampler could not make counts as the missing memory above.
    if (!MP_MT_Resize(W, H, W, width, height, 0.0f, 0.0f, (float)width, (float)height, image, reduced))
        return 0.01f;

    float sum = 0.0f;
    for (int y = 1; y <= H - 2; ++y) {
        const uint16_t *up = reduced + (size_t)(y - 1) * W * 3;
        const uint16_t *mid = up + (size_t)W * 3;
        const uint16_t *down = mid + (size_t)W * 3;
        for (int x = 1; x <= W - 2; ++x) {
            const int centre = channelSum(mid, x);
            const int edges = channelSum(mid, x - 1) + channelSum(mid, x + 1) + channelSum(up, x) + channelSum(down, x);
            const int corners =
                channelSum(up, x - 1) + channelSum(up, x + 1) + channelSum(down, x - 1) + channelSum(down, x + 1);
            sum += (float)std::abs(noiseMask(centre, edges, corners));
        }
    }
    const long long divisor = (long long)(W - 4) * (H - 4) * 6;
    return sum * kEstimatorsThird * kInv65535 * kSqrtHalfPi / (float)divisor;
}

} // namespace

// Each estimator is an engine operation of its own: it asks the door before
// it fills the estimators' block, and a refusal answers no estimate.
std::optional<float> MP_EstimateDeNoise(int width, int height, const uint16_t *image, int step)
{
    const MP_EngineOperationScope operation(0, "MP_EstimateDeNoise");
    if (operation.Refused())
        return std::nullopt;
    const double start = MP_TimerTicks();
    float estimate = 0.0f;
    const float result = estimateDeNoise(width, height, image, step, estimate);
    if (diagnosticsOn())
        std::printf("%11.4f ms Estimate DeNoise - %f\r\n", MP_TimerElapsedMs(start), estimate);
    return result;
}

std::optional<float> MP_EstimateColor(int width, int height, const uint16_t *image)
{
    const MP_EngineOperationScope operation(0, "MP_EstimateColor");
    if (operation.Refused())
        return std::nullopt;
    const double start = MP_TimerTicks();
    const float result = estimateColor(width, height, image);
    if (diagnosticsOn())
        std::printf("%11.4f ms Estimate Color - %f\r\n", MP_TimerElapsedMs(start), result);
    return result;
}

std::optional<float> MP_EstimateGamma(int width, int height, const uint16_t *image)
{
    const MP_EngineOperationScope operation(0, "MP_EstimateGamma");
    if (operation.Refused())
        return std::nullopt;
    const double start = MP_TimerTicks();
    const float result = estimateGamma(width, height, image);
    if (diagnosticsOn())
        std::printf("%11.4f ms Estimate Gamma - %f\r\n", MP_TimerElapsedMs(start), result);
    return result;
}

std::optional<float> MP_EstimateSharpen(int width, int height, int step, const uint16_t *image)
{
    const MP_EngineOperationScope operation(0, "MP_EstimateSharpen");
    if (operation.Refused())
        return std::nullopt;
    const double start = MP_TimerTicks();
    const float result = estimateSharpen(width, height, step, image);
    if (diagnosticsOn())
        std::printf("%11.4f ms Estimate Sharpen - %f\r\n", MP_TimerElapsedMs(start), result);
    return result;
}

std::optional<float> MP_EstimateSharpenImageCompare(int width, int height, int step, const uint16_t *image, int N)
{
    const MP_EngineOperationScope operation(0, "MP_EstimateSharpenImageCompare");
    if (operation.Refused())
        return std::nullopt;
    const double start = MP_TimerTicks();
    const float result = estimateImageCompare(width, height, step, image, N);
    if (diagnosticsOn())
        std::printf("%11.4f ms Estimate Sharpen ImageCompare (NxN:%d) - %f\r\n", MP_TimerElapsedMs(start), N, result);
    return result;
}

std::optional<float> MP_EstimateContrast(int width, int height, const uint16_t *image, float megapixels)
{
    const MP_EngineOperationScope operation(0, "MP_EstimateContrast");
    if (operation.Refused())
        return std::nullopt;
    const double start = MP_TimerTicks();
    const float result = estimateContrast(width, height, image, megapixels);
    if (diagnosticsOn())
        std::printf("%11.4f ms Estimate Contrast (%f MP) - %f\r\n", MP_TimerElapsedMs(start), megapixels, result);
    return result;
}
