// Colour space conversion: two 3 x 3 matrices in fixed point, RGB to XYZ
// (row 3) and XYZ to the target RGB (row 4), applied to every pixel and
// clamped. The RAW import converts its freshly loaded image in place with it.
// Rows: 3 first matrix, 4 second matrix, nine coefficients each, row by row.
#include "engine/kernels/blur/BlurKernels.h"

#include "engine/kernels/common/MP_ChunkedPasses.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <cmath>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace
{
constexpr int kFirstMatrixRow = 3;
constexpr int kSecondMatrixRow = 4;

struct ConversionBlock : MP_FrameBlock
{
    int64_t first[9] = {};  // trunc(1024 * M1)
    int64_t second[9] = {}; // trunc(1024 * M2)
};

// trunc(1024 * m). Matrices in use stay below 3.2; a damaged record's
// coefficients are held to +-1024 (NaN as 0) so the conversion is defined.
int64_t fixedCoefficient(float m)
{
    const float v = m * 1024.0f;
    return v > -1048576.0f ? (v < 1048576.0f ? (int64_t)v : 1048576) : (std::isnan(v) ? 0 : -1048576);
}

// The sums are 64 bits wide: 32 would wrap beyond 2^31 (three times the
// identity on white already reaches 2.4e9 in the second product). This is
// the general form, for coefficients of 8 and more.
void wideRows(const ConversionBlock &b, int yBegin, int yEnd)
{
    const int64_t *c = b.first, *d = b.second;
    for (int y = yBegin; y < yEnd; ++y) {
        const uint16_t *in = b.source + (size_t)y * (size_t)b.width * 3;
        uint16_t *out = b.target + (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            // The whole pixel is read before it is written: exact in place.
            const int64_t r = in[3 * x], g = in[3 * x + 1], bl = in[3 * x + 2];
            const int64_t X = (c[0] * r + c[1] * g + c[2] * bl) >> 8;
            const int64_t Y = (c[3] * r + c[4] * g + c[5] * bl) >> 8;
            const int64_t Z = (c[6] * r + c[7] * g + c[8] * bl) >> 8;
            for (int ch = 0; ch < 3; ++ch) {
                const int64_t v = (d[3 * ch] * X + d[3 * ch + 1] * Y + d[3 * ch + 2] * Z) >> 12;
                out[3 * x + ch] = (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
        }
    }
}

// The same result in 32-bit lanes, for coefficients within +-8192 (every
// matrix in use): a first sum stays below 3 * 8192 * 65535 < 2^31, and the
// second product is split at 2^12, X = 4096 Xh + Xl with 0 <= Xl < 4096, so
// that (sum d X) >> 12 = sum d Xh + ((sum d Xl) >> 12) holds exactly with
// every term in 32 bits. A span of pixels is split into planes first, so the
// arithmetic runs as plain loops the compiler vectorises.
constexpr int kNarrowLimit = 8192;
constexpr int kSpan = 64;

__attribute__((always_inline)) inline void narrowRow(const int32_t *__restrict c, const int32_t *__restrict d,
                                                     const uint16_t *in, uint16_t *out, int width)
{
    for (int x0 = 0; x0 < width; x0 += kSpan) {
        const int n = width - x0 < kSpan ? width - x0 : kSpan;
        int32_t r[kSpan], g[kSpan], bl[kSpan], o0[kSpan], o1[kSpan], o2[kSpan];
        // The span is read whole before it is written: exact in place.
        const uint16_t *src = in + 3 * x0;
        for (int i = 0; i < n; ++i) {
            r[i] = src[3 * i];
            g[i] = src[3 * i + 1];
            bl[i] = src[3 * i + 2];
        }
        for (int i = 0; i < n; ++i) {
            const int32_t X = (c[0] * r[i] + c[1] * g[i] + c[2] * bl[i]) >> 8;
            const int32_t Y = (c[3] * r[i] + c[4] * g[i] + c[5] * bl[i]) >> 8;
            const int32_t Z = (c[6] * r[i] + c[7] * g[i] + c[8] * bl[i]) >> 8;
            const int32_t Xh = X >> 12, Yh = Y >> 12, Zh = Z >> 12;
            const int32_t Xl = X & 4095, Yl = Y & 4095, Zl = Z & 4095;
            int32_t v0 = d[0] * Xh + d[1] * Yh + d[2] * Zh + ((d[0] * Xl + d[1] * Yl + d[2] * Zl) >> 12);
            int32_t v1 = d[3] * Xh + d[4] * Yh + d[5] * Zh + ((d[3] * Xl + d[4] * Yl + d[5] * Zl) >> 12);
            int32_t v2 = d[6] * Xh + d[7] * Yh + d[8] * Zh + ((d[6] * Xl + d[7] * Yl + d[8] * Zl) >> 12);
            v0 = v0 < 0 ? 0 : (v0 > 65535 ? 65535 : v0);
            v1 = v1 < 0 ? 0 : (v1 > 65535 ? 65535 : v1);
            v2 = v2 < 0 ? 0 : (v2 > 65535 ? 65535 : v2);
            o0[i] = v0;
            o1[i] = v1;
            o2[i] = v2;
        }
        uint16_t *dst = out + 3 * x0;
        for (int i = 0; i < n; ++i) {
            dst[3 * i] = (uint16_t)o0[i];
            dst[3 * i + 1] = (uint16_t)o1[i];
            dst[3 * i + 2] = (uint16_t)o2[i];
        }
    }
}

void narrowRowsBaseline(const int32_t *c, const int32_t *d, const ConversionBlock &b, int yBegin, int yEnd)
{
    const size_t stride = (size_t)b.width * 3;
    for (int y = yBegin; y < yEnd; ++y)
        narrowRow(c, d, b.source + (size_t)y * stride, b.target + (size_t)y * stride, b.width);
}

#if defined(__x86_64__)
// pshufb mask of 16-bit words: word k of each 128-bit lane takes word
// from[k] of the source lane, or zero for -1.
__attribute__((target("avx2"))) inline __m256i wordShuffle(const int (&from)[8])
{
    alignas(32) int8_t bytes[32];
    for (int k = 0; k < 8; ++k) {
        const int8_t lo = from[k] < 0 ? (int8_t)-128 : (int8_t)(2 * from[k]);
        const int8_t hi = from[k] < 0 ? (int8_t)-128 : (int8_t)(2 * from[k] + 1);
        bytes[2 * k] = bytes[2 * k + 16] = lo;
        bytes[2 * k + 1] = bytes[2 * k + 17] = hi;
    }
    return _mm256_load_si256(reinterpret_cast<const __m256i *>(bytes));
}

inline int32_t wordPair(int32_t low, int32_t high)
{
    return (int32_t)(((uint32_t)low & 0xFFFFu) | ((uint32_t)high << 16));
}

// narrowRow eight pixels at a time with pairwise 16-bit multiply-adds
// instead of 27 32-bit multiplies, same integers throughout:
// - first product: with the samples offset into the signed range, v = v' +
//   32768, sum c v = c0 r' + c1 g' + c2 b' + 32768 (c0 + c1 + c2); the last
//   term is the pair (b', -32768) times (c2, -(c0 + c1 + c2)), every factor
//   within 16 bits for coefficients within +-8192, every partial sum within
//   32 bits (below 1.1e9; the whole sum below 1.7e9 as in narrowRow);
// - second product: X = 4096 Xh + Xl with Xh = S >> 20 (within +-1536) and
//   Xl = X & 4095, the two sums of narrowRow as pairs (Xh, Yh), (Xl, Yl) and
//   (Zh, Zl);
// - the clamp to 0..65535 is the saturation of the 32- to 16-bit pack.
// Each lane of 128 bits holds four pixels: words 0..7 and 4..11 of them are
// read and written as two overlapping halves, so the 24 values of eight
// pixels are read whole before any is written (exact in place).
__attribute__((target("avx2"))) void narrowRowsAvx2(const int32_t *c, const int32_t *d, const ConversionBlock &b,
                                                    int yBegin, int yEnd)
{
    // Words 0..7 of a lane are values 0..7 of its four pixels (first half),
    // words 0..7 of the second half values 4..11.
    const __m256i rgFirst = wordShuffle({0, 1, 3, 4, 6, 7, -1, -1});
    const __m256i rgSecond = wordShuffle({-1, -1, -1, -1, -1, -1, 5, 6});
    const __m256i bFirst = wordShuffle({2, -1, 5, -1, -1, -1, -1, -1});
    const __m256i bSecond = wordShuffle({-1, -1, -1, -1, 4, -1, 7, -1});
    // Packed results: P = [r0 r1 r2 r3 g0 g1 g2 g3], Q = [b0 b1 b2 b3 ...].
    const __m256i outFirstP = wordShuffle({0, 4, -1, 1, 5, -1, 2, 6});
    const __m256i outFirstQ = wordShuffle({-1, -1, 0, -1, -1, 1, -1, -1});
    const __m256i outSecondP = wordShuffle({5, -1, 2, 6, -1, 3, 7, -1});
    const __m256i outSecondQ = wordShuffle({-1, 1, -1, -1, 2, -1, -1, 3});
    const __m256i offset = _mm256_set1_epi16((short)0x8000);
    const __m256i low12 = _mm256_set1_epi32(4095), low16 = _mm256_set1_epi32(0xFFFF);
    __m256i cRG[3], cB[3], dXY[3], dZh[3], dZl[3];
    for (int ch = 0; ch < 3; ++ch) {
        const int32_t *m = c + 3 * ch, *n = d + 3 * ch;
        cRG[ch] = _mm256_set1_epi32(wordPair(m[0], m[1]));
        cB[ch] = _mm256_set1_epi32(wordPair(m[2], -(m[0] + m[1] + m[2])));
        dXY[ch] = _mm256_set1_epi32(wordPair(n[0], n[1]));
        dZh[ch] = _mm256_set1_epi32(wordPair(n[2], 0));
        dZl[ch] = _mm256_set1_epi32(wordPair(0, n[2]));
    }
    const size_t stride = (size_t)b.width * 3;
    for (int y = yBegin; y < yEnd; ++y) {
        const uint16_t *in = b.source + (size_t)y * stride;
        uint16_t *out = b.target + (size_t)y * stride;
        int x = 0;
        for (; x + 8 <= b.width; x += 8) {
            const uint16_t *p = in + 3 * (size_t)x;
            const __m256i first = _mm256_loadu2_m128i(reinterpret_cast<const __m128i *>(p + 12),
                                                      reinterpret_cast<const __m128i *>(p));
            const __m256i second = _mm256_loadu2_m128i(reinterpret_cast<const __m128i *>(p + 16),
                                                       reinterpret_cast<const __m128i *>(p + 4));
            const __m256i rg = _mm256_xor_si256(
                _mm256_or_si256(_mm256_shuffle_epi8(first, rgFirst), _mm256_shuffle_epi8(second, rgSecond)), offset);
            const __m256i bk = _mm256_xor_si256(
                _mm256_or_si256(_mm256_shuffle_epi8(first, bFirst), _mm256_shuffle_epi8(second, bSecond)), offset);
            // The channel loops unrolled: left as loops, the compiler keeps
            // hi, lo and v (and the coefficients) on the stack and the row ran
            // at a third of a copy's speed.
            __m256i hi[3], lo[3];
#pragma GCC unroll 3
            for (int ch = 0; ch < 3; ++ch) {
                const __m256i s = _mm256_add_epi32(_mm256_madd_epi16(rg, cRG[ch]), _mm256_madd_epi16(bk, cB[ch]));
                hi[ch] = _mm256_srai_epi32(s, 20);
                lo[ch] = _mm256_and_si256(_mm256_srai_epi32(s, 8), low12);
            }
            const __m256i hXY = _mm256_or_si256(_mm256_and_si256(hi[0], low16), _mm256_slli_epi32(hi[1], 16));
            const __m256i lXY = _mm256_or_si256(lo[0], _mm256_slli_epi32(lo[1], 16));
            const __m256i z = _mm256_or_si256(_mm256_and_si256(hi[2], low16), _mm256_slli_epi32(lo[2], 16));
            __m256i v[3];
#pragma GCC unroll 3
            for (int ch = 0; ch < 3; ++ch) {
                const __m256i sumH = _mm256_add_epi32(_mm256_madd_epi16(hXY, dXY[ch]), _mm256_madd_epi16(z, dZh[ch]));
                const __m256i sumL = _mm256_add_epi32(_mm256_madd_epi16(lXY, dXY[ch]), _mm256_madd_epi16(z, dZl[ch]));
                v[ch] = _mm256_add_epi32(sumH, _mm256_srai_epi32(sumL, 12));
            }
            const __m256i pk = _mm256_packus_epi32(v[0], v[1]);
            const __m256i qk = _mm256_packus_epi32(v[2], v[2]);
            const __m256i o1 = _mm256_or_si256(_mm256_shuffle_epi8(pk, outFirstP), _mm256_shuffle_epi8(qk, outFirstQ));
            const __m256i o2 =
                _mm256_or_si256(_mm256_shuffle_epi8(pk, outSecondP), _mm256_shuffle_epi8(qk, outSecondQ));
            uint16_t *o = out + 3 * (size_t)x;
            _mm256_storeu2_m128i(reinterpret_cast<__m128i *>(o + 12), reinterpret_cast<__m128i *>(o), o1);
            _mm256_storeu2_m128i(reinterpret_cast<__m128i *>(o + 16), reinterpret_cast<__m128i *>(o + 4), o2);
        }
        if (x < b.width)
            narrowRow(c, d, in + 3 * (size_t)x, out + 3 * (size_t)x, b.width - x);
    }
}

// narrowRowsAvx2 sixteen pixels at a time, the same integers in the same
// order. The 48 words of sixteen pixels are two loads, and word permutes
// across the whole register take the place of the per-lane shuffles and
// overlapping halves: pixel i sits in 32-bit lane i throughout. The pack
// still works per 128-bit lane (words r, g of four pixels, then b), which
// the output permutes undo.
// GCC 12's AVX-512 header seeds its shifts and inserts with a deliberately
// uninitialised register, which -Wmaybe-uninitialized reports once inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
__attribute__((target("avx2,avx512f,avx512bw"))) void narrowRowsAvx512(const int32_t *c, const int32_t *d,
                                                                       const ConversionBlock &b, int yBegin, int yEnd)
{
    // Index k of a two-source word permute takes word k of the first source
    // below 32 and word k - 32 of the second above; the second load starts
    // at word 32, so an index is the word's place among the 48.
    alignas(64) int16_t rgIdx[32], bIdx[32], outLow[32], outHigh[32];
    for (int i = 0; i < 16; ++i) {
        rgIdx[2 * i] = (int16_t)(3 * i);
        rgIdx[2 * i + 1] = (int16_t)(3 * i + 1);
        bIdx[2 * i] = (int16_t)(3 * i + 2);
        bIdx[2 * i + 1] = 0; // zeroed by the mask
    }
    // Packed results: pk holds r then g of pixels 4L..4L+3 in lane L, qk b.
    for (int w = 0; w < 48; ++w) {
        const int i = w / 3, ch = w % 3;
        const int place = 8 * (i / 4) + i % 4 + (ch == 1 ? 4 : 0);
        const int16_t idx = (int16_t)(ch == 2 ? 32 + place : place);
        (w < 32 ? outLow[w] : outHigh[w - 32]) = idx;
    }
    for (int w = 16; w < 32; ++w)
        outHigh[w] = 0;
    const __m512i rgPick = _mm512_load_si512(rgIdx), bPick = _mm512_load_si512(bIdx);
    const __m512i outLowPick = _mm512_load_si512(outLow), outHighPick = _mm512_load_si512(outHigh);
    const __mmask32 evenWords = 0x55555555u, oddWords = 0xAAAAAAAAu;
    const __m512i offset = _mm512_set1_epi16((short)0x8000);
    const __m512i low12 = _mm512_set1_epi32(4095);
    __m512i cRG[3], cB[3], dXY[3], dZh[3], dZl[3];
    for (int ch = 0; ch < 3; ++ch) {
        const int32_t *m = c + 3 * ch, *n = d + 3 * ch;
        cRG[ch] = _mm512_set1_epi32(wordPair(m[0], m[1]));
        cB[ch] = _mm512_set1_epi32(wordPair(m[2], -(m[0] + m[1] + m[2])));
        dXY[ch] = _mm512_set1_epi32(wordPair(n[0], n[1]));
        dZh[ch] = _mm512_set1_epi32(wordPair(n[2], 0));
        dZl[ch] = _mm512_set1_epi32(wordPair(0, n[2]));
    }
    const size_t stride = (size_t)b.width * 3;
    for (int y = yBegin; y < yEnd; ++y) {
        const uint16_t *in = b.source + (size_t)y * stride;
        uint16_t *out = b.target + (size_t)y * stride;
        int x = 0;
        for (; x + 16 <= b.width; x += 16) {
            const uint16_t *p = in + 3 * (size_t)x;
            const __m512i first = _mm512_loadu_si512(p);
            const __m512i second = _mm512_zextsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32)));
            const __m512i rg = _mm512_xor_si512(_mm512_permutex2var_epi16(first, rgPick, second), offset);
            const __m512i bk =
                _mm512_xor_si512(_mm512_maskz_permutex2var_epi16(evenWords, first, bPick, second), offset);
            __m512i hi[3], lo[3];
#pragma GCC unroll 3
            for (int ch = 0; ch < 3; ++ch) {
                const __m512i s = _mm512_add_epi32(_mm512_madd_epi16(rg, cRG[ch]), _mm512_madd_epi16(bk, cB[ch]));
                hi[ch] = _mm512_srai_epi32(s, 20);
                lo[ch] = _mm512_and_si512(_mm512_srai_epi32(s, 8), low12);
            }
            // Even words from the first value's low word, odd words from the
            // second's, as the and/shift/or of the AVX2 row.
            const __m512i hXY = _mm512_mask_blend_epi16(oddWords, hi[0], _mm512_slli_epi32(hi[1], 16));
            const __m512i lXY = _mm512_or_si512(lo[0], _mm512_slli_epi32(lo[1], 16));
            const __m512i z = _mm512_mask_blend_epi16(oddWords, hi[2], _mm512_slli_epi32(lo[2], 16));
            __m512i v[3];
#pragma GCC unroll 3
            for (int ch = 0; ch < 3; ++ch) {
                const __m512i sumH = _mm512_add_epi32(_mm512_madd_epi16(hXY, dXY[ch]), _mm512_madd_epi16(z, dZh[ch]));
                const __m512i sumL = _mm512_add_epi32(_mm512_madd_epi16(lXY, dXY[ch]), _mm512_madd_epi16(z, dZl[ch]));
                v[ch] = _mm512_add_epi32(sumH, _mm512_srai_epi32(sumL, 12));
            }
            const __m512i pk = _mm512_packus_epi32(v[0], v[1]);
            const __m512i qk = _mm512_packus_epi32(v[2], v[2]);
            uint16_t *o = out + 3 * (size_t)x;
            _mm512_storeu_si512(o, _mm512_permutex2var_epi16(pk, outLowPick, qk));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(o + 32),
                                _mm512_castsi512_si256(_mm512_permutex2var_epi16(pk, outHighPick, qk)));
        }
        if (x < b.width)
            narrowRow(c, d, in + 3 * (size_t)x, out + 3 * (size_t)x, b.width - x);
    }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

bool fitsNarrow(const int64_t *m)
{
    for (int i = 0; i < 9; ++i)
        if (m[i] < -kNarrowLimit || m[i] > kNarrowLimit)
            return false;
    return true;
}

void MP_calcPixelColorSpaceConversion_Rows(MP_Job job)
{
    const ConversionBlock &b = job.blockAs<ConversionBlock>();
    if (!fitsNarrow(b.first) || !fitsNarrow(b.second)) {
        wideRows(b, job.y_begin, job.y_end);
        return;
    }
    int32_t c[9], d[9];
    for (int i = 0; i < 9; ++i) {
        c[i] = (int32_t)b.first[i];
        d[i] = (int32_t)b.second[i];
    }
#if defined(__x86_64__)
    if (MP_UseAvx512()) {
        narrowRowsAvx512(c, d, b, job.y_begin, job.y_end);
        return;
    }
    if (MP_UseAvx2()) {
        narrowRowsAvx2(c, d, b, job.y_begin, job.y_end);
        return;
    }
#endif
    narrowRowsBaseline(c, d, b, job.y_begin, job.y_end);
}
} // namespace

int MP_calcPixelColorSpaceConversion(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                     MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    ConversionBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    for (int i = 0; i < 9; ++i) {
        b.first[i] = fixedCoefficient(params->p[kFirstMatrixRow][i]);
        b.second[i] = fixedCoefficient(params->p[kSecondMatrixRow][i]);
    }
    MP_Job job;
    job.params = params;
    job.block = &b;
    // Pixels are independent: chunks on demand keep every thread busy.
    MP_OpRunChunkedPasses(MP_calcPixelColorSpaceConversion_Rows, job, height, MP_OpRowPassCount(height),
                          MP_OP_NO_PROGRESS);
    return MP_SUCCESS;
}
