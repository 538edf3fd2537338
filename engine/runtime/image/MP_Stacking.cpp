// Stacking sums and the weighted detail measure used to compare exposures.
#include "engine/runtime/image/MP_Stacking.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{

// Adds 16-bit images into 32-bit running sums, turns those sums into averages, and scores an
// image's weighted local detail. Each entry point first takes an operation scope and leaves if it
// is refused, then fills a job block and has MP_RunBands split the rows over a row job. Adding and
// comparing share one file-level block and per-band result arrays, which are reset before a run
// and combined after it. Averaging uses a block of its own on the stack.
constexpr int kStackingMaxBands = 64;

// Serves both addRowsJob and compareRowsJob. Each entry point sets just the fields its own job
// reads, so the others may still hold pointers from an earlier call; a job that starts reading
// another field needs it set by its entry point too.
struct StackBlock : KernelJobBlock
{
    const uint16_t *image = nullptr;
    const uint16_t *weights = nullptr;
    uint32_t *sums = nullptr;
    bool *bandOverflow = nullptr;
    int width = 0;
    int height = 0;
    int step = 1;
    double *bandResult = nullptr;
    int *bandCount = nullptr;
};
StackBlock g_stackBlock;
double g_bandResult[kStackingMaxBands];
int g_bandCount[kStackingMaxBands];
bool g_bandOverflow[kStackingMaxBands];

// Unsigned, so a sum that wraps is seen (it comes out below the value added)
// and held at the largest value instead.
void addRowsJob(MP_Job job)
{
    const StackBlock &b = job.blockAs<StackBlock>();
    const size_t begin = (size_t)job.y_begin * b.width * 3;
    const size_t end = (size_t)job.y_end * b.width * 3;
    bool overflow = false;
    for (size_t i = begin; i < end; ++i) {
        // For example, 4294967290 + 10 wraps to 4, which is below 10, so the sum is held at
        // 4294967295.
        const uint32_t sum = b.sums[i] + b.image[i];
        const bool wrapped = sum < b.image[i];
        b.sums[i] = wrapped ? UINT32_MAX : sum;
        overflow |= wrapped;
    }
    // Collected in a local and stored once, in the slot of this band, so bands never write to the
    // same flag.
    b.bandOverflow[job.band] = overflow;
}

// S(R, k): the three values from R[k].
inline int triple(const uint16_t *r, int k)
{
    return (int)r[k] + (int)r[k + 1] + (int)r[k + 2];
}

// Scores every g-th pixel of every g-th row by how far seven neighbouring triples differ from the
// one above it, and leaves one normalised sum and one count per band.
void compareRowsJob(MP_Job job)
{
    const StackBlock &b = job.blockAs<StackBlock>();
    const size_t stride = (size_t)b.width * 3;
    const int g = b.step;
    float sum = 0.0f;
    int maxU = 0;
    int count = 0;
    for (int y = job.y_begin; y < job.y_end; y += g) {
        // Rows above and below are clamped to the image, so row 0 takes its reference from itself.
        const uint16_t *rowA = b.image + (size_t)(y > 0 ? y - 1 : 0) * stride;
        const uint16_t *rowC = b.image + (size_t)y * stride;
        const uint16_t *rowB = b.image + (size_t)(y < b.height - 1 ? y + 1 : b.height - 1) * stride;
        const uint16_t *weightRow = b.weights + (size_t)y * b.width;
        // The first and last columns are skipped because the triples reach one value into the
        // pixels on both sides; a width below 3 gives no samples.
        for (int x = 1; x < b.width - 1; x += g) {
            // Pointers at the red value of pixel x; [-1] and [3] reach into
            // the neighbouring pixels.
            const uint16_t *A = rowA + (size_t)x * 3;
            const uint16_t *C = rowC + (size_t)x * 3;
            const uint16_t *B = rowB + (size_t)x * 3;
            const int K = triple(A, 0);
            // At most 7 x 196605 = 1376235, which fits an int and is exact in float.
            const int U = std::abs(triple(C, -1) - K) + std::abs(triple(C, 1) - K) + std::abs(triple(B, 1) - K) +
                          std::abs(triple(A, -1) - K) + std::abs(triple(B, -1) - K) + std::abs(triple(A, 1) - K) +
                          std::abs(triple(B, 0) - K);
            sum += std::pow((float)U, 0.125f) * (float)weightRow[x];
            maxU = std::max(maxU, U);
            ++count;
        }
    }
    // A band without samples (or without detail) divides by 0.001^(1/8).
    const float top = std::max((float)maxU, 0.001f);
    // Dividing the finished sum equals weighting each (U / maxU)^(1/8), without knowing the
    // maximum beforehand: U = 256 with maxU = 65536 gives 2 / 4 = 0.5 of the weight.
    b.bandResult[job.band] = (double)(sum / std::pow(top, 0.125f));
    b.bandCount[job.band] = count;
}

} // namespace

int MP_MT_AddToStack(int width, int height, const uint16_t *image, uint32_t *sums)
{
    const MP_EngineOperationScope operation(0, "MP_MT_AddToStack");
    if (operation.Refused())
        return MP_NESTEDRUN;
    if (!image || !sums || width <= 0 || height <= 0)
        return 0;
    // Limited to 64 because the per-band arrays have that many slots.
    const int bands = std::min(std::max(MP_UI_GetThreadCount(), 1), kStackingMaxBands);
    std::fill(g_bandOverflow, g_bandOverflow + kStackingMaxBands, false);
    g_stackBlock.image = image;
    g_stackBlock.sums = sums;
    g_stackBlock.width = width;
    g_stackBlock.bandOverflow = g_bandOverflow;
    MP_Job job;
    job.block = &g_stackBlock;
    MP_RunBands(addRowsJob, job, height, bands);
    // An overflow is reported only after all rows are added; the sums have been updated by then.
    return std::any_of(g_bandOverflow, g_bandOverflow + bands, [](bool b) { return b; }) ? MP_SUMOVERFLOW : 0;
}

namespace
{
// The averaging walks the sums in rows of this many values, so the bands
// stay even for any sample count.
constexpr size_t kAverageRow = 3 * 1024;

struct AverageBlock : KernelJobBlock
{
    const uint32_t *sums = nullptr;
    size_t samples = 0;
    uint32_t frames = 1;
    float scale = 0.0f;
    uint16_t *rgb16 = nullptr;
    float *rgb32 = nullptr;
};

void averageRowsJob(MP_Job job)
{
    const AverageBlock &b = job.blockAs<AverageBlock>();
    const size_t begin = (size_t)job.y_begin * kAverageRow;
    // The last row may be partial: 5000 samples make 2 rows, and the second ends at 5000 instead
    // of 6144.
    const size_t end = std::min(b.samples, (size_t)job.y_end * kAverageRow);
    const uint32_t k = b.frames;
    const float scale = b.scale;
    for (size_t i = begin; i < end; ++i) {
        // Truncates, while the float keeps the fraction. The quotient fits 16 bits as long as the
        // sums hold no more than `frames` images.
        b.rgb16[i] = (uint16_t)(b.sums[i] / k);
        b.rgb32[i] = (float)b.sums[i] * scale;
    }
}
} // namespace

bool MP_MT_AverageStack(const uint32_t *sums, size_t samples, int frames, uint16_t *rgb16, float *rgb32)
{
    const MP_EngineOperationScope operation(0, "MP_MT_AverageStack");
    if (operation.Refused())
        return false;
    if (frames <= 0) {
        std::fill(rgb16, rgb16 + samples, uint16_t(0));
        std::fill(rgb32, rgb32 + samples, 0.0f);
        return true;
    }
    if (samples == 0)
        return true;
    AverageBlock block;
    block.sums = sums;
    block.samples = samples;
    block.frames = (uint32_t)frames;
    block.scale = 1.0f / 65535.0f / (float)frames;
    block.rgb16 = rgb16;
    block.rgb32 = rgb32;
    MP_Job job;
    job.block = &block;
    const int rows = (int)((samples + kAverageRow - 1) / kAverageRow);
    MP_RunBands(averageRowsJob, job, rows, std::min(std::max(MP_UI_GetThreadCount(), 1), kStackingMaxBands));
    return true;
}

// The step grows with the image so that up to 25 million pixels the grid has roughly a million
// samples at most: 12 million pixels give step 4, about 750000 samples.
int MP_CompareExposuresStep(int64_t pixels)
{
    if (pixels < 1000000)
        return 1;
    if (pixels < 4000000)
        return 2;
    if (pixels < 9000000)
        return 3;
    if (pixels < 16000000)
        return 4;
    return 5;
}

double MP_MT_CompareExposures(const uint16_t *image, const uint16_t *weights, int width, int height)
{
    const MP_EngineOperationScope operation(0, "MP_MT_CompareExposures");
    if (operation.Refused())
        return -1.0;
    if (!image || !weights || width <= 0 || height <= 0)
        return 0.0;
    // 1. One result slot per band.
    const int bands = std::min(std::max(MP_UI_GetThreadCount(), 1), kStackingMaxBands);
    std::fill(g_bandResult, g_bandResult + kStackingMaxBands, 0.0);
    std::fill(g_bandCount, g_bandCount + kStackingMaxBands, 0);
    // 2. The job block.
    g_stackBlock.image = image;
    g_stackBlock.weights = weights;
    g_stackBlock.width = width;
    g_stackBlock.height = height;
    // Widened before multiplying, since 50000 x 50000 already exceeds an int.
    g_stackBlock.step = MP_CompareExposuresStep((int64_t)width * height);
    g_stackBlock.bandResult = g_bandResult;
    g_stackBlock.bandCount = g_bandCount;
    // 3./4.
    MP_Job job;
    job.block = &g_stackBlock;
    MP_RunBands(compareRowsJob, job, height, bands);
    // 5. Sum the bands in band order, so the result does not depend on timing.
    double total = 0.0;
    int64_t samples = 0;
    for (int i = 0; i < bands; ++i) {
        total += g_bandResult[i];
        samples += g_bandCount[i];
    }
    // The mean over all bands; with no samples the divisor becomes 1 and the result is 0.
    return total / (double)(samples < 2 ? 1 : samples);
}
