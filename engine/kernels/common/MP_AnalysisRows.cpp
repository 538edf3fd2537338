/*
 * Measures images in row bands and recolours them from shared tables. MP_RunHistogramBands returns
 * once its jobs have finished, and only then may MP_MergeHistogramBands fold their tables
 * together. In the flattening, the planes and the weight table must be complete before
 * MP_JobBandFlattenRow reads them; the flatness that one job writes through its target pointer is
 * read there through the effect pointer. The pastel rows depend on none of this.
 */
#include "engine/kernels/common/MP_AnalysisRows.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace
{
// x limited to lo..hi, NaN to lo.
float clampTo(float x, float lo, float hi)
{
    return x > lo ? (x < hi ? x : hi) : lo;
}

constexpr int kFlatRadius = 3; // the 7 x 7 window
} // namespace

void MP_JobChannelHistogram(MP_Job job)
{
    const MP_AnalysisBlock &b = job.blockAs<MP_AnalysisBlock>();
    // Concurrent jobs need different band indices, since the index alone selects the table that is
    // cleared and counted into.
    uint32_t *counts = b.histograms + (size_t)job.band * MP_HISTOGRAM_BINS;
    std::memset(counts, 0, MP_HISTOGRAM_BINS * sizeof(uint32_t));
    const size_t first = (size_t)job.y_begin * (size_t)b.width * 3;
    const size_t end = (size_t)job.y_end * (size_t)b.width * 3;
    for (size_t i = first; i < end; ++i)
        ++counts[b.source[i]];
}

void MP_JobSampledChannelHistograms(MP_Job job)
{
    const MP_AnalysisBlock &b = job.blockAs<MP_AnalysisBlock>();
    uint32_t *counts = b.histograms + (size_t)job.band * 3 * MP_HISTOGRAM_BINS;
    std::memset(counts, 0, 3 * MP_HISTOGRAM_BINS * sizeof(uint32_t));
    uint32_t *red = counts;
    uint32_t *green = counts + MP_HISTOGRAM_BINS;
    uint32_t *blue = counts + 2 * MP_HISTOGRAM_BINS;
    // The step must be at least 1: it is a divisor below and advances both loops.
    const int step = b.sampleStep;
    // The first sampled row of the band: the next multiple of the step.
    const int first = (job.y_begin + step - 1) / step * step;
    // With step 4, a band starting at row 5 begins at (5 + 3) / 4 * 4 = 8. A band holding no
    // multiple of the step counts nothing but has still cleared its tables.
    for (int y = first; y < job.y_end; y += step) {
        const uint16_t *row = b.source + (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; x += step) {
            const uint16_t *p = row + 3 * (size_t)x;
            ++red[p[0]];
            ++green[p[1]];
            ++blue[p[2]];
        }
    }
}

void MP_RunHistogramBands(MP_JobWorker worker, int width, int height, const uint16_t *source, uint32_t *store,
                          int sampleStep)
{
    MP_AnalysisBlock block;
    block.width = width;
    block.height = height;
    block.source = source;
    block.histograms = store;
    block.sampleStep = sampleStep;
    MP_Job job;
    job.block = &block;
    MP_EngineOperationScope scope(0);
    int end = 0;
    for (int b = 0; b < MP_HISTOGRAM_BANDS; ++b) {
        job.y_begin = end;
        // Height 10 gives the ends 1, 2, 3, 5, 6, 7, 8, 10. Each end is the next band's start, so
        // no row is counted twice; the two limits below keep float rounding from passing the image
        // or running backwards.
        end = (int)((float)(b + 1) / (float)MP_HISTOGRAM_BANDS * (float)block.height);
        end = end < block.height ? end : block.height;
        end = end > job.y_begin ? end : job.y_begin;
        job.y_end = end;
        job.band = b;
        StartTask(worker, job);
    }
    // The jobs point at the block on this stack frame, so returning before they finish would leave
    // them reading a dead object.
    WaitForTasks();
}

void MP_MergeHistogramBands(uint32_t *store, int tablesPerBand)
{
    const size_t counts = (size_t)tablesPerBand * MP_HISTOGRAM_BINS;
    // Band 0 is the accumulator and is not added to itself. A second call on the same store would
    // add the other bands again.
    for (int b = 1; b < MP_HISTOGRAM_BANDS; ++b) {
        const uint32_t *band = store + (size_t)b * counts;
        for (size_t i = 0; i < counts; ++i)
            store[i] += band[i];
    }
}

void MP_JobFlatAreaPlanes(MP_Job job)
{
    const MP_AnalysisBlock &b = job.blockAs<MP_AnalysisBlock>();
    const int width = b.width, height = b.height;
    auto sumAt = [&](int x, int y) {
        const uint16_t *p = b.source + ((size_t)y * (size_t)width + (size_t)x) * 3;
        return (int)p[0] + (int)p[1] + (int)p[2];
    };
    for (int y = job.y_begin; y < job.y_end; ++y) {
        // The window is cut at the image border, down to 4 x 4 positions in a corner, and the
        // count below shrinks with it so edges are averaged fairly. It may read rows of
        // neighbouring bands, so the source must not be written meanwhile.
        const int top = y - kFlatRadius < 0 ? 0 : y - kFlatRadius;
        const int bottom = y + kFlatRadius >= height ? height - 1 : y + kFlatRadius;
        for (int x = 0; x < width; ++x) {
            const int left = x - kFlatRadius < 0 ? 0 : x - kFlatRadius;
            const int right = x + kFlatRadius >= width ? width - 1 : x + kFlatRadius;
            const int centre = sumAt(x, y);
            int sum = 0;
            for (int v = top; v <= bottom; ++v)
                for (int u = left; u <= right; ++u) {
                    const int d = sumAt(u, v) - centre;
                    sum += d < 0 ? -d : d;
                }
            const int count = (bottom - top + 1) * (right - left + 1);
            // The differences are of channel sums: a third of them is on the
            // scale of one channel.
            const float variation = (float)(sum / 3) / (float)count * MP_FROM16;
            // The inner limit keeps the root's argument from going negative below 0.025. A
            // variation of 0.1 gives a rise of about 0.555 and a flatness of about 0.445.
            const float rise = std::sqrt(clampTo((variation - 0.025f) / 0.975f, 0.0f, 1.0f)) * 2.0f;
            const float flat = 1.0f - clampTo(rise, 0.0f, 1.0f);
            const size_t at = (size_t)y * (size_t)width + (size_t)x;
            b.target[at] = (uint16_t)(int)(flat * 65535.0f);
            b.plane[at] = (uint16_t)(centre / 3);
        }
    }
}

void MP_calcBandWeightTable(float centre, float strength, float widthSetting)
{
    const float w = widthSetting * 0.15f + 0.1f;
    for (int i = 0; i < MP_LUT_SIZE; ++i) {
        // Limiting the distance to w makes the weight exactly 0 outside the band. With w = 0.1 and
        // strength 1, a distance of 0.075 gives sqrt(0.25) = 0.5, stored as 8191.
        const float distance = clampTo(std::fabs(centre - (float)i / 65535.0f), 0.0f, w);
        const float weight = clampTo(std::sqrt(1.0f - distance / w), 0.0f, 1.0f) * 16383.0f * strength;
        // A strength outside 0..1 in the record is limited to the 14-bit
        // weights the mix expects (NaN to 0).
        MP_SharedIntLut[i] = (int32_t)clampTo(weight, 0.0f, 16384.0f);
    }
}

void MP_JobBandFlattenRow(MP_Job job)
{
    const MP_AnalysisBlock &b = job.blockAs<MP_AnalysisBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        // e must not exceed 16384, or the unsigned 16384 - e below would wrap; the table's limit
        // ensures that.
        const uint32_t e = (uint32_t)MP_SharedIntLut[b.plane[i]];
        const uint32_t m = (uint32_t)b.effect[i] >> 2;
        const uint16_t *s = b.source + 3 * i;
        uint16_t *q = b.target + 3 * i;
        for (int c = 0; c < 3; ++c) {
            const uint32_t powered = MP_OpToSample(MP_SharedLut[q[c]]);
            // With s = 20000, powered = 30000 and e = 8192, inner is 25000. Full flatness gives m
            // = 16383, so q becomes 24999: a trace of the source remains. The products stay within
            // 32 bits.
            const uint32_t inner = ((16384u - e) * s[c] + e * powered) >> 14;
            q[c] = (uint16_t)(((16384u - m) * s[c] + m * inner) >> 14);
        }
    }
}

namespace
{
// Hue in degrees 0..360 of a colour with maximum v and spread delta > 0, by
// the sector of its largest channel.
float hueOf(const float *c, float v, float delta)
{
    // v is a copy of one channel, so the exact comparisons hold, and ties go to red first. Red
    // with more blue than green comes out negative: (1, 0, 0.5) gives -30, returned as 330.
    float h;
    if (c[0] == v)
        h = 60.0f * ((c[1] - c[2]) / delta);
    else if (c[1] == v)
        h = 60.0f * ((c[2] - c[0]) / delta + 2.0f);
    else
        h = 60.0f * ((c[0] - c[1]) / delta + 4.0f);
    return h < 0.0f ? h + 360.0f : h;
}

void pastelPixel(const uint16_t *in, uint16_t *out, float valueExponent, float keep)
{
    const float c[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
    const float v = c[0] > c[1] ? (c[0] > c[2] ? c[0] : c[2]) : (c[1] > c[2] ? c[1] : c[2]);
    const float low = c[0] < c[1] ? (c[0] < c[2] ? c[0] : c[2]) : (c[1] < c[2] ? c[1] : c[2]);
    // A grey has no spread; the replacement value keeps the hue division defined, and its equal
    // channels give hue 0.
    float delta = v - low;
    if (!(delta > 0.0f))
        delta = 0.001f;
    float h = 0.0f, s = 0.0f;
    // Black skips the division by v and keeps hue and saturation 0.
    if (v != 0.0f) {
        s = delta / v;
        h = hueOf(c, v, delta);
    }
    const float v2 = clampTo(std::pow(v, valueExponent), 0.0f, 1.0f);
    // keep = 0.95 a: S' = S * 0.25 * keep + (1 - keep) * S.
    const float s2 = clampTo(s * 0.25f * keep + (1.0f - keep) * s, 0.001f, 1.0f);
    // Back to RGB; a hue of 360 is the red sector's start.
    int sector = (int)std::floor(h / 60.0f);
    float f = h / 60.0f - (float)sector;
    // A tiny negative hue plus 360 can round to 360 itself, which would index past the six rows
    // below.
    if (sector >= 6 || sector < 0) {
        sector = 0;
        f = 0.0f;
    }
    const float p = v2 * (1.0f - s2);
    const float q = v2 * (1.0f - f * s2);
    const float t = v2 * (1.0f - (1.0f - f) * s2);
    // Hue 90 is sector 1 with f = 0.5; for v2 = 1 and s2 = 0.2875 it yields about (0.856, 1,
    // 0.713).
    const float rgb[6][3] = {{v2, t, p}, {q, v2, p}, {p, v2, t}, {p, q, v2}, {t, p, v2}, {v2, p, q}};
    for (int k = 0; k < 3; ++k)
        out[k] = MP_OpToSample(rgb[sector][k]);
}
} // namespace

void MP_JobPastelRows(MP_Job job)
{
    const MP_AnalysisBlock &b = job.blockAs<MP_AnalysisBlock>();
    const float valueExponent = 1.0f - 0.9f * b.amount;
    const float keep = 0.95f * b.amount;
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i)
        pastelPixel(b.source + 3 * i, b.target + 3 * i, valueExponent, keep);
}
