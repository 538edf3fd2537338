// Mean-difference tone mapping: each pixel takes the bilateral mean colour of
// its neighbourhood, levelled in brightness and scaled by how much brighter or
// darker the pixel is than that neighbourhood, blended by the strength with
// the tone-compressed pixel. Rows as the tone-mapping frame (TonemapFrame.h);
// the strength is p[1][0] * 0.99 + 0.01, rows 3 and 4 are not used.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapWorkers.h"
#include "engine/runtime/core/MP_Simd.h"

#include <immintrin.h>

#include <algorithm>

// The chain after the eight-lane walk passes eight-lane vectors between
// functions that are all inlined into AVX2 code (TonemapWorkers.h): no call
// of this file passes one, whatever the compiler notes about the calling
// convention without AVX.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace
{
// pshufb masks picking channel c of eight RGB16 pixels (24 words in three
// 16-byte parts) out of part q into the words it lands in; the rest zero.
struct MeanDiffPicks
{
    alignas(16) int8_t bytes[3][3][16];
};
constexpr MeanDiffPicks meanDiffPicks()
{
    MeanDiffPicks m{};
    for (int c = 0; c < 3; ++c)
        for (int q = 0; q < 3; ++q)
            for (int j = 0; j < 8; ++j) {
                const int word = 3 * j + c;
                const bool here = word / 8 == q;
                m.bytes[c][q][2 * j] = here ? (int8_t)(2 * (word % 8)) : (int8_t)-128;
                m.bytes[c][q][2 * j + 1] = here ? (int8_t)(2 * (word % 8) + 1) : (int8_t)-128;
            }
    return m;
}
constexpr MeanDiffPicks kMeanDiffPicks = meanDiffPicks();

// The sums Sw, Sl, Sd, SR, SG, SB of eight pixels, one vector each. They are
// separate locals of the walk (not an array or a struct, which the compiler
// keeps in memory and stores after every sample).
#define MEANDIFF_SUMS8 __m256 &sw, __m256 &sl, __m256 &sd, __m256 &sr, __m256 &sg, __m256 &sb

// Channel c of the eight RGB16 pixels at p as floats.
__attribute__((target("avx2"), always_inline)) inline __m256 meanDiffChannel8(const uint16_t *p, int c)
{
    const __m128i *pick = reinterpret_cast<const __m128i *>(kMeanDiffPicks.bytes[c]);
    __m128i words = _mm_setzero_si128();
    for (int q = 0; q < 3; ++q)
        words = _mm_or_si128(words, _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8 * q)),
                                                     _mm_load_si128(pick + q)));
    return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(words));
}

// One window sample of eight pixels in AVX2 lanes: plane luminance `l1`,
// colours at `rgb` (interleaved RGB16); weight = range weight times spatial
// weight (`kernelWeight`), then each sum += value * weight, the four-lane
// walk's single-precision steps in its order. `Masked`: the weight is 0 in
// the lanes `inside` leaves out.
template <bool Masked>
__attribute__((target("avx2"), always_inline)) inline void meanDiffAdd8(MEANDIFF_SUMS8, __m256i centre, __m256i l1,
                                                                        const uint16_t *rgb, float kernelWeight,
                                                                        __m256 inside = __m256())
{
    const __m256 d = _mm256_cvtepi32_ps(_mm256_abs_epi32(_mm256_sub_epi32(centre, l1)));
    // The range weight W[d] = 1 / (d / 65535 + 0.001) as the table's pass
    // (MP_TMJobRangeWeights) computes it, each step correctly rounded, so the
    // same bits as the table entry: computed here it costs less than a
    // gather from the 256 KB table.
    const __m256 range = _mm256_div_ps(
        _mm256_set1_ps(1.0f),
        _mm256_add_ps(_mm256_mul_ps(d, _mm256_set1_ps(tonemap_detail::kUnit)), _mm256_set1_ps(0.001f)));
    __m256 w = _mm256_mul_ps(range, _mm256_set1_ps(kernelWeight));
    if constexpr (Masked)
        w = _mm256_and_ps(w, inside);
    sw = _mm256_add_ps(sw, w);
    sl = _mm256_add_ps(sl, _mm256_mul_ps(_mm256_cvtepi32_ps(l1), w));
    sd = _mm256_add_ps(sd, _mm256_mul_ps(d, w));
    sr = _mm256_add_ps(sr, _mm256_mul_ps(meanDiffChannel8(rgb, 0), w));
    sg = _mm256_add_ps(sg, _mm256_mul_ps(meanDiffChannel8(rgb, 1), w));
    sb = _mm256_add_ps(sb, _mm256_mul_ps(meanDiffChannel8(rgb, 2), w));
}

// The window walk of the eight pixels x0 .. x0 + 7 of row y (all inside the
// image, no panorama wrap) in AVX2 lanes: every lane takes the samples in
// the walk's order and does the four-lane walk's single-precision steps, so
// the sums are the same bits. A sample column outside the image weighs 0 in
// the four-lane walk, which leaves a sum exactly as it is (every term is
// non-negative), so a sample all eight of whose columns lie outside is
// skipped and one that is partly outside is masked. `centre`: the pixels'
// plane luminance; the sums are updated.
__attribute__((target("avx2"))) void meanDiffWalk8Avx2(const TonemapJobBlock &b, int x0, int y, __m256i centre,
                                                      MEANDIFF_SUMS8)
{
    constexpr int kCentre = tonemap_detail::kCentre;
    __m256 w = sw, l = sl, d = sd, r = sr, g = sg, bl = sb;
    // Offsets kx for which all eight columns x0 + kx .. x0 + kx + 7 lie inside.
    const int inFirst = -x0, inLast = b.width - 8 - x0;
    const int step = b.step;
    const tonemap_detail::RowRange rows = tonemap_detail::windowRows(b, y);
    for (int ky = rows.first; ky <= rows.last; ky += step) {
        const int h = b.halfWidth[kCentre + ky];
        const size_t rowStart = (size_t)(y + ky) * b.width;
        const uint16_t *plane = b.plane + rowStart + x0;
        const uint16_t *rgb = b.source + 3 * (rowStart + x0);
        const float *kernelRow = MP_KernelWeightTable[kCentre + ky] + kCentre;
        // The samples all inside, in one run: kx from `first` (on the step
        // grid of -h) up to `last`; the others one by one.
        int first = -h;
        if (first < inFirst)
            first += (inFirst - first + step - 1) / step * step;
        const int last = std::min(h, inLast);
        for (int kx = -h; kx <= h; kx += step) {
            if (kx == first && first <= last) {
                for (; kx <= last; kx += step)
                    meanDiffAdd8<false>(w, l, d, r, g, bl, centre,
                                        _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(plane + kx))),
                                        rgb + 3 * kx, kernelRow[kx]);
                kx -= step; // the last of the run; the loop steps on
                continue;
            }
            if (kx + 7 < inFirst || kx > inLast + 7)
                continue; // every column outside: weight 0 in each lane
            alignas(32) int32_t l1[8], inside[8];
            uint16_t colour[24 + 8];
            for (int i = 0; i < 8; ++i) {
                const int column = x0 + kx + i;
                inside[i] = column >= 0 && column < b.width ? -1 : 0;
                const size_t at = rowStart + (size_t)std::clamp(column, 0, b.width - 1);
                l1[i] = b.plane[at];
                for (int c = 0; c < 3; ++c)
                    colour[3 * i + c] = b.source[3 * at + c];
            }
            meanDiffAdd8<true>(w, l, d, r, g, bl, centre, _mm256_load_si256(reinterpret_cast<const __m256i *>(l1)),
                               colour, kernelRow[kx], _mm256_load_ps(reinterpret_cast<const float *>(inside)));
        }
    }
    sw = w, sl = l, sd = d, sr = r, sg = g, sb = bl;
}

// Two groups of four lanes as one vector of eight, and back.
__attribute__((target("avx2"), always_inline)) inline __m256 meanDiffJoin(MP_Float4 low, MP_Float4 high)
{
    return _mm256_set_m128(reinterpret_cast<const __m128 &>(high), reinterpret_cast<const __m128 &>(low));
}
__attribute__((target("avx2"), always_inline)) inline void meanDiffSplit(__m256 v, MP_Float4 &low, MP_Float4 &high)
{
    const __m128 lo = _mm256_castps256_ps128(v), hi = _mm256_extractf128_ps(v, 1);
    low = reinterpret_cast<const MP_Float4 &>(lo);
    high = reinterpret_cast<const MP_Float4 &>(hi);
}

struct MeanDiff
{
    // Colour sums SR, SG, SB of the samples (16-bit units).
    struct Sums
    {
        MP_Float4 r, g, b;
    };
    static constexpr bool kFullGradationFromLevel = false;

    static void start(Sums &s, TonemapWorkerKind kind)
    {
        // The wide windows start at 0.01 so that a black neighbourhood keeps a
        // defined colour direction; the 3 x 3 worker starts at 0.
        const float first = kind == TonemapWorkerKind::Small ? 0.0f : 0.01f;
        s.r = s.g = s.b = MP_Float4{} + first;
    }

    static void add(Sums &s, const TonemapJobBlock &b, const STonemapSample &smp)
    {
        const uint16_t *row = b.source + 3 * smp.row;
        MP_Float4 r, g, bl;
        if (smp.contiguous) {
            MP_LoadRGB16x4(row + 3 * smp.column[0], r, g, bl);
        } else {
            const MP_Int4 at = smp.column * 3;
            r = MP_ToFloat4(MP_Gather4(row, at));
            g = MP_ToFloat4(MP_Gather4(row + 1, at));
            bl = MP_ToFloat4(MP_Gather4(row + 2, at));
        }
        s.r += r * smp.w;
        s.g += g * smp.w;
        s.b += bl * smp.w;
    }

    // The walk of two neighbouring groups of four pixels at once, in AVX2
    // lanes where the processor has them (false: not taken). In panorama
    // mode the columns of a window reaching over an edge wrap, which the
    // eight-lane walk does not do: those groups are declined.
    static bool walkWindow8(const TonemapJobBlock &b, int x0, int y, MP_Int4 l0a, MP_Int4 l0b,
                            tonemap_detail::Sums3 &sa, Sums &ka, tonemap_detail::Sums3 &sb, Sums &kb)
    {
        if (!MP_UseAvx2())
            return false;
        if (b.panorama && !(x0 - b.columnReach >= 0 && x0 + 7 + b.columnReach <= b.width - 1))
            return false;
        walk8(b, x0, y, l0a, l0b, sa, ka, sb, kb);
        return true;
    }
    __attribute__((target("avx2"))) static void walk8(const TonemapJobBlock &b, int x0, int y, MP_Int4 l0a,
                                                      MP_Int4 l0b, tonemap_detail::Sums3 &sa, Sums &ka,
                                                      tonemap_detail::Sums3 &sb, Sums &kb)
    {
        const __m256i centre =
            _mm256_set_m128i(reinterpret_cast<const __m128i &>(l0b), reinterpret_cast<const __m128i &>(l0a));
        __m256 w = meanDiffJoin(sa.w, sb.w), l = meanDiffJoin(sa.l, sb.l), d = meanDiffJoin(sa.d, sb.d);
        __m256 r = meanDiffJoin(ka.r, kb.r), g = meanDiffJoin(ka.g, kb.g), bl = meanDiffJoin(ka.b, kb.b);
        meanDiffWalk8Avx2(b, x0, y, centre, w, l, d, r, g, bl);
        meanDiffSplit(w, sa.w, sb.w);
        meanDiffSplit(l, sa.l, sb.l);
        meanDiffSplit(d, sa.d, sb.d);
        meanDiffSplit(r, ka.r, kb.r);
        meanDiffSplit(g, ka.g, kb.g);
        meanDiffSplit(bl, ka.b, kb.b);
    }

    // The kernel step on four or eight lanes; sr, sg, sb: the colour sums.
    template <class F>
    __attribute__((always_inline)) static void stepLanes(const TonemapJobBlock &b, const STonemapPixelsOf<F> &px,
                                                         F sr, F sg, F sb, F *ce)
    {
        const F a[3] = {sr * px.q, sg * px.q, sb * px.q}; // mean colour, 0..1
        // Inverse fourth root of the channel product: evens out the mean
        // colour's brightness.
        const F gamma = 1.0f / tonemap_detail::sqrtLanes(tonemap_detail::sqrtLanes(a[1] * a[0] * a[2] + 0.001f));
        const F f = (px.l0 + 0.001f) / (px.m + 0.001f) * b.strength;
        for (int c = 0; c < 3; ++c)
            ce[c] = px.c0b[c] * (1.0f - b.strength) + f * gamma * a[c];
    }
    static void step(const TonemapJobBlock &b, const STonemapPixels &px, const Sums &s, MP_Float4 *ce)
    {
        stepLanes<MP_Float4>(b, px, s.r, s.g, s.b, ce);
    }
    // The two groups of the eight-lane walk at once.
    __attribute__((always_inline)) static void step8(const TonemapJobBlock &b,
                                                     const STonemapPixelsOf<TonemapFloat8> &px, const Sums &low,
                                                     const Sums &high, TonemapFloat8 *ce)
    {
        using tonemap_detail::joinLanes;
        stepLanes<TonemapFloat8>(b, px, joinLanes(low.r, high.r), joinLanes(low.g, high.g),
                                 joinLanes(low.b, high.b), ce);
    }
};

const STonemapKernel kMeanDiff = {
    TonemapBuffers::ResultBuffer,
    TonemapWindow::Flat,
    0.99f,
    0.01f,
    // The eight-lane walk computes the range weights itself by the formula of
    // MP_TMJobRangeWeights: the two go together.
    {MP_TMJobRangeWeights, MP_TMJobGradation},
    TonemapFullWorker<MeanDiff>,
    TonemapFastWorker<MeanDiff>,
    TonemapSmallWorker<MeanDiff>,
};
} // namespace

int MP_calcPixelTMmeandiff(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runTonemapKernel(kMeanDiff, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params);
}
