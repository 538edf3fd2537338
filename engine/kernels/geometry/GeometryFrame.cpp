#include "engine/kernels/geometry/GeometryFrame.h"

#include "engine/kernels/common/MP_ChunkedPasses.h"
#include "engine/runtime/core/MP_SineTable.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace
{
// Pixels mapped at a time: the position arrays stay on the stack.
constexpr int kChunk = MP_GEOMETRY_MAP_CHUNK;
// 1/65535 as the operator frame's blended pixels use it.
constexpr float kGeometryFrameToUnit = 0x1.0001p-16f;

inline bool inside(float sx, float sy, const MP_GeometryBlock &b)
{
    return sx >= 0.0f && sx < (float)b.width && sy >= 0.0f && sy < (float)b.height;
}

// Wrapped kernels never leave the image, but a position that is not a
// finite number has no place in it and is black.
inline bool usable(float sx, float sy, const MP_GeometryBlock &b)
{
    return b.wrap ? (std::isfinite(sx) && std::isfinite(sy)) : inside(sx, sy, b);
}
} // namespace

void MP_GeometrySamplePixel(float sx, float sy, const MP_GeometryBlock &b, uint16_t *out)
{
    if (!usable(sx, sy, b)) {
        out[0] = out[1] = out[2] = 0;
    } else if (b.wrap) {
        int v[3];
        MP_tex2D16intBilinearIntSeemless(sx, sy, b.width, b.height, b.source, v);
        out[0] = (uint16_t)v[0];
        out[1] = (uint16_t)v[1];
        out[2] = (uint16_t)v[2];
    } else {
        MP_tex2D16intBilinearShort(sx, sy, b.width, b.height, b.source, out);
    }
}

void MP_GeometryBlendEffect(int x, int y, const float *effect, const MP_GeometryBlock &b, const MP_Params &params,
                            uint16_t *out)
{
    const uint16_t *s16 = b.source + ((size_t)y * (size_t)b.width + (size_t)x) * 3;
    const float s[3] = {s16[0] * kGeometryFrameToUnit, s16[1] * kGeometryFrameToUnit, s16[2] * kGeometryFrameToUnit};
    const float g = MP_OpGeometryOpacity(x, y, b.geometryRow, b, params);
    if (g <= 0.0f)
        MP_OpWriteBase(s, out);
    else
        MP_OpBlendEffect(s, effect, g, b, out);
}

void MP_GeometryBlendPixel(int x, int y, float sx, float sy, const MP_GeometryBlock &b, const MP_Params &params,
                           uint16_t *out)
{
    const uint16_t *s16 = b.source + ((size_t)y * (size_t)b.width + (size_t)x) * 3;
    const float s[3] = {s16[0] * kGeometryFrameToUnit, s16[1] * kGeometryFrameToUnit, s16[2] * kGeometryFrameToUnit};
    const float g = MP_OpGeometryOpacity(x, y, b.geometryRow, b, params);
    if (g <= 0.0f) {
        MP_OpWriteBase(s, out);
        return;
    }
    float e[3] = {0.0f, 0.0f, 0.0f};
    if (usable(sx, sy, b)) {
        if (b.wrap)
            MP_tex2D16intBilinearSeemless(sx, sy, b.width, b.height, b.source, e);
        else
            MP_tex2D16intBilinear(sx, sy, b.width, b.height, b.source, e);
    }
    MP_OpBlendEffect(s, e, g, b, out);
}

namespace
{
// The clamped bilinear sample of MP_tex2D16intBilinearShort for a position
// inside the image (0 <= sx < width, 0 <= sy < height), inline: there the
// truncated coordinates need no clamp and the weights lie in 0..16383, so
// the sums stay within 32 bits and the result within 0..65535.
inline void sampleInside(float sx, float sy, const MP_GeometryBlock &b, uint16_t *out)
{
    const int ix = (int)sx, iy = (int)sy;
    const int ix1 = ix + 1 < b.width ? ix + 1 : ix;
    const int iy1 = iy + 1 < b.height ? iy + 1 : iy;
    const int fx = (int)((sx - (float)ix) * 16384.0f), fy = (int)((sy - (float)iy) * 16384.0f);
    const uint16_t *r0 = b.source + (size_t)iy * (size_t)b.width * 3;
    const uint16_t *r1 = b.source + (size_t)iy1 * (size_t)b.width * 3;
    const uint16_t *p00 = r0 + 3 * (size_t)ix, *p01 = r1 + 3 * (size_t)ix;
    const uint16_t *p10 = r0 + 3 * (size_t)ix1, *p11 = r1 + 3 * (size_t)ix1;
    for (int c = 0; c < 3; ++c) {
        const int left = (p00[c] * (16384 - fy) + p01[c] * fy) >> 14;
        const int right = (p10[c] * (16384 - fy) + p11[c] * fy) >> 14;
        out[c] = (uint16_t)((left * (16384 - fx) + right * fx) >> 14);
    }
}

#if defined(__x86_64__)
// sampleInside for a chunk of positions, black outside the image: the
// truncations of eight positions at a time in AVX2 lanes, then each pixel
// from two 16-byte reads (one per source row, the pixel and its right
// neighbour in the first six values). The bilinear sums are those of
// sampleInside in exact integers: with the samples offset by -32768 into the
// signed range, v0 w0 + v1 w1 = (v0 - 32768) w0 + (v1 - 32768) w1 + 2^29
// whenever w0 + w1 = 16384, so one multiply-add per pair gives the 32-bit sum
// sampleInside forms. Pixels in the last two columns or the last row (whose
// reads would leave the row or the image) take sampleInside itself.
__attribute__((target("avx2"))) void sampleChunkAvx2(const float *sx, const float *sy, int n,
                                                     const MP_GeometryBlock &b, uint16_t *out)
{
    const __m256 widthF = _mm256_set1_ps((float)b.width), heightF = _mm256_set1_ps((float)b.height);
    const __m256 zero = _mm256_setzero_ps(), unit = _mm256_set1_ps(16384.0f);
    // Whole-read pixels: ix < width - 2 and iy < height - 1.
    const __m256i columnLimit = _mm256_set1_epi32(b.width - 2), rowLimit = _mm256_set1_epi32(b.height - 1);
    const __m128i offset = _mm_set1_epi16((short)0x8000), bias = _mm_set1_epi32(1 << 29);
    const size_t stride = (size_t)b.width * 3;
    alignas(32) int32_t ixs[8], iys[8], fxs[8], fys[8];
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        __m256 x = _mm256_loadu_ps(sx + k), y = _mm256_loadu_ps(sy + k);
        // Ordered comparisons: NaN positions are outside.
        const __m256 in = _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(x, zero, _CMP_GE_OQ), _mm256_cmp_ps(x, widthF, _CMP_LT_OQ)),
                                        _mm256_and_ps(_mm256_cmp_ps(y, zero, _CMP_GE_OQ), _mm256_cmp_ps(y, heightF, _CMP_LT_OQ)));
        x = _mm256_and_ps(x, in); // outside lanes become (0, 0) and are written black
        y = _mm256_and_ps(y, in);
        const __m256i ix = _mm256_cvttps_epi32(x), iy = _mm256_cvttps_epi32(y);
        const __m256i fx = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(x, _mm256_cvtepi32_ps(ix)), unit));
        const __m256i fy = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(y, _mm256_cvtepi32_ps(iy)), unit));
        const __m256i whole = _mm256_and_si256(_mm256_castps_si256(in),
                                               _mm256_and_si256(_mm256_cmpgt_epi32(columnLimit, ix),
                                                                _mm256_cmpgt_epi32(rowLimit, iy)));
        const int wholeMask = _mm256_movemask_ps(_mm256_castsi256_ps(whole));
        const int inMask = _mm256_movemask_ps(in);
        _mm256_store_si256(reinterpret_cast<__m256i *>(ixs), ix);
        _mm256_store_si256(reinterpret_cast<__m256i *>(iys), iy);
        _mm256_store_si256(reinterpret_cast<__m256i *>(fxs), fx);
        _mm256_store_si256(reinterpret_cast<__m256i *>(fys), fy);
        for (int i = 0; i < 8; ++i) {
            uint16_t *o16 = out + 3 * (size_t)(k + i);
            if (!(wholeMask & (1 << i))) {
                if (inMask & (1 << i))
                    sampleInside(sx[k + i], sy[k + i], b, o16);
                else
                    o16[0] = o16[1] = o16[2] = 0;
                continue;
            }
            const uint16_t *p0 = b.source + (size_t)iys[i] * stride + 3 * (size_t)ixs[i];
            const __m128i r0 = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p0)), offset);
            const __m128i r1 = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p0 + stride)), offset);
            const __m128i wy = _mm_set1_epi32((int)((uint32_t)fys[i] << 16 | (uint32_t)(16384 - fys[i])));
            // Column sums: [left 0, left 1, left 2, right 0] and [right 1, right 2, -, -].
            const __m128i low = _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(r0, r1), wy), bias), 14);
            const __m128i high = _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(r0, r1), wy), bias), 14);
            const __m128i right = _mm_alignr_epi8(high, low, 12);
            const __m128i value = _mm_srai_epi32(
                _mm_add_epi32(_mm_mullo_epi32(low, _mm_set1_epi32(16384 - fxs[i])), _mm_mullo_epi32(right, _mm_set1_epi32(fxs[i]))),
                14);
            const __m128i packed = _mm_packus_epi32(value, value);
            o16[0] = (uint16_t)_mm_extract_epi16(packed, 0);
            o16[1] = (uint16_t)_mm_extract_epi16(packed, 1);
            o16[2] = (uint16_t)_mm_extract_epi16(packed, 2);
        }
    }
    for (; k < n; ++k) {
        uint16_t *o16 = out + 3 * (size_t)k;
        if (inside(sx[k], sy[k], b))
            sampleInside(sx[k], sy[k], b, o16);
        else
            o16[0] = o16[1] = o16[2] = 0;
    }
}
#endif

// The positions of a row come from the kernel's mapper a chunk at a time;
// each pixel is then sampled plainly or blended.
void mappedRows(const MP_Job &job, bool blend)
{
    const MP_GeometryBlock &b = job.blockAs<MP_GeometryBlock>();
    const MP_Params &p = *job.params;
    float sx[kChunk], sy[kChunk];
#if defined(__x86_64__)
    const bool vectors = !blend && !b.wrap && MP_UseAvx2();
#endif
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *row = b.target + (size_t)y * (size_t)b.width * 3;
        for (int x0 = 0; x0 < b.width; x0 += kChunk) {
            const int n = b.width - x0 < kChunk ? b.width - x0 : kChunk;
            b.map(b, y, x0, n, sx, sy);
            if (blend) {
                for (int k = 0; k < n; ++k)
                    MP_GeometryBlendPixel(x0 + k, y, sx[k], sy[k], b, p, row + 3 * (size_t)(x0 + k));
            } else if (b.wrap) {
                for (int k = 0; k < n; ++k)
                    MP_GeometrySamplePixel(sx[k], sy[k], b, row + 3 * (size_t)(x0 + k));
            } else {
#if defined(__x86_64__)
                if (vectors) {
                    sampleChunkAvx2(sx, sy, n, b, row + 3 * (size_t)x0);
                    continue;
                }
#endif
                for (int k = 0; k < n; ++k) {
                    uint16_t *o = row + 3 * (size_t)(x0 + k);
                    if (inside(sx[k], sy[k], b))
                        sampleInside(sx[k], sy[k], b, o);
                    else
                        o[0] = o[1] = o[2] = 0;
                }
            }
        }
    }
}
} // namespace

void MP_GeometryMappedRows(const MP_Job &job)
{
    mappedRows(job, false);
}

void MP_GeometryMappedRowsBlend(const MP_Job &job)
{
    mappedRows(job, true);
}

int MP_GeometryRun(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                   MP_GeometryBlock &block, int comboRow, MP_JobWorker plain, MP_JobWorker blended, int sineJobs)
{
    SGeometryRunOptions options;
    options.tableJob = sineJobs > 0 ? MP_JobSineLut : nullptr;
    options.tableJobs = sineJobs;
    return MP_GeometryRunWith(width, height, source, destination, params, block, comboRow, plain, blended, options);
}

int MP_GeometryRunWith(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                       MP_GeometryBlock &block, int comboRow, MP_JobWorker plain, MP_JobWorker blended,
                       const SGeometryRunOptions &options)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 2. The work image: every destination pixel may read any source pixel,
    // so nothing reaches the destination while the bands still read.
    const size_t values = (size_t)width * (size_t)height * 3;
    MP_WorkBlock work;
    if (!work.acquire(values * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;

    // 3.
    if (MP_prepareGeometrySets(width, height, block.geometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    MP_Job job;
    job.params = params;
    job.block = &block;

    // 4. The kernel's table, complete before the first row job.
    if (options.tableJob != nullptr && options.tableJobs > 0 &&
        MP_OpRunLutJobs(options.tableJob, job, options.tableJobs).aborted)
        return MP_SUCCESS;

    // 5./6.
    MP_OpReadCombo(block, *params, comboRow);
    block.width = width;
    block.height = height;
    block.source = source;
    block.target = work.as<uint16_t>();
    const MP_JobWorker worker = MP_OpNeedsBlend(block, *params) ? blended : plain;

    // 7./8. Every row is mapped and sampled on its own, so the rows between
    // two progress reports are handed out in chunks: same rows, same reports.
    const SOpBands bands =
        MP_OpRunChunkedPasses(worker, job, height, MP_OpRowPassCount(height), options.reportEvery);
    if (bands.aborted)
        return MP_SUCCESS; // rows were left unwritten: the destination keeps its picture

    // 9.
    MP_MT_CopyRGB16(work.as<uint16_t>(), destination, width, height);
    return MP_SUCCESS;
}

int MP_GeometryMirrorAxis(float position, int size)
{
    if (!(position >= -1.0f))
        return -1; // NaN or far before the start
    if (position > (float)size + 1.0f)
        return size + 1;
    return (int)position;
}

namespace
{
// The partner index of i, or -1 where the pixel keeps its colour.
inline int mirrorPartner(int i, int axis, int size, float mirror)
{
    const int m = 2 * axis - i;
    if (mirror < 0.0f && i < axis && m < size)
        return m;
    if (mirror > 0.0f && i > axis && m >= 0)
        return m;
    return -1;
}
} // namespace

void MP_GeometryMirrorRows(const MP_Job &job, bool vertical, bool blend)
{
    const MP_GeometryBlock &b = job.blockAs<MP_GeometryBlock>();
    const MP_Params &params = *job.params;
    const int size = vertical ? b.height : b.width;
    const int axis = MP_GeometryMirrorAxis(vertical ? b.centery : b.centerx, size);
    const float a = std::fabs(b.mirror);
    const size_t stride = (size_t)b.width * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *row = b.source + (size_t)y * stride;
        uint16_t *out = b.target + (size_t)y * stride;
        // Along y the partner is the same for the whole row.
        const int rowPartner = vertical ? mirrorPartner(y, axis, size, b.mirror) : -1;
        const uint16_t *partnerRow = rowPartner >= 0 ? b.source + (size_t)rowPartner * stride : nullptr;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *s = row + 3 * (size_t)x;
            const uint16_t *m = nullptr;
            if (vertical) {
                m = partnerRow ? partnerRow + 3 * (size_t)x : nullptr;
            } else {
                const int mx = mirrorPartner(x, axis, size, b.mirror);
                m = mx >= 0 ? row + 3 * (size_t)mx : nullptr;
            }
            // The mix in 16-bit units: at |mirror| = 1 (or 0) it is the
            // partner (or the pixel) exactly.
            float e[3];
            for (int c = 0; c < 3; ++c)
                e[c] = m ? (float)m[c] * a + (1.0f - a) * (float)s[c] : (float)s[c];
            uint16_t *o = out + 3 * (size_t)x;
            if (!blend) {
                for (int c = 0; c < 3; ++c)
                    o[c] = MP_OpToSample16(e[c]);
                continue;
            }
            const float base[3] = {s[0] * kGeometryFrameToUnit, s[1] * kGeometryFrameToUnit, s[2] * kGeometryFrameToUnit};
            const float g = MP_OpGeometryOpacity(x, y, b.geometryRow, b, params);
            if (g <= 0.0f) {
                MP_OpWriteBase(base, o);
                continue;
            }
            const float effect[3] = {e[0] * kGeometryFrameToUnit, e[1] * kGeometryFrameToUnit, e[2] * kGeometryFrameToUnit};
            MP_OpBlendEffect(base, effect, g, b, o);
        }
    }
}
