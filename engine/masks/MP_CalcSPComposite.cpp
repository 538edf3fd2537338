// Pastes the slot's picture into the painted area. The picture is zoomed
// (zoom^5, so 0.5..1.5 spans 1/32 to about 7.6), stretched to an aspect,
// scrolled and optionally tiled; each bilinear sample gets contrast (ends
// protected), saturation, the temperature curves and the luminance curve of
// MP_CalcSPCompositeTable, and is blended in by the mask with weights that
// sum to 16383, plainly or through a layer blend method.
#include "engine/masks/MP_SPColourEffects.h"
#include "engine/masks/MP_SPLayerRows.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace
{
constexpr float kCalcSPCompositeNormalise = 65537.0f / 4294967296.0f; // 0x10001 x 2^-32, just below 1/65535

// The temperature curves of red, green and blue.
float *const kCurves[3] = {MP_SharedLut2, MP_SharedLut3, MP_SharedLutWide};

// The temperature curves of the last call with their exponents. A brush
// stroke asks for the same temperature at every step, so the curves are
// copied from here instead of taking 196,608 powers again. The shared tables
// may have been overwritten by other effects in between, so they are always
// written; this copy is the composite's own.
struct SCompositeCurveCache
{
    bool valid;
    bool identity;
    float gamma[3];
    float curves[3][MP_LUT_SIZE];
};
SCompositeCurveCache g_compositeCurveCache; // zero-filled: not valid

struct CalcSPCompositeCurvesBlock : KernelJobBlock
{
    float gamma[3] = {1.0f, 1.0f, 1.0f};
    bool identity = true;
    bool cached = false; // the cache holds these curves: copy them
    // Channel c's temperature curve followed by the luminance curve
    // (MP_SharedIntLut), 65536 entries per channel: one look-up per channel
    // and pixel instead of two.
    int32_t *chained = nullptr;
};

void fillCurves(MP_Job job)
{
    const CalcSPCompositeCurvesBlock &b = job.blockAs<CalcSPCompositeCurvesBlock>();
    for (int c = 0; c < 3; ++c) {
        float *curve = kCurves[c];
        float *cache = g_compositeCurveCache.curves[c];
        int32_t *chained = b.chained + static_cast<size_t>(c) * MP_LUT_SIZE;
        if (b.cached) {
            std::memcpy(curve + job.y_begin, cache + job.y_begin, (size_t)(job.y_end - job.y_begin) * sizeof(float));
        } else {
            for (int i = job.y_begin; i < job.y_end; ++i) {
                curve[i] = b.identity ? static_cast<float>(i)
                                      : std::min(std::max(std::pow(static_cast<float>(i) / 65535.0f, b.gamma[c]),
                                                          0.0f),
                                                 1.0f) * 65535.0f;
                cache[i] = curve[i];
            }
        }
        for (int i = job.y_begin; i < job.y_end; ++i)
            chained[i] = MP_SharedIntLut[static_cast<int>(curve[i])];
    }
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

// Contrast and saturation: rgb becomes the temperature curves' indices.
inline void compositeStretch(int rgb[3], int contrast, int saturation)
{
    for (int c = 0; c < 3; ++c) {
        const int x = rgb[c];
        // The stretch fades out towards black and white, so the ends never clip hard.
        const int h = 1023 - ((32768 - std::abs(32768 - x)) >> 5);
        const int hh = (h * h) >> 10;
        rgb[c] = ((((contrast * (x - 32768)) >> 10) + 32768) * (1023 - hh) + x * (hh + 1)) >> 10;
    }
    const int mu = (rgb[0] + rgb[1] + rgb[2]) / 3;
    for (int c = 0; c < 3; ++c)
        rgb[c] = std::clamp(rgb[c] + ((saturation * (rgb[c] - mu)) >> 10), 0, 65535);
}

// The adjusted and luminance-curved picture sample L over pixel px with mask value m.
struct CompositeMethod
{
    static void Blend(const CompositeSlot &s, int L[3], int m, uint16_t *px)
    {
        const float base[3] = {px[0] * kCalcSPCompositeNormalise, px[1] * kCalcSPCompositeNormalise, px[2] * kCalcSPCompositeNormalise};
        float picture[3] = {L[0] / 65535.0f, L[1] / 65535.0f, L[2] / 65535.0f};
        float P[3];
        MP_calcLayerMethod(P, base, picture, s.method);
        const int hi = (s.strength * m) >> 16;
        for (int c = 0; c < 3; ++c) {
            const int blended = static_cast<int>(std::min(std::max(P[c], 0.0f), 1.0f) * 65535.0f);
            px[c] = static_cast<uint16_t>((hi * blended + (16383 - hi) * px[c]) >> 14);
        }
    }
};

// Blends that work channel by channel, so a run's painted pixels can be
// blended as one flat array of channel values (base, picture value, the
// pixel's mask weight hi), many values side by side: Value is the scalar
// step, Values the same operations on N lanes (GCC vector extensions, no fused
// multiply-add in this build, a correctly rounded square root per lane), so
// every lane gives Value's bits.
struct SCompositeLanes4
{
    static constexpr int N = 4;
    typedef MP_Int4 Int;
    typedef MP_Float4 Float;
    static void Sqrt(Float &v) { v = MP_Sqrt4(v); }
};
struct SCompositeLanes8
{
    static constexpr int N = 8;
    typedef int32_t Int __attribute__((vector_size(32)));
    typedef float Float __attribute__((vector_size(32)));
    // Two correctly rounded halves; the result is the same as one wide root.
    static void Sqrt(Float &v)
    {
        MP_Float4 half[2];
        std::memcpy(half, &v, sizeof half);
        half[0] = MP_Sqrt4(half[0]);
        half[1] = MP_Sqrt4(half[1]);
        std::memcpy(&v, half, sizeof half);
    }
};

// The plain blend: the picture over the base by the weight hi of 16383.
struct CompositeFlatPlain
{
    static int Value(int base, int picture, int hi) { return ((16383 - hi) * base + hi * picture) >> 14; }
    template <class Lanes>
    static void Values(const typename Lanes::Int &b, const typename Lanes::Int &e, const typename Lanes::Int &h,
                       typename Lanes::Int &out)
    {
        out = ((16383 - h) * b + h * e) >> 14;
    }
};

// Blend method 5 (the length sqrt((c + e) c e / 2) of base c and picture e),
// the steps of CompositeMethod::Blend for one channel. std::max and std::min
// become the same comparisons in the lanes, so even a NaN takes the same way.
struct CompositeFlatLength
{
    static int Value(int base, int picture, int hi)
    {
        const float c = base * kCalcSPCompositeNormalise;
        const float e = picture / 65535.0f;
        const float P = std::sqrt((c + e) * (c * e) * 0.5f);
        const int blended = static_cast<int>(std::min(std::max(P, 0.0f), 1.0f) * 65535.0f);
        return (hi * blended + (16383 - hi) * base) >> 14;
    }
    template <class Lanes>
    static void Values(const typename Lanes::Int &b, const typename Lanes::Int &e, const typename Lanes::Int &h,
                       typename Lanes::Int &out)
    {
        using Float = typename Lanes::Float;
        using Int = typename Lanes::Int;
        const Float c = __builtin_convertvector(b, Float) * kCalcSPCompositeNormalise;
        const Float ef = __builtin_convertvector(e, Float) / 65535.0f;
        Float P = (c + ef) * (c * ef) * 0.5f;
        Lanes::Sqrt(P);
        P = P < 0.0f ? Float{} : P;
        P = 1.0f < P ? Float{} + 1.0f : P;
        const Int blended = __builtin_convertvector(P * 65535.0f, Int);
        out = (h * blended + (16383 - h) * b) >> 14;
    }
};

template <class Flat, class Lanes>
__attribute__((always_inline)) inline int compositeFlatValues(const int32_t *base, const int32_t *picture,
                                                              const int32_t *hi, int32_t *out, int j, int end)
{
    using Int = typename Lanes::Int;
    for (; j + Lanes::N <= end; j += Lanes::N) {
        Int b, e, h, value;
        std::memcpy(&b, base + j, sizeof b);
        std::memcpy(&e, picture + j, sizeof e);
        std::memcpy(&h, hi + j, sizeof h);
        Flat::template Values<Lanes>(b, e, h, value);
        std::memcpy(out + j, &value, sizeof value);
    }
    return j;
}

#if defined(__x86_64__)
template <class Flat>
__attribute__((target("avx2"))) int compositeFlatValuesAvx2(const int32_t *base, const int32_t *picture,
                                                            const int32_t *hi, int32_t *out, int j, int end)
{
    return compositeFlatValues<Flat, SCompositeLanes8>(base, picture, hi, out, j, end);
}
#endif

// Values [0, count): every lane the processor holds, then one at a time.
template <class Flat>
void compositeFlatRun(const int32_t *base, const int32_t *picture, const int32_t *hi, int32_t *out, int count)
{
    int j = 0;
#if defined(__x86_64__)
    if (MP_UseAvx2())
        j = compositeFlatValuesAvx2<Flat>(base, picture, hi, out, j, count);
#endif
    j = compositeFlatValues<Flat, SCompositeLanes4>(base, picture, hi, out, j, count);
    for (; j < count; ++j)
        out[j] = Flat::Value(base[j], picture[j], hi[j]);
}

struct CompositeBlock : KernelJobBlock
{
    const SSPEffectCall *call = nullptr;
    const uint16_t *mask = nullptr;
    CompositeSlot slot;
    // The picture column of every region column x0..x1-1, worked out once per
    // call (i0 = kCompositeOutside where it misses an untiled picture).
    const SSampleAxis *columns = nullptr;
    const int32_t *chained = nullptr; // see CurvesBlock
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
    int L[3 * kCompositeRun];
    // Blends of channel values (CompositeFlat*) work on the run as one array.
    constexpr bool kFlat = std::is_same_v<Effect, CompositeFlatPlain> || std::is_same_v<Effect, CompositeFlatLength>;
    int32_t base[3 * kCompositeRun], his[3 * kCompositeRun], blended[3 * kCompositeRun];
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const float v = compositeRowCoordinate(s, y);
        if (!s.tiling && !compositeInside(v, s.maskHeight))
            continue; // the whole row misses the picture
        const SSampleAxis rowAxis =
            s.tiling ? MP_SampleAxisWrapped(v, s.maskHeight) : MP_SampleAxisClamped(v, s.maskHeight);
        const uint16_t *maskRow = b.mask + static_cast<size_t>(call.rowMap[y]) * p.iMaskWidth;
        uint16_t *row = p.pDestination + static_cast<size_t>(y) * p.iWidth * 3;
        for (int run = call.x0; run < call.x1; run += kCompositeRun) {
            const int runEnd = std::min(run + kCompositeRun, call.x1);
            int n = 0;
            for (int x = run; x < runEnd; ++x) {
                const int m = maskRow[call.columnMap[x]];
                const SSampleAxis &column = b.columns[x - call.x0];
                if (m != 0 && column.i0 != kCompositeOutside) {
                    xs[n] = x;
                    ms[n] = m;
                    axes[n] = column;
                    ++n;
                }
            }
            MP_tex2D16intBilinearIntRun(s.image, s.maskWidth, rowAxis, axes, n, L);
            for (int k = 0; k < n; ++k) {
                int *sample = L + 3 * k;
                compositeStretch(sample, s.contrast, s.saturation);
                for (int c = 0; c < 3; ++c)
                    sample[c] = b.chained[static_cast<size_t>(c) * MP_LUT_SIZE + sample[c]];
                if constexpr (!kFlat)
                    Effect::Blend(s, sample, ms[k], row + static_cast<size_t>(xs[k]) * 3);
            }
            if constexpr (kFlat) {
                // The run's pixels as one flat array of channel values.
                for (int k = 0; k < n; ++k) {
                    const uint16_t *px = row + static_cast<size_t>(xs[k]) * 3;
                    const int hi = (s.strength * ms[k]) >> 16;
                    for (int c = 0; c < 3; ++c) {
                        base[3 * k + c] = px[c];
                        his[3 * k + c] = hi;
                    }
                }
                compositeFlatRun<Effect>(base, L, his, blended, 3 * n);
                for (int k = 0; k < n; ++k) {
                    uint16_t *px = row + static_cast<size_t>(xs[k]) * 3;
                    for (int c = 0; c < 3; ++c)
                        px[c] = static_cast<uint16_t>(blended[3 * k + c]);
                }
            }
        }
    }
}

// A size below 2 counts as 1 in the automatic aspect.
float aspectSize(int size) { return size < 2 ? 1.0f : static_cast<float>(size); }
} // namespace

void MP_SPCompositeAdjustColor(int rgb[3], int contrast, int saturation)
{
    compositeStretch(rgb, contrast, saturation);
    for (int c = 0; c < 3; ++c)
        rgb[c] = static_cast<int>(kCurves[c][rgb[c]]);
}

void MP_CalcSPComposite(const SSPEffectCall &call)
{
    const SSePa_CalcParams &p = *call.params;
    const int i = call.slot;
    if (!p.pCOM_Image[i] || !p.pCOM_Mask[i])
        return;

    // Temperature curves first (after the luminance curve, which the
    // table step has filled); the bands only read them.
    MP_WorkBlock chained;
    if (!chained.acquire(3 * static_cast<size_t>(MP_LUT_SIZE) * sizeof(int32_t)))
        return;
    CalcSPCompositeCurvesBlock curves;
    curves.chained = chained.as<int32_t>();
    temperatureGammas(p.fCOM_Temperature[i], curves.gamma);
    curves.identity = std::fabs(curves.gamma[0] - 1.0f) <= 0.001f && std::fabs(curves.gamma[1] - 1.0f) <= 0.001f &&
                      std::fabs(curves.gamma[2] - 1.0f) <= 0.001f;
    SCompositeCurveCache &cache = g_compositeCurveCache;
    curves.cached = cache.valid && cache.identity == curves.identity &&
                    std::memcmp(cache.gamma, curves.gamma, sizeof cache.gamma) == 0;
    cache.valid = false;
    MP_SPFillTable(fillCurves, curves, std::min(MP_UI_GetThreadCount(), 16));
    cache.identity = curves.identity;
    std::memcpy(cache.gamma, curves.gamma, sizeof cache.gamma);
    cache.valid = true;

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
        return;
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
    block.chained = curves.chained;
    MP_Job job;
    job.block = &block;
    const MP_JobWorker worker = s.method < 1    ? &compositeRows<CompositeFlatPlain>
                                : s.method == 5 ? &compositeRows<CompositeFlatLength>
                                                : &compositeRows<CompositeMethod>;
    MP_RunSPEffectBands(worker, job, call.y0, call.y1, columns);
}
