// Mean-difference tone mapping: each pixel takes the bilateral mean colour of
// its neighbourhood, levelled in brightness and scaled by how much brighter or
// darker the pixel is than that neighbourhood, blended by the strength with
// the tone-compressed pixel. Rows as the tone-mapping frame (TonemapFrame.h);
// the strength is p[1][0] * 0.99 + 0.01, rows 3 and 4 are not used.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapWorkers.h"
#include "engine/runtime/core/MP_Simd.h"

#include <immintrin.h>

namespace
{
// Accumulators of the eight-pixel walk: Sw, Sl, Sd, SR, SG, SB, eight lanes each.
using MeanDiffLanes8 = float[6][8];

// pshufb mask picking channel c of eight RGB16 pixels (24 words in three
// 16-byte parts) out of part q into the words it lands in; the rest zero.
__attribute__((target("avx2"))) inline __m128i meanDiffPick(int c, int q)
{
    alignas(16) int8_t bytes[16];
    for (int j = 0; j < 8; ++j) {
        const int word = 3 * j + c;
        const bool here = word / 8 == q;
        bytes[2 * j] = here ? (int8_t)(2 * (word % 8)) : (int8_t)-128;
        bytes[2 * j + 1] = here ? (int8_t)(2 * (word % 8) + 1) : (int8_t)-128;
    }
    return _mm_load_si128(reinterpret_cast<const __m128i *>(bytes));
}

// The window walk of the eight interior pixels x0 .. x0 + 7 of row y in
// AVX2 lanes: every lane takes the samples in the walk's order and does the
// four-lane walk's single-precision steps (weight = range weight times
// spatial weight, then each sum += value * weight), so the sums are the
// same bits. `l0`: the pixels' plane luminance; `acc`: the sums, updated.
__attribute__((target("avx2"))) void meanDiffWalk8Avx2(const TonemapJobBlock &b, int x0, int y, const int32_t *l0,
                                                      MeanDiffLanes8 &acc)
{
    constexpr int kCentre = tonemap_detail::kCentre;
    __m128i pick[3][3];
    for (int c = 0; c < 3; ++c)
        for (int q = 0; q < 3; ++q)
            pick[c][q] = meanDiffPick(c, q);
    __m256 sum[6];
    for (int i = 0; i < 6; ++i)
        sum[i] = _mm256_loadu_ps(acc[i]);
    const __m256i centre = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(l0));
    const tonemap_detail::RowRange rows = tonemap_detail::windowRows(b, y);
    for (int ky = rows.first; ky <= rows.last; ky += b.step) {
        const int h = b.halfWidth[kCentre + ky];
        const size_t row = (size_t)(y + ky) * b.width + x0;
        const uint16_t *plane = b.plane + row;
        const uint16_t *rgb = b.source + 3 * row;
        const float *kernelRow = MP_KernelWeightTable[kCentre + ky] + kCentre;
        for (int kx = -h; kx <= h; kx += b.step) {
            const __m256i l1 =
                _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(plane + kx)));
            const __m256i d = _mm256_abs_epi32(_mm256_sub_epi32(centre, l1));
            const __m256 w = _mm256_mul_ps(_mm256_i32gather_ps(MP_SharedLut, d, 4), _mm256_set1_ps(kernelRow[kx]));
            sum[0] = _mm256_add_ps(sum[0], w);
            sum[1] = _mm256_add_ps(sum[1], _mm256_mul_ps(_mm256_cvtepi32_ps(l1), w));
            sum[2] = _mm256_add_ps(sum[2], _mm256_mul_ps(_mm256_cvtepi32_ps(d), w));
            const uint16_t *p = rgb + 3 * kx;
            const __m128i part[3] = {_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16))};
            for (int c = 0; c < 3; ++c) {
                const __m128i words =
                    _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(part[0], pick[c][0]), _mm_shuffle_epi8(part[1], pick[c][1])),
                                 _mm_shuffle_epi8(part[2], pick[c][2]));
                const __m256 v = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(words));
                sum[3 + c] = _mm256_add_ps(sum[3 + c], _mm256_mul_ps(v, w));
            }
        }
    }
    for (int i = 0; i < 6; ++i)
        _mm256_storeu_ps(acc[i], sum[i]);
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

    // The walk of two neighbouring groups of four interior pixels at once,
    // in AVX2 lanes where the processor has them (false: not taken).
    static bool walkWindow8(const TonemapJobBlock &b, int x0, int y, MP_Int4 l0a, MP_Int4 l0b,
                            tonemap_detail::Sums3 &sa, Sums &ka, tonemap_detail::Sums3 &sb, Sums &kb)
    {
        if (!MP_UseAvx2())
            return false;
        int32_t l0[8];
        MeanDiffLanes8 acc;
        for (int l = 0; l < 4; ++l) {
            l0[l] = l0a[l];
            l0[4 + l] = l0b[l];
            const float a[6] = {sa.w[l], sa.l[l], sa.d[l], ka.r[l], ka.g[l], ka.b[l]};
            const float z[6] = {sb.w[l], sb.l[l], sb.d[l], kb.r[l], kb.g[l], kb.b[l]};
            for (int i = 0; i < 6; ++i) {
                acc[i][l] = a[i];
                acc[i][4 + l] = z[i];
            }
        }
        meanDiffWalk8Avx2(b, x0, y, l0, acc);
        for (int l = 0; l < 4; ++l) {
            MP_Float4 *into[6] = {&sa.w, &sa.l, &sa.d, &ka.r, &ka.g, &ka.b};
            MP_Float4 *high[6] = {&sb.w, &sb.l, &sb.d, &kb.r, &kb.g, &kb.b};
            for (int i = 0; i < 6; ++i) {
                (*into[i])[l] = acc[i][l];
                (*high[i])[l] = acc[i][4 + l];
            }
        }
        return true;
    }

    static void step(const TonemapJobBlock &b, const STonemapPixels &px, const Sums &s, MP_Float4 *ce)
    {
        const MP_Float4 a[3] = {s.r * px.q, s.g * px.q, s.b * px.q}; // mean colour, 0..1
        // Inverse fourth root of the channel product: evens out the mean
        // colour's brightness.
        const MP_Float4 gamma = 1.0f / MP_Sqrt4(MP_Sqrt4(a[1] * a[0] * a[2] + 0.001f));
        const MP_Float4 f = (px.l0 + 0.001f) / (px.m + 0.001f) * b.strength;
        for (int c = 0; c < 3; ++c)
            ce[c] = px.c0b[c] * (1.0f - b.strength) + f * gamma * a[c];
    }
};

const STonemapKernel kMeanDiff = {
    TonemapBuffers::ResultBuffer,
    TonemapWindow::Flat,
    0.99f,
    0.01f,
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
