/*
 * Runs drawing effects that work out a pixel from a window of a 16-bit luminance plane around it.
 * The driver reads the layer settings, takes its work memory, prepares the window and the
 * geometry, fills the plane and the lookup tables, and only then starts a row worker. The row
 * loops call an effect per pixel and either store its result directly or blend it over the source.
 * The pencil effect's tables live in shared global arrays, so they must be filled before a pixel
 * is evaluated.
 */
#include "engine/kernels/paint/MP_DrawingWindow.h"

#include "engine/kernels/common/MP_SteppedWindow.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"

#include <algorithm>
#include <cmath>

// The negated comparison also sends NaN to the minimum, and the upper bound is tested before the
// cast, so a huge value never reaches the int conversion.
int MP_DrawingRadius(float raw, int minimum)
{
    if (!(raw >= (float)minimum))
        return minimum;
    return raw >= (float)MP_MAX_WINDOW_RADIUS ? MP_MAX_WINDOW_RADIUS : (int)raw;
}

// Needs kernelSize and width set in the block. The wrap table is built for panorama mode only, so
// false means that this table could not be had.
bool MP_DrawingPrepareWindow(SDrawingBlock &b, const MP_Params &params, MP_WorkBlock &wrapBlock)
{
    b.columnReach = MP_calcWindowHalfWidths(params, b.kernelSize, b.halfWidth);
    b.panorama = MP_UI_GetPanoramaMode() != 0;
    b.wrap = nullptr;
    if (!b.panorama)
        return true;
    b.wrap = MP_FillSteppedWrap(wrapBlock, b.width, b.columnReach);
    return b.wrap != nullptr;
}

// The table is symmetric about its centre, so a signed difference can index it directly. Ranges
// that do not overlap write separate entries, which lets jobs share the work.
void MP_DrawingFillDifferences(int begin, int end, float exponent)
{
    // Keeps the power above zero for an exponent of 0, where powf(0, 0) would give 1 for equal
    // luminances instead of 0.
    const float e = exponent + 0.001f;
    for (int i = begin; i < end; ++i) {
        const float v = powf((float)i / 65535.0f, e);
        MP_SharedLut[MP_DRAWING_DIFFERENCE_CENTRE + i] = v;
        MP_SharedLut[MP_DRAWING_DIFFERENCE_CENTRE - i] = v;
    }
}

// The job's range counts table entries here, not image rows.
void MP_calcPixelPencilPaint_Lut(MP_Job job)
{
    const SDrawingBlock &b = job.blockAs<SDrawingBlock>();
    MP_DrawingFillDifferences(job.y_begin, job.y_end, b.exponent);
    MP_SplineLutRows(job, MP_PENCIL_MASK_ROW, MP_CurveLut);
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut2[i] = powf((float)i / 65535.0f, b.hardness);
}

// Averages the tabled differences between luminance c and the window's samples, then maps that
// mean to a line strength. Rows are clipped at the top and bottom edge even in panorama mode; only
// columns wrap.
float MP_PencilLine(const SDrawingBlock &b, int x, int y, int c)
{
    const int k = b.kernelSize;
    const int first = std::max(-k, -y);
    const int last = std::min(k, b.height - 1 - y);
    // D[65536 + L - c] read as differences[L].
    const float *differences = MP_SharedLut + MP_DRAWING_DIFFERENCE_CENTRE - c;
    // Four lanes: sample i of a row adds to lane i mod 4, so that four
    // additions run at once instead of one chain (the device sums alike).
    float lane[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    int n = 0;
    for (int dy = first; dy <= last; ++dy) {
        const uint16_t *row = b.plane + (size_t)(y + dy) * (size_t)b.width;
        const int h = b.halfWidth[MP_MAX_WINDOW_RADIUS + dy];
        if (b.panorama) {
            // The offset by columnReach keeps the index from going negative at the left edge,
            // where x - h is below 0.
            const int *columns = b.wrap + b.columnReach + x - h;
            const int count = 2 * h + 1;
            int i = 0;
            for (; i + 3 < count; i += 4)
                for (int j = 0; j < 4; ++j)
                    lane[j] += differences[row[columns[i + j]]];
            // The remainder continues the lane pattern: of 7 samples, the last three go to lanes
            // 0, 1 and 2.
            for (; i < count; ++i)
                lane[i & 3] += differences[row[columns[i]]];
            n += count;
        } else {
            const int x0 = x + std::max(-h, -x);
            const uint16_t *samples = row + x0;
            // Clipped at both sides: x = 2 and h = 5 in a wide image give x0 = 0 and 8 samples,
            // columns 0 to 7.
            const int count = x + std::min(h, b.width - 1 - x) - x0 + 1;
            int i = 0;
            for (; i + 3 < count; i += 4)
                for (int j = 0; j < 4; ++j)
                    lane[j] += differences[samples[i + j]];
            for (; i < count; ++i)
                lane[i & 3] += differences[samples[i]];
            n += count;
        }
    }
    // Dividing by the samples actually read keeps clipped windows comparable with full ones. A
    // mean of 0.4 maps to 0, 0.7 to about 0.5 and 1 to about 1; anything lower returns 0 without a
    // table lookup.
    const float sum = (lane[0] + lane[1]) + (lane[2] + lane[3]);
    const float m = (sum / (float)n - 0.4f) * 1.66666f;
    return m < 0.0f ? 0.0f : MP_SharedLut2[MP_OpLutIndexOf(m)];
}

void MP_DrawingPlainRows(const MP_Job &job, MP_DrawingEffect effect)
{
    const SDrawingBlock &b = job.blockAs<SDrawingBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            float e[3];
            effect(b, p, x, y, false, e);
            uint16_t *out = b.target + ((size_t)y * (size_t)b.width + (size_t)x) * 3;
            for (int c = 0; c < 3; ++c)
                out[c] = MP_OpToSample16(e[c]);
        }
}

void MP_DrawingBlendedRows(const MP_Job &job, MP_DrawingEffect effect)
{
    const SDrawingBlock &b = job.blockAs<SDrawingBlock>();
    const MP_Params &p = *job.params;
    // Practically 1/65535: 65535 times this rounds to 1.0f.
    const float toUnit = 0x1.0001p-16f; // as MP_OpBlendPixel reads a source pixel
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t i = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
            const float base[3] = {b.source[i] * toUnit, b.source[i + 1] * toUnit, b.source[i + 2] * toUnit};
            const float g = MP_OpGeometryOpacity(x, y, b.geometryRow, b, p);
            // Where the geometry leaves no opacity the costly window is skipped, but the target is
            // still written, since it may be a scratch image.
            if (g <= 0.0f) {
                MP_OpWriteBase(base, b.target + i);
                continue;
            }
            float e[3];
            effect(b, p, x, y, true, e);
            // The effect delivers values on the 16-bit scale, while the blend works with the unit
            // range of base.
            for (float &v : e)
                v /= 65535.0f;
            MP_OpBlendEffect(base, e, g, b, b.target + i);
        }
}

// The caller sets size, source, kernelSize and geometryRow in the block beforehand. Every
// allocation comes before the first write to the destination, so MP_OUTOFMEMORY leaves it as it
// was.
int MP_runDrawing(const SDrawingKernel &kernel, SDrawingBlock &b, uint16_t *destination, MP_Params *params)
{
    const int width = b.width, height = b.height;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const size_t pixels = (size_t)width * (size_t)height;
    MP_OpReadCombo(b, *params, kernel.comboRow);

    MP_WorkBlock planeBlock, wrapBlock, imageBlock;
    if (kernel.plane && !planeBlock.acquire(pixels * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    if (kernel.scratch && !imageBlock.acquire(pixels * 6))
        return MP_OUTOFMEMORY;
    // With scratch, the rows go to a separate image, so an effect can still read unchanged source
    // neighbours when source and destination are one buffer.
    b.target = kernel.scratch ? imageBlock.as<uint16_t>() : destination;
    if (!MP_DrawingPrepareWindow(b, *params, wrapBlock))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, b.geometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    if (kernel.plane) {
        b.plane = planeBlock.as<uint16_t>();
        MP_runLuminancePlane(MP_JobLuminancePlane, width, height, b.source, planeBlock.as<uint16_t>(), nullptr,
                             params);
    }

    MP_Job job;
    job.params = params;
    job.block = &b;
    // Must finish before the row passes, whose effects read the tables.
    if (kernel.lut)
        MP_OpRunLutJobs(kernel.lut, job, MP_OpLutJobCount(false));
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? kernel.blended : kernel.plain;
    const SOpBands bands = MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 1);
    if (kernel.scratch)
        MP_OpCopyResult(bands, b.target, destination, width, height);
    return MP_SUCCESS;
}

int MP_runPencilDrawing(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                        MP_JobWorker plain, MP_JobWorker blended)
{
    const MP_Params &p = *params;
    SDrawingBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.kernelSize = MP_DrawingRadius(p.previewscalingfactor * 25.0f * p.unit_kernel_multiplier, 2);
    // Runs from 0.26 at slider fraction 0 to 0.10 at 1. The smaller power lifts faint differences:
    // 0.01 becomes about 0.30 at one end and 0.63 at the other, which passes the 0.4 threshold of
    // the line strength.
    b.exponent = 1.0f - (MP_OpSliderFraction(p, 0) * 0.16f + 0.74f);
    // From 0.9 down to 0.4 as the slider rises, so a line strength of 0.25 grows from about 0.29
    // to 0.57.
    b.hardness = (1.0f - MP_OpSliderFraction(p, 1)) * 0.5f + 0.4f;
    b.geometryRow = MP_PENCIL_GEOMETRY_ROW;
    SDrawingKernel kernel;
    kernel.comboRow = MP_PENCIL_COMBO_ROW;
    kernel.plane = true;
    kernel.lut = MP_calcPixelPencilPaint_Lut;
    kernel.plain = plain;
    kernel.blended = blended;
    return MP_runDrawing(kernel, b, destination, params);
}
