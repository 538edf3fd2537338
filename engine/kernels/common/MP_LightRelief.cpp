#include "engine/kernels/common/MP_LightRelief.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <algorithm>
#include <cmath>

namespace
{
// Sums one contiguous run of columns first .. last (inside the image) of a
// plane row: Gx's part, the row's difference sum and its absolute weight sum.
// `w` and `wa` are the weight tables shifted so that index kx is offset kx.
inline void sumRun(const float *row, int x, int first, int last, float c0, const float *w, const float *wa,
                   float &gx, float &ax, float &rowSum)
{
    for (int c = first; c <= last; ++c) {
        const int kx = c - x;
        const float d = c0 - row[c];
        gx += d * w[kx];
        ax += wa[kx];
        rowSum += d;
    }
}

// Half width of row offset ky, as the workers read it.
inline int halfWidth(const MP_Params &params, int ky)
{
    return std::clamp((int)params.lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_SLOPE_WEIGHT_REACH);
}

// The widest row of the footprint that a kernel of size ks reads.
int widestRow(const MP_Params &params, int ks)
{
    int widest = 0;
    for (int ky = -ks; ky <= ks; ++ky)
        widest = std::max(widest, halfWidth(params, ky));
    return widest;
}

// The column reach of the footprint for ks: fills b.reach and
// b.columnReach. False where the footprint is not symmetric in its rows or
// its half widths grow away from the centre row; then every column offset's
// rows would not be one run, and the per-pixel sums are used.
bool columnRuns(LightJobBlock &b, const MP_Params &params)
{
    const int ks = b.kernelSize;
    int previous = MP_SLOPE_WEIGHT_REACH;
    for (int ky = 0; ky <= ks; ++ky) {
        const int h = halfWidth(params, ky);
        if (h != halfWidth(params, -ky) || h > previous)
            return false;
        previous = h;
    }
    b.reach = halfWidth(params, 0);
    for (int k = 0; k <= b.reach; ++k) {
        int v = -1;
        while (v < ks && halfWidth(params, v + 1) >= k)
            ++v;
        b.columnReach[k] = (int16_t)v;
    }
    return true;
}

// The plane's integer grid value: plane values are whole multiples of
// 1 / gridScale, recovered by rounding.
inline int32_t gridValue(float v, float gridScale)
{
    const float g = v * gridScale;
    return (int32_t)(g >= 0.0f ? g + 0.5f : g - 0.5f);
}

struct PrefixBlock : KernelJobBlock
{
    int width = 0;
    int height = 0;
    const float *luminancePlane = nullptr;
    float gridScale = 1.0f;
    uint32_t *columns = nullptr;
    uint32_t *rows = nullptr;
};

// Row prefix sums of rows y_begin .. y_end - 1.
void rowPrefixJob(MP_Job job)
{
    const PrefixBlock &b = job.blockAs<PrefixBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const float *in = b.luminancePlane + (size_t)y * (size_t)b.width;
        uint32_t *out = b.rows + (size_t)y * (size_t)(b.width + 1);
        uint32_t sum = 0;
        out[0] = 0;
        for (int x = 0; x < b.width; ++x) {
            sum += (uint32_t)gridValue(in[x], b.gridScale);
            out[x + 1] = sum;
        }
    }
}

// Column prefix sums of the columns y_begin .. y_end - 1 (the job's range
// counts columns here), down the whole image.
void columnPrefixJob(MP_Job job)
{
    const PrefixBlock &b = job.blockAs<PrefixBlock>();
    const size_t W = (size_t)b.width;
    const int first = job.y_begin, last = job.y_end;
    for (int x = first; x < last; ++x)
        b.columns[x] = 0;
    for (int y = 0; y < b.height; ++y) {
        const float *in = b.luminancePlane + (size_t)y * W;
        const uint32_t *above = b.columns + (size_t)y * W;
        uint32_t *out = b.columns + (size_t)(y + 1) * W;
        for (int x = first; x < last; ++x)
            out[x] = above[x] + (uint32_t)gridValue(in[x], b.gridScale);
    }
}

// What the pixels of one image row share: the row offsets inside the image
// and, per column offset k, its rows lo[k] .. hi[k].
struct RowSetup
{
    int kyFirst = 0, kyLast = 0;
    int lo[MP_LIGHT_MAX_KERNEL + 2];
    int hi[MP_LIGHT_MAX_KERNEL + 2];
};

void setupRow(const LightJobBlock &b, int y, RowSetup &r)
{
    const int ks = b.kernelSize;
    r.kyFirst = std::max(-ks, -y);
    r.kyLast = y + ks < b.height - 1 ? ks : b.height - 1 - y;
    for (int k = 1; k <= b.reach; ++k) {
        const int v = b.columnReach[k];
        r.lo[k] = std::max(-v, r.kyFirst);
        r.hi[k] = std::min(v, r.kyLast);
    }
}

// The absolute weight sums of a pixel whose footprint lies inside the image.
void innerWeightSums(const LightJobBlock &b, const MP_Params &params, float &ax, float &ay)
{
    const float *wa = MP_KernelWeightsAbs + MP_SLOPE_WEIGHT_REACH;
    float sx = 0.0f, sy = 0.0f;
    for (int k = 1; k <= b.reach; ++k)
        sx += (float)(2 * b.columnReach[k] + 1) * wa[k];
    for (int ky = 1; ky <= b.kernelSize; ++ky)
        sy += (float)(2 * halfWidth(params, ky) + 1) * wa[ky];
    ax = 2.0f * sx;
    ay = 2.0f * sy;
}

// The slopes of inner pixels x0 .. x0 + n - 1 (n <= MP_LIGHT_TILE), whose
// footprint lies inside the image: the column offsets k and -k and the row
// offsets ky and -ky pair up, so the centre value drops out of their sums and
// each pair is a difference of window sums, an exact integer.
void innerTile(const LightJobBlock &b, const MP_Params &params, const RowSetup &r, int y, int x0, int n, float ax,
               float ay, float *gx, float *gy)
{
    const size_t W = (size_t)b.width;
    const float *w = MP_KernelWeights + MP_SLOPE_WEIGHT_REACH;
    float sx[MP_LIGHT_TILE] = {}, sy[MP_LIGHT_TILE] = {};
    for (int k = 1; k <= b.reach; ++k) {
        const uint32_t *hi = b.columnPrefix + (size_t)(y + r.hi[k] + 1) * W + x0;
        const uint32_t *lo = b.columnPrefix + (size_t)(y + r.lo[k]) * W + x0;
        const float wk = w[k];
        for (int i = 0; i < n; ++i) {
            const uint32_t left = hi[i - k] - lo[i - k], right = hi[i + k] - lo[i + k];
            sx[i] += wk * (float)(int32_t)(left - right);
        }
    }
    const size_t stride = W + 1;
    for (int ky = 1; ky <= b.kernelSize; ++ky) {
        const int h = halfWidth(params, ky);
        const uint32_t *up = b.rowPrefix + (size_t)(y - ky) * stride + x0;
        const uint32_t *down = b.rowPrefix + (size_t)(y + ky) * stride + x0;
        const float wk = w[ky];
        for (int i = 0; i < n; ++i) {
            const uint32_t above = up[i + h + 1] - up[i - h], below = down[i + h + 1] - down[i - h];
            sy[i] += wk * (float)(int32_t)(above - below);
        }
    }
    const float unit = 1.0f / b.gridScale;
    const float fx = ax > 0.0f ? b.slopeScale / ax : 1.0f;
    const float fy = ay > 0.0f ? b.slopeScale / ay : 1.0f;
    for (int i = 0; i < n; ++i) {
        gx[i] = sx[i] * unit * fx;
        gy[i] = sy[i] * unit * fy;
    }
}

// Sum of the grid values of columns first .. last of a row (any integers, in
// panorama mode taken modulo the width, so a run may cover the row several
// times): through F(n) = floor(n / W) T + prefix[n mod W], T the row's total.
inline uint32_t wrappedRunSum(const uint32_t *prefix, int width, int first, int last)
{
    auto upTo = [prefix, width](int n) {
        const int q = n >= 0 ? n / width : -((-n + width - 1) / width);
        return (uint32_t)q * prefix[width] + prefix[n - q * width];
    };
    return upTo(last + 1) - upTo(first);
}

// The slopes of a pixel whose footprint reaches past an edge (rows clipped;
// columns clipped or wrapped): every column offset and row offset from the
// prefix sums, summed in double because the centre value no longer drops out
// of them.
void edgePixel(const LightJobBlock &b, const MP_Params &params, const RowSetup &r, int y, int x, float c0,
               float &gx, float &gy)
{
    const int W = b.width;
    const float *w = MP_KernelWeights + MP_SLOPE_WEIGHT_REACH;
    const float *wa = MP_KernelWeightsAbs + MP_SLOPE_WEIGHT_REACH;
    const double unit = 1.0 / (double)b.gridScale;
    double sx = 0.0, ax = 0.0;
    for (int k = -b.reach; k <= b.reach; ++k) {
        const int a = std::abs(k);
        if (k == 0 || r.hi[a] < r.lo[a])
            continue;
        int c = x + k;
        if (b.panorama)
            c = MP_OpWindowColumn(c, W, true);
        else if (c < 0 || c >= W)
            continue;
        const uint32_t sum = b.columnPrefix[(size_t)(y + r.hi[a] + 1) * (size_t)W + (size_t)c] -
                             b.columnPrefix[(size_t)(y + r.lo[a]) * (size_t)W + (size_t)c];
        const int n = r.hi[a] - r.lo[a] + 1;
        sx += (double)w[k] * ((double)n * c0 - (double)(int32_t)sum * unit);
        ax += (double)wa[k] * n;
    }
    double sy = 0.0, ay = 0.0;
    for (int ky = r.kyFirst; ky <= r.kyLast; ++ky) {
        const int h = halfWidth(params, ky);
        const uint32_t *row = b.rowPrefix + (size_t)(y + ky) * (size_t)(W + 1);
        uint32_t sum;
        int n;
        if (b.panorama) {
            sum = wrappedRunSum(row, W, x - h, x + h);
            n = 2 * h + 1;
        } else {
            const int first = std::max(x - h, 0), last = std::min(x + h, W - 1);
            sum = row[last + 1] - row[first];
            n = last - first + 1;
        }
        sy += (double)w[ky] * ((double)n * c0 - (double)(int32_t)sum * unit);
        ay += (double)wa[ky] * n;
    }
    gx = (float)(ax > 0.0 ? sx * b.slopeScale / ax : sx);
    gy = (float)(ay > 0.0 ? sy * b.slopeScale / ay : sy);
}
} // namespace

int MP_LightKernelSize(float k)
{
    if (!(k >= 1.0f))
        return 1;
    return k >= (float)MP_LIGHT_MAX_KERNEL ? MP_LIGHT_MAX_KERNEL : (int)k;
}

void MP_FillGaussSlopeWeights(int ks, int reach)
{
    const float ks2 = (float)ks * (float)ks;
    const float norm = 1.0f / (3.1415927f * ks2);
    reach = std::clamp(std::max(ks, reach), 0, MP_SLOPE_WEIGHT_REACH);
    for (int k = -reach; k <= reach; ++k) {
        const float v = MP_Sign((float)k) * std::exp(-(float)(k * k) / ks2) * norm;
        MP_KernelWeights[MP_SLOPE_WEIGHT_REACH + k] = v;
        MP_KernelWeightsAbs[MP_SLOPE_WEIGHT_REACH + k] = std::fabs(v);
    }
}

void MP_FillHarmonicSlopeWeights(int ks, int reach)
{
    reach = std::clamp(std::max(ks, reach), 0, MP_SLOPE_WEIGHT_REACH);
    for (int k = -reach; k <= reach; ++k) {
        const float v = MP_Sign((float)k) * (float)ks / (float)(std::abs(k) + 1);
        MP_KernelWeights[MP_SLOPE_WEIGHT_REACH + k] = v;
        MP_KernelWeightsAbs[MP_SLOPE_WEIGHT_REACH + k] = std::fabs(v);
    }
}

void MP_LightGradient(const LightJobBlock &b, const MP_Params &params, int x, int y, float c0, float &gx,
                      float &gy)
{
    const int W = b.width, H = b.height, ks = b.kernelSize;
    const float *w = MP_KernelWeights + MP_SLOPE_WEIGHT_REACH;
    const float *wa = MP_KernelWeightsAbs + MP_SLOPE_WEIGHT_REACH;
    const int kyFirst = std::max(-ks, -y);
    const int kyLast = y + ks < H - 1 ? ks : H - 1 - y;
    float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f;
    for (int ky = kyFirst; ky <= kyLast; ++ky) {
        // The driver fills the weights out to the widest footprint row.
        const int h = halfWidth(params, ky);
        const float *row = b.luminancePlane + (size_t)(y + ky) * (size_t)W;
        float rowSum = 0.0f;
        int count = 0;
        if (!b.panorama || (x - h >= 0 && x + h < W)) {
            // Middle zone, or clipped columns at the borders.
            const int first = x + std::max(-h, -x);
            const int last = x + (x + h < W - 1 ? h : W - 1 - x);
            sumRun(row, x, first, last, c0, w, wa, sx, ax, rowSum);
            count = last - first + 1;
        } else {
            // Wrapped columns: every offset -h .. h, column taken modulo the
            // width (a footprint wider than the image visits columns twice).
            for (int kx = -h; kx <= h; ++kx) {
                const int c = MP_OpWindowColumn(x + kx, W, true);
                const float d = c0 - row[c];
                sx += d * w[kx];
                ax += wa[kx];
                rowSum += d;
            }
            count = 2 * h + 1;
        }
        sy += rowSum * w[ky];
        ay += (float)count * wa[ky];
    }
    gx = ax > 0.0f ? sx * b.slopeScale / ax : sx;
    gy = ay > 0.0f ? sy * b.slopeScale / ay : sy;
}

void MP_LightGradientRow(const LightJobBlock &b, const MP_Params &params, int y, int xBegin, int xEnd,
                         const float *c0, float *gx, float *gy)
{
    if (!b.columnPrefix || !b.rowPrefix) {
        for (int x = xBegin; x < xEnd; ++x)
            MP_LightGradient(b, params, x, y, c0[x - xBegin], gx[x - xBegin], gy[x - xBegin]);
        return;
    }
    RowSetup r;
    setupRow(b, y, r);
    // Inner pixels: the whole footprint inside the image.
    int innerBegin = xEnd, innerEnd = xEnd;
    if (r.kyFirst == -b.kernelSize && r.kyLast == b.kernelSize) {
        innerBegin = std::clamp(b.reach, xBegin, xEnd);
        innerEnd = std::clamp(b.width - b.reach, innerBegin, xEnd);
    }
    for (int x = xBegin; x < innerBegin; ++x)
        edgePixel(b, params, r, y, x, c0[x - xBegin], gx[x - xBegin], gy[x - xBegin]);
    if (innerBegin < innerEnd) {
        float ax, ay;
        innerWeightSums(b, params, ax, ay);
        for (int x0 = innerBegin; x0 < innerEnd; x0 += MP_LIGHT_TILE) {
            const int n = std::min(MP_LIGHT_TILE, innerEnd - x0);
            const int at = x0 - xBegin;
            innerTile(b, params, r, y, x0, n, ax, ay, gx + at, gy + at);
        }
    }
    for (int x = innerEnd; x < xEnd; ++x)
        edgePixel(b, params, r, y, x, c0[x - xBegin], gx[x - xBegin], gy[x - xBegin]);
}

void MP_LightPlainRows(const MP_Job &job, MP_LightTileEffect effect)
{
    const LightJobBlock &b = job.blockAs<LightJobBlock>();
    float e[3 * MP_LIGHT_TILE];
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x0 = 0; x0 < b.width; x0 += MP_LIGHT_TILE) {
            const int n = std::min(MP_LIGHT_TILE, b.width - x0);
            effect(b, *job.params, y, x0, n, e);
            uint16_t *out = b.target + ((size_t)y * (size_t)b.width + (size_t)x0) * 3;
            for (int i = 0; i < 3 * n; ++i)
                out[i] = MP_OpToSample(e[i]);
        }
    }
}

void MP_LightBlendedRows(const MP_Job &job, int geometryRow, MP_LightTileEffect effect)
{
    const LightJobBlock &b = job.blockAs<LightJobBlock>();
    const bool geometry = job.params->geometry_needed != 0;
    float e[3 * MP_LIGHT_TILE];
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x0 = 0; x0 < b.width; x0 += MP_LIGHT_TILE) {
            const int n = std::min(MP_LIGHT_TILE, b.width - x0);
            effect(b, *job.params, y, x0, n, e);
            for (int i = 0; i < n; ++i) {
                const int x = x0 + i;
                const size_t at = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
                uint16_t *out = b.target + at;
                const float base[3] = {b.source[at] * MP_FROM16, b.source[at + 1] * MP_FROM16,
                                       b.source[at + 2] * MP_FROM16};
                const float g = geometry ? MP_OpGeometryOpacity(x, y, geometryRow, b, *job.params) : 1.0f;
                if (g <= 0.0f)
                    MP_OpWriteBase(base, out);
                else
                    MP_OpBlendEffect(base, e + 3 * i, g, b, out);
            }
        }
    }
}

void MP_LightFactorTile(const LightJobBlock &b, const MP_Params &params, int y, int x0, int n, float *f)
{
    float gx[MP_LIGHT_TILE], gy[MP_LIGHT_TILE];
    MP_LightGradientRow(b, params, y, x0, x0 + n, b.luminancePlane + (size_t)y * (size_t)b.width + x0, gx, gy);
    for (int i = 0; i < n; ++i) {
        const float a = (gx[i] * b.light[0] + gy[i] * b.light[1] + b.light[2]) /
                        (std::sqrt(gx[i] * gx[i] + gy[i] * gy[i] + 1.0f) * b.lightLength);
        f[i] = MP_SharedLut[MP_OpLutIndexOf(std::fabs(a))];
    }
}

void MP_LightShadeRows(MP_Job job)
{
    const LightJobBlock &b = job.blockAs<LightJobBlock>();
    float f[MP_LIGHT_TILE];
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x0 = 0; x0 < b.width; x0 += MP_LIGHT_TILE) {
            const int n = std::min(MP_LIGHT_TILE, b.width - x0);
            MP_LightFactorTile(b, *job.params, y, x0, n, f);
            const size_t first = ((size_t)y * (size_t)b.width + (size_t)x0) * 3;
            const uint16_t *in = b.source + first;
            uint16_t *out = b.target + first;
            for (int i = 0; i < 3 * n; ++i)
                out[i] = MP_OpToSample16(f[i / 3] * (float)in[i]);
        }
    }
}

void MP_LightShadeEffects(const LightJobBlock &b, const MP_Params &params, int y, int x0, int n, float *e)
{
    float f[MP_LIGHT_TILE];
    MP_LightFactorTile(b, params, y, x0, n, f);
    const uint16_t *in = b.source + ((size_t)y * (size_t)b.width + (size_t)x0) * 3;
    for (int i = 0; i < 3 * n; ++i)
        e[i] = f[i / 3] * (in[i] * MP_FROM16);
}

int MP_runLightKernel(LightJobBlock &b, int width, int height, const uint16_t *source, uint16_t *destination,
                      MP_Params *params, const SLightKernelSteps &steps)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock plane(pixels * sizeof(float));
    if (!plane)
        return MP_OUTOFMEMORY;
    MP_WorkBlock extra;
    if (steps.extraBytesPerPixel > 0 && !extra.acquire(pixels * steps.extraBytesPerPixel))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, steps.geometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    if (!steps.footprintFromRecord)
        MP_calcKernelWidths(b.kernelSize, params);
    // Prefix sums wherever every column offset's rows form one run (always
    // for the engine's footprints).
    MP_WorkBlock columns, rows;
    if (columnRuns(b, *params)) {
        if (!columns.acquire(((size_t)height + 1) * (size_t)width * sizeof(uint32_t)) ||
            !rows.acquire((size_t)height * ((size_t)width + 1) * sizeof(uint32_t)))
            return MP_OUTOFMEMORY;
    }

    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.luminancePlane = plane.as<float>();
    b.panorama = MP_UI_GetPanoramaMode() != 0;
    b.lightLength = std::sqrt(b.light[0] * b.light[0] + b.light[1] * b.light[1] + b.light[2] * b.light[2]);
    MP_OpReadCombo(b, *params, steps.comboRow);

    MP_Job job;
    job.params = params;
    job.block = &b;
    // Every row pass reads the whole plane, so it is complete before they
    // start; after an abort the destination keeps its input.
    if (steps.planeStage) {
        const MP_LightStage stage = steps.planeStage(b, job, extra.data());
        if (stage == MP_LightStage::OutOfMemory)
            return MP_OUTOFMEMORY;
        if (stage == MP_LightStage::Aborted)
            return MP_SUCCESS;
    } else if (MP_OpRunOnePass(MP_JobLuminancePlaneFloat, job, height).aborted) {
        return MP_SUCCESS;
    }
    if (columns) {
        PrefixBlock prefix;
        prefix.width = width;
        prefix.height = height;
        prefix.luminancePlane = b.luminancePlane;
        prefix.columns = columns.as<uint32_t>();
        prefix.rows = rows.as<uint32_t>();
        prefix.gridScale = steps.gridScale;
        MP_Job prefixJob = job;
        prefixJob.block = &prefix;
        // The column sums in fixed column bands: chunks of a few columns would
        // walk every row for a few values and share cache lines.
        if (MP_OpRunOnePass(rowPrefixJob, prefixJob, height).aborted ||
            MP_OpRunOneFixedPass(columnPrefixJob, prefixJob, width).aborted)
            return MP_SUCCESS;
        b.gridScale = steps.gridScale;
        b.columnPrefix = prefix.columns;
        b.rowPrefix = prefix.rows;
    }
    // The footprint's odd half widths reach one column past ks in its middle
    // rows (and a caller's footprint may be wider still); those columns get
    // their weights too rather than whatever an earlier kernel left in the
    // table.
    steps.fillWeights(b.kernelSize, widestRow(*params, b.kernelSize));
    if (steps.lutJob && MP_OpRunLutJobs(steps.lutJob, job, MP_OpLutJobCount(steps.lutAtMost16)).aborted)
        return MP_SUCCESS;
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? steps.blended : steps.plain;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 1);
    return MP_SUCCESS;
}
