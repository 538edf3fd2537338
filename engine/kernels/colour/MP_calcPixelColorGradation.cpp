// Colour-channel gradation: red, green and blue each get a curve of their own
// (rows 0, 1, 2), applied as a gain read at the pixel's luminance, so a curve
// changes the colour balance of the tones at that luminance. Row 3 layer
// method and opacity, 4 geometry. Style operators and automatic settings
// call it directly; the log variant squares the points and calls it.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/colour/LuminanceGain.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>

namespace
{
constexpr int kColorGradationComboRow = 3;
constexpr int kColorGradationGeometryRow = MP_COLORGRADATION_GEOMETRY_ROW;
static_assert(MP_COLORGRADATION_SPLINE_ROW == 0, "rows 0, 1, 2 hold the red, green and blue curves");
constexpr int kColorGradationEntries = 65536;

// Each channel's curve, then all three times 1 / x (computed once per entry).
void tablesColorGradation(MP_Job job)
{
    float *const gain = job.blockAs<ColourJobBlock>().gain;
    for (int c = 0; c < 3; ++c) {
        const float *s = job.params->p[c];
        MP_calcSplineTable(job.y_begin, job.y_end, gain + c * kColorGradationEntries, s[0], s[2], s[4], s[6], s[8], s[10],
                           s[1], s[3], s[5], s[7], s[9], s[11]);
    }
    for (int i = std::max(job.y_begin, 1); i < job.y_end; ++i) {
        const float reciprocal = 1.0f / ((float)i * MP_GAIN_STEP);
        for (int c = 0; c < 3; ++c)
            gain[c * kColorGradationEntries + i] *= reciprocal;
    }
    if (job.y_begin == 0 && job.y_end > 0)
        for (int c = 0; c < 3; ++c)
            gain[c * kColorGradationEntries] = 0.0f;
}

// On the 16-bit values as floats, each channel trunc(min(65535, v * gain)).
// The index is limited to the table: weights summing above 1 would read past it.
void rowsColorGradation(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const float *const gain = b.gain;
    const MP_Params &p = *job.params;
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        const float c[3] = {(float)in[0], (float)in[1], (float)in[2]};
        const int index = MP_OpLutIndexScaled(c[1] * p.lumg + c[0] * p.lumr + c[2] * p.lumb);
        for (int k = 0; k < 3; ++k)
            b.target[3 * i + k] = (uint16_t)std::min(65535.0f, c[k] * gain[k * kColorGradationEntries + index]);
    }
}

void blendRowsColorGradation(MP_Job job)
{
    const MP_Params &p = *job.params;
    const float *const gain = job.blockAs<ColourJobBlock>().gain;
    MP_ColourBlendRows(job, kColorGradationGeometryRow, [&](const float *c, float *effect) {
        const int index = MP_OpLutIndexScaled((c[1] * p.lumg + c[0] * p.lumr + c[2] * p.lumb) * 65535.0f);
        for (int k = 0; k < 3; ++k)
            effect[k] = std::min(1.0f, c[k] * gain[k * kColorGradationEntries + index]);
    });
}

const SColourKernel kColorGradation = {
    kColorGradationGeometryRow, kColorGradationComboRow, nullptr, tablesColorGradation, true, rowsColorGradation, blendRowsColorGradation, MP_COLOUR_PROGRESS_EVERY, false,
};
} // namespace

int MP_calcPixelColorGradation(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The three gain tables, one after the other, are the call's own.
    MP_WorkBlock tables;
    if (!tables.acquire(3 * kColorGradationEntries * sizeof(float)))
        return MP_OUTOFMEMORY;
    ColourJobBlock seed;
    seed.gain = tables.as<float>();
    return MP_runColourKernel(kColorGradation, width, height, source, destination, params, nullptr, &seed);
}
