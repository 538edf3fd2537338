// Sixteen-colour home-computer look: the picture becomes coarse cells twice
// as wide as high, each painted in the palette colour nearest to the cell's
// mean colour. Rows: 0 cell size ("Raster", 1 x 2 .. 10 x 20 pixels), 1 layer
// combo, 2 geometry sets (rewritten in place).
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <algorithm>
#include <cstddef>

namespace
{
constexpr int kC64GeometryRow = MP_C64_GEOMETRY_ROW;
constexpr int kC64ComboRow = 1;
constexpr int kReportRows = 1024; // progress where a cell row ends on a multiple
constexpr int kMaxCellHeight = 10;

// The palette as 8-bit values; the order decides ties.
constexpr uint8_t kPalette[16][3] = {
    {0, 0, 0},       {255, 255, 255}, {104, 55, 43},   {112, 164, 178}, {111, 61, 134}, {88, 141, 67},
    {53, 40, 121},   {184, 199, 111}, {111, 79, 37},   {67, 57, 0},     {154, 103, 89}, {68, 68, 68},
    {108, 108, 108}, {154, 210, 132}, {108, 94, 181},  {149, 149, 149},
};

struct C64Block : MP_OpBlock
{
    int cellHeight = 1;   // the cell width is twice this
    int firstCellRow = 0; // cell row of the current chunk's job row 0
};

// Index of the palette colour nearest to the 8-bit colour (r, g, b); the
// lowest index wins a tie.
int nearestColour(int r, int g, int b)
{
    int best = 0;
    int bound = 0x7ffffff;
    for (int i = 0; i < 16; ++i) {
        const int dr = r - kPalette[i][0];
        const int dg = g - kPalette[i][1];
        const int db = b - kPalette[i][2];
        const int d = dr * dr + dg * dg + db * db;
        if (d < bound) {
            bound = d;
            best = i;
        }
    }
    return best;
}

// The cell's mean colour, 8 bits per channel: channel sums in 32 bits (200
// pixels of 65535 at most), integer means, shifted right by 8.
void cellMean(const C64Block &b, int y0, int y1, int x0, int x1, int *mean)
{
    uint32_t sum[3] = {0, 0, 0};
    for (int y = y0; y < y1; ++y) {
        const uint16_t *in = b.source + ((size_t)y * b.width + x0) * 3;
        for (int x = x0; x < x1; ++x, in += 3) {
            sum[0] += in[0];
            sum[1] += in[1];
            sum[2] += in[2];
        }
    }
    const uint32_t count = (uint32_t)((y1 - y0) * (x1 - x0));
    for (int c = 0; c < 3; ++c)
        mean[c] = (int)((sum[c] / count) >> 8);
}

// Paints the cell rows of the job (job rows count cell rows from the chunk's
// first), every cell in the palette colour nearest its mean.
template <bool kBlend> void paintCellRows(const MP_Job &job)
{
    const C64Block &b = job.blockAs<C64Block>();
    const int e = b.cellHeight;
    const float toUnit = 0x1.0001p-16f; // 1/65535 as the blended step uses it
    const bool mixOnly = job.params->geometry_needed == 0 && b.layerMethod <= 0;
    for (int cellRow = b.firstCellRow + job.y_begin; cellRow < b.firstCellRow + job.y_end; ++cellRow) {
        const int y0 = cellRow * e;
        const int y1 = std::min(y0 + e, b.height);
        for (int x0 = 0; x0 < b.width; x0 += 2 * e) {
            const int x1 = std::min(x0 + 2 * e, b.width);
            int mean[3];
            cellMean(b, y0, y1, x0, x1, mean);
            const uint8_t *colour = kPalette[nearestColour(mean[0], mean[1], mean[2])];
            if (!kBlend) {
                // (int)(value * 256 / 65535 * 65535) in float is value * 256
                // for every palette value: 255 gives 65280, not 65535.
                const uint16_t out[3] = {(uint16_t)(colour[0] * 256), (uint16_t)(colour[1] * 256),
                                         (uint16_t)(colour[2] * 256)};
                for (int y = y0; y < y1; ++y) {
                    uint16_t *row = b.target + ((size_t)y * b.width + x0) * 3;
                    for (int x = x0; x < x1; ++x, row += 3) {
                        row[0] = out[0];
                        row[1] = out[1];
                        row[2] = out[2];
                    }
                }
            } else if (mixOnly) {
                // Only the opacity mix is left: the vectorised composite run
                // over each row of the cell gives the bytes of the step below.
                uint16_t effect[3 * 2 * kMaxCellHeight];
                const size_t values = (size_t)(x1 - x0) * 3;
                for (size_t k = 0; k < values; k += 3) {
                    effect[k] = (uint16_t)(colour[0] * 256);
                    effect[k + 1] = (uint16_t)(colour[1] * 256);
                    effect[k + 2] = (uint16_t)(colour[2] * 256);
                }
                for (int y = y0; y < y1; ++y) {
                    const size_t i = ((size_t)y * b.width + x0) * 3;
                    MP_CompositeMixValues(b.source + i, effect, b.target + i, values, b.opacity);
                }
            } else {
                const float effect[3] = {(float)(colour[0] * 256) * toUnit, (float)(colour[1] * 256) * toUnit,
                                         (float)(colour[2] * 256) * toUnit};
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x) {
                        const size_t i = ((size_t)y * b.width + x) * 3;
                        MP_OpBlendPixel(b.source + i, effect, x, y, kC64GeometryRow, b, *job.params, b.target + i);
                    }
            }
        }
    }
}

void MP_calcPixelC64_Cells(MP_Job job)
{
    paintCellRows<false>(job);
}

void MP_calcPixelC64_CellsBlend(MP_Job job)
{
    paintCellRows<true>(job);
}
} // namespace

int MP_calcPixelC64(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                    int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return 0;
    C64Block b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    // The slider fraction limited to 0..1, so the cell stays 1 .. 10 rows high.
    b.cellHeight = (int)(MP_OpSliderFraction(*params, 0) * 9.0f + 1.0f + 0.05f);
    MP_OpReadCombo(b, *params, kC64ComboRow);

    // Without its tables the record would say "no set", and the cells would
    // cover the whole image instead of the sets' regions: a failure.
    if (MP_prepareGeometrySets(width, height, kC64GeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? MP_calcPixelC64_CellsBlend : MP_calcPixelC64_Cells;

    // Cell rows are independent, so they run in bands. The image is cut into
    // chunks that end where a cell row ends on a multiple of 1024 rows; the
    // progress is reported there (not at all below 1024 rows), after the
    // chunk's bands have finished.
    MP_Job job;
    job.params = params;
    job.block = &b;
    const int e = b.cellHeight;
    const int cellRows = (height + e - 1) / e;
    int first = 0;
    while (first < cellRows) {
        int last = first;
        while (last + 1 < cellRows && ((last + 1) * e) % kReportRows != 0)
            ++last;
        b.firstCellRow = first;
        MP_OpRunOnePass(worker, job, last - first + 1);
        const int end = std::min((last + 1) * e, height);
        if (end % kReportRows == 0)
            MP_ReportKernelProgress((float)end / (float)height);
        first = last + 1;
    }
    return 0;
}
