// Eight packed triples (RGB pixels, or any three-field records of 32-bit
// values: 24 values in a row) as three AVX2 vectors of one field each, and
// back. Field f of triple k sits at value 3k + f: triples 0-2 lie in the
// first 8 values, 3-5 in the second, 6 and 7 in the third; two blends pick a
// field's values out of the three loads and one permute puts them in triple
// order (and the reverse on the way back). Only for AVX2 paths, which check
// MP_UseAvx2 first.
#pragma once

#if defined(__x86_64__)
#include <immintrin.h>

#include <cstdint>

// The helpers pass 256-bit vectors between inlined AVX2 functions only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

__attribute__((target("avx2"), always_inline)) inline void MP_LoadTriples8(const int32_t *p, __m256i &f0, __m256i &f1,
                                                                           __m256i &f2)
{
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 8));
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 16));
    f0 = _mm256_permutevar8x32_epi32(_mm256_blend_epi32(_mm256_blend_epi32(a, b, 0x92), c, 0x24),
                                     _mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5));
    f1 = _mm256_permutevar8x32_epi32(_mm256_blend_epi32(_mm256_blend_epi32(a, b, 0x24), c, 0x49),
                                     _mm256_setr_epi32(1, 4, 7, 2, 5, 0, 3, 6));
    f2 = _mm256_permutevar8x32_epi32(_mm256_blend_epi32(_mm256_blend_epi32(a, b, 0x49), c, 0x92),
                                     _mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7));
}

__attribute__((target("avx2"), always_inline)) inline void MP_StoreTriples8(__m256i f0, __m256i f1, __m256i f2,
                                                                            int32_t *p)
{
    f0 = _mm256_permutevar8x32_epi32(f0, _mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5));
    f1 = _mm256_permutevar8x32_epi32(f1, _mm256_setr_epi32(5, 0, 3, 6, 1, 4, 7, 2));
    f2 = _mm256_permutevar8x32_epi32(f2, _mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(p), _mm256_blend_epi32(_mm256_blend_epi32(f0, f1, 0x92), f2, 0x24));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(p + 8),
                        _mm256_blend_epi32(_mm256_blend_epi32(f0, f1, 0x24), f2, 0x49));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(p + 16),
                        _mm256_blend_epi32(_mm256_blend_epi32(f0, f1, 0x49), f2, 0x92));
}

#pragma GCC diagnostic pop
#endif
