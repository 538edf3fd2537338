// Hue sector exposure: the pixels of each of six hue sectors (red, yellow,
// green, cyan, blue, violet) brightened or darkened by the sector's own
// amount, weighted by the square root of the hue's closeness to the sector's
// centre and by saturation, both of the squared channels. Rows 0-5 the
// sector amounts (0.5 neutral), 6 layer method and opacity, 7 geometry.
//
// The saturation is not limited: a grey x has saturation 0.001 / x^2, so dark
// greys change strongly as soon as the red slider moves (they count as red).
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/colour/Hexcone.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kHueExposeComboRow = 6;
constexpr int kHueExposeGeometryRow = MP_HUEEXPOSE_GEOMETRY_ROW;
// The block's settings 0..5 hold the sector amounts e = 2 s - 1.

void prepareHueExpose(ColourJobBlock &b, const MP_Params &params)
{
    for (int k = 0; k < 6; ++k)
        b.setting[k] = params.p[k][0] * 2.0f - 1.0f;
}

// The factor F = (sqrt(w) S e + 1) L / (L + 0.001) of one pixel.
inline float exposure(const float *c, const float *amounts, const MP_Params &p)
{
    const float lum = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
    const SHexcone hsv = MP_HexconeFromRGB(c[0] * c[0], c[1] * c[1], c[2] * c[2]);
    float distance;
    const int sector = MP_HueSector(hsv.h, &distance);
    // 0.033333302, a little below 1/30: w stays just above 0 at the sector's edge.
    const float w = std::max(0.0f, 1.0f - distance * 0.033333302f);
    return (std::sqrt(w) * hsv.s * amounts[sector] + 1.0f) * lum / (lum + 0.001f);
}

void rowsHueExpose(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    MP_ColourPlainRows(job, [&](size_t, const float *c, float *out) {
        const float f = exposure(c, b.setting, p);
        for (int k = 0; k < 3; ++k)
            out[k] = c[k] * f;
    });
}

void blendRowsHueExpose(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    MP_ColourBlendRows(job, kHueExposeGeometryRow, [&](const float *c, float *effect) {
        const float f = exposure(c, b.setting, p);
        for (int k = 0; k < 3; ++k)
            effect[k] = std::clamp(c[k] * f, 0.0f, 1.0f);
    });
}

const SColourKernel kHueExpose = {
    kHueExposeGeometryRow, kHueExposeComboRow, prepareHueExpose, nullptr, false, rowsHueExpose, blendRowsHueExpose, MP_COLOUR_PROGRESS_EVERY, false,
};
} // namespace

int MP_calcPixelHueExpose(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kHueExpose, width, height, source, destination, params);
}
