// Region growing without walking every cell in order. A cell that can be
// reached from the centre by steps that each come closer to it along one
// axis (a staircase) is reached in the generation of its city-block
// distance, the least any path can take. Those cells follow row by row,
// outwards from the centre row: a free cell is on a staircase when the cell
// next to it towards the centre row is, or the cell next to it towards the
// centre column in its own row. Each half row (right of the centre column,
// and left of it mirrored) is a row of bits, and the spread along a run of
// free cells is one carry through the run. The other cells the growth
// reaches lie behind some bend; they are grown generation by generation from
// the staircase cells next to them, which are two generations beyond their
// own distance. Every generation's size is then known within a bound, and
// where that bound allows a generation beyond the list cap the caller grows
// in order instead.
#include "engine/masks/MP_BrushWorkspace.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int SweepN = MP_BRUSH_WINDOW;
constexpr int SweepC = MP_BRUSH_CENTRE;
constexpr int kSweepWords = MP_BRUSH_HALF_WORDS;
constexpr int kRightHalf = 0, kLeftHalf = 1;
// Cells of each half: columns C .. N - 1, and C down to 0.
constexpr int kHalfCells[2] = {SweepN - SweepC, SweepC + 1};
static_assert(kSweepWords * 64 >= SweepC + 1 && kSweepWords * 64 >= SweepN - SweepC, "a half row fits its words");

// Bit k of a byte spread to byte k as MP_REGION_REACHED.
struct SSpreadTable
{
    uint64_t v[256];
    constexpr SSpreadTable() : v()
    {
        for (int b = 0; b < 256; ++b)
            for (int k = 0; k < 8; ++k)
                if (b >> k & 1)
                    v[b] |= (uint64_t)MP_REGION_REACHED << (8 * k);
    }
};
constexpr SSpreadTable kSpread;

inline uint64_t loadCells8(const uint8_t *p)
{
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Eight region cells (0 or 1 each, free = 0) to eight bits, free = 1:
// byte k to bit k, or byte k to bit 7 - k.
inline unsigned freeBitsOf(uint64_t cells, bool reversed)
{
    const uint64_t free = (cells ^ 0x0101010101010101ull) & 0x0101010101010101ull;
    return (unsigned)((free * (reversed ? 0x8040201008040201ull : 0x0102040810204080ull)) >> 56);
}

// Takes free cell j into a generation's list; false where the list is full.
inline bool takeResidual(uint8_t *region, int j, int32_t *list, int &count)
{
    if (region[j] != MP_REGION_FREE)
        return true;
    if (count == MP_BRUSH_LIST_SIZE)
        return false;
    region[j] = MP_REGION_REACHED;
    list[count++] = j;
    return true;
}

// a + b over a half row's words.
inline void addWords(const uint64_t *a, const uint64_t *b, uint64_t *sum)
{
    unsigned carry = 0;
    for (int w = 0; w < kSweepWords; ++w) {
        const uint64_t s = a[w] + b[w];
        const unsigned c1 = s < a[w];
        sum[w] = s + carry;
        carry = c1 | (sum[w] < s);
    }
}
} // namespace

void MP_BrushPackFreeRows(int first, int end)
{
    for (int r = first; r < end; ++r) {
        const uint8_t *row = MP_BrushWorkspace.region + (size_t)r * SweepN;
        uint64_t *right = MP_BrushWorkspace.freeBits[r][kRightHalf], *left = MP_BrushWorkspace.freeBits[r][kLeftHalf];
        std::memset(right, 0, kSweepWords * sizeof(uint64_t));
        std::memset(left, 0, kSweepWords * sizeof(uint64_t));
        // Right: bit i is column C + i. Left: bit i is column C - i, so its
        // eight cells load from the column seven further left, reversed.
        int i = 0;
        for (; i + 8 <= kHalfCells[kRightHalf]; i += 8)
            right[i / 64] |= (uint64_t)freeBitsOf(loadCells8(row + SweepC + i), false) << (i % 64);
        for (; i < kHalfCells[kRightHalf]; ++i)
            right[i / 64] |= (uint64_t)(row[SweepC + i] == MP_REGION_FREE) << (i % 64);
        for (i = 0; i + 8 <= kHalfCells[kLeftHalf]; i += 8)
            left[i / 64] |= (uint64_t)freeBitsOf(loadCells8(row + SweepC - i - 7), true) << (i % 64);
        for (; i < kHalfCells[kLeftHalf]; ++i)
            left[i / 64] |= (uint64_t)(row[SweepC - i] == MP_REGION_FREE) << (i % 64);
    }
}

void MP_BrushSweepRow(int r)
{
    uint8_t *row = MP_BrushWorkspace.region + (size_t)r * SweepN;
    for (int half : {kRightHalf, kLeftHalf}) {
        const uint64_t *F = MP_BrushWorkspace.freeBits[r][half];
        uint64_t *M = MP_BrushWorkspace.sweptBits[r][half];
        uint64_t S[kSweepWords], F0[kSweepWords];
        if (r == SweepC) {
            // The growth starts at the centre whatever its edge: there it
            // counts as free.
            std::memcpy(F0, F, sizeof F0);
            F0[0] |= 1;
            F = F0;
            std::memset(S, 0, sizeof S);
            S[0] = 1;
        } else {
            const uint64_t *towards = MP_BrushWorkspace.sweptBits[r < SweepC ? r + 1 : r - 1][half];
            for (int w = 0; w < kSweepWords; ++w)
                S[w] = towards[w] & F[w];
        }
        // The seeds spread outwards through their runs of free cells: adding
        // a seed carries through the rest of its run, and the bits the carry
        // flipped are the run from the seed on (a second seed in the run
        // keeps its own bit).
        uint64_t sum[kSweepWords];
        addWords(F, S, sum);
        for (int w = 0; w < kSweepWords; ++w)
            M[w] = (F[w] & (sum[w] ^ F[w])) | S[w];
        // The swept cells reached in the map, eight at a time (all of them
        // free but the centre, which is set below).
        for (int w = 0; w < kSweepWords; ++w) {
            if (!M[w])
                continue;
            for (int b = 0; b < 8; ++b) {
                const unsigned byte = (unsigned)(M[w] >> (8 * b)) & 0xff;
                if (!byte)
                    continue;
                const int i = w * 64 + 8 * b;
                if (i + 8 <= kHalfCells[half]) {
                    uint8_t *cells = half == kRightHalf ? row + SweepC + i : row + SweepC - i - 7;
                    const uint64_t v =
                        loadCells8(cells) | (half == kRightHalf ? kSpread.v[byte] : __builtin_bswap64(kSpread.v[byte]));
                    std::memcpy(cells, &v, sizeof v);
                } else {
                    for (int k = 0; k < 8 && i + k < kHalfCells[half]; ++k)
                        if (byte >> k & 1)
                            row[half == kRightHalf ? SweepC + i + k : SweepC - i - k] = MP_REGION_REACHED;
                }
            }
        }
    }
    if (r == SweepC)
        row[SweepC] = MP_REGION_REACHED;
}

bool MP_BrushGrowFromSweep(int first, int end)
{
    // The free cells not swept next to swept ones, at their city-block
    // distance + 2: a free neighbour one step nearer the centre along an
    // axis would have swept them.
    int seeds = 0;
    int64_t *seed = MP_BrushWorkspace.seeds;
    const uint64_t none[kSweepWords] = {};
    for (int r = first; r < end; ++r) {
        const int dy = r < SweepC ? SweepC - r : r - SweepC;
        for (int half : {kRightHalf, kLeftHalf}) {
            const uint64_t *F = MP_BrushWorkspace.freeBits[r][half], *M = MP_BrushWorkspace.sweptBits[r][half];
            const uint64_t *up = r > first ? MP_BrushWorkspace.sweptBits[r - 1][half] : none;
            const uint64_t *down = r + 1 < end ? MP_BrushWorkspace.sweptBits[r + 1][half] : none;
            // Column C's neighbour across the centre column is bit 1 of the
            // other half.
            const uint64_t across = MP_BrushWorkspace.sweptBits[r][1 - half][0] >> 1 & 1;
            for (int w = 0; w < kSweepWords; ++w) {
                const uint64_t inward = M[w] << 1 | (w > 0 ? M[w - 1] >> 63 : across);
                const uint64_t outward = M[w] >> 1 | (w + 1 < kSweepWords ? M[w + 1] << 63 : 0);
                uint64_t bits = F[w] & ~M[w] & (up[w] | down[w] | inward | outward);
                if (w == 0 && half == kLeftHalf)
                    bits &= ~(uint64_t)1; // column C belongs to the right half
                for (; bits; bits &= bits - 1) {
                    if (seeds == MP_BRUSH_SEEDS)
                        return false;
                    const int i = w * 64 + __builtin_ctzll(bits);
                    const int c = half == kRightHalf ? SweepC + i : SweepC - i;
                    seed[seeds++] = (int64_t)(dy + i + 2) << 32 | (r * SweepN + c);
                }
            }
        }
    }
    std::sort(seed, seed + seeds);

    // Generation by generation from the seeds, each joining at its own
    // distance. A staircase generation d holds at most the 4d cells at that
    // distance, so a generation here may hold 11311 - 4d cells before the
    // ordered growth could differ.
    uint8_t *region = MP_BrushWorkspace.region;
    int32_t *current = MP_BrushWorkspace.list[0], *next = MP_BrushWorkspace.list[1];
    int count = 0, s = 0;
    for (int64_t d = seeds ? seed[0] >> 32 : 0; count > 0 || s < seeds; ++d) {
        if (count == 0)
            d = std::max(d, seed[s] >> 32);
        for (; s < seeds && seed[s] >> 32 == d; ++s)
            if (!takeResidual(region, (int)(seed[s] & 0xffffffff), current, count))
                return false;
        if (count + (d <= 2 * SweepC ? 4 * d : 0) > MP_BRUSH_LIST_SIZE)
            return false;
        int taken = 0;
        for (int p = 0; p < count; ++p)
            for (int step : {-SweepN, -1, 1, SweepN})
                if (!takeResidual(region, current[p] + step, next, taken))
                    return false;
        std::swap(current, next);
        count = taken;
    }
    return true;
}

void MP_BrushClearGrowth(int first, int end)
{
    uint8_t *const region = MP_BrushWorkspace.region;
    for (uint8_t *cell = region + (size_t)first * SweepN, *last = region + (size_t)end * SweepN; cell < last; ++cell)
        if (*cell == MP_REGION_REACHED)
            *cell = MP_REGION_FREE;
}
