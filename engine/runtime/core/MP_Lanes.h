// Four-lane vectors for band jobs that work on four neighbouring pixels at
// once. Every lane performs exactly the single-precision operations that a
// pixel-by-pixel loop would, in the same order, so the results are
// bit-identical to the scalar code: the lanes only let the processor run four
// pixels' dependency chains side by side. 16-byte vectors map onto SSE2, which
// every x86-64 processor has (GCC/Clang vector extensions, no -march needed).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

typedef float MP_Float4 __attribute__((vector_size(16)));
typedef int32_t MP_Int4 __attribute__((vector_size(16)));
typedef uint16_t MP_U16x4 __attribute__((vector_size(8)));

// Lane numbers 0, 1, 2, 3.
inline MP_Int4 MP_LaneIndex4()
{
    return MP_Int4{0, 1, 2, 3};
}

// Four consecutive 16-bit samples (no alignment needed).
inline MP_Int4 MP_LoadU16x4(const uint16_t *p)
{
    MP_U16x4 v;
    std::memcpy(&v, p, sizeof v);
    return __builtin_convertvector(v, MP_Int4);
}

inline MP_Float4 MP_ToFloat4(MP_Int4 v)
{
    return __builtin_convertvector(v, MP_Float4);
}

// table[index[lane]] per lane.
inline MP_Float4 MP_Gather4(const float *table, MP_Int4 index)
{
    return MP_Float4{table[index[0]], table[index[1]], table[index[2]], table[index[3]]};
}
inline MP_Int4 MP_Gather4(const uint16_t *table, MP_Int4 index)
{
    return MP_Int4{table[index[0]], table[index[1]], table[index[2]], table[index[3]]};
}
inline MP_Int4 MP_Gather4(const int32_t *table, MP_Int4 index)
{
    return MP_Int4{table[index[0]], table[index[1]], table[index[2]], table[index[3]]};
}

inline MP_Int4 MP_Abs4(MP_Int4 v)
{
    return v < 0 ? -v : v;
}

// Per lane: mask (all bits set, as comparisons give) ? a : b.
inline MP_Float4 MP_Select4(MP_Int4 mask, MP_Float4 a, MP_Float4 b)
{
    return mask ? a : b;
}
inline MP_Int4 MP_Select4(MP_Int4 mask, MP_Int4 a, MP_Int4 b)
{
    return mask ? a : b;
}

// Correctly rounded square root per lane, as sqrtf.
inline MP_Float4 MP_Sqrt4(MP_Float4 v)
{
#if defined(__SSE2__)
    return (MP_Float4)_mm_sqrt_ps((__m128)v);
#else
    return MP_Float4{sqrtf(v[0]), sqrtf(v[1]), sqrtf(v[2]), sqrtf(v[3])};
#endif
}

inline MP_Int4 MP_Clamp4(MP_Int4 v, int lo, int hi)
{
    v = v < lo ? MP_Int4{} + lo : v;
    return v > hi ? MP_Int4{} + hi : v;
}

// Four consecutive RGB16 pixels (12 samples from p) as three channel vectors.
inline void MP_LoadRGB16x4(const uint16_t *p, MP_Float4 &r, MP_Float4 &g, MP_Float4 &b)
{
    typedef uint16_t U16x8 __attribute__((vector_size(16)));
    U16x8 first; // r0 g0 b0 r1 g1 b1 r2 g2
    MP_U16x4 last; // b2 r3 g3 b3
    std::memcpy(&first, p, sizeof first);
    std::memcpy(&last, p + 8, sizeof last);
    const MP_Float4 v0 = MP_ToFloat4(__builtin_convertvector(__builtin_shufflevector(first, first, 0, 1, 2, 3), MP_Int4));
    const MP_Float4 v1 = MP_ToFloat4(__builtin_convertvector(__builtin_shufflevector(first, first, 4, 5, 6, 7), MP_Int4));
    const MP_Float4 v2 = MP_ToFloat4(__builtin_convertvector(last, MP_Int4));
    r = __builtin_shufflevector(__builtin_shufflevector(v0, v1, 0, 3, 6, 7), v2, 0, 1, 2, 5);
    g = __builtin_shufflevector(__builtin_shufflevector(v0, v1, 1, 4, 7, 7), v2, 0, 1, 2, 6);
    b = __builtin_shufflevector(__builtin_shufflevector(v0, v1, 2, 5, 5, 5), v2, 0, 1, 4, 7);
}
