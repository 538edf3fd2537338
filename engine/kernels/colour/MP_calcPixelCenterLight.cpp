// Centre light: a gamma curve whose exponent follows the distance D from a
// centre: inside D < 0.5 it goes from 1 - e_c at the centre to 1 at the
// rim, outside from 1 at D = 0.5 to (1 + e_b)^3 at D = 1 and beyond. Rows:
// 0 centre and 1 border amount (0.5 neutral; above brightens), 2 aspect
// (circle .. frame), 3 centre, 4 layer method and opacity, 5 geometry.
// Style operators call it directly, with a separate destination or in place.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/colour/RadialMetric.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kCenterLightComboRow = 4;
constexpr int kCenterLightGeometryRow = MP_CENTERLIGHT_GEOMETRY_ROW;
constexpr int kCentreChange = 0; // e_c
constexpr int kBorderChange = 1; // e_b
constexpr int kCenterLightAspect = 2;
constexpr int kCenterLightCentreX = 3;
constexpr int kCenterLightCentreY = 4;
constexpr int kCenterLightProgressEvery = 4;

void prepareCenterLight(ColourJobBlock &b, const MP_Params &params)
{
    b.setting[kCentreChange] = params.p[0][0] * 2.0f - 1.0f;
    b.setting[kBorderChange] = (1.0f - params.p[1][0]) * 2.0f - 1.0f;
    b.setting[kCenterLightAspect] = params.p[2][0];
    b.setting[kCenterLightCentreX] = params.p[3][0];
    b.setting[kCenterLightCentreY] = params.p[3][1];
}

SRadialMetric metricOf(const ColourJobBlock &b)
{
    return SRadialMetric(b.width, b.height, b.setting[kCenterLightAspect], b.setting[kCenterLightCentreX], b.setting[kCenterLightCentreY]);
}

// The exponent P at distance d.
inline float exponentAt(float d, float centre, float border)
{
    const float z = 1.0f - (2.0f * d - 0.5f);
    if (z > 0.5f)
        return 1.0f - std::min(1.0f, z - 0.5f) * centre;
    const float r = std::clamp(1.0f - (z + 0.5f), 0.0f, 1.0f) * border + 1.0f;
    return r * r * r;
}

inline float distanceAt(const SRadialMetric &metric, int x, int y)
{
    const float dx = metric.dx(x), dy = metric.dy(y);
    return std::sqrt(dx * dx + dy * dy);
}

void rowsCenterLight(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const SRadialMetric metric = metricOf(b);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            const float e = exponentAt(distanceAt(metric, x, y), b.setting[kCentreChange], b.setting[kBorderChange]);
            const uint16_t *in = b.source + 3 * (row + x);
            uint16_t *out = b.target + 3 * (row + x);
            for (int i = 0; i < 3; ++i)
                out[i] = MP_OpToSample(std::pow(in[i] * MP_FROM16, e));
        }
    }
}

void blendRowsCenterLight(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const SRadialMetric metric = metricOf(b);
    MP_ColourBlendRowsAt(job, kCenterLightGeometryRow, [&](int x, int y, size_t, const float *base, float *effect) {
        const float e = exponentAt(distanceAt(metric, x, y), b.setting[kCentreChange], b.setting[kBorderChange]);
        for (int i = 0; i < 3; ++i)
            effect[i] = std::clamp(std::pow(base[i], e), 0.0f, 1.0f);
    });
}

const SColourKernel kCenterLight = {
    kCenterLightGeometryRow, kCenterLightComboRow, prepareCenterLight, nullptr, false, rowsCenterLight, blendRowsCenterLight, kCenterLightProgressEvery, false,
};
} // namespace

int MP_calcPixelCenterLight(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kCenterLight, width, height, source, destination, params);
}
