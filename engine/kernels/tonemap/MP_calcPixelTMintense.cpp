// Intensity tone mapping: each channel of the tone-compressed colour is scaled
// by (0.4 s + 0.1) 1.5 / l0 and raised to 1.5 - l0, which pulls grey pixels
// towards one base value and spreads them again by the exponent. The window
// serves only the edge protection (its mean difference g). Rows as the
// tone-mapping frame (TonemapFrame.h); the strength s is p[1][0] + 0.001,
// rows 3 and 4 are not used.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapSteps.h"
#include "engine/kernels/tonemap/TonemapWorkers.h"

namespace
{
struct Intense : TonemapNoSums
{
    static constexpr bool kFullGradationFromLevel = false;

    static void step(const TonemapJobBlock &b, const STonemapPixels &px, const Sums &, MP_Float4 *ce)
    {
        for (int l = 0; l < 4; ++l) {
            const float c0b[3] = {px.c0b[0][l], px.c0b[1][l], px.c0b[2][l]};
            float out[3];
            MP_TMintenseStep(b.strength, px.l0[l], c0b, out);
            for (int c = 0; c < 3; ++c)
                ce[c][l] = out[c];
        }
    }
};

const STonemapKernel kIntense = {
    TonemapBuffers::WritesDestination,
    TonemapWindow::Flat,
    1.0f,
    0.001f,
    {MP_TMJobStandardLut, nullptr},
    TonemapFullWorker<Intense>,
    TonemapFastWorker<Intense>,
    TonemapSmallWorker<Intense>,
};
} // namespace

int MP_calcPixelTMintense(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runTonemapKernel(kIntense, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params);
}
