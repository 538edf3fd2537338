// The pixel workers of the enhance kernels: the window walk on the luminance
// plane and the finish (layer method, opacity, geometry sets, store). They
// are templates over the kernel because the walk is the family's hot loop: a
// kernel's sums must be compiled into it, not called through a pointer.
// Include this only from a kernel's .cpp file, which instantiates
//
//   EnhanceFullWorker<MyKernel>, EnhanceFastWorker<MyKernel>
//
// A kernel type provides, on four neighbouring pixels at once,
//   template <bool Full> static void effect(const SEnhanceWindow &, const SEnhancePixels &, MP_Float4 e[3]);
// which walks the window as often as it needs (MP_walkEHWindow) and returns
// the effect colour.
//
// Each lane does the single-precision operations of one pixel in the order
// the formulas give, and each pixel's sums are taken in the window's
// row-by-row, column-by-column order, so the grouping never changes a result.
#pragma once

#include "engine/kernels/common/MP_SteppedWindow.h"
#include "engine/kernels/enhance/EnhanceFrame.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_Math.h"

#include <algorithm>
#include <cstdint>

// Where four neighbouring pixels x0 .. x0 + 3 of row y look.
struct SEnhanceWindow
{
    const EnhanceJobBlock *b;
    int x0;
    int y;
    bool interior;  // every window column of all four lies inside the image
    MP_Int4 active; // lanes inside the image
    MP_Int4 lanes;  // the lanes' columns, those beyond the row moved onto its last pixel
};

// The four pixels as the kernels see them.
struct SEnhancePixels
{
    MP_Float4 c[3]; // colour, 0..1
    MP_Float4 n;    // colour length
    MP_Int4 l0;     // plane luminance, 16 bit
};

// Calls add(l1, w) for every window sample of the four pixels in the walking
// order: l1 the samples' plane luminance, w the spatial weight K(kx, ky), 0 in
// a lane whose sample lies outside the image (adding its terms then leaves
// the sums as they were).
//
// Rows ky: without panorama mode those of the grid -r, -r + s, ... from the
// first >= -y; in panorama mode from max(-r, -y) exactly; up to
// min(r, height - 1 - y), in steps of s. Columns of row ky, h its half-width:
// -h, -h + s, ... up to h; without panorama mode those inside the image, in
// panorama mode every one, wrapped.
template <class Add> inline void MP_walkEHWindow(const SEnhanceWindow &win, Add &&add)
{
    const EnhanceJobBlock &b = *win.b;
    SSteppedWindow w;
    w.width = b.sizex;
    w.height = b.sizey;
    w.radius = b.radius;
    w.step = b.step;
    w.panorama = b.panorama;
    w.halfWidth = b.halfWidth;
    w.columnReach = b.columnReach;
    w.wrap = b.wrap;
    SSteppedLanes l;
    l.x0 = win.x0;
    l.y = win.y;
    l.interior = win.interior;
    l.active = win.active;
    l.lanes = win.lanes;
    MP_walkSteppedWindow(w, l, [&](auto contiguous, int ky, int kx, int row, MP_Int4 columns, MP_Int4 inside) {
        const uint16_t *plane = b.lumplane + (size_t)row * (size_t)b.sizex;
        const float k = MP_KernelWeightTable[MP_MAX_EH_KERNELSIZE + ky][MP_MAX_EH_KERNELSIZE + kx];
        if constexpr (decltype(contiguous)::value)
            add(MP_LoadU16x4(plane + columns[0]), MP_Float4{} + k);
        else
            add(MP_Gather4(plane, columns), MP_Select4(inside, MP_Float4{} + k, MP_Float4{}));
    });
}

// The walk the kernels share: with v = centre - l1 (centre a luminance plus
// the table centre), adds omega = K * reciprocal(v) to `weights` and
// omega * signed(v) to `sum` for every sample.
inline void MP_sumEHSignedDifferences(const SEnhanceWindow &win, MP_Int4 centre, MP_Float4 &weights, MP_Float4 &sum)
{
    MP_Float4 sw = weights, s = sum; // locals: the tables cannot alias them
    MP_walkEHWindow(win, [&](MP_Int4 l1, MP_Float4 w) {
        const MP_Int4 v = centre - l1;
        const MP_Float4 omega = w * MP_Gather4(MP_EHReciprocalLut, v);
        sw += omega;
        s += omega * MP_Gather4(MP_EHSignedLut, v);
    });
    weights = sw;
    sum = s;
}

namespace enhance_detail
{
inline uint16_t toSample(float v)
{
    return (uint16_t)(int)(v * 65535.0f);
}

// Limits each lane to 0..1 (a NaN becomes 0).
inline MP_Float4 clampUnit(MP_Float4 v)
{
    v = MP_Select4(v > 0.0f, v, MP_Float4{});
    return MP_Select4(v > 1.0f, MP_Float4{} + 1.0f, v);
}

template <class Kernel, bool Full> void rows(MP_Job job)
{
    const EnhanceJobBlock &b = job.blockAs<EnhanceJobBlock>();
    const MP_Params &params = *job.params;
    const bool geometry = Full && params.geometry_needed != 0;
    const int width = b.sizex;
    SEnhanceWindow win;
    win.b = &b;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        win.y = y;
        const uint16_t *planeRow = b.lumplane + (size_t)y * width;
        for (int x0 = 0; x0 < width; x0 += 4) {
            const int count = std::min(4, width - x0);
            const size_t first = (size_t)y * width + x0;
            const uint16_t *src = b.source + 3 * first;
            uint16_t *dst = b.dest + 3 * first;

            float opacity[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            bool anyVisible = true;
            if (geometry) {
                anyVisible = false;
                for (int l = 0; l < count; ++l) {
                    opacity[l] = MP_calcGeometryMethodOpacity(x0 + l, y, width, b.sizey, b.geometryrow, &params);
                    anyVisible |= opacity[l] > 0.0f;
                }
            }
            uint16_t in[12];
            for (int i = 0; i < 3 * count; ++i)
                in[i] = src[i];

            MP_Float4 e[3] = {};
            SEnhancePixels px{};
            if (anyVisible) {
                win.x0 = x0;
                win.active = (x0 + MP_LaneIndex4()) < width;
                win.lanes = MP_Select4(win.active, x0 + MP_LaneIndex4(), MP_Int4{} + (width - 1));
                win.interior = x0 - b.columnReach >= 0 && x0 + 3 + b.columnReach <= width - 1;
                for (int c = 0; c < 3; ++c) {
                    px.c[c] = MP_Float4{};
                    for (int l = 0; l < count; ++l)
                        px.c[c][l] = (float)in[3 * l + c] * MP_FROM16;
                }
                px.n = MP_Sqrt4(px.c[0] * px.c[0] + px.c[1] * px.c[1] + px.c[2] * px.c[2]);
                px.l0 = MP_Int4{};
                for (int l = 0; l < count; ++l)
                    px.l0[l] = planeRow[x0 + l];
                Kernel::template effect<Full>(win, px, e);
                if (!Full)
                    for (int c = 0; c < 3; ++c)
                        e[c] = clampUnit(e[c]);
            }

            for (int l = 0; l < count; ++l) {
                uint16_t *out = dst + 3 * l;
                if (opacity[l] <= 0.0f) {
                    // Outside every geometry set: the source colour, untouched.
                    for (int c = 0; c < 3; ++c)
                        out[c] = in[3 * l + c];
                    continue;
                }
                float result[3] = {e[0][l], e[1][l], e[2][l]};
                if (Full) {
                    float c0[3] = {px.c[0][l], px.c[1][l], px.c[2][l]};
                    MP_calcLayerMethodOpacity(result, c0, result, b.layertype, b.layeropa);
                    if (opacity[l] < 1.0f) {
                        float layered[3] = {result[0], result[1], result[2]};
                        MP_calcGeometryMethodBlend(result, c0, layered, opacity[l]);
                    }
                }
                for (int c = 0; c < 3; ++c)
                    out[c] = toSample(result[c]);
            }
        }
    }
}
} // namespace enhance_detail

// The two pixel workers of a kernel (band jobs over rows y_begin .. y_end - 1).
template <class Kernel> void EnhanceFullWorker(MP_Job job)
{
    enhance_detail::rows<Kernel, true>(job);
}
template <class Kernel> void EnhanceFastWorker(MP_Job job)
{
    enhance_detail::rows<Kernel, false>(job);
}
