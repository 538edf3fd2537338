// Tilt-shift: a band along the drawn line stays sharp and the image blurs
// more the farther a pixel lies from it (the window mean, mixed in three
// times by v = min(2 dist, 1)^k), the miniature look of a tilted lens; a
// colour curve ln(1 + x)^c / ln(2)^c then changes the colour balance while
// each pixel keeps its channel sum. Rows: 0 radius, 1 band width, 2 colour, 3
// line, 4 layer method and opacity, 5 geometry sets.
#include "engine/kernels/lens/LensKernels.h"

#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/kernels/common/MP_SteppedWindow.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
constexpr int kSharpnessRow = 1;
constexpr int kColourRow = 2;
constexpr int kTiltShiftLineRow = 3;
constexpr int kTiltShiftComboRow = 4;
constexpr int kTiltShiftGeometryRow = MP_TILTSHIFT_GEOMETRY_ROW;
// Blur weights up to this leave the pixel sharp, without the window sum.
constexpr float kSharpLimit = 0.025f;

struct TiltShiftBlock : MP_OpBlock
{
    STiltLine line;
    float sharpness = 1.0f; // k
    float colour = 1.0f;    // c
    SSteppedWindow window;  // rows, columns and grid of the window, never wrapped
    int halfWidth[2 * MP_MAX_WINDOW_RADIUS + 1];
};

// MP_SharedLut[i] = ln(1 + i / 65535)^c / ln(2)^c, MP_CurveLut[i] = (i / 65535)^k.
void MP_calcPixelTiltShift_Lut(MP_Job job)
{
    const TiltShiftBlock &b = job.blockAs<TiltShiftBlock>();
    const float norm = std::pow(std::log(2.0f), b.colour);
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * 1.5259022e-05f;
        MP_SharedLut[i] = std::pow(std::log(1.0f + x), b.colour) / norm;
        MP_CurveLut[i] = std::pow(x, b.sharpness);
    }
}

// Mean of pixel (x, y)'s window as 0..1 per channel; false when the window
// holds no sample (a loop step wider than the rows or columns left to it).
bool windowMean(const TiltShiftBlock &b, int x, int y, float *mean)
{
    const SSteppedWindow &w = b.window;
    uint64_t sums[3] = {0, 0, 0};
    uint64_t count = 0;
    const int lastRow = MP_SteppedLastRow(w, y);
    for (int dy = MP_SteppedFirstRow(w, y); dy <= lastRow; dy += w.step) {
        const int h = b.halfWidth[MP_MAX_WINDOW_RADIUS + dy];
        const int first = x - h >= 0 ? -h : -h + (h - x + w.step - 1) / w.step * w.step;
        const int last = h < b.width - 1 - x ? h : b.width - 1 - x;
        if (last < first)
            continue;
        const uint16_t *s = b.source + ((size_t)(y + dy) * (size_t)b.width + (size_t)(x + first)) * 3;
        const size_t stride = 3 * (size_t)w.step;
        uint32_t r = 0, g = 0, bl = 0;
        int n = 0;
        for (int dx = first; dx <= last; dx += w.step, s += stride, ++n) {
            r += s[0];
            g += s[1];
            bl += s[2];
        }
        sums[0] += r;
        sums[1] += g;
        sums[2] += bl;
        count += (uint64_t)n;
    }
    if (count == 0)
        return false;
    for (int c = 0; c < 3; ++c)
        mean[c] = (float)((double)sums[c] / (double)count / 65535.0);
    return true;
}

// The effect colour of pixel (x, y) from its source colour O.
void tiltShiftPixel(const MP_Job &job, int x, int y, const float *o, float *result)
{
    const TiltShiftBlock &b = job.blockAs<TiltShiftBlock>();
    float c[3] = {o[0], o[1], o[2]};
    const float dist = MP_TiltLineDistance(b.line, x, y);
    const float v = MP_CurveLut[MP_OpLutIndexOf(dist * 2.0f < 1.0f ? dist * 2.0f : 1.0f)];
    float mean[3];
    if (v > kSharpLimit && windowMean(b, x, y, mean))
        for (int pass = 0; pass < 3; ++pass)
            for (int k = 0; k < 3; ++k)
                c[k] = (1.0f - v) * c[k] + v * mean[k];
    float t[3];
    for (int k = 0; k < 3; ++k)
        t[k] = MP_SharedLut[MP_OpLutIndexOf(c[k])];
    const float l1 = c[0] + c[1] + c[2];
    const float l2 = t[0] + t[1] + t[2];
    const float factor = l2 > 0.0f ? l1 / l2 : 1.0f;
    for (int k = 0; k < 3; ++k) {
        const float r = t[k] * factor;
        result[k] = r < 1.0f ? r : 1.0f;
    }
}

void MP_calcPixelTiltShift_Rows(MP_Job job) { MP_OpPixelRows(job, tiltShiftPixel); }
void MP_calcPixelTiltShift_RowsBlend(MP_Job job) { MP_OpPixelRowsBlend(job, kTiltShiftGeometryRow, tiltShiftPixel); }
} // namespace

int MP_calcPixelTiltShift(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                          MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    TiltShiftBlock b;
    MP_OpReadRadius(b, *params);
    b.sharpness = MP_calcTiltShiftSharpness(params->p[kSharpnessRow][0]);
    b.colour = MP_calcTiltShiftColour(params->p[kColourRow][0]);
    b.line = MP_calcTiltLine(*params, kTiltShiftLineRow, width, height);
    b.window.width = width;
    b.window.height = height;
    b.window.radius = b.kernelSize;
    b.window.step = b.loopStep;
    b.window.panorama = false;
    b.window.columnReach = MP_calcWindowHalfWidths(*params, b.kernelSize, b.halfWidth);
    b.window.halfWidth = b.halfWidth;

    SScratchRun run;
    run.geometryRow = kTiltShiftGeometryRow;
    run.comboRow = kTiltShiftComboRow;
    run.tableJob = MP_calcPixelTiltShift_Lut;
    run.tableJobs = MP_OpLutJobCount(false);
    run.plain = MP_calcPixelTiltShift_Rows;
    run.blended = MP_calcPixelTiltShift_RowsBlend;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
