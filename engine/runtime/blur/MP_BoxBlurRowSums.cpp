// The horizontal half of the RGB16 box blur through prefix sums: one running
// total along the row, extended at both ends by r copies of its edge pixels
// (the clamp), then every window sum as the difference of two totals 2r + 1
// pixels apart. The running window sum costs an add and a subtract per
// channel in one long chain of dependent steps and normalises one value at a
// time; here the chain is one four-lane add per pixel, and the differences
// and their normalisation run on whole lane vectors. The streamed passes'
// row kernels (MP_BoxBlurRGB16Rows.h) give the same windows, but for the wide
// windows this path serves (the ambient light's) they keep that chain and
// were slower here: six ambient passes 736 against 523 ms on one thread.
#include "engine/runtime/blur/MP_BoxBlurPasses.h"

#include "engine/runtime/core/MP_Simd.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace
{
// The totals wrap around modulo 2^32, but a difference of two of them is the
// window sum modulo 2^32, and a window of at most 65537 samples of 65535 sums
// to below 2^32: the exact sum the running window gives, so the same bytes.

// 1. Totals before every pixel of the extended row: entry m (three words at
// sums + 3m) sums its first m pixels. Each entry is stored as four lanes, so
// the spare lane lands where the next entry goes (one word past the last
// entry is room for it).
#if defined(__x86_64__)
__attribute__((always_inline)) inline void rowTotals(const uint16_t *__restrict in, int n, int r,
                                                     uint32_t *__restrict sums)
{
    const __m128i zero = _mm_setzero_si128();
    const uint16_t *lastPixel = in + 3 * (size_t)(n - 1);
    const __m128i first = _mm_setr_epi32(in[0], in[1], in[2], 0);
    const __m128i last = _mm_setr_epi32(lastPixel[0], lastPixel[1], lastPixel[2], 0);
    __m128i total = zero;
    __m128i *entry = reinterpret_cast<__m128i *>(sums);
    const auto put = [&entry](__m128i t) __attribute__((always_inline)) {
        _mm_storeu_si128(entry, t);
        entry = reinterpret_cast<__m128i *>(reinterpret_cast<uint32_t *>(entry) + 3);
    };
    put(total);
    for (int i = 0; i < r; ++i)
        put(total = _mm_add_epi32(total, first));
    // Every pixel but the last read as four values: the fourth lies in the
    // next pixel, where the last one's would lie past the image.
    for (int x = 0; x + 1 < n; ++x) {
        const __m128i p = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(in + 3 * (size_t)x));
        put(total = _mm_add_epi32(total, _mm_unpacklo_epi16(p, zero)));
    }
    for (int i = 0; i <= r; ++i)
        put(total = _mm_add_epi32(total, last));
}
#else
inline void rowTotals(const uint16_t *in, int n, int r, uint32_t *sums)
{
    const uint16_t *lastPixel = in + 3 * (size_t)(n - 1);
    uint32_t total[3] = {};
    uint32_t *entry = sums;
    const auto put = [&](const uint16_t *pixel) {
        for (int c = 0; c < 3; ++c)
            entry[3 + c] = total[c] += pixel[c];
        entry += 3;
    };
    entry[0] = entry[1] = entry[2] = entry[3] = 0;
    for (int i = 0; i < r; ++i)
        put(in);
    for (int x = 0; x + 1 < n; ++x)
        put(in + 3 * (size_t)x);
    for (int i = 0; i <= r; ++i)
        put(lastPixel);
}
#endif

// Fixed blocks of 16 values, which the compiler turns into vector code
// without a cost model guess (as the vertical half's blocks).
constexpr size_t kRowBlock = 16;

void windowBlock(const uint32_t *__restrict ahead, const uint32_t *__restrict behind, uint16_t *__restrict out,
                 const MP_BoxScaleRGB16 &scale)
{
    for (size_t j = 0; j < kRowBlock; ++j)
        out[j] = scale((uint32_t)(ahead[j] - behind[j]));
}

// 2. The window of pixel x: entries x + 2r + 1 and x, value by value.
void rowRGB16(const uint16_t *in, uint16_t *out, int n, int r, uint32_t *sums)
{
    rowTotals(in, n, r, sums);
    const MP_BoxScaleRGB16 scale(r);
    const size_t values = 3 * (size_t)n, span = 3 * (2 * (size_t)r + 1);
    size_t e = 0;
    for (; e + kRowBlock <= values; e += kRowBlock)
        windowBlock(sums + e + span, sums + e, out + e, scale);
    for (; e < values; ++e)
        out[e] = scale((uint32_t)(sums[e + span] - sums[e]));
}

#if defined(__x86_64__)
// The same with eight windows per 256-bit vector: the scale's 32 x 32 ->
// 64-bit products on the even and the odd lanes, each shifted down by 24 into
// its low half; the pack to 16 bits saturates at 65535 as the cap does (the
// shifted values are below 2^17, so never negative).
__attribute__((target("avx2"))) void rowRGB16Avx2(const uint16_t *in, uint16_t *out, int n, int r, uint32_t *sums)
{
    rowTotals(in, n, r, sums);
    const MP_BoxScaleRGB16 scale(r);
    const __m256i k = _mm256_set1_epi64x(scale.k);
    const auto scale8 = [k](__m256i s) __attribute__((always_inline, target("avx2"))) {
        const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(s, k), 24);
        const __m256i odd = _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(s, 32), k), 24);
        return _mm256_blend_epi32(even, _mm256_slli_epi64(odd, 32), 0xAA);
    };
    const size_t values = 3 * (size_t)n, span = 3 * (2 * (size_t)r + 1);
    const auto window = [&](size_t e) __attribute__((always_inline, target("avx2"))) {
        const __m256i ahead = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(sums + e + span));
        const __m256i behind = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(sums + e));
        return scale8(_mm256_sub_epi32(ahead, behind));
    };
    size_t e = 0;
    for (; e + 16 <= values; e += 16) {
        // The pack interleaves the 128-bit halves; the permute puts them back in order.
        const __m256i packed = _mm256_packus_epi32(window(e), window(e + 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + e), _mm256_permute4x64_epi64(packed, 0xD8));
    }
    for (; e < values; ++e)
        out[e] = scale((uint32_t)(sums[e + span] - sums[e]));
}
#endif
} // namespace

size_t MP_BoxRowSumWords(int width)
{
    // n + 2r + 1 entries of three words for r <= n - 1, and the spare lane.
    return width > 0 ? 3 * (3 * (size_t)width) + 1 : 0;
}

void MP_BoxRowRGB16(const uint16_t *in, uint16_t *out, int n, int r, uint32_t *sums)
{
#if defined(__x86_64__)
    if (MP_UseAvx2()) {
        rowRGB16Avx2(in, out, n, r, sums);
        return;
    }
#endif
    rowRGB16(in, out, n, r, sums);
}
