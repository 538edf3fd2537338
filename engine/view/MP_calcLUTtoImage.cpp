// 3D LUT application: every pixel of an RGB16 image through a table with
// trilinear interpolation, in place, in row bands. The plain band job is the
// common case; the blending one calls the layer method per pixel and is
// chosen only when a method is set.
#include "engine/view/MP_Lut3D.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"
#include "engine/view/MP_LutBlock.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

MP_LutOperationBlock MP_LutBlock;

namespace
{

// The three channels of the entry at float offset `at`, in lanes 0..2, lane
// 3 zero. Sixteen bytes are read where the table goes on past the entry (the
// common case); the table's last entry ends the caller's buffer, so there
// only its three floats are read.
inline MP_Float4 loadEntry(const float *lut, ptrdiff_t at, ptrdiff_t lastWide)
{
    if (at <= lastWide) {
        MP_Float4 v;
        std::memcpy(&v, lut + at, sizeof v);
        return (MP_Float4)((MP_Int4)v & MP_Int4{-1, -1, -1, 0});
    }
    return MP_Float4{lut[at], lut[at + 1], lut[at + 2], 0.0f};
}

inline MP_Float4 splat(float x)
{
    return MP_Float4{x, x, x, x};
}

// The three output channels side by side in lanes: each lane performs the
// single-precision operations of one channel, in the order of the per-channel
// formula, so the result is that of three separate channel interpolations.
template <bool Blend> void lutRows(const MP_Job &job)
{
    const MP_LutOperationBlock &b = job.blockAs<MP_LutOperationBlock>();
    const int last = b.lutSize - 1;
    const MP_Float4 span = splat((float)last);
    const ptrdiff_t strideG = (ptrdiff_t)b.lutSize * 3;
    const ptrdiff_t strideB = strideG * b.lutSize;
    const float *lut = b.lut;
    const ptrdiff_t lastWide = strideB * b.lutSize - 4;
    const int method = b.layerMethod;
    const size_t rowSamples = (size_t)b.width * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *p = b.image + (size_t)y * rowSamples;
        for (size_t i = 0; i < rowSamples; i += 3) {
            const MP_Float4 v = MP_Float4{(float)p[i], (float)p[i + 1], (float)p[i + 2], 0.0f} * MP_FROM16;
            // Grid position per channel: the index is capped at N - 1, the
            // fraction comes from the uncapped truncation, so a value on a
            // grid point takes that point with weight 1, even at the top.
            const MP_Float4 x = span * v;
            const MP_Int4 t = __builtin_convertvector(x, MP_Int4);
            const MP_Int4 i0 = t < last ? t : MP_Int4{} + last;
            const MP_Int4 i1 = i0 < last ? i0 + 1 : MP_Int4{} + last;
            const MP_Float4 f = x - __builtin_convertvector(t, MP_Float4);
            const ptrdiff_t r0 = (ptrdiff_t)i0[0] * 3, r1 = (ptrdiff_t)i1[0] * 3;
            const ptrdiff_t g0 = i0[1] * strideG, g1 = i1[1] * strideG;
            const ptrdiff_t b0 = i0[2] * strideB, b1 = i1[2] * strideB;
            const MP_Float4 fr = splat(f[0]), fg = splat(f[1]), fb = splat(f[2]);
            const MP_Float4 wr = 1.0f - fr, wg = 1.0f - fg, wb = 1.0f - fb;
            const ptrdiff_t o00 = g0 + b0, o10 = g1 + b0, o01 = g0 + b1, o11 = g1 + b1;
            const MP_Float4 c00 = wr * loadEntry(lut, o00 + r0, lastWide) + fr * loadEntry(lut, o00 + r1, lastWide);
            const MP_Float4 c10 = wr * loadEntry(lut, o10 + r0, lastWide) + fr * loadEntry(lut, o10 + r1, lastWide);
            const MP_Float4 c01 = wr * loadEntry(lut, o01 + r0, lastWide) + fr * loadEntry(lut, o01 + r1, lastWide);
            const MP_Float4 c11 = wr * loadEntry(lut, o11 + r0, lastWide) + fr * loadEntry(lut, o11 + r1, lastWide);
            MP_Float4 c = wb * (wg * c00 + fg * c10) + fb * (wg * c01 + fg * c11);
            if constexpr (Blend) {
                float base[3] = {v[0], v[1], v[2]}, effect[3] = {c[0], c[1], c[2]};
                MP_calcLayerMethod(effect, base, effect, method);
                c = MP_Float4{effect[0], effect[1], effect[2], 0.0f};
            }
            // Clamp to 0..1 (a NaN entry becomes 0) and truncate: 0.99999
            // gives 65534.
            c = c > 0.0f ? c : MP_Float4{};
            c = c < 1.0f ? c : splat(1.0f);
            const MP_Int4 out = __builtin_convertvector(c * 65535.0f, MP_Int4);
            p[i] = (uint16_t)out[0];
            p[i + 1] = (uint16_t)out[1];
            p[i + 2] = (uint16_t)out[2];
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
    if (scope.Refused())
        return;
    MP_LutBlock.width = width;
    MP_LutBlock.height = height;
    MP_LutBlock.lutSize = lutSize;
    MP_LutBlock.layerMethod = layerMethod;
    MP_LutBlock.image = image;
    MP_LutBlock.lut = lut;
    MP_Job job;
    job.block = &MP_LutBlock;
    MP_RunRowChunksDefault(layerMethod > 0 ? jobLutBlend : jobLutPlain, job, height);
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("%11.4f ms MP_calcLUTtoImage \r\n", MP_TimerElapsedMs(start));
}
