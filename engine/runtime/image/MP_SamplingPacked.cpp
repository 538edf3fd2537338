// The wrapped five-channel accumulate over packed texels: a column word and a
// corner word per texel hold the twenty bytes a sample reads, and eight
// positions run side by side with AVX2 (their coordinates wrapped, fetched
// with gathers and blended in 32-bit integers), one at a time otherwise. Both
// give the bytes of MP_tex2D8intAccumulateSeemless.
#include "engine/runtime/image/MP_Sampling.h"

#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/image/MP_SamplingAxis.h"

#include <cmath>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

using namespace mp_sampling;

namespace
{
struct SPackedRun
{
    const float *xs, *ys;
    int width, height;
    const uint64_t *columns;
    const uint32_t *corners;
    int *totals;
    size_t stride;
    float farX, farY;
    double inverseX, inverseY;
};

// lerpChannel<6> of the four corner bytes.
inline int packedChannel(int p00, int p01, int p10, int p11, int fx, int fy)
{
    const int left = (p00 * (kOne - fy) + p01 * fy) >> 6;
    const int right = (p10 * (kOne - fy) + p11 * fy) >> 6;
    return (int)(((int64_t)left * (kOne - fx) + (int64_t)right * fx) >> 14);
}

// Position i as MP_tex2D8intAccumulateSeemlessN takes it.
inline void packedSample(const SPackedRun &r, int i)
{
    float x = r.xs[i];
    float y = r.ys[i];
    if (std::fabs(x) > r.farX)
        x = samplingRemainder(x, (float)r.width, r.inverseX);
    if (std::fabs(y) > r.farY)
        y = samplingRemainder(y, (float)r.height, r.inverseY);
    const Axis ax = samplingWrapAxis(x, r.width, r.inverseX);
    const Axis ay = samplingWrapAxis(y, r.height, r.inverseY);
    const size_t t0 = (size_t)ay.i0 * r.width + ax.i0;
    const size_t t1 = (size_t)ay.i0 * r.width + ax.i1;
    const uint64_t left = r.columns[t0], right = r.columns[t1];
    for (int c = 0; c < 4; ++c) {
        const int shift = 8 * c;
        r.totals[c * r.stride + i] +=
            packedChannel((int)((left >> shift) & 0xFF), (int)((left >> (32 + shift)) & 0xFF),
                          (int)((right >> shift) & 0xFF), (int)((right >> (32 + shift)) & 0xFF), ax.f, ay.f);
    }
    const uint32_t q = r.corners[t0];
    r.totals[4 * r.stride + i] +=
        packedChannel((int)(q & 0xFF), (int)((q >> 8) & 0xFF), (int)((q >> 16) & 0xFF), (int)(q >> 24), ax.f, ay.f);
}

#if defined(__x86_64__)
// samplingRemainder for four lanes of |v| < 2^30, in the same double steps.
__attribute__((target("avx2"))) inline __m128 packedRemainder4(__m128 v, __m256d s, __m256d inverse)
{
    const __m256d vd = _mm256_cvtps_pd(v);
    const __m256d q = _mm256_cvtepi32_pd(_mm256_cvttpd_epi32(_mm256_mul_pd(vd, inverse)));
    const __m256d r = _mm256_sub_pd(vd, _mm256_mul_pd(q, s));
    const __m256d zero = _mm256_setzero_pd();
    const __m256d positive = _mm256_cmp_pd(vd, zero, _CMP_GE_OQ);
    // v >= 0: below 0 gains a size, at or above the size loses one; v < 0:
    // above 0 loses a size, at or below minus the size gains one.
    const __m256d plus = _mm256_blendv_pd(_mm256_cmp_pd(r, _mm256_sub_pd(zero, s), _CMP_LE_OQ),
                                          _mm256_cmp_pd(r, zero, _CMP_LT_OQ), positive);
    const __m256d minus = _mm256_blendv_pd(_mm256_cmp_pd(r, zero, _CMP_GT_OQ), _mm256_cmp_pd(r, s, _CMP_GE_OQ),
                                           positive);
    __m256d out = _mm256_blendv_pd(r, _mm256_sub_pd(r, s), minus);
    out = _mm256_blendv_pd(out, _mm256_add_pd(r, s), plus);
    return _mm256_cvtpd_ps(out);
}

struct SPackedAxis8
{
    __m256i i0, i1, f;
};

// samplingWrapAxis for eight lanes of |v| < 2^30. The far-coordinate step
// before it changes nothing there: it reduces only coordinates beyond ten
// sizes, which lie outside the image, and the remainder of a remainder is
// the remainder itself (its quotient truncates to 0), so the wrap reduces
// them to the same value.
__attribute__((target("avx2"))) inline SPackedAxis8 packedWrap8(__m256 v, int size, double inverse)
{
    const __m256 s = _mm256_set1_ps((float)size);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 inside = _mm256_and_ps(_mm256_cmp_ps(v, zero, _CMP_GE_OQ), _mm256_cmp_ps(v, s, _CMP_LT_OQ));
    if (_mm256_movemask_ps(inside) != 0xFF) {
        const __m256d sd = _mm256_set1_pd((double)(float)size);
        const __m256d inv = _mm256_set1_pd(inverse);
        __m256 r = _mm256_set_m128(packedRemainder4(_mm256_extractf128_ps(v, 1), sd, inv),
                                   packedRemainder4(_mm256_castps256_ps128(v), sd, inv));
        r = _mm256_blendv_ps(r, _mm256_add_ps(r, s), _mm256_cmp_ps(r, zero, _CMP_LT_OQ));
        const __m256 valid = _mm256_and_ps(_mm256_cmp_ps(r, zero, _CMP_GE_OQ), _mm256_cmp_ps(r, s, _CMP_LT_OQ));
        r = _mm256_and_ps(r, valid);
        v = _mm256_blendv_ps(r, v, inside);
    }
    SPackedAxis8 a;
    a.i0 = _mm256_cvttps_epi32(v);
    const __m256i next = _mm256_add_epi32(a.i0, _mm256_set1_epi32(1));
    a.i1 = _mm256_and_si256(next, _mm256_cmpgt_epi32(_mm256_set1_epi32(size), next));
    a.f = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(v, _mm256_cvtepi32_ps(a.i0)), _mm256_set1_ps((float)kOne)));
    return a;
}

// The column words of eight texels: the texel's four bytes in `top`, those
// of the one below in `bottom`, in lane order.
__attribute__((target("avx2"))) inline void packedFetch8(const uint64_t *packed, __m256i texel, __m256i &top,
                                                         __m256i &bottom)
{
    // Gathered as lanes 0, 1, 4, 5 and 2, 3, 6, 7, which the dword shuffles
    // below put back in order.
    const __m256i order = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
    const __m256i t = _mm256_permutevar8x32_epi32(texel, order);
    const auto *base = reinterpret_cast<const long long *>(packed);
    const __m256 a = _mm256_castsi256_ps(_mm256_i32gather_epi64(base, _mm256_castsi256_si128(t), 8));
    const __m256 b = _mm256_castsi256_ps(_mm256_i32gather_epi64(base, _mm256_extracti128_si256(t, 1), 8));
    top = _mm256_castps_si256(_mm256_shuffle_ps(a, b, 0x88));
    bottom = _mm256_castps_si256(_mm256_shuffle_ps(a, b, 0xDD));
}

// The vertical step of the five channels between two texel rows: per lane
// (top x (16384 - fy) + bottom x fy) >> 6, as word pairs through madd;
// channel 4's pair (top in the low word) comes ready.
__attribute__((target("avx2"))) inline void packedVertical8(__m256i top, __m256i bottom, __m256i lastPair,
                                                            __m256i weights, __m256i out[5])
{
    const __m256i bytes = _mm256_set1_epi32(0x00FF00FF);
    // Words: channels 0 and 1 of top, then of bottom; channels 2 and 3 alike.
    const __m256i first = _mm256_blend_epi16(top, _mm256_slli_epi32(bottom, 16), 0xAA);
    const __m256i second = _mm256_blend_epi16(_mm256_srli_epi32(top, 16), bottom, 0xAA);
    const __m256i pairs[5] = {_mm256_and_si256(first, bytes), _mm256_and_si256(_mm256_srli_epi32(first, 8), bytes),
                              _mm256_and_si256(second, bytes), _mm256_and_si256(_mm256_srli_epi32(second, 8), bytes),
                              lastPair};
#pragma GCC unroll 5
    for (int c = 0; c < 5; ++c)
        out[c] = _mm256_srli_epi32(_mm256_madd_epi16(pairs[c], weights), 6);
}

// Positions [i, end) in groups of eight; a group with a coordinate of 2^30
// or more (or not a number) goes one position at a time. Returns the first
// position not done.
__attribute__((target("avx2"))) int packedRunAvx2(const SPackedRun &r, int i, int end)
{
    const __m256 limit = _mm256_set1_ps(1073741824.0f);
    const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    const __m256i width = _mm256_set1_epi32(r.width);
    const __m256i one = _mm256_set1_epi32(kOne);
    for (; i + 8 <= end; i += 8) {
        const __m256 x = _mm256_loadu_ps(r.xs + i);
        const __m256 y = _mm256_loadu_ps(r.ys + i);
        const __m256 near = _mm256_and_ps(_mm256_cmp_ps(_mm256_and_ps(x, magnitude), limit, _CMP_LT_OQ),
                                          _mm256_cmp_ps(_mm256_and_ps(y, magnitude), limit, _CMP_LT_OQ));
        if (_mm256_movemask_ps(near) != 0xFF) {
            for (int k = i; k < i + 8; ++k)
                packedSample(r, k);
            continue;
        }
        const SPackedAxis8 ax = packedWrap8(x, r.width, r.inverseX);
        const SPackedAxis8 ay = packedWrap8(y, r.height, r.inverseY);
        const __m256i row = _mm256_mullo_epi32(ay.i0, width);
        const __m256i t0 = _mm256_add_epi32(row, ax.i0);
        __m256i p00, p01, p10, p11;
        packedFetch8(r.columns, t0, p00, p01);
        packedFetch8(r.columns, _mm256_add_epi32(row, ax.i1), p10, p11);
        // Channel 4 of the four corners, bytes 00 01 10 11: the left and the
        // right word pair.
        const __m256i q = _mm256_i32gather_epi32(reinterpret_cast<const int *>(r.corners), t0, 4);
        const __m256i lastLeft = _mm256_or_si256(_mm256_and_si256(q, _mm256_set1_epi32(0xFF)),
                                                 _mm256_and_si256(_mm256_slli_epi32(q, 8), _mm256_set1_epi32(0xFF0000)));
        const __m256i lastRight =
            _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(q, 16), _mm256_set1_epi32(0xFF)),
                            _mm256_and_si256(_mm256_srli_epi32(q, 8), _mm256_set1_epi32(0xFF0000)));
        const __m256i wy = _mm256_or_si256(_mm256_sub_epi32(one, ay.f), _mm256_slli_epi32(ay.f, 16));
        __m256i left[5], right[5];
        packedVertical8(p00, p01, lastLeft, wy, left);
        packedVertical8(p10, p11, lastRight, wy, right);
        // Both products stay below 65280 x 16384 < 2^31 and never negative.
        const __m256i wx = _mm256_sub_epi32(one, ax.f);
#pragma GCC unroll 5
        for (int c = 0; c < 5; ++c) {
            const __m256i v = _mm256_srli_epi32(
                _mm256_add_epi32(_mm256_mullo_epi32(left[c], wx), _mm256_mullo_epi32(right[c], ax.f)), 14);
            int *t = r.totals + c * r.stride + i;
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(t),
                                _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(t)), v));
        }
    }
    return i;
}
#endif
} // namespace

void MP_PackSeemlessTexels(const uint8_t *imageA, const uint8_t *imageB, int width, int height, int firstRow,
                           int endRow, uint64_t *columns, uint32_t *corners)
{
    // A channels 0-2 and B channel 0 of texel t; B channel 2 alone.
    auto word = [&](size_t t) {
        const uint8_t *a = imageA + 3 * t;
        return (uint32_t)a[0] | (uint32_t)a[1] << 8 | (uint32_t)a[2] << 16 | (uint32_t)imageB[3 * t] << 24;
    };
    auto last = [&](size_t t) { return (uint32_t)imageB[3 * t + 2]; };
    for (int y = firstRow; y < endRow; ++y) {
        const size_t row = (size_t)y * width;
        const size_t below = (size_t)(y + 1 < height ? y + 1 : 0) * width;
        for (int x = 0; x < width; ++x) {
            const int right = x + 1 < width ? x + 1 : 0;
            columns[row + x] = (uint64_t)word(row + x) | (uint64_t)word(below + x) << 32;
            corners[row + x] = last(row + x) | last(below + x) << 8 | last(row + right) << 16 |
                               last(below + right) << 24;
        }
    }
}

void MP_tex2D8intAccumulateSeemlessPacked(const float *xs, const float *ys, int count, int width, int height,
                                          const uint64_t *columns, const uint32_t *corners, int *totals,
                                          size_t stride)
{
    const SPackedRun r{xs,       ys,      width,  height, columns, corners, totals, stride, 10.0f * (float)width,
                       10.0f * (float)height, 1.0 / (double)width, 1.0 / (double)height};
    int i = 0;
#if defined(__x86_64__)
    if (MP_UseAvx2())
        i = packedRunAvx2(r, i, count);
#endif
    for (; i < count; ++i)
        packedSample(r, i);
}
