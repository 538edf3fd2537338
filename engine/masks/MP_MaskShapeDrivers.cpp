// Masks of a shape and of colour rules. The shapes (a band along a line, a
// circular and an exponential vignette) are computed from relative
// coordinates, so a vignette is elliptical on a picture that is not square;
// the colour rules weigh each pixel's hue, saturation and value as skin, sky
// or vegetation.
#include "engine/masks/MP_MaskFrames.h"
#include "engine/masks/MaskKernels.h"

#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"

#include <algorithm>
#include <cmath>

namespace
{
// Brings a shape's value onto the 16-bit mask scale. The fraction is cut off first, and the clamp
// comes before the cast because a value outside 0..65535 would wrap round in uint16_t.
uint16_t toPlaneMaskShapeDrivers(float value)
{
    return (uint16_t)std::clamp(MP_TruncToInt(value), 0, 65535);
}

// shape: x1, y1, dx, dy, q, exponent, g.
void gradientRow(const float *shape, int y, int width, int height, uint16_t *out)
{
    const float fy = (float)y / (float)height - shape[1];
    for (int j = 0; j < width; ++j) {
        const float fx = (float)j / (float)width - shape[0];
        // u is the pixel's position along the line, 0 at the start point and 1 at the end point.
        // It is not clamped, so the band runs on past both points across the picture.
        const float u = (fx * shape[2] + fy * shape[3]) / shape[4];
        const float ex = fx - u * shape[2];
        const float ey = fy - u * shape[3];
        const float v = powf(ex * ex + ey * ey, shape[5]);
        // The value is full on the line, where v is 0, and reaches 0 where v passes 1 - g;
        // dividing by 1 - g stretches what remains back to the full range. With g 0.495 a pixel at
        // v 0.2525 gets (1 - 0.2525 - 0.495) / 0.505 = 0.5, about 32767.
        out[j] = toPlaneMaskShapeDrivers(65535.0f * std::max(0.0f, 1.0f - std::min(v, 1.0f) - shape[6]) / (1.0f - shape[6]));
    }
}

// shape: cx, cy, k.
void vignetteRow(const float *shape, int y, int width, int height, uint16_t *out)
{
    const float dy = ((float)y / (float)height - shape[1]) * shape[2];
    for (int j = 0; j < width; ++j) {
        const float dx = ((float)j / (float)width - shape[0]) * shape[2];
        // m is the squared distance in units of the radius. Capping it at 1 makes everything
        // beyond the radius 0, and the square root below gives a straight fall-off: half the
        // radius out, m is 0.25 and the value 32767.
        const float m = std::min(1.0f, dx * dx + dy * dy);
        out[j] = toPlaneMaskShapeDrivers(65535.0f * (1.0f - sqrtf(m)));
    }
}

// shape: cx, cy, D, n.
void expVignetteRow(const float *shape, int y, int width, int height, uint16_t *out)
{
    // fabs is needed since powf of a negative base with a fractional exponent is NaN. The exponent
    // n bends the outline: 1 gives a diamond, 2 the ellipse of vignetteRow, and larger values come
    // closer to a rectangle.
    const float dy = powf(std::fabs(((float)y / (float)height - shape[1]) / shape[2]), shape[3]);
    for (int j = 0; j < width; ++j) {
        const float dx = powf(std::fabs(((float)j / (float)width - shape[0]) / shape[2]), shape[3]);
        const float m = std::min(1.0f, dx + dy);
        out[j] = toPlaneMaskShapeDrivers(65535.0f * (1.0f - sqrtf(m)));
    }
}

// Packs a row function and its parameter rows into a driver for MP_RunGeometricMask. The layout of
// `shape` must be the one `row` reads, and it is a local array of the caller, so it is valid only
// until this call returns.
int runShape(MP_MaskShapeRow row, const float *shape, int invertRow, int previewRow, int amountRow, int width,
             int height, const uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
             int destinationBytesPerPixel, const MP_Params *params)
{
    SMaskGeometricDriver driver;
    driver.row = row;
    driver.invertRow = invertRow;
    driver.previewRow = previewRow;
    driver.amountRow = amountRow;
    return MP_RunGeometricMask(driver, shape, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params);
}

int expVignette(int amountRow, int width, int height, const uint16_t *source, uint16_t *destination,
                int sourceBytesPerPixel, int destinationBytesPerPixel, const MP_Params *params)
{
    if (!params)
        return MP_ZEROPOINTER;
    const auto &p = params->p;
    // Squaring keeps the exponent from going negative: a setting of 0 gives n = 1, and 1 gives n =
    // 4. The 0.01 added to D below keeps the division in expVignetteRow defined when the size
    // setting is 0.
    const float t = p[1][0] + 1.0f;
    const float shape[4] = {p[4][0], p[4][1], (float)M_SQRT2 * p[0][0] + 0.01f, t * t};
    return runShape(expVignetteRow, shape, 2, 3, amountRow, width, height, source, destination,
                    sourceBytesPerPixel, destinationBytesPerPixel, params);
}

int colourRule(float (*weight)(float, float, float, float), bool aboveHorizon, bool reversed, int width,
               int height, const uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
               int destinationBytesPerPixel, const MP_Params *params)
{
    SMaskColourRuleDriver driver;
    driver.weight = weight;
    driver.aboveHorizon = aboveHorizon;
    driver.reversed = reversed;
    return MP_RunColourRuleMask(driver, width, height, source, destination, sourceBytesPerPixel,
                                destinationBytesPerPixel, params);
}
} // namespace

int MP_calcPixelMaskGradient(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                             int destinationBytesPerPixel, MP_Params *params)
{
    if (!params)
        return MP_ZEROPOINTER;
    const auto &p = params->p;
    const float dx = p[3][2] - p[3][0];
    const float dy = p[3][3] - p[3][1];
    float q = dx * dx + dy * dy;
    // When both points coincide the direction is zero and the projection would divide 0 by 0. With
    // a small q instead, u is 0 everywhere and the band becomes a spot around the point.
    if (q <= 0.0f)
        q = 0.001f;
    const float extent = p[0][0];
    // The extent steers both the exponent and the cut-off g: 0 gives 0.25 and 0.99, a hairline,
    // and 1 gives 1 and 0, a wide parabola. At 0.5 they are 0.625 and 0.495.
    const float shape[7] = {p[3][0], p[3][1], dx, dy, q, 0.25f + 0.75f * extent, 0.99f - 0.99f * extent};
    return runShape(gradientRow, shape, 1, 2, -1, width, height, source, destination, sourceBytesPerPixel,
                    destinationBytesPerPixel, params);
}

int MP_calcPixelMaskVignette(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                             int destinationBytesPerPixel, MP_Params *params)
{
    if (!params)
        return MP_ZEROPOINTER;
    const auto &p = params->p;
    const float shape[3] = {p[3][0], p[3][1], 1.0f / ((float)M_SQRT2 * p[0][0] + 0.01f)};
    return runShape(vignetteRow, shape, 1, 2, -1, width, height, source, destination, sourceBytesPerPixel,
                    destinationBytesPerPixel, params);
}

int MP_calcPixelMaskExpVignette(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return expVignette(-1, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                       params);
}

int MP_calcPixelMaskExpVignetteExt(int width, int height, uint16_t *source, uint16_t *destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return expVignette(5, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                       params);
}

int MP_calcPixelMaskSkin(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params)
{
    return colourRule(MP_calcSkinWeight, false, false, width, height, source, destination, sourceBytesPerPixel,
                      destinationBytesPerPixel, params);
}

int MP_calcPixelMaskProtectSkin(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    // The same weight as in MP_calcPixelMaskSkin; only the reversed flag differs.
    return colourRule(MP_calcSkinWeight, false, true, width, height, source, destination, sourceBytesPerPixel,
                      destinationBytesPerPixel, params);
}

int MP_calcPixelMaskSky(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params)
{
    return colourRule(MP_calcSkyWeight, true, false, width, height, source, destination, sourceBytesPerPixel,
                      destinationBytesPerPixel, params);
}

int MP_calcPixelMaskGrass(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    return colourRule(MP_calcGrassWeight, false, false, width, height, source, destination, sourceBytesPerPixel,
                      destinationBytesPerPixel, params);
}
