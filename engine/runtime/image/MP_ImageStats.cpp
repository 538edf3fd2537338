// Border colour and luminance statistics of whole images: the quick and the
// full mean luminance, the banded mean, and the minimum and maximum.
#include "engine/runtime/image/MP_ImageStats.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <new>

namespace
{

// Reduces whole images to a few figures: a border mean from 8-bit pictures, and means and extremes
// from 16-bit RGB. Single-threaded functions walk the rows on the caller's thread. The banded ones
// fill g_statsBlock, have MP_RunBands call a job per band, and merge the per-band slots
// afterwards. Block and slots are process-wide, so a banded function writes to them only once its
// operation scope was not refused.
constexpr float kImageStatsToUnit = MP_FROM16;
// Rows narrower than this sum in 32-bit integers: 29 999 * 65535 < 2^31.
constexpr int kIntegerRowLimit = 30000;
// 65535 * 16384: a luminance of 14-bit weights back to 0..1.
constexpr float kMinMaxScale = 1073725440.0f;
// Length of the fixed slot arrays below. MP_MinMaxLuminanceBandCount clamps to it; the banded mean
// allocates its own slots and is not bound by it.
constexpr int kImageStatsMaxBands = 64;

float limitUnit(float v)
{
    // A NaN fails both comparisons and is returned unchanged.
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

struct LumWeights
{
    float r, g, b;
};

// Callers read the weights once per run, so all rows and bands of that run share the same ones.
LumWeights luminanceWeights()
{
    LumWeights w{0.0f, 0.0f, 0.0f};
    MP_UI_GetLuminanceWeights(&w.r, &w.g, &w.b);
    return w;
}

// Sum of the luminance of rows [y0, y1) in the 16-bit scale (not yet scaled
// to 0..1). Narrow rows sum their channels in integers per row; wide rows
// accumulate per pixel in float.
float rowsLuminanceSum(const uint16_t *image, int width, int y0, int y1, const LumWeights &w)
{
    float total = 0.0f;
    if (width < kIntegerRowLimit) {
        for (int y = y0; y < y1; ++y) {
            // The size_t cast comes first so the whole product is 64-bit on 64-bit platforms:
            // 40000 x 20000 x 3 is already beyond 2^31.
            const uint16_t *p = image + (size_t)y * width * 3;
            int32_t sr = 0, sg = 0, sb = 0;
            for (int x = 0; x < width; ++x) {
                sr += p[x * 3];
                sg += p[x * 3 + 1];
                sb += p[x * 3 + 2];
            }
            // The channel sums are exact; rounding to float starts here, once per row instead of
            // once per pixel.
            total += (float)sr * w.r + (float)sg * w.g + (float)sb * w.b;
        }
    } else {
        for (int y = y0; y < y1; ++y) {
            const uint16_t *p = image + (size_t)y * width * 3;
            for (int x = 0; x < width; ++x)
                total += w.r * (float)p[x * 3] + w.g * (float)p[x * 3 + 1] + w.b * (float)p[x * 3 + 2];
        }
    }
    return total;
}

struct MinMax
{
    // Starts at the largest int32 so that the first pixel replaces it. Without rows it stays above
    // the maximum.
    int32_t minimum = 2147483647;
    int32_t maximum = 0;
};

MinMax rowsMinMax(const uint16_t *image, int width, int y0, int y1, int wr, int wg, int wb)
{
    MinMax m;
    for (int y = y0; y < y1; ++y) {
        const uint16_t *p = image + (size_t)y * width * 3;
        int32_t lo = m.minimum, hi = m.maximum;
        for (int x = 0; x < width; ++x) {
            // Fits 32 bits while the integer weights sum to at most 32768; weights summing to 1
            // peak at 65535 * 16384 = 1073725440.
            const int32_t l = wr * p[x * 3] + wg * p[x * 3 + 1] + wb * p[x * 3 + 2];
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
        m.minimum = lo;
        m.maximum = hi;
    }
    return m;
}

// The darkest and brightest single channel value of the rows, on the scale of
// rowsMinMax (value x 16384), so that both share the band merge.
MinMax rowsChannelMinMax(const uint16_t *image, int width, int y0, int y1)
{
    MinMax m;
    for (int y = y0; y < y1; ++y) {
        const uint16_t *p = image + (size_t)y * width * 3;
        int32_t lo = m.minimum, hi = m.maximum;
        for (int x = 0; x < width * 3; ++x) {
            // 65535 becomes 1073725440, exactly kMinMaxScale, so a full channel comes out as 1.0.
            const int32_t v = int32_t(p[x]) * 16384;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        m.minimum = lo;
        m.maximum = hi;
    }
    return m;
}

void minMaxWeights(int &wr, int &wg, int &wb)
{
    const LumWeights w = luminanceWeights();
    // The casts cut fractions off. Weights of 0.299, 0.587 and 0.114 would become 4898, 9617 and
    // 1867, summing to 16382, so white would give about 0.9999 rather than 1.
    wr = (int)(w.r * 16384.0f);
    wg = (int)(w.g * 16384.0f);
    wb = (int)(w.b * 16384.0f);
}

// The family's process-wide block: the image and the per-band result slots.
struct StatsBlock : KernelJobBlock
{
    // Borrowed from the caller and read only during a run; the pointer is left in place
    // afterwards.
    const uint16_t *image = nullptr;
    int width = 0;
    int height = 0;
    LumWeights weights{};
    int wr = 0, wg = 0, wb = 0;
    bool channels = false; // the minimum/maximum of single channels, not of luminance
    // Belongs to the running MP_MT_GetAverageLuminance call, which frees it and resets this to
    // null.
    float *bandSums = nullptr;
    float *bandMin = nullptr;
    float *bandMax = nullptr;
    bool *bandFilled = nullptr;
};
// Shared by the mean and the minimum/maximum. Each driver sets just the fields its own job reads
// and the rest keep older values, so a newly used field must be set before MP_RunBands.
StatsBlock g_statsBlock;
// Per-band minimum and maximum (0..1) and whether the band received rows.
float g_bandMin[kImageStatsMaxBands];
float g_bandMax[kImageStatsMaxBands];
bool g_bandFilled[kImageStatsMaxBands];

void meanLuminanceJob(MP_Job job)
{
    const StatsBlock &b = job.blockAs<StatsBlock>();
    // Each band writes the slot of its own number, so the workers share no accumulator and need no
    // lock.
    b.bandSums[job.band] = rowsLuminanceSum(b.image, b.width, job.y_begin, job.y_end, b.weights);
}

void minMaxJob(MP_Job job)
{
    const StatsBlock &b = job.blockAs<StatsBlock>();
    const MinMax m = b.channels ? rowsChannelMinMax(b.image, b.width, job.y_begin, job.y_end)
                                : rowsMinMax(b.image, b.width, job.y_begin, job.y_end, b.wr, b.wg, b.wb);
    b.bandMin[job.band] = (float)m.minimum / kMinMaxScale;
    b.bandMax[job.band] = (float)m.maximum / kMinMaxScale;
    b.bandFilled[job.band] = true;
}

} // namespace

void MP_GetBorderColor(int width, int height, const uint32_t *picture, unsigned char *red, unsigned char *green,
                       unsigned char *blue)
{
    if (!picture || width <= 0 || height <= 0)
        return;
    // Strip thickness: height 200 gives 8 rows, 1000 is capped at 10, and below 25 there are none.
    // Two strips therefore never overlap or leave the image.
    const int tr = std::max(0, std::min(height / 25, 10));
    const int tc = std::max(0, std::min(width / 25, 10));
    // Blue comes first in memory because a little-endian machine stores the low byte of an ARGB
    // word first.
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(picture);
    int64_t sb = 0, sg = 0, sr = 0, count = 0;
    auto add = [&](int x, int y) {
        const unsigned char *p = bytes + ((size_t)y * width + x) * 4; // blue, green, red, alpha
        sb += p[0];
        sg += p[1];
        sr += p[2];
        ++count;
    };
    for (int t = 0; t < tr; ++t)
        for (int x = 0; x < width; x += 4) {
            add(x, t);
            add(x, height - 1 - t);
        }
    // Corner pixels can be sampled here again after the horizontal strips; count grows with them,
    // so they merely weigh more.
    for (int t = 0; t < tc; ++t)
        for (int y = 0; y < height; y += 4) {
            add(t, y);
            add(width - 1 - t, y);
        }
    // Happens when both sides are under 25 pixels; the divisions below would otherwise be by zero.
    if (count == 0)
        return;
    if (red)
        *red = (unsigned char)(sr / count);
    if (green)
        *green = (unsigned char)(sg / count);
    if (blue)
        *blue = (unsigned char)(sb / count);
}

float MP_UI_GetAverageLuminance(float width, float height, const uint16_t *image)
{
    const int w = (int)width, h = (int)height;
    // (h / 4) * (w / 4) is the divisor; below 4 pixels on a side it is 0.
    const int cells = (h / 4) * (w / 4);
    if (!image || w <= 0 || h <= 0 || cells <= 0)
        return 0.0f;
    const LumWeights lw = luminanceWeights();
    // Weights in 1/256 steps, undone by the shift by 8 below: 0.587 would become 150.
    const int wr = (int)(lw.r * 256.0f), wg = (int)(lw.g * 256.0f), wb = (int)(lw.b * 256.0f);
    float total = 0.0f;
    for (int y = 0; y < h; y += 4) {
        const uint16_t *p = image + (size_t)y * w * 3;
        int64_t rowSum = 0;
        for (int x = 0; x < w; x += 4)
            rowSum += (wr * p[x * 3] + wg * p[x * 3 + 1] + wb * p[x * 3 + 2]) >> 8;
        total += (float)rowSum * (1.0f / 65536.0f);
    }
    return limitUnit(total / (float)cells);
}

float MP_GetAverageLuminanceFull(float width, float height, const uint16_t *image)
{
    const int w = (int)width, h = (int)height;
    if (!image || w <= 0 || h <= 0)
        return 0.0f;
    const LumWeights lw = luminanceWeights();
    float total = 0.0f;
    if (w < kIntegerRowLimit) {
        for (int y = 0; y < h; ++y) {
            const uint16_t *p = image + (size_t)y * w * 3;
            int32_t sr = 0, sg = 0, sb = 0;
            for (int x = 0; x < w; ++x) {
                sr += p[x * 3];
                sg += p[x * 3 + 1];
                sb += p[x * 3 + 2];
            }
            // Scales each row before adding, whereas the banded mean scales the final total, so
            // the two can differ in the last bits.
            total += (float)sr * kImageStatsToUnit * lw.r + (float)sg * kImageStatsToUnit * lw.g + (float)sb * kImageStatsToUnit * lw.b;
        }
    } else {
        total = rowsLuminanceSum(image, w, 0, h, lw) * kImageStatsToUnit;
    }
    // The area is formed in double because an int product overflows for sizes such as 50000 x
    // 50000.
    return limitUnit(total / (float)((double)w * (double)h));
}

float MP_MT_GetAverageLuminance(float width, float height, const uint16_t *image)
{
    const MP_EngineOperationScope operation(0, "MP_MT_GetAverageLuminance");
    // Has to precede all writes to g_statsBlock, which the running operation may be using. The -1
    // cannot be mistaken for a mean, which is limited to 0..1.
    if (operation.Refused())
        return -1.0f;
    const int w = (int)width, h = (int)height;
    if (!image || w <= 0 || h <= 0)
        return 0.0f;
    const int bands = MP_UI_GetThreadCount();
    float *sums = new (std::nothrow) float[(size_t)std::max(bands, 1)];
    if (!sums)
        return 0.0f;
    // A band that gets no rows then adds 0 to the total.
    std::fill(sums, sums + std::max(bands, 1), 0.0f);
    g_statsBlock.image = image;
    g_statsBlock.width = w;
    g_statsBlock.height = h;
    g_statsBlock.weights = luminanceWeights();
    g_statsBlock.bandSums = sums;
    MP_Job job;
    job.block = &g_statsBlock;
    // The slots are read and freed right after this call, so it must not return before all bands
    // are done.
    MP_RunBands(meanLuminanceJob, job, h, bands);
    float total = 0.0f;
    // The split into bands depends on the thread count, and so may the last bits of this float
    // sum.
    for (int i = 0; i < bands; ++i)
        total += sums[i];
    delete[] sums;
    g_statsBlock.bandSums = nullptr;
    return limitUnit(total * kImageStatsToUnit / (float)((double)w * (double)h));
}

void MP_GetMinMaxLuminance(float width, float height, const uint16_t *image, float *minimum, float *maximum)
{
    const int w = (int)width, h = (int)height;
    // Without an image these initial values are written out as about 2.0 and 0; a minimum above
    // the maximum means no pixel was seen.
    MinMax m;
    if (image && w > 0 && h > 0) {
        int wr, wg, wb;
        minMaxWeights(wr, wg, wb);
        m = rowsMinMax(image, w, 0, h, wr, wg, wb);
    }
    if (minimum)
        *minimum = (float)m.minimum / kMinMaxScale;
    if (maximum)
        *maximum = (float)m.maximum / kMinMaxScale;
}

// Limits and thresholds double together, so splits of up to 8 bands chosen by the thresholds leave
// at least 62 500 pixels per band. With 16 threads, 240 000 pixels give 2 bands; with 3 threads,
// 900 000 give 3.
int MP_MinMaxLuminanceBandCount(int threadCount, float pixels)
{
    const int n = std::max(1, std::min(threadCount, kImageStatsMaxBands));
    if (pixels < 125000.0f)
        return 1;
    if (pixels < 250000.0f)
        return std::min(n, 2);
    if (pixels < 500000.0f)
        return std::min(n, 4);
    if (pixels < 1000000.0f)
        return std::min(n, 8);
    return n;
}

namespace
{
bool bandedMinMax(float width, float height, const uint16_t *image, bool channels, float *minimum, float *maximum)
{
    const MP_EngineOperationScope operation(0, channels ? "MP_MT_GetMinMaxChannel" : "MP_MT_GetMinMaxLuminance");
    if (operation.Refused())
        return false;
    const int w = (int)width, h = (int)height;
    if (!image || w <= 0 || h <= 0) {
        // Passing null makes the plain function write its no-image values. The answer is still
        // true, since false is kept for a refused operation.
        MP_GetMinMaxLuminance(width, height, nullptr, minimum, maximum);
        return true;
    }
    // Set on every call, because the block still holds the choice of the previous run.
    g_statsBlock.channels = channels;
    const int bands = MP_MinMaxLuminanceBandCount(MP_UI_GetThreadCount(), (float)w * (float)h);
    g_statsBlock.image = image;
    g_statsBlock.width = w;
    g_statsBlock.height = h;
    minMaxWeights(g_statsBlock.wr, g_statsBlock.wg, g_statsBlock.wb);
    // The minimum and maximum slots keep results of earlier runs; only a flag set during this run
    // makes a slot count in the merge.
    std::fill(g_bandFilled, g_bandFilled + kImageStatsMaxBands, false);
    g_statsBlock.bandMin = g_bandMin;
    g_statsBlock.bandMax = g_bandMax;
    g_statsBlock.bandFilled = g_bandFilled;
    MP_Job job;
    job.block = &g_statsBlock;
    MP_RunBands(minMaxJob, job, h, bands);
    // Starts above any band's minimum, which is at most about 2.
    float lo = 1e9f, hi = 0.0f;
    for (int i = 0; i < bands; ++i) {
        if (!g_bandFilled[i])
            continue; // a band without rows has no minimum of its own
        lo = std::min(lo, g_bandMin[i]);
        hi = std::max(hi, g_bandMax[i]);
    }
    if (minimum)
        *minimum = lo;
    if (maximum)
        *maximum = hi;
    return true;
}
} // namespace

bool MP_MT_GetMinMaxLuminance(float width, float height, const uint16_t *image, float *minimum, float *maximum)
{
    return bandedMinMax(width, height, image, false, minimum, maximum);
}

// Unlike luminance this shows single clipped channels: a picture of pure red (65535, 0, 0) gives 0
// and 1 here, while both its luminance extremes equal the red weight.
bool MP_MT_GetMinMaxChannel(float width, float height, const uint16_t *image, float *minimum, float *maximum)
{
    return bandedMinMax(width, height, image, true, minimum, maximum);
}
