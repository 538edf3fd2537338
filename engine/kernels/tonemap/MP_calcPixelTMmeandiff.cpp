// Mean-difference tone mapping: each pixel takes the bilateral mean colour of
// its neighbourhood, levelled in brightness and scaled by how much brighter or
// darker the pixel is than that neighbourhood, blended by the strength with
// the tone-compressed pixel. Rows as the tone-mapping frame (TonemapFrame.h);
// the strength is p[1][0] * 0.99 + 0.01, rows 3 and 4 are not used.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapWorkers.h"


namespace
{
struct MeanDiff
{
    // Colour sums SR, SG, SB of the samples (16-bit units).
    struct Sums
    {
        MP_Float4 r, g, b;
    };
    static constexpr bool kFullGradationFromLevel = false;

    static void start(Sums &s, TonemapWorkerKind kind)
    {
        // The wide windows start at 0.01 so that a black neighbourhood keeps a
        // defined colour direction; the 3 x 3 worker starts at 0.
        const float first = kind == TonemapWorkerKind::Small ? 0.0f : 0.01f;
        s.r = s.g = s.b = MP_Float4{} + first;
    }

    static void add(Sums &s, const TonemapJobBlock &b, const STonemapSample &smp)
    {
        const uint16_t *row = b.source + 3 * smp.row;
        MP_Float4 r, g, bl;
        if (smp.contiguous) {
            MP_LoadRGB16x4(row + 3 * smp.column[0], r, g, bl);
        } else {
            const MP_Int4 at = smp.column * 3;
            r = MP_ToFloat4(MP_Gather4(row, at));
            g = MP_ToFloat4(MP_Gather4(row + 1, at));
            bl = MP_ToFloat4(MP_Gather4(row + 2, at));
        }
        s.r += r * smp.w;
        s.g += g * smp.w;
        s.b += bl * smp.w;
    }

    static void step(const TonemapJobBlock &b, const STonemapPixels &px, const Sums &s, MP_Float4 *ce)
    {
        const MP_Float4 a[3] = {s.r * px.q, s.g * px.q, s.b * px.q}; // mean colour, 0..1
        // Inverse fourth root of the channel product: evens out the mean
        // colour's brightness.
        const MP_Float4 gamma = 1.0f / MP_Sqrt4(MP_Sqrt4(a[1] * a[0] * a[2] + 0.001f));
        const MP_Float4 f = (px.l0 + 0.001f) / (px.m + 0.001f) * b.strength;
        for (int c = 0; c < 3; ++c)
            ce[c] = px.c0b[c] * (1.0f - b.strength) + f * gamma * a[c];
    }
};

const STonemapKernel kMeanDiff = {
    TonemapBuffers::ResultBuffer,
    TonemapWindow::Flat,
    0.99f,
    0.01f,
    {MP_TMJobRangeWeights, MP_TMJobGradation},
    TonemapFullWorker<MeanDiff>,
    TonemapFastWorker<MeanDiff>,
    TonemapSmallWorker<MeanDiff>,
};
} // namespace

int MP_calcPixelTMmeandiff(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runTonemapKernel(kMeanDiff, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params);
}
