// Weighted colour channels: each channel gets its own black point at a low
// quantile of its histogram and is stretched from there to full scale (its
// white end stays), which removes a colour cast in the shadows. Rows 0-2 the
// spread sliders s of red, green and blue (quantile s^1.5 * 0.25 + 0.0001),
// 3 layer combo, 4 geometry. The stretch goes to a work image, which is
// composited over the source, or copied when nothing is to be blended.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kWeighedRGBComboRow = 3;
constexpr int kWeighedRGBGeometryRow = MP_WEIGHEDRGB_GEOMETRY_ROW;
// Block settings: 0..2 the black points g_c, 3..5 the factors k_c.
constexpr int kFactor = 3;

// Black point of channel `channel` (0 red, 1 green, 2 blue): i / 65535 for
// the largest bin i whose cumulative share of the pixels is at most
// `quantile`, 0 when bin 0 alone exceeds it. One scan on the calling thread.
float blackPoint(const uint16_t *source, size_t pixels, int channel, float quantile, uint32_t *histogram)
{
    std::memset(histogram, 0, MP_LUT_SIZE * sizeof(uint32_t));
    for (size_t i = 0; i < pixels; ++i)
        ++histogram[source[3 * i + (size_t)channel]];
    const double limit = (double)quantile * (double)pixels;
    uint64_t cumulative = 0;
    int last = -1;
    for (int i = 0; i < MP_LUT_SIZE; ++i) {
        cumulative += histogram[i];
        if ((double)cumulative > limit)
            break;
        last = i;
    }
    return last < 0 ? 0.0f : (float)last / 65535.0f;
}

// Channel c of the work image: trunc(clamp((v / 65535 - g_c) k_c, 0, 1) * 65535).
void MP_calcPixelWeighedRGB_Stretch(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const float g[3] = {b.setting[0], b.setting[1], b.setting[2]};
    const float k[3] = {b.setting[kFactor], b.setting[kFactor + 1], b.setting[kFactor + 2]};
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i)
        for (int c = 0; c < 3; ++c)
            b.effect[3 * i + c] = MP_OpToSample(((float)b.source[3 * i + c] * MP_FROM16 - g[c]) * k[c]);
}
} // namespace

int MP_calcPixelWeighedRGB(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t pixels = (size_t)width * (size_t)height;
    const size_t imageBytes = pixels * 3 * sizeof(uint16_t);

    // 1. Quantiles and work memory: one histogram and the work image.
    float quantile[3];
    for (int c = 0; c < 3; ++c)
        quantile[c] = std::pow(params->p[c][0], 1.5f) * 0.25f + 0.0001f;
    MP_WorkBlock work(imageBytes + MP_LUT_SIZE * sizeof(uint32_t));
    if (!work)
        return MP_OUTOFMEMORY;
    // The geometry tables before anything is written: without them the
    // effect would cover the whole image.
    if (MP_prepareGeometrySets(width, height, kWeighedRGBGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    // The histogram first: the image's byte count need not keep 4-byte alignment.
    auto *histogram = work.as<uint32_t>();
    uint16_t *effect = reinterpret_cast<uint16_t *>(histogram + MP_LUT_SIZE);

    // 2. Per channel: black point and factor, then the stretch of all three
    // channels in one pass of bands.
    ColourJobBlock b;
    for (int c = 0; c < 3; ++c) {
        const float black = blackPoint(source, pixels, c, quantile[c], histogram);
        b.setting[c] = black;
        b.setting[kFactor + c] = 1.0f - black > 0.0f ? 1.0f / (1.0f - black) : 1.0f;
    }
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.effect = effect;
    MP_OpReadCombo(b, *params, kWeighedRGBComboRow);
    MP_Job job;
    job.params = params;
    job.block = &b;
    SOpBands bands = MP_OpRunOnePass(MP_calcPixelWeighedRGB_Stretch, job, height);
    MP_ReportKernelProgress(0.5f);

    // 3. The work image over the source, or straight into the destination.
    // After an abort it holds rows of earlier users, so the destination keeps
    // its input.
    if (!bands.aborted) {
        if (MP_OpNeedsBlend(b, *params))
            MP_OpRunOnePass(MP_JobCompositeRow4, job, height);
        else
            std::memcpy(destination, effect, imageBytes);
    }
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
