// Gauss smoothing: the image blurred by four box-blur passes whose total size
// follows the smaller image side. Rows: 0 radius fraction, 1 layer method and
// opacity, 2 geometry sets.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/smoothing/GaussFrame.h"
#include "engine/runtime/core/MP_Math.h"

namespace
{
// The blended worker: the effect image's pixel as effect colour.
void MP_calcPixelGaussSmooth_RowsBlend(MP_Job job)
{
    const MP_OpBlock &b = job.blockAs<MP_OpBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const size_t i = row + 3 * (size_t)x;
            const float e[3] = {b.effect[i] * MP_FROM16, b.effect[i + 1] * MP_FROM16, b.effect[i + 2] * MP_FROM16};
            MP_OpBlendPixel(b.source + i, e, x, y, MP_GAUSS_SMOOTH_GEOMETRY_ROW, b, p, b.target + i);
        }
    }
}

const SGaussKernel kGaussSmooth = {MP_calcPixelGaussSmooth_Rows, MP_calcPixelGaussSmooth_RowsBlend, true};
} // namespace

int MP_calcPixelGaussSmooth(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runGaussKernel(kGaussSmooth, width, height, source, destination, params);
}
