// The bokeh kernels' shared frame: settings from the rows, the aperture
// shape plane, the sample plane, the shaped gather at the reduced size and
// the driver skeleton both drivers run.
//
// The gather visits, for every reduced pixel, the d x d window around it, but
// only the columns between the first and the last texture column of each
// window row whose shape value is 9 or more (the span rows of the shape
// plane); the texture is stepped in 16.16 fixed point. Where the window lies
// at the plain aperture and is not cut on the left, every window row maps its
// columns to the same texture columns, so a row's shape weights fall into
// runs of equal weight: a run costs two reads of the row's running sums
// instead of one read per pixel (a disc of 64 pixels has a handful of runs
// per row). Rows whose weights change too often are visited pixel by pixel.
// The gather and the final stage run in passes of rows whose jobs interleave
// columns (job j takes j, j + n, ...), which spreads the cost of a large
// aperture near the image edges evenly over the jobs.
#include "engine/kernels/lens/BokehFrame.h"

#include "engine/kernels/lens/LensKernels.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_PolarWarp.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cstring>

namespace
{
constexpr int kTextureRow = 0;
constexpr int kSizeRow = 1;
constexpr int kAngleRow = 2;
constexpr int kLightRow = 3;
constexpr int kSaturationRow = 4;
constexpr int kScaleRow = 5;
constexpr int kBokehFrameComboRow = 6;
constexpr int kBokehFrameGeometryRow = MP_BOKEH_GEOMETRY_ROW;
constexpr int kTextureBytesPerPixel = 6;
constexpr float kFrom16 = 1.5259022e-05f; // a 16-bit value as 0..1
// Pixels of a gather job that visit their window rows together.
constexpr int kSlotBlock = 16;
// Shape values below this are taken as outside the aperture.
constexpr int kShapeThreshold = 9;

inline MP_Float4 sample4(const float *s)
{
    MP_Float4 v;
    std::memcpy(&v, s, sizeof v);
    return v;
}

// A usable shape texture: RGB16 and no taller than wide, at most 255 wide.
// Another slot's 8-bit data would be read past its end, and a wider texture
// would not fit the span rows' byte column numbers.
bool usableTexture(int slot, int t, int u)
{
    return MP_GetTextureData(slot) != nullptr && MP_TextureSlots[slot].bytesPerPixel == kTextureBytesPerPixel &&
           u > 0 && u <= t && t <= MP_BOKEH_MAX_TEXTURE_WIDTH;
}

// Passes of rows over `height` rows (P = max(1, trunc(height / (T * 64)))),
// each run as T = `threads` jobs that interleave the columns: job j takes j,
// j + T, ... of every row of the pass (band j, band_count T). Progress after
// each pass: its end row over the height. Nothing starts while the abort flag
// is set.
void runColumnPasses(MP_JobWorker worker, MP_Job job, int width, int height, int threads)
{
    const int passes = MP_OpPassCountForUnit(height, threads * 64);
    job.band_count = threads;
    job.x_end = width;
    for (int i = 0; i < passes; ++i) {
        int first = (int)((float)i / (float)passes * (float)height);
        int end = i == passes - 1 ? height : (int)((float)(i + 1) / (float)passes * (float)height);
        end = end > height ? height : end;
        if (end > first) {
            job.y_begin = first;
            job.y_end = end;
            for (int j = 0; j < threads && j < width; ++j) {
                if (MP_UI_GetAbort() != 0)
                    continue;
                job.x_begin = j;
                job.band = j;
                StartTask(worker, job);
            }
        }
        WaitForTasks();
        MP_ReportKernelProgress((float)end / (float)height);
    }
}
} // namespace

SBokehSettings MP_calcBokehSettings(const MP_Params &params, int width, int height, bool bokehLight)
{
    SBokehSettings s;
    const float type = MP_OpSliderFraction(params, kTextureRow);
    s.slot = bokehLight ? MP_TruncToInt(type * 17.0f + 0.05f) + MP_BOKEH_LIGHT_FIRST_SLOT
                        : MP_TruncToInt(type * 31.0f + 0.05f) + MP_BOKEH_BLUR_FIRST_SLOT;
    s.scale = MP_ClampF(MP_OpSliderFraction(params, kScaleRow) * 0.2f + 0.3f, 0.01f, 1.0f);
    s.reducedWidth = MP_TruncToInt((float)width * s.scale);
    s.reducedHeight = MP_TruncToInt((float)height * s.scale);
    // A preview scale beyond 1 (a damaged record) would only widen the
    // aperture past any image; NaN reads as 0.
    const float preview = params.previewscalingfactor > 0.0f ? MP_MinF(params.previewscalingfactor, 1.0f) : 0.0f;
    s.beta = MP_OpSliderFraction(params, kSizeRow) * preview * 5.0f * s.scale;
    s.turn = 1.0f - MP_OpSliderFraction(params, kAngleRow) - 0.0166f;
    s.sigma = (1.0f - MP_OpSliderFraction(params, kSaturationRow)) * 2.0f - 1.0f;
    s.light = MP_OpSliderFraction(params, kLightRow);
    return s;
}

int MP_calcBokehAperture(int textureWidth, float opacity, float beta)
{
    const int d = MP_TruncToInt((float)textureWidth * (opacity * opacity) * beta);
    return d > 0 ? d & ~1 : 0;
}

void MP_prepareBokehShape(const uint16_t *texture, uint8_t *plane, int t, int u)
{
    for (int i = 0; i < u; ++i) {
        const uint16_t *row = texture + (size_t)i * (size_t)t * 3;
        uint8_t *out = plane + (size_t)(u - 1 - i) * (size_t)t;
        for (int j = 0; j < t; ++j)
            out[t - 1 - j] = (uint8_t)(row[3 * j + 1] >> 8);
    }
    uint8_t *first = plane + (size_t)u * (size_t)t;
    uint8_t *last = first + t;
    for (int i = 0; i < u; ++i) {
        const uint8_t *row = plane + (size_t)i * (size_t)t;
        int a = t, z = 0;
        for (int j = 0; j < t; ++j) {
            if (row[j] >= kShapeThreshold) {
                a = a == t ? j : a;
                z = j;
            }
        }
        first[i] = (uint8_t)a;
        last[i] = (uint8_t)z;
    }
}

void MP_JobBokehSamples(MP_Job job)
{
    const MP_BokehBlock &b = job.blockAs<MP_BokehBlock>();
    const MP_Params &p = *job.params;
    const int lr = MP_OpFixedWeight(p.lumr, 16384.0f);
    const int lg = MP_OpFixedWeight(p.lumg, 16384.0f);
    const int lb = MP_OpFixedWeight(p.lumb, 16384.0f);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *s = b.source + (size_t)y * (size_t)b.width * 3;
        float *out = b.samples + (size_t)y * (size_t)b.width * 4;
        double *sums = b.prefix + (size_t)y * (size_t)(b.width + 1) * 4;
        double running[4] = {0.0, 0.0, 0.0, 0.0};
        for (int k = 0; k < 4; ++k)
            sums[k] = 0.0;
        for (int x = 0; x < b.width; ++x, s += 3, out += 4) {
            const float w = MP_SharedLut[MP_OpLutIndex((lr * s[0] + lg * s[1] + lb * s[2]) >> 14)];
            // Weighted colours, so that the gather adds one four-value record
            // per window pixel.
            out[0] = (float)s[0] * w;
            out[1] = (float)s[1] * w;
            out[2] = (float)s[2] * w;
            out[3] = w;
            for (int k = 0; k < 4; ++k) {
                running[k] += out[k];
                sums[4 * (x + 1) + k] = running[k];
            }
        }
    }
}

namespace
{
// Texture steps of a d-pixel window: h = t / d texture columns per window
// column, as M in 16.16, and Q = 2^31 / M turning texture columns back into
// window columns (>> 15). M is 0 only for d beyond 65536 t, which the
// limited sliders never reach; such a window gathers nothing.
struct SWindowSteps
{
    float h = 0.0f;
    int M = 0;
    int64_t Q = 0;
};
SWindowSteps windowSteps(int t, int d)
{
    SWindowSteps w;
    w.h = d > 0 ? (float)t / (float)d : 0.0f;
    w.M = MP_TruncToInt(w.h * 65536.0f);
    w.Q = w.M > 0 ? (int64_t)2147483648LL / w.M : 0;
    return w;
}

// The window columns c0 .. c1 - 1 that one window row takes, and the texture
// column at c0, for a window cut to its columns J .. K - 1 (O = trunc(J h),
// S2 = trunc(K h)) and a texture row whose shape spans columns a .. z
// (a < t). False when the row takes no column.
bool rowColumns(const SWindowSteps &w, int t, int J, int K, int a, int z, int &c0, int &c1, int &column)
{
    const int O = MP_TruncToInt((float)J * w.h);
    const int S2 = MP_TruncToInt((float)K * w.h);
    c0 = J;
    column = O;
    if (O < a) {
        c0 = J + (int)(((int64_t)(a - O) * w.Q) >> 15);
        column = MP_TruncToInt((float)c0 * w.h);
    }
    c1 = z < S2 ? K - (int)(((int64_t)(S2 - z) * w.Q) >> 15) : K;
    if (column >= t)
        return false;
    // Keep the stepped texture column inside the row: at most
    // ((t - column) * 65536 - 1) / M steps.
    const int64_t steps = (((int64_t)(t - column) << 16) - 1) / w.M + 1;
    if ((int64_t)c1 - c0 > steps)
        c1 = c0 + (int)steps;
    return c1 > c0;
}

// Adds plane value x sample over the window columns c0 .. c1 - 1 of one row,
// `s` being the sample at c0 and `column` its texture column.
void addRowSamples(const uint8_t *plane, const float *s, int c0, int c1, int column, int M, double *sum)
{
    uint32_t position = (uint32_t)column << 16;
    // Four accumulators of the four-value records (c mod 4) keep four
    // additions in flight; per row in float (at most a few hundred terms),
    // over the rows in double, so a large aperture keeps its precision.
    MP_Float4 acc0{}, acc1{}, acc2{}, acc3{};
    int c = c0;
    for (; c + 4 <= c1; c += 4, s += 16) {
        acc0 += (float)plane[position >> 16] * sample4(s);
        position += (uint32_t)M;
        acc1 += (float)plane[position >> 16] * sample4(s + 4);
        position += (uint32_t)M;
        acc2 += (float)plane[position >> 16] * sample4(s + 8);
        position += (uint32_t)M;
        acc3 += (float)plane[position >> 16] * sample4(s + 12);
        position += (uint32_t)M;
    }
    for (; c < c1; ++c, s += 4, position += (uint32_t)M)
        acc0 += (float)plane[position >> 16] * sample4(s);
    const MP_Float4 row = (acc0 + acc1) + (acc2 + acc3);
    for (int k = 0; k < 4; ++k)
        sum[k] += row[k];
}

// Adds the runs of one window row cut to the columns c0 .. c1 - 1, `sums`
// being the row's running sums at the window's column 0.
void addRowRuns(const SBokehRun *run, int count, const double *sums, int c0, int c1, double *sum)
{
    for (int r = 0; r < count; ++r, ++run) {
        const int from = run->begin > c0 ? run->begin : c0;
        const int to = run->end < c1 ? run->end : c1;
        if (to <= from)
            continue;
        for (int k = 0; k < 4; ++k)
            sum[k] += (double)run->weight * (sums[4 * to + k] - sums[4 * from + k]);
    }
}

// The weighted mean in 16-bit units (the source colour without weight),
// mixed with the source by f.
void writeGather(const uint16_t *source, uint16_t *out, const double *sum, float f)
{
    for (int k = 0; k < 3; ++k) {
        float v = sum[3] > 0.0 ? (float)(sum[k] / sum[3]) : (float)source[k];
        if (f < 1.0f)
            v = (1.0f - f) * (float)source[k] + f * v;
        out[k] = MP_OpToSample16(v);
    }
}
} // namespace

void MP_BokehGatherPixel(const MP_BokehBlock &b, int x, int y, int d, int g, float f)
{
    const int width = b.width, height = b.height;
    const size_t at = ((size_t)y * (size_t)width + (size_t)x) * 3;
    const uint16_t *source = b.source + at;
    uint16_t *out = b.target + at;
    const int t = b.texWidth, u = b.texHeight;
    const SWindowSteps w = windowSteps(t, d);
    if (d <= 0 || w.M <= 0) {
        out[0] = source[0];
        out[1] = source[1];
        out[2] = source[2];
        return;
    }
    // The window from (x - g, y - g), d x d, cut to the image: window columns
    // J .. K - 1 and rows Jr .. Kr - 1 lie inside. (Cutting at the image
    // edge, not at x + g, also keeps an odd window inside: it reaches one
    // column further right than left.)
    const int x0 = x - g, y0 = y - g;
    const int J = x0 < 0 ? -x0 : 0;
    const int K = width - x0 < d ? width - x0 : d;
    const int Jr = y0 < 0 ? -y0 : 0;
    const int Kr = height - y0 < d ? height - y0 : d;
    const uint8_t *spanFirst = b.shape + (size_t)u * (size_t)t;
    const uint8_t *spanLast = spanFirst + t;

    double sum[4] = {0.0, 0.0, 0.0, 0.0};
    for (int i = Jr; i < Kr; ++i) {
        const int V = (int)((int64_t)i * u / d);
        if (spanFirst[V] >= t)
            continue; // no shape value in this texture row
        int c0, c1, column;
        if (!rowColumns(w, t, J, K, spanFirst[V], spanLast[V], c0, c1, column))
            continue;
        const float *s = b.samples + (((size_t)(y0 + i) * (size_t)width) + (size_t)(x0 + c0)) * 4;
        addRowSamples(b.shape + (size_t)V * (size_t)t, s, c0, c1, column, w.M, sum);
    }
    writeGather(source, out, sum, f);
}

void MP_BokehGatherRow(const MP_Job &job, int y, bool plainAperture)
{
    const MP_BokehBlock &b = job.blockAs<MP_BokehBlock>();
    const MP_Params *params = job.params;
    const bool geometry = !plainAperture && params->geometry_needed != 0;
    const int step = job.band_count > 0 ? job.band_count : 1;
    const int width = b.width, height = b.height;
    const int d0 = b.runAperture, g0 = d0 / 2;

    // The job's pixels of the row: windows at the run aperture that are not
    // cut on the left are collected, the others gathered one by one.
    SBokehSlot *slots = b.slots + (size_t)job.band * (size_t)b.slotsPerJob;
    int n = 0;
    for (int x = job.band; x < width; x += step) {
        const float f = geometry ? MP_calcGeometryMethodOpacity(x, y, width, height, kBokehFrameGeometryRow, params) : 1.0f;
        const int d = plainAperture ? b.aperture : MP_calcBokehAperture(b.texWidth, f, b.beta);
        if (d > 0 && d == d0 && x >= g0 && n < b.slotsPerJob) {
            slots[n] = SBokehSlot{{0.0, 0.0, 0.0, 0.0}, x, f};
            ++n;
        } else {
            MP_BokehGatherPixel(b, x, y, d, d / 2, f);
        }
    }
    if (n == 0)
        return;

    // Window row by window row for a block of them at a time, along the rows'
    // running sums (or their samples where a row's weights change too often).
    // A block's window rows stay in the cache while all its pixels read them.
    const int t = b.texWidth, u = b.texHeight;
    const SWindowSteps w = windowSteps(t, d0);
    const int y0 = y - g0;
    const int Jr = y0 < 0 ? -y0 : 0;
    const int Kr = height - y0 < d0 ? height - y0 : d0;
    const uint8_t *spanFirst = b.shape + (size_t)u * (size_t)t;
    const uint8_t *spanLast = spanFirst + t;
    for (int first = 0; first < n; first += kSlotBlock) {
        const int last = first + kSlotBlock < n ? first + kSlotBlock : n;
        for (int i = Jr; i < Kr; ++i) {
            const int V = (int)((int64_t)i * u / d0);
            const int a = spanFirst[V], z = spanLast[V];
            if (a >= t)
                continue;
            int inner0, inner1, innerColumn;
            const bool inner = rowColumns(w, t, 0, d0, a, z, inner0, inner1, innerColumn);
            const double *sums = b.prefix + (size_t)(y0 + i) * (size_t)(width + 1) * 4;
            const float *samples = b.samples + (size_t)(y0 + i) * (size_t)width * 4;
            const uint8_t *plane = b.shape + (size_t)V * (size_t)t;
            const int count = b.rowRunCount[i];
            const SBokehRun *runs = b.runs + b.rowFirstRun[i];
            for (int k = first; k < last; ++k) {
                const int x0 = slots[k].x - g0;
                int c0 = inner0, c1 = inner1, column = innerColumn;
                // A window cut on the right takes its own end column.
                const bool takes =
                    x0 + d0 <= width ? inner : rowColumns(w, t, 0, width - x0, a, z, c0, c1, column);
                if (!takes)
                    continue;
                if (count >= 0)
                    addRowRuns(runs, count, sums + (size_t)x0 * 4, c0, c1, slots[k].sum);
                else
                    addRowSamples(plane, samples + (size_t)(x0 + c0) * 4, c0, c1, column, w.M, slots[k].sum);
            }
        }
    }
    for (int k = 0; k < n; ++k) {
        const size_t at = ((size_t)y * (size_t)width + (size_t)slots[k].x) * 3;
        writeGather(b.source + at, b.target + at, slots[k].sum, slots[k].f);
    }
}

int MP_BokehRunCapacity(int d)
{
    return d > 0 ? d * (d / 4 + 1) : 1;
}

void MP_BokehBuildRuns(const MP_BokehBlock &b, int d, SBokehRun *runs, int *rowFirst, int *rowCount)
{
    const int t = b.texWidth, u = b.texHeight;
    const SWindowSteps w = windowSteps(t, d);
    const uint8_t *spanFirst = b.shape + (size_t)u * (size_t)t;
    int n = 0;
    for (int i = 0; i < d; ++i) {
        rowFirst[i] = n;
        rowCount[i] = 0;
        // The row's columns as the gather finds them for a window not cut on
        // the left, out to the widest end any cut on the right leaves.
        const int V = (int)((int64_t)i * u / d);
        int c0, c1, column;
        if (w.M <= 0 || spanFirst[V] >= t || !rowColumns(w, t, 0, d, spanFirst[V], t, c0, c1, column))
            continue;
        const uint8_t *plane = b.shape + (size_t)V * (size_t)t;
        // Runs of equal non-zero weight; a row with more than a quarter of
        // its length in runs is cheaper pixel by pixel.
        int count = 0;
        uint32_t position = (uint32_t)column << 16;
        for (int c = c0; c < c1;) {
            const int weight = plane[position >> 16];
            int e = c + 1;
            uint32_t next = position + (uint32_t)w.M;
            while (e < c1 && plane[next >> 16] == weight) {
                ++e;
                next += (uint32_t)w.M;
            }
            if (weight != 0) {
                if (count >= (c1 - c0) / 4) {
                    count = -1;
                    break;
                }
                runs[n + count] = SBokehRun{c, e, (float)weight};
                ++count;
            }
            c = e;
            position = next;
        }
        rowCount[i] = count;
        n += count > 0 ? count : 0;
    }
}

void MP_JobBokehGather(MP_Job job)
{
    for (int y = job.y_begin; y < job.y_end; ++y)
        MP_BokehGatherRow(job, y, false);
}

void MP_BokehFinalColour(const MP_BokehBlock &b, int x, int y, float *colour)
{
    const float sx = (float)x * (float)b.reducedWidth / (float)b.width;
    const float sy = (float)y * (float)b.reducedHeight / (float)b.height;
    float c[3];
    MP_tex2D16intBilinear(sx, sy, b.reducedWidth, b.reducedHeight, b.reducedResult, c);
    // 0.3333 as the operator has always used it, not 1/3.
    const float grey = (c[0] + c[1] + c[2]) * 0.3333f;
    for (int k = 0; k < 3; ++k)
        colour[k] = (1.0f - b.sigma) * c[k] + b.sigma * grey;
}

bool MP_BokehFinalPixel(const MP_BokehBlock &b, const MP_Params *params, int x, int y, SBokehFinalPixel &px)
{
    const size_t at = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
    px.o16 = b.source + at;
    px.out = b.target + at;
    px.I = params->geometry_needed != 0
               ? MP_calcGeometryMethodOpacity(x, y, b.width, b.height, kBokehFrameGeometryRow, params)
               : 1.0f;
    if (px.I <= 0.0f) {
        px.out[0] = px.o16[0];
        px.out[1] = px.o16[1];
        px.out[2] = px.o16[2];
        return false;
    }
    MP_BokehFinalColour(b, x, y, px.c);
    for (int k = 0; k < 3; ++k)
        px.o[k] = (float)px.o16[k] * kFrom16;
    return true;
}

int MP_runBokeh(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                const SBokehPolicy &policy)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1. The shape texture, then the buffers.
    const SBokehSettings s = MP_calcBokehSettings(*params, width, height, policy.bokehLight);
    const int t = MP_GetTextureWidth(s.slot);
    const int u = MP_GetTextureHeight(s.slot);
    if (!usableTexture(s.slot, t, u))
        return MP_OUTOFMEMORY;
    const int W = s.reducedWidth, H = s.reducedHeight;
    if (W <= 0 || H <= 0) {
        // Nothing to gather at the working size (fewer than 4 pixels across
        // at the smallest scale): the image stays as it is.
        if (destination != source)
            std::memcpy(destination, source, (size_t)width * (size_t)height * 6);
        return MP_SUCCESS;
    }
    const size_t reduced = (size_t)W * (size_t)H;
    MP_WorkBlock turned((size_t)t * (size_t)u * 6);
    MP_WorkBlock shape((size_t)t * (size_t)(u + 2));
    MP_WorkBlock images;
    if (!policy.bokehLight)
        images.acquire(reduced * 12);
    // The rows' running sums and the run table, for the widest window the
    // gather may take (trunc(t beta), the light's plain aperture).
    MP_WorkBlock sums((size_t)(W + 1) * (size_t)H * 4 * sizeof(double));
    const int widest = MP_TruncToInt((float)t * s.beta);
    const size_t runCapacity = (size_t)MP_BokehRunCapacity(widest);
    MP_WorkBlock runTable(runCapacity * sizeof(SBokehRun) + 2 * (size_t)(widest + 1) * sizeof(int));
    // Each gather job's collected pixels of one row: its columns j, j + T, ...
    const int threads = MP_UI_GetThreadCount();
    const int slotsPerJob = (W + threads - 1) / threads;
    MP_WorkBlock slots((size_t)threads * (size_t)slotsPerJob * sizeof(SBokehSlot));
    MP_WorkBlock scratchBlock(reduced * (policy.bokehLight ? 28 : 16));
    auto *scratch = scratchBlock.as<uint8_t>();
    if (!turned || !shape || !sums || !runTable || !slots || !scratch || (!policy.bokehLight && !images))
        return MP_OUTOFMEMORY;
    uint16_t *reducedSource = policy.bokehLight ? reinterpret_cast<uint16_t *>(scratch + reduced * 16)
                                                : images.as<uint16_t>();
    uint16_t *reducedResult = policy.bokehLight ? reinterpret_cast<uint16_t *>(scratch + reduced * 22)
                                                : images.as<uint16_t>() + reduced * 3;

    // 2. The texture turned by the angle (this rewrites MP_SharedLut, so it
    // comes before the weight tables), 3. its shape plane.
    const auto *texture = reinterpret_cast<const uint16_t *>(MP_GetTextureData(s.slot));
    if (MP_MT_PolarWarp(t, u, texture, turned.as<uint16_t>(), s.turn, 0.0f, 0.0f, 0.5f, 0.5f, 0) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_prepareBokehShape(turned.as<uint16_t>(), shape.as<uint8_t>(), t, u);

    // 4. The source at the working size.
    if (!MP_MT_Resize(W, H, W, width, height, 0.0f, 0.0f, (float)width, (float)height, source, reducedSource))
        return MP_OUTOFMEMORY;

    // 5. Weight tables.
    MP_BokehBlock b;
    b.reducedWidth = W;
    b.reducedHeight = H;
    b.texWidth = t;
    b.texHeight = u;
    b.shape = shape.as<uint8_t>();
    b.samples = reinterpret_cast<float *>(scratch);
    b.beta = s.beta;
    b.sigma = s.sigma;
    b.light = s.light;
    b.aperture = MP_TruncToInt((float)t * s.beta);
    b.powerExponent = (policy.bokehLight ? 8.0f : 2.0f) * s.light;
    MP_OpReadCombo(b, *params, kBokehFrameComboRow);
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunLutJobs(policy.tableJob, job, MP_OpLutJobCount(policy.bokehLight));

    // 6. Geometry sets at the working size; the row is converted in place, so
    // it is kept for the full-size preparation of step 9.
    float geometryRow[MP_MAX_PARAMETERSETS];
    std::memcpy(geometryRow, params->p[kBokehFrameGeometryRow], sizeof geometryRow);
    if (MP_prepareGeometrySets(W, H, kBokehFrameGeometryRow, params) == MP_OUTOFMEMORY) {
        std::memcpy(params->p[kBokehFrameGeometryRow], geometryRow, sizeof geometryRow);
        return MP_OUTOFMEMORY;
    }

    // 7. Sample plane and the rows' running sums, the runs of the window
    // rows at the plain aperture (the light's plain pass keeps it odd), 8.
    // the gather.
    b.width = W;
    b.height = H;
    b.source = reducedSource;
    b.target = reducedResult;
    b.prefix = sums.as<double>();
    MP_OpRunOnePass(MP_JobBokehSamples, job, H);
    const bool plainGather = !MP_OpNeedsBlend(b, *params);
    b.runAperture = policy.bokehLight && plainGather ? b.aperture : MP_calcBokehAperture(t, 1.0f, s.beta);
    b.runAperture = windowSteps(t, b.runAperture).M > 0 ? b.runAperture : 0;
    b.slots = slots.as<SBokehSlot>();
    b.slotsPerJob = slotsPerJob;
    auto *runs = runTable.as<SBokehRun>();
    auto *rowFirst = reinterpret_cast<int *>(runs + runCapacity);
    MP_BokehBuildRuns(b, b.runAperture, runs, rowFirst, rowFirst + widest + 1);
    b.runs = runs;
    b.rowFirstRun = rowFirst;
    b.rowRunCount = rowFirst + widest + 1;
    runColumnPasses(plainGather ? policy.plainGather : policy.blendGather, job, W, H, threads);

    // 9. Geometry sets at full size.
    std::memcpy(params->p[kBokehFrameGeometryRow], geometryRow, sizeof geometryRow);
    if (MP_prepareGeometrySets(width, height, kBokehFrameGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 10. The final stage writes the destination.
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.reducedResult = reducedResult;
    runColumnPasses(MP_OpNeedsBlend(b, *params) ? policy.blendFinal : policy.plainFinal, job, width, height,
                    threads);
    return MP_SUCCESS;
}
