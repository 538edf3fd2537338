// Percentile points: the luminance histogram of the picture gives the dark
// point D, the middle point M and the bright point P below which chosen
// fractions of the pixels lie; the luminance then rises quadratically from
// black at D to mid-grey at M and eases into white at P, and each pixel's
// colour is scaled by the same factor as its luminance. Rows: 0 dark
// fraction ("Schatten"), 1 middle ("Mitteltöne", moving it up lowers the
// fraction), 2 bright ("Lichter"), 3 layer method and opacity, 4 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kPercentbwpointComboRow = 3;
constexpr int kPercentbwpointGeometryRow = MP_PERCENTBWPOINT_GEOMETRY_ROW;
// The block's settings 0..2 hold D, M and P (luminance 0..1).

// The three points, measured by the driver before the frame runs.
float g_points[3];

void preparePercentbwpoint(ColourJobBlock &b, const MP_Params &)
{
    for (int k = 0; k < 3; ++k)
        b.setting[k] = g_points[k];
}

// Integer luminance weight trunc(l * 16383), limited to 0..16384 so that the
// 64-bit sum below never overflows and a NaN weight counts as 0.
int64_t histogramWeight(float l)
{
    return std::clamp(MP_TruncToInt(l * 16383.0f), 0, 16384);
}

// Steps 1, 2, 4 and 5: the fractions, the running histogram of the 14-bit
// weighted luminance on one thread, and the first levels whose running count
// reaches each fraction of the pixels.
void measurePoints(int width, int height, const uint16_t *source, const MP_Params &params)
{
    const float fD = 0.33f * powf(params.p[0][0], 4.0f);
    const float fM = (1.0f - params.p[1][0]) * 0.33f + 0.335f;
    const float fB = powf(params.p[2][0], 0.25f) * 0.33f + 0.67f;
    const int64_t wR = histogramWeight(params.lumr), wG = histogramWeight(params.lumg),
                  wB = histogramWeight(params.lumb);

    // The counters live in the engine's spare integer table, read as unsigned:
    // an image of more than 2^31 pixels still counts correctly.
    uint32_t *count = reinterpret_cast<uint32_t *>(MP_AuxIntLut);
    std::fill(count, count + 65536, 0u);
    const size_t pixels = (size_t)width * (size_t)height;
    for (size_t i = 0; i < pixels; ++i) {
        const uint16_t *c = source + 3 * i;
        // Weights summing above 1 (a record from a file) would index past the
        // table: the level is limited to the last counter.
        const int64_t level = (c[0] * wR + c[1] * wG + c[2] * wB) >> 14;
        ++count[level < 65535 ? level : 65535];
    }
    for (int i = 1; i < 65536; ++i)
        count[i] += count[i - 1];

    const float n = (float)pixels;
    const float fractions[3] = {fD, fM, fB};
    for (int k = 0; k < 3; ++k) {
        // A fraction above 1 (a slider beyond its range) or NaN finds no level
        // in the loop: the last one stands for it.
        const uint32_t target = (uint32_t)std::clamp((double)MP_TruncToInt(n * fractions[k]), 0.0, (double)n);
        int level = 65535;
        for (int i = 0; i < 65536; ++i)
            if (count[i] >= target) {
                level = i;
                break;
            }
        g_points[k] = (float)level * (1.0f / 65536.0f);
    }
}

// The factor f that scales a pixel of luminance L (0..1).
inline float percentileFactor(float L, float D, float M, float P)
{
    const float k1 = 1.0f / (P - M + 0.001f);
    const float k2 = 1.0f / (M - D + 0.001f);
    if (L >= P) {
        const float y = 1.0f - ((L - P) + 1.0f);
        return ((1.0f - y * y) * 0.5f + 0.5f) / (L + 0.001f);
    }
    if (L >= M) {
        const float y = 1.0f - (L - M) * k1;
        return ((1.0f - y * y) * 0.5f + 0.5f) / (L + 0.001f);
    }
    if (L >= D) {
        const float y = (L - D) * k2;
        return y * y * 0.5f / (L + 0.001f);
    }
    return 0.0f; // darker than the dark point: black
}

template <class Write> inline void percentileRows(const MP_Job &job, Write write)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &params = *job.params;
    const float lr = params.lumr, lg = params.lumg, lb = params.lumb;
    const float D = b.setting[0], M = b.setting[1], P = b.setting[2];
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        const float c[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
        const float f = percentileFactor(c[1] * lg + c[0] * lr + c[2] * lb, D, M, P);
        write(c, f, b.target + 3 * i);
    }
}

void MP_calcPixelpercentbwpoint_Rows(MP_Job job)
{
    percentileRows(job, [](const float *c, float f, uint16_t *out) {
        for (int k = 0; k < 3; ++k)
            out[k] = MP_OpToSample(f * c[k]);
    });
}

void MP_calcPixelpercentbwpoint_RowsBlend(MP_Job job)
{
    const MP_Params &params = *job.params;
    const float lr = params.lumr, lg = params.lumg, lb = params.lumb;
    const float *s = job.blockAs<ColourJobBlock>().setting;
    const float D = s[0], M = s[1], P = s[2];
    MP_ColourBlendRows(job, kPercentbwpointGeometryRow, [=](const float *c, float *effect) {
        const float f = percentileFactor(c[1] * lg + c[0] * lr + c[2] * lb, D, M, P);
        for (int k = 0; k < 3; ++k)
            effect[k] = f * c[k];
    });
}

const SColourKernel kPercentBwPoint = {
    kPercentbwpointGeometryRow,
    kPercentbwpointComboRow,
    preparePercentbwpoint,
    nullptr,
    false,
    MP_calcPixelpercentbwpoint_Rows,
    MP_calcPixelpercentbwpoint_RowsBlend,
    MP_COLOUR_ONE_PASS,
    false,
};
} // namespace

int MP_calcPixelpercentbwpoint(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The histogram counters are a process-wide table: a direct caller on
    // another thread waits until the running operation has left.
    MP_EngineOperationScope scope(0);
    measurePoints(width, height, source, *params);
    return MP_runColourKernel(kPercentBwPoint, width, height, source, destination, params);
}
