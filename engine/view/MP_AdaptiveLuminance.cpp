// Adaptive luminance weights. Each sampled pixel counts with a tent weight
// that is 0 at black and white and largest at mid-grey, so clipped areas say
// nothing about the channel balance; the weighted channel means become the
// weights, and repeated powers of 1.01 then pull dominant channels further up.
#include "engine/view/MP_AdaptiveLuminance.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace
{

constexpr int kAdaptiveLuminanceMaxBands = 64;
// Returned (and set for each channel) when the image gives no usable weights.
constexpr float kEqualWeight = 0.33333334f;

// Per band: weighted red, green, blue and the weight sum.
struct BandSums
{
    float red, green, blue, weight;
};

struct AdaptiveBlock : KernelJobBlock
{
    const uint16_t *image = nullptr;
    int width = 0;
    BandSums *sums = nullptr;
};
AdaptiveBlock g_adaptiveLuminanceBlock;

// Integer path: every fourth pixel (x <= width - 4) of every fourth row of
// the band, summed per row in integers and moved into floats once per row.
void jobAdaptiveWeights(MP_Job job)
{
    const AdaptiveBlock &b = job.blockAs<AdaptiveBlock>();
    BandSums acc = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int y = job.y_begin; y < job.y_end; y += 4) {
        const uint16_t *row = b.image + (size_t)y * b.width * 3;
        long long w = 0, r = 0, g = 0, bl = 0;
        for (int x = 0; x <= b.width - 4; x += 4) {
            const uint16_t *p = row + 3 * x;
            // 98304 = 1.5 * 65536: the tent peaks (384) at mid-grey.
            const int sum = (int)p[0] + (int)p[1] + (int)p[2];
            const int weight = (98304 - std::abs(sum - 98304)) >> 8;
            w += weight;
            r += (weight * (int)p[0]) >> 8;
            g += (weight * (int)p[1]) >> 8;
            bl += (weight * (int)p[2]) >> 8;
        }
        acc.weight += (float)w * (1.0f / 255.0f);
        acc.red += (float)r * (1.0f / 65535.0f);
        acc.green += (float)g * (1.0f / 65535.0f);
        acc.blue += (float)bl * (1.0f / 65535.0f);
    }
    b.sums[job.band] = acc;
}

BandSums parallelSums(const uint16_t *image, int width, int height)
{
    BandSums slots[kAdaptiveLuminanceMaxBands] = {};
    g_adaptiveLuminanceBlock.image = image;
    g_adaptiveLuminanceBlock.width = width;
    g_adaptiveLuminanceBlock.sums = slots;
    const int bands = MP_AdaptiveLuminanceBandCount(width, height);
    MP_Job job;
    job.block = &g_adaptiveLuminanceBlock;
    if (height > 0)
        MP_RunBands(jobAdaptiveWeights, job, height, bands);
    BandSums total = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < bands; ++i) {
        total.red += slots[i].red;
        total.green += slots[i].green;
        total.blue += slots[i].blue;
        total.weight += slots[i].weight;
    }
    return total;
}

// Float path on the caller's thread: every fourth pixel (x < width) of every
// fourth row.
BandSums serialSums(const uint16_t *image, int width, int height)
{
    BandSums total = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int y = 0; y < height; y += 4) {
        const uint16_t *row = image + (size_t)y * width * 3;
        for (int x = 0; x < width; x += 4) {
            const float r = (float)row[3 * x] * (1.0f / 65535.0f);
            const float g = (float)row[3 * x + 1] * (1.0f / 65535.0f);
            const float b = (float)row[3 * x + 2] * (1.0f / 65535.0f);
            const float h = 1.5f - std::fabs(r + g + b - 1.5f);
            total.weight += h;
            total.red += h * r;
            total.green += h * g;
            total.blue += h * b;
        }
    }
    return total;
}

void normalise(float &r, float &g, float &b)
{
    float s = r + g + b;
    if (s < 0.001f)
        s = 0.001f;
    r /= s;
    g /= s;
    b /= s;
}

float setEqualWeights()
{
    // 1 / 3 each: the setter divides by the sum 3, giving exactly 0.33333334.
    MP_UI_SetLuminanceWeights(1.0f, 1.0f, 1.0f);
    return kEqualWeight;
}

} // namespace

int MP_AdaptiveLuminanceBandCount(int width, int height)
{
    const int T = MP_UI_GetThreadCount();
    const long long area = (long long)width * height;
    if (T > 8 && area < 150000)
        return 8;
    if (T > 16 && area < 500000)
        return 16;
    if (T > 32 && area < 1000000)
        return 32;
    return T;
}

std::optional<float> MP_CalcAdaptiveLuminanceWeights(const uint16_t *image, int width, int height, int parallel)
{
    // The weights are the engine's own, read by every kernel of the running
    // operation: on either path the door comes before the block and before
    // the weights, and a refusal leaves both as they are.
    const MP_EngineOperationScope operation(0, "MP_CalcAdaptiveLuminanceWeights");
    if (operation.Refused())
        return std::nullopt;
    if (!image)
        return setEqualWeights();
    const BandSums sums = parallel ? parallelSums(image, width, height) : serialSums(image, width, height);

    float r = sums.red, g = sums.green, b = sums.blue;
    if (sums.weight > 0.0f) {
        r /= sums.weight;
        g /= sums.weight;
        b /= sums.weight;
    }
    normalise(r, g, b);
    // Sharpen the differences: each pass multiplies the ratio of two weights
    // by that ratio to the power 0.01, until a weight reaches 0.2.
    for (int pass = 0; pass < 100 && r > 0.2f && g > 0.2f && b > 0.2f; ++pass) {
        r = MP_Pow(r, 1.01f);
        g = MP_Pow(g, 1.01f);
        b = MP_Pow(b, 1.01f);
        normalise(r, g, b);
    }
    float t = r + g + b;
    if (t > 1.0f) {
        r /= t;
        g /= t;
        b /= t;
        t = r + g + b;
    }
    if (!(t > 0.95f && t <= 1.0f))
        return setEqualWeights();
    // The setter divides by the same sum r + g + b = t, so the engine weights
    // become exactly r / t, g / t, b / t.
    MP_UI_SetLuminanceWeights(r, g, b);
    return t;
}
