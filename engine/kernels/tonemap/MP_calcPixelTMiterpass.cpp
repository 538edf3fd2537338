// The tone-mapping pass of the iterative tone mapping: a gain that depends only
// on the flat bilateral window's mean m, G(m) = (1 - s) + s (m / s)^(1/16 - 1),
// read from a table filled once per call (neighbourhoods darker than the
// strength are raised, brighter ones lowered). The caller keeps the luminance
// plane and weights across its iterations, blends each step in through a flat
// gradation spline and accounts for progress itself. Rows as the tone-mapping
// frame (TonemapFrame.h); the strength s is p[1][0] * 0.999 + 0.001. The full
// and fast workers take the centre luminance from the pixel's colour.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapSteps.h"
#include "engine/kernels/tonemap/TonemapWorkers.h"

namespace
{
struct IterPass
{
    struct Sums
    {
        bool small = false;
    };
    static constexpr bool kFullGradationFromLevel = false;
    static constexpr bool kCentreFromColour = true;

    static void start(Sums &s, TonemapWorkerKind kind) { s.small = kind == TonemapWorkerKind::Small; }
    static void add(Sums &, const TonemapJobBlock &, const STonemapSample &) {}

    // The 3 x 3 walk with literal weights: the centre W[0], edge neighbours
    // 0.999985 W[d], corners 0.999969 W[d] (the flat window's values at
    // radius 1), the range weight read from the mirrored table at the signed
    // difference, and Sd only when the edge protection needs it.
    static void walkSmall(const TonemapJobBlock &b, int x0, int y, MP_Int4 active, MP_Int4 l0,
                          tonemap_detail::Sums3 &sums, Sums &)
    {
        constexpr float kEdge = 0.999985f, kCorner = 0.999969f;
        constexpr float kWeight[3][3] = {{kCorner, kEdge, kCorner}, {kEdge, 1.0f, kEdge}, {kCorner, kEdge, kCorner}};
        const float *mirrored = MP_SharedLutWide + 65536;
        const MP_Int4 lanes = x0 + MP_LaneIndex4();
        const bool interior = x0 >= 1 && x0 + 4 <= b.width - 1;
        tonemap_detail::Sums3 s = sums;
        for (int ky = -1; ky <= 1; ++ky) {
            const uint16_t *plane = b.plane + (size_t)std::clamp(y + ky, 0, b.height - 1) * b.width;
            for (int kx = -1; kx <= 1; ++kx) {
                const MP_Int4 l1 = interior ? MP_LoadU16x4(plane + x0 + kx)
                                            : MP_Gather4(plane, tonemap_detail::smallColumn(b, lanes + kx, false));
                const MP_Int4 v = l0 - l1;
                const MP_Float4 w =
                    MP_Select4(active, MP_Gather4(mirrored, v) * kWeight[ky + 1][kx + 1], MP_Float4{});
                s.w += w;
                s.l += MP_ToFloat4(l1) * w;
                if (b.edgeProtect)
                    s.d += MP_ToFloat4(MP_Abs4(v)) * w;
            }
        }
        sums = s;
    }

    static void step(const TonemapJobBlock &b, const STonemapPixels &px, const Sums &s, MP_Float4 *ce)
    {
        // Without edge protection the 3 x 3 worker indexes the gain by the
        // mean in 16-bit units, Sl / Sw; otherwise by trunc(m * 65535).
        const MP_Float4 level = s.small && !b.edgeProtect ? px.sl / px.sw : px.m * 65535.0f;
        const MP_Float4 gain = MP_Gather4(MP_SharedLut3, __builtin_convertvector(level, MP_Int4) & 0xffff);
        for (int c = 0; c < 3; ++c)
            ce[c] = px.c0b[c] * gain;
    }
};

// LUT pass: W, Q and S as the standard pass, W mirrored in MP_SharedLutWide
// (entry 65536 + d holds W[|d|]) and the gain table in MP_SharedLut3 for the
// block's strength (the frame fills it first).
void iterTables(MP_Job job)
{
    MP_TMJobStandardLut(job);
    const float s = job.blockAs<TonemapJobBlock>().strength;
    for (int i = job.y_begin; i < job.y_end; ++i) {
        MP_SharedLutWide[65536 + i] = MP_SharedLutWide[65536 - i] = MP_SharedLut[i];
        MP_SharedLut3[i] = MP_TMiterGain(s, i);
    }
}

const STonemapKernel kIterPass = {
    TonemapBuffers::WritesDestination, // not used: the caller's buffers
    TonemapWindow::Flat,
    0.999f,
    0.001f,
    {iterTables, nullptr},
    TonemapFullWorker<IterPass>,
    TonemapFastWorker<IterPass>,
    TonemapSmallWorker<IterPass>,
};
} // namespace

int MP_calcPixelTMiterpass(int width, int height, const uint16_t *source, uint16_t *destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                           uint16_t *luminancePlane, uint16_t *luminanceWeights)
{
    return MP_runTonemapKernelInto(kIterPass, width, height, source, destination, sourceBytesPerPixel,
                                   destinationBytesPerPixel, params, luminancePlane, luminanceWeights);
}
