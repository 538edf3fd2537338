// Linear mean tone mapping: the pixel's colour direction is scaled by
// (l0 + 1) / (v + 1), its luminance against the bilateral local mean lowered
// by the local signed contrast, and mixed by the strength with the
// tone-compressed colour. Rows as the tone-mapping frame (TonemapFrame.h);
// the strength s is p[1][0] + 0.001, rows 3 and 4 are not used.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapWorkers.h"

namespace
{
struct MeanLin
{
    // Signed contrast SD: + w Q[d] for samples darker than the pixel (or
    // equal), - w Q[d] for brighter ones; Q[d] = sqrt(d / 65535).
    struct Sums
    {
        MP_Float4 sd;
    };
    static constexpr bool kFullGradationFromLevel = true;

    static void start(Sums &s, TonemapWorkerKind) { s.sd = MP_Float4{}; }

    static void add(Sums &s, const TonemapJobBlock &, const STonemapSample &smp)
    {
        s.sd += MP_Select4(smp.l0 >= smp.l1, smp.w, -smp.w) * MP_Gather4(MP_SharedLut2, smp.d);
    }

    static void step(const TonemapJobBlock &b, const STonemapPixels &px, const Sums &s, MP_Float4 *ce)
    {
        MP_Float4 v = px.m - s.sd / px.sw; // the mean lowered by the signed contrast, limited to 0..1
        v = MP_Select4(v < 0.0f, MP_Float4{}, v);
        v = MP_Select4(1.0f < v, MP_Float4{} + 1.0f, v);
        const MP_Float4 *c = px.c0b;
        const MP_Float4 n = MP_Sqrt4(c[0] * c[0] + c[1] * c[1] + c[2] * c[2] + 0.001f);
        const MP_Float4 gain = b.strength * (px.l0 + 1.0f) / (n * (v + 1.0f)) + (1.0f - b.strength);
        for (int i = 0; i < 3; ++i)
            ce[i] = c[i] * gain;
    }
};

const STonemapKernel kMeanLin = {
    TonemapBuffers::WritesDestination,
    TonemapWindow::Gauss,
    1.0f,
    0.001f,
    {MP_TMJobStandardLut, nullptr},
    TonemapFullWorker<MeanLin>,
    TonemapFastWorker<MeanLin>,
    TonemapSmallWorker<MeanLin>,
};
} // namespace

int MP_calcPixelTMmeanlin(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runTonemapKernel(kMeanLin, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params);
}
