// Hue sector shift: the hue of each of six sectors (red, yellow, green,
// cyan, blue, violet) turned by its own angle, weighted by the hue's
// closeness to the sector's centre and by saturation to the power 0.1. The
// hue comes from the squared channels, and the square root taken after the
// turn undoes the squaring. Rows 0-5 the sector angles (-180..180 degrees,
// 0.5 neutral), 6 layer method and opacity, 7 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/colour/Hexcone.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tables.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace
{
constexpr int kHueShiftComboRow = 6;
constexpr int kHueShiftGeometryRow = MP_HUESHIFT_GEOMETRY_ROW;
// The block's settings 0..5 hold the sector angles in degrees.

void prepareHueShift(ColourJobBlock &b, const MP_Params &params)
{
    for (int k = 0; k < 6; ++k)
        b.setting[k] = params.p[k][0] * 360.0f - 180.0f;
}

// Saturation weight x^0.1, the cyan and violet weight x^0.6, the green
// weight x^0.8 and the square root (blue weight, and the way back from the
// squared channels) in the lower half of the wide table.
void tablesHueShift(MP_Job job)
{
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * 1.5259022e-05f;
        MP_SharedLut[i] = std::pow(x, 0.1f);
        MP_SharedLut2[i] = std::pow(x, 0.6f);
        MP_SharedLut3[i] = std::pow(x, 0.8f);
        MP_SharedLutWide[i] = std::sqrt(x);
    }
}

// The table of the curved sectors (green, cyan, blue, violet); red and
// yellow are linear.
const float *sectorTable(int sector)
{
    switch (sector) {
    case 2:
        return MP_SharedLut3;
    case 4:
        return MP_SharedLutWide;
    default:
        return MP_SharedLut2;
    }
}

// Sector weight J of the plain worker: the curved sectors read their table
// at 65535 - distance * 65535/30.
inline float weightPlain(int sector, float distance)
{
    if (sector <= 1)
        return 1.0f - distance * 0.033333335f;
    return sectorTable(sector)[MP_OpLutIndex((int)(65535.0f - distance * 2184.5f))];
}

// The blended worker's J: the table at (1 - distance / 30) * 65535, blue by
// its own square root. Both agree to within the table steps.
inline float weightBlend(int sector, float distance)
{
    const float linear = 1.0f - distance * 0.033333335f;
    if (sector <= 1)
        return linear;
    if (sector == 4)
        return std::sqrt(linear);
    return sectorTable(sector)[MP_OpLutIndexOf(linear)];
}

// The weight W of a pixel and its turned colour in squared channels.
template <bool Blend> inline float turn(const float *c, const float *angles, float *squared)
{
    const SHexcone hsv = MP_HexconeFromRGB(c[0] * c[0], c[1] * c[1], c[2] * c[2]);
    float distance;
    const int sector = MP_HueSector(hsv.h, &distance);
    const float j = Blend ? weightBlend(sector, distance) : weightPlain(sector, distance);
    const float s = std::clamp(hsv.s, 0.001f, 1.0f);
    MP_HexconeToRGB(MP_WrapHue(hsv.h + angles[sector]), s, hsv.v, squared);
    return j * MP_SharedLut[MP_OpLutIndexOf(s)];
}

// One pixel of the plain worker.
inline void plainPixel(const uint16_t *in, const float *angles, uint16_t *out)
{
    const float c[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
    float squared[3];
    const float w16 = 65535.0f * turn<false>(c, angles, squared);
    for (int k = 0; k < 3; ++k) {
        const float root = MP_SharedLutWide[MP_OpLutIndexOf(squared[k])];
        const float v = w16 * root + (65535.0f - w16) * c[k];
        out[k] = (uint16_t)std::min(65535.0f, std::max(0.0f, v));
    }
}

void plainRowsHueShift(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i)
        plainPixel(b.source + 3 * i, b.setting, b.target + 3 * i);
}

#if defined(__x86_64__)
// The plain worker eight pixels at a time in AVX2 lanes. Every step is the
// scalar one as a lane operation: the branches of the hexcone, the sector
// and the way back become selects of values computed alike, maxima and
// minima of the (never NaN) squares replace the comparisons that pick them,
// the sector's angle is read by a lane permutation. So
// the bytes are those of plainPixel, which also takes the last pixels of a
// row that do not fill eight lanes.
constexpr int kLanes = 8;

__attribute__((target("avx2"))) inline __m256 selectPs(__m256 mask, __m256 yes, __m256 no)
{
    return _mm256_blendv_ps(no, yes, mask);
}

// MP_OpLutIndexOf of x * 65535 given as the product: clamped to 0..65535
// (NaN to 0) before the truncation, which gives the same index.
__attribute__((target("avx2"))) inline __m256i indexOfHueShift(__m256 scaled)
{
    const __m256 clamped = _mm256_min_ps(_mm256_max_ps(scaled, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f));
    return _mm256_cvttps_epi32(clamped);
}

// Eight table entries by index. Plain loads: the processor's gather
// instruction is slower than them where its microcode guards it.
__attribute__((target("avx2"))) inline __m256 lookUp(const float *table, __m256i index)
{
    alignas(32) int at[kLanes];
    alignas(32) float value[kLanes];
    _mm256_store_si256(reinterpret_cast<__m256i *>(at), index);
    for (int i = 0; i < kLanes; ++i)
        value[i] = table[at[i]];
    return _mm256_load_ps(value);
}

__attribute__((target("avx2"))) void plainLanes(const uint16_t *in, const __m256 angles, uint16_t *out)
{
    alignas(32) float cf[3][kLanes];
    for (int i = 0; i < kLanes; ++i)
        for (int ch = 0; ch < 3; ++ch)
            cf[ch][i] = in[3 * i + ch] * MP_FROM16;
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f), full = _mm256_set1_ps(65535.0f);
    const __m256 c0 = _mm256_load_ps(cf[0]), c1 = _mm256_load_ps(cf[1]), c2 = _mm256_load_ps(cf[2]);
    const __m256 r = _mm256_mul_ps(c0, c0), g = _mm256_mul_ps(c1, c1), b = _mm256_mul_ps(c2, c2);

    // MP_SectorHueSaturation
    const __m256 mx = _mm256_max_ps(r, _mm256_max_ps(g, b));
    const __m256 mn = _mm256_min_ps(r, _mm256_min_ps(g, b));
    const __m256 d0 = _mm256_sub_ps(mx, mn);
    const __m256 delta = selectPs(_mm256_cmp_ps(d0, zero, _CMP_GT_OQ), d0, _mm256_set1_ps(0.001f));
    const __m256 lit = _mm256_cmp_ps(mx, zero, _CMP_GT_OQ);
    const __m256 redMax = _mm256_cmp_ps(r, mx, _CMP_EQ_OQ), greenMax = _mm256_cmp_ps(g, mx, _CMP_EQ_OQ);
    const __m256 numerator =
        selectPs(redMax, _mm256_sub_ps(g, b), selectPs(greenMax, _mm256_sub_ps(b, r), _mm256_sub_ps(r, g)));
    const __m256 q = _mm256_div_ps(numerator, delta);
    const __m256 sixty = _mm256_set1_ps(60.0f);
    const __m256 hs = selectPs(redMax, _mm256_mul_ps(sixty, q),
                               selectPs(greenMax, _mm256_mul_ps(sixty, _mm256_add_ps(q, _mm256_set1_ps(2.0f))),
                                        _mm256_mul_ps(sixty, _mm256_add_ps(q, _mm256_set1_ps(4.0f)))));
    const __m256 turn = _mm256_set1_ps(360.0f);
    const __m256 hn = selectPs(_mm256_cmp_ps(hs, zero, _CMP_LT_OQ), _mm256_add_ps(hs, turn), hs);
    const __m256 h = _mm256_and_ps(lit, hn);
    // Black lanes divide by zero here; the select drops them.
    const __m256 s = _mm256_and_ps(lit, _mm256_div_ps(delta, mx));

    // MP_HueSector: 1 plus the sector starts 90, 150, 210, 270 that h has
    // passed, or 0 for red.
    const __m256 past330 = _mm256_cmp_ps(h, _mm256_set1_ps(330.0f), _CMP_GE_OQ);
    const __m256 below30 = _mm256_cmp_ps(h, _mm256_set1_ps(30.0f), _CMP_LT_OQ);
    const __m256 red = _mm256_or_ps(past330, below30);
    __m256 kf = one;
    for (float start : {90.0f, 150.0f, 210.0f, 270.0f})
        kf = _mm256_add_ps(kf, _mm256_and_ps(_mm256_cmp_ps(h, _mm256_set1_ps(start), _CMP_GE_OQ), one));
    kf = _mm256_andnot_ps(red, kf);
    const __m256i k = _mm256_cvttps_epi32(kf);
    const __m256 off = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), _mm256_sub_ps(_mm256_mul_ps(sixty, kf), h));
    const __m256 distance = selectPs(past330, _mm256_sub_ps(turn, h), selectPs(below30, h, off));

    // weightPlain and the saturation weight
    const __m256 linear = _mm256_sub_ps(one, _mm256_mul_ps(distance, _mm256_set1_ps(0.033333335f)));
    const __m256i weightIndex = indexOfHueShift(_mm256_sub_ps(full, _mm256_mul_ps(distance, _mm256_set1_ps(2184.5f))));
    const __m256 sc = _mm256_min_ps(_mm256_max_ps(s, _mm256_set1_ps(0.001f)), one);
    alignas(32) int sectors[kLanes], weightAt[kLanes];
    alignas(32) float j[kLanes];
    _mm256_store_si256(reinterpret_cast<__m256i *>(sectors), k);
    _mm256_store_si256(reinterpret_cast<__m256i *>(weightAt), weightIndex);
    _mm256_store_ps(j, linear);
    for (int i = 0; i < kLanes; ++i)
        if (sectors[i] > 1)
            j[i] = sectorTable(sectors[i])[weightAt[i]];
    const __m256 satWeight = lookUp(MP_SharedLut, indexOfHueShift(_mm256_mul_ps(sc, full)));
    const __m256 w16 = _mm256_mul_ps(full, _mm256_mul_ps(_mm256_load_ps(j), satWeight));

    // MP_WrapHue of the turned hue
    const __m256 hu = _mm256_add_ps(h, _mm256_permutevar8x32_ps(angles, k));
    const __m256 hw0 = _mm256_sub_ps(
        hu, _mm256_mul_ps(turn, _mm256_floor_ps(_mm256_mul_ps(hu, _mm256_set1_ps(1.0f / 360.0f)))));
    const __m256 hw1 = selectPs(_mm256_cmp_ps(hw0, turn, _CMP_GE_OQ), _mm256_sub_ps(hw0, turn), hw0);
    const __m256 hw = _mm256_and_ps(_mm256_cmp_ps(hw1, zero, _CMP_GE_OQ), hw1);

    // MP_HexconeToRGB
    const __m256 hh = _mm256_mul_ps(hw, _mm256_set1_ps(0.016666666f));
    const __m256i sx = _mm256_and_si256(_mm256_castps_si256(_mm256_cmp_ps(hh, one, _CMP_GE_OQ)),
                                        _mm256_cvttps_epi32(_mm256_min_ps(hh, _mm256_set1_ps(5.0f))));
    const __m256 f = _mm256_sub_ps(hh, _mm256_cvtepi32_ps(sx));
    const __m256 v = mx;
    const __m256 p = _mm256_mul_ps(_mm256_sub_ps(one, sc), v);
    const __m256 qq = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(f, sc)), v);
    const __m256 tt = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(one, f), sc)), v);
    __m256 is[6];
    for (int i = 0; i < 6; ++i)
        is[i] = _mm256_castsi256_ps(_mm256_cmpeq_epi32(sx, _mm256_set1_epi32(i)));
    const __m256 o[3] = {
        selectPs(_mm256_or_ps(is[0], is[5]), v, selectPs(is[1], qq, selectPs(is[4], tt, p))),
        selectPs(_mm256_or_ps(is[1], is[2]), v, selectPs(is[0], tt, selectPs(is[3], qq, p))),
        selectPs(_mm256_or_ps(is[3], is[4]), v, selectPs(is[2], tt, selectPs(is[5], qq, p))),
    };

    // The square roots and the mix
    const __m256 keep = _mm256_sub_ps(full, w16);
    const __m256 c[3] = {c0, c1, c2};
    alignas(32) int result[3][kLanes];
    for (int ch = 0; ch < 3; ++ch) {
        const __m256 root = lookUp(MP_SharedLutWide, indexOfHueShift(_mm256_mul_ps(o[ch], full)));
        const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(w16, root), _mm256_mul_ps(keep, c[ch]));
        // std::max(0, x) then std::min(65535, x): NaN goes to 0
        const __m256 clamped = _mm256_min_ps(_mm256_max_ps(mixed, zero), full);
        _mm256_store_si256(reinterpret_cast<__m256i *>(result[ch]), _mm256_cvttps_epi32(clamped));
    }
    for (int i = 0; i < kLanes; ++i)
        for (int ch = 0; ch < 3; ++ch)
            out[3 * i + ch] = (uint16_t)result[ch][i];
}

__attribute__((target("avx2"))) void plainRowsAvx2(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    alignas(32) float angles[8] = {};
    std::copy(b.setting, b.setting + 6, angles);
    const __m256 angleLanes = _mm256_load_ps(angles);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * (size_t)b.width * 3;
        uint16_t *out = b.target + (size_t)y * (size_t)b.width * 3;
        int x = 0;
        for (; x + kLanes <= b.width; x += kLanes)
            plainLanes(in + 3 * (size_t)x, angleLanes, out + 3 * (size_t)x);
        for (; x < b.width; ++x)
            plainPixel(in + 3 * (size_t)x, b.setting, out + 3 * (size_t)x);
    }
}
#endif

void rowsHueShift(MP_Job job)
{
#if defined(__x86_64__)
    if (MP_UseAvx2()) {
        plainRowsAvx2(job);
        return;
    }
#endif
    plainRowsHueShift(job);
}

void blendRowsHueShift(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    MP_ColourBlendRows(job, kHueShiftGeometryRow, [&](const float *c, float *effect) {
        float squared[3];
        const float w = turn<true>(c, b.setting, squared);
        for (int k = 0; k < 3; ++k)
            effect[k] = w * MP_SharedLutWide[MP_OpLutIndexOf(squared[k])] + (1.0f - w) * c[k];
    });
}

const SColourKernel kHueShift = {
    kHueShiftGeometryRow, kHueShiftComboRow, prepareHueShift, tablesHueShift, true, rowsHueShift, blendRowsHueShift, MP_COLOUR_PROGRESS_EVERY, false,
};
} // namespace

int MP_calcPixelHueShift(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kHueShift, width, height, source, destination, params);
}
