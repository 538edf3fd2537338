#include "engine/kernels/morphology/MorphFrame.h"

#include "engine/kernels/common/MP_ChunkedPasses.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/morphology/MorphologyKernels.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace
{
constexpr int kMorphFrameComboRow = 3;
constexpr int kMaxPasses = 11; // r = 10 at most: ten full passes and one of strength 0
// Rows per thread and sub-pass: a pass row costs nine neighbour tests per
// pixel, so the sub-passes are a quarter of the usual 64 rows.
constexpr int kMorphFrameRowsPerThread = 16;

struct SMorphBlock : MP_FrameBlock
{
    uint32_t lumWeights[3] = {};     // the record's luminance weights, 14-bit fixed point
    float weights[9] = {};           // w(dx, dy) at (dy + 1) * 3 + dx + 1
    float strength = 0.0f;           // e_k of the pass
    bool panorama = false;
};

// The structuring element: exp(-q (dx^2 + dy^2)) / 65535 for the sharpness
// slider s, q = (s * 0.98 * 2 + 1) * 0.5 (0.5 .. 1.48).
void buildWeights(float sharpness, float *weights)
{
    const float q = (sharpness * 0.98f * 2.0f + 1.0f) * 0.5f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            weights[(dy + 1) * 3 + dx + 1] = std::exp(-q * (float)(dx * dx + dy * dy)) * 1.5259022e-05f;
}

// The luminance the neighbours are compared on: the value the global-weight
// luminance plane (MP_JobLuminancePlane) holds for the pixel, worked out
// where it is needed instead of in a pass of its own over the image.
inline int morphLum(const SMorphBlock &b, const uint16_t *rgb)
{
    const uint32_t l = (b.lumWeights[0] * rgb[0] + b.lumWeights[1] * rgb[1] + b.lumWeights[2] * rgb[2]) >> 14;
    return (int)(l < 65535u ? l : 65535u);
}

// The result of one pixel from its window sums: the weighted mean of the
// neighbours taken, mixed in by the mask curve at the pixel's luminance a and
// the pass strength e; without any neighbour taken the pixel stays.
inline void writePixel(const SMorphBlock &b, const uint16_t *c, int a, float W, float sr, float sg, float sb,
                       uint16_t *t)
{
    if (W > 0.0f) {
        const float e = b.strength, keep = 1.0f - e;
        const float s = MP_CurveLut[a], rest = 1.0f - s, inv = 1.0f / W;
        t[0] = MP_OpToSample16((rest * c[0] + sr * inv * s) * e + keep * c[0]);
        t[1] = MP_OpToSample16((rest * c[1] + sg * inv * s) * e + keep * c[1]);
        t[2] = MP_OpToSample16((rest * c[2] + sb * inv * s) * e + keep * c[2]);
    } else {
        t[0] = c[0];
        t[1] = c[1];
        t[2] = c[2];
    }
}

// Any pixel: the window's rows and columns inside the image (or wrapped round
// in panorama mode), -1 marking a row or column that is cut.
template <bool Dilate>
void edgePixel(const SMorphBlock &b, int y, int x)
{
    const int w = b.width;
    const int rows[3] = {y > 0 ? y - 1 : -1, y, y + 1 < b.height ? y + 1 : -1};
    int cols[3] = {x - 1, x, x + 1};
    if (x == 0)
        cols[0] = b.panorama ? MP_OpWindowColumn(-1, w, true) : -1;
    if (x == w - 1)
        cols[2] = b.panorama ? MP_OpWindowColumn(w, w, true) : -1;
    // The pixel's own luminance in the same fixed point its neighbours are
    // measured in: a float sum of the record's weights lies up to a step
    // above the fixed-point value, and a flat area would then find every
    // neighbour darker than itself.
    const int a = morphLum(b, b.source + ((size_t)y * w + x) * 3);
    float W = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    for (int r = 0; r < 3; ++r) {
        if (rows[r] < 0)
            continue;
        const size_t rowStart = (size_t)rows[r] * w;
        for (int k = 0; k < 3; ++k) {
            if (cols[k] < 0)
                continue;
            const uint16_t *q = b.source + (rowStart + cols[k]) * 3;
            const int n = morphLum(b, q);
            const bool taken = Dilate ? n > a : n < a;
            const float wt = taken ? b.weights[r * 3 + k] : 0.0f;
            W += wt;
            sr += wt * q[0];
            sg += wt * q[1];
            sb += wt * q[2];
        }
    }
    writePixel(b, b.source + ((size_t)y * w + x) * 3, a, W, sr, sg, sb, b.target + ((size_t)y * w + x) * 3);
}

// A pixel whose whole window lies inside the image: fixed offsets, no tests
// of rows or columns, the same sums in the same order as edgePixel.
template <bool Dilate>
inline void innerPixel(const SMorphBlock &b, size_t centre, int w)
{
    const int a = morphLum(b, b.source + centre * 3);
    float W = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    for (int r = 0; r < 3; ++r) {
        const size_t rowStart = centre + (size_t)((r - 1) * w);
        for (int k = 0; k < 3; ++k) {
            const size_t i = rowStart + (size_t)(k - 1);
            const uint16_t *q = b.source + i * 3;
            const int n = morphLum(b, q);
            const bool taken = Dilate ? n > a : n < a;
            const float wt = taken ? b.weights[r * 3 + k] : 0.0f;
            W += wt;
            sr += wt * q[0];
            sg += wt * q[1];
            sb += wt * q[2];
        }
    }
    writePixel(b, b.source + centre * 3, a, W, sr, sg, sb, b.target + centre * 3);
}

#if defined(__x86_64__)
// innerPixel for eight neighbouring pixels at once, one pixel per lane: every
// lane runs the same float steps in the same order (the nine neighbours row
// by row, W and the three sums; then writePixel's formula), no contraction,
// so the bytes are those of the scalar loop. A span of an image row is first
// split into planes (luminance as integers, channels as floats) so that the
// lanes read plain consecutive values. A span is walked down the job's rows
// with a ring of three such row planes: each image row is split once per
// span instead of once for each of the three windows that read it.
typedef float MorphF8 __attribute__((vector_size(32)));
typedef int32_t MorphI8 __attribute__((vector_size(32)));

constexpr int kMorphSpan = 64; // pixels per span

struct SMorphRowPlane
{
    int32_t lum[kMorphSpan + 2];
    float channel[3][kMorphSpan + 2]; // [channel][column]
};

template <class V> __attribute__((always_inline, target("avx2"))) inline V morphLoad(const void *p)
{
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The planes of image row y's columns x0 - 1 .. x0 + count.
__attribute__((always_inline, target("avx2"))) inline void morphSplitRow(const SMorphBlock &b, int y, int x0,
                                                                         int count, SMorphRowPlane &r)
{
    const size_t first = (size_t)y * b.width + (size_t)(x0 - 1);
    const uint16_t *rgb = b.source + first * 3;
    for (int j = 0; j < count + 2; ++j) {
        r.lum[j] = morphLum(b, rgb + 3 * j);
        r.channel[0][j] = (float)rgb[3 * j];
        r.channel[1][j] = (float)rgb[3 * j + 1];
        r.channel[2][j] = (float)rgb[3 * j + 2];
    }
}

// Inner pixels x0 .. x0 + count - 1 of row y from the planes of its window
// rows (above, the row, below).
template <bool Dilate>
__attribute__((target("avx2"))) void morphInnerSpanAvx2(const SMorphBlock &b, int y, int x0, int count,
                                                        const SMorphRowPlane *const window[3])
{
    const int w = b.width;
    const MorphF8 zero = {}, one = zero + 1.0f, top = zero + 65535.0f;
    const MorphF8 e = zero + b.strength, keep = one - e;
    const size_t centre0 = (size_t)y * w + (size_t)x0;
    int j = 0;
    for (; j + 8 <= count; j += 8) {
        // The sums over the window, neighbour by neighbour.
        const MorphI8 a = morphLoad<MorphI8>(&window[1]->lum[j + 1]);
        MorphF8 W = zero, sr = zero, sg = zero, sb = zero;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) {
                const MorphI8 n = morphLoad<MorphI8>(&window[r]->lum[j + k]);
                const MorphI8 taken = Dilate ? n > a : n < a;
                const MorphF8 wt = (MorphF8)((MorphI8)(zero + b.weights[r * 3 + k]) & taken);
                W += wt;
                sr += wt * morphLoad<MorphF8>(&window[r]->channel[0][j + k]);
                sg += wt * morphLoad<MorphF8>(&window[r]->channel[1][j + k]);
                sb += wt * morphLoad<MorphF8>(&window[r]->channel[2][j + k]);
            }
        // writePixel per lane.
        const MorphF8 curve = {MP_CurveLut[a[0]], MP_CurveLut[a[1]], MP_CurveLut[a[2]], MP_CurveLut[a[3]],
                               MP_CurveLut[a[4]], MP_CurveLut[a[5]], MP_CurveLut[a[6]], MP_CurveLut[a[7]]};
        const MorphF8 rest = one - curve, inv = one / W;
        const MorphI8 some = W > zero;
        const MorphF8 sums[3] = {sr, sg, sb};
        uint16_t *t = b.target + (centre0 + (size_t)j) * 3;
        int32_t out[3][8];
        for (int c = 0; c < 3; ++c) {
            const MorphF8 cv = morphLoad<MorphF8>(&window[1]->channel[c][j + 1]);
            const MorphF8 v = (rest * cv + sums[c] * inv * curve) * e + keep * cv;
            // MP_OpToSample16: above 0 and below 65535 truncated, NaN to 0.
            const MorphI8 sample = v > zero ? (v < top ? __builtin_convertvector(v, MorphI8) : MorphI8{} + 65535)
                                            : MorphI8{};
            const MorphI8 kept = __builtin_convertvector(cv, MorphI8);
            const MorphI8 result = some ? sample : kept;
            std::memcpy(out[c], &result, sizeof result);
        }
        for (int i = 0; i < 8; ++i) {
            t[3 * i] = (uint16_t)out[0][i];
            t[3 * i + 1] = (uint16_t)out[1][i];
            t[3 * i + 2] = (uint16_t)out[2][i];
        }
    }
    for (; j < count; ++j)
        innerPixel<Dilate>(b, centre0 + (size_t)j, w);
}

// The inner pixels of the inner rows yBegin .. yEnd - 1 (1 <= yBegin,
// yEnd <= height - 1), span by span, each span down the rows.
template <bool Dilate>
__attribute__((target("avx2"))) void morphInnerRowsAvx2(const SMorphBlock &b, int yBegin, int yEnd)
{
    const int w = b.width;
    SMorphRowPlane ring[3];
    for (int x0 = 1; x0 < w - 1; x0 += kMorphSpan) {
        const int count = std::min(kMorphSpan, w - 1 - x0);
        morphSplitRow(b, yBegin - 1, x0, count, ring[(yBegin - 1) % 3]);
        morphSplitRow(b, yBegin, x0, count, ring[yBegin % 3]);
        for (int y = yBegin; y < yEnd; ++y) {
            morphSplitRow(b, y + 1, x0, count, ring[(y + 1) % 3]);
            const SMorphRowPlane *const window[3] = {&ring[(y - 1) % 3], &ring[y % 3], &ring[(y + 1) % 3]};
            morphInnerSpanAvx2<Dilate>(b, y, x0, count, window);
        }
    }
}
// The eight-lane pass again with sixteen lanes (AVX-512), the same float
// steps in the same order per lane, so the same bytes. Two savings on top of
// the width: a row plane also holds each channel times the edge weight and
// times the corner weight (the window's products, formed once per image row
// instead of once for each of the eight windows that read a pixel), and the
// centre is left out of the sums (it is never darker or brighter than
// itself, so it adds +0 there, which changes no sum). The split into planes
// and the interleaving of the results are word permutes, not pixel loops.
// GCC 12's AVX-512 header seeds its shifts and inserts with a deliberately
// uninitialised register, which -Wmaybe-uninitialized reports once inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
struct alignas(64) SMorphRowPlane16
{
    int32_t lum[kMorphSpan + 2];
    float channel[3][kMorphSpan + 2];
    float edge[3][kMorphSpan + 2];   // channel * weight of a side neighbour
    float corner[3][kMorphSpan + 2]; // channel * weight of a corner neighbour
};

// Word indices of a two-source permute over 48 interleaved words (the second
// source holds words 32 .. 47): red then green of sixteen pixels, blue; and
// back, from red and green in one register and blue in the other.
struct SMorphPermutes
{
    alignas(64) int16_t redGreen[32];
    alignas(64) int16_t blue[32];
    alignas(64) int16_t outLow[32];
    alignas(64) int16_t outHigh[32];
    SMorphPermutes()
    {
        for (int i = 0; i < 16; ++i) {
            redGreen[i] = (int16_t)(3 * i);
            redGreen[16 + i] = (int16_t)(3 * i + 1);
            blue[i] = (int16_t)(3 * i + 2);
            blue[16 + i] = 0;
        }
        // Word w of the interleaved output is channel w % 3 of pixel w / 3.
        const auto source = [](int w) { return (int16_t)((w % 3) * 16 + w / 3); };
        for (int w = 0; w < 32; ++w) {
            outLow[w] = source(w);
            outHigh[w] = w < 16 ? source(32 + w) : 0;
        }
    }
};
const SMorphPermutes kMorphPermutes;

// One pixel of a row plane: column j from the pixel's three values.
__attribute__((always_inline)) inline void morphPlanePixel16(const SMorphBlock &b, const uint16_t *rgb, int j,
                                                             SMorphRowPlane16 &r)
{
    r.lum[j] = morphLum(b, rgb);
    for (int c = 0; c < 3; ++c) {
        const float v = (float)rgb[c];
        r.channel[c][j] = v;
        r.edge[c][j] = b.weights[1] * v;
        r.corner[c][j] = b.weights[0] * v;
    }
}

// The planes of image row y's columns x0 - 1 .. x0 + count.
__attribute__((target("avx2,avx512f,avx512bw"))) void morphSplitRow16(const SMorphBlock &b, int y, int x0, int count,
                                                                      SMorphRowPlane16 &r)
{
    const size_t first = (size_t)y * b.width + (size_t)(x0 - 1);
    const uint16_t *rgb = b.source + first * 3;
    const __m512i redGreen = _mm512_load_si512(kMorphPermutes.redGreen);
    const __m512i blue = _mm512_load_si512(kMorphPermutes.blue);
    const __m512 edge = _mm512_set1_ps(b.weights[1]), corner = _mm512_set1_ps(b.weights[0]);
    const __m512i lumWeights[3] = {_mm512_set1_epi32((int)b.lumWeights[0]), _mm512_set1_epi32((int)b.lumWeights[1]),
                                   _mm512_set1_epi32((int)b.lumWeights[2])};
    const __m512i white = _mm512_set1_epi32(65535);
    const int n = count + 2;
    int j = 0;
    for (; j + 16 <= n; j += 16) {
        const uint16_t *p = rgb + 3 * (size_t)j;
        const __m512i low = _mm512_loadu_si512(p);
        const __m512i high = _mm512_zextsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32)));
        const __m512i rg = _mm512_permutex2var_epi16(low, redGreen, high);
        const __m512i bk = _mm512_permutex2var_epi16(low, blue, high);
        const __m512i values[3] = {_mm512_cvtepu16_epi32(_mm512_castsi512_si256(rg)),
                                   _mm512_cvtepu16_epi32(_mm512_extracti64x4_epi64(rg, 1)),
                                   _mm512_cvtepu16_epi32(_mm512_castsi512_si256(bk))};
        // morphLum: the products stay below 2^30 each and their sum below
        // 2^32, so unsigned 32-bit lanes hold it as the pixel loop does.
        __m512i lum = _mm512_mullo_epi32(lumWeights[0], values[0]);
        lum = _mm512_add_epi32(lum, _mm512_mullo_epi32(lumWeights[1], values[1]));
        lum = _mm512_add_epi32(lum, _mm512_mullo_epi32(lumWeights[2], values[2]));
        _mm512_storeu_si512(&r.lum[j], _mm512_min_epu32(_mm512_srli_epi32(lum, 14), white));
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c) {
            const __m512 v = _mm512_cvtepi32_ps(values[c]);
            _mm512_storeu_ps(&r.channel[c][j], v);
            _mm512_storeu_ps(&r.edge[c][j], _mm512_mul_ps(edge, v));
            _mm512_storeu_ps(&r.corner[c][j], _mm512_mul_ps(corner, v));
        }
    }
    for (; j < n; ++j)
        morphPlanePixel16(b, rgb + 3 * (size_t)j, j, r);
}

// A neighbour's share: where it is taken, its weight onto W and its
// products onto the sums; elsewhere the sums stay as they are (the pixel
// loop adds +0 there).
// The sums are separate values, not an array indexed in a loop: GCC keeps
// such an array on the stack, and every add then waits for a store.
template <bool Dilate>
__attribute__((always_inline, target("avx2,avx512f,avx512bw"))) inline void
morphTake16(const SMorphRowPlane16 &row, bool corner, int at, __m512i a, __m512 weight, __m512 &W, __m512 &sr,
            __m512 &sg, __m512 &sb)
{
    const __m512i n = _mm512_loadu_si512(&row.lum[at]);
    const __mmask16 taken = Dilate ? _mm512_cmpgt_epi32_mask(n, a) : _mm512_cmplt_epi32_mask(n, a);
    const float(*products)[kMorphSpan + 2] = corner ? row.corner : row.edge;
    W = _mm512_mask_add_ps(W, taken, W, weight);
    sr = _mm512_mask_add_ps(sr, taken, sr, _mm512_loadu_ps(&products[0][at]));
    sg = _mm512_mask_add_ps(sg, taken, sg, _mm512_loadu_ps(&products[1][at]));
    sb = _mm512_mask_add_ps(sb, taken, sb, _mm512_loadu_ps(&products[2][at]));
}

// writePixel's formula for one channel of sixteen pixels: the sample where
// some neighbour was taken, else the channel value cv itself.
__attribute__((always_inline, target("avx2,avx512f,avx512bw"))) inline __m256i
morphChannel16(__m512 sum, __m512 cv, __m512 inv, __m512 curve, __m512 rest, __m512 e, __m512 keep, __mmask16 some)
{
    const __m512 zero = _mm512_setzero_ps(), top = _mm512_set1_ps(65535.0f);
    const __m512 mean = _mm512_mul_ps(_mm512_mul_ps(sum, inv), curve);
    const __m512 v =
        _mm512_add_ps(_mm512_mul_ps(_mm512_add_ps(_mm512_mul_ps(rest, cv), mean), e), _mm512_mul_ps(keep, cv));
    // MP_OpToSample16: above 0 and below 65535 truncated, NaN to 0.
    const __m512i below =
        _mm512_mask_mov_epi32(_mm512_set1_epi32(65535), _mm512_cmp_ps_mask(v, top, _CMP_LT_OQ), _mm512_cvttps_epi32(v));
    const __m512i sample = _mm512_maskz_mov_epi32(_mm512_cmp_ps_mask(v, zero, _CMP_GT_OQ), below);
    return _mm512_cvtepi32_epi16(_mm512_mask_mov_epi32(_mm512_cvttps_epi32(cv), some, sample));
}

// Inner pixels x0 .. x0 + count - 1 of row y from the planes of its window
// rows (above, the row, below).
template <bool Dilate>
__attribute__((target("avx2,avx512f,avx512bw"))) void morphInnerSpan16(const SMorphBlock &b, int y, int x0, int count,
                                                                       const SMorphRowPlane16 *const window[3])
{
    const int w = b.width;
    const __m512 zero = _mm512_setzero_ps(), one = _mm512_set1_ps(1.0f);
    const __m512 e = _mm512_set1_ps(b.strength), keep = _mm512_sub_ps(one, e);
    const __m512 edgeWeight = _mm512_set1_ps(b.weights[1]), cornerWeight = _mm512_set1_ps(b.weights[0]);
    const __m512i outLow = _mm512_load_si512(kMorphPermutes.outLow);
    const __m512i outHigh = _mm512_load_si512(kMorphPermutes.outHigh);
    const size_t centre0 = (size_t)y * w + (size_t)x0;
    int j = 0;
    for (; j + 16 <= count; j += 16) {
        // The sums over the window, neighbour by neighbour in the pixel
        // loop's order, the centre left out.
        const __m512i a = _mm512_loadu_si512(&window[1]->lum[j + 1]);
        __m512 W = zero, sr = zero, sg = zero, sb = zero;
        morphTake16<Dilate>(*window[0], true, j, a, cornerWeight, W, sr, sg, sb);
        morphTake16<Dilate>(*window[0], false, j + 1, a, edgeWeight, W, sr, sg, sb);
        morphTake16<Dilate>(*window[0], true, j + 2, a, cornerWeight, W, sr, sg, sb);
        morphTake16<Dilate>(*window[1], false, j, a, edgeWeight, W, sr, sg, sb);
        morphTake16<Dilate>(*window[1], false, j + 2, a, edgeWeight, W, sr, sg, sb);
        morphTake16<Dilate>(*window[2], true, j, a, cornerWeight, W, sr, sg, sb);
        morphTake16<Dilate>(*window[2], false, j + 1, a, edgeWeight, W, sr, sg, sb);
        morphTake16<Dilate>(*window[2], true, j + 2, a, cornerWeight, W, sr, sg, sb);
        // writePixel per lane.
        const __m512 curve = _mm512_i32gather_ps(a, MP_CurveLut, 4);
        const __m512 rest = _mm512_sub_ps(one, curve), inv = _mm512_div_ps(one, W);
        const __mmask16 some = _mm512_cmp_ps_mask(W, zero, _CMP_GT_OQ);
        const SMorphRowPlane16 &centre = *window[1];
        const __m256i red = morphChannel16(sr, _mm512_loadu_ps(&centre.channel[0][j + 1]), inv, curve, rest, e, keep, some);
        const __m256i green =
            morphChannel16(sg, _mm512_loadu_ps(&centre.channel[1][j + 1]), inv, curve, rest, e, keep, some);
        const __m256i blue =
            morphChannel16(sb, _mm512_loadu_ps(&centre.channel[2][j + 1]), inv, curve, rest, e, keep, some);
        const __m512i rg = _mm512_inserti64x4(_mm512_castsi256_si512(red), green, 1);
        const __m512i bk = _mm512_castsi256_si512(blue);
        uint16_t *t = b.target + (centre0 + (size_t)j) * 3;
        _mm512_storeu_si512(t, _mm512_permutex2var_epi16(rg, outLow, bk));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(t + 32),
                            _mm512_castsi512_si256(_mm512_permutex2var_epi16(rg, outHigh, bk)));
    }
    for (; j < count; ++j)
        innerPixel<Dilate>(b, centre0 + (size_t)j, w);
}

template <bool Dilate>
__attribute__((target("avx2,avx512f,avx512bw"))) void morphInnerRows16(const SMorphBlock &b, int yBegin, int yEnd)
{
    const int w = b.width;
    SMorphRowPlane16 ring[3];
    for (int x0 = 1; x0 < w - 1; x0 += kMorphSpan) {
        const int count = std::min(kMorphSpan, w - 1 - x0);
        morphSplitRow16(b, yBegin - 1, x0, count, ring[(yBegin - 1) % 3]);
        morphSplitRow16(b, yBegin, x0, count, ring[yBegin % 3]);
        for (int y = yBegin; y < yEnd; ++y) {
            morphSplitRow16(b, y + 1, x0, count, ring[(y + 1) % 3]);
            const SMorphRowPlane16 *const window[3] = {&ring[(y - 1) % 3], &ring[y % 3], &ring[(y + 1) % 3]};
            morphInnerSpan16<Dilate>(b, y, x0, count, window);
            // The next span's result lines of this row, fetched for writing
            // while the rest of the span runs: the span walk stores a few
            // lines per row, too few for the processor's own prefetch, and
            // each store would otherwise wait for its line.
            const int next = x0 + kMorphSpan;
            if (next < w - 1) {
                const char *line = reinterpret_cast<const char *>(b.target + ((size_t)y * w + (size_t)next) * 3);
                const int bytes = std::min(kMorphSpan, w - 1 - next) * 6;
                for (int o = 0; o < bytes + 63; o += 64)
                    _mm_prefetch(line + o, _MM_HINT_ET0);
            }
        }
    }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

template <bool Dilate>
void passRows(const MP_Job &job)
{
    const SMorphBlock &b = job.blockAs<SMorphBlock>();
    const int w = b.width, h = b.height;
    // Rows whose whole window lies inside the image: [innerBegin, innerEnd).
    const int innerBegin = std::max(job.y_begin, 1), innerEnd = std::min(job.y_end, h - 1);
    const bool inner = w >= 3 && innerBegin < innerEnd;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        if (inner && y >= innerBegin && y < innerEnd) {
            edgePixel<Dilate>(b, y, 0);
            edgePixel<Dilate>(b, y, w - 1);
            continue;
        }
        for (int x = 0; x < w; ++x)
            edgePixel<Dilate>(b, y, x);
    }
    if (!inner)
        return;
#if defined(__x86_64__)
    if (MP_UseAvx512()) {
        morphInnerRows16<Dilate>(b, innerBegin, innerEnd);
        return;
    }
    if (MP_UseAvx2()) {
        morphInnerRowsAvx2<Dilate>(b, innerBegin, innerEnd);
        return;
    }
#endif
    for (int y = innerBegin; y < innerEnd; ++y)
        for (int x = 1; x < w - 1; ++x)
            innerPixel<Dilate>(b, (size_t)y * w + x, w);
}
} // namespace

void MP_MorphPassRows(const MP_Job &job, bool dilate)
{
    if (dilate)
        passRows<true>(job);
    else
        passRows<false>(job);
}

void MP_JobMorphCompositeRow(MP_Job job)
{
    MP_JobCompositeRow4(job);
}

int MP_calcMorphPassStrengths(float slider, float *strengths)
{
    const float r = 10.0f * slider;
    const int passes = (int)r + 1;
    for (int k = 0; k < passes; ++k) {
        const float rest = r - (float)k;
        strengths[k] = rest > 0.0f ? (rest < 1.0f ? rest : 1.0f) : 0.0f;
    }
    return passes;
}

int MP_runMorphKernel(MP_JobWorker rows, int width, int height, const uint16_t *source, uint16_t *destination,
                      MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1. Controls: pass strengths and the structuring element.
    float strengths[kMaxPasses];
    const int passes = MP_calcMorphPassStrengths(MP_OpSliderFraction(*params, 0), strengths);
    SMorphBlock b;
    b.width = width;
    b.height = height;
    b.panorama = MP_UI_GetPanoramaMode() != 0;
    b.lumWeights[0] = MP_LuminanceFixedWeight(params->lumr);
    b.lumWeights[1] = MP_LuminanceFixedWeight(params->lumg);
    b.lumWeights[2] = MP_LuminanceFixedWeight(params->lumb);
    buildWeights(MP_OpSliderFraction(*params, 1), b.weights);
    MP_OpReadCombo(b, *params, kMorphFrameComboRow);

    // 2. The result image (scratch) and, where two or more passes work, the
    // pass image they take turns with; a single working pass never writes
    // it. The neighbours' luminance is worked out by the passes themselves
    // (morphLum).
    const size_t pixels = (size_t)width * (size_t)height;
    int working = 0;
    for (int k = 0; k < passes; ++k)
        working += strengths[k] > 0.0f ? 1 : 0;
    MP_WorkBlock passImage;
    if (working >= 2 && !passImage.acquire(pixels * 6))
        return MP_OUTOFMEMORY;
    // The result is the call's own too: a run started inside one of its
    // progress reports cannot overwrite it.
    MP_WorkBlock resultBlock;
    if (!resultBlock.acquire(pixels * 6))
        return MP_OUTOFMEMORY;
    auto *result = resultBlock.as<uint16_t>();

    // 3. Geometry sets of the final blend.
    if (MP_prepareGeometrySets(width, height, MP_MORPH_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 4. The mask curve.
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunLutJobs(MP_JobSplineLutRow2, job, MP_OpLutJobCount(false));

    // 5.-6. The passes. The first reads the source itself (it is only read);
    // after it the pass image and the result image trade places after each
    // pass instead of copying the result back: the next pass reads what the
    // last one wrote, at no copy of the image.
    // Without the final blend the last pass that does anything writes the
    // destination itself, unless the destination is what that pass reads
    // (in place, a single pass): no copy of its result afterwards.
    const bool blend = MP_OpNeedsBlend(b, *params);
    int lastPass = -1;
    for (int k = 0; k < passes; ++k)
        if (strengths[k] > 0.0f)
            lastPass = k;
    const uint16_t *input = source;
    uint16_t *output = result;
    uint16_t *spare = passImage.as<uint16_t>();
    const int passUnit = MP_UI_GetThreadCount() * kMorphFrameRowsPerThread;
    for (int k = 0; k < passes; ++k) {
        // A pass of strength 0 gives back its input exactly (c * 1 + x * 0):
        // the last pass at a whole radius costs nothing.
        if (strengths[k] > 0.0f) {
            if (k == lastPass && !blend && input != destination)
                output = destination;
            b.strength = strengths[k];
            b.source = input;
            b.target = output;
            // Rows are independent within a pass: chunks on demand.
            MP_OpRunChunkedPasses(rows, job, height, MP_OpPassCountForUnit(height, passUnit), MP_OP_NO_PROGRESS);
            input = output;
            std::swap(output, spare);
        }
        MP_ReportKernelProgress((float)(k + 1) / (float)passes);
    }
    // `input` now holds the last pass's result (the source if no pass ran).

    // 7. Blend with the source, or copy (when the last pass could not write
    // the destination, or no pass ran).
    if (blend) {
        b.source = source;
        b.effect = const_cast<uint16_t *>(input); // only read by the composite (the source if no pass ran)
        b.target = destination;
        MP_OpRunChunkedPasses(MP_JobMorphCompositeRow, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);
    } else if (input != destination) {
        MP_MT_CopyRGB16(input, destination, width, height);
    }
    return MP_SUCCESS;
}
