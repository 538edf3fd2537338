// Hatching: covers the picture with short slanted pen strokes from a seeded
// generator, each in the colour the picture has under its middle, rising in
// strength over its first 80 % and fading over the rest. Rows: 0 density,
// 1 length, 2 direction (0.5 vertical, the ends two columns per row),
// 3 intensity, 4 layer combo, 5 geometry sets.
#include "engine/kernels/paint/PaintKernels.h"

#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

namespace
{
constexpr int kHatchingGeometryRow = MP_HATCHING_GEOMETRY_ROW;
constexpr int kHatchingComboRow = 4;
constexpr int kReportEvery = 8; // composite progress after the passes 0, 8, 16, ...
// Drawing bands per chunk. Which strokes the bands take decides the drawing
// order of overlapping strokes, so the count is fixed rather than following
// the thread count: the picture is the same on every machine.
constexpr int kDrawingBands = 4;
constexpr int32_t kPending = 65535; // stroke not drawn yet; 0 once taken

// The per-stroke tables of one chunk: start row Y, start column X, opacity W,
// half length H and the pending flag F.
float *const kStartRow = MP_SharedCurveLut;
float *const kStartColumn = MP_SharedLut;
float *const kOpacity = MP_SharedLut2;
float *const kHalfLength = MP_SharedLut3;
int32_t *const kPendingFlag = MP_SharedIntLut;

struct HatchingBlock : MP_OpBlock
{
    uint16_t *canvas = nullptr;
    int strokes = 0;     // strokes of the current chunk
    float slope = 0.0f;  // k, columns per row
};

inline int clampInt(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// One stroke of length t (u = trunc(t) rows from y0) in the colour under its
// middle, read now: earlier strokes there count. Weights of 16383 against a
// shift by 14 bits, so every pixel passed loses 1/16384 even at weight 0.
void drawStroke(const HatchingBlock &b, int l, int y0, float t, int u)
{
    const float startRow = kStartRow[l];
    const float startColumn = kStartColumn[l];
    const float opacity = kOpacity[l];
    const int w = b.width;
    const int cx = clampInt((int)(t * b.slope * 0.5f + startColumn), 0, w - 1);
    const int cy = clampInt((int)(t * 0.5f + startRow), 0, b.height - 1);
    const uint16_t *middle = b.canvas + ((size_t)cy * (size_t)w + (size_t)cx) * 3;
    const int colour[3] = {middle[0], middle[1], middle[2]};
    const int yEnd = y0 + u < b.height - 1 ? y0 + u : b.height - 1;
    for (int y = y0; y < yEnd; ++y) {
        const int j = y - y0;
        const float x = startColumn + (float)j * b.slope;
        const int L = (int)x;
        if (L < 0 || L >= w || y < 0)
            continue;
        const float along = (float)j / t;
        const float profile = along < 0.8f ? along * 1.25f : 1.0f - (along - 0.8f) * 5.0f;
        const float left = (1.0f - (x - (float)L)) * opacity * profile;
        const int q = (int)(left * 16383.0f);
        uint16_t *pixel = b.canvas + ((size_t)y * (size_t)w + (size_t)L) * 3;
        for (int c = 0; c < 3; ++c)
            pixel[c] = (uint16_t)((colour[c] * q + pixel[c] * (16383 - q)) >> 14);
        if (L + 1 < w) {
            // The right weight follows the left one, not the fractional share.
            const int q2 = (int)((1.0f - left) * opacity * profile * 16383.0f);
            for (int c = 0; c < 3; ++c)
                pixel[3 + c] = (uint16_t)((pixel[3 + c] * (16383 - q2) + colour[c] * q2) >> 14);
        }
    }
}

// Rows [a, b): draws every pending stroke of the chunk that lies wholly
// inside them (start, end and colour pixel), so bands never share a pixel;
// the rest stay pending for a later job. The flag is read only by the job
// whose rows hold the stroke.
void MP_calcPixelHatching_Strokes(MP_Job job)
{
    const HatchingBlock &b = job.blockAs<HatchingBlock>();
    const int a = job.y_begin;
    const int e = job.y_end;
    for (int l = 0; l < b.strokes; ++l) {
        const int y0 = (int)kStartRow[l];
        const float t = 2.0f * kHalfLength[l];
        const int u = (int)t;
        if (y0 < a || y0 + u >= e || kPendingFlag[l] != kPending)
            continue;
        kPendingFlag[l] = 0;
        if (y0 >= b.height || y0 + u < 0)
            continue; // outside the image
        drawStroke(b, l, y0, t, u);
    }
}

// The chunk's strokes from the generator, three numbers per stroke in the
// order X, W, H; the start rows spread evenly from 0.2 of the height above
// the image to 0.2 below it.
void seedChunk(int count, int width, int height, float intensity, float baseLength)
{
    for (int i = 0; i < count; ++i) {
        kStartRow[i] = ((float)i / (float)(count + 1) * 1.4f - 0.2f) * (float)height;
        const float r1 = (float)(MP_Random() & 0x7fff) / 32768.0f;
        const float r2 = (float)(MP_Random() & 0x7fff) / 32768.0f;
        const float r3 = (float)(MP_Random() & 0x7fff) / 32768.0f;
        kStartColumn[i] = (r1 * 1.2f - 0.1f) * (float)width;
        kOpacity[i] = r2 * 0.4f * intensity;
        const float half = (r3 * 0.5f + 0.5f) * baseLength;
        kHalfLength[i] = half > 1.0f ? half : 1.0f;
        kPendingFlag[i] = kPending;
    }
}
} // namespace

int MP_HatchingStrokeCount(int width, int height, const MP_Params &params)
{
    const float density = MP_OpSliderFraction(params, 0) * 0.99f + 0.01f;
    return (int)((float)(height + width) * 250.0f * density);
}

int MP_calcPixelHatching(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const MP_Params &p = *params;

    // 1. Working values.
    const int strokes = MP_HatchingStrokeCount(width, height, p);
    const float baseLength = powf((float)height, 0.6f) * (MP_OpSliderFraction(p, 1) * 0.99f + 0.01f) *
                             std::sqrt(MP_OpPreviewScale(p));
    HatchingBlock b;
    b.width = width;
    b.height = height;
    b.slope = (MP_OpSliderFraction(p, 2) - 0.5f) * 4.0f;
    const float intensity = MP_OpSliderFraction(p, 3);
    MP_OpReadCombo(b, p, kHatchingComboRow);

    // The blend needs the untouched source beside the canvas. Out of place the
    // strokes go onto a copy in the destination and the source stays as it
    // is; in place the source is copied first. Without that copy nothing is
    // drawn: the caller gets an error, not a picture at the wrong strength.
    if (MP_prepareGeometrySets(width, height, kHatchingGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const bool blend = MP_OpNeedsBlend(b, p);
    const uint16_t *original = source;
    MP_WorkBlock copy;
    if (blend && source == destination) {
        if (!copy.acquire((size_t)width * (size_t)height * 6))
            return MP_OUTOFMEMORY;
        MP_MT_CopyRGB16(source, copy.as<uint16_t>(), width, height);
        original = copy.as<uint16_t>();
    }
    if (source != destination)
        MP_MT_CopyRGB16(source, destination, width, height);
    b.canvas = destination;

    // 2., 3. The strokes in chunks: seeded, drawn in bands, then the ones
    // crossing a band border in one remainder job.
    MP_SetRandomSeed(0x12345678);
    MP_Job job;
    job.params = params;
    job.block = &b;
    SOpBands work;
    for (int first = 0; first < strokes && !work.aborted; first += MP_HATCHING_CHUNK) {
        b.strokes = strokes - first < MP_HATCHING_CHUNK ? strokes - first : MP_HATCHING_CHUNK;
        seedChunk(b.strokes, width, height, intensity, baseLength);
        MP_OpJoinBands(work, MP_OpRunIndexJobs(MP_calcPixelHatching_Strokes, job, height, kDrawingBands));
        if (work.aborted || MP_UI_GetAbort() != 0) {
            work.aborted = true;
            break;
        }
        MP_Job remainder = job;
        remainder.y_begin = -height;
        remainder.y_end = 2 * height;
        MP_calcPixelHatching_Strokes(remainder);
        MP_ReportKernelProgress((float)first / (float)strokes);
    }

    // 4., 5. The canvas is the result, or is laid over the untouched source.
    if (!blend || work.aborted)
        return MP_SUCCESS;
    b.source = original;
    b.effect = destination;
    b.target = destination;
    MP_OpRunPasses(MP_JobCompositeRow5, job, height, MP_OpRowPassCount(height), kReportEvery);
    return MP_SUCCESS;
}
