// Ornament: soft discs laid along several wavy rays from the image corner,
// mirrored into all four quadrants and across the diagonal, make a symmetric
// plane that is then the opacity of a colour over the picture. Rows: 0
// length, 1 disc radius, 2 extent, 3 rays, 4 fluctuation, 5 attraction, 6
// variation (seed steps), 7 colour, 8 layer combo, 9 geometry sets
// (rewritten in place).
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <atomic>
#include <cmath>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace
{
constexpr int kOrnamentGeometryRow = MP_ORNAMENT_GEOMETRY_ROW;
constexpr int kOrnamentComboRow = 8;
constexpr float kRayConstant = 0.00002f;
constexpr float kPi = 3.1415927f;
// Index jobs per stroke pass. Fixed, not the thread count: every job starts
// its half-pixel movement test afresh, so the split decides which discs are
// drawn, and the ornament must not change with the number of threads.
constexpr int kStrokeJobs = 16;
constexpr int kStrokePasses = 4;
// Up to this many bytes of disc squares, every stroke job draws into a square
// of its own with plain maxima, and the squares are merged afterwards: the
// jobs' discs overlap heavily, and on a shared square each raise is an atomic
// update of a cache line other threads write too. Larger pictures share one
// square (their discs spread wider).
constexpr size_t kPrivateSquareBytes = 64u << 20;

struct OrnamentBlock : MP_OpBlock
{
    uint16_t *plane = nullptr;   // ornament opacity, 0 .. 65535
    uint16_t *discs = nullptr;   // the discs as drawn, side x side, one square per stroke job or one for all
    int side = 0;                // max(width, height)
    bool shared = true;          // one square for all stroke jobs
    const float *radius = nullptr;
    const float *pull = nullptr;
    int firstIndex = 0;          // stroke index of the current pass's job index 0
    float extent = 0.0f;         // epsilon
    float rays = 1.1f;           // c, the ray count is trunc(c)
    float frequency[6] = {};     // f1 .. f6
    float colour[3] = {};        // 0 .. 1
};

#if defined(__x86_64__)
// raiseSpan eight columns at a time in AVX2 lanes, with the same float steps
// (no contraction) and the same truncation; lanes at or past the rim raise by
// 0, which changes nothing. Returns the first column it left to the caller.
__attribute__((target("avx2"))) int raiseSpanAvx2(uint16_t *line, int first, int last, float x, float ry, float t2)
{
    const __m256 vx = _mm256_set1_ps(x), vry = _mm256_set1_ps(ry), vt2 = _mm256_set1_ps(t2);
    const __m256 scale = _mm256_set1_ps(65535.0f);
    const __m256 lane = _mm256_setr_ps(0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f);
    int col = first;
    for (; col + 7 <= last; col += 8) {
        // Columns stay below 2^24, so their float values are exact.
        const __m256 dx = _mm256_sub_ps(_mm256_add_ps(_mm256_set1_ps((float)col), lane), vx);
        const __m256 d = _mm256_add_ps(_mm256_mul_ps(dx, dx), vry);
        const __m256 inside = _mm256_cmp_ps(d, vt2, _CMP_LT_OQ);
        if (_mm256_movemask_ps(inside) == 0)
            continue;
        const __m256i index = _mm256_and_si256(
            _mm256_cvttps_epi32(_mm256_div_ps(_mm256_mul_ps(d, scale), vt2)), _mm256_castps_si256(inside));
        const __m256i value = _mm256_and_si256(_mm256_i32gather_epi32(MP_SharedIntLut, index, 4),
                                               _mm256_castps_si256(inside));
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(value, value), 0x08);
        __m128i *slot = reinterpret_cast<__m128i *>(line + col);
        _mm_storeu_si128(slot, _mm_max_epu16(_mm_loadu_si128(slot), _mm256_castsi256_si128(packed)));
    }
    return col;
}
#endif

// Race-free maximum: a shared disc square holds the largest value any job wrote to
// the pixel, whatever the order the jobs ran in.
inline void raiseTo(uint16_t &slot, uint16_t value)
{
    std::atomic_ref<uint16_t> pixel(slot);
    uint16_t current = pixel.load(std::memory_order_relaxed);
    while (current < value && !pixel.compare_exchange_weak(current, value, std::memory_order_relaxed))
    {
    }
}

// Raises line[col], col = first .. last, of a stroke job's own square to the
// disc value at squared distance (col - x)^2 + ry, where that is below t2.
void raiseSpan(uint16_t *line, int first, int last, float x, float ry, float t2)
{
    int col = first;
#if defined(__x86_64__)
    if (MP_UseAvx2())
        col = raiseSpanAvx2(line, first, last, x, ry, t2);
#endif
    for (; col <= last; ++col) {
        const float d = ((float)col - x) * ((float)col - x) + ry;
        if (!(d < t2))
            continue;
        const uint16_t value = (uint16_t)MP_SharedIntLut[(int)(d * 65535.0f / t2)];
        if (line[col] < value)
            line[col] = value;
    }
}

// One disc of radius t at (x, y): falloff from the centre to the rim. Each
// disc pixel raises one entry of the disc square; its mirrors in both axes and
// across the diagonal are composed into the plane once all discs are drawn
// (a maximum does not care when it is taken). Pixels past the square reach
// neither the plane nor any of its mirrors.
void drawDisc(const OrnamentBlock &b, uint16_t *square, float x, float y, float t)
{
    const int u = (int)(t + 0.5f);
    const int iy = (int)y, ix = (int)x;
    const float t2 = t * t;
    const int lastRow = iy + u < b.side ? iy + u : b.side - 1;
    const int lastCol = ix + u < b.side ? ix + u : b.side - 1;
    for (int row = iy - u > 0 ? iy - u : 0; row <= lastRow; ++row) {
        const float ry = ((float)row - y) * ((float)row - y);
        if (ry >= t2)
            continue;
        uint16_t *line = square + (size_t)row * (size_t)b.side;
        if (!b.shared) {
            raiseSpan(line, ix - u > 0 ? ix - u : 0, lastCol, x, ry, t2);
            continue;
        }
        for (int col = ix - u > 0 ? ix - u : 0; col <= lastCol; ++col) {
            const float d = ((float)col - x) * ((float)col - x) + ry;
            if (!(d < t2))
                continue;
            raiseTo(line[col], (uint16_t)MP_SharedIntLut[(int)(d * 65535.0f / t2)]);
        }
    }
}

// Square rows y_begin .. y_end - 1 of the stroke jobs' own squares merged
// into the first.
void MP_calcPixelOrnament_Merge(MP_Job job)
{
    const OrnamentBlock &b = job.blockAs<OrnamentBlock>();
    const size_t side = (size_t)b.side, square = side * side;
    uint16_t *into = b.discs + (size_t)job.y_begin * side;
    const size_t count = (size_t)(job.y_end - job.y_begin) * side;
    for (int j = 1; j < kStrokeJobs; ++j) {
        const uint16_t *from = b.discs + (size_t)j * square + (size_t)job.y_begin * side;
        for (size_t i = 0; i < count; ++i)
            into[i] = from[i] > into[i] ? from[i] : into[i];
    }
}

// Plane rows y_begin .. y_end - 1 from the disc square D: a disc pixel (row,
// col) reached the plane at (row, col) and, transposed, at (col, row), each
// with its mirrors (row or H - 1 - row, col or W - 1 - col). So the plane at
// (r, c) is the largest of D at the four mirrors m of (r, c) and at their
// transposes.
void MP_calcPixelOrnament_Compose(MP_Job job)
{
    const OrnamentBlock &b = job.blockAs<OrnamentBlock>();
    const size_t side = (size_t)b.side;
    for (int r = job.y_begin; r < job.y_end; ++r) {
        const int rows[2] = {r, b.height - 1 - r};
        const uint16_t *direct[2] = {b.discs + (size_t)rows[0] * side, b.discs + (size_t)rows[1] * side};
        uint16_t *out = b.plane + (size_t)r * (size_t)b.width;
        for (int c = 0; c < b.width; ++c) {
            const int cols[2] = {c, b.width - 1 - c};
            uint16_t m = 0;
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j) {
                    const uint16_t d = direct[i][cols[j]];
                    const uint16_t t = b.discs[(size_t)cols[j] * side + (size_t)rows[i]];
                    m = d > m ? d : m;
                    m = t > m ? t : m;
                }
            out[c] = m;
        }
    }
}

// Stroke job over the indices firstIndex + y_begin .. firstIndex + y_end - 1:
// every ray's discs at those indices, skipping a disc while the stroke has
// moved half a pixel or less since the last one drawn.
void MP_calcPixelOrnament_Strokes(MP_Job job)
{
    const OrnamentBlock &b = job.blockAs<OrnamentBlock>();
    const int first = b.firstIndex + job.y_begin, end = b.firstIndex + job.y_end;
    const int rays = (int)b.rays;
    uint16_t *square = b.shared ? b.discs : b.discs + (size_t)job.band * (size_t)b.side * (size_t)b.side;
    for (int i = 0; i < rays; ++i) {
        const float share = (float)i / b.rays;
        const float F = (0.5f * (float)i + 1.9f) * share + 1.0f;
        const float E = (share + 0.5f) * b.extent;
        float a[6];
        for (int m = 0; m < 6; ++m)
            a[m] = F * b.frequency[m] * kRayConstant * kPi;
        float lx = -1e8f, ly = -1e8f;
        for (int k = first; k < end; ++k) {
            const float fk = (float)k;
            const float x = E * 0.5f *
                            (0.4f * sinf(fk * a[0]) + fk * kRayConstant + 0.2f * sinf(fk * a[2]) +
                             0.1f * sinf(fk * a[4])) *
                            (float)b.width;
            const float y = E * 0.25f * (0.2f * sinf(fk * a[3]) + 0.4f * sinf(fk * a[1]) + 0.1f * sinf(fk * a[5])) *
                            b.pull[k] * (float)b.height;
            if (!(fabsf(x - lx) > 0.5f || fabsf(y - ly) > 0.5f))
                continue;
            lx = x;
            ly = y;
            drawDisc(b, square, x, y, b.radius[k]);
        }
    }
}

// Plain compositing over the band's columns: m = plane >> 2, O = (C m + S
// (16384 - m)) >> 14.
void MP_calcPixelOrnament_Cols(MP_Job job)
{
    const OrnamentBlock &b = job.blockAs<OrnamentBlock>();
    const uint32_t colour[3] = {MP_OpToSample(b.colour[0]), MP_OpToSample(b.colour[1]), MP_OpToSample(b.colour[2])};
    for (int y = 0; y < b.height; ++y) {
        const size_t row = (size_t)y * b.width;
        for (int x = job.x_begin; x < job.x_end; ++x) {
            const uint32_t m = b.plane[row + x] >> 2;
            const uint16_t *s = b.source + (row + x) * 3;
            uint16_t *o = b.target + (row + x) * 3;
            for (int ch = 0; ch < 3; ++ch)
                o[ch] = (uint16_t)((colour[ch] * m + s[ch] * (16384u - m)) >> 14);
        }
    }
}

// Blended compositing: E = (1 - w) S + w colour with w = plane / 65535, then
// the frame's blended step.
void MP_calcPixelOrnament_ColsBlend(MP_Job job)
{
    const OrnamentBlock &b = job.blockAs<OrnamentBlock>();
    const float toUnit = 0x1.0001p-16f;
    for (int y = 0; y < b.height; ++y) {
        const size_t row = (size_t)y * b.width;
        for (int x = job.x_begin; x < job.x_end; ++x) {
            const float w = (float)b.plane[row + x] * toUnit;
            const uint16_t *s = b.source + (row + x) * 3;
            float e[3];
            for (int ch = 0; ch < 3; ++ch)
                e[ch] = (1.0f - w) * ((float)s[ch] * toUnit) + w * b.colour[ch];
            MP_OpBlendPixel(s, e, x, y, kOrnamentGeometryRow, b, *job.params, b.target + (row + x) * 3);
        }
    }
}
} // namespace

int MP_calcPixelOrnament(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return 0;
    const MP_Params &p = *params;
    OrnamentBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.extent = MP_OpSliderFraction(p, 2) * 1.5f;
    const float strokeLength = MP_OpSliderFraction(p, 0) * 50000.0f * b.extent + 1.0f; // 1 .. 75001
    const int count = (int)strokeLength;
    float preview = p.previewscalingfactor;
    preview = preview > 0.0f && preview <= 1.0f ? preview : 1.0f;
    const float discRadius = (MP_OpSliderFraction(p, 1) * 49.0f + 1.0f) * preview;
    b.rays = MP_OpSliderFraction(p, 3) * 39.0f + 1.1f;
    const float fluctuation = (MP_OpSliderFraction(p, 4) * 2.0f + 0.05f) * 2.0f;
    const float attraction = MP_OpSliderFraction(p, 5);
    const int seedSteps = (int)(MP_OpSliderFraction(p, 6) * 10000.0f);
    for (int ch = 0; ch < 3; ++ch)
        b.colour[ch] = p.p[7][2 + ch];
    MP_OpReadCombo(b, p, kOrnamentComboRow);

    // 1. The plane, the disc square and the two stroke tables.
    b.side = width > height ? width : height;
    const size_t squareBytes = (size_t)b.side * (size_t)b.side * sizeof(uint16_t);
    b.shared = squareBytes * kStrokeJobs > kPrivateSquareBytes;
    const size_t discBytes = b.shared ? squareBytes : squareBytes * kStrokeJobs;
    MP_WorkBlock plane, discs, radius, pull;
    if (!plane.acquire((size_t)width * (size_t)height * sizeof(uint16_t)) || !discs.acquire(discBytes) ||
        !radius.acquire((size_t)count * sizeof(float)) || !pull.acquire((size_t)count * sizeof(float)))
        return MP_OUTOFMEMORY;
    b.plane = plane.as<uint16_t>();
    b.discs = discs.as<uint16_t>();

    // 2. The pattern's seed: a fixed start, advanced by the variation slider.
    MP_SetRandomSeed((int)0x87654321u);
    for (int z = 0; z <= seedSteps; ++z) {
        const int ra = MP_Random();
        const int rb = MP_Random();
        MP_SetRandomSeed(((ra & 0x7fff) << 16) + (rb & 0x7fff));
    }
    // 3.
    if (MP_prepareGeometrySets(width, height, kOrnamentGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    std::memset(b.discs, 0, discBytes);
    // 4. The ray frequencies.
    const float scale[6][2] = {{0.75f, 0.25f}, {0.75f, 0.25f}, {1.5f, 0.5f}, {1.5f, 0.5f}, {2.0f, 1.0f}, {2.0f, 1.0f}};
    for (int m = 0; m < 6; ++m) {
        const float q = (float)MP_Random() / 32767.0f;
        b.frequency[m] = (q * scale[m][0] + scale[m][1]) * fluctuation;
    }
    // 5. Disc radius and attraction along the stroke, and the disc falloff.
    float *radiusTable = radius.as<float>();
    float *pullTable = pull.as<float>();
    const float step = 1.0f / strokeLength;
    for (int i = 0; i < count; ++i) {
        radiusTable[i] = sqrtf(sinf((float)i * step * kPi)) * discRadius;
        pullTable[i] = (1.0f - powf((float)i * step, 0.25f)) * attraction + (1.0f - attraction);
    }
    for (int i = 0; i < 65536; ++i)
        MP_SharedIntLut[i] = (int32_t)(sqrtf(1.0f - sqrtf((float)i * 0x1.0001p-16f)) * 65535.0f);
    b.radius = radiusTable;
    b.pull = pullTable;

    // 6. Stroke passes, a quarter of the indices each.
    MP_Job job;
    job.params = params;
    job.block = &b;
    SOpBands work;
    for (int i = 0; i < kStrokePasses; ++i) {
        const int first = (int)((float)i * 0.25f * (float)count);
        const int end = i == kStrokePasses - 1 ? count : (int)((float)(i + 1) * 0.25f * (float)count);
        b.firstIndex = first;
        MP_OpJoinBands(work, MP_OpRunIndexJobs(MP_calcPixelOrnament_Strokes, job, end - first, kStrokeJobs));
        MP_ReportKernelProgress((float)(i + 1) * 0.25f);
    }

    // 7. The plane from the discs, then compositing in column bands. After
    // an abort the discs are incomplete; the destination keeps its input.
    if (work.aborted)
        return 0;
    if (!b.shared &&
        MP_OpRunPasses(MP_calcPixelOrnament_Merge, job, b.side, MP_OpRowPassCount(b.side), MP_OP_NO_PROGRESS).aborted)
        return 0;
    if (MP_OpRunPasses(MP_calcPixelOrnament_Compose, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS)
            .aborted)
        return 0;
    const MP_JobWorker worker = MP_OpNeedsBlend(b, p) ? MP_calcPixelOrnament_ColsBlend : MP_calcPixelOrnament_Cols;
    MP_OpRunColumnPasses(worker, job, width, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);
    return 0;
}
