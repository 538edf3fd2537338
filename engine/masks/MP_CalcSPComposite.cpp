// Pastes the slot's picture into the painted area. The picture is zoomed
// (zoom^5, so 0.5..1.5 spans 1/32 to about 7.6), stretched to an aspect,
// scrolled and optionally tiled; each bilinear sample gets contrast (ends
// protected), saturation, the temperature curves and the luminance curve of
// MP_CalcSPCompositeTable, and is blended in by the mask with weights that
// sum to 16383, plainly or through a layer blend method.
#include "engine/masks/MP_SPColourEffects.h"
#include "engine/masks/MP_SPLayerRows.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ExpLanes.h"
#include "engine/runtime/core/MP_LaneTriples.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

// The lane helpers return 256-bit lanes from functions compiled without AVX,
// which GCC notes as an ABI change (at the end of the file, where templates
// are instantiated); they are always inlined into the lane loops, so no call
// between differently compiled functions passes such a value.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace
{
constexpr float kCalcSPCompositeNormalise = 65537.0f / 4294967296.0f; // 0x10001 x 2^-32, just below 1/65535

// The temperature curves of the last call with their exponents, and the
// chained curves built from them. A brush stroke asks for the same
// temperature and luminance at every step, so the curves are built only when
// the exponents change, and the chained curves only when those or the
// luminance curve in MP_SharedIntLut changed: the luminance curve they were
// built from is kept to compare, since another effect may have filled the
// shared table in between. The curves are the composite's own, so a repeated
// call copies nothing and starts no jobs for a brush square's few pixels.
struct SCompositeCurveCache
{
    bool valid;        // curves hold gamma (and identity)
    bool chainedValid; // chained was built from curves and luminance
    bool identity;
    float gamma[3];
    float curves[3][MP_LUT_SIZE];
    int32_t luminance[MP_LUT_SIZE];
    // Channel c's temperature curve followed by the luminance curve, 65536
    // entries per channel: one look-up per channel and pixel instead of two.
    int32_t chained[3 * MP_LUT_SIZE];
};
SCompositeCurveCache g_compositeCurveCache; // zero-filled: not valid

struct CalcSPCompositeCurvesBlock : KernelJobBlock
{
    float gamma[3] = {1.0f, 1.0f, 1.0f};
    bool identity = true;
    bool cached = false; // the cache holds these temperature curves
};

void fillCurves(MP_Job job)
{
    const CalcSPCompositeCurvesBlock &b = job.blockAs<CalcSPCompositeCurvesBlock>();
    SCompositeCurveCache &cache = g_compositeCurveCache;
    for (int c = 0; c < 3; ++c) {
        float *curve = cache.curves[c];
        int32_t *chained = cache.chained + static_cast<size_t>(c) * MP_LUT_SIZE;
        if (!b.cached) {
            for (int i = job.y_begin; i < job.y_end; ++i)
                curve[i] = b.identity ? static_cast<float>(i)
                                      : std::min(std::max(std::pow(static_cast<float>(i) / 65535.0f, b.gamma[c]),
                                                          0.0f),
                                                 1.0f) * 65535.0f;
        }
        for (int i = job.y_begin; i < job.y_end; ++i)
            chained[i] = MP_SharedIntLut[static_cast<int>(curve[i])];
    }
    std::memcpy(cache.luminance + job.y_begin, MP_SharedIntLut + job.y_begin,
                (size_t)(job.y_end - job.y_begin) * sizeof(int32_t));
}

// Exponents of the temperature t (0..1, neutral at 0.35): below cooler
// (red and green up, blue down), above warmer; then balanced so that one
// channel's change is partly taken back from the others.
void temperatureGammas(float t, float gamma[3])
{
    t = std::min(std::max(t, 0.0f), 1.0f);
    float e[3];
    if (t < 0.35f) {
        const float g = 0.35f - t;
        e[0] = 1.0f + g * 0.4f / 0.35f;
        e[1] = 1.0f + g * 0.05f / 0.35f;
        e[2] = 1.0f - g * 0.3f / 0.35f;
    } else {
        const float g = t - 0.35f;
        e[0] = 1.0f - g * 0.7f / 0.65f;
        e[1] = 1.0f - g * 0.12f / 0.65f;
        e[2] = 1.0f + g * 0.6f / 0.65f;
    }
    const float d[3] = {std::fabs(1.0f - e[0]), std::fabs(1.0f - e[1]), std::fabs(1.0f - e[2])};
    gamma[0] = e[0] - (d[1] - d[2]) * 0.5f;
    gamma[1] = e[1] - (d[0] - d[2]) * 0.5f;
    gamma[2] = e[2] - (d[0] - d[1]) * 0.5f;
    for (int c = 0; c < 3; ++c)
        gamma[c] = std::min(std::max(gamma[c], 0.0f), 4.0f);
}

struct CompositeSlot
{
    const uint16_t *image = nullptr;
    int maskWidth = 0, maskHeight = 0;
    float width = 1.0f, height = 1.0f;
    float C = 1.0f, a = 1.0f; // 1 / zoom^5 and the aspect
    float scrollH = 0.0f, scrollV = 0.0f;
    bool tiling = false;
    int strength = 0;
    int contrast = 1024, saturation = 0;
    int method = 0;
};

// Picture coordinates of image row y and image column x. Kept as the one
// expression each, so a column's value is the same whichever row asks.
inline float compositeRowCoordinate(const CompositeSlot &s, int y)
{
    return ((static_cast<float>(y) / s.height - 0.5f) * s.C / s.a + 0.5f - s.scrollV * s.C / s.a * 0.5f) *
           static_cast<float>(s.maskHeight);
}
inline float compositeColumnCoordinate(const CompositeSlot &s, int x)
{
    return ((static_cast<float>(x) / s.width - 0.5f) * s.C * s.a + 0.5f - s.scrollH * s.C * s.a * 0.5f) *
           static_cast<float>(s.maskWidth);
}

// An untiled picture's coordinate inside 0..size-1 (NaN is outside).
inline bool compositeInside(float v, int size) { return v >= 0.0f && v <= static_cast<float>(size - 1); }

// Marks a column whose coordinate misses an untiled picture.
constexpr int32_t kCompositeOutside = -1;

// Contrast of one channel value x (Int: int or lanes). The stretch fades out
// towards black and white, so the ends never clip hard.
template <class Int> __attribute__((always_inline)) inline Int compositeContrastValue(Int x, int contrast)
{
    const Int fromMid = x - 32768;
    const Int h = 1023 - ((32768 - (fromMid < 0 ? -fromMid : fromMid)) >> 5);
    const Int hh = (h * h) >> 10;
    return ((((contrast * fromMid) >> 10) + 32768) * (1023 - hh) + x * (hh + 1)) >> 10;
}

// Saturation of one contrasted channel value v around its pixel's mean mu,
// clamped to the curves' range.
template <class Int>
__attribute__((always_inline)) inline Int compositeSaturationValue(Int v, Int mu, int saturation)
{
    const Int out = v + ((saturation * (v - mu)) >> 10);
    const Int low = out < 0 ? Int{} + 0 : out;
    return 65535 < low ? Int{} + 65535 : low;
}

// Contrast and saturation: rgb becomes the temperature curves' indices.
inline void compositeStretch(int rgb[3], int contrast, int saturation)
{
    for (int c = 0; c < 3; ++c)
        rgb[c] = compositeContrastValue(rgb[c], contrast);
    const int mu = (rgb[0] + rgb[1] + rgb[2]) / 3;
    for (int c = 0; c < 3; ++c)
        rgb[c] = compositeSaturationValue(rgb[c], mu, saturation);
}

// compositeStretch over a run's samples (3 x count channel values), its two
// per-value steps on as many lanes as the processor holds.
template <class Int, int N>
__attribute__((always_inline)) inline int compositeContrastLanes(int *values, int j, int end, int contrast)
{
    for (; j + N <= end; j += N) {
        Int x;
        std::memcpy(&x, values + j, sizeof x);
        x = compositeContrastValue(x, contrast);
        std::memcpy(values + j, &x, sizeof x);
    }
    return j;
}
template <class Int, int N>
__attribute__((always_inline)) inline int compositeSaturationLanes(int *values, const int *means, int j, int end,
                                                                   int saturation)
{
    for (; j + N <= end; j += N) {
        Int v, mu;
        std::memcpy(&v, values + j, sizeof v);
        std::memcpy(&mu, means + j, sizeof mu);
        v = compositeSaturationValue(v, mu, saturation);
        std::memcpy(values + j, &v, sizeof v);
    }
    return j;
}
typedef int32_t SCompositeInt8 __attribute__((vector_size(32)));
// Clang refuses eight-lane vectors handed to the always-inlined per-value
// helpers, which are not compiled for AVX (their four-lane and one-value
// instances must not be); its builds take the four-lane path, same bytes.
#if defined(__x86_64__) && !defined(__clang__)
// compositeStretch and the chained curves' look-up for eight pixels at a
// time: the samples split into one vector per channel, so each pixel's mean
// is one sum and one division. The division runs in double: the correctly
// rounded quotient of any 32-bit sum by 3 truncates to the integer quotient
// (a third or more from the next integer, far beyond the rounding error).
// Returns the pixels done.
__attribute__((target("avx2"))) int compositeStretchCurvesAvx2(int *values, int count, int contrast, int saturation,
                                                              const int32_t *offsets, const int32_t *chained)
{
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        __m256i rgb[3];
        MP_LoadTriples8(values + 3 * k, rgb[0], rgb[1], rgb[2]);
        for (__m256i &v : rgb)
            v = (__m256i)compositeContrastValue((SCompositeInt8)v, contrast);
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(rgb[0], rgb[1]), rgb[2]);
        const __m256d three = _mm256_set1_pd(3.0);
        const __m128i lowMean =
            _mm256_cvttpd_epi32(_mm256_div_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(sum)), three));
        const __m128i highMean =
            _mm256_cvttpd_epi32(_mm256_div_pd(_mm256_cvtepi32_pd(_mm256_extracti128_si256(sum, 1)), three));
        const SCompositeInt8 mu = (SCompositeInt8)_mm256_set_m128i(highMean, lowMean);
        for (__m256i &v : rgb)
            v = (__m256i)compositeSaturationValue((SCompositeInt8)v, mu, saturation);
        MP_StoreTriples8(rgb[0], rgb[1], rgb[2], values + 3 * k);
    }
    // The look-ups in a loop of their own: the curves outgrow the
    // second-level cache, and this short loop keeps many gathers in flight.
    for (int j = 0; j < 3 * k; j += 8) {
        const __m256i index = _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(values + j)),
                                               _mm256_loadu_si256(reinterpret_cast<const __m256i *>(offsets + j)));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(values + j),
                            _mm256_i32gather_epi32(reinterpret_cast<const int *>(chained), index, 4));
    }
    return k;
}
#endif

// `means` receives each pixel's mean once per channel; the stretched values
// then go through the chained curves (see SCompositeCurveCache), value
// j through the curve at offsets[j].
void compositeStretchRun(int *values, int *means, int count, int contrast, int saturation, const int32_t *offsets,
                         const int32_t *chained)
{
    int done = 0;
#if defined(__x86_64__) && !defined(__clang__)
    if (MP_UseAvx2())
        done = compositeStretchCurvesAvx2(values, count, contrast, saturation, offsets, chained);
#endif
    // The rest (all of it without AVX2) in four lanes per step and one value at a time.
    const int end = 3 * count;
    int j = compositeContrastLanes<MP_Int4, 4>(values, 3 * done, end, contrast);
    for (; j < end; ++j)
        values[j] = compositeContrastValue(values[j], contrast);
    for (int k = done; k < count; ++k) {
        const int *rgb = values + 3 * k;
        const int mu = (rgb[0] + rgb[1] + rgb[2]) / 3;
        means[3 * k] = means[3 * k + 1] = means[3 * k + 2] = mu;
    }
    j = compositeSaturationLanes<MP_Int4, 4>(values, means, 3 * done, end, saturation);
    for (; j < end; ++j)
        values[j] = compositeSaturationValue(values[j], means[j], saturation);
    for (j = 3 * done; j < end; ++j)
        values[j] = chained[offsets[j] + values[j]];
}

// Blends that work channel by channel, so a run's painted pixels can be
// blended as one flat array of channel values (base, picture value, the
// pixel's mask weight hi, and for the methods that weigh by a mean the
// pixel's base and picture means repeated for each of its channels), many
// values side by side: Value is the scalar step, Values the same operations
// on N lanes (GCC vector extensions, no fused multiply-add in this build, a
// correctly rounded square root per lane), so every lane gives Value's bits.
struct SCompositeLanes4
{
    static constexpr int N = 4;
    typedef MP_Int4 Int;
    typedef MP_Float4 Float;
};
struct SCompositeLanes8
{
    static constexpr int N = 8;
    typedef int32_t Int __attribute__((vector_size(32)));
    typedef float Float __attribute__((vector_size(32)));
};

// The few operations the methods take beyond arithmetic and comparisons, for
// one value and for lanes, each with the bits of the library function the
// one-pixel path calls.
__attribute__((always_inline)) inline float laneSqrt(float v) { return std::sqrt(v); }
template <class Float> __attribute__((always_inline)) inline Float laneSqrt(Float v)
{
    if constexpr (sizeof(Float) == sizeof(MP_Float4)) {
        return MP_Sqrt4(v);
    } else {
        // Correctly rounded halves; the result is the same as one wide root.
        MP_Float4 half[sizeof(Float) / sizeof(MP_Float4)];
        std::memcpy(half, &v, sizeof half);
        for (MP_Float4 &h : half)
            h = MP_Sqrt4(h);
        std::memcpy(&v, half, sizeof half);
        return v;
    }
}
__attribute__((always_inline)) inline float laneAbs(float v) { return std::fabs(v); }
// The sign bit cleared, as fabsf does (also for -0).
template <class Float> __attribute__((always_inline)) inline Float laneAbs(Float v)
{
    using Int = decltype(v < v);
    Int bits;
    std::memcpy(&bits, &v, sizeof bits);
    bits &= 0x7fffffff;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
// MP_MinF: a when a <= b.
template <class Float> __attribute__((always_inline)) inline Float laneMin(Float a, Float b) { return a <= b ? a : b; }

// Layer blend method M for base c and picture e of one channel, mc and me the
// pixel's channel means (0.333 x the sum), channel 0..2: the expressions of
// MP_calcLayerMethod, in the same order. Float is float or a lane vector.
template <int M, class Float, class Int>
__attribute__((always_inline)) inline Float compositeMethodValue(Float c, Float e, Float mc, Float me, Int channel)
{
    constexpr float kEps = 0.001f;
    const auto mix = [&](Float w) __attribute__((always_inline)) { return w * e + (1.0f - w) * c; };
    const auto vivid = [&]() __attribute__((always_inline)) {
        return c <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * c + kEps) : e / (2.0f * (1.0f - c) + kEps);
    };
    if constexpr (M == 1) return c > e ? c : e;
    else if constexpr (M == 2) return c < e ? c : e;
    else if constexpr (M == 3) return c * e;
    else if constexpr (M == 4) return (c + e) * 0.5f;
    else if constexpr (M == 5) return laneSqrt((c + e) * (c * e) * 0.5f);
    else if constexpr (M == 6) return (e - c) * 2.0f + c;
    else if constexpr (M == 7) return laneAbs(e - c);
    else if constexpr (M == 8) return 1.0f - laneAbs(1.0f - e - c);
    else if constexpr (M == 9) return 1.0f - (1.0f - c) * (1.0f - e);
    else if constexpr (M == 10) return c + e - 2.0f * c * e;
    else if constexpr (M == 11) return c < e ? c * c / (e + kEps) : e * e / (c + kEps);
    else if constexpr (M == 12) {
        const Float f = e > 0.0f ? e : Float{} + 0.0f;
        return c <= 0.5f ? (f - f * f) * (2.0f * c - 1.0f) + f : (laneSqrt(f) - f) * (2.0f * c - 1.0f) + f;
    }
    else if constexpr (M == 13) return c <= 0.5f ? 2.0f * c * e : 1.0f - 2.0f * (1.0f - c) * (1.0f - e);
    else if constexpr (M == 14) return e / (1.0f - c + kEps);
    else if constexpr (M == 15) return 1.0f - (1.0f - e) / (c + kEps);
    else if constexpr (M == 16) return c + e;
    else if constexpr (M == 17) return c + e - 1.0f;
    else if constexpr (M == 18) return 2.0f * c + e - 1.0f;
    else if constexpr (M == 19) return vivid();
    else if constexpr (M == 20) {
        const Float low = 2.0f * c - 1.0f;
        const Float high = 2.0f * c;
        return e < low ? low : (e > high ? high : e);
    }
    else if constexpr (M == 21) return vivid() < 0.5f ? Float{} + 0.0f : Float{} + 1.0f;
    else if constexpr (M == 22) return e * e / (1.0f - c + kEps);
    else if constexpr (M == 23) {
        const Float inv = 1.0f - e;
        return c * c / ((inv > 0.0f ? inv : Float{} + 0.0f) + kEps);
    }
    else if constexpr (M == 24) return (c < e ? c : e) - (c > e ? c : e) + 1.0f;
    else if constexpr (M == 25) return e / (c + kEps);
    else if constexpr (M == 26) return laneSqrt(e * e * e + c * c * c);
    else if constexpr (M == 27) return laneSqrt((e * e + c * c) * 0.5f);
    else if constexpr (M == 28) return e - (me - c) * 0.5f;
    else if constexpr (M == 29) return e + (me - c) * 0.5f;
    else if constexpr (M == 31) return (1.0f - e) * e + c;
    else if constexpr (M == 32) return mix(1.0f - mc);
    else if constexpr (M == 33) return mix(1.0f - laneAbs(0.5f - mc) * 2.0f);
    else if constexpr (M == 34) return mix(mc);
    else if constexpr (M == 37) return channel != 0 ? c : e; // the red channel's effect only
    else if constexpr (M == 38) return channel != 1 ? c : e;
    else if constexpr (M == 39) return channel != 2 ? c : e;
    else if constexpr (M == 40) return channel == 0 ? c : e; // every channel's effect but red's
    else if constexpr (M == 41) return channel == 1 ? c : e;
    else if constexpr (M == 42) return channel == 2 ? c : e;
    else if constexpr (M == 43) return mix((1.0f - mc) * (1.0f - mc));
    else if constexpr (M == 44) return mix(mc * mc);
    else if constexpr (M == 45) return laneMin(c + e, Float{} + 1.0f);
    else if constexpr (M == 46) return laneMin(e * (1.0f - mc) + c, Float{} + 1.0f);
    else if constexpr (M == 47) return laneMin(laneAbs(e - c) + e, Float{} + 1.0f);
    else if constexpr (M == 48 || M == 49 || M == 59) return e; // numbers without a method keep the picture
    else if constexpr (M == 82) return mix(laneSqrt(1.0f - mc));
    else if constexpr (M == 83) return mix(laneSqrt(mc));
    else static_assert(M < 0, "no lanes for this method");
}

// The methods compositeMethodValue covers.
constexpr bool compositeLaneMethod(int m)
{
    return (m >= 1 && m <= 29) || (m >= 31 && m <= 34) || (m >= 37 && m <= 49) || m == 59 || m == 82 || m == 83;
}
// The methods that read the pixel's means.
constexpr bool compositeMeanMethod(int m)
{
    return m == 28 || m == 29 || (m >= 32 && m <= 34) || m == 43 || m == 44 || m == 46 || m == 82 || m == 83;
}

// The run's values, one array per input, value j of pixel j / 3.
struct SCompositeFlat
{
    const int32_t *base = nullptr;
    const int32_t *picture = nullptr;
    const int32_t *hi = nullptr;
    const float *baseMean = nullptr;    // methods that read the means
    const float *pictureMean = nullptr;
    const int32_t *channel = nullptr; // 0, 1, 2, 0, 1, 2, ...
    int32_t *out = nullptr;
};

// The plain blend: the picture over the base by the weight hi of 16383.
struct CompositeFlatPlain
{
    static constexpr bool kMeans = false;
    static constexpr bool kPixels = false;
    static int Value(const SCompositeFlat &f, int j)
    {
        return ((16383 - f.hi[j]) * f.base[j] + f.hi[j] * f.picture[j]) >> 14;
    }
    template <class Lanes>
    static void Values(const typename Lanes::Int &b, const typename Lanes::Int &e, const typename Lanes::Int &h,
                       const typename Lanes::Float &, const typename Lanes::Float &, const typename Lanes::Int &,
                       typename Lanes::Int &out)
    {
        out = ((16383 - h) * b + h * e) >> 14;
    }
};

// Blend method M for one channel as a pixel takes it: MP_calcLayerMethod,
// the result clamped to 0..1, then mixed with the base by the mask weight.
// std::max and std::min become the same comparisons in the lanes, so even a
// NaN takes the same way.
template <int M> struct CompositeFlatMethod
{
    static constexpr bool kMeans = compositeMeanMethod(M);
    static constexpr bool kPixels = false;
    static int Value(const SCompositeFlat &f, int j)
    {
        const int base = f.base[j];
        const float c = base * kCalcSPCompositeNormalise;
        const float e = f.picture[j] / 65535.0f;
        const float mc = kMeans ? f.baseMean[j] : 0.0f;
        const float me = kMeans ? f.pictureMean[j] : 0.0f;
        const float P = compositeMethodValue<M>(c, e, mc, me, f.channel[j]);
        const int blended = static_cast<int>(std::min(std::max(P, 0.0f), 1.0f) * 65535.0f);
        return (f.hi[j] * blended + (16383 - f.hi[j]) * base) >> 14;
    }
    template <class Lanes>
    static void Values(const typename Lanes::Int &b, const typename Lanes::Int &e, const typename Lanes::Int &h,
                       const typename Lanes::Float &mc, const typename Lanes::Float &me,
                       const typename Lanes::Int &channel, typename Lanes::Int &out)
    {
        using Float = typename Lanes::Float;
        using Int = typename Lanes::Int;
        const Float c = __builtin_convertvector(b, Float) * kCalcSPCompositeNormalise;
        const Float ef = __builtin_convertvector(e, Float) / 65535.0f;
        Float P = compositeMethodValue<M>(c, ef, mc, me, channel);
        P = P < 0.0f ? Float{} : P;
        P = 1.0f < P ? Float{} + 1.0f : P;
        const Int blended = __builtin_convertvector(P * 65535.0f, Int);
        out = (h * blended + (16383 - h) * b) >> 14;
    }
};

template <class Flat, class Lanes>
__attribute__((always_inline)) inline int compositeFlatValues(const SCompositeFlat &f, int j, int end)
{
    using Int = typename Lanes::Int;
    using Float = typename Lanes::Float;
    for (; j + Lanes::N <= end; j += Lanes::N) {
        Int b, e, h, channel, value;
        Float mc{}, me{};
        std::memcpy(&b, f.base + j, sizeof b);
        std::memcpy(&e, f.picture + j, sizeof e);
        std::memcpy(&h, f.hi + j, sizeof h);
        std::memcpy(&channel, f.channel + j, sizeof channel);
        if constexpr (Flat::kMeans) {
            std::memcpy(&mc, f.baseMean + j, sizeof mc);
            std::memcpy(&me, f.pictureMean + j, sizeof me);
        }
        Flat::template Values<Lanes>(b, e, h, mc, me, channel, value);
        std::memcpy(f.out + j, &value, sizeof value);
    }
    return j;
}

#if defined(__x86_64__)
template <class Flat>
__attribute__((target("avx2"))) int compositeFlatValuesAvx2(const SCompositeFlat &f, int j, int end)
{
    return compositeFlatValues<Flat, SCompositeLanes8>(f, j, end);
}
#endif

// Values [0, count): every lane the processor holds, then one at a time.
template <class Flat> void compositeFlatRun(const SCompositeFlat &f, int count)
{
    int j = 0;
#if defined(__x86_64__)
    if (MP_UseAvx2())
        j = compositeFlatValuesAvx2<Flat>(f, j, count);
#endif
    j = compositeFlatValues<Flat, SCompositeLanes4>(f, j, count);
    for (; j < count; ++j)
        f.out[j] = Flat::Value(f, j);
}

// The HSV and HSL methods (50..58, 60..68) convert all three channels of a
// pixel at once, so their lanes hold one channel of N pixels each: the
// conversion (MP_RGBtoHSVInline or MP_RGBtoHSL), hueModelBlend's slot and
// the conversion back with every branch (channel swaps, the hue sector, grey,
// the lightness halves) computed on all lanes and selected, each kept
// expression the one-pixel path's operations in the same order, so a lane
// gives its bits (a selected-away lane may divide by zero harmlessly).
template <class Float>
__attribute__((always_inline)) inline void compositeLanesRGBtoHSV(Float r, Float g, Float b, Float &h, Float &s, Float &v)
{
    const Float zero = Float{} + 0.0f;
    const auto swapGB = g < b;
    const Float g1 = swapGB ? b : g;
    const Float b1 = swapGB ? g : b;
    Float k = swapGB ? Float{} - 1.0f : zero;
    const auto swapRG = r < g1;
    const Float r2 = swapRG ? g1 : r;
    const Float g2 = swapRG ? r : g1;
    k = swapRG ? -1.0f / 3.0f - k : k;
    const Float chroma = r2 - (g2 < b1 ? g2 : b1);
    const Float hue = k + (g2 - b1) / (6.0f * chroma + 1e-20f);
    h = hue < 0.0f ? -hue : hue;
    s = chroma / (r2 + 1e-20f);
    v = r2;
}

// MP_HSVtoRGBInline: the sector is the hue's floor through an int, wrapped.
template <class Float>
__attribute__((always_inline)) inline void compositeLanesHSVtoRGB(Float h, Float s, Float v, Float out[3])
{
    using Int = decltype(h < h);
    const Float h6 = h * 6.0f;
    Int sector = __builtin_convertvector(h6, Int);
    sector = __builtin_convertvector(sector, Float) > h6 ? sector - 1 : sector;
    const Float f = h6 - __builtin_convertvector(sector, Float);
    const Float p = v * (1.0f - s);
    const Float q = v * (1.0f - s * f);
    const Float t = v * (1.0f - s * (1.0f - f));
    Int i = sector % 6;
    i = i < 0 ? i + 6 : i;
    const auto flat = s == 0.0f;
    out[0] = flat ? v : (i == 1 ? q : (((i == 2) | (i == 3)) ? p : (i == 4 ? t : v)));
    out[1] = flat ? v : (i == 0 ? t : (((i == 1) | (i == 2)) ? v : (i == 3 ? q : p)));
    out[2] = flat ? v : (((i == 0) | (i == 1)) ? p : (i == 2 ? t : (((i == 3) | (i == 4)) ? v : q)));
}

template <class Float>
__attribute__((always_inline)) inline void compositeLanesRGBtoHSL(Float r, Float g, Float b, Float &h, Float &s, Float &l)
{
    const Float zero = Float{} + 0.0f;
    const Float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const Float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
    l = (mx + mn) / 2.0f;
    const Float d = mx - mn;
    const Float sat = l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    const Float hueR = (g - b) / d + (g < b ? Float{} + 6.0f : zero);
    const Float hueG = (b - r) / d + 2.0f;
    const Float hueB = (r - g) / d + 4.0f;
    const Float hue = r == mx ? hueR : (g == mx ? hueG : hueB);
    const auto grey = mx == mn;
    h = grey ? zero : hue / 6.0f;
    s = grey ? zero : sat;
}

// MP_hue2rgb.
template <class Float> __attribute__((always_inline)) inline Float compositeLanesHue2rgb(Float p, Float q, Float t)
{
    t = t < 0.0f ? t + 1.0f : t;
    t = t > 1.0f ? t - 1.0f : t;
    const Float rising = p + (q - p) * 6.0f * t;
    const Float falling = p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return t < 1.0f / 6.0f ? rising : (t < 1.0f / 2.0f ? q : (t < 2.0f / 3.0f ? falling : p));
}

// Method M (50..58 HSV, 60..68 HSL) on the channel vectors c (base) and e
// (picture), the result in e.
template <int M, class Float> __attribute__((always_inline)) inline void compositeLanesHueModel(const Float c[3], Float e[3])
{
    constexpr bool kHsl = M >= 60;
    constexpr int Slot = M % 10;
    Float hc, sc, xc, he, se, xe;
    if constexpr (kHsl) {
        compositeLanesRGBtoHSL(c[0], c[1], c[2], hc, sc, xc);
        compositeLanesRGBtoHSL(e[0], e[1], e[2], he, se, xe);
    } else {
        compositeLanesRGBtoHSV(c[0], c[1], c[2], hc, sc, xc);
        compositeLanesRGBtoHSV(e[0], e[1], e[2], he, se, xe);
    }
    Float h = hc, s = sc, x = xc;
    if constexpr (Slot == 0) h = he;
    else if constexpr (Slot == 1) s = se;
    else if constexpr (Slot == 2) h = he, s = se;
    else if constexpr (Slot == 3) x = xe;
    else if constexpr (Slot == 4) s = laneSqrt(sc * se), x = laneSqrt(xc * xe);
    else if constexpr (Slot == 5) x = laneMin(xc, xe);
    else if constexpr (Slot == 6) x = xc >= xe ? xc : xe; // MP_MaxF
    else if constexpr (Slot == 7) s = laneMin(sc, se);
    else if constexpr (Slot == 8) s = sc >= se ? sc : se;
    else static_assert(Slot < 0, "colour-model slots are 0..8");
    if constexpr (!kHsl) {
        compositeLanesHSVtoRGB(h, s, x, e);
        return;
    }
    const Float q = x < 0.5f ? x * (1.0f + s) : x + s - x * s;
    const Float p = 2.0f * x - q;
    const auto flat = s == 0.0f;
    e[0] = flat ? x : compositeLanesHue2rgb(p, q, h + 1.0f / 3.0f);
    e[1] = flat ? x : compositeLanesHue2rgb(p, q, h);
    e[2] = flat ? x : compositeLanesHue2rgb(p, q, h - 1.0f / 3.0f);
}

// The blend methods besides the colour models that look at a whole pixel:
// overlay by the picture's brightness (30), the mix by the base's distance
// from grey (35, 36), the soft limits of a difference (69, 70, 72..75), the
// mix by the base's value and saturation (71) and the hue protections
// (76..81); blend's expressions, the ramps' branches selected.
template <class Float> __attribute__((always_inline)) inline Float compositeLanesWarmRamp(Float h)
{
    return h >= 340.0f / 360.0f ? 1.0f - (h + 20.0f / 360.0f - 1.0f) / (20.0f / 360.0f)
                                : (h < 80.0f / 360.0f ? h / (80.0f / 360.0f) : Float{} + 1.0f);
}
template <class Float> __attribute__((always_inline)) inline Float compositeLanesCoolRamp(Float h)
{
    const Float inner = h >= 230.0f / 360.0f ? (h - 230.0f / 360.0f) / (30.0f / 360.0f) : 1.0f - (h - 140.0f / 360.0f) * 4.0f;
    return ((h >= 140.0f / 360.0f) & (h < 260.0f / 360.0f)) ? inner : Float{} + 1.0f;
}
template <class Float> __attribute__((always_inline)) inline Float compositeLanesGreenRamp(Float h)
{
    const Float inner =
        h >= 90.0f / 360.0f ? (h - 90.0f / 360.0f) / (60.0f / 360.0f) : 1.0f - (h - 50.0f / 360.0f) / (40.0f / 360.0f);
    return ((h >= 50.0f / 360.0f) & (h < 150.0f / 360.0f)) ? inner : Float{} + 1.0f;
}
// The layer blend's soft limit 1 / (1 + MP_Exp(-|d|)) per lane, the
// exponential with MP_Exp's bits (MP_ExpNegativeRun). The arguments the
// methods reach (|d| <= 1) leave it between 0.37 and 1, so no lane's result
// is a constant that could skip it.
template <class Float> __attribute__((always_inline)) inline Float compositeLanesSoftLimit(Float d)
{
    const Float a = laneAbs(d);
    float t[sizeof(Float) / sizeof(float)];
    std::memcpy(t, &a, sizeof t);
    MP_ExpNegativeRun(t, t, static_cast<int>(sizeof(Float) / sizeof(float)));
    Float e;
    std::memcpy(&e, t, sizeof e);
    return 1.0f / (1.0f + e);
}
template <int M, class Float> __attribute__((always_inline)) inline void compositeLanesPixelMethod(const Float c[3], Float e[3])
{
    constexpr float kMean = 0.333f;
    const auto mix = [&](Float w) __attribute__((always_inline)) {
        for (int i = 0; i < 3; ++i)
            e[i] = w * e[i] + (1.0f - w) * c[i];
    };
    if constexpr ((M >= 50 && M <= 58) || (M >= 60 && M <= 68)) {
        compositeLanesHueModel<M>(c, e);
    } else if constexpr (M == 30) {
        const auto dark = (e[0] + e[1] + e[2]) * 0.33333f < 0.5f;
        for (int i = 0; i < 3; ++i)
            e[i] = dark ? 2.0f * c[i] * e[i] : 1.0f - 2.0f * (1.0f - c[i]) * (1.0f - e[i]);
    } else if constexpr (M == 35 || M == 36) {
        const Float mc = (c[0] + c[1] + c[2]) * kMean;
        const Float d = (laneAbs(mc - c[1]) + laneAbs(mc - c[0]) + laneAbs(mc - c[2])) * kMean;
        if constexpr (M == 35) {
            const Float a = 1.0f - d;
            const Float a2 = a * a;
            mix(a2 * a2);
        } else {
            mix(laneSqrt(laneSqrt(d)));
        }
    } else if constexpr (M == 69 || M == 70) {
        // Value (69) or saturation (70) moved towards the picture's by the
        // soft limit, in the picture's hue.
        Float hc, sc, vc, he, se, ve;
        compositeLanesRGBtoHSV(c[0], c[1], c[2], hc, sc, vc);
        compositeLanesRGBtoHSV(e[0], e[1], e[2], he, se, ve);
        if constexpr (M == 69) {
            const Float dv = ve - vc;
            compositeLanesHSVtoRGB(he, se, vc + compositeLanesSoftLimit(dv * 0.5f) * dv, e);
        } else {
            const Float ds = se - sc;
            compositeLanesHSVtoRGB(he, sc + compositeLanesSoftLimit(ds) * ds, ve, e);
        }
    } else if constexpr (M >= 72 && M <= 75) {
        // All channels (72) or one (73 red .. 75 blue) moved by the soft limit.
        for (int i = 0; i < 3; ++i) {
            if (M == 72 || i == M - 73) {
                const Float d = e[i] - c[i];
                e[i] = c[i] + compositeLanesSoftLimit(d) * d;
            }
        }
    } else if constexpr (M == 71 || (M >= 76 && M <= 81)) {
        Float hc, sc, vc;
        compositeLanesRGBtoHSV(c[0], c[1], c[2], hc, sc, vc);
        if constexpr (M == 71) {
            mix(laneSqrt((1.0f - laneAbs(0.5f - vc) * 2.0f) * sc));
        } else {
            const Float ramp = M <= 77 ? compositeLanesWarmRamp(hc) : (M <= 79 ? compositeLanesCoolRamp(hc) : compositeLanesGreenRamp(hc));
            const Float inside = laneSqrt(1.0f - ramp) * laneSqrt(sc);
            mix(M % 2 == 0 ? 1.0f - inside : inside);
        }
    } else {
        static_assert(M < 0, "no pixel lanes for this method");
    }
}
// The methods compositeLanesPixelMethod covers.
constexpr bool compositePixelLaneMethod(int m)
{
    return m == 30 || m == 35 || m == 36 || (m >= 50 && m <= 58) || (m >= 60 && m <= 81);
}

// The channel vectors b (base), e (picture) and weight hi of N pixels to
// their blended channels, as CompositeFlatMethod::Value does for one channel.
template <int M, class Lanes>
__attribute__((always_inline)) inline void compositeHueModelPixels(const typename Lanes::Int b[3], const typename Lanes::Int e[3],
                                                              typename Lanes::Int hi, typename Lanes::Int out[3])
{
    using Float = typename Lanes::Float;
    using Int = typename Lanes::Int;
    Float c[3], P[3];
    for (int k = 0; k < 3; ++k) {
        c[k] = __builtin_convertvector(b[k], Float) * kCalcSPCompositeNormalise;
        P[k] = __builtin_convertvector(e[k], Float) / 65535.0f;
    }
    compositeLanesPixelMethod<M>(c, P);
    for (int k = 0; k < 3; ++k) {
        Float v = P[k] < 0.0f ? Float{} : P[k];
        v = 1.0f < v ? Float{} + 1.0f : v;
        const Int blended = __builtin_convertvector(v * 65535.0f, Int);
        out[k] = (hi * blended + (16383 - hi) * b[k]) >> 14;
    }
}

// Left out of clang builds as the stretch above is (the same refusal).
#if defined(__x86_64__) && !defined(__clang__)
template <int M> __attribute__((target("avx2"))) int compositeHueModelAvx2(const SCompositeFlat &f, int k, int n)
{
    using Int = SCompositeLanes8::Int;
    for (; k + 8 <= n; k += 8) {
        __m256i v[9];
        MP_LoadTriples8(f.base + 3 * k, v[0], v[1], v[2]);
        MP_LoadTriples8(f.picture + 3 * k, v[3], v[4], v[5]);
        MP_LoadTriples8(f.hi + 3 * k, v[6], v[7], v[8]); // the same weight thrice
        const Int b[3] = {(Int)v[0], (Int)v[1], (Int)v[2]};
        const Int e[3] = {(Int)v[3], (Int)v[4], (Int)v[5]};
        Int out[3];
        compositeHueModelPixels<M, SCompositeLanes8>(b, e, (Int)v[6], out);
        MP_StoreTriples8((__m256i)out[0], (__m256i)out[1], (__m256i)out[2], f.out + 3 * k);
    }
    return k;
}
#endif

// Whole-pixel method M (compositePixelLaneMethod) on a run's n pixels (flat arrays as SCompositeFlat,
// three values a pixel): eight lanes with AVX2, four otherwise, the rest
// through MP_calcLayerMethod.
template <int M> struct CompositeHueModelMethod
{
    static constexpr bool kMeans = false;
    static constexpr bool kPixels = true;
    static void Run(const SCompositeFlat &f, int n)
    {
        int k = 0;
#if defined(__x86_64__) && !defined(__clang__)
        if (MP_UseAvx2())
            k = compositeHueModelAvx2<M>(f, k, n);
#endif
        for (; k + 4 <= n; k += 4) {
            MP_Int4 b[3], e[3], hi, out[3];
            for (int i = 0; i < 4; ++i) {
                const size_t j = static_cast<size_t>(k + i) * 3;
                for (int ch = 0; ch < 3; ++ch) {
                    b[ch][i] = f.base[j + ch];
                    e[ch][i] = f.picture[j + ch];
                }
                hi[i] = f.hi[j];
            }
            compositeHueModelPixels<M, SCompositeLanes4>(b, e, hi, out);
            for (int i = 0; i < 4; ++i)
                for (int ch = 0; ch < 3; ++ch)
                    f.out[static_cast<size_t>(k + i) * 3 + ch] = out[ch][i];
        }
        for (; k < n; ++k) {
            const int32_t *px = f.base + 3 * k;
            const int32_t *L = f.picture + 3 * k;
            const float base[3] = {px[0] * kCalcSPCompositeNormalise, px[1] * kCalcSPCompositeNormalise, px[2] * kCalcSPCompositeNormalise};
            float picture[3] = {L[0] / 65535.0f, L[1] / 65535.0f, L[2] / 65535.0f};
            float P[3];
            MP_calcLayerMethod(P, base, picture, M);
            const int hi = f.hi[3 * k];
            for (int ch = 0; ch < 3; ++ch) {
                const int blended = static_cast<int>(std::min(std::max(P[ch], 0.0f), 1.0f) * 65535.0f);
                f.out[3 * k + ch] = (hi * blended + (16383 - hi) * px[ch]) >> 14;
            }
        }
    }
};

struct CompositeBlock : KernelJobBlock
{
    const SSPEffectCall *call = nullptr;
    const uint16_t *mask = nullptr;
    CompositeSlot slot;
    // The picture column of every region column x0..x1-1, worked out once per
    // call (i0 = kCompositeOutside where it misses an untiled picture).
    const SSampleAxis *columns = nullptr;
    const int32_t *chained = nullptr; // see SCompositeCurveCache
};

// Painted pixels are gathered in runs of this many columns, so the picture
// samples of a run are fetched in one call and stay in the first-level cache.
constexpr int kCompositeRun = 256;

template <class Effect> void compositeRows(MP_Job job)
{
    const CompositeBlock &b = job.blockAs<CompositeBlock>();
    const SSPEffectCall &call = *b.call;
    const SSePa_CalcParams &p = *call.params;
    const CompositeSlot &s = b.slot;
    int xs[kCompositeRun], ms[kCompositeRun];
    SSampleAxis axes[kCompositeRun];
    int L[3 * kCompositeRun], means[3 * kCompositeRun];
    int32_t curveOffsets[3 * kCompositeRun]; // value j's chained curve: (j % 3) x MP_LUT_SIZE
    // The blends work on the run's channel values as one array.
    int32_t base[3 * kCompositeRun], his[3 * kCompositeRun], blended[3 * kCompositeRun], channel[3 * kCompositeRun];
    float baseMean[Effect::kMeans ? 3 * kCompositeRun : 1];
    float pictureMean[Effect::kMeans ? 3 * kCompositeRun : 1];
    SCompositeFlat flat;
    flat.base = base;
    flat.picture = L;
    flat.hi = his;
    flat.baseMean = baseMean;
    flat.pictureMean = pictureMean;
    flat.channel = channel;
    flat.out = blended;
    for (int j = 0; j < 3 * kCompositeRun; ++j) {
        curveOffsets[j] = (j % 3) * MP_LUT_SIZE;
        channel[j] = j % 3;
    }
    for (int y = job.y_begin; y < job.y_end; ++y) {
        if (call.copyFrom) {
            const size_t offset = (static_cast<size_t>(y) * p.iWidth + call.x0) * 3;
            std::memcpy(p.pDestination + offset, call.copyFrom + offset,
                        static_cast<size_t>(call.x1 - call.x0) * 3 * sizeof(uint16_t));
        }
        const float v = compositeRowCoordinate(s, y);
        if (!s.tiling && !compositeInside(v, s.maskHeight))
            continue; // the whole row misses the picture
        const SSampleAxis rowAxis =
            s.tiling ? MP_SampleAxisWrapped(v, s.maskHeight) : MP_SampleAxisClamped(v, s.maskHeight);
        const uint16_t *maskRow = b.mask + static_cast<size_t>(call.rowMap[y]) * p.iMaskWidth;
        uint16_t *row = p.pDestination + static_cast<size_t>(y) * p.iWidth * 3;
        for (int run = call.x0; run < call.x1; run += kCompositeRun) {
            const int runEnd = std::min(run + kCompositeRun, call.x1);
            const SSampleAxis *runColumns = b.columns + (run - call.x0);
            // The painted pixels inside the picture, without a branch per pixel.
            int n = 0;
            for (int x = run; x < runEnd; ++x) {
                const int m = maskRow[call.columnMap[x]];
                xs[n] = x;
                ms[n] = m;
                n += (m != 0) & (runColumns[x - run].i0 != kCompositeOutside);
            }
            // A run painted throughout is sampled and blended in place; any
            // other has its painted pixels' columns gathered first.
            const bool dense = n == runEnd - run;
            if (!dense) {
                for (int k = 0; k < n; ++k)
                    axes[k] = runColumns[xs[k] - run];
                runColumns = axes;
            }
            MP_tex2D16intBilinearIntRun(s.image, s.maskWidth, rowAxis, runColumns, n, L);
            compositeStretchRun(L, means, n, s.contrast, s.saturation, curveOffsets, b.chained);
            // The run's pixels as one flat array of channel values.
            uint16_t *runRow = row + static_cast<size_t>(run) * 3;
            if (dense) {
                for (int j = 0; j < 3 * n; ++j)
                    base[j] = runRow[j];
            } else {
                for (int k = 0; k < n; ++k) {
                    const uint16_t *px = row + static_cast<size_t>(xs[k]) * 3;
                    base[3 * k] = px[0];
                    base[3 * k + 1] = px[1];
                    base[3 * k + 2] = px[2];
                }
            }
            for (int k = 0; k < n; ++k) {
                const int hi = (s.strength * ms[k]) >> 16;
                his[3 * k] = his[3 * k + 1] = his[3 * k + 2] = hi;
                if constexpr (Effect::kMeans) {
                    // The means as the one-pixel path takes them (0.333, not a third).
                    const int32_t *px = base + 3 * k;
                    const float mc = (px[0] * kCalcSPCompositeNormalise + px[1] * kCalcSPCompositeNormalise + px[2] * kCalcSPCompositeNormalise) * 0.333f;
                    const int *e = L + 3 * k;
                    const float me = (e[0] / 65535.0f + e[1] / 65535.0f + e[2] / 65535.0f) * 0.333f;
                    for (int c = 0; c < 3; ++c) {
                        baseMean[3 * k + c] = mc;
                        pictureMean[3 * k + c] = me;
                    }
                }
            }
            if constexpr (Effect::kPixels)
                Effect::Run(flat, n);
            else
                compositeFlatRun<Effect>(flat, 3 * n);
            if (dense) {
                for (int j = 0; j < 3 * n; ++j)
                    runRow[j] = static_cast<uint16_t>(blended[j]);
            } else {
                for (int k = 0; k < n; ++k) {
                    uint16_t *px = row + static_cast<size_t>(xs[k]) * 3;
                    for (int c = 0; c < 3; ++c)
                        px[c] = static_cast<uint16_t>(blended[3 * k + c]);
                }
            }
        }
    }
}

// The row worker of each blend method: every method has lanes, of channel
// values or of whole pixels.
template <int M> constexpr MP_JobWorker compositeMethodWorker()
{
    if constexpr (M == 0) {
        return &compositeRows<CompositeFlatPlain>;
    } else if constexpr (compositeLaneMethod(M)) {
        return &compositeRows<CompositeFlatMethod<M>>;
    } else {
        static_assert(compositePixelLaneMethod(M), "a blend method without lanes");
        return &compositeRows<CompositeHueModelMethod<M>>;
    }
}
template <int... M> constexpr std::array<MP_JobWorker, sizeof...(M)> compositeMethodWorkers(std::integer_sequence<int, M...>)
{
    return {compositeMethodWorker<M>()...};
}
constexpr std::array<MP_JobWorker, MP_LAYERMETHOD_COUNT> kCompositeMethodWorkers =
    compositeMethodWorkers(std::make_integer_sequence<int, MP_LAYERMETHOD_COUNT>{});

// A size below 2 counts as 1 in the automatic aspect.
float aspectSize(int size) { return size < 2 ? 1.0f : static_cast<float>(size); }
} // namespace

void MP_SPCompositeAdjustColor(int rgb[3], int contrast, int saturation)
{
    compositeStretch(rgb, contrast, saturation);
    for (int c = 0; c < 3; ++c)
        rgb[c] = static_cast<int>(g_compositeCurveCache.curves[c][rgb[c]]);
}

void MP_CalcSPComposite(const SSPEffectCall &call)
{
    const SSePa_CalcParams &p = *call.params;
    const int i = call.slot;
    // A call that cannot work on the rows still owes the region copy it took over.
    const auto copyOnly = [&call] {
        if (call.copyFrom)
            MP_SPCopyRegion(call.copyFrom, call);
    };
    if (!p.pCOM_Image[i] || !p.pCOM_Mask[i])
        return copyOnly();

    // Temperature and chained curves first (after the luminance curve, which
    // the table step has filled); the bands only read them.
    CalcSPCompositeCurvesBlock curves;
    temperatureGammas(p.fCOM_Temperature[i], curves.gamma);
    curves.identity = std::fabs(curves.gamma[0] - 1.0f) <= 0.001f && std::fabs(curves.gamma[1] - 1.0f) <= 0.001f &&
                      std::fabs(curves.gamma[2] - 1.0f) <= 0.001f;
    SCompositeCurveCache &cache = g_compositeCurveCache;
    curves.cached = cache.valid && cache.identity == curves.identity &&
                    std::memcmp(cache.gamma, curves.gamma, sizeof cache.gamma) == 0;
    if (!curves.cached || !cache.chainedValid ||
        std::memcmp(cache.luminance, MP_SharedIntLut, sizeof cache.luminance) != 0) {
        cache.valid = false;
        cache.chainedValid = false;
        MP_SPFillTable(fillCurves, curves, std::min(MP_UI_GetThreadCount(), 16));
        cache.identity = curves.identity;
        std::memcpy(cache.gamma, curves.gamma, sizeof cache.gamma);
        cache.valid = true;
        cache.chainedValid = true;
    }

    CompositeSlot s;
    s.image = p.pCOM_Image[i];
    s.maskWidth = p.iMaskWidth;
    s.maskHeight = p.iMaskHeight;
    s.width = static_cast<float>(p.iWidth);
    s.height = static_cast<float>(p.iHeight);
    const float zoom = p.fCOM_Zoom[i];
    s.C = 1.0f / (zoom * zoom * zoom * zoom * zoom);
    if (p.iCOM_AutoAspect[i] == 1) {
        s.a = std::sqrt((aspectSize(p.iMaskWidth) / aspectSize(p.iMaskHeight)) /
                        (aspectSize(p.iCOM_OriginalWidth[i]) / aspectSize(p.iCOM_OriginalHeight[i])));
    } else {
        const float aspect = p.fCOM_Aspect[i];
        s.a = aspect > 1.0f ? aspect * aspect : (aspect < 1.0f ? std::sqrt(aspect) : aspect);
    }
    s.scrollH = p.fCOM_ScrollH[i];
    s.scrollV = p.fCOM_ScrollV[i];
    s.tiling = p.iCOM_Tiling[i] != 0;
    s.strength = static_cast<int>(p.fCOM_Intensity[i] * 16384.0f);
    int k = static_cast<int>(p.fCOM_Contrast[i] * 2048.0f);
    if (k <= 1023)
        k = k * 80 / 100 + 204;
    s.contrast = k;
    int q = static_cast<int>((p.fCOM_Saturation[i] - 0.5f) * 2048.0f);
    if (q > 0)
        q *= 2;
    s.saturation = q;
    s.method = p.iCOM_LayerFX[i];

    // Each region column's picture column, once for all rows.
    const int columns = call.x1 - call.x0;
    if (columns <= 0 || call.y1 <= call.y0)
        return;
    MP_WorkBlock columnAxes;
    if (!columnAxes.acquire(static_cast<size_t>(columns) * sizeof(SSampleAxis)))
        return copyOnly();
    SSampleAxis *axes = columnAxes.as<SSampleAxis>();
    for (int x = call.x0; x < call.x1; ++x) {
        const float u = compositeColumnCoordinate(s, x);
        if (s.tiling)
            axes[x - call.x0] = MP_SampleAxisWrapped(u, s.maskWidth);
        else if (compositeInside(u, s.maskWidth))
            axes[x - call.x0] = MP_SampleAxisClamped(u, s.maskWidth);
        else
            axes[x - call.x0] = SSampleAxis{kCompositeOutside, kCompositeOutside, 0};
    }

    CompositeBlock block;
    block.call = &call;
    block.mask = p.pCOM_Mask[i];
    block.slot = s;
    block.columns = axes;
    block.chained = cache.chained;
    MP_Job job;
    job.block = &block;
    // Numbers beyond the table keep the picture, as 48 does.
    const MP_JobWorker worker = s.method < 1 ? &compositeRows<CompositeFlatPlain>
                                             : kCompositeMethodWorkers[s.method < MP_LAYERMETHOD_COUNT ? s.method : 48];
    MP_RunSPEffectBands(worker, job, call.y0, call.y1, columns);
}
