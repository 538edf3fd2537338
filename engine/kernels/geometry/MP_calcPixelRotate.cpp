// Rotation: turns the picture about a centre, adds a twist that grows with
// the distance from it, and zooms; corners that come from outside the image
// are black. Even at neutral settings the picture is enlarged by 1 / 0.9995,
// so that no edge pixel samples past the border. Rows: 0 angle (0.5 none), 1
// twist (0.5 none), 2 zoom, 3 centre, 4 layer method and opacity, 5 geometry
// sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/geometry/GeometryFrame.h"
#include "engine/runtime/core/MP_FastAngle.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace
{
constexpr int kRotateAngleRow = 0;
constexpr int kRotateTwistRow = 1;
constexpr int kRotateZoomRow = 2;
constexpr int kRotateCentreRow = 3;
constexpr int kRotateComboRow = 4;
constexpr float kRotateTwoPi = 6.28318530717958647692f;

#if defined(__x86_64__)
// mapRow eight pixels at a time: the radius, the polynomial arctangent of
// MP_SineIndexOfDirection and its interval test in AVX2 lanes, with the same
// float operations in the same order (no contraction), so the same bits. A
// lane whose interval straddles a table step, lies on an axis or leaves the
// 32-bit range takes the scalar index, which calls atan2 where needed.
__attribute__((target("avx2"))) int mapChunkAvx2(const MP_GeometryBlock &b, float dy, float scale, int x0, int count,
                                                float *sx, float *sy)
{
    const __m256 signBit = _mm256_set1_ps(-0.0f);
    const __m256 vdy = _mm256_set1_ps(dy), dy2 = _mm256_set1_ps(dy * dy), vscale = _mm256_set1_ps(scale);
    const __m256 ay = _mm256_andnot_ps(signBit, vdy), dySign = _mm256_and_ps(signBit, vdy);
    const __m256 twist = _mm256_set1_ps(b.twist), angle = _mm256_set1_ps(b.angle);
    const __m256 cx = _mm256_set1_ps(b.centerx), cy = _mm256_set1_ps(b.centery);
    const __m256 zero = _mm256_setzero_ps(), huge = _mm256_set1_ps(1e30f), range = _mm256_set1_ps(2.0e9f);
    const __m256 bound = _mm256_set1_ps(kFastAtanBound), perRadian = _mm256_set1_ps(MP_SINE_INDEX_PER_RADIAN);
    const __m256 halfPi = _mm256_set1_ps(1.57079632679489661923f), pi = _mm256_set1_ps(3.14159265358979323846f);
    const __m256 lane = _mm256_setr_ps(0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f);
    const __m256i entryMask = _mm256_set1_epi32(MP_SINE_ENTRIES - 1), quarter = _mm256_set1_epi32(MP_SINE_QUARTER_TURN);
    const bool rowUsable = dy != 0.0f && std::fabs(dy) < 1e30f;
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        // x0 + k + lane is exact in float for every column an image has.
        const __m256 x = _mm256_add_ps(_mm256_set1_ps((float)(x0 + k)), lane);
        const __m256 dx = _mm256_sub_ps(x, cx);
        const __m256 r = _mm256_mul_ps(_mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), dy2)), vscale);
        const __m256 extra = _mm256_mul_ps(r, twist);
        const __m256 ax = _mm256_andnot_ps(signBit, dx);
        const __m256 steep = _mm256_cmp_ps(ay, ax, _CMP_GT_OQ);
        const __m256 t = _mm256_div_ps(_mm256_blendv_ps(ay, ax, steep), _mm256_blendv_ps(ax, ay, steep));
        const __m256 s = _mm256_mul_ps(t, t);
        __m256 u = _mm256_set1_ps(0.00282363896258175373077393f);
        u = _mm256_sub_ps(_mm256_mul_ps(u, s), _mm256_set1_ps(0.0159569028764963150024414f));
        u = _mm256_add_ps(_mm256_mul_ps(u, s), _mm256_set1_ps(0.0425049886107444763183594f));
        u = _mm256_sub_ps(_mm256_mul_ps(u, s), _mm256_set1_ps(0.0748900920152664184570312f));
        u = _mm256_add_ps(_mm256_mul_ps(u, s), _mm256_set1_ps(0.106347933411598205566406f));
        u = _mm256_sub_ps(_mm256_mul_ps(u, s), _mm256_set1_ps(0.142027363181114196777344f));
        u = _mm256_add_ps(_mm256_mul_ps(u, s), _mm256_set1_ps(0.199926957488059997558594f));
        u = _mm256_sub_ps(_mm256_mul_ps(u, s), _mm256_set1_ps(0.333331018686294555664062f));
        __m256 v = _mm256_add_ps(t, _mm256_mul_ps(_mm256_mul_ps(t, s), u));
        v = _mm256_blendv_ps(v, _mm256_sub_ps(halfPi, v), steep);
        v = _mm256_blendv_ps(v, _mm256_sub_ps(pi, v), _mm256_cmp_ps(dx, zero, _CMP_LT_OQ));
        const __m256 a = _mm256_or_ps(_mm256_andnot_ps(signBit, v), dySign);
        const __m256 lo = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(_mm256_sub_ps(a, bound), angle), extra), perRadian);
        const __m256 hi = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(_mm256_add_ps(a, bound), angle), extra), perRadian);
        const __m256i ilo = _mm256_cvttps_epi32(lo), ihi = _mm256_cvttps_epi32(hi);
        // Lanes the vector index is right for: off the axes, finite and
        // small enough for a 32-bit truncation (ordered tests: NaN fails),
        // both interval ends on one entry.
        const __m256 ok = _mm256_and_ps(
            _mm256_and_ps(_mm256_cmp_ps(dx, zero, _CMP_NEQ_OQ), _mm256_cmp_ps(ax, huge, _CMP_LT_OQ)),
            _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(_mm256_andnot_ps(signBit, lo), range, _CMP_LT_OQ),
                                        _mm256_cmp_ps(_mm256_andnot_ps(signBit, hi), range, _CMP_LT_OQ)),
                          _mm256_castsi256_ps(_mm256_cmpeq_epi32(ilo, ihi))));
        __m256i index = _mm256_and_si256(ilo, entryMask);
        int fast = _mm256_movemask_ps(ok);
        if (!rowUsable)
            fast = 0;
        if (fast != 0xFF) {
            alignas(32) int32_t lanes[8];
            alignas(32) float dxs[8], extras[8];
            _mm256_store_si256(reinterpret_cast<__m256i *>(lanes), index);
            _mm256_store_ps(dxs, dx);
            _mm256_store_ps(extras, extra);
            for (int i = 0; i < 8; ++i)
                if (!(fast & (1 << i)))
                    lanes[i] = MP_SineIndexOfDirection(dy, dxs[i], b.angle, extras[i]);
            index = _mm256_load_si256(reinterpret_cast<const __m256i *>(lanes));
        }
        const __m256 sine = _mm256_i32gather_ps(MP_SharedLut, index, 4);
        const __m256 cosine =
            _mm256_i32gather_ps(MP_SharedLut, _mm256_and_si256(_mm256_add_epi32(index, quarter), entryMask), 4);
        _mm256_storeu_ps(sx + k, _mm256_sub_ps(cx, _mm256_mul_ps(r, sine)));
        _mm256_storeu_ps(sy + k, _mm256_add_ps(_mm256_mul_ps(r, cosine), cy));
    }
    return k;
}
#endif

void mapRowRotate(const MP_GeometryBlock &b, int y, int x0, int count, float *sx, float *sy)
{
    const float dy = (float)y - b.centery;
    const float scale = (1.0f / b.zoom) * 0.9995f;
    int k = 0;
#if defined(__x86_64__)
    if (MP_UseAvx2())
        k = mapChunkAvx2(b, dy, scale, x0, count, sx, sy);
#endif
    for (; k < count; ++k) {
        const float dx = (float)(x0 + k) - b.centerx;
        const float r = std::sqrt(dx * dx + dy * dy) * scale;
        const int i = MP_SineIndexOfDirection(dy, dx, b.angle, r * b.twist);
        sx[k] = b.centerx - r * MP_SharedLut[i];
        sy[k] = r * MP_SharedLut[MP_CosineIndex(i)] + b.centery;
    }
}

void MP_calcPixelRotate_Rows(MP_Job job) { MP_GeometryMappedRows(job); }
void MP_calcPixelRotate_RowsBlend(MP_Job job) { MP_GeometryMappedRowsBlend(job); }
} // namespace

int MP_calcPixelRotate(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    MP_GeometryBlock b;
    b.angle = ((1.0f - params->p[kRotateAngleRow][0]) - 0.75f) * kRotateTwoPi;
    b.twist = ((1.0f - params->p[kRotateTwistRow][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
    b.zoom = params->p[kRotateZoomRow][0] + 1.0f;
    b.centerx = params->p[kRotateCentreRow][0] * (float)width;
    b.centery = params->p[kRotateCentreRow][1] * (float)height;
    b.map = mapRowRotate;
    b.geometryRow = MP_ROTATE_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kRotateComboRow, MP_calcPixelRotate_Rows,
                          MP_calcPixelRotate_RowsBlend, MP_OpLutJobCount(true));
}
