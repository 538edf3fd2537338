// Gradient-attenuation tone mapping: the tone-compressed colour is multiplied
// by (1 - s) + s (s / m) (m / s)^(g + 0.05) of the flat bilateral window's
// mean m and mean difference g: neighbourhoods darker than the strength are
// raised, brighter ones lowered, structured ones less. The full and fast
// workers take the centre luminance from the pixel's own colour in floating
// point, the 3 x 3 worker from the plane. Rows as the tone-mapping frame
// (TonemapFrame.h); the strength s is p[1][0] + 0.001, rows 3 and 4 are not
// used.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapSteps.h"
#include "engine/kernels/tonemap/TonemapWorkers.h"

namespace
{
struct Fattal
{
    struct Sums
    {
        bool small = false; // the 3 x 3 worker's grouping of the gain
    };
    static constexpr bool kFullGradationFromLevel = false;
    static constexpr bool kCentreFromColour = true;

    static void start(Sums &s, TonemapWorkerKind kind) { s.small = kind == TonemapWorkerKind::Small; }
    static void add(Sums &, const TonemapJobBlock &, const STonemapSample &) {}

    static void step(const TonemapJobBlock &b, const STonemapPixels &px, const Sums &s, MP_Float4 *ce)
    {
        MP_Float4 gain;
        for (int l = 0; l < 4; ++l)
            gain[l] = MP_TMfattalGain(b.strength, px.m[l], px.g[l], s.small);
        for (int c = 0; c < 3; ++c)
            ce[c] = px.c0b[c] * gain;
    }
};

const STonemapKernel kFattal = {
    TonemapBuffers::WritesDestination,
    TonemapWindow::Flat,
    1.0f,
    0.001f,
    {MP_TMJobStandardLut, nullptr},
    TonemapFullWorker<Fattal>,
    TonemapFastWorker<Fattal>,
    TonemapSmallWorker<Fattal>,
    16,
};
} // namespace

int MP_calcPixelTMfattal(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runTonemapKernel(kFattal, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params);
}
