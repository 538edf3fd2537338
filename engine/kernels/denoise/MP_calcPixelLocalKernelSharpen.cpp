// Local kernel sharpen: instead of one blur kernel for the whole picture,
// every 2 x 2 pixel group estimates its own at its top-left pixel. For each
// neighbour within radius t and each channel, the patch around the pixel is
// compared with the patch around the neighbour; alike patches give weights
// near 1. The weighted neighbourhood mean then plays the blurred value, and
// every channel is multiplied by a factor pushing it away from that mean,
// damped by the noise table (from a detail plane of the luminance) and the
// artefact guard of the kernel sharpeners.
// Rows: 0 radius, 1 strength, 2 artefact guard, 3 noise reduction, 4 layer
// method and opacity, 5 geometry sets.
//
// The tiles read only the untouched copy of the input, the detail plane and
// the noise table, never the destination, so an in-place call is free of
// races and the tiles' order does not matter.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/KernelSharpen.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace
{
// The local kernel holds radius 16: 33 x 33 offsets.
constexpr int kLocalKernelSharpenMaxRadius = 16;
constexpr int kLocalKernelSharpenGeometryRow = MP_LOCAL_KERNEL_SHARPEN_GEOMETRY_ROW;
constexpr int kLocalKernelSharpenLayerRow = 4;
// 1 / 65535^2 in single precision: a squared difference of full scale is 1.
constexpr float kUnit2 = 2.3283775e-10f;

inline float pow16(float v)
{
    v *= v;
    v *= v;
    v *= v;
    return v * v;
}

// The block of the local kernel: the kernel sharpeners' block and each tile
// job's share of the work memory.
struct SLocalKernelSharpenBlock : SKernelSharpenBlock
{
    uint8_t *tileMemory = nullptr;
    size_t tileBytes = 0; // per job, at job.band * tileBytes
    int maxGroups = 0;    // groups of the widest tile's row
    int maxSpan = 0;      // columns its patches reach
};

// A tile job's memory: per group of a row, the local kernel (the weights of
// the (2t + 1)^2 offsets, three channels each) and its sums; per column the
// squared patch differences of one offset summed over the patch rows (in
// single precision), and their running sums along the row (in double
// precision, so that the difference of two stays as exact as the sums).
struct STileMemory
{
    float *weights;
    float *sums;
    float *columns;
    double *prefix;
};

// Rounded up to whole doubles: each tile starts with its doubles, so every
// tile after the first must start on a double's alignment too (an odd count
// of floats would shift the next tile's doubles by four bytes).
size_t tileBytes(int t, int maxGroups, int maxSpan)
{
    const size_t side = 2 * (size_t)t + 1;
    const size_t bytes = ((size_t)maxGroups * side * side * 3 + (size_t)maxGroups * 3) * sizeof(float) +
                         ((size_t)maxSpan * 3 * sizeof(float) + ((size_t)maxSpan + 1) * 3 * sizeof(double));
    return (bytes + alignof(double) - 1) / alignof(double) * alignof(double);
}

STileMemory placeTile(const SLocalKernelSharpenBlock &b, int band)
{
    uint8_t *at = b.tileMemory + (size_t)band * b.tileBytes;
    const size_t side = 2 * (size_t)b.radius + 1;
    STileMemory m;
    // The doubles first, so they stay aligned.
    m.prefix = reinterpret_cast<double *>(at);
    m.columns = reinterpret_cast<float *>(m.prefix + ((size_t)b.maxSpan + 1) * 3);
    m.weights = m.columns + (size_t)b.maxSpan * 3;
    m.sums = m.weights + (size_t)b.maxGroups * side * side * 3;
    return m;
}

// The kernels of the groups x0 = first, first + 2, ... below end of the
// group row y0. For an offset (dx, dy), the patch difference of a group is
// a sum over patch rows and columns; the rows are the same for the whole
// group row, so the squared differences are summed per column once and the
// groups take their columns from running sums: each difference is computed
// once per group row instead of once per group whose patch covers it.
void estimateRow(const SLocalKernelSharpenBlock &b, int first, int end, int y0, const STileMemory &m)
{
    const int t = b.radius;
    const int u = t;
    const int side = 2 * t + 1;
    const int offsets = side * side;
    const int width = b.width;
    const int height = b.height;
    const int groups = (end - first + 1) / 2;
    std::fill(m.sums, m.sums + (size_t)groups * 3, 0.0f);
    for (int dy = -t; dy <= t; ++dy) {
        // Patch rows n for which y0 + n and y0 + dy + n lie in the image.
        const int n0 = std::max(-u, std::max(-y0, -y0 - dy));
        const int n1 = std::min(u, std::min(height - 1 - y0, height - 1 - y0 - dy));
        const bool rowInside = y0 + dy >= 0 && y0 + dy < height;
        for (int dx = -t; dx <= t; ++dx) {
            const int off = (dy + t) * side + dx + t;
            // Columns x' whose pixel and shifted pixel both lie in the image,
            // as far as the tile's patches reach.
            const int a = std::max(first - u, std::max(0, -dx));
            const int z = std::min(end - 1 + u, std::min(width - 1, width - 1 - dx));
            const bool any = rowInside && (dx != 0 || dy != 0) && n1 >= n0 && z >= a;
            if (any) {
                const size_t values = 3 * (size_t)(z - a + 1);
                std::fill(m.columns, m.columns + values, 0.0f);
                const ptrdiff_t shift = ((ptrdiff_t)dy * width + dx) * 3;
                for (int n = n0; n <= n1; ++n) {
                    const uint16_t *p = b.source + ((size_t)(y0 + n) * width + (size_t)a) * 3;
                    const uint16_t *q = p + shift;
                    for (size_t j = 0; j < values; ++j) {
                        const float d = (float)((int)p[j] - (int)q[j]);
                        m.columns[j] += d * d;
                    }
                }
                m.prefix[0] = m.prefix[1] = m.prefix[2] = 0.0;
                for (size_t j = 0; j < values; ++j)
                    m.prefix[j + 3] = m.prefix[j] + (double)m.columns[j];
            }
            for (int g = 0; g < groups; ++g) {
                const int x0 = first + 2 * g;
                float *w = m.weights + ((size_t)g * offsets + off) * 3;
                if (!any || x0 + dx < 0 || x0 + dx >= width) {
                    w[0] = w[1] = w[2] = 0.0f;
                    continue;
                }
                // Patch columns of this group: x0 + m for m in -u .. u, inside.
                const int c0 = std::max(x0 - u, a);
                const int c1 = std::min(x0 + u, z);
                const int count = std::max(1, (n1 - n0 + 1) * (c1 - c0 + 1));
                const float scale = kUnit2 / (float)count;
                const double *hi = m.prefix + 3 * (size_t)(c1 - a + 1);
                const double *lo = m.prefix + 3 * (size_t)(c0 - a);
                float *sum = m.sums + 3 * (size_t)g;
                for (int c = 0; c < 3; ++c) {
                    w[c] = pow16(1.0f - (float)(hi[c] - lo[c]) * scale);
                    sum[c] += w[c];
                }
            }
        }
    }
}

// Pixel (x, y) of a group with kernel `w` (offsets row by row, three
// channels each) and sums `sum` into the destination.
void applyLocalKernelSharpen(const SLocalKernelSharpenBlock &b, const float *w, const float *sum, int x, int y)
{
    const int t = b.radius;
    const int side = 2 * t + 1;
    const int width = b.width;
    const int height = b.height;
    const int dx0 = std::max(-t, -x), dx1 = std::min(t, width - 1 - x);
    const int dy0 = std::max(-t, -y), dy1 = std::min(t, height - 1 - y);
    const bool inside = dx0 == -t && dx1 == t && dy0 == -t && dy1 == t;
    float A[3] = {0.0f, 0.0f, 0.0f};
    float N[3] = {0.0f, 0.0f, 0.0f};
    for (int dy = dy0; dy <= dy1; ++dy) {
        const float *row = w + (size_t)((dy + t) * side + t) * 3;
        const uint16_t *s = b.source + ((size_t)(y + dy) * width + (size_t)x) * 3;
        for (int j = 3 * dx0; j < 3 * (dx1 + 1); j += 3)
            for (int c = 0; c < 3; ++c) {
                A[c] += row[j + c] * (float)s[j + c];
                N[c] += row[j + c];
            }
    }
    const size_t at = (size_t)y * width + (size_t)x;
    const float un = MP_SharpenNoiseLut[b.detailplane[at]];
    const float guard = b.artefactprotect;
    uint16_t *out = b.target + 3 * at;
    for (int c = 0; c < 3; ++c) {
        const float M = (float)b.source[3 * at + c];
        const float n = inside ? sum[c] : N[c];
        // The 1 keeps the ratio finite where every weight is 0.
        float a = 1.0f - (A[c] / (M * n + 1.0f) - 1.0f) * b.strength;
        a = a * un + (1.0f - un);
        // The change stays within full scale for strengths up to 1, so the
        // guard's base stays in 0..1.
        float g = pow16(1.0f - fabsf((a - 1.0f) * (M * (1.0f / 65535.0f))));
        g = g * guard + (1.0f - guard);
        a = a * g + (1.0f - g);
        out[c] = MP_OpToSample16(a * M);
    }
}
} // namespace

void MP_calcPixelLocalKernelSharpen_Tiles(MP_Job job)
{
    const SLocalKernelSharpenBlock &b = job.blockAs<SLocalKernelSharpenBlock>();
    const MP_Params &p = *job.params;
    const bool geometry = p.geometry_needed != 0;
    const STileMemory m = placeTile(b, job.band);
    const size_t kernelValues = (size_t)(2 * b.radius + 1) * (2 * b.radius + 1) * 3;
    for (int y0 = job.y_begin; y0 < job.y_end; y0 += 2) {
        const int rows = y0 + 1 < job.y_end ? 2 : 1;
        estimateRow(b, job.x_begin, job.x_end, y0, m);
        for (int x0 = job.x_begin; x0 < job.x_end; x0 += 2) {
            const int columns = x0 + 1 < job.x_end ? 2 : 1;
            const size_t g = (size_t)(x0 - job.x_begin) / 2;
            for (int j = 0; j < rows; ++j)
                for (int i = 0; i < columns; ++i) {
                    // Pixels whose geometry opacity is 0 keep what the
                    // destination holds.
                    if (geometry &&
                        !(MP_calcGeometryMethodOpacity(x0 + i, y0 + j, b.width, b.height, kLocalKernelSharpenGeometryRow, &p) > 0.0f))
                        continue;
                    applyLocalKernelSharpen(b, m.weights + g * kernelValues, m.sums + 3 * g, x0 + i, y0 + j);
                }
        }
    }
}

int MP_LocalKernelSharpenRadius(float slider, float previewScale, int *rowGroupFactor)
{
    const float e = MP_MinF(127.0f, slider * 15.0f * previewScale + 1.0f + 0.05f);
    int k = 10;
    for (int i = 1; i <= 9; ++i)
        if (e <= (float)i + 0.1f) {
            k = i;
            break;
        }
    if (rowGroupFactor)
        *rowGroupFactor = k;
    // Radii above 16 would write past the local kernel; a radius below 1
    // (a negative slider in a damaged record) would leave no neighbour.
    return MP_ClampI(MP_TruncToInt(e), 1, kLocalKernelSharpenMaxRadius);
}

int MP_LocalKernelSharpenRowGroups(int height, int rowGroupFactor)
{
    const int side = 2 * rowGroupFactor + 1;
    return std::max(1, (int)((float)height * 0x1p-13f * (float)(side * side) / 9.0f));
}

namespace
{
// even(v): v with its lowest bit cleared, so no group is split between tiles.
inline int even(int v)
{
    return v & ~1;
}
inline int partStart(int k, int parts, int size)
{
    return even(std::min(size, (int)((float)k / (float)parts * (float)size)));
}
} // namespace

int MP_calcPixelLocalKernelSharpen(int width, int height, uint16_t *source, uint16_t *destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (!source || !destination)
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const int threads = MP_UI_GetThreadCount();
    const int P = MP_KERNEL_SHARPEN_BAND_MULTIPLIER * threads;

    // 1. Buffers and the geometry tables before anything is written: the
    // untouched copy of the input and the two planes (10 bytes per pixel),
    // each tile job's kernels and column sums (sized for the widest of the
    // 4P tiles), and the per-pixel luminance weights when that option is on
    // (without them the record's weights serve).
    const size_t pixels = (size_t)width * (size_t)height;
    const MP_Params &p = *params;
    int rowGroupFactor = 1;
    const int t = MP_LocalKernelSharpenRadius(p.p[0][0], p.previewscalingfactor, &rowGroupFactor);
    const int tiles = 4 * P;
    int widest = 0;
    for (int i = 0; i < tiles; ++i) {
        const int end = i == tiles - 1 ? width : partStart(i + 1, tiles, width);
        widest = std::max(widest, end - partStart(i, tiles, width));
    }
    const int maxGroups = (widest + 1) / 2;
    const int maxSpan = widest + 2 * t;
    MP_WorkBlock scratch;
    MP_WorkBlock tileMemory;
    if (!scratch.acquire(pixels * 10) || !tileMemory.acquire((size_t)tiles * tileBytes(t, maxGroups, maxSpan)))
        return MP_OUTOFMEMORY;
    MP_WorkBlock weights;
    if (MP_UI_GetLuminancePerPixel() > 0)
        weights.acquire(pixels * 6);
    if (MP_prepareGeometrySets(width, height, kLocalKernelSharpenGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    SLocalKernelSharpenBlock b;
    b.width = width;
    b.height = height;
    uint16_t *untouched = scratch.as<uint16_t>();
    b.source = untouched;
    b.target = destination;
    b.lumplane = untouched + 3 * pixels;
    b.detailplane = untouched + 4 * pixels;
    b.lumweights = weights.as<uint16_t>();
    b.radius = t;
    b.tileMemory = tileMemory.as<uint8_t>();
    b.tileBytes = tileBytes(t, maxGroups, maxSpan);
    b.maxGroups = maxGroups;
    b.maxSpan = maxSpan;
    b.strength = p.p[1][0];
    b.artefactprotect = p.p[2][0];
    b.noisereduction = p.p[3][0];
    b.geometryRow = kLocalKernelSharpenGeometryRow;
    b.phases = P;
    MP_OpReadCombo(b, p, kLocalKernelSharpenLayerRow);
    MP_Job job;
    job.params = params;
    job.block = &b;

    // 2. The copies, the noise table, the luminance and detail planes.
    MP_MT_CopyRGB16(source, untouched, width, height);
    if (destination != source)
        MP_MT_CopyRGB16(source, destination, width, height);
    MP_OpRunLutJobs(MP_JobSharpenNoiseLut, job, MP_OpLutJobCount(true));
    if (b.lumweights)
        MP_calcPreSmoothing(p.p[0][0], untouched, weights.as<uint16_t>(), width, height, sourceBytesPerPixel,
                            destinationBytesPerPixel);
    MP_runLuminancePlane(MP_calcLuminancePlaneBand, width, height, untouched, b.lumplane, b.lumweights, params);
    MP_MT_CalcGrey16Refine(0.5f, 0.0f, 1.0f, 1, threads, width, height, b.lumplane, b.detailplane, params);
    MP_MT_CalcGrey16Normalize(b.detailplane, width, height, params);

    // 3. Tiles: U row groups of 4P column tiles, all on even coordinates.
    // Larger kernels get more groups, so each group (and each progress step)
    // stays about as short as at the smallest radius.
    const int U = MP_LocalKernelSharpenRowGroups(height, rowGroupFactor);
    for (int j = 0; j < U; ++j) {
        if (MP_UI_GetAbort() != 0)
            break;
        job.y_begin = partStart(j, U, height);
        job.y_end = j == U - 1 ? height : partStart(j + 1, U, height);
        if (job.y_end <= job.y_begin)
            continue;
        for (int i = 0; i < tiles; ++i) {
            job.x_begin = partStart(i, tiles, width);
            job.x_end = i == tiles - 1 ? width : partStart(i + 1, tiles, width);
            job.band = i;
            job.band_count = tiles;
            if (job.x_end > job.x_begin)
                StartTask(MP_calcPixelLocalKernelSharpen_Tiles, job);
        }
        WaitForTasks();
        MP_ReportKernelProgress((float)(j + 1) / (float)U);
    }

    // 4. Layer method, opacity and geometry against the untouched input.
    MP_runKernelSharpenBlend(b, p, P);
    return MP_SUCCESS;
}
