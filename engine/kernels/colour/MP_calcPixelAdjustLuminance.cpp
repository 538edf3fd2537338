// Tonal adjustment: eight sliders (rows 0-7) set the curve's values at
// k / 9, k = 1..8, between the fixed ends (0, 0) and (1, 1); a natural cubic
// spline through the ten points is applied to the luminance as a gain, so
// colours keep their ratios. At the sliders' defaults the curve passes
// through (k / 9, default k): close to the identity, not exactly it. Row 8
// layer method and opacity, 9 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/LuminanceGain.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_GradationCurve.h"

namespace
{
constexpr int kAdjustLuminanceComboRow = 8;
constexpr int kAdjustLuminanceGeometryRow = MP_ADJUSTLUMINANCE_GEOMETRY_ROW;
// The sliders' defaults.
constexpr float kDefaults[8] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};

const SColourKernel kAdjustLuminance = {
    kAdjustLuminanceGeometryRow,         kAdjustLuminanceComboRow, nullptr, nullptr, false, MP_LuminanceGainRowsUnit, MP_LuminanceGainRowsBlend,
    MP_COLOUR_PROGRESS_EVERY, false,
};

// The ten-point curve as gains into `table` (65536 entries).
void buildTable(const MP_Params &params, float *table)
{
    const float xs[10] = {0.0f,       0.11111111f, 0.22222222f, 0.33333334f, 0.44444445f,
                          0.5555556f, 0.6666667f,  0.7777778f,  0.8888889f,  1.0f};
    float ys[10];
    ys[0] = 0.0f;
    ys[9] = 1.0f;
    for (int k = 1; k <= 8; ++k) {
        // (slider - default) + default, in single precision as the operator
        // always computed it: the default position gives the default back.
        const float offset = params.p[k - 1][0] - kDefaults[k - 1];
        ys[k] = offset + kDefaults[k - 1];
    }
    MP_CalcGradationCurve(0.0f, 1.0f, 65535, table, 10, xs, ys);
    MP_CurveToGain(0, 65536, table);
}
} // namespace

int MP_calcPixelAdjustLuminance(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_WorkBlock table, weights;
    if (!table.acquire(65536 * sizeof(float)) || !MP_AcquireLuminanceWeights(weights, source, width, height))
        return MP_OUTOFMEMORY;
    buildTable(*params, table.as<float>());

    const ColourJobBlock seed = MP_LuminanceGainSeed(table.as<float>(), weights, kAdjustLuminanceGeometryRow);
    return MP_runColourKernel(kAdjustLuminance, width, height, source, destination, params, nullptr, &seed);
}
