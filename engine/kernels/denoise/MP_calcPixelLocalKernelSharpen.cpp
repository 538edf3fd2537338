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
constexpr int kMaxRadius = 16;
constexpr int kSide = 2 * kMaxRadius + 1;
constexpr int kGeometryRow = MP_LOCAL_KERNEL_SHARPEN_GEOMETRY_ROW;
constexpr int kLayerRow = 4;
// 1 / 65535^2 in single precision: a squared difference of full scale is 1.
constexpr float kUnit2 = 2.3283775e-10f;

inline float pow16(float v)
{
    v *= v;
    v *= v;
    v *= v;
    return v * v;
}

// What one tile job keeps from a group's top-left pixel for the other three:
// the weights per offset and channel (row stride 33) and their sums.
struct SLocalKernel
{
    float w[kSide * kSide][3];
    float sum[3];
};

// Patch offsets m (or n) in -u .. u for which both p + m and p + d + m lie in
// 0 .. size - 1; empty when last < first.
inline void patchRange(int p, int d, int u, int size, int &first, int &last)
{
    first = std::max(-u, std::max(-p, -p - d));
    last = std::min(u, std::min(size - 1 - p, size - 1 - p - d));
}

// Kernel of the group whose top-left pixel is (x, y).
void estimate(const SKernelSharpenBlock &b, int x, int y, SLocalKernel &k)
{
    const int t = b.radius;
    const int width = b.width;
    const int height = b.height;
    const uint16_t *S = b.source;
    int colFirst[kSide], colLast[kSide], rowFirst[kSide], rowLast[kSide];
    for (int d = -t; d <= t; ++d) {
        patchRange(x, d, t, width, colFirst[d + kMaxRadius], colLast[d + kMaxRadius]);
        patchRange(y, d, t, height, rowFirst[d + kMaxRadius], rowLast[d + kMaxRadius]);
    }
    k.sum[0] = k.sum[1] = k.sum[2] = 0.0f;
    for (int dy = -t; dy <= t; ++dy) {
        float(*row)[3] = k.w + (dy + kMaxRadius) * kSide;
        const bool rowInside = y + dy >= 0 && y + dy < height;
        const int n0 = rowFirst[dy + kMaxRadius];
        const int n1 = rowLast[dy + kMaxRadius];
        for (int dx = -t; dx <= t; ++dx) {
            float *w = row[dx + kMaxRadius];
            if (!rowInside || x + dx < 0 || x + dx >= width || (dx == 0 && dy == 0)) {
                w[0] = w[1] = w[2] = 0.0f;
                continue;
            }
            const int m0 = colFirst[dx + kMaxRadius];
            const int m1 = colLast[dx + kMaxRadius];
            // The pixel itself (m = n = 0) is in every range, so both are
            // non-empty for a neighbour inside the image.
            const int values = 3 * (m1 - m0 + 1);
            const ptrdiff_t shift = ((ptrdiff_t)dy * width + dx) * 3;
            float d0 = 0.0f, d1 = 0.0f, d2 = 0.0f;
            for (int n = n0; n <= n1; ++n) {
                const uint16_t *a = S + ((size_t)(y + n) * width + (size_t)(x + m0)) * 3;
                const uint16_t *c = a + shift;
                for (int i = 0; i < values; i += 3) {
                    const float e0 = (float)((int)a[i] - (int)c[i]);
                    const float e1 = (float)((int)a[i + 1] - (int)c[i + 1]);
                    const float e2 = (float)((int)a[i + 2] - (int)c[i + 2]);
                    d0 += e0 * e0;
                    d1 += e1 * e1;
                    d2 += e2 * e2;
                }
            }
            const int count = std::max(1, (n1 - n0 + 1) * (m1 - m0 + 1));
            const float q = kUnit2 / (float)count;
            w[0] = pow16(1.0f - d0 * q);
            w[1] = pow16(1.0f - d1 * q);
            w[2] = pow16(1.0f - d2 * q);
            k.sum[0] += w[0];
            k.sum[1] += w[1];
            k.sum[2] += w[2];
        }
    }
}

// Pixel (x, y) of the group with kernel `k` into the destination.
void apply(const SKernelSharpenBlock &b, const SLocalKernel &k, int x, int y)
{
    const int t = b.radius;
    const int width = b.width;
    const int height = b.height;
    const int dx0 = std::max(-t, -x), dx1 = std::min(t, width - 1 - x);
    const int dy0 = std::max(-t, -y), dy1 = std::min(t, height - 1 - y);
    const bool inside = dx0 == -t && dx1 == t && dy0 == -t && dy1 == t;
    float A[3] = {0.0f, 0.0f, 0.0f};
    float N[3] = {0.0f, 0.0f, 0.0f};
    for (int dy = dy0; dy <= dy1; ++dy) {
        const float(*w)[3] = k.w + (dy + kMaxRadius) * kSide + kMaxRadius;
        const uint16_t *s = b.source + ((size_t)(y + dy) * width + (size_t)x) * 3;
        for (int dx = dx0; dx <= dx1; ++dx) {
            for (int c = 0; c < 3; ++c) {
                A[c] += w[dx][c] * (float)s[3 * dx + c];
                N[c] += w[dx][c];
            }
        }
    }
    const size_t at = (size_t)y * width + (size_t)x;
    const float un = MP_SharpenNoiseLut[b.detailplane[at]];
    const float guard = b.artefactprotect;
    uint16_t *out = b.target + 3 * at;
    for (int c = 0; c < 3; ++c) {
        const float M = (float)b.source[3 * at + c];
        const float n = inside ? k.sum[c] : N[c];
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
    const SKernelSharpenBlock &b = job.blockAs<SKernelSharpenBlock>();
    const MP_Params &p = *job.params;
    const bool geometry = p.geometry_needed != 0;
    SLocalKernel k;
    for (int y0 = job.y_begin; y0 < job.y_end; y0 += 2) {
        const int rows = y0 + 1 < job.y_end ? 2 : 1;
        for (int x0 = job.x_begin; x0 < job.x_end; x0 += 2) {
            const int columns = x0 + 1 < job.x_end ? 2 : 1;
            // Pixels whose geometry opacity is 0 keep what the destination
            // holds; a group without any other is not estimated at all.
            bool shown[2][2] = {{true, true}, {true, true}};
            bool any = false;
            for (int j = 0; j < rows; ++j)
                for (int i = 0; i < columns; ++i) {
                    if (geometry)
                        shown[j][i] =
                            MP_calcGeometryMethodOpacity(x0 + i, y0 + j, b.width, b.height, kGeometryRow, &p) > 0.0f;
                    any |= shown[j][i];
                }
            if (!any)
                continue;
            estimate(b, x0, y0, k);
            for (int j = 0; j < rows; ++j)
                for (int i = 0; i < columns; ++i)
                    if (shown[j][i])
                        apply(b, k, x0 + i, y0 + j);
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
    return MP_ClampI(MP_TruncToInt(e), 1, kMaxRadius);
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
    // and the per-pixel luminance weights when that option is on (without
    // them the record's weights serve).
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock scratch;
    if (!scratch.acquire(pixels * 10))
        return MP_OUTOFMEMORY;
    MP_WorkBlock weights;
    if (MP_UI_GetLuminancePerPixel() > 0)
        weights.acquire(pixels * 6);
    if (MP_prepareGeometrySets(width, height, kGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    const MP_Params &p = *params;

    SKernelSharpenBlock b;
    b.width = width;
    b.height = height;
    uint16_t *untouched = scratch.as<uint16_t>();
    b.source = untouched;
    b.target = destination;
    b.lumplane = untouched + 3 * pixels;
    b.detailplane = untouched + 4 * pixels;
    b.lumweights = weights.as<uint16_t>();
    int rowGroupFactor = 1;
    b.radius = MP_LocalKernelSharpenRadius(p.p[0][0], p.previewscalingfactor, &rowGroupFactor);
    b.strength = p.p[1][0];
    b.artefactprotect = p.p[2][0];
    b.noisereduction = p.p[3][0];
    b.geometryRow = kGeometryRow;
    b.phases = P;
    MP_OpReadCombo(b, p, kLayerRow);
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
    const int tiles = 4 * P;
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
