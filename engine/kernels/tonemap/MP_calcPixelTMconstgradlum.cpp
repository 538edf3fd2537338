// Constant gradient-luminance tone mapping: flat neighbourhoods are scaled by
// 0.75 / (m + 0.01) towards one brightness, structured ones keep theirs (the
// blend follows the fourth root of the local gradient g), and the strength
// mixes that with the tone-compressed colour. Rows as the tone-mapping frame
// (TonemapFrame.h); the strength s is p[1][0] + 0.001, rows 3 and 4 are not
// used.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapSteps.h"
#include "engine/kernels/tonemap/TonemapWorkers.h"

namespace
{
struct ConstGradLum : TonemapNoSums
{
    static constexpr bool kFullGradationFromLevel = false;

    static void step(const TonemapJobBlock &b, const STonemapPixels &px, const Sums &, MP_Float4 *ce)
    {
        MP_Float4 gain;
        for (int l = 0; l < 4; ++l)
            gain[l] = MP_TMconstgradlumGain(b.strength, px.m[l], px.g[l]);
        for (int c = 0; c < 3; ++c)
            ce[c] = px.c0b[c] * gain;
    }
};

const STonemapKernel kConstGradLum = {
    TonemapBuffers::WritesDestination,
    TonemapWindow::Flat,
    1.0f,
    0.001f,
    {MP_TMJobStandardLut, nullptr},
    TonemapFullWorker<ConstGradLum>,
    TonemapFastWorker<ConstGradLum>,
    TonemapSmallWorker<ConstGradLum>,
};
} // namespace

int MP_calcPixelTMconstgradlum(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runTonemapKernel(kConstGradLum, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params);
}
