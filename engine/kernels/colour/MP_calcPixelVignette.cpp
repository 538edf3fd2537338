// Vignette: darkens (intensity below the middle) or lightens (above) the
// image towards its edges by the falloff V = (u / D)^n, D the distance from
// the centre lifted by u = 2 - |k|, n = 3 (5 s + 1)^2 from the sharpness s. A
// coloured tint replaces the vignetted zone by the pixel's luminance in that
// colour. Rows: 0 intensity, 1 sharpness, 2 aspect (circle .. frame), 3
// centre, 4 tint (sets 2..4), 5 layer method and opacity, 6 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/colour/RadialMetric.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
constexpr int kVignetteComboRow = 5;
constexpr int kVignetteGeometryRow = MP_VIGNETTE_GEOMETRY_ROW;
constexpr int kVignetteStrength = 0; // k, -1.95 .. 1.95
constexpr int kVignetteAspect = 1;
constexpr int kVignetteCentreX = 2;
constexpr int kVignetteCentreY = 3;
constexpr int kTint = 4; // 4..6: red, green, blue
constexpr int kVignetteProgressEvery = 4;

void prepareVignette(ColourJobBlock &b, const MP_Params &params)
{
    const float d = params.p[0][0] - 0.5f;
    b.setting[kVignetteStrength] = std::fabs(d) * MP_Sign(d) * 3.9f;
    b.setting[kVignetteAspect] = params.p[2][0];
    b.setting[kVignetteCentreX] = params.p[3][0];
    b.setting[kVignetteCentreY] = params.p[3][1];
    for (int c = 0; c < 3; ++c)
        b.setting[kTint + c] = params.p[4][2 + c];
    // The falloff table x^n (MP_JobPowerLut).
    const float sharpness = params.p[1][0] * 5.0f + 1.0f;
    b.powerExponent = 3.0f * sharpness * sharpness;
}

// What every pixel of a job shares.
struct SVignette
{
    explicit SVignette(const ColourJobBlock &b)
        : metric(b.width, b.height, b.setting[kVignetteAspect], b.setting[kVignetteCentreX], b.setting[kVignetteCentreY]),
          k(b.setting[kVignetteStrength]), u(2.0f - std::fabs(k)), t(std::sqrt(std::fabs(2.0f * k))),
          grey(b.setting[kTint] == b.setting[kTint + 1] && b.setting[kTint + 1] == b.setting[kTint + 2]),
          tint{b.setting[kTint], b.setting[kTint + 1], b.setting[kTint + 2]}
    {
    }

    // The vignette of pixel (x, y) on c (any scale: the plain worker's 16-bit
    // values or the blended worker's 0..1), lum its luminance in that scale.
    void apply(int x, int y, const float *c, float lum, float *out) const
    {
        const float dx = metric.dx(x), dy = metric.dy(y);
        const float d = std::sqrt(dx * dx + dy * dy + u * u);
        float v = d > 0.0f ? MP_SharedLut[MP_OpLutIndexOf(u / d)] : MP_SharedLut[0];
        const float zone = std::clamp((v - 0.25f) * 2.0f, 0.0f, 1.0f);
        if (k > 0.0f) {
            // Far out the falloff underflows to 0; the smallest normal value
            // keeps 1 / V finite, so a 0 channel stays 0 instead of 0 * inf.
            v = 1.0f / std::max(v, FLT_MIN);
        }
        if (grey) {
            for (int i = 0; i < 3; ++i)
                out[i] = (1.0f - t) * c[i] + t * v * c[i];
        } else {
            for (int i = 0; i < 3; ++i)
                out[i] = (lum * tint[i] * (1.0f - zone) + c[i] * zone) * t * v + (1.0f - t) * c[i];
        }
    }

    SRadialMetric metric;
    float k, u, t;
    bool grey;
    float tint[3];
};

// On the 16-bit values as floats, each raised to at least 1; results
// clamped to 0..65535.
void rowsVignette(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    const SVignette vignette(b);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *in = b.source + 3 * (row + x);
            uint16_t *out = b.target + 3 * (row + x);
            const float c[3] = {std::max(1.0f, (float)in[0]), std::max(1.0f, (float)in[1]),
                                std::max(1.0f, (float)in[2])};
            float e[3];
            vignette.apply(x, y, c, p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2], e);
            for (int i = 0; i < 3; ++i)
                out[i] = e[i] > 0.0f ? (uint16_t)std::min(e[i], 65535.0f) : (uint16_t)0;
        }
    }
}

// On floats 0..1, nothing raised.
void blendRowsVignette(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    const SVignette vignette(b);
    MP_ColourBlendRowsAt(job, kVignetteGeometryRow, [&](int x, int y, size_t, const float *base, float *e) {
        vignette.apply(x, y, base, p.lumr * base[0] + p.lumg * base[1] + p.lumb * base[2], e);
    });
}

const SColourKernel kVignette = {
    kVignetteGeometryRow, kVignetteComboRow, prepareVignette, MP_JobPowerLut, true, rowsVignette, blendRowsVignette, kVignetteProgressEvery, false,
};
} // namespace

int MP_calcPixelVignette(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kVignette, width, height, source, destination, params);
}
