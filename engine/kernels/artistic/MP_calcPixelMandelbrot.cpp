// Mandelbrot fractal: replaces the image by an escape-time rendering of the
// Mandelbrot set, optionally supersampled, coloured by three triangle waves
// of the escape count tinted by a colour. Rows: 0 iterations, 1 zoom, 2 colour
// offset, 3 spread, 4 twirl, 5 anti-alias steps, 6 centre, 7 tint, 8 layer
// combo, 9 geometry sets. The source matters only through rows 8 and 9.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

namespace
{
constexpr int kMandelbrotGeometryRow = MP_MANDELBROT_GEOMETRY_ROW;
constexpr int kMandelbrotComboRow = 8;
constexpr int kPasses = 8; // fixed, whatever the image height
constexpr int kMaxIterations = 10000;

struct MandelbrotBlock : MP_OpBlock
{
    int maxIterations = 0;
    float zoom = 1.0f;
    float colorOffset = 0.0f;
    float spread = 1.0f;
    float twirl = 1.0f;
    int samples = 1; // per axis
    float centerX = 0.0f;
    float centerY = 0.0f;
    float tint[3] = {1.0f, 1.0f, 1.0f};
};
// The view and tint derived once per band from the block.
struct View
{
    float xmin, dx, ymin, dy;
    float weight[3];     // tint, strongest channel 1
    float divisor[3];    // escape counts per colour wave, per channel
};

View makeView(const MandelbrotBlock &b)
{
    View v;
    const float aspect = (float)b.width / (float)b.height;
    const float hw = 1.65f / b.zoom;
    const float hh = 1.65f / aspect / b.zoom;
    v.xmin = b.centerX - hw;
    v.dx = ((hw + b.centerX) - (b.centerX - hw)) / (float)b.width;
    v.ymin = b.centerY - hh;
    v.dy = ((hh + b.centerY) - (b.centerY - hh)) / (float)b.height;
    float m = b.tint[0] > b.tint[1] ? b.tint[0] : b.tint[1];
    m = m > b.tint[2] ? m : b.tint[2];
    if (m <= 0.0f)
        m = 0.001f;
    for (int c = 0; c < 3; ++c)
        v.weight[c] = b.tint[c] / m;
    v.divisor[0] = b.twirl * b.spread;
    v.divisor[1] = b.spread;
    v.divisor[2] = (2.0f - b.twirl) * b.spread;
    return v;
}

// Escape count of c = (cr, ci); maxIterations or more means inside the set.
int escapeCount(float cr, float ci, int maxIterations)
{
    float zr = 0.0f, zi = 0.0f, zr2 = 0.0f, zi2 = 0.0f;
    // Period test: an orbit that returns to a saved point is periodic and
    // therefore inside; the save interval grows by one each time.
    float savedR = 1.0f, savedI = 1.0f;
    int period = 1;
    int counter = 0;
    int n = 0;
    while (n < maxIterations && zr2 + zi2 < 4.0f) {
        zi = 2.0f * zr * zi + ci;
        zr = zr2 - zi2 + cr;
        zr2 = zr * zr;
        zi2 = zi * zi;
        if (fabsf(zr - savedR) < 1e-8f && fabsf(zi - savedI) < 1e-8f)
            return maxIterations + 1;
        if (++counter == period) {
            counter = 0;
            ++period;
            savedR = zr;
            savedI = zi;
        }
        ++n;
    }
    return n;
}

// Effect colour of pixel (x, y), channels 0..1.
void pixelColor(const MandelbrotBlock &b, const View &v, int x, int y, float *color)
{
    float sum[3] = {0.0f, 0.0f, 0.0f};
    const int a = b.samples;
    for (int sy = 0; sy < a; ++sy) {
        float ci = ((float)sy / (float)a + (float)y) * v.dy + v.ymin;
        // Keeps the real axis exact, so the picture is symmetric about it.
        if (fabsf(ci) < v.dy * 0.5f)
            ci = 0.0f;
        for (int sx = 0; sx < a; ++sx) {
            const float cr = ((float)sx / (float)a + (float)x) * v.dx + v.xmin;
            const int n = escapeCount(cr, ci, b.maxIterations);
            if (n >= b.maxIterations)
                continue; // inside: black
            for (int c = 0; c < 3; ++c) {
                float t = fmodf((float)n / v.divisor[c] + b.colorOffset, 2.0f);
                if (t > 1.0f)
                    t = 2.0f - t;
                sum[c] += (1.0f - t) * v.weight[c];
            }
        }
    }
    const float count = (float)(a * a);
    for (int c = 0; c < 3; ++c)
        color[c] = sum[c] / count;
}

void MP_calcPixelMandelbrot_Rows(MP_Job job)
{
    const MandelbrotBlock &b = job.blockAs<MandelbrotBlock>();
    const View v = makeView(b);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *out = b.target + (size_t)y * b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            float e[3];
            pixelColor(b, v, x, y, e);
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = (uint16_t)MP_ClampI(MP_TruncToInt(e[c] * 65535.0f), 0, 65535);
        }
    }
}

void MP_calcPixelMandelbrot_RowsBlend(MP_Job job)
{
    const MandelbrotBlock &b = job.blockAs<MandelbrotBlock>();
    const View v = makeView(b);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            float e[3];
            pixelColor(b, v, x, y, e);
            MP_OpBlendPixel(b.source + row + 3 * x, e, x, y, kMandelbrotGeometryRow, b, *job.params, b.target + row + 3 * x);
        }
    }
}
} // namespace

int MP_calcPixelMandelbrot(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return 0;
    const MP_Params &p = *params;
    MandelbrotBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    const float aspect = (float)width / (float)height;
    // The slider gives 16..10000; a record beyond it (or NaN) must neither
    // overflow the cast nor run for hours.
    b.maxIterations = MP_ClampI(MP_TruncToInt(p.p[0][0] * 9984.0f + 16.0f), 1, kMaxIterations);
    b.zoom = (powf(p.p[1][0], 3.0f) * 649900.0f + 100.0f) / 100.0f;
    b.colorOffset = p.p[2][0] * 2.0f;
    b.spread = powf(p.p[3][0], 1.5f) * 1024.0f + 64.0f;
    b.twirl = p.p[4][0] * 1.6f + 0.2f;
    // The slider gives 1..10; a record outside it must neither divide by a
    // zero sample count nor run for hours.
    b.samples = MP_ClampI(MP_TruncToInt(p.p[5][0] * 9.0f + 1.0f + 0.001f), 1, 10);
    b.centerX = p.p[6][0] * 3.3f - 2.3f;
    b.centerY = p.p[6][1] * 3.3f / aspect - 1.65f / aspect;
    for (int c = 0; c < 3; ++c)
        b.tint[c] = p.p[7][2 + c] + 0.001f;
    MP_OpReadCombo(b, p, kMandelbrotComboRow);

    // Without its tables the record would say "no set", and the fractal would
    // cover the whole image instead of the sets' regions: a failure.
    if (MP_prepareGeometrySets(width, height, kMandelbrotGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const MP_JobWorker worker =
        MP_OpNeedsBlend(b, *params) ? MP_calcPixelMandelbrot_RowsBlend : MP_calcPixelMandelbrot_Rows;

    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunFixedPasses(worker, job, height, kPasses);
    return 0;
}
