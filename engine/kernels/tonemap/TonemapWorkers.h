// The pixel workers of the tone-mapping kernels: the bilateral window walk,
// the common chain that tempers a kernel's effect colour, and the store. They
// are templates over the kernel (its own sums and its kernel step), because
// the walk is the family's hot loop: a kernel's sums must be compiled into it,
// not called through a pointer. Include this only from a kernel's .cpp file,
// which instantiates its three workers:
//
//   TonemapFullWorker<MyKernel>, TonemapFastWorker<MyKernel>, TonemapSmallWorker<MyKernel>
//
// A kernel type provides (all on four neighbouring pixels at once)
//   struct Sums;                                   its sums beyond Sw, Sl, Sd
//   static void start(Sums &, TonemapWorkerKind);  their starting values
//   static void add(Sums &, const TonemapJobBlock &, const STonemapSample &);
//   static void step(const TonemapJobBlock &, const STonemapPixels &, const Sums &, MP_Float4 ce[3]);
//   static constexpr bool kFullGradationFromLevel; full worker reads S at trunc(l0 * 65535)
//   static constexpr bool kFastGradationFromLevel; (optional) so does the fast worker
//   static constexpr bool kCentreFromColour;       (optional) full and fast workers take
//                                                  the centre luminance from the colour
//   static void walkSmall(b, x0, y, active, l0, Sums3 &, Sums &); (optional) own 3 x 3 walk
//   static bool walkWindow8(b, x0, y, l0a, l0b, Sums3 &, Sums &, Sums3 &, Sums &);
//                                                  (optional) the wide window of the two whole
//                                                  groups x0 and x0 + 4 at once (border groups
//                                                  included); false: declined
//   static void step8(b, const STonemapPixelsOf<TonemapFloat8> &, const Sums &, const Sums &,
//                     TonemapFloat8 ce[8]);         (optional, with walkWindow8) the kernel step
//                                                  of the two groups as one vector of eight, so
//                                                  the chain after the walk runs in AVX2 lanes
//
// Pixels are worked in groups of four neighbours (MP_Lanes.h). Each lane does
// the single-precision operations of one pixel in the order the formulas
// give, and each pixel's sums are taken in the window's row-by-row,
// column-by-column order, so the grouping never changes a result.
#pragma once

#include "engine/kernels/tonemap/TonemapFrame.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_ToneTables.h"

#include <algorithm>
#include <cstdint>

// Eight lanes: the two groups of four of the eight-lane walk side by side.
// The chain after the walk is written once over the lane vector (four or
// eight lanes); the eight-lane form is only ever inlined into a function
// compiled for AVX2 (tonemap_detail::finishEight), where each operation is
// one AVX instruction on the eight lanes.
typedef float TonemapFloat8 __attribute__((vector_size(32)));
typedef int32_t TonemapInt8 __attribute__((vector_size(32)));

template <class F> struct TonemapLaneTraits;
template <> struct TonemapLaneTraits<MP_Float4>
{
    using Int = MP_Int4;
    static constexpr int kCount = 4;
};
template <> struct TonemapLaneTraits<TonemapFloat8>
{
    using Int = TonemapInt8;
    static constexpr int kCount = 8;
};
template <class F> using TonemapLaneInt = typename TonemapLaneTraits<F>::Int;

// One window sample of four neighbouring pixels.
struct STonemapSample
{
    MP_Float4 w;     // W[d] * K[ky][kx]; 0 in a lane for which the sample lies outside the image
    MP_Int4 l0;      // the pixels' own luminance L0
    MP_Int4 l1;      // the sample's luminance L1
    MP_Int4 d;       // |L0 - L1|
    size_t row;      // pixel index of the first pixel of the sample's row
    MP_Int4 column;  // the sample's column, always inside the image
    bool contiguous; // the four columns are column[0] .. column[0] + 3
};

// Four (or eight) pixels after their window walk, as the kernel step sees them.
template <class F> struct STonemapPixelsOf
{
    F c0[3];                 // source colour (red, green, blue), 0..1
    F c0b[3];                // after the tone compression
    TonemapLaneInt<F> L0;    // luminance, 16 bit
    F l0;                    // L0 / 65535
    F sw;                    // weight sum Sw
    F sl;                    // Sl = sum of L1 * w
    F q;                     // (1 / Sw) / 65535: turns a weighted 16-bit sum into a 0..1 mean
    F m;                     // local mean luminance, 0..1
    F g;                     // local mean absolute difference, 0..1
};
using STonemapPixels = STonemapPixelsOf<MP_Float4>;

namespace tonemap_detail
{
constexpr float kUnit = MP_FROM16;
constexpr int kCentre = MP_MAX_TM_KERNELSIZE; // index of offset 0 in the tables

struct Sums3
{
    MP_Float4 w{}, l{}, d{};
};

inline uint16_t toSample(float v)
{
    return (uint16_t)(int)(v * 65535.0f);
}

// The rows of the window of pixel row y: first .. last in steps of the loop
// step. Without panorama mode the start stays on the step grid of -R; in
// panorama mode a window cut by the top edge starts exactly at row 0.
struct RowRange
{
    int first;
    int last;
};
inline RowRange windowRows(const TonemapJobBlock &b, int y)
{
    const int R = b.radius;
    RowRange r{-R, y + R >= b.height - 1 ? b.height - 1 - y : R};
    if (y - R < 0)
        r.first = b.panorama ? -y : -R + (R - y + b.step - 1) / b.step * b.step;
    return r;
}

template <class Kernel>
inline void addSample(Sums3 &s, typename Kernel::Sums &k, const TonemapJobBlock &b, const STonemapSample &smp)
{
    s.w += smp.w;
    s.l += MP_ToFloat4(smp.l1) * smp.w;
    s.d += MP_ToFloat4(smp.d) * smp.w;
    Kernel::add(k, b, smp);
}

// Window of the four pixels x0 .. x0 + 3 of row y. `interior`: every column
// of every window row lies inside the image for all four, so each sample is
// one contiguous load. Otherwise each lane finds its own column (wrapped in
// panorama mode) and a lane whose column lies outside the image, or which
// lies beyond the row itself, adds a zero weight (which leaves its sums
// exactly as they were).
template <class Kernel>
inline void walkWindow(const TonemapJobBlock &b, int x0, int y, bool interior, MP_Int4 active, MP_Int4 l0,
                       Sums3 &sums, typename Kernel::Sums &kernelSums)
{
    // The sums live in locals while walking: through the references the
    // compiler would have to assume they alias the float tables it reads and
    // store them after every sample.
    Sums3 s = sums;
    typename Kernel::Sums k = kernelSums;
    const RowRange rows = windowRows(b, y);
    const MP_Int4 lanes = x0 + MP_LaneIndex4();
    const int width = b.width;
    STonemapSample smp;
    smp.l0 = l0;
    smp.contiguous = interior;
    for (int ky = rows.first; ky <= rows.last; ky += b.step) {
        const int h = b.halfWidth[kCentre + ky];
        smp.row = (size_t)(y + ky) * width;
        const uint16_t *plane = b.plane + smp.row;
        const float *kernelRow = MP_KernelWeightTable[kCentre + ky] + kCentre;
        if (interior) {
            for (int kx = -h; kx <= h; kx += b.step) {
                smp.l1 = MP_LoadU16x4(plane + x0 + kx);
                smp.d = MP_Abs4(l0 - smp.l1);
                smp.w = MP_Gather4(MP_SharedLut, smp.d) * kernelRow[kx];
                smp.column = lanes + kx;
                addSample<Kernel>(s, k, b, smp);
            }
            continue;
        }
        for (int kx = -h; kx <= h; kx += b.step) {
            MP_Int4 column = lanes + kx;
            MP_Int4 inside = active;
            if (b.panorama) {
                column = column % width;
                column = MP_Select4(column < 0, column + width, column);
            } else {
                inside &= (column >= 0) & (column < width);
            }
            smp.column = MP_Clamp4(column, 0, width - 1);
            smp.l1 = MP_Gather4(plane, smp.column);
            smp.d = MP_Abs4(l0 - smp.l1);
            smp.w = MP_Select4(inside, MP_Gather4(MP_SharedLut, smp.d) * kernelRow[kx], MP_Float4{});
            addSample<Kernel>(s, k, b, smp);
        }
    }
    sums = s;
    kernelSums = k;
}

// The column of a 3 x 3 sample: as it is for interior pixels, else clamped
// to the image or, in panorama mode, wrapped by one width.
inline MP_Int4 smallColumn(const TonemapJobBlock &b, MP_Int4 column, bool interior)
{
    if (interior)
        return column;
    if (b.panorama) {
        column = MP_Select4(column < 0, column + b.width, column);
        column = MP_Select4(column >= b.width, column - b.width, column);
    }
    return MP_Clamp4(column, 0, b.width - 1);
}

// The 3 x 3 neighbourhood of radius 1: rows and (without panorama mode)
// columns are clamped to the image, so every pixel has nine samples; in
// panorama mode the columns wrap. Weights K[ky][kx] * W[d] as in the wide
// window (the table is symmetric).
template <class Kernel>
inline void walkSmall(const TonemapJobBlock &b, int x0, int y, MP_Int4 active, MP_Int4 l0, Sums3 &sums,
                      typename Kernel::Sums &kernelSums)
{
    Sums3 s = sums; // locals, as in walkWindow
    typename Kernel::Sums k = kernelSums;
    const int width = b.width;
    const MP_Int4 lanes = x0 + MP_LaneIndex4();
    const bool interior = x0 >= 1 && x0 + 4 <= width - 1;
    STonemapSample smp;
    smp.l0 = l0;
    smp.contiguous = interior;
    for (int ky = -1; ky <= 1; ++ky) {
        smp.row = (size_t)std::clamp(y + ky, 0, b.height - 1) * width;
        const uint16_t *plane = b.plane + smp.row;
        const float *kernelRow = MP_KernelWeightTable[kCentre + ky] + kCentre;
        for (int kx = -1; kx <= 1; ++kx) {
            smp.column = smallColumn(b, lanes + kx, interior);
            smp.l1 = interior ? MP_LoadU16x4(plane + x0 + kx) : MP_Gather4(plane, smp.column);
            smp.d = MP_Abs4(l0 - smp.l1);
            smp.w = MP_Select4(active, MP_Gather4(MP_SharedLut, smp.d) * kernelRow[kx], MP_Float4{});
            addSample<Kernel>(s, k, b, smp);
        }
    }
    sums = s;
    kernelSums = k;
}

// The chain below is written over the lane vector F (MP_Float4 or
// TonemapFloat8) and always inlined, so that its eight-lane form lands in
// the AVX2 function that runs it.
#define TONEMAP_LANES __attribute__((always_inline)) inline
// An eight-lane vector passed by value would change the calling convention
// without AVX enabled; these functions are always inlined into their caller
// (the eight-lane ones into AVX2 code only), so no call ever passes one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

// table[index[lane]] per lane.
template <class F> TONEMAP_LANES F gatherLanes(const float *table, TonemapLaneInt<F> index)
{
    F v;
    for (int l = 0; l < TonemapLaneTraits<F>::kCount; ++l)
        v[l] = table[index[l]];
    return v;
}

// Two groups of four lanes as one vector of eight.
template <class V> TONEMAP_LANES auto joinLanes(V low, V high)
{
    return __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7);
}

// Correctly rounded square root per lane (eight lanes as two halves of
// four: the SSE form, which also compiles where AVX is not enabled).
template <class F> TONEMAP_LANES F sqrtLanes(F v)
{
    if constexpr (TonemapLaneTraits<F>::kCount == 4)
        return MP_Sqrt4(v);
    else
        return joinLanes(MP_Sqrt4(__builtin_shufflevector(v, v, 0, 1, 2, 3)),
                         MP_Sqrt4(__builtin_shufflevector(v, v, 4, 5, 6, 7)));
}

template <class F> TONEMAP_LANES bool anyLane(TonemapLaneInt<F> mask)
{
    int any = 0;
    for (int l = 0; l < TonemapLaneTraits<F>::kCount; ++l)
        any |= mask[l];
    return any != 0;
}

// Limits each lane to 0..1 (a NaN becomes 0).
template <class F> TONEMAP_LANES F clampUnit(F v)
{
    v = v > 0.0f ? v : F{};
    return v > 1.0f ? F{} + 1.0f : v;
}

// mix(base, ce, t) = base (1 - t) + ce t, per channel.
template <class F> TONEMAP_LANES void mix(F *ce, const F *base, F t)
{
    for (int c = 0; c < 3; ++c)
        ce[c] = base[c] * (1.0f - t) + ce[c] * t;
}

// Table entry at trunc(v * 65535) mod 65536.
template <class F> TONEMAP_LANES F atLevel(const float *table, F v)
{
    return gatherLanes<F>(table, __builtin_convertvector(v * 65535.0f, TonemapLaneInt<F>) & 0xffff);
}

// Common chain step 1: tone compression of the highlights into c0b.
template <class F> TONEMAP_LANES void compressTones(const TonemapJobBlock &b, STonemapPixelsOf<F> &px)
{
    const F t = (px.l0 - (1.0f - b.toneV)) / b.toneV;
    const TonemapLaneInt<F> compress = t > 0.0f;
    for (int c = 0; c < 3; ++c)
        px.c0b[c] = px.c0[c];
    if (!anyLane<F>(compress))
        return; // no highlight among the lanes: the power table is not read
    for (int c = 0; c < 3; ++c)
        px.c0b[c] = compress ? t * atLevel(MP_TMWeightLut, px.c0[c]) + (1.0f - t) * px.c0[c] : px.c0[c];
}

// Common chain steps 3 to 6 on the kernel's effect colour ce.
template <class F>
TONEMAP_LANES void temper(const TonemapJobBlock &b, const STonemapPixelsOf<F> &px,
                          TonemapLaneInt<F> gradationIndex, F *ce)
{
    // 3. Brightness damping: bright effect colours are taken back towards c0b.
    const F lum = ce[0] * b.lum[0] + ce[1] * b.lum[1] + ce[2] * b.lum[2];
    mix(ce, px.c0b, 1.0f - MP_TM_DAMPBRIGHTNESS * clampUnit(lum));
    // 4. Dark compression: none at mid grey, all of it at black and white.
    const F u = (0.5f - px.l0) * 2.0f;
    const F u2 = u * u;
    mix(ce, px.c0b, 1.0f - u2 * u2 * u2);
    // 5. Edge protection against halos along strong local differences.
    if (b.edgeProtect)
        mix(ce, px.c0b, atLevel(MP_TMCurveLut, px.g * b.strength));
    // 6. Gradation mask, against the untouched source colour.
    mix(ce, px.c0, gatherLanes<F>(MP_GradationLut, gradationIndex));
}

// Whether worker `kind` reads S at trunc(l0 * 65535) instead of L0 (the two
// differ by one for 512 of the 65536 levels): the full worker when the kernel
// says kFullGradationFromLevel, the fast one when it also says
// kFastGradationFromLevel; the 3 x 3 worker never.
template <class Kernel> constexpr bool gradationFromLevel(TonemapWorkerKind kind)
{
    if (kind == TonemapWorkerKind::Full)
        return Kernel::kFullGradationFromLevel;
    if constexpr (requires { Kernel::kFastGradationFromLevel; })
        return kind == TonemapWorkerKind::Fast && Kernel::kFastGradationFromLevel;
    return false;
}

// Whether worker `kind` computes the centre luminance l0 from the pixel's own
// colour in floating point (the kernel says kCentreFromColour; never the 3 x 3
// worker, which reads the plane).
template <class Kernel> constexpr bool centreFromColour(TonemapWorkerKind kind)
{
    if constexpr (requires { Kernel::kCentreFromColour; })
        return kind != TonemapWorkerKind::Small && Kernel::kCentreFromColour;
    return false;
}

// l0 of the `count` pixels x0 .. of row y from their colour: the record's
// lumr, lumg, lumb, or with per-pixel luminance weights (15-bit) their
// weighted sum times 1/32767, each in single precision.
inline MP_Float4 colourLuminance(const TonemapJobBlock &b, int x0, int y, int count)
{
    const size_t first = (size_t)y * b.width + x0;
    const uint16_t *src = b.source + 3 * first;
    const uint16_t *w = b.weights ? b.weights + 3 * first : nullptr;
    MP_Float4 l0{};
    for (int l = 0; l < count; ++l) {
        const float r = (float)src[3 * l] * kUnit, g = (float)src[3 * l + 1] * kUnit,
                    bl = (float)src[3 * l + 2] * kUnit;
        if (w)
            l0[l] = ((float)w[3 * l] * r + (float)w[3 * l + 1] * g + (float)w[3 * l + 2] * bl) * 3.0518509e-05f;
        else
            l0[l] = b.lum[0] * r + b.lum[1] * g + b.lum[2] * bl;
        // Record weights outside 0..1 (or NaN) must not carry the centre out
        // of 0..1: it indexes the range-weight table.
        l0[l] = l0[l] > 0.0f ? (l0[l] < 1.0f ? l0[l] : 1.0f) : 0.0f;
    }
    return l0;
}

// Everything after the walk for the `count` pixels x0 .. x0 + count - 1 of
// row y (count up to the lane count of F): kernel step (`kernelStep(px, ce)`),
// common chain, store. sw, sl, sd: the walk's sums; `opacity` holds the
// geometry opacities (full worker; 1 otherwise).
template <class Kernel, TonemapWorkerKind Kind, class F, class Step>
TONEMAP_LANES void finishLanes(const TonemapJobBlock &b, int x0, int y, int count, TonemapLaneInt<F> l0, F l0f,
                               const float *opacity, F sw, F sl, F sd, Step kernelStep)
{
    using Int = TonemapLaneInt<F>;
    constexpr int kLanes = TonemapLaneTraits<F>::kCount;
    const size_t first = (size_t)y * b.width + x0;
    const uint16_t *src = b.source + 3 * first;
    uint16_t *dst = b.destination + 3 * first;
    STonemapPixelsOf<F> px;
    if (count == kLanes) {
        MP_Float4 c[3][kLanes / 4];
        for (int group = 0; group < kLanes / 4; ++group)
            MP_LoadRGB16x4(src + 12 * group, c[0][group], c[1][group], c[2][group]);
        for (int ch = 0; ch < 3; ++ch) {
            if constexpr (kLanes == 4)
                px.c0[ch] = c[ch][0];
            else
                px.c0[ch] = joinLanes(c[ch][0], c[ch][1]);
        }
    } else {
        for (int c = 0; c < 3; ++c) {
            px.c0[c] = F{};
            for (int l = 0; l < count; ++l)
                px.c0[c][l] = (float)src[3 * l + c];
        }
    }
    for (int c = 0; c < 3; ++c)
        px.c0[c] *= kUnit;
    px.L0 = l0;
    px.l0 = l0f;
    px.sw = sw;
    px.sl = sl;
    px.q = (1.0f / sw) * kUnit; // lanes with Sw = 0 are not stored
    px.m = sl * px.q;
    px.g = sd * px.q;

    compressTones(b, px);
    F ce[3];
    kernelStep(px, ce); // 2. the kernel's effect colour
    const bool fromLevel = gradationFromLevel<Kernel>(Kind);
    temper(b, px, fromLevel ? __builtin_convertvector(px.l0 * 65535.0f, Int) & 0xffff : px.L0 & 0xffff, ce);
    if (Kind != TonemapWorkerKind::Full)
        for (int c = 0; c < 3; ++c)
            ce[c] = clampUnit(ce[c]); // 7. (fast and 3 x 3 workers)

    for (int l = 0; l < count; ++l) {
        const uint16_t *in = src + 3 * l;
        uint16_t *out = dst + 3 * l;
        float c0[3] = {px.c0[0][l], px.c0[1][l], px.c0[2][l]};
        if (Kind == TonemapWorkerKind::Full && opacity[l] <= 0.0f) {
            for (int c = 0; c < 3; ++c)
                out[c] = toSample(c0[c]);
            continue;
        }
        if (!(px.sw[l] > 0.0f)) {
            // No sample of the window lies in the image (possible only when
            // the loop step exceeds the image or the radius): there is no mean
            // to map against, so the pixel keeps its colour instead of
            // dividing by zero.
            if (out != in)
                for (int c = 0; c < 3; ++c)
                    out[c] = in[c];
            continue;
        }
        float result[3] = {ce[0][l], ce[1][l], ce[2][l]};
        if (Kind == TonemapWorkerKind::Full) {
            // 7. Layer method and opacity (clamped), then the geometry sets.
            MP_calcLayerMethodOpacity(result, c0, result, b.layerMethod, b.layerOpacity);
            if (opacity[l] < 1.0f) {
                float layered[3] = {result[0], result[1], result[2]};
                MP_calcGeometryMethodBlend(result, c0, layered, opacity[l]);
            }
        }
        for (int c = 0; c < 3; ++c)
            out[c] = toSample(result[c]); // 8. store
    }
}

template <class Kernel, TonemapWorkerKind Kind>
inline void finishPixels(const TonemapJobBlock &b, int x0, int y, int count, MP_Int4 l0, MP_Float4 l0f,
                         const float *opacity, const Sums3 &s, const typename Kernel::Sums &k)
{
    finishLanes<Kernel, Kind, MP_Float4>(
        b, x0, y, count, l0, l0f, opacity, s.w, s.l, s.d,
        [&](const STonemapPixels &px, MP_Float4 *ce) __attribute__((always_inline)) { Kernel::step(b, px, k, ce); });
}

// What a group of four pixels needs before its walk: the centre luminance
// (16-bit and 0..1), the geometry opacities (full worker with geometry sets;
// 1 otherwise) and whether any of them is visible at all.
struct Group
{
    MP_Int4 l0{};
    MP_Float4 l0f{};
    float opacity[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool anyVisible = true;
};

template <class Kernel, TonemapWorkerKind Kind>
inline Group startGroup(const TonemapJobBlock &b, const MP_Params &params, bool geometry, int x0, int y, int count)
{
    Group g;
    if constexpr (centreFromColour<Kernel>(Kind)) {
        g.l0f = colourLuminance(b, x0, y, count);
        g.l0 = __builtin_convertvector(g.l0f * 65535.0f, MP_Int4);
    } else {
        const uint16_t *planeRow = b.plane + (size_t)y * b.width;
        if (count == 4) {
            g.l0 = MP_LoadU16x4(planeRow + x0);
        } else {
            for (int l = 0; l < count; ++l)
                g.l0[l] = planeRow[x0 + l];
        }
        g.l0f = MP_ToFloat4(g.l0) * kUnit;
    }
    if (geometry) {
        g.anyVisible = false;
        for (int l = 0; l < count; ++l) {
            g.opacity[l] = MP_calcGeometryMethodOpacity(x0 + l, y, b.width, b.height, MP_TM_GEOMETRY_ROW, &params);
            g.anyVisible |= g.opacity[l] > 0.0f;
        }
    }
    return g;
}

// Whether the kernel walks two whole groups at once (its own eight-lane
// walk, Kernel::walkWindow8, which may decline at run time).
template <class Kernel, TonemapWorkerKind Kind> constexpr bool walksEight()
{
    if constexpr (requires { &Kernel::walkWindow8; })
        return Kind != TonemapWorkerKind::Small;
    return false;
}

// Whether the kernel also takes the chain after the walk of two groups in
// eight lanes (its step8).
template <class Kernel, TonemapWorkerKind Kind> constexpr bool finishesEight()
{
#if defined(__clang__)
    // Clang refuses eight-lane vectors handed between the always-inlined
    // helpers of the chain unless each of them is compiled for AVX, which
    // the four-lane instances must not be; the four-lane chain gives the
    // same bytes.
    return false;
#endif
    if constexpr (requires { &Kernel::step8; })
        return walksEight<Kernel, Kind>();
    return false;
}

// finishPixels of the two groups x0 and x0 + 4 as one vector of eight lanes
// (AVX2 only): each lane does the steps of the four-lane chain, so the same
// bytes.
template <class Kernel, TonemapWorkerKind Kind>
__attribute__((target("avx2"))) void finishEight(const TonemapJobBlock &b, int x0, int y, const Group &g,
                                                const Group &h, const Sums3 &s, const typename Kernel::Sums &k,
                                                const Sums3 &t, const typename Kernel::Sums &m)
{
    float opacity[8];
    std::copy(g.opacity, g.opacity + 4, opacity);
    std::copy(h.opacity, h.opacity + 4, opacity + 4);
    finishLanes<Kernel, Kind, TonemapFloat8>(
        b, x0, y, 8, joinLanes(g.l0, h.l0), joinLanes(g.l0f, h.l0f), opacity, joinLanes(s.w, t.w),
        joinLanes(s.l, t.l), joinLanes(s.d, t.d),
        [&](const STonemapPixelsOf<TonemapFloat8> &px, TonemapFloat8 *ce)
            __attribute__((always_inline)) { Kernel::step8(b, px, k, m, ce); });
}

template <class Kernel, TonemapWorkerKind Kind>
void rows(MP_Job job)
{
    const TonemapJobBlock &b = job.blockAs<TonemapJobBlock>();
    const MP_Params &params = *job.params;
    const bool geometry = Kind == TonemapWorkerKind::Full && params.geometry_needed != 0;
    const int width = b.width;
    const bool avx2 = finishesEight<Kernel, Kind>() && MP_UseAvx2();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x0 = 0; x0 < width; x0 += 4) {
            const int count = std::min(4, width - x0);
            const MP_Int4 active = (x0 + MP_LaneIndex4()) < width;
            const Group g = startGroup<Kernel, Kind>(b, params, geometry, x0, y, count);
            if constexpr (walksEight<Kernel, Kind>()) {
                // Two whole groups; the kernel may decline (then each group
                // walks on its own, below). A group none of whose pixels is
                // visible keeps the sums it starts with, as below.
                if (x0 + 8 <= width) {
                    const Group h = startGroup<Kernel, Kind>(b, params, geometry, x0 + 4, y, 4);
                    Sums3 s, t;
                    typename Kernel::Sums k, m;
                    Kernel::start(k, Kind);
                    Kernel::start(m, Kind);
                    if (!(g.anyVisible || h.anyVisible) || Kernel::walkWindow8(b, x0, y, g.l0, h.l0, s, k, t, m)) {
                        if (!g.anyVisible) {
                            s = Sums3{};
                            Kernel::start(k, Kind);
                        }
                        if (!h.anyVisible) {
                            t = Sums3{};
                            Kernel::start(m, Kind);
                        }
                        bool finished = false;
                        if constexpr (finishesEight<Kernel, Kind>()) {
                            if (avx2) {
                                finishEight<Kernel, Kind>(b, x0, y, g, h, s, k, t, m);
                                finished = true;
                            }
                        }
                        if (!finished) {
                            finishPixels<Kernel, Kind>(b, x0, y, 4, g.l0, g.l0f, g.opacity, s, k);
                            finishPixels<Kernel, Kind>(b, x0 + 4, y, 4, h.l0, h.l0f, h.opacity, t, m);
                        }
                        x0 += 4;
                        continue;
                    }
                }
            }

            Sums3 s;
            typename Kernel::Sums k;
            Kernel::start(k, Kind);
            if (Kind == TonemapWorkerKind::Small) {
                if constexpr (requires { &Kernel::walkSmall; })
                    Kernel::walkSmall(b, x0, y, active, g.l0, s, k); // the kernel's own 3 x 3 walk
                else
                    walkSmall<Kernel>(b, x0, y, active, g.l0, s, k);
            } else if (g.anyVisible) {
                const bool interior = x0 - b.columnReach >= 0 && x0 + 3 + b.columnReach <= width - 1;
                walkWindow<Kernel>(b, x0, y, interior, active, g.l0, s, k);
            }
            finishPixels<Kernel, Kind>(b, x0, y, count, g.l0, g.l0f, g.opacity, s, k);
        }
    }
}
} // namespace tonemap_detail
#pragma GCC diagnostic pop

// Sums for kernels that need none beyond Sw, Sl and Sd.
struct TonemapNoSums
{
    struct Sums
    {
    };
    static void start(Sums &, TonemapWorkerKind) {}
    static void add(Sums &, const TonemapJobBlock &, const STonemapSample &) {}
};

// The signed sum Sv = sum of (L0 - L1) w, positive where the pixel is the
// brighter one; D = Sv q is its signed mean difference.
struct TonemapSignedSums
{
    struct Sums
    {
        MP_Float4 v;
    };
    static void start(Sums &s, TonemapWorkerKind) { s.v = MP_Float4{}; }
    static void add(Sums &s, const TonemapJobBlock &, const STonemapSample &smp)
    {
        s.v += MP_ToFloat4(smp.l0 - smp.l1) * smp.w;
    }
};

// The three pixel workers of a kernel (band jobs over rows y_begin .. y_end - 1).
template <class Kernel> void TonemapFullWorker(MP_Job job)
{
    tonemap_detail::rows<Kernel, TonemapWorkerKind::Full>(job);
}
template <class Kernel> void TonemapFastWorker(MP_Job job)
{
    tonemap_detail::rows<Kernel, TonemapWorkerKind::Fast>(job);
}
template <class Kernel> void TonemapSmallWorker(MP_Job job)
{
    tonemap_detail::rows<Kernel, TonemapWorkerKind::Small>(job);
}
