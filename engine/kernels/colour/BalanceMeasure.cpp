#include "engine/kernels/colour/BalanceMeasure.h"

#include "engine/kernels/colour/ChannelTables.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cstring>

int MP_BalanceSampleStep(int width, int height)
{
    const int side = width < height ? width : height;
    return side <= 500 ? 1 : (side <= 1000 ? 2 : (side <= 1500 ? 3 : 4));
}

namespace
{
// The histogram bin of a pixel: its channel mean with the factor 0.33333,
// which puts a grey one bin below its level.
inline int meanBin(const uint16_t *p)
{
    const float m = (float)((int)p[0] + (int)p[1] + (int)p[2]) * 0.33333f;
    return m < 65535.0f ? (int)m : 65535;
}
} // namespace

SBalanceMeasure MP_MeasureShadowLight(const uint16_t *source, int width, int height, float shadowAmount,
                                      float lightAmount)
{
    SBalanceMeasure result;
    const int step = MP_BalanceSampleStep(width, height);
    auto forEachSample = [&](auto &&visit) {
        for (int y = 0; y < height; y += step)
            for (int x = 0; x < width; x += step)
                visit(source + ((size_t)y * (size_t)width + (size_t)x) * 3);
    };

    // 1. Histogram of the samples.
    int32_t *histogram = MP_AuxIntLut;
    std::memset(histogram, 0, MP_LUT_SIZE * sizeof(int32_t));
    int64_t samples = 0;
    forEachSample([&](const uint16_t *p) {
        ++histogram[meanBin(p)];
        ++samples;
    });

    // 2.-4. The counts of the dark and bright fractions, then the bins where
    // they end.
    const float n = (float)samples;
    const float darkCount = shadowAmount * 0.0025f * n;
    const float keptCount = (1.0f - lightAmount * 0.0025f) * n;
    // Limited to the sample count: a record's out-of-range amount must not
    // make a count no integer holds.
    auto count = [n, samples](float x) { return x > 0.0f ? (x < n ? (int64_t)x : samples) : (int64_t)0; };
    const int64_t v = count(darkCount);
    const int64_t w = count(keptCount);
    result.blackBin = 65535;
    int64_t sum = 0;
    for (int i = 0; i < MP_LUT_SIZE; ++i) {
        sum += histogram[i];
        if (sum >= v) {
            result.blackBin = i;
            break;
        }
    }
    int64_t below = samples;
    for (int i = MP_LUT_SIZE - 1; i >= 0; --i) {
        below -= histogram[i];
        if (below <= w) {
            result.whiteBin = i;
            break;
        }
    }

    // 5.-7. Mean colours of the samples at either end (double sums: the
    // count of samples runs into the millions).
    const float kb = (float)result.blackBin / 65535.0f;
    const float kw = (float)result.whiteBin / 65535.0f;
    double dark[3] = {}, bright[3] = {};
    int64_t darkSamples = 0, brightSamples = 0;
    forEachSample([&](const uint16_t *p) {
        const float c[3] = {p[0] * MP_FROM16, p[1] * MP_FROM16, p[2] * MP_FROM16};
        const float m = (c[0] + c[1] + c[2]) * 0.33333f;
        if (m <= kb) {
            for (int k = 0; k < 3; ++k)
                dark[k] += c[k];
            ++darkSamples;
        }
        if (m >= kw) {
            for (int k = 0; k < 3; ++k)
                bright[k] += c[k];
            ++brightSamples;
        }
    });
    for (int k = 0; k < 3; ++k) {
        if (darkSamples > 0)
            result.shadow[k] = (float)(dark[k] / (double)darkSamples);
        if (brightSamples > 0)
            result.light[k] = (float)(bright[k] / (double)brightSamples);
    }
    return result;
}

namespace
{
// Block settings: the low points of red, green and blue at 0..2, the high
// points at 3..5.
constexpr int kBalanceMeasureHigh = 3;

// The ranges of the running call, handed to the frame's prepare step (one
// kernel call runs at a time).
float g_low[3], g_high[3];

void prepareBalanceMeasure(ColourJobBlock &b, const MP_Params &)
{
    for (int c = 0; c < 3; ++c) {
        b.setting[c] = g_low[c];
        b.setting[kBalanceMeasureHigh + c] = g_high[c] > g_low[c] ? g_high[c] : g_low[c] + 0.001f;
    }
}

// Entry i of table c = trunc(clamp((i / 65535 - lo_c) / (hi_c - lo_c), 0, 1) * 65535).
void MP_BalanceTableJob(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    for (int c = 0; c < 3; ++c) {
        const float lo = b.setting[c];
        const float span = b.setting[kBalanceMeasureHigh + c] - lo;
        int32_t *table = MP_SharedIntLut + (size_t)c * MP_LUT_SIZE;
        for (int i = job.y_begin; i < job.y_end; ++i)
            table[i] = MP_OpToSample(((float)i * MP_FROM16 - lo) / span);
    }
}

void blendRowsBalanceMeasure(const MP_Job &job, int geometryRow)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const float lo[3] = {b.setting[0], b.setting[1], b.setting[2]};
    const float span[3] = {b.setting[kBalanceMeasureHigh] - lo[0], b.setting[kBalanceMeasureHigh + 1] - lo[1], b.setting[kBalanceMeasureHigh + 2] - lo[2]};
    MP_ColourBlendRows(job, geometryRow, [&](const float *c, float *effect) {
        for (int k = 0; k < 3; ++k)
            effect[k] = (c[k] - lo[k]) / span[k];
    });
}
void blendRowsMono(MP_Job job)
{
    blendRowsBalanceMeasure(job, MP_BALANCESHADOWLIGHT_GEOMETRY_ROW);
}
void blendRowsRGB(MP_Job job)
{
    blendRowsBalanceMeasure(job, MP_BALANCERGBSHADOWLIGHT_GEOMETRY_ROW);
}
} // namespace

int MP_runBalanceKernel(int geometryRow, const float *low, const float *high, int width, int height,
                        const uint16_t *source, uint16_t *destination, MP_Params *params)
{
    for (int c = 0; c < 3; ++c) {
        g_low[c] = low[c];
        g_high[c] = high[c];
    }
    const bool mono = geometryRow == MP_BALANCESHADOWLIGHT_GEOMETRY_ROW;
    const SColourKernel kernel = {
        geometryRow, geometryRow - 1, prepareBalanceMeasure, MP_BalanceTableJob, true, MP_SharedIntTableRows,
        mono ? blendRowsMono : blendRowsRGB, MP_COLOUR_PROGRESS_EVERY, false,
    };
    return MP_runColourKernel(kernel, width, height, source, destination, params);
}
