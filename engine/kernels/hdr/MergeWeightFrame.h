// What the fifteen merge weight kernels share: the derived quantities of a
// call, the weight encoding, the luminance index forms, the band runners of
// the table, plane and final phases, the window walk and the spatial weights.
// A merge weight kernel reads one RGB16 exposure and writes one 16-bit weight
// per pixel (a Grey16 map), trunc(v x 65534 + 1) for a weight v in 0..1, so a
// stored weight is never 0.
#pragma once

#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/kernelkit/MP_KernelWeights.h"

#include <cstddef>
#include <cstdint>

constexpr float MP_HDR_MUL = 65534.0f;
constexpr float MP_HDR_ADD = 1.0f;
constexpr float MP_HDR_WEIGHT_POWER = 3.0f;
constexpr int MP_MAX_HDR_KERNELSIZE = 50;
constexpr float MP_HDR_EPSILON = 0.001f;
// Entry 65536 + d of a symmetric table holds f(|d|) for d = -65535..65535.
constexpr int MP_HDR_SYMMETRIC_MID = 65536;
constexpr int MP_HDR_SYMMETRIC_SIZE = 131072;

// The symmetric integer difference table of the linear method: entry
// 65536 + d.
extern int32_t MP_HDRDiffLut[MP_HDR_SYMMETRIC_SIZE];

// The process-wide block of the running merge weight call: filled by the
// driver before any band starts, only read by the jobs.
struct MergeWeightBlock : MP_KernelWeightBlock
{
    int width = 0;
    int height = 0;
    int radius0 = 0; // trunc(p[0][0] x 50 x scaling), 0..500, before the loop step
    int radius = 1; // r: a multiple of the loop step, or 1 for the cross
    int step = 1;   // loop step s of the window walk
    float W = 0.0f; // exposure weight (2 p[2][0])^3
    float D = 0.0f; // night-day target p[3][0]
    float E = 0.0f; // tonal exponent p[5][0]
    float bp = 0.0f; // difference power
    float lum[3] = {}; // lumr, lumg, lumb
    int lum14[3] = {}; // trunc(lum x 16383)
    int lumFull[3] = {}; // trunc(lum x 16384)
    uint16_t constant = 1; // the stored weight of the constant method
    int mode = 0;       // focus stack: the contrast measure
    int boxLength = 4;  // focus stack: measures per box sum
    float tau = 0.0f;   // focus stack: threshold subtracted from the gained mean
    int gridRadius = 1; // focus stack psf: R1, the grid's outermost offset
    int gridStep = 1;   // focus stack psf: A, the grid spacing
    int gridCount = 3;  // focus stack psf: offsets per axis
    int channels = 1;   // focus stack psf: 1 luminance plane, 3 RGB
    float *bandRows = nullptr; // focus stack psf: two rows of floats per band
    const uint16_t *source = nullptr; // RGB16
    uint16_t *destination = nullptr;  // Grey16 (or the work block in place)
    void *plane = nullptr;            // the method's per-pixel plane
    void *plane2 = nullptr;           // a second plane or an own block
    const uint16_t *weightTable = nullptr; // the point methods' 65536 stored weights
    float *power = nullptr;           // the log-linear 19-bit power table
    // Half width of window row ky at [500 + ky] (the record's lx), limited to
    // the spatial weight table.
    int halfWidth[MP_KERNEL_WEIGHT_SIZE] = {};
};
extern MergeWeightBlock MP_HDRBlock;

// Fills MP_HDRBlock from the record: W, D, E, bp = (1 - p[1][0]) x bpRange +
// 0.001, the luminance weights, and (windowed methods) the radius, the loop
// step and the half widths. r = max(1, k - k mod s) with k = trunc(p[0][0] x
// 50 x previewscalingfactor x unit_kernel_multiplier) limited to 0..500 (the
// spatial weight table).
void MP_setupMergeWeightBlock(int width, int height, const uint16_t *source, uint16_t *destination,
                              const MP_Params &params, float bpRange = 1.99f);

// v limited to 0..1 (NaN gives 0), stored as trunc(v x 65534 + 1).
inline uint16_t MP_encodeMergeWeight(float v)
{
    v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    return (uint16_t)(int)(v * MP_HDR_MUL + MP_HDR_ADD);
}

// Luminance index of the 14-bit (trunc(lum x 16383)) or full form
// (trunc(lum x 16384)): (a_r R + a_g G + a_b B) >> 14 modulo 65536. The sum
// wraps in 32 bits, which keeps bits 14..29 exact whatever the weights.
inline int MP_mergeLumIndex(const int *a, const uint16_t *rgb)
{
    const uint32_t s = (uint32_t)a[0] * rgb[0] + (uint32_t)a[1] * rgb[1] + (uint32_t)a[2] * rgb[2];
    return (int)((s >> 14) & 0xFFFFu);
}

// Table bands over indices 0..size-1 (thread-count bands).
void MP_runMergeTableBands(MP_JobWorker worker, int size = 65536);
// Plane rows, handed out on demand in small chunks; a chunk runs as band j
// (0 .. thread count - 1) of the job that takes it, so a scratch row per
// band stays one thread's.
void MP_runMergePlaneBands(MP_JobWorker worker);
// The final phase's rows as MP_runMergePlaneBands hands them out. With
// `readsSource` and a destination that overlaps the source, the bands write a
// work block that is copied over at the end. Returns MP_SUCCESS, or
// MP_OUTOFMEMORY (nothing written) when that block cannot be had.
int MP_runMergeFinalBands(MP_JobWorker worker, bool readsSource);
// Fills MP_KernelWeightTable for the rows -r..r and out to the widest window
// row with c = 1 / r^2.
void MP_fillMergeSpatialWeights();

// Spatial weight of offset (kx, ky).
inline float MP_mergeSpatialWeight(int kx, int ky)
{
    return MP_KernelWeightTable[MP_KERNEL_WEIGHT_RADIUS + ky][MP_KERNEL_WEIGHT_RADIUS + kx];
}

// The four neighbours of (x, y), clamped into the image: left, right, up, down
// as pixel indices.
struct SMergeCross
{
    size_t left, right, up, down;
};
inline SMergeCross MP_mergeCross(int x, int y, int width, int height)
{
    const size_t row = (size_t)y * (size_t)width;
    return {row + (size_t)(x > 0 ? x - 1 : x), row + (size_t)(x + 1 < width ? x + 1 : x),
            (size_t)(y > 0 ? y - 1 : y) * (size_t)width + (size_t)x,
            (size_t)(y + 1 < height ? y + 1 : y) * (size_t)width + (size_t)x};
}

// The subsampled window of (x, y): calls visit(q, kx, ky) for every visited
// position, q being the pixel index, rows and columns advancing by `step`
// from the clipped start of each range.
template <class Visit> inline void MP_walkMergeWindow(const MergeWeightBlock &b, int x, int y, int step, Visit &&visit)
{
    const int r = b.radius;
    const int ky0 = y - r < 0 ? -y : -r;
    const int ky1 = y + r > b.height - 1 ? b.height - 1 - y : r;
    for (int ky = ky0; ky <= ky1; ky += step) {
        const int lx = b.halfWidth[MP_KERNEL_WEIGHT_RADIUS + ky];
        const int kx0 = x - lx < 0 ? -x : -lx;
        const int kx1 = x + lx > b.width - 1 ? b.width - 1 - x : lx;
        const size_t row = (size_t)(y + ky) * (size_t)b.width + (size_t)x;
        for (int kx = kx0; kx <= kx1; kx += step)
            visit(row + (size_t)(ptrdiff_t)kx, kx, ky);
    }
}

// How a point method indexes its weight table.
enum class MergePointIndex
{
    Luminance14, // 14-bit luminance index
    MaxChannel,  // max(R, G, B)
};
// A point method: the 65536 stored weights in a block of the call, filled by
// `tableJob` (entries job.y_begin .. y_end - 1 of MP_HDRBlock.weightTable,
// written through a const_cast), then every pixel mapped through them. The
// whole call, from the setup of the block to the final phase.
int MP_runMergePointTable(MP_JobWorker tableJob, MergePointIndex index, int width, int height,
                          const uint16_t *source, uint16_t *destination, const MP_Params &params);
// The writable weight table of a point method's table job.
inline uint16_t *MP_mergeWeightTableOf(const MP_Job &job)
{
    return const_cast<uint16_t *>(job.blockAs<MergeWeightBlock>().weightTable);
}

// Table job of the two absolute-distance methods: distance of the level from
// a point above white, k = 0.5 D + 1.
void MP_JobMergeAbsDistTable(MP_Job job);

// Entries 65536 + i and 65536 - i of a symmetric table.
inline void MP_setMergeSymmetric(float *table, int i, float value)
{
    table[MP_HDR_SYMMETRIC_MID + i] = value;
    table[MP_HDR_SYMMETRIC_MID - i] = value;
}
// The range weight 1 / (i/65535 + 0.001) of a luminance difference i.
inline float MP_mergeRangeWeight(int i)
{
    return 1.0f / ((float)i * (1.0f / 65535.0f) + MP_HDR_EPSILON);
}

// The phases of a plane method once the block is set up (and any own block is
// in place): the plane of planeBytesPerPixel per pixel in a block of the call
// (MP_HDRBlock.plane), the 65536-entry tables, the plane, the spatial
// weights, the final phase. The tables come first because toned planes are
// read through them; no table reads a plane. Returns MP_OUTOFMEMORY, with
// nothing written, when the plane cannot be had.
struct SMergePhases
{
    int planeBytesPerPixel;
    MP_JobWorker tableJob;
    MP_JobWorker planeJob;
    MP_JobWorker finalJob;
    bool spatialWeights; // the window reads MP_KernelWeightTable
    bool readsSource;    // the final phase reads source colours
};
int MP_runMergePhases(const SMergePhases &phases);

// Plane job of the toned methods: T[p] = MP_SharedIntLut[full-form luminance
// index of p] as 16 bits in MP_HDRBlock.plane.
void MP_JobMergeTonedPlane(MP_Job job);
