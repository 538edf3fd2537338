// Grey16 mask toolkit. All operations share one process-wide block for their
// band jobs (the engine runs one operation at a time) and never allocate.
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/blur/MP_BoxBlurPasses.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <cmath>

namespace
{
// Number of slots in the per-band extreme arrays; the normalisation caps its requested thread
// count here, because jobExtremes writes to the slot of its band number.
constexpr int kMaxBands = 64;

// Parameters handed from an entry point to its band jobs. Each entry point sets the fields its own
// worker reads and leaves the others as an earlier operation left them, so a worker that starts
// reading another field needs it set in its entry point too.
struct Grey16Block : KernelJobBlock
{
    int width = 0;
    int height = 0;
    // Plane the job writes, often in place. It holds one value per pixel, except in the two
    // blends, where it is an RGB16 image with three.
    uint16_t *plane = nullptr;
    // Read-only second plane: the source of the refinement, the luminance of the block grid, or
    // the other operand of the minimum.
    const uint16_t *in = nullptr;
    // RGB16 image that stays visible where the blend mask is 0.
    const uint16_t *base = nullptr;
    const uint16_t *mask = nullptr;
    // Refinement
    float epsilon = 0.0f;
    // Exponent of the detail measure; smaller values push weak detail towards white.
    float gamma = 0.0f;
    // The sign picks the tonal range that is raised: positive the bright half, negative the dark
    // half (see MP_Grey16LuminanceTerm).
    float lumAmount = 0.0f;
    bool invert = false;
    bool wrap = false;
    float amount = 0.0f;
    // Share of the mask in 14-bit fixed point, 16384 = 1.0.
    int weight = 0;
    // Block grid: the measure of the 8 x 8 positions of a block, row by row.
    int grid[64] = {};
};
Grey16Block g_grey16PlanesBlock;
// Separate block because MP_calcLuminancePlaneBand, the worker of the luminance plane, takes its
// own block type.
MP_LuminanceJobBlock g_grey16PlanesLumBlock;

// Normalisation: per-band extremes of the first pass and the value map of the second.
int g_bandMin[kMaxBands];
int g_bandMax[kMaxBands];
// One entry for every 16-bit value, so the second pass can index it with a pixel directly and
// without a range test.
uint16_t g_normalizeMap[65536];

// Fewer bands for small planes, where the start of a job costs more than its
// rows: the size rule of the Grey16 to RGB16 expansion.
int bandsBySize(int requested, int width, int height)
{
    // The pixel count is formed in 64 bits since width * height can pass the int range; the lower
    // limit keeps at least one band.
    return std::max(1, MP_Grey16toRGB16BandCount(requested, (int64_t)width * height));
}

// Declared ahead because runBands compares its worker with this function.
void jobExtremes(MP_Job job);

// Rows in chunks on demand over `bands` jobs; the extremes keep their fixed
// bands, one result slot per band.
void runBands(MP_JobWorker worker, int height, int bands, const MP_Params *record)
{
    MP_Job job;
    job.block = &g_grey16PlanesBlock;
    // The workers started through runBands take everything from the block and do not read the
    // record, which is why MP_MT_BlendByMask16 can pass null.
    job.params = record;
    // jobExtremes assigns its slot instead of merging into it, so a second stretch of rows under
    // the same band number would discard the extremes of the first.
    if (worker == jobExtremes)
        MP_RunBands(worker, job, height, bands);
    else
        MP_RunRowChunks(worker, job, height, MP_RowChunkSize(height, bands), bands);
}

// Finds the smallest and largest value of one band. A band without rows stores 65535 and 0, which
// cannot win in the later reduction over the bands.
void jobExtremes(MP_Job job)
{
    const Grey16Block &b = job.blockAs<Grey16Block>();
    // The cast comes before the multiplication so that the offset of a large plane is computed in
    // size_t and not in int.
    const uint16_t *p = b.plane + (size_t)job.y_begin * b.width;
    const size_t n = (size_t)(job.y_end - job.y_begin) * b.width;
    // In 16 bits, so the loop runs on full vector lanes.
    uint16_t lo = 65535;
    uint16_t hi = 0;
    for (size_t i = 0; i < n; ++i) {
        lo = std::min(lo, p[i]);
        hi = std::max(hi, p[i]);
    }
    // The results are stored once after the loop, so the running extremes stay in local variables
    // and not in arrays that other bands write to as well.
    g_bandMin[job.band] = lo;
    g_bandMax[job.band] = hi;
}

// Replaces each value by its map entry in place; the map must be complete before the first of
// these jobs starts.
void jobMapValues(MP_Job job)
{
    const Grey16Block &b = job.blockAs<Grey16Block>();
    uint16_t *p = b.plane + (size_t)job.y_begin * b.width;
    const size_t n = (size_t)(job.y_end - job.y_begin) * b.width;
    for (size_t i = 0; i < n; ++i)
        p[i] = g_normalizeMap[p[i]];
}

// Mixes image and base per pixel, with the mask as the share of the image, and writes the result
// over the image.
void jobBlendByMask(MP_Job job)
{
    const Grey16Block &b = job.blockAs<Grey16Block>();
    const size_t first = (size_t)job.y_begin * b.width;
    const size_t end = (size_t)job.y_end * b.width;
    for (size_t i = first; i < end; ++i) {
        // The mask is reduced to 14 bits, 0..16383. Mask values 0 to 3 give the base unchanged,
        // while 65535 still leaves 1/16384 to the base: image 65535 over base 0 becomes 65531.
        const uint32_t m = b.mask[i] >> 2;
        for (int c = 0; c < 3; ++c) {
            const size_t k = 3 * i + c;
            // The two weights add up to 16384, so the sum is at most 65535 * 16384, which fits 32
            // unsigned bits.
            b.plane[k] = (uint16_t)((b.plane[k] * m + b.base[k] * (16384 - m)) >> 14);
        }
    }
}

// Value of the detail measure for a variance, before the luminance addition.
inline int refineValue(const Grey16Block &b, float variance)
{
    // Brings the variance to 0..1 of the squared full scale; epsilon then maps that to epsilon..1,
    // so a flat neighbourhood still gives a value above 0 to the power.
    const float scale = 1.0f / (65535.0f * 65535.0f);
    // For a flat area, strength 0 (epsilon 0.0001, gamma 0.8) gives about 41, while strength 1
    // (epsilon 0.000001, gamma 0.001) already gives about 64600.
    return MP_TruncToInt(65535.0f * powf(variance * scale * (1.0f - b.epsilon) + b.epsilon, b.gamma));
}

// Adds the luminance term, clamps, and inverts last, so the inversion works on a value already in
// range. Value 40000 with amount 0.5 and luminance 49152 becomes 40000 + 16384 = 56384, or 9151
// inverted.
inline uint16_t refineOutput(const Grey16Block &b, int value, int lum)
{
    // In 64 bits: both terms may be saturated to the int range.
    const int64_t sum = (int64_t)value + MP_Grey16LuminanceTerm(b.lumAmount, lum);
    value = (int)std::clamp<int64_t>(sum, 0, 65535);
    return (uint16_t)(b.invert ? 65535 - value : value);
}

// Any pixel: the neighbourhood is cut to the plane (columns wrap in panorama
// mode). Neighbours are visited row by row, left to right, in every path, so
// the float sums round the same way.
uint16_t refineGeneral(const Grey16Block &b, const uint16_t *const rows[3], int x)
{
    // Indexed by the number of neighbours found. Entry 0 is not reached, since the pixel itself is
    // always counted; entry 9 equals the factor in refineInterior, so both paths round the mean
    // alike.
    static const float kReciprocal[10] = {0.0f,        1.0f,        1.0f / 2.0f, 1.0f / 3.0f, 1.0f / 4.0f,
                                          1.0f / 5.0f, 1.0f / 6.0f, 1.0f / 7.0f, 1.0f / 8.0f, 1.0f / 9.0f};
    // Weights of the squared deviations only; the mean itself is unweighted.
    static const int kWeight[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
    const int w = b.width;
    int cols[3] = {x - 1, x, x + 1};
    // Without wrapping, column -1 or w stays out of range and the tests below skip it. Rows never
    // wrap: a missing one is a null pointer.
    if (b.wrap) {
        if (cols[0] < 0)
            cols[0] = w - 1;
        if (cols[2] >= w)
            cols[2] = 0;
    }
    // At most 9 * 65535 = 589815, which a float represents exactly.
    int sum = 0;
    int count = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (rows[r] && cols[c] >= 0 && cols[c] < w) {
                sum += rows[r][cols[c]];
                ++count;
            }
    const float mean = (float)sum * kReciprocal[count];
    float var = 0.0f;
    int weights = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (rows[r] && cols[c] >= 0 && cols[c] < w) {
                const float d = mean - (float)rows[r][cols[c]];
                var += (float)kWeight[r][c] * (d * d);
                // Dividing by the weights actually met keeps border pixels comparable with inner
                // ones: a corner without wrapping collects 4 + 2 + 2 + 1 = 9, a plain edge 12, a
                // full neighbourhood 16.
                weights += kWeight[r][c];
            }
    // The centre value of the source also serves as the luminance of the pixel.
    return refineOutput(b, refineValue(b, var / (float)weights), rows[1][x]);
}

// Columns 1 .. width - 2 of a row with rows above and below: all nine
// neighbours exist, weights sum to 16, mean = sum * 0.11111111. The variances
// of a stretch of columns are gathered first, in a loop the compiler can
// vectorise, and the power runs over them afterwards.
void refineInterior(const Grey16Block &b, const uint16_t *const rows[3], uint16_t *out)
{
    constexpr int kChunk = 256;
    float variance[kChunk];
    const uint16_t *p = rows[0];
    const uint16_t *q = rows[1];
    const uint16_t *r = rows[2];
    const float ninth = 1.0f / 9.0f;
    // The last column handled is width - 2. For a width of 600 the stretches start at 1, 257 and
    // 513 and hold 256, 256 and 86 columns.
    for (int first = 1; first + 1 < b.width; first += kChunk) {
        const int n = std::min(kChunk, b.width - 1 - first);
        for (int i = 0; i < n; ++i) {
            const int x = first + i;
            const float a0 = p[x - 1], a1 = p[x], a2 = p[x + 1];
            const float b0 = q[x - 1], b1 = q[x], b2 = q[x + 1];
            const float c0 = r[x - 1], c1 = r[x], c2 = r[x + 1];
            // The 16-bit values are promoted to int, so the sum is exact before it becomes a
            // float.
            const int sum = p[x - 1] + p[x] + p[x + 1] + q[x - 1] + q[x] + q[x + 1] + r[x - 1] + r[x] + r[x + 1];
            const float mean = (float)sum * ninth;
            float var = 0.0f;
            // The terms are added in the order of the loops in refineGeneral; reordering them
            // could change the rounding between border and inner pixels.
            var += 1.0f * ((mean - a0) * (mean - a0));
            var += 2.0f * ((mean - a1) * (mean - a1));
            var += 1.0f * ((mean - a2) * (mean - a2));
            var += 2.0f * ((mean - b0) * (mean - b0));
            var += 4.0f * ((mean - b1) * (mean - b1));
            var += 2.0f * ((mean - b2) * (mean - b2));
            var += 1.0f * ((mean - c0) * (mean - c0));
            var += 2.0f * ((mean - c1) * (mean - c1));
            var += 1.0f * ((mean - c2) * (mean - c2));
            variance[i] = var / 16.0f;
        }
        for (int i = 0; i < n; ++i)
            out[first + i] = refineOutput(b, refineValue(b, variance[i]), q[first + i]);
    }
}

void jobInvert(MP_Job job)
{
    const Grey16Block &b = job.blockAs<Grey16Block>();
    uint16_t *p = b.plane + (size_t)job.y_begin * b.width;
    const size_t n = (size_t)(job.y_end - job.y_begin) * b.width;
    for (size_t i = 0; i < n; ++i)
        p[i] = (uint16_t)(65535 - p[i]);
}

void jobAmount(MP_Job job)
{
    const Grey16Block &b = job.blockAs<Grey16Block>();
    uint16_t *p = b.plane + (size_t)job.y_begin * b.width;
    const size_t n = (size_t)(job.y_end - job.y_begin) * b.width;
    // The result is p * amount + 65535 * (1 - amount), a fade towards white. With amount 0.25 a
    // value of 10000 becomes 2500 + 49151.25, stored as 51651; amount 0 or below gives white
    // everywhere.
    const float lift = (1.0f - b.amount) * 65535.0f;
    for (size_t i = 0; i < n; ++i)
        p[i] = (uint16_t)std::clamp(MP_TruncToInt((float)p[i] * b.amount + lift), 0, 65535);
}

// Keeps the smaller of the two values per pixel, so a pixel stays bright only where both planes
// are.
void jobMin(MP_Job job)
{
    const Grey16Block &b = job.blockAs<Grey16Block>();
    uint16_t *p = b.plane + (size_t)job.y_begin * b.width;
    const uint16_t *q = b.in + (size_t)job.y_begin * b.width;
    const size_t n = (size_t)(job.y_end - job.y_begin) * b.width;
    for (size_t i = 0; i < n; ++i)
        p[i] = std::min(p[i], q[i]);
}

void jobBlendIntoRGB16(MP_Job job)
{
    const Grey16Block &b = job.blockAs<Grey16Block>();
    const size_t first = (size_t)job.y_begin * b.width;
    const size_t n = (size_t)(job.y_end - job.y_begin) * b.width;
    uint16_t *rgb = b.plane + 3 * first;
    const uint16_t *m = b.mask + first;
    // Both shares add up to 16384, so the 32-bit sums below cannot overflow.
    const uint32_t keep = (uint32_t)(16384 - b.weight);
    const uint32_t show = (uint32_t)b.weight;
    for (size_t i = 0; i < n; ++i) {
        // The grey value goes into all three channels, so its share is computed once. With weight
        // 8192, channel 10000 and mask 65535 give 37767.
        const uint32_t shown = m[i] * show;
        rgb[3 * i] = (uint16_t)((rgb[3 * i] * keep + shown) >> 14);
        rgb[3 * i + 1] = (uint16_t)((rgb[3 * i + 1] * keep + shown) >> 14);
        rgb[3 * i + 2] = (uint16_t)((rgb[3 * i + 2] * keep + shown) >> 14);
    }
}

void jobArtifacts(MP_Job job)
{
    const Grey16Block &b = job.blockAs<Grey16Block>();
    const int w = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        // Uses the row of the whole plane, not of the chunk, so the 8 x 8 pattern continues
        // unbroken wherever a chunk starts.
        const int *grid = b.grid + 8 * (y % 8);
        const uint16_t *lum = b.in + (size_t)y * w;
        uint16_t *out = b.plane + (size_t)y * w;
        for (int x = 0; x < w; ++x)
            out[x] = refineOutput(b, grid[x % 8], lum[x]);
    }
}

// Computes each output pixel from its neighbours in the input plane. Input and output must be
// different planes: writing in place would feed finished values into the rows below and into other
// chunks.
void jobRefine(MP_Job job)
{
    const Grey16Block &b = job.blockAs<Grey16Block>();
    const int w = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        // The rows above and below are tested against the plane, not the chunk, so a chunk reads
        // across its own borders and the result does not depend on the split.
        const uint16_t *const rows[3] = {y > 0 ? b.in + (size_t)(y - 1) * w : nullptr, b.in + (size_t)y * w,
                                         y + 1 < b.height ? b.in + (size_t)(y + 1) * w : nullptr};
        uint16_t *out = b.plane + (size_t)y * w;
        // Only the two outer columns of such a row can lack a neighbour or wrap, so they take the
        // general path and the rest the fast one.
        if (rows[0] && rows[2] && w >= 3) {
            out[0] = refineGeneral(b, rows, 0);
            refineInterior(b, rows, out);
            out[w - 1] = refineGeneral(b, rows, w - 1);
        } else {
            for (int x = 0; x < w; ++x)
                out[x] = refineGeneral(b, rows, x);
        }
    }
}
} // namespace

bool MP_MT_CalcGrey16Luminance(const uint16_t *rgb16, const uint16_t *weights, uint16_t *grey, int width,
                               int height, const MP_Params *record)
{
    // The scope lives until the function returns and is tested before a block field is written, so
    // a refused call leaves the parameters of the running operation untouched. The other entry
    // points that open a scope follow the same order.
    const MP_EngineOperationScope operation(0, "MP_MT_CalcGrey16Luminance");
    if (operation.Refused() || !rgb16 || !grey || !record)
        return false;
    // An empty size counts as done, not as a failure, and leaves the output unwritten.
    if (width <= 0 || height <= 0)
        return true;
    g_grey16PlanesLumBlock.width = width;
    g_grey16PlanesLumBlock.height = height;
    g_grey16PlanesLumBlock.source = rgb16;
    g_grey16PlanesLumBlock.output = grey;
    g_grey16PlanesLumBlock.weights = weights;
    MP_Job job;
    job.block = &g_grey16PlanesLumBlock;
    // This worker is given the record through the job, so a null record is rejected above, unlike
    // in the other operations.
    job.params = record;
    const int jobs = bandsBySize(MP_UI_GetThreadCount(), width, height);
    MP_RunRowChunks(MP_calcLuminancePlaneBand, job, height, MP_RowChunkSize(height, jobs), jobs);
    return true;
}

// Stretches the values of a plane in two passes: the first finds its extremes, the second maps
// each value through a table built from them.
bool MP_MT_CalcGrey16Normalize(uint16_t *plane, int width, int height, const MP_Params *record)
{
    const MP_EngineOperationScope operation(0, "MP_MT_CalcGrey16Normalize");
    if (operation.Refused() || !plane)
        return false;
    if (width <= 0 || height <= 0)
        return true;
    g_grey16PlanesBlock.width = width;
    g_grey16PlanesBlock.height = height;
    g_grey16PlanesBlock.plane = plane;
    const int bands = bandsBySize(std::min(kMaxBands, MP_UI_GetThreadCount()), width, height);
    // Bands that get no rows keep the neutral extremes.
    std::fill(g_bandMin, g_bandMin + kMaxBands, 65535);
    std::fill(g_bandMax, g_bandMax + kMaxBands, 0);
    runBands(jobExtremes, height, bands, record);
    const int lo = *std::min_element(g_bandMin, g_bandMin + bands);
    const int hi = *std::max_element(g_bandMax, g_bandMax + bands);
    // A plane of one single value has no range to stretch and stays as it is; going on would
    // divide by zero.
    if (lo >= hi)
        return true;
    for (int v = 0; v < 65536; ++v)
        g_normalizeMap[v] = (uint16_t)std::clamp(((v - lo) * 16383 / (hi - lo)) * 4, 0, 65535);
    runBands(jobMapValues, height, bands, record);
    return true;
}

int MP_CalcGrey16BlurTemp(uint16_t *plane, int width, int height, float radius, uint16_t *temporary)
{
    // Written as a negated comparison so that a NaN radius also ends here. Nothing to blur is
    // reported as success, even for a null plane.
    if (!plane || width <= 0 || height <= 0 || !(radius >= 1.0f))
        return MP_SUCCESS;
    // A radius of exactly 1 takes one pass, anything above it two.
    const int passes = radius > 1.0f ? 2 : 1;
    if (MP_UI_GetPanoramaMode() != 0) {
        // The wrap-around member reads radius and passes from the record.
        MP_Params record{};
        // The radius goes in untruncated here, while the ordinary path below passes its integer
        // part. The temporary plane is not used on this path.
        record.p[0][0] = radius;
        record.p[1][0] = (float)passes;
        return MP_BlurGrey16SeemlessKernelSize(width, height, plane, plane, 2, 2, &record);
    }
    return MP_MT_BlurUnsignedShortBufferKernelSizeTemp(MP_TruncToInt(radius), passes, width, height, plane, plane, 2,
                                                       2, temporary);
}

// Writes a local detail measure of the input. `strength` is expected in 0..1, since its square
// root enters the exponent; `unused` has no effect, and only the sign of `sign` counts.
bool MP_MT_CalcGrey16Refine(float strength, float lumAmount, float sign, int unused, int bands, int width,
                            int height, const uint16_t *in, uint16_t *out, const MP_Params *record)
{
    const MP_EngineOperationScope operation(0, "MP_MT_CalcGrey16Refine");
    if (operation.Refused() || !in || !out)
        return false;
    if (width <= 0 || height <= 0)
        return true;
    g_grey16PlanesBlock.width = width;
    g_grey16PlanesBlock.height = height;
    g_grey16PlanesBlock.in = in;
    g_grey16PlanesBlock.plane = out;
    // Runs from 0.0001 at strength 0 down to 0.000001 at strength 1.
    g_grey16PlanesBlock.epsilon = ((1.0f - strength) * 0.99f + 0.01f) * 0.0001f;
    // Falls from 0.8 at strength 0 to 0.001 at strength 1, with the square root acting early:
    // strength 0.25 already gives 0.4005.
    g_grey16PlanesBlock.gamma = 0.8f - sqrtf(strength) * 0.799f;
    g_grey16PlanesBlock.lumAmount = lumAmount;
    g_grey16PlanesBlock.invert = sign < 0.0f;
    // Narrower planes would meet the same column from both sides.
    g_grey16PlanesBlock.wrap = MP_UI_GetPanoramaMode() != 0 && width >= 3;
    runBands(jobRefine, height, bandsBySize(bands, width, height), record);
    return true;
}

// Writes a pattern that depends on the position within each 8 x 8 block, dark in the block's
// middle and white at its corners. The input plane enters only through the luminance term.
bool MP_MT_CalcGrey16Artifacts(float strength, float lumAmount, float sign, int bands, int width, int height,
                               const uint16_t *in, uint16_t *out, const MP_Params *record)
{
    const MP_EngineOperationScope operation(0, "MP_MT_CalcGrey16Artifacts");
    if (operation.Refused() || !in || !out)
        return false;
    if (width <= 0 || height <= 0)
        return true;
    g_grey16PlanesBlock.width = width;
    g_grey16PlanesBlock.height = height;
    g_grey16PlanesBlock.in = in;
    g_grey16PlanesBlock.plane = out;
    g_grey16PlanesBlock.lumAmount = lumAmount;
    g_grey16PlanesBlock.invert = sign < 0.0f;
    // The measure repeats with the block: 64 powers per call. The distance
    // is taken squared over D^2 = 24.5, which is exact, so that the corners
    // reach 1 and 65535 exactly (a rounded sqrt(24.5) / (3.5 sqrt 2) can fall
    // a hair below 1).
    const float gamma = (1.0f - strength) * 7.0f + 1.0f;
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u) {
            // The centre lies between pixels at 3.5, so the offsets run from -3.5 to 3.5 and the
            // distance is never zero.
            const float dx = (float)u - 3.5f, dy = (float)v - 3.5f;
            const float ratio = (dx * dx + dy * dy) / 24.5f;
            // The exponent is halved because the ratio is a squared distance. At strength 1 the
            // position (3, 3) has ratio 0.5 / 24.5 and gives 65535 / 7, stored as 9362; at
            // strength 0 it gives 0.
            g_grey16PlanesBlock.grid[8 * v + u] = MP_TruncToInt(powf(ratio, 0.5f * gamma) * 65535.0f);
        }
    runBands(jobArtifacts, height, bandsBySize(bands, width, height), record);
    return true;
}

bool MP_MT_CalcGrey16Invert(uint16_t *plane, int width, int height, int flag, const MP_Params *record)
{
    const MP_EngineOperationScope operation(0, "MP_MT_CalcGrey16Invert");
    if (operation.Refused() || !plane)
        return false;
    // A zero flag makes the call a successful no-op, so an option can be passed straight through.
    if (flag == 0 || width <= 0 || height <= 0)
        return true;
    g_grey16PlanesBlock.width = width;
    g_grey16PlanesBlock.height = height;
    g_grey16PlanesBlock.plane = plane;
    runBands(jobInvert, height, bandsBySize(MP_UI_GetThreadCount(), width, height), record);
    return true;
}

bool MP_MT_CalcGrey16Amount(uint16_t *plane, int width, int height, float amount, const MP_Params *record)
{
    const MP_EngineOperationScope operation(0, "MP_MT_CalcGrey16Amount");
    if (operation.Refused() || !plane)
        return false;
    // NaN fails the test as well and leaves the plane alone.
    if (width <= 0 || height <= 0 || !(amount < 1.0f))
        return true;
    g_grey16PlanesBlock.width = width;
    g_grey16PlanesBlock.height = height;
    g_grey16PlanesBlock.plane = plane;
    g_grey16PlanesBlock.amount = amount;
    runBands(jobAmount, height, bandsBySize(MP_UI_GetThreadCount(), width, height), record);
    return true;
}

// Narrows `mask` in place by a second plane of the same size, which is only read.
bool MP_MT_CalcGrey16Min(uint16_t *mask, const uint16_t *plane, int width, int height, const MP_Params *record)
{
    const MP_EngineOperationScope operation(0, "MP_MT_CalcGrey16Min");
    if (operation.Refused() || !mask || !plane)
        return false;
    if (width <= 0 || height <= 0)
        return true;
    g_grey16PlanesBlock.width = width;
    g_grey16PlanesBlock.height = height;
    g_grey16PlanesBlock.plane = mask;
    g_grey16PlanesBlock.in = plane;
    runBands(jobMin, height, bandsBySize(MP_UI_GetThreadCount(), width, height), record);
    return true;
}

bool MP_MT_BlendGrey16IntoRGB16(uint16_t *rgb16, const uint16_t *mask, int width, int height, int weight,
                                const MP_Params *record)
{
    const MP_EngineOperationScope operation(0, "MP_MT_BlendGrey16IntoRGB16");
    if (operation.Refused() || !rgb16 || !mask)
        return false;
    // Weights below 3 could move a channel by at most 8 of 65535 and are skipped; the test also
    // keeps negative weights from the unsigned shares in the worker.
    if (width <= 0 || height <= 0 || weight < 3)
        return true;
    g_grey16PlanesBlock.width = width;
    g_grey16PlanesBlock.height = height;
    g_grey16PlanesBlock.plane = rgb16;
    g_grey16PlanesBlock.mask = mask;
    // Above 16384 the kept share would turn negative.
    g_grey16PlanesBlock.weight = std::min(weight, 16384);
    runBands(jobBlendIntoRGB16, height, bandsBySize(MP_UI_GetThreadCount(), width, height), record);
    return true;
}

// The term is never negative, so it can only raise the measure before a possible inversion.
int MP_Grey16LuminanceTerm(float amount, int lum)
{
    // Rises from 0 at luminance 32768: amount 0.5 and luminance 49152 give 16384.
    if (amount > 0.0f)
        return MP_TruncToInt(amount * 2.0f * (float)std::max(0, lum - 32768));
    // Both factors are negative or zero, so the product is not: amount -0.5 and luminance 16384
    // give -0.5 * -32766 = 16383. From 32767 upwards the term is 0.
    if (amount < 0.0f)
        return MP_TruncToInt(amount * (float)(2 * std::min(32767, lum) - 65534));
    return 0;
}

// Blurs the plane in place through the box runner, with the same radius limit and number of passes
// as MP_CalcGrey16BlurTemp but no temporary plane from the caller.
int MP_CalcGrey16Blur(uint16_t *plane, int width, int height, float radius)
{
    if (!plane || width <= 0 || height <= 0 || !(radius >= 1.0f))
        return MP_SUCCESS;
    MP_BoxSplit split;
    split.passes = radius > 1.0f ? 2 : 1;
    split.radius = MP_TruncToInt(radius);
    split.spread = true;
    if (MP_UI_GetPanoramaMode() != 0) {
        // The wrap-around blur of a plane shares the radius out in steps of
        // (radius + 1) / passes, on one thread.
        split.step = (split.radius + 1) / split.passes;
        return MP_BoxRun(split, MP_BoxKind::Grey16Unsigned, width, height, plane, plane, nullptr, false, 1, true);
    }
    // The share per pass is rounded up: radius 5 in two passes gives 3. It differs from the
    // panorama step only for a single pass, where radius 1 gives 1 here and 2 there.
    split.step = (split.radius + split.passes - 1) / split.passes;
    return MP_BoxRun(split, MP_BoxKind::Grey16Unsigned, width, height, plane, plane, nullptr, false,
                     MP_UI_GetThreadCount(), false);
}

// Blends `image` over `base` in place: a high mask value keeps the image, a mask of 0 restores the
// base.
bool MP_MT_BlendByMask16(int width, int height, const uint16_t *base, uint16_t *image, const uint16_t *mask)
{
    const MP_EngineOperationScope operation(0, "MP_MT_BlendByMask16");
    if (operation.Refused() || !base || !image || !mask)
        return false;
    if (width <= 0 || height <= 0)
        return true;
    g_grey16PlanesBlock.width = width;
    g_grey16PlanesBlock.height = height;
    g_grey16PlanesBlock.base = base;
    g_grey16PlanesBlock.plane = image;
    g_grey16PlanesBlock.mask = mask;
    // The thread count is used as it is here, without the reduction for small planes that the
    // other operations apply.
    runBands(jobBlendByMask, height, MP_UI_GetThreadCount(), nullptr);
    return true;
}
