// Fluid Kirlian: the streamline average with a steady upward pull and a
// doubled sideways response, so the image seems to melt upward.
#include "engine/kernels/fluid/FluidKernels.h"

#include "engine/kernels/fluid/Streamline.h"

namespace
{
constexpr int kFluidKirlianGeometryRow = MP_FLUIDKIRLIAN_GEOMETRY_ROW;
// Upward speed gained per step, in pixels per step.
constexpr float kPull = -0.15f;

// Columns x_begin .. x_end - 1, every band_count-th row from the band index.
void MP_calcPixelFluidKirlian_Trace(MP_Job job)
{
    const StreamlineBlock &b = job.blockAs<StreamlineBlock>();
    const int step = job.band_count > 0 ? job.band_count : 1;
    for (int y = job.band; y < b.height; y += step)
        for (int x = job.x_begin; x < job.x_end; ++x)
            MP_FluidStreamlineAverage(b, *job.params, x, y);
}

void MP_calcPixelFluidKirlian_RowsBlend(MP_Job job)
{
    const StreamlineBlock &b = job.blockAs<StreamlineBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const size_t at = ((size_t)y * b.width + x) * 3;
            const float t = MP_OpGeometryOpacity(x, y, kFluidKirlianGeometryRow, b, *job.params);
            if (t <= 0.0f) {
                for (int c = 0; c < 3; ++c)
                    b.target[at + c] = b.source[at + c];
                continue;
            }
            float base[3], effect[3];
            MP_OpReadExact(b.source + at, base);
            for (int c = 0; c < 3; ++c)
                effect[c] = b.average[at + c] / 65535.0f;
            MP_OpBlendEffect(base, effect, t, b, b.target + at);
        }
    }
}
} // namespace

int MP_calcPixelFluidKirlian(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                             MP_Params *params)
{
    const SStreamlineKind kind{2.0f, kPull, true, 32, MP_calcPixelFluidKirlian_Trace,
                               MP_calcPixelFluidKirlian_RowsBlend};
    return MP_FluidStreamlineDriver(kind, kFluidKirlianGeometryRow, width, height, source, destination, params);
}
