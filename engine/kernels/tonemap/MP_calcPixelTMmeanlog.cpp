// Logarithmic mean tone mapping: the pixel's tone-compressed colour is
// multiplied by the gain (log2(1 + v) / log2(1 + m))^v of its bilateral local
// mean m, so pixels in surroundings darker than the pivot v are lifted and
// those in brighter surroundings lowered; v = 0.999 s also sets how strongly
// the gain responds. Rows as the tone-mapping frame (TonemapFrame.h); the
// strength s is p[1][0] + 0.001, rows 3 and 4 are not used.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapWorkers.h"
#include "engine/runtime/core/MP_Math.h"

#include <cmath>

namespace
{
struct MeanLog
{
    struct Sums
    {
    };
    static constexpr bool kFullGradationFromLevel = true;

    static void start(Sums &, TonemapWorkerKind) {}
    static void add(Sums &, const TonemapJobBlock &, const STonemapSample &) {}

    static void step(const TonemapJobBlock &, const STonemapPixels &px, const Sums &, MP_Float4 *ce)
    {
        // The local mean in 16-bit units picks the gain G from MP_SharedLut3.
        const MP_Int4 mean = __builtin_convertvector(px.sl / px.sw, MP_Int4) & 0xffff;
        const MP_Float4 gain = MP_Gather4(MP_SharedLut3, mean);
        for (int c = 0; c < 3; ++c)
            ce[c] = px.c0b[c] * gain;
    }
};

// LUT pass: W, Q and S as the standard pass, and the gain table
// G[i] = b / log2(1 + i/65535)^v with b = log2(1 + v)^v (MP_Log2Lut holds
// 0.001 at 0, so a black neighbourhood gets the finite gain b / 0.001^v).
void meanLogTables(MP_Job job)
{
    MP_TMJobStandardLut(job);
    const float v = job.blockAs<TonemapJobBlock>().strength * 0.999f;
    const float b = powf(MP_Log2Lut[MP_TruncToInt(v * 65535.0f) & 0xffff], v);
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut3[i] = b / powf(MP_Log2Lut[i], v);
}

const STonemapKernel kMeanLog = {
    TonemapBuffers::WritesDestination,
    TonemapWindow::Gauss,
    1.0f,
    0.001f,
    {meanLogTables, nullptr},
    TonemapFullWorker<MeanLog>,
    TonemapFastWorker<MeanLog>,
    TonemapSmallWorker<MeanLog>,
};
} // namespace

int MP_calcPixelTMmeanlog(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runTonemapKernel(kMeanLog, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params);
}
