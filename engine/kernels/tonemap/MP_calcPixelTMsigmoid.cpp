// Sigmoid tone mapping: a logistic curve of the pixel's signed mean difference
// D against its bilateral window (slope 16) whose midpoint moves with
// log2(1 + l0), applied to the colour moved half-way towards unit length:
// pixels brighter than their surroundings are raised more, dark tones lifted
// and mid-tones lowered. Rows as the tone-mapping frame (TonemapFrame.h); the
// strength s is p[1][0] + 0.001, rows 3 and 4 are not used.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapSteps.h"
#include "engine/kernels/tonemap/TonemapWorkers.h"

namespace
{
struct Sigmoid : TonemapSignedSums
{
    static constexpr bool kFullGradationFromLevel = false;

    static void step(const TonemapJobBlock &b, const STonemapPixels &px, const Sums &s, MP_Float4 *ce)
    {
        const MP_Float4 D = s.v * px.q;
        MP_Float4 gain;
        for (int l = 0; l < 4; ++l) {
            const float c0b[3] = {px.c0b[0][l], px.c0b[1][l], px.c0b[2][l]};
            gain[l] = MP_TMsigmoidGain(b.strength, px.l0[l], px.L0[l], D[l], c0b);
        }
        for (int c = 0; c < 3; ++c)
            ce[c] = px.c0b[c] * gain;
    }
};

const STonemapKernel kSigmoid = {
    TonemapBuffers::WritesDestination,
    TonemapWindow::Flat,
    1.0f,
    0.001f,
    {MP_TMJobStandardLut, nullptr},
    TonemapFullWorker<Sigmoid>,
    TonemapFastWorker<Sigmoid>,
    TonemapSmallWorker<Sigmoid>,
};
} // namespace

int MP_calcPixelTMsigmoid(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runTonemapKernel(kSigmoid, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params);
}
