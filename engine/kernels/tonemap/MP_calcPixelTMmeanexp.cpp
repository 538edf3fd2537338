// Exponential mean tone mapping: the tone-compressed colour is multiplied by
// ((u + l0) 0.75 / m)^(1.5 u), u = 0.999 s, so a pixel brighter than its
// Gaussian-weighted bilateral mean m gains more than a darker one and local
// contrast grows. Rows as the tone-mapping frame (TonemapFrame.h); the
// strength s is p[1][0] + 0.001, rows 3 and 4 are not used.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapSteps.h"
#include "engine/kernels/tonemap/TonemapWorkers.h"

namespace
{
struct MeanExp : TonemapNoSums
{
    static constexpr bool kFullGradationFromLevel = true;

    static void step(const TonemapJobBlock &b, const STonemapPixels &px, const Sums &, MP_Float4 *ce)
    {
        MP_Float4 gain;
        for (int l = 0; l < 4; ++l)
            gain[l] = MP_TMmeanexpGain(b.strength, px.l0[l], px.m[l]);
        for (int c = 0; c < 3; ++c)
            ce[c] = px.c0b[c] * gain;
    }
};

const STonemapKernel kMeanExp = {
    TonemapBuffers::WritesDestination,
    TonemapWindow::Gauss,
    1.0f,
    0.001f,
    {MP_TMJobStandardLut, nullptr},
    TonemapFullWorker<MeanExp>,
    TonemapFastWorker<MeanExp>,
    TonemapSmallWorker<MeanExp>,
};
} // namespace

int MP_calcPixelTMmeanexp(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runTonemapKernel(kMeanExp, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params);
}
