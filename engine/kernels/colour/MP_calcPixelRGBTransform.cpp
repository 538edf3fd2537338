// RGB transform: a black point, a gamma and a white point for each of red,
// green and blue. Rows 0-2 red (black, gamma, white sliders), 3-5 green, 6-8
// blue, 9 layer combo, 10 geometry. The defaults (0, 0.5, 1) leave the
// picture. The automatic RGB transform calls it with the points it measured.
// With a layer method, reduced opacity or geometry the transformed picture
// goes to a work image first and is composited over the source.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ChannelTables.h"
#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

namespace
{
constexpr int kRGBTransformComboRow = 9;
constexpr int kRGBTransformGeometryRow = MP_RGBTRANSFORM_GEOMETRY_ROW;

// The per-call constants of the three channels, on the driver's stack.
struct STransformBlock : MP_FrameBlock
{
    float shift[3] = {};    // 0.975 B
    float span[3] = {};     // W - 0.975 B
    float exponent[3] = {}; // gamma
};

// MP_SharedIntLut, table c, entry i: trunc(clamp((i / 65535 - 0.975 B) /
// (W - 0.975 B), 0, 1)^gamma * 65535); the power leaves the pixel loop.
void MP_calcPixelRGBTransform_Lut(MP_Job job)
{
    const STransformBlock &b = job.blockAs<STransformBlock>();
    for (int c = 0; c < 3; ++c) {
        int32_t *table = MP_SharedIntLut + (size_t)c * MP_LUT_SIZE;
        for (int i = job.y_begin; i < job.y_end; ++i) {
            const float x = MP_ClampF(((float)i * MP_FROM16 - b.shift[c]) / b.span[c], 0.0f, 1.0f);
            table[i] = MP_OpToSample(std::pow(x, b.exponent[c]));
        }
    }
}

} // namespace

void MP_RGBTransformPoints(const MP_Params &params, int channel, float *black, float *white, float *gamma)
{
    const int row = 3 * channel;
    const float w = params.p[row + 2][0] * 0.999f + 0.001f;
    float bp = params.p[row][0] * 0.999f;
    // A black point above the white point would turn the ramp around.
    if (bp > w)
        bp = w - 0.001f;
    const float g = 1.0f - 2.0f * params.p[row + 1][0];
    *black = bp;
    *white = w;
    *gamma = 1.0f + 0.99f * MP_Sign(g) * std::pow(std::fabs(g), 1.5f);
}

int MP_calcPixelRGBTransform(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                             int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t imageBytes = (size_t)width * (size_t)height * 3 * sizeof(uint16_t);

    // 1. Points and exponents.
    STransformBlock b;
    for (int c = 0; c < 3; ++c) {
        float black, white;
        MP_RGBTransformPoints(*params, c, &black, &white, &b.exponent[c]);
        b.shift[c] = 0.975f * black;
        b.span[c] = white - b.shift[c];
    }
    MP_OpReadCombo(b, *params, kRGBTransformComboRow);

    // 2. Geometry, then the work image where the result is to be blended. A
    // failure still ends the operator's share of the progress.
    MP_WorkBlock work;
    if (MP_prepareGeometrySets(width, height, kRGBTransformGeometryRow, params) == MP_OUTOFMEMORY ||
        (MP_OpNeedsBlend(b, *params) && !work.acquire(imageBytes))) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    const bool blend = (bool)work;

    // 3. The tables, then the transform in row passes, into the work image
    // when blending follows.
    b.width = width;
    b.height = height;
    b.source = source;
    b.effect = work.as<uint16_t>();
    b.target = blend ? b.effect : destination;
    MP_Job job;
    job.params = params;
    job.block = &b;
    SOpBands bands = MP_OpRunLutJobs(MP_calcPixelRGBTransform_Lut, job, MP_OpLutJobCount(false));
    if (!bands.aborted)
        bands = MP_OpRunPasses(MP_SharedIntTableRows, job, height, MP_OpRowPassCount(height),
                               MP_COLOUR_PROGRESS_EVERY);

    // 4. The work image over the source. After an abort it holds rows of
    // earlier users, so the destination keeps its input.
    if (blend && !bands.aborted) {
        b.target = destination;
        MP_OpRunOnePass(MP_JobCompositeRow10, job, height);
    }
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
