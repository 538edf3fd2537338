// Soft Kirlian: every pixel becomes the mean source colour along its
// streamline through the flow field of the source, a soft brushed look.
#include "engine/kernels/fluid/FluidKernels.h"

#include "engine/kernels/fluid/Streamline.h"

namespace
{
void MP_calcPixelSoftKirlian_Trace(MP_Job job)
{
    const StreamlineBlock &b = job.blockAs<StreamlineBlock>();
    const int step = job.band_count > 0 ? job.band_count : 1;
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = job.band; x < b.width; x += step)
            MP_FluidStreamlineAverage(b, *job.params, x, y);
}

// Layer method and opacity only: the geometry sets act through the trace
// length.
void MP_calcPixelSoftKirlian_RowsBlend(MP_Job job)
{
    const StreamlineBlock &b = job.blockAs<StreamlineBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const size_t at = ((size_t)y * b.width + x) * 3;
            float base[3], effect[3];
            MP_OpReadExact(b.source + at, base);
            for (int c = 0; c < 3; ++c)
                effect[c] = b.average[at + c] / 65535.0f;
            MP_OpBlendEffect(base, effect, 1.0f, b, b.target + at);
        }
    }
}
} // namespace

int MP_calcPixelSoftKirlian(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                            MP_Params *params)
{
    const SStreamlineKind kind{1.0f, 0.0f, false, 8, MP_calcPixelSoftKirlian_Trace,
                               MP_calcPixelSoftKirlian_RowsBlend};
    return MP_FluidStreamlineDriver(kind, MP_SOFTKIRLIAN_GEOMETRY_ROW, width, height, source, destination, params);
}
