// Hue sector shift: the hue of each of six sectors (red, yellow, green,
// cyan, blue, violet) turned by its own angle, weighted by the hue's
// closeness to the sector's centre and by saturation to the power 0.1. The
// hue comes from the squared channels, and the square root taken after the
// turn undoes the squaring. Rows 0-5 the sector angles (-180..180 degrees,
// 0.5 neutral), 6 layer method and opacity, 7 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/colour/Hexcone.h"
#include "engine/runtime/core/MP_Tables.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kComboRow = 6;
constexpr int kGeometryRow = MP_HUESHIFT_GEOMETRY_ROW;
// The block's settings 0..5 hold the sector angles in degrees.

void prepare(ColourJobBlock &b, const MP_Params &params)
{
    for (int k = 0; k < 6; ++k)
        b.setting[k] = params.p[k][0] * 360.0f - 180.0f;
}

// Saturation weight x^0.1, the cyan and violet weight x^0.6, the green
// weight x^0.8 and the square root (blue weight, and the way back from the
// squared channels) in the lower half of the wide table.
void tables(MP_Job job)
{
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float x = (float)i * 1.5259022e-05f;
        MP_SharedLut[i] = std::pow(x, 0.1f);
        MP_SharedLut2[i] = std::pow(x, 0.6f);
        MP_SharedLut3[i] = std::pow(x, 0.8f);
        MP_SharedLutWide[i] = std::sqrt(x);
    }
}

// The table of the curved sectors (green, cyan, blue, violet); red and
// yellow are linear.
const float *sectorTable(int sector)
{
    switch (sector) {
    case 2:
        return MP_SharedLut3;
    case 4:
        return MP_SharedLutWide;
    default:
        return MP_SharedLut2;
    }
}

// Sector weight J of the plain worker: the curved sectors read their table
// at 65535 - distance * 65535/30.
inline float weightPlain(int sector, float distance)
{
    if (sector <= 1)
        return 1.0f - distance * 0.033333335f;
    return sectorTable(sector)[MP_OpLutIndex((int)(65535.0f - distance * 2184.5f))];
}

// The blended worker's J: the table at (1 - distance / 30) * 65535, blue by
// its own square root. Both agree to within the table steps.
inline float weightBlend(int sector, float distance)
{
    const float linear = 1.0f - distance * 0.033333335f;
    if (sector <= 1)
        return linear;
    if (sector == 4)
        return std::sqrt(linear);
    return sectorTable(sector)[MP_OpLutIndexOf(linear)];
}

// The weight W of a pixel and its turned colour in squared channels.
template <bool Blend> inline float turn(const float *c, const float *angles, float *squared)
{
    const SHexcone hsv = MP_HexconeFromRGB(c[0] * c[0], c[1] * c[1], c[2] * c[2]);
    float distance;
    const int sector = MP_HueSector(hsv.h, &distance);
    const float j = Blend ? weightBlend(sector, distance) : weightPlain(sector, distance);
    const float s = std::clamp(hsv.s, 0.001f, 1.0f);
    MP_HexconeToRGB(MP_WrapHue(hsv.h + angles[sector]), s, hsv.v, squared);
    return j * MP_SharedLut[MP_OpLutIndexOf(s)];
}

void rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        const float c[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
        float squared[3];
        const float w16 = 65535.0f * turn<false>(c, b.setting, squared);
        for (int k = 0; k < 3; ++k) {
            const float root = MP_SharedLutWide[MP_OpLutIndexOf(squared[k])];
            const float v = w16 * root + (65535.0f - w16) * c[k];
            b.target[3 * i + k] = (uint16_t)std::min(65535.0f, std::max(0.0f, v));
        }
    }
}

void blendRows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    MP_ColourBlendRows(job, kGeometryRow, [&](const float *c, float *effect) {
        float squared[3];
        const float w = turn<true>(c, b.setting, squared);
        for (int k = 0; k < 3; ++k)
            effect[k] = w * MP_SharedLutWide[MP_OpLutIndexOf(squared[k])] + (1.0f - w) * c[k];
    });
}

const SColourKernel kHueShift = {
    kGeometryRow, kComboRow, prepare, tables, true, rows, blendRows, MP_COLOUR_PROGRESS_EVERY, false,
};
} // namespace

int MP_calcPixelHueShift(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kHueShift, width, height, source, destination, params);
}
