// The stencil source search: every admissible centre of the (optionally
// shrunk) image is scored by comparing rings of samples around it with the
// same rings around the stencil's target, colour distance plus the distance of
// the colours' directions (so that a match keeps hue, not only brightness).
// Candidates are abandoned once their partial sum reaches the best sum of
// their job, or once their mean error can no longer beat the best one any job
// has found (a bound shared by the jobs), which makes the search affordable on
// large images without changing its choice. The row chunks that run side by
// side share each job's best as soon as it is found, so that every thread
// abandons about as early as one serial scan does.
#include "engine/masks/MP_Stencils.h"

#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_StencilPreset.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Resize.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace
{
// The job count is fixed, not the thread count: the early abandon makes each
// job's choice depend on which columns it scans, so the same count on every
// machine is what keeps the chosen source the same everywhere.
constexpr int kJobs = 64;
// Row waves between which progress is reported and the abort flag is read.
constexpr int kWaves = 16;
constexpr float kTwoPi = 6.28318530718f;
// The pre-pass scores every kSeedStep-th column of every kSeedStep-th row,
// then the full neighbourhood of the best of each band: cheap (a sixteenth of
// the candidates, most abandoned early) and usually close to the final error.
constexpr int kSeedStep = 4;
constexpr int kSeedBands = 64;
constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();

std::atomic<bool> g_earlyAbandon{true};

// One ring sample of one angle: its offset in the image (in samples, from the
// candidate's first channel) and the target-side pixel it is compared with.
struct SRingSample
{
    int32_t offset;
    int32_t red, green, blue;
    int32_t direction; // MP_DirectionTable entry of the target-side pixel
};
// An angle whose outer sample lies inside the image around the target; its
// outer-ring offset decides whether it counts around a candidate.
struct SRingAngle
{
    int32_t dx, dy;
};

// What one job found so far; kept across the waves, written only by its job.
struct SJobBest
{
    int64_t sum = 0;
    int64_t samples = 0;
    int x = -1;
    int y = -1;
};

// The searched image split into planes, so that neighbouring candidates
// read neighbouring values of each: the channels, and each pixel's colour
// direction as one word (its three bytes and a zero byte), so that the eight
// lanes take the three byte distances of a sample from one load.
struct SSearchPlanes
{
    uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
    uint32_t *direction = nullptr;
};

// A ring sample for the planes: its offset in pixels and the target side.
struct SPlaneSample
{
    int32_t offset;
    int32_t red, green, blue;
    int32_t direction[3];
    uint32_t directionWord; // the three bytes as the direction plane holds them
};

struct SSearchBlock : KernelJobBlock
{
    const uint16_t *image = nullptr;
    const uint8_t *excluded = nullptr;
    int width = 0;
    int height = 0;
    int reach = 0; // integer stencil radius: a candidate's patch must fit
    int rings = 0;
    int angleCount = 0;
    const SRingAngle *angles = nullptr;
    const SRingSample *samples = nullptr; // angleCount x rings, outer ring first
    int rowBegin = 0;                     // the wave's rows
    int rowEnd = 0;
    bool earlyAbandon = true;
    SJobBest *best = nullptr; // kJobs entries
    // The shared bound: no job's final choice has a larger mean error than
    // this (see lowerErrorBound). Only read and lowered with early abandon.
    std::atomic<float> *errorBound = nullptr;
    int64_t startSum = 0; // the best sum every job starts from
    int minSamples = 1;   // fewest samples a candidate that can win counts
    int maxSamples = 1;   // samples of a candidate with every angle counted
    SJobBest *seedBest = nullptr; // kSeedBands entries, the pre-pass only
    // The row-chunk search: the image as planes, several candidates at a time.
    SSearchPlanes planes;
    const SPlaneSample *planeSamples = nullptr; // as samples, plane offsets
    // Each job's best so far as a search key (see searchKey), kJobs entries
    // shared by every row chunk.
    std::atomic<uint64_t> *jobKey = nullptr;
    int minDx = 0, maxDx = 0, minDy = 0, maxDy = 0; // outer ring reach
};

// The mean error of the job results, as the final choice compares them. In
// single precision and correctly rounded, so it never falls when the sum grows
// or when the sample count shrinks: the bounds below rest on that.
inline float meanError(int64_t sum, int64_t samples)
{
    return (float)sum / 65535.0f / 3.0f / (float)samples;
}

// The smallest sum whose mean error over `samples` exceeds `error`. A
// candidate whose partial sum reaches it ends with a larger error still
// (its sum only grows, its count is at most `samples`), so no job can choose
// it over the job whose error gave the bound.
int64_t sumAboveError(float error, int64_t samples)
{
    if (!(error < std::numeric_limits<float>::infinity()))
        return kNoLimit;
    if (meanError(0, samples) > error)
        return 0;
    // 2^52 lies far above any sum (a sample adds at most 3 * 65535 + 256 * 765)
    // and any error a finished candidate reaches.
    int64_t low = 0, high = int64_t(1) << 52;
    while (high - low > 1) {
        const int64_t mid = low + (high - low) / 2;
        if (meanError(mid, samples) > error)
            high = mid;
        else
            low = mid;
    }
    return high;
}

// A finished candidate with this sum in any job means that job's choice has a
// sum no larger and at least minSamples samples, so an error no larger than
// meanError(sum, minSamples); the chosen job's error is smaller still. The
// bound only ever falls.
void lowerErrorBound(const SSearchBlock &b, int64_t sum)
{
    const float error = meanError(sum, b.minSamples);
    float current = b.errorBound->load(std::memory_order_relaxed);
    while (error < current && !b.errorBound->compare_exchange_weak(current, error, std::memory_order_relaxed)) {
    }
}

// The sum at which a candidate is abandoned for the shared bound, refreshed
// when another job has lowered it.
struct SBoundCache
{
    float seen = std::numeric_limits<float>::infinity();
    int64_t sum = kNoLimit;
    void refresh(const SSearchBlock &b)
    {
        const float bound = b.errorBound->load(std::memory_order_relaxed);
        if (bound != seen) {
            seen = bound;
            sum = sumAboveError(bound, b.maxSamples);
        }
    }
};

inline int directionOf(const uint16_t *p)
{
    return MP_DirectionTable[((p[0] >> 11) << 10) | ((p[1] >> 11) << 5) | (p[2] >> 11)];
}

inline int byteDistance(int a, int b)
{
    return std::abs((a & 0xFF) - (b & 0xFF)) + std::abs(((a >> 8) & 0xFF) - ((b >> 8) & 0xFF)) +
           std::abs(((a >> 16) & 0xFF) - ((b >> 16) & 0xFF));
}

// The sum of one candidate, or -1 when it is abandoned (its partial sum
// reached `limit`) or no angle counted. The angles may come in any order: the
// sum and the count of a finished candidate do not depend on it.
inline int64_t candidateSum(const SSearchBlock &b, int x, int y, int64_t limit, int64_t &samples)
{
    const uint16_t *centre = b.image + ((size_t)y * b.width + x) * 3;
    int64_t sum = 0;
    samples = 0;
    const SRingSample *s = b.samples;
    for (int a = 0; a < b.angleCount; ++a, s += b.rings) {
        // The outer ring reaches farthest, so its sample inside means every
        // sample of the angle is inside.
        const int ox = x + b.angles[a].dx;
        const int oy = y + b.angles[a].dy;
        if (ox < 0 || ox >= b.width || oy < 0 || oy >= b.height)
            continue;
        int angleSum = 0;
        for (int k = 0; k < b.rings; ++k) {
            const uint16_t *p = centre + s[k].offset;
            angleSum += std::abs((int)p[0] - s[k].red) + std::abs((int)p[1] - s[k].green) +
                        std::abs((int)p[2] - s[k].blue) + 256 * byteDistance(directionOf(p), s[k].direction);
        }
        sum += angleSum;
        samples += b.rings;
        if (sum >= limit)
            return -1;
    }
    return samples > 0 ? sum : -1;
}

// Job j: the wave's rows, downwards, and the columns j, j + 64, ...
// rightwards; a candidate replaces the job's best only with a smaller sum, so
// the first of equal candidates in this order stays.
void searchColumns(MP_Job job)
{
    const auto &b = job.blockAs<SSearchBlock>();
    SJobBest &best = b.best[job.band];
    const int rowBegin = std::max(b.rowBegin, b.reach);
    const int rowEnd = std::min(b.rowEnd, b.height - b.reach);
    const int columnEnd = b.width - b.reach;
    int firstColumn = job.y_begin; // the helper's "rows" are our columns
    while (firstColumn < b.reach)
        firstColumn += job.band_count;
    SBoundCache shared;
    for (int y = rowBegin; y < rowEnd; ++y) {
        const uint8_t *excluded = b.excluded + (size_t)y * b.width;
        if (b.earlyAbandon)
            shared.refresh(b);
        for (int x = firstColumn; x < columnEnd; x += job.band_count) {
            if (excluded[x] != 0)
                continue;
            int64_t samples = 0;
            const int64_t limit = b.earlyAbandon ? std::min(best.sum, shared.sum) : kNoLimit;
            const int64_t sum = candidateSum(b, x, y, limit, samples);
            if (sum >= 0 && sum < best.sum) {
                best.sum = sum;
                best.samples = samples;
                best.x = x;
                best.y = y;
                if (b.earlyAbandon)
                    lowerErrorBound(b, sum);
            }
        }
    }
}

// Pre-pass band: every kSeedStep-th candidate of its grid rows, scored only to
// lower the shared bound before the jobs start, so that they abandon most
// candidates after a few angles from the first row on. Which candidates it
// scores changes only the speed, never the choice.
void seedGrid(MP_Job job)
{
    const auto &b = job.blockAs<SSearchBlock>();
    SJobBest &seed = b.seedBest[job.band];
    SBoundCache shared;
    for (int row = job.y_begin; row < job.y_end; ++row) {
        const int y = b.reach + row * kSeedStep;
        const uint8_t *excluded = b.excluded + (size_t)y * b.width;
        shared.refresh(b);
        for (int x = b.reach; x < b.width - b.reach; x += kSeedStep) {
            if (excluded[x] != 0)
                continue;
            int64_t samples = 0;
            const int64_t sum = candidateSum(b, x, y, std::min(seed.sum, shared.sum), samples);
            if (sum >= 0 && sum < seed.sum) {
                seed = {sum, samples, x, y};
                lowerErrorBound(b, sum);
            }
        }
    }
}

// The full neighbourhood of the best grid candidate of each pre-pass band:
// a close match usually has a closer one within a few pixels.
void seedNeighbourhoods(const SSearchBlock &b)
{
    SBoundCache shared;
    for (int band = 0; band < kSeedBands; ++band) {
        const SJobBest &seed = b.seedBest[band];
        if (seed.x < 0)
            continue;
        const int yBegin = std::max(seed.y - kSeedStep + 1, b.reach);
        const int yEnd = std::min(seed.y + kSeedStep, b.height - b.reach);
        const int xBegin = std::max(seed.x - kSeedStep + 1, b.reach);
        const int xEnd = std::min(seed.x + kSeedStep, b.width - b.reach);
        for (int y = yBegin; y < yEnd; ++y)
            for (int x = xBegin; x < xEnd; ++x) {
                if (b.excluded[(size_t)y * b.width + x] != 0)
                    continue;
                shared.refresh(b);
                int64_t samples = 0;
                const int64_t sum = candidateSum(b, x, y, std::min(b.startSum, shared.sum), samples);
                if (sum >= 0)
                    lowerErrorBound(b, sum);
            }
    }
}

// Fewest samples a candidate with at least one counted angle can have: an
// angle counts where its outer sample lies inside around the candidate. When
// no column (row) of the candidates is cut off on both sides, moving inwards
// from a corner only adds angles, so the corners have the fewest.
int fewestSamples(const SSearchBlock &b)
{
    int minDx = 0, maxDx = 0, minDy = 0, maxDy = 0;
    for (int a = 0; a < b.angleCount; ++a) {
        minDx = std::min(minDx, b.angles[a].dx);
        maxDx = std::max(maxDx, b.angles[a].dx);
        minDy = std::min(minDy, b.angles[a].dy);
        maxDy = std::max(maxDy, b.angles[a].dy);
    }
    if (maxDx - minDx + 2 > b.width || maxDy - minDy + 2 > b.height)
        return b.rings; // one counted angle at least
    const int xs[2] = {b.reach, b.width - b.reach - 1};
    const int ys[2] = {b.reach, b.height - b.reach - 1};
    int fewest = b.angleCount;
    for (const int x : xs)
        for (const int y : ys) {
            int counted = 0;
            for (int a = 0; a < b.angleCount; ++a) {
                const int ox = x + b.angles[a].dx, oy = y + b.angles[a].dy;
                counted += ox >= 0 && ox < b.width && oy >= 0 && oy < b.height;
            }
            fewest = std::min(fewest, counted);
        }
    return std::max(fewest, 1) * b.rings;
}

// The order in which a candidate's angles are scored: bit-reversed, so that
// the first few angles already lie all around the circle and a poor
// candidate's partial sum grows fast.
void spreadAngles(int count, int rings, SRingAngle *angles, SRingSample *samples, SRingAngle *angleCopy,
                  SRingSample *sampleCopy)
{
    std::copy(angles, angles + count, angleCopy);
    std::copy(samples, samples + (size_t)count * rings, sampleCopy);
    int bits = 0;
    while ((1 << bits) < count)
        ++bits;
    int next = 0;
    for (int i = 0; i < (1 << bits); ++i) {
        int reversed = 0;
        for (int k = 0; k < bits; ++k)
            reversed |= ((i >> k) & 1) << (bits - 1 - k);
        if (reversed >= count)
            continue;
        angles[next] = angleCopy[reversed];
        std::copy(sampleCopy + (size_t)reversed * rings, sampleCopy + (size_t)(reversed + 1) * rings,
                  samples + (size_t)next * rings);
        ++next;
    }
}

// Four candidates side by side: one SSE2 register of sums, which every
// x86-64 processor has (GCC vector extensions, no -march needed).
typedef int32_t SLanes __attribute__((vector_size(16)));
typedef uint16_t SU16Lanes __attribute__((vector_size(8)));
constexpr int kLanes = 4;
// The most a sample adds: three channels and 256 x three direction bytes.
constexpr int64_t kMaxSampleDistance = 3 * 65535 + 256 * 3 * 255;

inline SLanes loadLanes(const uint16_t *p)
{
    SU16Lanes v;
    std::memcpy(&v, p, sizeof v);
    return __builtin_convertvector(v, SLanes);
}
inline SLanes absLanes(SLanes v)
{
    return v < 0 ? -v : v;
}

// Pixels [x, end) of one row into the planes, one at a time.
void splitPixels(const SSearchBlock &b, size_t row, int x, int end)
{
    const uint16_t *p = b.image + (row + x) * 3;
    for (; x < end; ++x, p += 3) {
        b.planes.red[row + x] = p[0];
        b.planes.green[row + x] = p[1];
        b.planes.blue[row + x] = p[2];
        b.planes.direction[row + x] = (uint32_t)directionOf(p) & 0xFFFFFFu;
    }
}

#if defined(__x86_64__)
// The byte shuffle that takes one channel's words out of a third of eight
// interleaved pixels (words `first`, first + 3, ... of the 24, counted from
// the third's start `base`) to their places among the eight; 0x80 clears.
__attribute__((target("avx2"))) __m128i channelShuffle(int first, int base)
{
    alignas(16) uint8_t bytes[16];
    for (int j = 0; j < 8; ++j) {
        const int word = first + 3 * j - base;
        const bool inside = word >= 0 && word < 8;
        bytes[2 * j] = inside ? (uint8_t)(2 * word) : 0x80;
        bytes[2 * j + 1] = inside ? (uint8_t)(2 * word + 1) : 0x80;
    }
    return _mm_load_si128(reinterpret_cast<const __m128i *>(bytes));
}

// Eight pixels at a time: the channels taken apart with byte shuffles, the
// direction entries fetched with one gather.
__attribute__((target("avx2"))) void splitRowsAvx2(const SSearchBlock &b, int yBegin, int yEnd)
{
    __m128i shuffle[3][3];
    for (int c = 0; c < 3; ++c)
        for (int third = 0; third < 3; ++third)
            shuffle[c][third] = channelShuffle(c, 8 * third);
    const __m256i low24 = _mm256_set1_epi32(0xFFFFFF);
    for (int y = yBegin; y < yEnd; ++y) {
        const size_t row = (size_t)y * b.width;
        int x = 0;
        for (; x + 8 <= b.width; x += 8) {
            const __m128i *p = reinterpret_cast<const __m128i *>(b.image + (row + x) * 3);
            const __m128i third[3] = {_mm_loadu_si128(p), _mm_loadu_si128(p + 1), _mm_loadu_si128(p + 2)};
            __m128i channel[3];
            for (int c = 0; c < 3; ++c)
                channel[c] = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(third[0], shuffle[c][0]),
                                                       _mm_shuffle_epi8(third[1], shuffle[c][1])),
                                          _mm_shuffle_epi8(third[2], shuffle[c][2]));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(b.planes.red + row + x), channel[0]);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(b.planes.green + row + x), channel[1]);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(b.planes.blue + row + x), channel[2]);
            // The table index of directionOf: five top bits of each channel.
            const __m128i index = _mm_or_si128(
                _mm_or_si128(_mm_slli_epi16(_mm_srli_epi16(channel[0], 11), 10),
                             _mm_slli_epi16(_mm_srli_epi16(channel[1], 11), 5)),
                _mm_srli_epi16(channel[2], 11));
            const __m256i direction =
                _mm256_i32gather_epi32(MP_DirectionTable, _mm256_cvtepu16_epi32(index), sizeof(int));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(b.planes.direction + row + x),
                                _mm256_and_si256(direction, low24));
        }
        splitPixels(b, row, x, b.width);
    }
}
#endif

// The planes of rows [y_begin, y_end).
void splitRows(MP_Job job)
{
    const auto &b = job.blockAs<SSearchBlock>();
#if defined(__x86_64__)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) {
        splitRowsAvx2(b, job.y_begin, job.y_end);
        return;
    }
#endif
    for (int y = job.y_begin; y < job.y_end; ++y)
        splitPixels(b, (size_t)y * b.width, 0, b.width);
}

// Four candidates (x0 .. x0 + 3, row y) whose every angle counts: their sums
// side by side, the same integer sums candidateSum forms. Stops once every
// lane has reached its limit; lanes past it are not finished.
void laneSums4(const SSearchBlock &b, int x0, int y, const int32_t *limits, int32_t *sums)
{
    const size_t base = (size_t)y * b.width + x0;
    SLanes limit;
    std::memcpy(&limit, limits, sizeof limit);
    SLanes sum = {};
    const SPlaneSample *s = b.planeSamples;
    for (int a = 0; a < b.angleCount; ++a, s += b.rings) {
        for (int k = 0; k < b.rings; ++k) {
            const size_t at = base + s[k].offset;
            const SLanes colour = absLanes(loadLanes(b.planes.red + at) - s[k].red) +
                                  absLanes(loadLanes(b.planes.green + at) - s[k].green) +
                                  absLanes(loadLanes(b.planes.blue + at) - s[k].blue);
            SLanes word;
            std::memcpy(&word, b.planes.direction + at, sizeof word);
            const SLanes direction = absLanes((word & 0xFF) - s[k].direction[0]) +
                                     absLanes(((word >> 8) & 0xFF) - s[k].direction[1]) +
                                     absLanes((word >> 16) - s[k].direction[2]);
            sum += colour + (direction << 8);
        }
        const SLanes open = sum < limit;
        bool any = false;
        for (int l = 0; l < kLanes; ++l)
            any |= open[l] != 0;
        if (!any)
            break;
    }
    std::memcpy(sums, &sum, sizeof sum);
}

#if defined(__x86_64__)
// |plane value - target| of eight neighbouring pixels.
__attribute__((target("avx2"))) inline __m256i wordDistance8(const uint16_t *p, int32_t target)
{
    const __m256i v = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)));
    return _mm256_abs_epi32(_mm256_sub_epi32(v, _mm256_set1_epi32(target)));
}
// The direction distance of eight neighbouring pixels: |byte - target byte|
// of the three bytes (the zero fourth byte adds nothing), summed per pixel by
// two multiply-adds with ones; each step stays far below its lane's limit.
__attribute__((target("avx2"))) inline __m256i directionDistance8(const uint32_t *p, uint32_t target)
{
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
    const __m256i t = _mm256_set1_epi32((int32_t)target);
    const __m256i distance = _mm256_or_si256(_mm256_subs_epu8(v, t), _mm256_subs_epu8(t, v));
    return _mm256_madd_epi16(_mm256_maddubs_epi16(distance, _mm256_set1_epi8(1)), _mm256_set1_epi16(1));
}

// The same sums for eight candidates with the AVX2 unit, on processors that
// have it: integer sums, so the lane width changes nothing in them.
__attribute__((target("avx2"))) void laneSums8(const SSearchBlock &b, int x0, int y, const int32_t *limits,
                                               int32_t *sums)
{
    const size_t base = (size_t)y * b.width + x0;
    const __m256i limit = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(limits));
    __m256i sum = _mm256_setzero_si256();
    const SPlaneSample *s = b.planeSamples;
    for (int a = 0; a < b.angleCount; ++a, s += b.rings) {
        for (int k = 0; k < b.rings; ++k) {
            const size_t at = base + s[k].offset;
            const __m256i colour = _mm256_add_epi32(
                _mm256_add_epi32(wordDistance8(b.planes.red + at, s[k].red),
                                 wordDistance8(b.planes.green + at, s[k].green)),
                wordDistance8(b.planes.blue + at, s[k].blue));
            const __m256i direction = directionDistance8(b.planes.direction + at, s[k].directionWord);
            sum = _mm256_add_epi32(sum, _mm256_add_epi32(colour, _mm256_slli_epi32(direction, 8)));
        }
        if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(limit, sum)) == 0)
            break;
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(sums), sum);
}
#endif

// A job's best as one number: the sum in the high half, the candidate's scan
// position (y * width + x) in the low half. The smaller key is the smaller
// sum and, on equal sums, the candidate a scan downwards and rightwards meets
// first, which is the serial search's choice; so the row chunks can lower one
// shared key per job in any order and still end with that choice.
inline uint64_t searchKey(int64_t sum, uint32_t position)
{
    return ((uint64_t)sum << 32) | position;
}

// The sum at which the candidate at `position` is abandoned for its job's key:
// a candidate the scan meets before the key's own must still finish with an
// equal sum (it would win the tie), a later one need not.
inline int64_t keyLimit(uint64_t key, uint32_t position)
{
    return (int64_t)(key >> 32) + (position < (uint32_t)key ? 1 : 0);
}

// A candidate finished with `sum` (below its limit): it lowers its job's key
// and the shared error bound. Other chunks read both at any moment; an older
// value only abandons later, it never changes the choice.
inline void offerCandidate(const SSearchBlock &b, std::atomic<uint64_t> &key, int64_t sum, uint32_t position)
{
    const uint64_t mine = searchKey(sum, position);
    uint64_t current = key.load(std::memory_order_relaxed);
    while (mine < current && !key.compare_exchange_weak(current, mine, std::memory_order_relaxed)) {
    }
    lowerErrorBound(b, sum);
}

// Columns per strip of a row chunk: the plane rows a strip's rings reach (ten
// bytes a pixel) should fill about a quarter of a core's megabyte of cache. A
// whole number of lane groups, eight groups at least.
int stripWidth(const SSearchBlock &b, int chunkRows, int lanes)
{
    constexpr int kStripBytes = 256 * 1024;
    const int rows = chunkRows + b.maxDy - b.minDy;
    const int columns = kStripBytes / (10 * std::max(rows, 1));
    return std::max(columns / lanes, 8) * lanes;
}

// One chunk of rows, every candidate scored against its job's (column % 64)
// key as the other chunks have lowered it so far, so that every chunk abandons
// about as early as one serial scan would. The keys make the choice the
// serial scan's whatever order the candidates are scored in.
// Interior candidates (every outer sample inside) go several at a time; the
// others, and groups cut by the border, one at a time. A lane only counts
// below its own limit, exactly where candidateSum would have finished it.
using SLaneSums = void (*)(const SSearchBlock &, int, int, const int32_t *, int32_t *);
template <int Lanes, SLaneSums Sums> void searchRowChunk(MP_Job job)
{
    const auto &b = job.blockAs<SSearchBlock>();
    std::atomic<uint64_t> *key = b.jobKey;
    const int columnEnd = b.width - b.reach;
    // Columns whose every outer sample lies inside.
    const int laneBegin = std::max(b.reach, -b.minDx);
    const int laneEnd = std::min(columnEnd, b.width - b.maxDx);
    // The chunk goes in column strips, all its rows one strip at a time, so
    // that the plane rows its rings reach stay in the core's cache for every
    // row of the chunk instead of streaming in again for each. The strips
    // after the first start on a lane group's boundary.
    const int stripColumns = stripWidth(b, job.y_end - job.y_begin, Lanes);
    SBoundCache shared;
    for (int stripBegin = b.reach; stripBegin < columnEnd;) {
        const int stripEnd = std::min(columnEnd, std::max(stripBegin, laneBegin) + stripColumns);
        const int groupEnd = std::min(laneEnd, stripEnd);
        for (int y = job.y_begin; y < job.y_end; ++y) {
            shared.refresh(b);
            const uint8_t *excluded = b.excluded + (size_t)y * b.width;
            const uint32_t row = (uint32_t)y * (uint32_t)b.width;
            const bool rowInside = y + b.minDy >= 0 && y + b.maxDy < b.height;
            int x = stripBegin;
            while (x < stripEnd) {
                if (rowInside && x >= laneBegin && x + Lanes <= groupEnd) {
                    int32_t limit[Lanes], sum[Lanes];
                    bool anyOpen = false;
                    for (int l = 0; l < Lanes; ++l) {
                        const uint32_t position = row + (uint32_t)(x + l);
                        const int64_t lim =
                            excluded[x + l]
                                ? 0
                                : std::min(keyLimit(key[(x + l) % kJobs].load(std::memory_order_relaxed), position),
                                           shared.sum);
                        limit[l] = (int32_t)std::min<int64_t>(lim, INT32_MAX);
                        anyOpen |= lim > 0;
                    }
                    if (anyOpen) {
                        Sums(b, x, y, limit, sum);
                        for (int l = 0; l < Lanes; ++l)
                            if (sum[l] < limit[l])
                                offerCandidate(b, key[(x + l) % kJobs], sum[l], row + (uint32_t)(x + l));
                    }
                    x += Lanes;
                    continue;
                }
                if (excluded[x] == 0) {
                    std::atomic<uint64_t> &own = key[x % kJobs];
                    const uint32_t position = row + (uint32_t)x;
                    int64_t samples = 0;
                    const int64_t limit =
                        std::min(keyLimit(own.load(std::memory_order_relaxed), position), shared.sum);
                    const int64_t sum = candidateSum(b, x, y, limit, samples);
                    if (sum >= 0)
                        offerCandidate(b, own, sum, position);
                }
                ++x;
            }
        }
        stripBegin = stripEnd;
    }
}

// Eight lanes where the processor has AVX2, else four.
MP_JobWorker rowChunkWorker()
{
#if defined(__x86_64__)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide)
        return searchRowChunk<8, laneSums8>;
#endif
    return searchRowChunk<kLanes, laneSums4>;
}

// Step 2: the search size; the quality factor shrinks the pixel count to
// (0.9 q + 0.1) of the image in steps of 1 % per side.
void searchSize(float quality, int width, int height, int &searchWidth, int &searchHeight)
{
    searchWidth = width;
    searchHeight = height;
    if (!(quality < 1.0f))
        return;
    // A negative quality would ask for a negative pixel count, which no
    // shrinking reaches: the smallest size is a tenth of the pixels.
    quality = std::max(quality, 0.0f);
    float w = (float)width;
    float h = (float)height;
    const float limit = (0.9f * quality + 0.1f) * (float)width * (float)height;
    while (w * h > limit) {
        w *= 0.99f;
        h *= 0.99f;
    }
    searchWidth = (int)w;
    searchHeight = (int)h;
}

// Step 5: the ring pattern of the stencil around the target at (tx, ty),
// keeping only the angles whose outer sample lies inside around the target.
// Returns the number of angles kept.
int buildPattern(const SStencilSearchPreset &preset, float R, int angleCount, float angles, const uint16_t *image,
                 int width, int height, int tx, int ty, SRingAngle *outAngles, SRingSample *outSamples)
{
    const int t = preset.m_iRings;
    int kept = 0;
    for (int a = 0; a < angleCount; ++a) {
        const float theta = (float)a / angles * kTwoPi;
        const float sn = std::sin(theta);
        const float cs = std::cos(theta);
        SRingSample *samples = outSamples + (size_t)kept * t;
        bool inside = true;
        for (int k = 0; k < t; ++k) {
            const float rho =
                ((float)(t - k - 1) * preset.m_fOuterFactor * R + (float)k * preset.m_fInnerFactor * R) /
                (float)(t - 1);
            const int dx = MP_TruncToInt(rho * sn);
            const int dy = MP_TruncToInt(rho * cs);
            if (k == 0) {
                outAngles[kept] = {dx, dy};
                inside = tx + dx >= 0 && tx + dx < width && ty + dy >= 0 && ty + dy < height;
                if (!inside)
                    break;
            }
            // The outer sample is the farthest (outer factor >= inner factor),
            // so once it is inside the inner ones are too.
            const uint16_t *p = image + ((size_t)(ty + dy) * width + (tx + dx)) * 3;
            samples[k] = {(dy * width + dx) * 3, p[0], p[1], p[2], directionOf(p)};
        }
        if (inside)
            ++kept;
    }
    return kept;
}

bool isFractionStencilSearch(float v)
{
    return v >= 0.0f && v <= 1.0f; // false for NaN
}
} // namespace

void MP_SetStencilSearchEarlyAbandon(bool on)
{
    g_earlyAbandon = on;
}

int MP_StencilMarkCircle(float cx, float cy, float r, int width, int height, uint8_t *map)
{
    if (!map)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float side = (float)std::min(width, height);
    float rho = side * r;
    if (!(rho >= 0.001f))
        rho = 0.001f;
    const float rho2 = rho * rho;
    // Centres and radii come from project data: saturated to int, and only
    // the offsets that land inside the map are visited.
    const int64_t n = MP_TruncToInt(side * r);
    const int64_t cxi = MP_TruncToInt((float)width * cx);
    const int64_t cyi = MP_TruncToInt((float)height * cy);
    const int64_t yBegin = std::max<int64_t>(cyi - n, 0);
    const int64_t yEnd = std::min<int64_t>(cyi + n, height - 1);
    const int64_t xBegin = std::max<int64_t>(cxi - n, 0);
    const int64_t xEnd = std::min<int64_t>(cxi + n, width - 1);
    for (int64_t y = yBegin; y <= yEnd; ++y) {
        const float dy = (float)(y - cyi);
        const float room = rho2 - dy * dy;
        uint8_t *row = map + (size_t)y * width;
        for (int64_t x = xBegin; x <= xEnd; ++x) {
            const float dx = (float)(x - cxi);
            if (dx * dx < room)
                row[x] = 1;
        }
    }
    return MP_SUCCESS;
}

int MP_StencilFindBestMatchEngine(float quality, int count, int index, const float *x, const float *y,
                                  const float *radius, int width, int height, const uint16_t *image, float *sourceX,
                                  float *sourceY)
{
    const double start = MP_TimerTicks();
    const MP_EngineOperationScope operation(0);
    if (operation.Refused())
        return MP_NESTEDRUN;
    // 1. Arguments. The count comes from project data.
    if (!x || !y || !radius || !image || !sourceX || !sourceY)
        return MP_ZEROPOINTER;
    *sourceX = -1.0f;
    *sourceY = -1.0f;
    count = std::clamp(count, 0, MP_MAX_STENCILS);
    if (index < 0 || index >= count || !isFractionStencilSearch(x[index]) || !isFractionStencilSearch(y[index]) || width <= 0 ||
        height <= 0)
        return MP_STENCIL_NOMATCH;

    // 2. Search size. The target centre must be a pixel of it: x = 1 would
    // put it one column past the image, and its inner samples with it.
    int W = 0, H = 0;
    searchSize(quality, width, height, W, H);
    if (W < 1 || H < 1)
        return MP_STENCIL_NOMATCH;
    const int tx = (int)((float)W * x[index]);
    const int ty = (int)((float)H * y[index]);
    if (tx >= W || ty >= H)
        return MP_STENCIL_NOMATCH;
    const SStencilSearchPreset preset = MP_StencilSearchPreset;
    const float R = (float)std::min(W, H) * radius[index];
    // A patch wider than the image has no place in it (this also bounds the
    // pattern below); a negative radius has no patch at all.
    if (!(R >= 0.0f) || R >= (float)std::min(W, H))
        return MP_STENCIL_NOMATCH;
    const int reach = (int)R;
    const float angles = std::max(1.0f, preset.m_fDensity * kTwoPi * R);
    const int angleCount = (int)angles;

    MP_WorkBlock searchImage;
    MP_WorkBlock excludedBlock((size_t)W * H);
    // Twice the pattern: the second half is where the angles are reordered from.
    MP_WorkBlock anglesBlock((size_t)angleCount * 2 * sizeof(SRingAngle));
    MP_WorkBlock samplesBlock((size_t)angleCount * 2 * preset.m_iRings * sizeof(SRingSample));
    if (!excludedBlock || !anglesBlock || !samplesBlock)
        return MP_OUTOFMEMORY;
    const uint16_t *searched = image;
    if (W != width || H != height) {
        if (!searchImage.acquire((size_t)W * H * 3 * sizeof(uint16_t)) ||
            !MP_MT_Resize(W, H, W, width, height, 0.0f, 0.0f, (float)width, (float)height, image,
                          searchImage.as<uint16_t>()))
            return MP_OUTOFMEMORY;
        searched = searchImage.as<uint16_t>();
    }

    // 3. Exclusion discs: a source centre inside one would let the source
    // patch overlap a target patch, the searched one's included.
    uint8_t *excluded = excludedBlock.as<uint8_t>();
    std::memset(excluded, 0, (size_t)W * H);
    const float onePixel = 1.0f / (float)std::min(width, height);
    for (int i = 0; i < count; ++i)
        MP_StencilMarkCircle(x[i], y[i], radius[i] + radius[index] + onePixel, W, H, excluded);

    // 5. The ring pattern, built once and shared read-only by the jobs.
    SSearchBlock block;
    block.image = searched;
    block.excluded = excluded;
    block.width = W;
    block.height = H;
    block.reach = reach;
    block.rings = preset.m_iRings;
    block.angles = anglesBlock.as<SRingAngle>();
    block.samples = samplesBlock.as<SRingSample>();
    block.angleCount = buildPattern(preset, R, angleCount, angles, searched, W, H, tx, ty,
                                    anglesBlock.as<SRingAngle>(), samplesBlock.as<SRingSample>());
    block.earlyAbandon = g_earlyAbandon;
    spreadAngles(block.angleCount, block.rings, anglesBlock.as<SRingAngle>(), samplesBlock.as<SRingSample>(),
                 anglesBlock.as<SRingAngle>() + angleCount,
                 samplesBlock.as<SRingSample>() + (size_t)angleCount * block.rings);

    // 4., 6. The jobs, in row waves; each keeps its best across the waves.
    SJobBest best[kJobs];
    const float startSum = (float)preset.m_iRings * angles * 3.0f * 65535.0f;
    block.startSum = (int64_t)std::ceil((double)startSum);
    for (SJobBest &b : best)
        b.sum = block.startSum;
    block.best = best;
    std::atomic<float> errorBound{std::numeric_limits<float>::infinity()};
    block.errorBound = &errorBound;
    block.minSamples = fewestSamples(block);
    block.maxSamples = std::max(block.angleCount, 1) * block.rings;
    MP_Job job;
    job.block = &block;
    // With abandoning, the rows go in chunks on demand, several candidates at
    // a time over planes of the image, each candidate offered to its job's
    // shared key: the same sums and the same job choices, since a job's best
    // is the first smallest sum of its columns in scan order, whoever scores
    // them. Sums must fit the lanes' 32 bits, scan positions the key's.
    MP_WorkBlock planeBlock, planeSamplesBlock;
    const bool rowChunks = block.earlyAbandon && block.angleCount > 0 &&
                           (int64_t)block.maxSamples * kMaxSampleDistance < INT32_MAX &&
                           (uint64_t)W * (uint64_t)H <= std::numeric_limits<uint32_t>::max();
    // Until a candidate beats it, a job's key is the start sum at position 0,
    // which a candidate only beats with a smaller sum, as the serial jobs'.
    alignas(64) std::atomic<uint64_t> jobKey[kJobs];
    const uint64_t startKey = searchKey(std::min<int64_t>(block.startSum, std::numeric_limits<uint32_t>::max()), 0);
    for (std::atomic<uint64_t> &key : jobKey)
        key.store(startKey, std::memory_order_relaxed);
    if (rowChunks) {
        const size_t pixels = (size_t)W * H;
        if (!planeBlock.acquire(pixels * 10) ||
            !planeSamplesBlock.acquire((size_t)block.angleCount * block.rings * sizeof(SPlaneSample)))
            return MP_OUTOFMEMORY;
        uint32_t *directions = planeBlock.as<uint32_t>();
        uint16_t *words = reinterpret_cast<uint16_t *>(directions + pixels);
        block.planes = {words, words + pixels, words + 2 * pixels, directions};
        MP_RunRowChunksDefault(splitRows, job, H);
        SPlaneSample *planeSamples = planeSamplesBlock.as<SPlaneSample>();
        for (int i = 0; i < block.angleCount * block.rings; ++i) {
            const SRingSample &r = block.samples[i];
            planeSamples[i] = {r.offset / 3, r.red, r.green, r.blue,
                               {r.direction & 0xFF, (r.direction >> 8) & 0xFF, (r.direction >> 16) & 0xFF},
                               (uint32_t)r.direction & 0xFFFFFFu};
        }
        block.planeSamples = planeSamples;
        block.jobKey = jobKey;
        for (int a = 0; a < block.angleCount; ++a) {
            block.minDx = std::min(block.minDx, block.angles[a].dx);
            block.maxDx = std::max(block.maxDx, block.angles[a].dx);
            block.minDy = std::min(block.minDy, block.angles[a].dy);
            block.maxDy = std::max(block.maxDy, block.angles[a].dy);
        }
    }
    // The column jobs' pre-pass finds a good match early, so that their first
    // rows are already abandoned quickly (it only lowers the shared bound).
    // The row chunks go without it: they share each job's best at once, which
    // from the first rows on abandons about as early, and the pre-pass's
    // scalar scoring of every sixteenth candidate cost more than it saved.
    const int seedRows = (H - 2 * reach + kSeedStep - 1) / kSeedStep;
    if (!rowChunks && block.earlyAbandon && block.angleCount > 0 && seedRows > 0 && W - 2 * reach > 0) {
        SJobBest seeds[kSeedBands];
        for (SJobBest &seed : seeds)
            seed.sum = block.startSum;
        block.seedBest = seeds;
        MP_RunBands(seedGrid, job, seedRows, std::min(kSeedBands, seedRows));
        seedNeighbourhoods(block);
        block.seedBest = nullptr;
    }
    const int threads = std::max(MP_UI_GetThreadCount(), 1);
    for (int wave = 0; wave < kWaves; ++wave) {
        if (MP_UI_GetAbort() != 0)
            return MP_STENCIL_NOMATCH;
        block.rowBegin = (int)((int64_t)wave * H / kWaves);
        block.rowEnd = (int)((int64_t)(wave + 1) * H / kWaves);
        if (rowChunks) {
            const int rowBegin = std::max(block.rowBegin, reach);
            const int rows = std::min(block.rowEnd, H - reach) - rowBegin;
            if (rows > 0) {
                // Small chunks in row order, so that the chunks running side
                // by side are close to where one serial scan would be.
                job.y_begin = rowBegin;
                MP_RunRowChunks(rowChunkWorker(), job, rows, MP_RowChunkSize(rows, threads), threads);
                job.y_begin = 0;
            }
        } else if (block.rowEnd > block.rowBegin) {
            MP_RunInterleavedRows(searchColumns, job, W, kJobs);
        }
        MP_ReportKernelProgress((float)(wave + 1) / (float)kWaves);
    }
    if (MP_UI_GetAbort() != 0)
        return MP_STENCIL_NOMATCH;
    // The keys name each job's candidate; its sample count is scored again.
    if (rowChunks)
        for (int j = 0; j < kJobs; ++j) {
            const uint64_t key = jobKey[j].load(std::memory_order_relaxed);
            if (key == startKey)
                continue;
            const uint32_t position = (uint32_t)key;
            const int x = (int)(position % (uint32_t)W), y = (int)(position / (uint32_t)W);
            int64_t samples = 0;
            best[j] = {candidateSum(block, x, y, kNoLimit, samples), samples, x, y};
        }

    // 7., 8. The job with the smallest mean error; the lower job on ties.
    int chosen = -1;
    float chosenError = 0.0f;
    for (int j = 0; j < kJobs; ++j) {
        if (best[j].samples == 0)
            continue;
        const float error = meanError(best[j].sum, best[j].samples);
        if (chosen < 0 || error < chosenError) {
            chosen = j;
            chosenError = error;
        }
    }
    if (chosen < 0)
        return MP_STENCIL_NOMATCH;
    *sourceX = (float)best[chosen].x / (float)W;
    *sourceY = (float)best[chosen].y / (float)H;

    // 9.
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n",
                    MP_TimerElapsedMs(start), radius[index], chosenError, preset.m_iRings);
    return MP_SUCCESS;
}
