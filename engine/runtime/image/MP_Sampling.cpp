// Bilinear and nearest samplers over interleaved 16-bit and 8-bit RGB images,
// clamped or wrapped; the zoomed-display samplers live in MP_SamplingZoom.cpp.
#include "engine/runtime/image/MP_Sampling.h"

#include "engine/runtime/image/MP_SamplingAxis.h"

#include "engine/runtime/core/MP_LaneTriples.h"
#include "engine/runtime/core/MP_Simd.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

using namespace mp_sampling;

namespace
{

// Resolves each coordinate on its own through clampAxis and lets makeQuad tie the two axes to the
// pixels of source. The samplers below then run lerpChannel on the one Quad per channel, so
// indices and weights are worked out once per position however many channels are read.
template <class T> inline Quad<T> clampQuad(float x, float y, int width, int height, const T *source)
{
    return makeQuad(source, width, clampAxis(x, width), clampAxis(y, height));
}

// The same two steps as clampQuad with wrapAxis in place of clampAxis, so a clamped sampler and
// its Seemless counterpart differ only in how a coordinate becomes indices and a weight.
template <class T> inline Quad<T> wrapQuad(float x, float y, int width, int height, const T *source)
{
    return makeQuad(source, width, wrapAxis(x, width), wrapAxis(y, height));
}

// Weights that extrapolate can carry a blend below 0 or above 65535, and a bare cast would wrap:
// 65540 would become 4 and -1 would become 65535. Both ends are therefore limited before
// narrowing.
inline uint16_t toShortSampling(int v)
{
    return (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
}

} // namespace

// --- 16-bit bilinear, clamped ---------------------------------------------

void MP_tex2D16intBilinear(float x, float y, int width, int height, const uint16_t *source, float out[3])
{
    // One quad serves the three channels, so they are blended from the same pixels with the same
    // weights.
    const Quad<uint16_t> q = clampQuad(x, y, width, height, source);
    out[0] = (float)lerpChannel<14>(q, 0) * kToUnit;
    out[1] = (float)lerpChannel<14>(q, 1) * kToUnit;
    out[2] = (float)lerpChannel<14>(q, 2) * kToUnit;
}

// Builds the whole quad for a single channel. A caller that needs several channels at one position
// does the axis work once by calling MP_tex2D16intBilinear instead.
float MP_tex2D16intBilinearR(float x, float y, int width, int height, const uint16_t *source)
{
    return (float)lerpChannel<14>(clampQuad(x, y, width, height, source), 0) * kToUnit;
}

float MP_tex2D16intBilinearG(float x, float y, int width, int height, const uint16_t *source)
{
    return (float)lerpChannel<14>(clampQuad(x, y, width, height, source), 1) * kToUnit;
}

float MP_tex2D16intBilinearB(float x, float y, int width, int height, const uint16_t *source)
{
    return (float)lerpChannel<14>(clampQuad(x, y, width, height, source), 2) * kToUnit;
}

// Hands out the raw integer blend, neither multiplied by kToUnit nor limited to 16 bits as in
// MP_tex2D16intBilinearShort. With extrapolating weights a value can lie outside 0..65535, so
// callers must not narrow it unchecked.
void MP_tex2D16intBilinearInt3(float x, float y, int width, int height, const uint16_t *source, int out[3])
{
    const Quad<uint16_t> q = clampQuad(x, y, width, height, source);
    out[0] = lerpChannel<14>(q, 0);
    out[1] = lerpChannel<14>(q, 1);
    out[2] = lerpChannel<14>(q, 2);
}

// Differs from MP_tex2D16intBilinearInt3 only in placing both coordinates with unsignedClampAxis;
// the blend itself is the same.
void MP_tex2D16intBilinearInt(float x, float y, int width, int height, const uint16_t *source, int out[3])
{
    const Quad<uint16_t> q = makeQuad(source, width, unsignedClampAxis(x, width), unsignedClampAxis(y, height));
    out[0] = lerpChannel<14>(q, 0);
    out[1] = lerpChannel<14>(q, 1);
    out[2] = lerpChannel<14>(q, 2);
}

// Adds to totals without clearing them, so the caller sets the start values. Starting from zero,
// with samples of at most 65535, an int holds 32768 full-scale additions before it would overflow.
void MP_tex2D16intBilinearAdd(float x, float y, int width, int height, const uint16_t *source, int totals[3])
{
    const Quad<uint16_t> q = clampQuad(x, y, width, height, source);
    totals[0] += lerpChannel<14>(q, 0);
    totals[1] += lerpChannel<14>(q, 1);
    totals[2] += lerpChannel<14>(q, 2);
}

void MP_tex2D16intBilinearShort(float x, float y, int width, int height, const uint16_t *source, uint16_t out[3])
{
    const Quad<uint16_t> q = clampQuad(x, y, width, height, source);
    out[0] = toShortSampling(lerpChannel<14>(q, 0));
    out[1] = toShortSampling(lerpChannel<14>(q, 1));
    out[2] = toShortSampling(lerpChannel<14>(q, 2));
}

// Channels 0 and 1 only, limited to 16 bits; out needs room for just two values.
void MP_tex2D16intBilinear2(float x, float y, int width, int height, const uint16_t *source, uint16_t out[2])
{
    const Quad<uint16_t> q = clampQuad(x, y, width, height, source);
    out[0] = toShortSampling(lerpChannel<14>(q, 0));
    out[1] = toShortSampling(lerpChannel<14>(q, 1));
}

// There is no channel argument: index 1 is fixed. Unlike MP_tex2D16intBilinearG, which reads the
// same channel, the result stays an integer and is not multiplied by kToUnit.
int MP_tex2D16intBilinearChannel(float x, float y, int width, int height, const uint16_t *source)
{
    return lerpChannel<14>(clampQuad(x, y, width, height, source), 1);
}

// --- 8-bit bilinear, clamped ----------------------------------------------

void MP_tex2D8intBilinear(float x, float y, int width, int height, const uint8_t *source, float out[3])
{
    // Shifting by 6 where the 16-bit samplers shift by 14 leaves the result 8 bits higher, which
    // brings bytes to the 16-bit scale: a flat area of 200 gives 200 << 8 = 51200. That is why the
    // same kToUnit fits both depths. A byte of 255 gives 65280, not 65535.
    const Quad<uint8_t> q = clampQuad(x, y, width, height, source);
    out[0] = (float)lerpChannel<6>(q, 0) * kToUnit;
    out[1] = (float)lerpChannel<6>(q, 1) * kToUnit;
    out[2] = (float)lerpChannel<6>(q, 2) * kToUnit;
}

void MP_tex2D8intBilinear2(float x, float y, int width, int height, const uint8_t *source, float out[2])
{
    const Quad<uint8_t> q = clampQuad(x, y, width, height, source);
    out[0] = (float)lerpChannel<6>(q, 0) * kToUnit;
    out[1] = (float)lerpChannel<6>(q, 1) * kToUnit;
}

// Returns the integer on the raised scale, 256 times the byte value, not a value in 0..255.
int MP_tex2D8intBilinearG(float x, float y, int width, int height, const uint8_t *source)
{
    return lerpChannel<6>(clampQuad(x, y, width, height, source), 1);
}

// --- bilinear, wrapped ----------------------------------------------------

void MP_tex2D16intBilinearSeemless(float x, float y, int width, int height, const uint16_t *source, float out[3])
{
    const Quad<uint16_t> q = wrapQuad(x, y, width, height, source);
    out[0] = (float)lerpChannel<14>(q, 0) * kToUnit;
    out[1] = (float)lerpChannel<14>(q, 1) * kToUnit;
    out[2] = (float)lerpChannel<14>(q, 2) * kToUnit;
}

void MP_tex2D16intBilinearIntSeemless(float x, float y, int width, int height, const uint16_t *source, int out[3])
{
    // Integer results on the 16-bit scale, without the kToUnit factor that
    // MP_tex2D16intBilinearSeemless applies.
    const Quad<uint16_t> q = wrapQuad(x, y, width, height, source);
    out[0] = lerpChannel<14>(q, 0);
    out[1] = lerpChannel<14>(q, 1);
    out[2] = lerpChannel<14>(q, 2);
}

float MP_tex2D16intBilinearGSeemless(float x, float y, int width, int height, const uint16_t *source)
{
    return (float)lerpChannel<14>(wrapQuad(x, y, width, height, source), 1) * kToUnit;
}

void MP_tex2D8intBilinearSeemless(float x, float y, int width, int height, const uint8_t *source, float out[3])
{
    const Quad<uint8_t> q = wrapQuad(x, y, width, height, source);
    out[0] = (float)lerpChannel<6>(q, 0) * kToUnit;
    out[1] = (float)lerpChannel<6>(q, 1) * kToUnit;
    out[2] = (float)lerpChannel<6>(q, 2) * kToUnit;
}

float MP_tex2D8intBilinearGSeemless(float x, float y, int width, int height, const uint8_t *source)
{
    return (float)lerpChannel<6>(wrapQuad(x, y, width, height, source), 1) * kToUnit;
}

unsigned int MP_tex2D8intBilinearGSeemlessInt(float x, float y, int width, int height, const uint8_t *source)
{
    // Wrapped weights are never negative, so the value is 0..65280.
    return (unsigned int)lerpChannel<6>(wrapQuad(x, y, width, height, source), 1);
}

// Samples two images of the same size at one position. Channels 0, 1 and 2 of imageA go to
// totals[0..2], channels 0 and 2 of imageB to totals[3] and totals[4]; channel 1 of imageB is not
// used. The sums are added to what totals already holds. From zero, 32896 samples at the highest
// value of 65280 still fit an int.
void MP_tex2D8intAccumulateSeemless(float x, float y, int width, int height, const uint8_t *imageA,
                                    const uint8_t *imageB, int totals[5])
{
    // Only coordinates more than ten sizes away are reduced first; nearer ones are left to
    // wrapAxis. With width 100, 1234.5 becomes 34.5 and 950 stays as it is. fmod keeps the sign,
    // so -1050.25 becomes -50.25 and wrapAxis must still deal with negative input.
    if (std::fabs(x) > 10.0f * (float)width)
        x = std::fmod(x, (float)width);
    if (std::fabs(y) > 10.0f * (float)height)
        y = std::fmod(y, (float)height);
    // The axes depend only on position and size, so one pair serves both images. This holds only
    // while imageA and imageB share width and height.
    const Axis ax = wrapAxis(x, width);
    const Axis ay = wrapAxis(y, height);
    const Quad<uint8_t> a = makeQuad(imageA, width, ax, ay);
    const Quad<uint8_t> b = makeQuad(imageB, width, ax, ay);
    totals[0] += lerpChannel<6>(a, 0);
    totals[1] += lerpChannel<6>(a, 1);
    totals[2] += lerpChannel<6>(a, 2);
    totals[3] += lerpChannel<6>(b, 0);
    totals[4] += lerpChannel<6>(b, 2);
}

// --- bilinear over a shared grid -------------------------------------------

SSampleAxis MP_SampleAxisWrapped(float v, int size)
{
    const Axis a = wrapAxis(v, size);
    return SSampleAxis{a.i0, a.i1, a.f};
}

// Clamped counterpart of MP_SampleAxisWrapped, for the same use. A weight outside 0..16384 in such
// a table is accepted by the run, but sends its group of eight through the slower one-sample path.
SSampleAxis MP_SampleAxisClamped(float v, int size)
{
    const Axis a = clampAxis(v, size);
    return SSampleAxis{a.i0, a.i1, a.f};
}

namespace
{
// Sample k of a run (see MP_tex2D16intBilinearIntRun).
inline void samplingBilinearOne(const uint16_t *source, int width, const Axis &ay, const SSampleAxis &column, int *out)
{
    // makeQuad takes the x axis before the y axis, so the column goes first and the row second.
    const Quad<uint16_t> q = makeQuad(source, width, Axis{column.i0, column.i1, column.f}, ay);
    out[0] = lerpChannel<14>(q, 0);
    out[1] = lerpChannel<14>(q, 1);
    out[2] = lerpChannel<14>(q, 2);
}
} // namespace

#if defined(__x86_64__)
namespace
{
// One channel pair of a tap: the 32 bits at value `index` of a row (the
// channel there in the low half, the next value in the high half).
__attribute__((target("avx2"))) inline __m256i samplingGatherPair(const uint16_t *row, __m256i index)
{
    // The index counts 16-bit values, hence the scale of 2 bytes. Each lane reads 4 bytes, so the
    // value after the index must also belong to the image.
    return _mm256_i32gather_epi32(reinterpret_cast<const int *>(row), index, 2);
}

// Channel c of a tap from its two gathered pairs.
__attribute__((target("avx2"))) inline __m256i samplingPick(__m256i first, __m256i second, int c)
{
    // The first pair holds channels 0 and 1, the second 1 and 2, so channel 2 is the high half of
    // the second. The shift is logical because an arithmetic one would turn values above 32767
    // negative.
    return c == 0 ? _mm256_and_si256(first, _mm256_set1_epi32(0xffff))
                  : _mm256_srli_epi32(c == 1 ? first : second, 16);
}

// lerpChannel<14> of eight samples, weights w0 = 16384 - f and f.
__attribute__((target("avx2"))) inline __m256i samplingLerp(__m256i p, __m256i q, __m256i w0, __m256i w1)
{
    // For example p = 1000, q = 2000 and a weight of 4096 give (1000 * 12288 + 2000 * 4096) >> 14
    // = 1250. The two weights sum to 16384, so equal inputs come back unchanged.
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(p, w0), _mm256_mullo_epi32(q, w1)), 14);
}

// How many samples ahead the lane loop asks for the picture's rows.
constexpr int kSamplingAhead = 64;

// The run eight samples at a time, in the same integer steps as
// lerpChannel<14>. Its horizontal step takes 64 bits because extrapolating
// weights (negative, or beyond 1) can carry an intermediate past 65535; with
// both weights in 0..16384 every intermediate stays in 0..65535 and each
// product below 2^30, so 32-bit lanes give the same values. Groups with
// another weight go through the one-sample path. Returns the samples done.
__attribute__((target("avx2"))) int samplingBilinearRunAvx2(const uint16_t *source, int width, SSampleAxis row,
                                                           const SSampleAxis *columns, int count, int *out)
{
    // The row weight is shared by the whole run, so if it extrapolates no group qualifies.
    // Returning 0 leaves every sample to the caller's one-sample loop.
    if (row.f < 0 || row.f > kOne)
        return 0;
    // The cast comes first so that the row offset is computed in size_t and cannot overflow int on
    // a large image.
    const uint16_t *r0 = source + (size_t)row.i0 * width * 3;
    const uint16_t *r1 = source + (size_t)row.i1 * width * 3;
    const __m256i fy = _mm256_set1_epi32(row.f);
    const __m256i fy0 = _mm256_set1_epi32(kOne - row.f);
    const __m256i one = _mm256_set1_epi32(kOne);
    const __m256i next = _mm256_set1_epi32(1);
    const __m256i three = _mm256_set1_epi32(3);
    int k = 0;
    // Full groups only: with count = 20 the loop handles 0..7 and 8..15 and returns 16, leaving
    // four samples to the caller.
    for (; k + 8 <= count; k += 8) {
        __m256i i0, i1, fx;
        // Reads eight consecutive SSampleAxis entries as a stream of integer triples, so this
        // relies on the struct being exactly i0, i1, f in that order without padding.
        MP_LoadTriples8(&columns[k].i0, i0, i1, fx);
        // fx outside 0..16384: this group one sample at a time.
        const __m256i outside =
            _mm256_or_si256(_mm256_cmpgt_epi32(_mm256_setzero_si256(), fx), _mm256_cmpgt_epi32(fx, one));
        // testz answers 1 only when no bit is set, so a single lane out of range sends all eight
        // samples through the scalar path. They land in the same places in out, and the loop then
        // moves on by eight as usual.
        if (!_mm256_testz_si256(outside, outside)) {
            const Axis ay{row.i0, row.i1, row.f};
            for (int j = k; j < k + 8; ++j)
                samplingBilinearOne(source, width, ay, columns[j], out + 3 * j);
            continue;
        }
        // The picture's rows are read far apart from the caller's other
        // data, and gathers leave the streams to the prefetcher unseen: ask
        // for both rows some groups ahead.
        if (k + kSamplingAhead + 4 < count)
            for (int half = 0; half < 8; half += 4) {
                // Samples k + 64 and k + 68 stand for the two halves of a later group. columns is
                // really read here, so the condition above must keep the larger index below count;
                // the prefetches themselves are only hints.
                const size_t ahead = (size_t)columns[k + kSamplingAhead + half].i0 * 3;
                _mm_prefetch(reinterpret_cast<const char *>(r0 + ahead), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char *>(r1 + ahead), _MM_HINT_T0);
            }
        // Turns pixel columns into value indices, three values per pixel: column 5 starts at value
        // 15.
        i0 = _mm256_mullo_epi32(i0, three);
        i1 = _mm256_mullo_epi32(i1, three);
        // The second pair starts at the pixel's value 1, not 2. A 4-byte read from value 2 would
        // take in the next pixel and, at the last pixel of the image, run past its end.
        const __m256i i0n = _mm256_add_epi32(i0, next);
        const __m256i i1n = _mm256_add_epi32(i1, next);
        // Channels 0 and 1 at the pixel's first value, 1 and 2 at its second.
        const __m256i a00 = samplingGatherPair(r0, i0), b00 = samplingGatherPair(r0, i0n);
        // In these names a is the pair at value 0 and b the pair at value 1; the first digit is
        // the column (i0 or i1), the second the row (r0 or r1).
        const __m256i a01 = samplingGatherPair(r1, i0), b01 = samplingGatherPair(r1, i0n);
        const __m256i a10 = samplingGatherPair(r0, i1), b10 = samplingGatherPair(r0, i1n);
        const __m256i a11 = samplingGatherPair(r1, i1), b11 = samplingGatherPair(r1, i1n);
        const __m256i fx0 = _mm256_sub_epi32(one, fx);
        __m256i channel[3];
        // Rows are blended first, then columns. Each step drops its fraction in the shift, so
        // swapping the two could change a result by one and break agreement with the one-sample
        // path.
        for (int c = 0; c < 3; ++c) {
            const __m256i left =
                samplingLerp(samplingPick(a00, b00, c), samplingPick(a01, b01, c), fy0, fy);
            const __m256i right =
                samplingLerp(samplingPick(a10, b10, c), samplingPick(a11, b11, c), fy0, fy);
            channel[c] = samplingLerp(left, right, fx0, fx);
        }
        // Interleaves the three channel vectors back into eight pixels, filling the 24 ints from
        // out + 3 * k.
        MP_StoreTriples8(channel[0], channel[1], channel[2], out + 3 * k);
    }
    return k;
}
} // namespace
#endif

// Fills out with 3 * count ints, overwriting what was there. All samples share the one row
// position, while each column entry stands alone, so columns may come in any order or repeat. The
// integers are the same whether or not the processor has AVX2.
void MP_tex2D16intBilinearIntRun(const uint16_t *source, int width, SSampleAxis row, const SSampleAxis *columns,
                                 int count, int *out)
{
    const Axis ay{row.i0, row.i1, row.f};
    int k = 0;
#if defined(__x86_64__)
    if (MP_UseAvx2())
        k = samplingBilinearRunAvx2(source, width, row, columns, count, out);
#endif
    // Takes over at the first sample the lane loop did not do: the last count % 8 samples, or the
    // whole run when AVX2 is absent or the row weight was refused.
    for (; k < count; ++k)
        samplingBilinearOne(source, width, ay, columns[k], out + 3 * k);
}

// Many positions over the same pair of images, each with its own row of five totals laid out as in
// MP_tex2D8intAccumulateSeemless. The limits and reciprocals depend only on the image size, so
// they are computed once before the loop instead of dividing per point. Rows of totals are added
// to, not cleared.
void MP_tex2D8intAccumulateSeemlessN(const float *xs, const float *ys, int count, int width, int height,
                                     const uint8_t *imageA, const uint8_t *imageB, int (*totals)[5])
{
    const float farX = 10.0f * (float)width;
    const float farY = 10.0f * (float)height;
    const double inverseX = 1.0 / (double)width;
    const double inverseY = 1.0 / (double)height;
    for (int i = 0; i < count; ++i) {
        float x = xs[i];
        float y = ys[i];
        // The same ten-size limit as in the single-position function, taken before the wrap; the
        // reciprocal goes along with the size.
        if (std::fabs(x) > farX)
            x = samplingRemainder(x, (float)width, inverseX);
        if (std::fabs(y) > farY)
            y = samplingRemainder(y, (float)height, inverseY);
        const Axis ax = samplingWrapAxis(x, width, inverseX);
        const Axis ay = samplingWrapAxis(y, height, inverseY);
        const Quad<uint8_t> a = makeQuad(imageA, width, ax, ay);
        const Quad<uint8_t> b = makeQuad(imageB, width, ax, ay);
        int *t = totals[i];
        t[0] += lerpChannel<6>(a, 0);
        t[1] += lerpChannel<6>(a, 1);
        t[2] += lerpChannel<6>(a, 2);
        t[3] += lerpChannel<6>(b, 0);
        t[4] += lerpChannel<6>(b, 2);
    }
}

// --- nearest --------------------------------------------------------------

void MP_tex2D16intNearestInt(float x, float y, int width, int height, const uint16_t *source, int out[3])
{
    // Only i0 of each axis is used below; i1 and the weight are dropped. Nothing is blended, and
    // even a weight of 16000, almost wholly on i1, still picks i0.
    const Axis ax = unsignedClampAxis(x, width);
    const Axis ay = unsignedClampAxis(y, height);
    // Pixel offset times three values per pixel, computed in size_t: width 4000, row 2, column 5
    // gives (8000 + 5) * 3 = 24015.
    const uint16_t *p = source + ((size_t)ay.i0 * width + ax.i0) * 3;
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
}

// As MP_tex2D16intNearestInt, but the coordinates go through clampAxis.
void MP_tex2D16intClip(float x, float y, int width, int height, const uint16_t *source, int out[3])
{
    const Axis ax = clampAxis(x, width);
    const Axis ay = clampAxis(y, height);
    const uint16_t *p = source + ((size_t)ay.i0 * width + ax.i0) * 3;
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
}

void MP_tex2D8intClip(float x, float y, int width, int height, const uint8_t *source, int out[3])
{
    const Axis ax = clampAxis(x, width);
    const Axis ay = clampAxis(y, height);
    const uint8_t *p = source + ((size_t)ay.i0 * width + ax.i0) * 3;
    // Raises bytes to the scale the 8-bit bilinear samplers return, so 255 becomes 65280 and both
    // kinds of result can be mixed.
    out[0] = p[0] << 8;
    out[1] = p[1] << 8;
    out[2] = p[2] << 8;
}

// Nearest sampling with wrapped coordinates. Unlike the two Clip samplers it returns floats
// multiplied by kToUnit, the scale of MP_tex2D16intBilinearSeemless.
void MP_tex2D16intSeemless(float x, float y, int width, int height, const uint16_t *source, float out[3])
{
    const Axis ax = wrapAxis(x, width);
    const Axis ay = wrapAxis(y, height);
    const uint16_t *p = source + ((size_t)ay.i0 * width + ax.i0) * 3;
    out[0] = (float)p[0] * kToUnit;
    out[1] = (float)p[1] * kToUnit;
    out[2] = (float)p[2] * kToUnit;
}
