// Gradient-luminance tone mapping: the colour scaled to unit length is mixed,
// by a weight growing with the local gradient g and the local mean against
// the pixel's own luminance, with the colour lifted by
// (1 - tm) + 0.75 tm / (l0 + 0.01). Rows as the tone-mapping frame
// (TonemapFrame.h); the strength s is p[1][0] + 0.001, rows 3 and 4 are not
// used.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapSteps.h"
#include "engine/kernels/tonemap/TonemapWorkers.h"

namespace
{
struct GradLum : TonemapNoSums
{
    // Both wide workers index the gradation mask by trunc(l0 * 65535).
    static constexpr bool kFullGradationFromLevel = true;
    static constexpr bool kFastGradationFromLevel = true;

    static void step(const TonemapJobBlock &b, const STonemapPixels &px, const Sums &, MP_Float4 *ce)
    {
        MP_Float4 gain;
        for (int l = 0; l < 4; ++l) {
            const float c0b[3] = {px.c0b[0][l], px.c0b[1][l], px.c0b[2][l]};
            gain[l] = MP_TMgradlumGain(b.strength, px.l0[l], px.m[l], px.g[l], c0b);
        }
        for (int c = 0; c < 3; ++c)
            ce[c] = px.c0b[c] * gain;
    }
};

const STonemapKernel kGradLum = {
    TonemapBuffers::WritesDestination,
    TonemapWindow::Flat,
    1.0f,
    0.001f,
    {MP_TMJobStandardLut, nullptr},
    TonemapFullWorker<GradLum>,
    TonemapFastWorker<GradLum>,
    TonemapSmallWorker<GradLum>,
};
} // namespace

int MP_calcPixelTMgradlum(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runTonemapKernel(kGradLum, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params);
}
