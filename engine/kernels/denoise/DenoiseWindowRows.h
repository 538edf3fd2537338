// The row worker of the window denoisers, a template over the kernel so that
// its window sums compile into the walk. Include only from a kernel's .cpp,
// which instantiates DenoiseWindowRows<MyKernel, false> (plain) and <.., true>
// (blended). A kernel type provides
//   template <bool Blend> static void group(const DenoiseWindowJobBlock &,
//       const SSteppedLanes &, int count, const float opacity[4], uint16_t *out);
// which filters the `count` pixels x0 .. x0 + count - 1 (four at most) and
// writes them to `out` (the first one's three samples). A lane with geometry
// opacity 0 gets its base colour back (MP_DenoiseWriteBase).
#pragma once

#include "engine/kernels/denoise/DenoiseWindowFrame.h"
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_KernelWeights.h"

#include <algorithm>
#include <cstdint>

// The Gaussian weight of offset (dx, dy).
inline float MP_DenoiseGauss(int dx, int dy)
{
    return MP_KernelWeightTable[MP_KERNEL_WEIGHT_RADIUS + dy][MP_KERNEL_WEIGHT_RADIUS + dx];
}

// The three channels of the four samples at `columns` of image row `row`, in
// 16-bit steps as floats; one load where the columns are neighbours.
template <class Contiguous>
inline void MP_DenoiseSampleRGB(const uint16_t *image, int width, int row, MP_Int4 columns, MP_Float4 &r,
                                MP_Float4 &g, MP_Float4 &b)
{
    const uint16_t *rowStart = image + (size_t)row * (size_t)width * 3;
    if constexpr (Contiguous::value) {
        MP_LoadRGB16x4(rowStart + 3 * (size_t)columns[0], r, g, b);
    } else {
        for (int l = 0; l < 4; ++l) {
            const uint16_t *p = rowStart + 3 * (size_t)columns[l];
            r[l] = (float)p[0];
            g[l] = (float)p[1];
            b[l] = (float)p[2];
        }
    }
}

// The plane values of the four samples.
template <class Contiguous>
inline MP_Int4 MP_DenoiseSamplePlane(const uint16_t *plane, int width, int row, MP_Int4 columns)
{
    const uint16_t *rowStart = plane + (size_t)row * (size_t)width;
    if constexpr (Contiguous::value)
        return MP_LoadU16x4(rowStart + columns[0]);
    else
        return MP_Gather4(rowStart, columns);
}

// A 16-bit pixel as floats 0..1.
inline void MP_DenoiseUnit(const uint16_t *pixel, float *unit)
{
    for (int c = 0; c < 3; ++c)
        unit[c] = (float)pixel[c] * MP_FROM16;
}

// The base colour back through the float round trip, as the blended worker
// writes a pixel outside every geometry set.
inline void MP_DenoiseWriteBase(const uint16_t *pixel, uint16_t *out)
{
    float unit[3];
    MP_DenoiseUnit(pixel, unit);
    MP_OpWriteBase(unit, out);
}

// The two cases in which a lane keeps its pixel `base` (the source, or the
// current image for recover): outside every geometry set (through the float
// round trip, as the blended worker writes it) and a window without any
// sample (a window smaller than its step at the image's edge, or an image
// narrower than the step reaches). True when it wrote the lane.
template <bool Blend> inline bool MP_DenoiseKeepsPixel(float opacity, bool sampled, const uint16_t *base, uint16_t *out)
{
    if (Blend && opacity <= 0.0f) {
        MP_DenoiseWriteBase(base, out);
        return true;
    }
    if (!sampled) {
        for (int c = 0; c < 3; ++c)
            out[c] = base[c];
        return true;
    }
    return false;
}

// The luminance of a colour by the record's weights, in the block's order.
inline float MP_DenoiseLum(const DenoiseWindowJobBlock &b, const float *c)
{
    return c[0] * b.lum[0] + c[1] * b.lum[1] + c[2] * b.lum[2];
}

template <class Kernel, bool Blend> void DenoiseWindowRows(MP_Job job)
{
    const DenoiseWindowJobBlock &b = job.blockAs<DenoiseWindowJobBlock>();
    const MP_Params &params = *job.params;
    const bool geometry = Blend && params.geometry_needed != 0;
    // Row passes hand out whole rows, column tiles their columns.
    const int xBegin = job.x_end > job.x_begin ? job.x_begin : 0;
    const int xEnd = job.x_end > job.x_begin ? job.x_end : b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x0 = xBegin; x0 < xEnd; x0 += 4) {
            const int count = std::min(4, xEnd - x0);
            const size_t first = (size_t)y * (size_t)b.width + (size_t)x0;
            uint16_t *out = b.target + 3 * first;
            float opacity[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            if (geometry) {
                bool anyVisible = false;
                for (int l = 0; l < count; ++l) {
                    opacity[l] = MP_calcGeometryMethodOpacity(x0 + l, y, b.width, b.height,
                                                              b.geometryRow, &params);
                    anyVisible |= opacity[l] > 0.0f;
                }
                if (!anyVisible) {
                    for (int l = 0; l < count; ++l)
                        MP_DenoiseWriteBase(b.current + 3 * (first + l), out + 3 * l);
                    continue;
                }
            }
            Kernel::template group<Blend>(b, MP_SteppedLanes(b.window, x0, y), count, opacity, out);
        }
    }
}
