// Hue, saturation and value: every hue turned, saturation and value shifted
// by fixed amounts in the hexcone model, applied as far as a mask curve over
// the pixel's luminance allows. Rows: 0 hue turn, 1 saturation, 2 value
// (0.5 neutral each), 3 mask curve, 4 layer method and opacity, 5 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/colour/Hexcone.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"

#include <algorithm>

namespace
{
constexpr int kHSLComboRow = 4;
constexpr int kHSLGeometryRow = MP_HSL_GEOMETRY_ROW;
static_assert(MP_HSL_SPLINE_ROW == 3, "the mask comes from MP_JobSplineLutRow3");
constexpr int kHSLHueTurn = 0;   // degrees
constexpr int kHSLSatShift = 1;  // -1..1
constexpr int kHSLValueShift = 2; // -1..1

void prepareHSL(ColourJobBlock &b, const MP_Params &params)
{
    b.setting[kHSLHueTurn] = (params.p[0][0] - 0.5f) * 360.0f;
    b.setting[kHSLSatShift] = params.p[1][0] * 2.0f - 1.0f;
    b.setting[kHSLValueShift] = params.p[2][0] * 2.0f - 1.0f;
}

// The changed colour mixed with c by the mask at the pixel's luminance.
// Saturation keeps at least 0.001, so the grey case never comes back.
inline void adjust(const float *c, const ColourJobBlock &b, const MP_Params &p, float *out)
{
    const float lum = p.lumg * c[1] + p.lumr * c[0] + p.lumb * c[2];
    const SHexcone hsv = MP_HexconeFromRGB(c[0], c[1], c[2]);
    const float v = std::clamp(hsv.v + b.setting[kHSLValueShift], 0.0f, 1.0f);
    const float s = std::clamp(hsv.s + b.setting[kHSLSatShift], 0.001f, 1.0f);
    float turned[3];
    MP_HexconeToRGB(MP_WrapHue(hsv.h + b.setting[kHSLHueTurn]), s, v, turned);
    // Weights summing above 1 would read past the table: its index is limited.
    const float m = MP_CurveLut[MP_OpLutIndexOf(lum)];
    for (int k = 0; k < 3; ++k)
        out[k] = (1.0f - m) * c[k] + m * turned[k];
}

void rowsHSL(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    MP_ColourPlainRows(job, [&](size_t, const float *c, float *out) { adjust(c, b, p, out); });
}

void blendRowsHSL(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    MP_ColourBlendRows(job, kHSLGeometryRow, [&](const float *c, float *effect) { adjust(c, b, p, effect); });
}

const SColourKernel kHSL = {
    kHSLGeometryRow, kHSLComboRow, prepareHSL, MP_JobSplineLutRow3, false, rowsHSL, blendRowsHSL, MP_COLOUR_PROGRESS_EVERY, false,
};
} // namespace

int MP_calcPixelHSL(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                    int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kHSL, width, height, source, destination, params);
}
