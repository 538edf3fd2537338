#include "engine/runtime/core/MP_ExpLanes.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Simd.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace
{
#if defined(__x86_64__)
// exp(-j / 64) for j = 0 .. 64, from the library, within one unit in the last
// place of a double.
const std::array<double, 65> kExpSixtyFourths = [] {
    std::array<double, 65> table{};
    for (int j = 0; j <= 64; ++j)
        table[j] = std::exp(-j / 64.0);
    return table;
}();

typedef float SExpFloat4 __attribute__((vector_size(16)));
typedef int32_t SExpInt4 __attribute__((vector_size(16)));
typedef double SExpDouble4 __attribute__((vector_size(32)));
typedef int64_t SExpLong4 __attribute__((vector_size(32)));

// Why the bits are MP_Exp's: for a in 0..1, j = the nearest 64th and r =
// j / 64 - a (exact in double: a has 24 significant bits, j / 64 seven, and
// |r| <= 1/128), exp(-a) = exp(-j / 64) x exp(r). The Taylor polynomial of
// degree 6 leaves exp(r) within 2^-58 relatively, its Horner steps within
// about one unit of a double; with the table's unit and the product's half,
// the result y lies within 3 units of the exact value, as the library's does
// within one. Both round to the same float unless a boundary between two
// floats (a double whose 29 bits below a float's precision read 2^28) lies
// between them; a y within 64 units of such a boundary sends its four values
// to MP_Exp. An exhaustive test over every float in 0..1 backs this up.
__attribute__((target("avx2"))) int expNegativeAvx2(const float *a, float *out, int count)
{
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        SExpFloat4 v;
        std::memcpy(&v, a + i, sizeof v);
        const SExpInt4 inside = (v >= 0.0f) & (v <= 1.0f); // false for NaN
        if (_mm_movemask_ps((__m128)inside) != 0xF)
            break;
        const SExpInt4 j = __builtin_convertvector(v * 64.0f + 0.5f, SExpInt4);
        const SExpDouble4 r = __builtin_convertvector(j, SExpDouble4) * (1.0 / 64.0) - __builtin_convertvector(v, SExpDouble4);
        // The masked form: the plain one reads an undefined source register.
        const __m256d all = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
        const SExpDouble4 t =
            (SExpDouble4)_mm256_mask_i32gather_pd(_mm256_setzero_pd(), kExpSixtyFourths.data(), (__m128i)j, all, 8);
        SExpDouble4 p = r * (1.0 / 720.0) + 1.0 / 120.0;
        p = p * r + 1.0 / 24.0;
        p = p * r + 1.0 / 6.0;
        p = p * r + 0.5;
        p = p * r + 1.0;
        p = p * r + 1.0;
        const SExpDouble4 y = t * p;
        SExpLong4 bits;
        std::memcpy(&bits, &y, sizeof bits);
        const SExpLong4 fromBoundary = (bits & ((int64_t{1} << 29) - 1)) - (int64_t{1} << 28);
        const SExpLong4 near = (fromBoundary < 64) & (fromBoundary > -64);
        if (!_mm256_testz_si256((__m256i)near, (__m256i)near))
            break;
        const SExpFloat4 result = __builtin_convertvector(y, SExpFloat4);
        std::memcpy(out + i, &result, sizeof result);
    }
    return i;
}
#endif
} // namespace

void MP_ExpNegativeRun(const float *a, float *out, int count)
{
    int i = 0;
#if defined(__x86_64__)
    while (i < count && MP_UseAvx2()) {
        i += expNegativeAvx2(a + i, out + i, count - i);
        // Four values the polynomial does not take (or the last few).
        for (const int end = i + 4 < count ? i + 4 : count; i < end; ++i)
            out[i] = MP_Exp(-a[i]);
    }
#endif
    for (; i < count; ++i)
        out[i] = MP_Exp(-a[i]);
}
