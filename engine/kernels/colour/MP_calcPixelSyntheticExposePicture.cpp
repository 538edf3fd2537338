// Synthetic exposure: brightens or darkens the whole picture with a power of
// its luminance and a constant lift or drop, as if it had been taken at
// another exposure. Row 0 the exposure v: 0.5 neutral, above brightens,
// below darkens. No layer settings, no geometry, no progress.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"

namespace
{
constexpr int kDistance = 0;   // d = 2 |v - 0.5|
constexpr int kBrighten = 1;   // 1 above the neutral position, else 0

// Brightening: exponent x = 1 / (1 + 2d) < 1; darkening x = 1 + 2d. The table
// holds L^(x - 1), so multiplying a channel by it applies L^x to the
// luminance while keeping the channels' ratios.
void prepareSyntheticExposePicture(ColourJobBlock &b, const MP_Params &params)
{
    const float v = params.p[0][0];
    const bool brighten = v > 0.5f;
    const float d = brighten ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
    const float x = brighten ? 1.0f / (1.0f + 2.0f * d) : 1.0f + 2.0f * d;
    b.setting[kDistance] = d;
    b.setting[kBrighten] = brighten ? 1.0f : 0.0f;
    b.powerExponent = x - 1.0f;
}

void rowsSyntheticExposePicture(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    const float d = b.setting[kDistance];
    // The luminance index starts at trunc(0.001 * 65535) = 65: entries 0..64,
    // infinite for brightening exponents, are never read.
    if (b.setting[kBrighten] != 0.0f) {
        const float lift = 0.5f * d;
        MP_ColourPlainRows(job, [&](size_t, const float *c, float *out) {
            const float lum = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
            const float k = MP_SharedLut[MP_OpLutIndexScaled((lum + 0.001f) * 65535.0f)];
            for (int i = 0; i < 3; ++i) {
                const float v = k * c[i] + lift;
                out[i] = v < 1.0f ? v : 1.0f;
            }
        });
    } else {
        const float drop = 0.125f * d;
        MP_ColourPlainRows(job, [&](size_t, const float *c, float *out) {
            const float lum = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
            const float k = MP_SharedLut[MP_OpLutIndexScaled((lum + 0.001f) * 65535.0f)];
            for (int i = 0; i < 3; ++i) {
                const float v = k * c[i] - drop;
                out[i] = v > 0.0f ? v : 0.0f;
            }
        });
    }
}

const SColourKernel kSyntheticExpose = {
    -1, -1, prepareSyntheticExposePicture, MP_JobPowerLut, false, rowsSyntheticExposePicture, nullptr, MP_COLOUR_ONE_PASS, false,
};
} // namespace

int MP_calcPixelSyntheticExposePicture(int width, int height, uint16_t *source, uint16_t *destination,
                                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kSyntheticExpose, width, height, source, destination, params);
}
