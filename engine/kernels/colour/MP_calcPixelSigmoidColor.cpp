// Channel sigmoid: each channel through an S-curve of its own midpoint and
// steepness, y = (σ(s (2 x^γ - 1)) - σ(-s)) / (σ(s) - σ(-s)) with
// σ(z) = 1 / (1 + e^-z), which keeps 0 and 1 fixed and rises steepest where
// x^γ = 0.5. Evaluated per pixel: no tables.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"

#include <cmath>

namespace
{
constexpr int kSigmoidColorComboRow = 6;
constexpr int kSigmoidColorGeometryRow = MP_SIGMOIDCOLOR_GEOMETRY_ROW;
// The block's settings 0..2 hold the exponents γ, 3..5 the steepnesses s of
// red, green and blue.

void prepareSigmoidColor(ColourJobBlock &b, const MP_Params &params)
{
    for (int c = 0; c < 3; ++c) {
        b.setting[c] = 1.5f - params.p[2 * c][0];
        b.setting[3 + c] = params.p[2 * c + 1][0] * 3.0f + 1.0f;
    }
}

// One channel's curve with e^s and e^-s computed once per job.
struct SCurve
{
    float gamma, s, low, range;
    SCurve(float g, float steep) : gamma(g), s(steep)
    {
        low = 1.0f / (1.0f + std::exp(steep));         // σ(-s)
        range = 1.0f / (1.0f + std::exp(-steep)) - low; // σ(s) - σ(-s)
    }
    float operator()(float x) const
    {
        const float z = s * (2.0f * std::pow(x, gamma) - 1.0f);
        return (1.0f / (1.0f + std::exp(-z)) - low) / range;
    }
};

struct SCurves
{
    SCurve c[3];
    explicit SCurves(const float *t) : c{{t[0], t[3]}, {t[1], t[4]}, {t[2], t[5]}} {}
};

void MP_calcPixelSigmoidColor_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const SCurves curves(b.setting);
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        uint16_t *out = b.target + 3 * i;
        const float x[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
        // Limited to 0..1: a record with a zero steepness gives 0 / 0.
        for (int k = 0; k < 3; ++k)
            out[k] = MP_OpToSample(curves.c[k](x[k]));
    }
}

void MP_calcPixelSigmoidColor_RowsBlend(MP_Job job)
{
    const SCurves curves(job.blockAs<ColourJobBlock>().setting);
    MP_ColourBlendRows(job, kSigmoidColorGeometryRow, [&curves](const float *c, float *effect) {
        for (int k = 0; k < 3; ++k)
            effect[k] = curves.c[k](c[k]);
    });
}

const SColourKernel kSigmoidColor = {
    kSigmoidColorGeometryRow,
    kSigmoidColorComboRow,
    prepareSigmoidColor,
    nullptr,
    false,
    MP_calcPixelSigmoidColor_Rows,
    MP_calcPixelSigmoidColor_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelSigmoidColor(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kSigmoidColor, width, height, source, destination, params);
}
