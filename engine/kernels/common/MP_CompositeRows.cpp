#include "engine/kernels/common/MP_CompositeRows.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_Math.h"

#include <cstddef>
#include <cstring>

namespace
{
// MP_OpToSample: NaN and values at or below 0 give 0, 1 and above 65535.
inline uint16_t toSample(float v)
{
    float x = v > 0.0f ? v : 0.0f;
    x = x < 1.0f ? x : 1.0f;
    return (uint16_t)(int)(x * 65535.0f);
}
#if defined(__SSE2__)
// Eight 16-bit values as two float vectors of 0..1.
inline void loadUnit8(const uint16_t *p, __m128 &low, __m128 &high)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i zero = _mm_setzero_si128();
    const __m128 scale = _mm_set1_ps(MP_FROM16);
    low = _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(v, zero)), scale);
    high = _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(v, zero)), scale);
}
// Clamp to 0..1 (max and min take the second operand for a NaN, so NaN
// gives 0 as in MP_OpToSample), times 65535, truncated.
inline __m128i toSamples4(__m128 v)
{
    const __m128 x = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    return _mm_cvttps_epi32(_mm_mul_ps(x, _mm_set1_ps(65535.0f)));
}
// Eight samples 0..65535 stored: shifted into the signed range so that the
// saturating pack keeps them exactly, then shifted back.
inline void storeSamples8(__m128i low, __m128i high, uint16_t *out)
{
    const __m128i bias = _mm_set1_epi32(32768);
    const __m128i packed = _mm_packs_epi32(_mm_sub_epi32(low, bias), _mm_sub_epi32(high, bias));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_xor_si128(packed, _mm_set1_epi16((short)0x8000)));
}
#else
// The same on four lanes (a NaN compares false and gives 0 there too).
inline void storeSamples4(MP_Float4 v, uint16_t *out)
{
    const MP_Float4 zero = {}, one = zero + 1.0f;
    MP_Float4 x = MP_Select4(v > zero, v, zero);
    x = MP_Select4(x < one, x, one);
    const MP_Int4 i = __builtin_convertvector(x * 65535.0f, MP_Int4);
    const MP_U16x4 narrow = __builtin_convertvector(i, MP_U16x4);
    std::memcpy(out, &narrow, sizeof narrow);
}
inline MP_Float4 loadUnit4(const uint16_t *p)
{
    return MP_ToFloat4(MP_LoadU16x4(p)) * MP_FROM16;
}
#endif

// The common case (no layer method, no geometry) over a run of values, eight
// at a time. Bit for bit what the general path gives: each lane does the
// products of MP_calcLayerMethodOpacity in the same order, then the clamp
// and truncation of MP_OpToSample.
void mixRow(const uint16_t *source, const uint16_t *effect, uint16_t *target, size_t values, float opacity)
{
    const bool mix = opacity < 1.0f;
    const float keep = 1.0f - opacity;
    size_t i = 0;
#if defined(__SSE2__)
    const size_t lanes = values & ~(size_t)7;
    const __m128 keep4 = _mm_set1_ps(keep), opacity4 = _mm_set1_ps(opacity);
    for (; i < lanes; i += 8) {
        __m128 e0, e1;
        loadUnit8(effect + i, e0, e1);
        if (mix) {
            __m128 s0, s1;
            loadUnit8(source + i, s0, s1);
            e0 = _mm_add_ps(_mm_mul_ps(keep4, s0), _mm_mul_ps(opacity4, e0));
            e1 = _mm_add_ps(_mm_mul_ps(keep4, s1), _mm_mul_ps(opacity4, e1));
        }
        storeSamples8(toSamples4(e0), toSamples4(e1), target + i);
    }
#else
    const size_t lanes = values & ~(size_t)3;
    for (; i < lanes; i += 4)
        storeSamples4(mix ? keep * loadUnit4(source + i) + opacity * loadUnit4(effect + i) : loadUnit4(effect + i),
                      target + i);
#endif
    for (; i < values; ++i)
        target[i] = toSample(mix ? keep * ((float)source[i] * MP_FROM16) + opacity * ((float)effect[i] * MP_FROM16)
                                 : (float)effect[i] * MP_FROM16);
}
} // namespace

void MP_CompositeMixValues(const uint16_t *source, const uint16_t *effect, uint16_t *target, size_t values,
                           float opacity)
{
    mixRow(source, effect, target, values, opacity);
}

void MP_CompositeRows(const MP_Job &job, int geometryRow)
{
    const MP_FrameBlock &b = job.blockAs<MP_FrameBlock>();
    const MP_Params &params = *job.params;
    const size_t rowValues = (size_t)b.width * 3;
    if (params.geometry_needed == 0 && b.layerMethod <= 0) {
        // The band's rows follow each other: one run over all their values.
        const size_t first = (size_t)job.y_begin * rowValues;
        mixRow(b.source + first, b.effect + first, b.target + first, (size_t)(job.y_end - job.y_begin) * rowValues,
               b.opacity);
        return;
    }
    // Layer method or geometry: the frame's per-pixel blend of an effect image.
    MP_OpBlendEffectImageRows(job, geometryRow);
}

void MP_JobCompositeRow2(MP_Job job)
{
    MP_CompositeRows(job, 2);
}
void MP_JobCompositeRow3(MP_Job job)
{
    MP_CompositeRows(job, 3);
}
void MP_JobCompositeRow4(MP_Job job)
{
    MP_CompositeRows(job, 4);
}
void MP_JobCompositeRow5(MP_Job job)
{
    MP_CompositeRows(job, 5);
}
void MP_JobCompositeRow6(MP_Job job)
{
    MP_CompositeRows(job, 6);
}
void MP_JobCompositeRow7(MP_Job job)
{
    MP_CompositeRows(job, 7);
}
void MP_JobCompositeRow8(MP_Job job)
{
    MP_CompositeRows(job, 8);
}
void MP_JobCompositeRow9(MP_Job job)
{
    MP_CompositeRows(job, 9);
}
void MP_JobCompositeRow10(MP_Job job)
{
    MP_CompositeRows(job, 10);
}

void MP_JobOpacityMixRow(MP_Job job)
{
    const MP_FrameBlock &b = job.blockAs<MP_FrameBlock>();
    // Limited to 0..16384 so that a record's out-of-range opacity (or NaN)
    // still gives a mix of the two images, never a value past 16 bits.
    const float scaled = b.opacity * 16384.0f;
    const uint32_t f = scaled >= 16384.0f ? 16384u : (scaled > 0.0f ? (uint32_t)scaled : 0u);
    const size_t first = (size_t)job.y_begin * (size_t)b.width * 3;
    const size_t end = (size_t)job.y_end * (size_t)b.width * 3;
    for (size_t i = first; i < end; ++i)
        b.target[i] = (uint16_t)((f * b.effect[i] + (16384u - f) * b.source[i]) >> 14);
}
