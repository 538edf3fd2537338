// The RGB16 box passes' row kernels in three widths. Narrow windows sum
// their taps straight from the padded row, a vector of channels at a time,
// since a running sum along interleaved pixels is one chain of dependent
// additions per channel; wide windows keep that running sum, written in
// blocks and scaled a vector at a time. The scale's 32 x 32 -> 64-bit
// products are taken for even and odd lanes apart, as the processor offers
// them.
#include "engine/runtime/blur/MP_BoxBlurRGB16Rows.h"

#include "engine/runtime/core/MP_Simd.h"

#if defined(__x86_64__) && !defined(__clang__)
#include <immintrin.h>
#define MP_BOX_ROWS_WIDE 1
#endif

namespace
{

// Window sums along the padded row, one running sum per channel held in a
// register, the window moving a pixel per step; handed out in blocks (whole
// pixels) that the caller scales. Each step adds the entering pixel before it
// writes and removes the leaving one after, so no read goes past the row.
class RunningSums
{
public:
    RunningSums(const uint32_t *padded, int r) : m_p(padded), m_enter(padded + 6 * (size_t)r)
    {
        for (size_t t = 0; t < 6 * (size_t)r; t += 3) {
            m_s0 += padded[t];
            m_s1 += padded[t + 1];
            m_s2 += padded[t + 2];
        }
    }

    // The sums of elements e0 .. e0 + count - 1, where e0 is where the last
    // block ended.
    void next(uint32_t *sums, size_t e0, size_t count)
    {
        const uint32_t *enter = m_enter + e0, *leave = m_p + e0;
        uint32_t s0 = m_s0, s1 = m_s1, s2 = m_s2;
        for (size_t e = 0; e < count; e += 3) {
            s0 += enter[e];
            s1 += enter[e + 1];
            s2 += enter[e + 2];
            sums[e] = s0;
            sums[e + 1] = s1;
            sums[e + 2] = s2;
            s0 -= leave[e];
            s1 -= leave[e + 1];
            s2 -= leave[e + 2];
        }
        m_s0 = s0;
        m_s1 = s1;
        m_s2 = s2;
    }

private:
    const uint32_t *m_p;
    const uint32_t *m_enter;
    uint32_t m_s0 = 0, m_s1 = 0, m_s2 = 0;
};

// Elements of a block of running sums: a multiple of 3, so that every block
// starts at channel 0, and small enough to stay in the first-level cache.
constexpr size_t kSumsBlock = 768;

// ---------------------------------------------------------------------------
// Baseline.

void horizontalBase(const uint32_t *padded, uint16_t *out, size_t count, int r, uint32_t k)
{
    uint32_t sums[kSumsBlock];
    RunningSums running(padded, r);
    for (size_t e0 = 0; e0 < count; e0 += kSumsBlock) {
        const size_t n = count - e0 < kSumsBlock ? count - e0 : kSumsBlock;
        running.next(sums, e0, n);
        for (size_t e = 0; e < n; ++e)
            out[e0 + e] = (uint16_t)MP_BoxRGB16Normalise(k, sums[e]);
    }
}

template <class Out>
void verticalBase(uint32_t *acc, const uint16_t *enter, const uint16_t *leave, Out *out, size_t count, uint32_t k)
{
    for (size_t e = 0; e < count; ++e) {
        const uint32_t s = acc[e] + enter[e] - leave[e];
        acc[e] = s;
        out[e] = (Out)MP_BoxRGB16Normalise(k, s);
    }
}

void widenBase(const uint16_t *in, uint32_t *out, size_t count)
{
    for (size_t e = 0; e < count; ++e)
        out[e] = in[e];
}

template <class Out> void scaleBase(const uint32_t *sums, Out *out, size_t count, uint32_t k)
{
    for (size_t e = 0; e < count; ++e)
        out[e] = (Out)MP_BoxRGB16Normalise(k, sums[e]);
}

const MP_BoxRGB16RowKernels kBase = {horizontalBase, verticalBase<uint16_t>, verticalBase<uint32_t>, widenBase,
                                     scaleBase<uint16_t>, scaleBase<uint32_t>};

#if MP_BOX_ROWS_WIDE
// ---------------------------------------------------------------------------
// AVX2: eight 32-bit lanes.

#define MP_AVX2 __attribute__((target("avx2"), always_inline)) inline

// min(65535, (k x s) >> 24) per lane; k broadcast. The odd lanes' product is
// shifted up by 8 so that its high half holds the result.
MP_AVX2 __m256i scale8(__m256i s, __m256i k)
{
    const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(s, k), 24);
    const __m256i odd = _mm256_slli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(s, 32), k), 8);
    return _mm256_blend_epi32(even, odd, 0xAA);
}

// Two vectors of scaled values (below 2^17) to sixteen words; the signed
// saturation of the pack is the cap at 65535.
MP_AVX2 void store16(uint16_t *out, __m256i a, __m256i b)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out), _mm256_permute4x64_epi64(_mm256_packus_epi32(a, b), 0xD8));
}

MP_AVX2 void store32(uint32_t *out, __m256i a, __m256i b)
{
    const __m256i cap = _mm256_set1_epi32(65535);
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out), _mm256_min_epu32(a, cap));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + 8), _mm256_min_epu32(b, cap));
}

MP_AVX2 void store(uint16_t *out, __m256i a, __m256i b)
{
    store16(out, a, b);
}

MP_AVX2 void store(uint32_t *out, __m256i a, __m256i b)
{
    store32(out, a, b);
}

MP_AVX2 __m256i load8(const uint32_t *p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
}

MP_AVX2 __m256i widen8(const uint16_t *p)
{
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)));
}

// Taps First .. First + Count - 1 (three elements apart) added as a balanced
// tree: a chain of 2r dependent additions would hold up the loop.
template <int First, int Count> MP_AVX2 __m256i taps8(const uint32_t *p)
{
    if constexpr (Count == 1)
        return load8(p + 3 * First);
    else
        return _mm256_add_epi32(taps8<First, Count / 2>(p), taps8<First + Count / 2, Count - Count / 2>(p));
}

template <int R>
__attribute__((target("avx2"))) void horizontalTaps8(const uint32_t *padded, uint16_t *out, size_t count, uint32_t k)
{
    const __m256i kv = _mm256_set1_epi32((int)k);
    size_t e = 0;
    for (; e + 16 <= count; e += 16)
        store16(out + e, scale8(taps8<0, 2 * R + 1>(padded + e), kv),
                scale8(taps8<0, 2 * R + 1>(padded + e + 8), kv));
    for (; e < count; ++e) {
        uint32_t s = 0;
        for (int t = 0; t <= 2 * R; ++t)
            s += padded[e + 3 * t];
        out[e] = (uint16_t)MP_BoxRGB16Normalise(k, s);
    }
}

template <class Out>
__attribute__((target("avx2"))) void scale8Row(const uint32_t *sums, Out *out, size_t count, uint32_t k)
{
    const __m256i kv = _mm256_set1_epi32((int)k);
    size_t e = 0;
    for (; e + 16 <= count; e += 16)
        store(out + e, scale8(load8(sums + e), kv), scale8(load8(sums + e + 8), kv));
    for (; e < count; ++e)
        out[e] = (Out)MP_BoxRGB16Normalise(k, sums[e]);
}

__attribute__((target("avx2"))) void horizontalAvx2(const uint32_t *padded, uint16_t *out, size_t count, int r,
                                                    uint32_t k)
{
    // Windows up to radius 8 tap by tap; wider ones keep the running sum,
    // whose cost does not grow with the window.
    switch (r) {
    case 0: horizontalTaps8<0>(padded, out, count, k); return;
    case 1: horizontalTaps8<1>(padded, out, count, k); return;
    case 2: horizontalTaps8<2>(padded, out, count, k); return;
    case 3: horizontalTaps8<3>(padded, out, count, k); return;
    case 4: horizontalTaps8<4>(padded, out, count, k); return;
    case 5: horizontalTaps8<5>(padded, out, count, k); return;
    case 6: horizontalTaps8<6>(padded, out, count, k); return;
    case 7: horizontalTaps8<7>(padded, out, count, k); return;
    case 8: horizontalTaps8<8>(padded, out, count, k); return;
    default: break;
    }
    uint32_t sums[kSumsBlock];
    RunningSums running(padded, r);
    for (size_t e0 = 0; e0 < count; e0 += kSumsBlock) {
        const size_t n = count - e0 < kSumsBlock ? count - e0 : kSumsBlock;
        running.next(sums, e0, n);
        scale8Row(sums, out + e0, n, k);
    }
}

template <class Out>
__attribute__((target("avx2"))) void vertical8(uint32_t *acc, const uint16_t *enter, const uint16_t *leave, Out *out,
                                               size_t count, uint32_t k)
{
    const __m256i kv = _mm256_set1_epi32((int)k);
    size_t e = 0;
    for (; e + 16 <= count; e += 16) {
        const __m256i a = _mm256_sub_epi32(_mm256_add_epi32(load8(acc + e), widen8(enter + e)), widen8(leave + e));
        const __m256i b =
            _mm256_sub_epi32(_mm256_add_epi32(load8(acc + e + 8), widen8(enter + e + 8)), widen8(leave + e + 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(acc + e), a);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(acc + e + 8), b);
        store(out + e, scale8(a, kv), scale8(b, kv));
    }
    verticalBase(acc + e, enter + e, leave + e, out + e, count - e, k);
}

__attribute__((target("avx2"))) void widen8Row(const uint16_t *in, uint32_t *out, size_t count)
{
    size_t e = 0;
    for (; e + 8 <= count; e += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + e), widen8(in + e));
    widenBase(in + e, out + e, count - e);
}

const MP_BoxRGB16RowKernels kAvx2 = {horizontalAvx2, vertical8<uint16_t>, vertical8<uint32_t>, widen8Row,
                                     scale8Row<uint16_t>, scale8Row<uint32_t>};

// ---------------------------------------------------------------------------
// AVX-512: sixteen 32-bit lanes, the same steps.
// GCC 12's AVX-512 header seeds its shifts and multiplies with a deliberately
// uninitialised register, which -Wmaybe-uninitialized reports once inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#define MP_AVX512 __attribute__((target("avx2,avx512f,avx512bw"), always_inline)) inline

MP_AVX512 __m512i scale16v(__m512i s, __m512i k)
{
    const __m512i even = _mm512_srli_epi64(_mm512_mul_epu32(s, k), 24);
    const __m512i odd = _mm512_slli_epi64(_mm512_mul_epu32(_mm512_srli_epi64(s, 32), k), 8);
    return _mm512_mask_blend_epi32((__mmask16)0xAAAA, even, odd);
}

MP_AVX512 void store(uint16_t *out, __m512i a, __m512i b)
{
    const __m512i order = _mm512_set_epi64(7, 5, 3, 1, 6, 4, 2, 0);
    _mm512_storeu_si512(out, _mm512_permutexvar_epi64(order, _mm512_packus_epi32(a, b)));
}

MP_AVX512 void store(uint32_t *out, __m512i a, __m512i b)
{
    const __m512i cap = _mm512_set1_epi32(65535);
    _mm512_storeu_si512(out, _mm512_min_epu32(a, cap));
    _mm512_storeu_si512(out + 16, _mm512_min_epu32(b, cap));
}

MP_AVX512 __m512i load16(const uint32_t *p)
{
    return _mm512_loadu_si512(p);
}

MP_AVX512 __m512i widen16(const uint16_t *p)
{
    return _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)));
}

template <int First, int Count> MP_AVX512 __m512i taps16(const uint32_t *p)
{
    if constexpr (Count == 1)
        return load16(p + 3 * First);
    else
        return _mm512_add_epi32(taps16<First, Count / 2>(p), taps16<First + Count / 2, Count - Count / 2>(p));
}

template <int R>
__attribute__((target("avx2,avx512f,avx512bw"))) void horizontalTaps16(const uint32_t *padded, uint16_t *out,
                                                                      size_t count, uint32_t k)
{
    const __m512i kv = _mm512_set1_epi32((int)k);
    size_t e = 0;
    for (; e + 32 <= count; e += 32)
        store(out + e, scale16v(taps16<0, 2 * R + 1>(padded + e), kv),
              scale16v(taps16<0, 2 * R + 1>(padded + e + 16), kv));
    horizontalTaps8<R>(padded + e, out + e, count - e, k);
}

template <class Out>
__attribute__((target("avx2,avx512f,avx512bw"))) void scale16Row(const uint32_t *sums, Out *out, size_t count,
                                                                uint32_t k)
{
    const __m512i kv = _mm512_set1_epi32((int)k);
    size_t e = 0;
    for (; e + 32 <= count; e += 32)
        store(out + e, scale16v(load16(sums + e), kv), scale16v(load16(sums + e + 16), kv));
    scale8Row(sums + e, out + e, count - e, k);
}

__attribute__((target("avx2,avx512f,avx512bw"))) void horizontalAvx512(const uint32_t *padded, uint16_t *out,
                                                                      size_t count, int r, uint32_t k)
{
    switch (r) {
    case 0: horizontalTaps16<0>(padded, out, count, k); return;
    case 1: horizontalTaps16<1>(padded, out, count, k); return;
    case 2: horizontalTaps16<2>(padded, out, count, k); return;
    case 3: horizontalTaps16<3>(padded, out, count, k); return;
    case 4: horizontalTaps16<4>(padded, out, count, k); return;
    case 5: horizontalTaps16<5>(padded, out, count, k); return;
    case 6: horizontalTaps16<6>(padded, out, count, k); return;
    case 7: horizontalTaps16<7>(padded, out, count, k); return;
    case 8: horizontalTaps16<8>(padded, out, count, k); return;
    default: break;
    }
    uint32_t sums[kSumsBlock];
    RunningSums running(padded, r);
    for (size_t e0 = 0; e0 < count; e0 += kSumsBlock) {
        const size_t n = count - e0 < kSumsBlock ? count - e0 : kSumsBlock;
        running.next(sums, e0, n);
        scale16Row(sums, out + e0, n, k);
    }
}

template <class Out>
__attribute__((target("avx2,avx512f,avx512bw"))) void vertical16(uint32_t *acc, const uint16_t *enter,
                                                                const uint16_t *leave, Out *out, size_t count,
                                                                uint32_t k)
{
    const __m512i kv = _mm512_set1_epi32((int)k);
    size_t e = 0;
    for (; e + 32 <= count; e += 32) {
        const __m512i a =
            _mm512_sub_epi32(_mm512_add_epi32(load16(acc + e), widen16(enter + e)), widen16(leave + e));
        const __m512i b = _mm512_sub_epi32(_mm512_add_epi32(load16(acc + e + 16), widen16(enter + e + 16)),
                                           widen16(leave + e + 16));
        _mm512_storeu_si512(acc + e, a);
        _mm512_storeu_si512(acc + e + 16, b);
        store(out + e, scale16v(a, kv), scale16v(b, kv));
    }
    vertical8(acc + e, enter + e, leave + e, out + e, count - e, k);
}

__attribute__((target("avx2,avx512f,avx512bw"))) void widen16Row(const uint16_t *in, uint32_t *out, size_t count)
{
    size_t e = 0;
    for (; e + 16 <= count; e += 16)
        _mm512_storeu_si512(out + e, widen16(in + e));
    widen8Row(in + e, out + e, count - e);
}

const MP_BoxRGB16RowKernels kAvx512 = {horizontalAvx512, vertical16<uint16_t>, vertical16<uint32_t>, widen16Row,
                                       scale16Row<uint16_t>, scale16Row<uint32_t>};
#pragma GCC diagnostic pop
#endif

} // namespace

const MP_BoxRGB16RowKernels &MP_BoxRGB16Rows()
{
#if MP_BOX_ROWS_WIDE
    if (MP_UseAvx512())
        return kAvx512;
    if (MP_UseAvx2())
        return kAvx2;
#endif
    return kBase;
}
