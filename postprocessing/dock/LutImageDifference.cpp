// The image-pair look. Every band counts into a grid of its own in integers
// (exact, and the same whatever the band count), the grids are summed into
// one grid of doubles, and the holes are filled there. Float sums would stop
// counting at 2^24 pixels per cell and drop small additions long before:
// the darkened passes pile millions of dark pixels into a few cells.
#include "postprocessing/dock/LutImageDifference.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kGrid = kDifferenceLutSize;
constexpr int kCells = kGrid * kGrid * kGrid;
// Bands count into grids of 8 MB each; more bands than this buy little on a
// pass that is mostly memory traffic.
constexpr int kDifferenceMaxBands = 8;
// The darkening factors 5, 15, ... 255 (in 1/256).
constexpr int kFirstFactor = 5;
constexpr int kFactorStep = 10;
constexpr int kFactorCount = 26;

struct SCellCount
{
    uint64_t red;
    uint64_t green;
    uint64_t blue;
    uint64_t pixels;
};

struct SCellSum
{
    double red;
    double green;
    double blue;
    double weight;
};

struct SDifferenceBlock : KernelJobBlock
{
    const uint16_t *series = nullptr;
    const uint16_t *result = nullptr;
    int width = 0;
    int rowStep = 1;
    SCellCount *grids = nullptr; // one grid per band
    // The darkening factors of a darkened pass.
    int firstFactor = kFirstFactor;
    int factorCount = 1;
};

inline int CellIndex(int r, int g, int b) { return r + kGrid * g + kGrid * kGrid * b; }

// Step 8: every pixel at full size, in the cell of its series colour.
void JobFullPass(MP_Job job)
{
    const SDifferenceBlock &block = job.blockAs<SDifferenceBlock>();
    SCellCount *grid = block.grids + size_t(job.band) * kCells;
    for (int y = job.y_begin; y < job.y_end; ++y)
    {
        const uint16_t *s = block.series + size_t(y) * block.width * 3;
        const uint16_t *t = block.result + size_t(y) * block.width * 3;
        for (int x = 0; x < block.width; ++x, s += 3, t += 3)
        {
            // floor(s / 65535 * 63) in integers.
            SCellCount &cell = grid[CellIndex(s[0] * 63 / 65535, s[1] * 63 / 65535, s[2] * 63 / 65535)];
            cell.red += t[0];
            cell.green += t[1];
            cell.blue += t[2];
            ++cell.pixels;
        }
    }
}

// Step 10 on one row: both images darkened by each factor. The pixels go in
// pairs, so an odd last column is left out.
void DarkenedRows(const SDifferenceBlock &block, SCellCount *grid, int y, int firstFactor, int factorCount)
{
    const int pairedWidth = block.width & ~1;
    const uint16_t *sRow = block.series + size_t(y) * block.width * 3;
    const uint16_t *tRow = block.result + size_t(y) * block.width * 3;
    for (int f = 0; f < factorCount; ++f)
    {
        const uint32_t d = uint32_t(firstFactor + f * kFactorStep);
        const uint16_t *s = sRow;
        const uint16_t *t = tRow;
        for (int x = 0; x < pairedWidth; ++x, s += 3, t += 3)
        {
            const uint32_t r = (63 * ((d * s[0]) >> 8)) >> 16;
            const uint32_t g = (63 * ((d * s[1]) >> 8)) >> 16;
            const uint32_t b = (63 * ((d * s[2]) >> 8)) >> 16;
            SCellCount &cell = grid[CellIndex(int(r), int(g), int(b))];
            cell.red += (d * t[0]) >> 8;
            cell.green += (d * t[1]) >> 8;
            cell.blue += (d * t[2]) >> 8;
            ++cell.pixels;
        }
    }
}

void JobDarkenedPass(MP_Job job)
{
    const SDifferenceBlock &block = job.blockAs<SDifferenceBlock>();
    SCellCount *grid = block.grids + size_t(job.band) * kCells;
    // The first row of the band on the row step.
    int y = (job.y_begin + block.rowStep - 1) / block.rowStep * block.rowStep;
    for (; y < job.y_end; y += block.rowStep)
        DarkenedRows(block, grid, y, block.firstFactor, block.factorCount);
}

// Step 12: up to 64 passes over the grid in place, each cell that holds less
// than one pixel taking the mean colours of its filled neighbours (itself
// included). A pass that fills nothing leaves the grid as it was, and so
// would every later one.
void FillHoles(SCellSum *cells)
{
    for (int pass = 0; pass < kGrid; ++pass)
    {
        bool changed = false;
        for (int r = 0; r < kGrid; ++r)
            for (int g = 0; g < kGrid; ++g)
                for (int b = 0; b < kGrid; ++b)
                {
                    SCellSum &cell = cells[CellIndex(r, g, b)];
                    if (cell.weight >= 1.0)
                        continue;
                    SCellSum sum = {0.0, 0.0, 0.0, 0.0};
                    for (int dr = std::max(r - 1, 0); dr <= std::min(r + 1, kGrid - 1); ++dr)
                        for (int dg = std::max(g - 1, 0); dg <= std::min(g + 1, kGrid - 1); ++dg)
                            for (int db = std::max(b - 1, 0); db <= std::min(b + 1, kGrid - 1); ++db)
                            {
                                const SCellSum &n = cells[CellIndex(dr, dg, db)];
                                if (n.weight < 1.0)
                                    continue;
                                sum.red += n.red / n.weight;
                                sum.green += n.green / n.weight;
                                sum.blue += n.blue / n.weight;
                                sum.weight += 1.0;
                            }
                    if (sum.weight > 0.0)
                    {
                        cell = sum;
                        changed = true;
                    }
                }
        if (!changed)
            break;
    }
}

void Report(const std::function<void(float)> &progress, float value)
{
    if (progress)
        progress(value);
}
} // namespace

int DifferenceLutRowStep(int64_t pixelCount)
{
    struct SLimit
    {
        int64_t pixels;
        int step;
    };
    // A step of 5 is not used.
    static const SLimit limits[] = {{10000000, 1},  {40000000, 2},  {90000000, 3},  {160000000, 4},
                                    {250000000, 6}, {360000000, 7}, {490000000, 8}, {640000000, 9}};
    for (const SLimit &limit : limits)
        if (pixelCount <= limit.pixels)
            return limit.step;
    return 10;
}

bool ImageDifferenceLut(const uint16_t *series, const uint16_t *result, int width, int height, float *table,
                        const std::function<void(float)> &progress)
{
    if (!series || !result || !table || width < 1 || height < 1)
        return false;
    const int bands = std::clamp(std::min(MP_UI_GetThreadCount(), height), 1, kDifferenceMaxBands);
    MP_WorkBlock gridBlock;
    MP_WorkBlock sumBlock;
    if (!gridBlock.acquire(size_t(bands) * kCells * sizeof(SCellCount)) ||
        !sumBlock.acquire(size_t(kCells) * sizeof(SCellSum)))
        return false;
    SCellCount *grids = gridBlock.as<SCellCount>();
    std::fill(grids, grids + size_t(bands) * kCells, SCellCount{0, 0, 0, 0});

    // 7. comes with the sum below (the start values are added to the counts).
    Report(progress, 0.05f);

    // 8.
    SDifferenceBlock block;
    block.series = series;
    block.result = result;
    block.width = width;
    block.grids = grids;
    MP_Job job;
    job.block = &block;
    MP_RunBands(JobFullPass, job, height, bands);
    Report(progress, 0.1f);

    // 9. and 10. The 26 darkened passes in 26 waves of rows, each wave all
    // factors at once: a row is read once instead of 26 times, and the
    // progress still moves in 26 steps.
    const double start = MP_TimerTicks();
    block.rowStep = DifferenceLutRowStep(int64_t(width) * height);
    block.firstFactor = kFirstFactor;
    block.factorCount = kFactorCount;
    const int sampledRows = (height + block.rowStep - 1) / block.rowStep;
    for (int wave = 0; wave < kFactorCount; ++wave)
    {
        // The wave's rows on the step: sampled rows [a, b) of the image.
        const int a = int(int64_t(sampledRows) * wave / kFactorCount);
        const int b = int(int64_t(sampledRows) * (wave + 1) / kFactorCount);
        if (b > a)
        {
            MP_Job waveJob = job;
            waveJob.y_begin = a * block.rowStep;
            MP_RunBands(JobDarkenedPass, waveJob, (b - 1 - a) * block.rowStep + 1, bands);
        }
        const int factor = kFirstFactor + wave * kFactorStep;
        Report(progress, float(factor) * 0.8f / 254.0f + 0.1f);
    }
    // 11.
    std::printf("Multiple Exposures: %.3f ms - Ystep: %d\n", MP_TimerElapsedMs(start), block.rowStep);
    std::fflush(stdout);

    // 7. and the sums: every cell starts with a quarter pixel of (practically
    // black) colour, so a cell that nothing reached is a hole.
    SCellSum *cells = sumBlock.as<SCellSum>();
    for (int b = 0; b < kGrid; ++b)
        for (int g = 0; g < kGrid; ++g)
            for (int r = 0; r < kGrid; ++r)
            {
                const int i = CellIndex(r, g, b);
                SCellCount total = {0, 0, 0, 0};
                for (int band = 0; band < bands; ++band)
                {
                    const SCellCount &c = grids[size_t(band) * kCells + i];
                    total.red += c.red;
                    total.green += c.green;
                    total.blue += c.blue;
                    total.pixels += c.pixels;
                }
                cells[i] = {0.25 * r / 63.0 + double(total.red), 0.25 * g / 63.0 + double(total.green),
                            0.25 * b / 63.0 + double(total.blue), 0.25 + double(total.pixels)};
            }
    gridBlock.release();

    // 12.
    FillHoles(cells);
    Report(progress, 0.98f);

    // 13.
    for (int i = 0; i < kCells; ++i)
    {
        const SCellSum &cell = cells[i];
        table[3 * i] = float(std::clamp(cell.red / cell.weight / 65535.0, 0.0, 1.0));
        table[3 * i + 1] = float(std::clamp(cell.green / cell.weight / 65535.0, 0.0, 1.0));
        table[3 * i + 2] = float(std::clamp(cell.blue / cell.weight / 65535.0, 0.0, 1.0));
    }
    return true;
}
