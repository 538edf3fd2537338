// 3D LUT application: every pixel of an RGB16 image through a table with
// trilinear interpolation, in place, in row bands. The plain band job is the
// common case; the blending one calls the layer method per pixel and is
// chosen only when a method is set.
#include "engine/view/MP_Lut3D.h"

#include "engine/runtime/MP_LayerBlend.h"
#include "engine/runtime/MP_Math.h"
#include "engine/runtime/MP_Settings.h"
#include "engine/runtime/MP_Tasks.h"
#include "engine/runtime/MP_Timer.h"
#include "engine/view/MP_LutBlock.h"

#include <cstddef>
#include <cstdio>

MP_LutOperationBlock MP_LutBlock;

namespace
{

// Where one channel falls on its axis: the float offsets of the grid indices
// below and above it and the fraction between them.
struct AxisPos
{
    ptrdiff_t lo;
    ptrdiff_t hi;
    float f;
};

inline AxisPos axisPos(float v, float span, int last, ptrdiff_t stride)
{
    const float x = span * v;
    const int t = (int)x;
    const int i0 = t < last ? t : last;
    const int i1 = i0 < last ? i0 + 1 : last;
    // The fraction comes from the uncapped index, so a value on a grid point
    // takes that point with weight 1 even at the top.
    return {i0 * stride, i1 * stride, x - (float)t};
}

inline void interpolate(const float *lut, const AxisPos &r, const AxisPos &g, const AxisPos &b, float *out)
{
    const float wr = 1.0f - r.f, wg = 1.0f - g.f, wb = 1.0f - b.f;
    const float *p00 = lut + g.lo + b.lo;
    const float *p10 = lut + g.hi + b.lo;
    const float *p01 = lut + g.lo + b.hi;
    const float *p11 = lut + g.hi + b.hi;
    for (int c = 0; c < 3; ++c) {
        const float c00 = wr * p00[r.lo + c] + r.f * p00[r.hi + c];
        const float c10 = wr * p10[r.lo + c] + r.f * p10[r.hi + c];
        const float c01 = wr * p01[r.lo + c] + r.f * p01[r.hi + c];
        const float c11 = wr * p11[r.lo + c] + r.f * p11[r.hi + c];
        const float c0 = wg * c00 + g.f * c10;
        const float c1 = wg * c01 + g.f * c11;
        out[c] = wb * c0 + b.f * c1;
    }
}

// Clamp to 0..1 (a NaN entry becomes 0) and truncate: 0.99999 gives 65534.
inline uint16_t to16(float x)
{
    x = x > 0.0f ? x : 0.0f;
    x = x < 1.0f ? x : 1.0f;
    return (uint16_t)(int)(x * 65535.0f);
}

template <bool Blend> void lutRows(const MP_Job &job)
{
    const MP_LutOperationBlock &b = job.blockAs<MP_LutOperationBlock>();
    const int last = b.lutSize - 1;
    const float span = (float)last;
    const ptrdiff_t strideG = (ptrdiff_t)b.lutSize * 3;
    const ptrdiff_t strideB = strideG * b.lutSize;
    const float *lut = b.lut;
    const int method = b.layerMethod;
    const size_t rowSamples = (size_t)b.width * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *p = b.image + (size_t)y * rowSamples;
        for (size_t i = 0; i < rowSamples; i += 3) {
            const float v[3] = {(float)p[i] * MP_FROM16, (float)p[i + 1] * MP_FROM16, (float)p[i + 2] * MP_FROM16};
            float out[3];
            interpolate(lut, axisPos(v[0], span, last, 3), axisPos(v[1], span, last, strideG),
                        axisPos(v[2], span, last, strideB), out);
            if constexpr (Blend)
                MP_calcLayerMethod(out, v, out, method);
            p[i] = to16(out[0]);
            p[i + 1] = to16(out[1]);
            p[i + 2] = to16(out[2]);
        }
    }
}

void jobLutPlain(MP_Job job)
{
    lutRows<false>(job);
}

void jobLutBlend(MP_Job job)
{
    lutRows<true>(job);
}

} // namespace

void MP_calcLUTtoImage(int width, int height, int lutSize, const float *lut, int layerMethod, uint16_t *image)
{
    if (!lut || !image || lutSize < 1 || width <= 0 || height <= 0)
        return;
    const double start = MP_TimerTicks();
    MP_EngineOperationScope scope(0);
    MP_LutBlock.width = width;
    MP_LutBlock.height = height;
    MP_LutBlock.lutSize = lutSize;
    MP_LutBlock.layerMethod = layerMethod;
    MP_LutBlock.image = image;
    MP_LutBlock.lut = lut;
    MP_Job job;
    job.block = &MP_LutBlock;
    MP_RunBandsDefault(layerMethod > 0 ? jobLutBlend : jobLutPlain, job, height);
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("%11.4f ms MP_calcLUTtoImage \r\n", MP_TimerElapsedMs(start));
}
