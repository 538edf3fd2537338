// Comic style: every pixel takes the mean colour of its window (every second
// row and column), solarised by its luminance and lifted by a log curve;
// where the window's luminance differs strongly from the pixel's, the ink
// colour is drawn instead, and the brightness is posterised in steps.
// Rows: 0 radius, 1 line width (the difference exponent), 2 solarisation, 3
// posterise steps, 4 ink colour, 5 layer combo, 6 geometry sets. The result
// goes to a scratch image first: the window reads the source's colours.
#include "engine/kernels/paint/MP_DrawingWindow.h"
#include "engine/kernels/paint/PaintKernels.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"

#include <algorithm>
#include <cmath>

namespace
{
// Table job: the difference table, the ink fade C = log2(1 + x) in
// MP_CurveLut, the solarise table Z = fmod(x sigma, 2) folded back above 1 in
// MP_SharedLut2 and the posterise factor P = max(0.001, x - fmod(x, step)) /
// max(0.001, x) in MP_SharedLut3.
void MP_calcPixelComicPaint_Lut(MP_Job job)
{
    const SDrawingBlock &b = job.blockAs<SDrawingBlock>();
    MP_DrawingFillDifferences(job.y_begin, job.y_end, b.exponent);
    const float log2 = logf(2.0f);
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i / 65535.0f;
        MP_CurveLut[i] = logf(x + 1.0f) / log2;
        float z = fmodf(x * b.solarise, 2.0f);
        if (z > 1.0f)
            z = 2.0f - z;
        MP_SharedLut2[i] = z;
        MP_SharedLut3[i] = std::max(0.001f, x - fmodf(x, b.posterStep)) / std::max(0.001f, x);
    }
}

// The effect colour (limited to 0..1, in 16-bit units) of pixel (x, y). Its
// centre luminance is the plane's, or for the blended worker the luminance of
// the source fractions.
void effectOfComicPaint(const SDrawingBlock &b, const MP_Params &p, int x, int y, bool blended, float *e)
{
    const size_t at = (size_t)y * (size_t)b.width + (size_t)x;
    int c = b.plane[at];
    if (blended) {
        float s[3];
        MP_OpReadExact(b.source + at * 3, s);
        c = MP_OpLutIndexScaled((p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2]) * 65535.0f);
    }
    const int k = b.kernelSize;
    const int first = std::max(-k, -y);
    const int last = std::min(k, b.height - 1 - y);
    const float *differences = MP_SharedLut + MP_DRAWING_DIFFERENCE_CENTRE - c;
    float t = 0.0f;
    int64_t sr = 0, sg = 0, sb = 0;
    int n = 0;
    for (int dy = first; dy <= last; dy += 2) {
        const size_t row = (size_t)(y + dy) * (size_t)b.width;
        const uint16_t *lum = b.plane + row;
        const uint16_t *rgb = b.source + row * 3;
        const int h = b.halfWidth[MP_MAX_WINDOW_RADIUS + dy];
        auto add = [&](int column) {
            t += differences[lum[column]];
            sr += rgb[3 * column];
            sg += rgb[3 * column + 1];
            sb += rgb[3 * column + 2];
            ++n;
        };
        if (b.panorama) {
            const int *columns = b.wrap + b.columnReach + x;
            for (int dx = -h; dx <= h; dx += 2)
                add(columns[dx]);
        } else {
            const int x1 = std::min(h, b.width - 1 - x);
            for (int dx = std::max(-h, -x); dx <= x1; dx += 2)
                add(x + dx);
        }
    }
    float a[3] = {(float)sr / (float)n / 65535.0f, (float)sg / (float)n / 65535.0f, (float)sb / (float)n / 65535.0f};
    t /= (float)n;
    const float z = MP_SharedLut2[c];
    if (z > 0.0f && c > 0) {
        MP_Normalize3(a);
        const float m = std::max(a[0], std::max(a[1], a[2]));
        if (m > 0.0f)
            for (float &v : a)
                v = v / m * z;
    }
    float edge = (t - 0.5f) * 2.0f;
    edge = edge < 0.0f ? 0.0f : sqrtf(sqrtf(edge));
    const float keep = (1.0f - edge) * (1.0f - edge);
    const float poster = MP_SharedLut3[c];
    for (int ch = 0; ch < 3; ++ch) {
        const float v = (keep * MP_CurveLut[MP_OpLutIndexOf(a[ch])] + (1.0f - keep) * b.ink[ch]) * poster;
        e[ch] = (v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f) * 65535.0f;
    }
}

void MP_calcPixelComicPaint_Rows(MP_Job job)
{
    MP_DrawingPlainRows(job, effectOfComicPaint);
}

void MP_calcPixelComicPaint_RowsBlend(MP_Job job)
{
    MP_DrawingBlendedRows(job, effectOfComicPaint);
}
} // namespace

int MP_calcPixelComicPaint(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                           MP_Params *params)
{
    const MP_Params &p = *params;
    SDrawingBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.kernelSize = MP_DrawingRadius(
        MP_OpSliderFraction(p, 0) * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier, 1);
    b.exponent = 1.0f - (MP_OpSliderFraction(p, 1) * 0.08f + 0.82f);
    b.solarise = MP_OpSliderFraction(p, 2) * 2.0f + 1.0f;
    b.posterStep = (0.3f - MP_OpSliderFraction(p, 3) * 0.3f) * 0.99f + 0.005f;
    for (int ch = 0; ch < 3; ++ch)
        b.ink[ch] = p.p[MP_COMIC_INK_ROW][2 + ch];
    b.geometryRow = MP_COMIC_GEOMETRY_ROW;
    SDrawingKernel kernel;
    kernel.comboRow = MP_COMIC_COMBO_ROW;
    kernel.plane = true;
    kernel.scratch = true;
    kernel.lut = MP_calcPixelComicPaint_Lut;
    kernel.plain = MP_calcPixelComicPaint_Rows;
    kernel.blended = MP_calcPixelComicPaint_RowsBlend;
    return MP_runDrawing(kernel, b, destination, params);
}
