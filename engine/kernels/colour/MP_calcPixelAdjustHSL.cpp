// Hue correction: hue, saturation and value change only for colours near a
// reference colour, weighted by the circular hue distance (falling to 0 at
// (1 - T) * 360 degrees, T from the tolerance slider) and by the differences
// in saturation and value. Rows: 0 hue turn, 1 saturation, 2 value (0.5
// neutral each), 3 tolerance, 4 reference colour (sets 2..4), 5 layer method
// and opacity, 6 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/colour/Hexcone.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kAdjustHSLComboRow = 5;
constexpr int kAdjustHSLGeometryRow = MP_ADJUSTHSL_GEOMETRY_ROW;
constexpr int kAdjustHSLHueTurn = 0;
constexpr int kAdjustHSLSatShift = 1;
constexpr int kAdjustHSLValueShift = 2;
constexpr int kTolerance = 3; // T, 0.55 .. 0.95
constexpr int kAdjustHSLReference = 4; // 4..6: red, green, blue

void prepareAdjustHSL(ColourJobBlock &b, const MP_Params &params)
{
    b.setting[kAdjustHSLHueTurn] = (params.p[0][0] - 0.5f) * 360.0f;
    b.setting[kAdjustHSLSatShift] = params.p[1][0] * 2.0f - 1.0f;
    b.setting[kAdjustHSLValueShift] = params.p[2][0] * 2.0f - 1.0f;
    b.setting[kTolerance] = std::pow(params.p[3][0], 0.1f) * 0.4f + 0.55f;
    for (int k = 0; k < 3; ++k)
        b.setting[kAdjustHSLReference + k] = params.p[4][2 + k];
}

// The reference colour in the hexcone model, converted once per job.
SHexcone reference(const ColourJobBlock &b)
{
    return MP_HexconeFromRGB(b.setting[kAdjustHSLReference], b.setting[kAdjustHSLReference + 1], b.setting[kAdjustHSLReference + 2]);
}

// W is not limited to 0..1: a grey darker than 0.001 has a saturation above
// 1, so its saturation factor turns negative (as far as about -63) and the
// change is applied reversed; the turned hue is wrapped whatever its size.
inline void adjust(const float *c, const ColourJobBlock &b, const SHexcone &ref, float *out)
{
    const SHexcone hsv = MP_HexconeFromRGB(c[0], c[1], c[2]);
    const float t = b.setting[kTolerance];
    const float delta = std::fabs(ref.h - hsv.h);
    const float circular = std::min(delta, 360.0f - delta);
    const float w = std::max(0.0f, 1.0f - circular / 360.0f - t) / (1.0f - t) * (1.0f - std::fabs(ref.s - hsv.s)) *
                    (1.0f - std::fabs(ref.v - hsv.v));
    const float v = std::clamp(hsv.v + w * b.setting[kAdjustHSLValueShift] * 0.25f, 0.0f, 1.0f);
    const float s = std::clamp(hsv.s + w * b.setting[kAdjustHSLSatShift] * hsv.s * 2.0f, 0.001f, 1.0f);
    MP_HexconeToRGB(MP_WrapHue(hsv.h + w * b.setting[kAdjustHSLHueTurn]), s, v, out);
}

void rowsAdjustHSL(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const SHexcone ref = reference(b);
    MP_ColourPlainRows(job, [&](size_t, const float *c, float *out) { adjust(c, b, ref, out); });
}

void blendRowsAdjustHSL(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const SHexcone ref = reference(b);
    MP_ColourBlendRows(job, kAdjustHSLGeometryRow, [&](const float *c, float *effect) { adjust(c, b, ref, effect); });
}

const SColourKernel kAdjustHSL = {
    kAdjustHSLGeometryRow, kAdjustHSLComboRow, prepareAdjustHSL, nullptr, false, rowsAdjustHSL, blendRowsAdjustHSL, MP_COLOUR_PROGRESS_EVERY, false,
};
} // namespace

int MP_calcPixelAdjustHSL(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kAdjustHSL, width, height, source, destination, params);
}
