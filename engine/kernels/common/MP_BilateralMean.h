// The bilateral luminance mean: an edge-preserving mean of a Grey16 luminance
// plane over a pixel's stepped window. Each sample n of the window weighs
//     q = MP_KernelWeightTable[dy][dx] * MP_RangeWeightLut[65536 - c + n],
// c the centre pixel's own value: Gaussian in distance, falling with the
// difference in luminance, so an edge does not pull the mean across it. The
// mean is M = sum(q n) / sum(q); a window without any sample (an image
// narrower than the loop step) has none, and takes M = c.
//
// The caller fills both tables first: the spatial weights for every offset
// the window visits (MP_RunKernelWeightRows out to the window's column reach)
// and the range weights for the differences it may meet. Local contrast and
// the kernels built on its mean (masked local contrast, contour and colour
// contrast, edge-preserving smoothing, bloom, veiling glare) share this one
// walk; a kernel that sums more than the luminance (colour channels at the
// same samples) passes its own accumulator. Inline templates, like the
// stepped window walk they wrap: this is those kernels' hot loop.
#pragma once

#include "engine/kernels/common/MP_SteppedWindow.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_KernelWeights.h"

#include <cstdint>
#include <type_traits>

struct MP_Job;

// The spatial weights of the window in MP_KernelWeightTable: exp(-(dx^2 +
// dy^2) x scale / 65535) through the 16-bit exponential table, rows -k..k
// and columns out to the widest row the window reads, filled in `jobs`
// kernel-row jobs with the job's params; waits. The bilateral kernels take
// scale 65535 / (2 k^2), a Gaussian of deviation k.
void MP_RunBilateralSpatialWeights(const MP_Job &templateJob, const SSteppedWindow &window, int kernelSize,
                                   float weightScale, int jobs);
inline float MP_BilateralWeightScale(int kernelSize)
{
    const float k = (float)kernelSize;
    return 65535.0f / (k * 2.0f * k);
}

// Walks the window of the four pixels of `lanes` over `plane` (the window's
// width x height Grey16 plane) and calls
//     accumulate(contiguous, q, n, row, columns)
// for every sample: q the four bilateral weights (0 for a lane whose window
// does not hold the sample), n the four luminances, row and columns where
// they were read (see MP_walkSteppedWindow; `contiguous` says the four
// columns are neighbours, so a kernel may load its own rows' samples as one
// vector). Returns the four centre values c.
template <class Accumulate>
inline MP_Int4 MP_walkBilateralMean(const SSteppedWindow &window, const SSteppedLanes &lanes, const uint16_t *plane,
                                    Accumulate &&accumulate)
{
    const size_t width = (size_t)window.width;
    const MP_Int4 centre = MP_Gather4(plane + (size_t)lanes.y * width, lanes.lanes);
    const MP_Int4 index = 65536 - centre;
    MP_walkSteppedWindow(window, lanes,
                         [&](auto contiguous, int dy, int dx, int row, MP_Int4 columns, MP_Int4 inside) {
                             using Contiguous = decltype(contiguous);
                             const uint16_t *rowStart = plane + (size_t)row * width;
                             MP_Int4 n;
                             if constexpr (Contiguous::value)
                                 n = MP_LoadU16x4(rowStart + columns[0]);
                             else
                                 n = MP_Gather4(rowStart, columns);
                             MP_Float4 q =
                                 MP_KernelWeightTable[MP_KERNEL_WEIGHT_RADIUS + dy][MP_KERNEL_WEIGHT_RADIUS + dx] *
                                 MP_Gather4(MP_RangeWeightLut, index + n);
                             if constexpr (!Contiguous::value)
                                 q = MP_Select4(inside, q, MP_Float4{});
                             accumulate(contiguous, q, n, row, columns);
                         });
    return centre;
}

// The sums of the plain mean of four pixels: the centres c, sum(q n) and
// sum(q), in single precision in the window's row and column order.
struct SBilateralMeanSums
{
    MP_Int4 centre;
    MP_Float4 weighted;
    MP_Float4 weight;
};

inline SBilateralMeanSums MP_bilateralMeanSums(const SSteppedWindow &window, const SSteppedLanes &lanes,
                                               const uint16_t *plane)
{
    MP_Float4 sqn{}, sq{};
    SBilateralMeanSums s;
    s.centre = MP_walkBilateralMean(window, lanes, plane, [&](auto, MP_Float4 q, MP_Int4 n, int, MP_Int4) {
        sqn += q * MP_ToFloat4(n);
        sq += q;
    });
    s.weighted = sqn;
    s.weight = sq;
    return s;
}

// M of one lane from its sums: sum(q n) / sum(q), or the centre c where the
// window held no sample.
inline float MP_BilateralMeanOf(float weighted, float weight, int centre)
{
    return weight > 0.0f ? weighted / weight : (float)centre;
}

// The colour sums of four pixels at the same samples: sum(q) and sum(q ch)
// per channel of the RGB16 `image` (the plane's width), with the bilateral
// weights of the plane.
struct SBilateralColourSums
{
    MP_Int4 centre;
    MP_Float4 weight, r, g, b;
};

inline SBilateralColourSums MP_bilateralColourSums(const SSteppedWindow &window, const SSteppedLanes &lanes,
                                                   const uint16_t *plane, const uint16_t *image)
{
    const size_t stride = (size_t)window.width * 3;
    SBilateralColourSums s{};
    s.centre = MP_walkBilateralMean(window, lanes, plane,
                                    [&](auto contiguous, MP_Float4 q, MP_Int4, int row, MP_Int4 columns) {
                                        using Contiguous = decltype(contiguous);
                                        const uint16_t *rowStart = image + (size_t)row * stride;
                                        MP_Float4 r, g, bl;
                                        if constexpr (Contiguous::value) {
                                            MP_LoadRGB16x4(rowStart + 3 * (size_t)columns[0], r, g, bl);
                                        } else {
                                            const MP_Int4 at = columns * 3;
                                            r = MP_ToFloat4(MP_Gather4(rowStart, at));
                                            g = MP_ToFloat4(MP_Gather4(rowStart, at + 1));
                                            bl = MP_ToFloat4(MP_Gather4(rowStart, at + 2));
                                        }
                                        s.weight += q;
                                        s.r += q * r;
                                        s.g += q * g;
                                        s.b += q * bl;
                                    });
    return s;
}
