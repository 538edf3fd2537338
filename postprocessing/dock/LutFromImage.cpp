// The reference-picture look: histograms, quantiles, hue weights and the
// grid, step by step; and the small rules around
// it (preview size, title, folder stepping).
#include "postprocessing/dock/LutFromImage.h"

#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kLevels = 65536;
constexpr int kHueBins = 360;
// The hue weights look 60 bins (degrees) to either side.
constexpr int kHueReach = 60;

// Bands count into tables of their own (768 KB each): more bands buy
// little on a million pixels.
constexpr int kMaxBands = 8;

struct SCountBlock : KernelJobBlock
{
    const uint16_t *rgb = nullptr;
    int width = 0;
    uint32_t *histograms = nullptr; // 3 x kLevels per band
    double *hueBins = nullptr;      // kHueBins per band
};

// Step 6 and 8 in one pass over the band's rows: the channel histograms and
// the hue histogram, each pixel's saturation^0.1 counting for its hue, so
// greys count nothing and weak colours almost as much as strong ones. The
// hue sums are double: a million additions of values near 1 would lose small
// ones in a float.
void JobCountPixels(MP_Job job)
{
    const SCountBlock &block = job.blockAs<SCountBlock>();
    uint32_t *red = block.histograms + size_t(job.band) * 3 * kLevels;
    uint32_t *green = red + kLevels;
    uint32_t *blue = green + kLevels;
    double *hueBins = block.hueBins + size_t(job.band) * kHueBins;
    std::fill(red, red + 3 * kLevels, 0u);
    std::fill(hueBins, hueBins + kHueBins, 0.0);
    const uint16_t *rgb = block.rgb + size_t(job.y_begin) * size_t(block.width) * 3;
    const int64_t pixelCount = int64_t(job.y_end - job.y_begin) * block.width;
    for (int64_t i = 0; i < pixelCount; ++i, rgb += 3)
    {
        ++red[rgb[0]];
        ++green[rgb[1]];
        ++blue[rgb[2]];
        float h = 0.0f, s = 0.0f, v = 0.0f;
        MP_RGBtoHSVInline(rgb[0] / 65535.0f, rgb[1] / 65535.0f, rgb[2] / 65535.0f, h, s, v);
        if (s > 0.0f)
            hueBins[std::clamp(int(h * 359.0f), 0, kHueBins - 1)] += std::pow(s, 0.1f);
    }
}

// The bands' counts added into the first band's tables (hue sums in band
// order), then the channel counts made cumulative.
void MergeCounts(int bands, uint32_t *histograms, double *hueBins)
{
    for (int band = 1; band < bands; ++band)
    {
        const uint32_t *counts = histograms + size_t(band) * 3 * kLevels;
        for (int k = 0; k < 3 * kLevels; ++k)
            histograms[k] += counts[k];
        const double *sums = hueBins + size_t(band) * kHueBins;
        for (int k = 0; k < kHueBins; ++k)
            hueBins[k] += sums[k];
    }
    for (int c = 0; c < 3; ++c)
    {
        uint32_t *count = histograms + c * kLevels;
        for (int k = 0; k + 1 < kLevels; ++k)
            count[k + 1] += count[k];
    }
}

// Step 9: each bin's weighted mean over its neighbourhood on the hue circle,
// the weight falling off quadratically to 0 at 60 bins.
void HueWeights(const double *bins, float *weights)
{
    double falloff[2 * kHueReach + 1];
    double falloffSum = 0.0;
    for (int m = -kHueReach; m <= kHueReach; ++m)
    {
        const double w = double(kHueReach - std::abs(m)) / kHueReach;
        falloff[m + kHueReach] = w * w;
        falloffSum += w * w;
    }
    for (int c = 0; c < kHueBins; ++c)
    {
        double sum = 0.0;
        for (int m = -kHueReach; m <= kHueReach; ++m)
            sum += falloff[m + kHueReach] * bins[(c + m + kHueBins) % kHueBins];
        weights[c] = float(std::clamp(sum / falloffSum, 0.0, 1.0));
    }
}

int HueBin(float r, float g, float b)
{
    float h = 0.0f, s = 0.0f, v = 0.0f;
    MP_RGBtoHSV(r, g, b, &h, &s, &v);
    return std::clamp(int(h * 359.0f), 0, kHueBins - 1);
}
} // namespace

void LutQuantiles(const uint32_t *cumulative, int64_t pixelCount, int gridSize, uint16_t *quantiles)
{
    const int median = gridSize / 2;
    const uint32_t *end = cumulative + kLevels;
    for (int l = 0; l < gridSize; ++l)
    {
        const int64_t threshold = int64_t(l) * pixelCount / (gridSize - 1);
        const uint32_t t = uint32_t(std::min<int64_t>(threshold, UINT32_MAX));
        // The counts never fall, so the first level past (or at) the
        // threshold is a binary search.
        const uint32_t *found = l < median ? std::upper_bound(cumulative, end, t) : std::lower_bound(cumulative, end, t);
        quantiles[l] = uint16_t(std::min<std::ptrdiff_t>(found - cumulative, kLevels - 1));
    }
}

bool LutFromImage(const uint16_t *rgb, int width, int height, int gridSize, int typeBits, float *table)
{
    if (!rgb || !table || width < 1 || height < 1 || gridSize < 2 || gridSize > 64)
        return false;
    const int64_t pixelCount = int64_t(width) * height;
    // Counts of up to 2^32 - 1 samples per level; the dock's picture holds a
    // million.
    if (pixelCount > int64_t(UINT32_MAX))
        return false;
    const int bands = std::clamp(std::min(MP_UI_GetThreadCount(), height), 1, kMaxBands);
    MP_WorkBlock histogramBlock;
    MP_WorkBlock hueBlock;
    if (!histogramBlock.acquire(size_t(bands) * 3 * kLevels * sizeof(uint32_t)) ||
        !hueBlock.acquire(size_t(bands) * kHueBins * sizeof(double)))
        return false;
    uint32_t *histograms = histogramBlock.as<uint32_t>();
    double *hueBins = hueBlock.as<double>();

    // 6. and 8.
    SCountBlock block;
    block.rgb = rgb;
    block.width = width;
    block.histograms = histograms;
    block.hueBins = hueBins;
    MP_Job job;
    job.block = &block;
    MP_RunBands(JobCountPixels, job, height, bands);
    MergeCounts(bands, histograms, hueBins);
    for (int k = 0; k < kHueBins; ++k)
        hueBins[k] = hueBins[k] / double(pixelCount) * 30.0;
    // 7.
    const int n = gridSize;
    uint16_t quantiles[3][64];
    for (int c = 0; c < 3; ++c)
        LutQuantiles(histograms + c * kLevels, pixelCount, n, quantiles[c]);
    // 9.
    float weights[kHueBins];
    HueWeights(hueBins, weights);
    // Per hue bin: how far the hue weight and the stronger of the hue and
    // its opposite keep the curves from their luma.
    float hueShare[kHueBins];
    float contrastShare[kHueBins];
    for (int u = 0; u < kHueBins; ++u)
    {
        const int o = u + 180 > kHueBins - 1 ? u + 180 - kHueBins : u + 180;
        hueShare[u] = std::pow(weights[u], 0.25f);
        contrastShare[u] = std::sqrt(std::max(weights[u], weights[o]));
    }
    // 10. A dark median bends the curve up (exponent below 1), a bright one
    // down.
    const int median = n / 2;
    float gamma[3];
    for (int c = 0; c < 3; ++c)
        gamma[c] = (0.5f - quantiles[c][median] / 65536.0f) * 1.1f + 1.0f;

    // 11. The curve of each channel is the same for every entry at the same
    // grid position, so it is taken once per position.
    float curve[3][64];
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < n; ++i)
        {
            const float x = quantiles[c][i] * 0.4f / 65536.0f + float(i) / float(n - 1) * 0.6f;
            curve[c][i] = std::pow(x, gamma[c]);
        }
    const int types = typeBits & (eLutTypeCurves | eLutTypeHueWeight | eLutTypeContrast);
    const int typeCount = ((types & eLutTypeCurves) != 0) + ((types & eLutTypeHueWeight) != 0) +
                          ((types & eLutTypeContrast) != 0);
    const float share = 1.0f / float(std::max(1, typeCount));
    float *entry = table;
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r, entry += 3)
            {
                const float c[3] = {curve[0][r], curve[1][g], curve[2][b]};
                const float luma = 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
                const int u = HueBin(float(r) / float(n - 1), float(g) / float(n - 1), float(b) / float(n - 1));
                const float q = hueShare[u];
                const float v = contrastShare[u];
                for (int k = 0; k < 3; ++k)
                {
                    float sum = 0.0f;
                    if (types & eLutTypeCurves)
                        sum += c[k];
                    if (types & eLutTypeHueWeight)
                        sum += q * c[k] + (1.0f - q) * luma;
                    if (types & eLutTypeContrast)
                        sum += v * c[k] + (1.0f - v) * luma;
                    entry[k] = std::clamp(sum * share, 0.0f, 1.0f);
                }
            }
    return true;
}

SLutPreviewSize LutPreviewSize(int width, int height, int screenWidth)
{
    const int widthClass = screenWidth >= 3840 ? 250 : screenWidth >= 2560 ? 140 : 60;
    const double target = double(widthClass * 2 / 4 + 120);
    double w = std::max(1, width);
    double h = std::max(1, height);
    while (h < target)
    {
        w *= 1.0001;
        h *= 1.0001;
    }
    while (h > target)
    {
        w *= 0.9999;
        h *= 0.9999;
    }
    return {std::max(1, int(w)), std::max(1, int(h))};
}

QString LutTitleFromPath(const QString &path)
{
    QString name = QString(path).replace('\\', '/');
    name = name.mid(name.lastIndexOf('/') + 1);
    const int dot = name.lastIndexOf('.');
    return dot < 0 ? name : name.left(dot);
}

int LutSteppedIndex(const QStringList &names, const QString &currentName, int step)
{
    if (names.isEmpty())
        return -1;
    const int found = names.lastIndexOf(currentName);
    const int index = std::max(found, 0) + step;
    if (index < 0)
        return int(names.size()) - 1;
    if (index >= names.size())
        return 0;
    return index;
}

QStringList LutImageFilePatterns()
{
    static const char *const patterns[] = {
        "*.jpg", "*.jpeg", "*.jif", "*.jxr", "*.hdp", "*.wdp", "*.tif", "*.tiff", "*.tif32", "*.png",
        "*.jp2", "*.bmp",  "*.psd", "*.pcx", "*.tga", "*.pcd", "*.ppm", "*.koa",  "*.iff",   "*.lbm",
        "*.pict", "*.pct", "*.pic", "*.sgi", "*.exr", "*.hdr", "*.pfm", "*.dng",  "*.cr2",   "*.crw",
        "*.raf", "*.fff",  "*.3fr", "*.iiq", "*.kdc", "*.dcr", "*.mrw", "*.nef",  "*.nrw",   "*.nrf",
        "*.orf", "*.rw2",  "*.raw", "*.rwl", "*.pef", "*.x3f", "*.srw", "*.sr2",  "*.srf",   "*.arw"};
    QStringList list;
    for (const char *pattern : patterns)
        list << QString::fromLatin1(pattern);
    return list;
}
