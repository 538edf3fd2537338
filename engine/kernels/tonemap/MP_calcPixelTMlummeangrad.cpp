// Luminance-mean-gradient tone mapping: the gain adds the reciprocal of the
// local mean, 1 / (m + 0.01), and the signed power sign(D) |D|^(1 - 0.5 s) of
// the pixel's signed mean difference against its window (local contrast),
// mixed in by the strength. Rows as the tone-mapping frame (TonemapFrame.h);
// the strength s is p[1][0] + 0.001, rows 3 and 4 are not used.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapSteps.h"
#include "engine/kernels/tonemap/TonemapWorkers.h"

#include <cmath>

namespace
{
struct LumMeanGrad : TonemapSignedSums
{
    static constexpr bool kFullGradationFromLevel = false;

    static void step(const TonemapJobBlock &b, const STonemapPixels &px, const Sums &s, MP_Float4 *ce)
    {
        const MP_Float4 D = s.v * px.q;
        MP_Float4 gain;
        for (int l = 0; l < 4; ++l)
            gain[l] = MP_TMlummeangradGain(b.strength, px.m[l], D[l], MP_SharedLut3);
        for (int c = 0; c < 3; ++c)
            ce[c] = px.c0b[c] * gain;
    }
};

// LUT pass: W, Q and S as the standard pass, and the power table
// MP_SharedLut3[i] = (i / 65535)^(1 - 0.5 s) (the frame fills the block's
// strength before the passes).
void lumMeanGradTables(MP_Job job)
{
    MP_TMJobStandardLut(job);
    const float exponent = 1.0f - job.blockAs<TonemapJobBlock>().strength * 0.5f;
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut3[i] = powf((float)i * MP_FROM16, exponent);
}

const STonemapKernel kLumMeanGrad = {
    TonemapBuffers::WritesDestination,
    TonemapWindow::Flat,
    1.0f,
    0.001f,
    {lumMeanGradTables, nullptr},
    TonemapFullWorker<LumMeanGrad>,
    TonemapFastWorker<LumMeanGrad>,
    TonemapSmallWorker<LumMeanGrad>,
};
} // namespace

int MP_calcPixelTMlummeangrad(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runTonemapKernel(kLumMeanGrad, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params);
}
