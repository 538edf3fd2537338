// Colour palette: eight hue families, each strengthened or weakened by its
// slider. A pixel's saturation (in HSV) moves by the sum of the eight weights,
// each weighted by how close the pixel's colour direction lies to the
// family's reference colour. Rows 0-7 the sliders (0.5 leaves the image),
// 8 layer combo, 9 geometry. The season look calls it directly.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/colour/ColourHues.h"
#include "engine/runtime/core/MP_Math.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kColorPaletteComboRow = 8;
constexpr int kColorPaletteGeometryRow = MP_COLORPALETTE_GEOMETRY_ROW;
constexpr int kHues = MP_HUE_FAMILIES;
// The block's settings 0..7 hold the hue weights 2 s - 1 (-1 .. 1).

constexpr float kColorPaletteReference[kHues][3] = {
    {1.0f, 0.01f, 0.01f}, {1.0f, 0.5f, 0.01f},  {1.0f, 1.0f, 0.01f},  {0.01f, 1.0f, 0.01f},
    {0.01f, 1.0f, 1.0f},  {0.01f, 0.01f, 1.0f}, {1.0f, 0.01f, 1.0f},  {1.0f, 0.05f, 0.5f},
};
// Narrow families (orange, yellow, violet, magenta) select more sharply.
constexpr int kColorPaletteExponent[kHues] = {4, 12, 12, 3, 7, 2, 12, 12};

// The pixel with its HSV saturation moved by the hue strength.
void paletteColour(const SHueStrength &hues, const float *c, float *out)
{
    const float r = c[0], g = c[1], b = c[2];
    const float v = std::max(r, std::max(g, b));
    if (v <= 0.0f) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    float delta = v - std::min(r, std::min(g, b));
    // A grey pixel gets hue 0 and a tiny saturation instead of 0 / 0.
    if (delta <= 0.0f)
        delta = 0.001f;
    const float sat = delta / v;
    float h;
    if (r == v)
        h = (g - b) / delta;
    else if (g == v)
        h = (b - r) / delta + 2.0f;
    else
        h = (r - g) / delta + 4.0f;
    h *= 60.0f;
    if (h < 0.0f)
        h += 360.0f;
    const float s2 = std::clamp(sat + std::sqrt(sat) * hues(r, g, b), 0.001f, 1.0f);
    const float hs = h / 60.0f;
    const float sector = std::floor(hs);
    const float f = hs - sector;
    const float p = (1.0f - s2) * v, q = (1.0f - f * s2) * v, t = (1.0f - (1.0f - f) * s2) * v;
    const float rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    if (!(sector >= 0.0f && sector <= 5.0f)) {
        out[0] = r, out[1] = g, out[2] = b;
        return;
    }
    const int i = (int)sector;
    out[0] = rgb[i][0], out[1] = rgb[i][1], out[2] = rgb[i][2];
}

void MP_calcPixelColorPalette_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const SHueStrength hues(kColorPaletteReference, kColorPaletteExponent, b.setting);
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        uint16_t *out = b.target + 3 * i;
        const float c[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
        float e[3];
        paletteColour(hues, c, e);
        out[0] = MP_OpToSample(e[0]);
        out[1] = MP_OpToSample(e[1]);
        out[2] = MP_OpToSample(e[2]);
    }
}

void MP_calcPixelColorPalette_RowsBlend(MP_Job job)
{
    const SHueStrength hues(kColorPaletteReference, kColorPaletteExponent, job.blockAs<ColourJobBlock>().setting);
    MP_ColourBlendRows(job, kColorPaletteGeometryRow, [&hues](const float *c, float *effect) { paletteColour(hues, c, effect); });
}

const SColourKernel kColorPalette = {
    kColorPaletteGeometryRow,
    kColorPaletteComboRow,
    MP_ReadHueWeights,
    nullptr,
    false,
    MP_calcPixelColorPalette_Rows,
    MP_calcPixelColorPalette_RowsBlend,
    MP_HUE_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelColorPalette(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kColorPalette, width, height, source, destination, params);
}
