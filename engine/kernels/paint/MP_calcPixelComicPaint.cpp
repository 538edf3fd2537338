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
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"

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

// The effect colour (0..1, clipped) of pixel (x, y) with centre luminance c.
void effectOf(const SDrawingBlock &b, int x, int y, int c, float *e)
{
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
        e[ch] = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    }
}

void MP_calcPixelComicPaint_Rows(MP_Job job)
{
    const SDrawingBlock &b = job.blockAs<SDrawingBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t at = (size_t)y * (size_t)b.width + (size_t)x;
            float e[3];
            effectOf(b, x, y, b.plane[at], e);
            for (int ch = 0; ch < 3; ++ch)
                b.target[at * 3 + ch] = MP_OpToSample(e[ch]);
        }
}

void MP_calcPixelComicPaint_RowsBlend(MP_Job job)
{
    const SDrawingBlock &b = job.blockAs<SDrawingBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t at = (size_t)y * (size_t)b.width + (size_t)x;
            float base[3];
            const float g = MP_DrawingBase(b, p, x, y, b.source + at * 3, base);
            if (g <= 0.0f) {
                MP_OpWriteBase(base, b.target + at * 3);
                continue;
            }
            // The centre's luminance from the source fractions, not the plane.
            float s[3];
            MP_OpReadExact(b.source + at * 3, s);
            const int c = MP_OpLutIndexScaled((p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2]) * 65535.0f);
            float e[3];
            effectOf(b, x, y, c, e);
            MP_OpBlendEffect(base, e, g, b, b.target + at * 3);
        }
}
} // namespace

int MP_calcPixelComicPaint(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                           MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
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
    MP_OpReadCombo(b, p, MP_COMIC_COMBO_ROW);

    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock planeBlock, wrapBlock;
    if (!planeBlock.acquire(pixels * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    auto *result = static_cast<uint16_t *>(MP_GetScratchBuffer(pixels * 6));
    if (!result)
        return MP_OUTOFMEMORY;
    if (!MP_DrawingPrepareWindow(b, p, wrapBlock))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, MP_COMIC_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    b.plane = planeBlock.as<uint16_t>();
    b.target = result;
    MP_runLuminancePlane(MP_JobLuminancePlane, width, height, source, planeBlock.as<uint16_t>(), nullptr, params);

    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunLutJobs(MP_calcPixelComicPaint_Lut, job, MP_OpLutJobCount(false));
    const MP_JobWorker worker = MP_OpNeedsBlend(b, p) ? MP_calcPixelComicPaint_RowsBlend : MP_calcPixelComicPaint_Rows;
    const SOpBands bands = MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 1);
    MP_OpCopyResult(bands, result, destination, width, height);
    return MP_SUCCESS;
}
