// The three frames the mask operators are built on. A frame owns the steps
// every driver of its kind takes (fetching the two optimizer planes, work
// memory, banding, smoothing, inversion, the intersection with the
// accumulated mask and the preview); a driver hands it only its measure and
// where its sliders sit. All sliders arrive as fractions of their range in
// p[row][0].
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// --- Slider mappings shared by every mask operator -------------------------

// "Luminanz addieren": sign(f - 0.5) * ((f - 0.5) * 2)^2, so 0.5 adds nothing.
float MP_MaskLuminanceAmount(float fraction);
// "Maske glätten": up to 50 pixels, scaled down for previews.
float MP_MaskSmoothingRadius(float fraction, const MP_Params &params);
// "Maske invertieren": inverts from 0.6 upwards.
int MP_MaskInvertFlag(float fraction);
// "Maske anzeigen": the weight of the mask preview, 0..16384.
int MP_MaskPreviewWeight(float fraction);

// The strength curve of the per-pixel measures: strength 0.5 is linear, 1
// lifts almost everything to white, 0 keeps only the strongest values.
struct SMaskStrengthCurve
{
    float epsilon = 0.0f;
    float gamma = 1.0f;
};
SMaskStrengthCurve MP_MaskStrengthCurve(float strength);
// int(65535 * (x * (1 - epsilon) + epsilon)^gamma), saturating.
int MP_MaskCurveValue(const SMaskStrengthCurve &curve, float x);

// --- Luminance-based drivers ------------------------------------------------

// What a measure sees: the source, its luminance plane and the work plane to
// fill (sign 1, before smoothing, inversion and intersection).
struct SMaskLuminanceContext
{
    int width = 0;
    int height = 0;
    const uint16_t *source = nullptr;
    const uint16_t *lum = nullptr;
    uint16_t *work = nullptr;
    const MP_Params *params = nullptr;
    float lumAmount = 0.0f; // the luminance addition of the driver's slider
};
using MP_MaskMeasure = void (*)(const SMaskLuminanceContext &context);

struct SMaskLuminanceDriver
{
    MP_MaskMeasure measure = nullptr;
    int smoothingRow = -1; // -1: the mask is never smoothed
    int lumAdditionRow = -1;
    int invertRow = -1;
    int previewRow = -1;
    int splineRow = -1;      // the curve the measure reads from MP_SharedLut
    bool invertBelow = false; // inverts below 0.6 instead of from 0.6
    bool erode = false;       // one soft erosion of the accumulated mask
    int amountRow = -1;       // fades the new mask by p[row][0] below 1
};

// MP_SUCCESS, MP_ZEROPOINTER without the optimizer planes, MP_OUTOFMEMORY
// when the luminance plane cannot be had; the image is untouched on failure.
int MP_RunLuminanceMask(const SMaskLuminanceDriver &driver, int width, int height, const uint16_t *source,
                        uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                        const MP_Params *params);

// Measures of the luminance alone: work = min(65535, value(lum) + the
// luminance addition), through a table of all 65536 luminance values.
using MP_MaskLuminanceValue = int (*)(int lum, const float *constants);
void MP_MaskMeasureByLuminance(const SMaskLuminanceContext &context, MP_MaskLuminanceValue value,
                               const float *constants);

// Measures of the pixel's colour: `row` writes x (0..1) for `count` RGB16
// pixels; work = min(65535, curve(x) + the luminance addition) with the
// strength curve of p[0][0].
using MP_MaskColourRow = void (*)(const uint16_t *rgb, int count, float *x, const float *constants);
void MP_MaskMeasureByColour(const SMaskLuminanceContext &context, MP_MaskColourRow row, const float *constants);

// --- Geometric drivers ------------------------------------------------------

// Writes the new mask of row y (relative coordinates x = j / width, y = i /
// height) from the driver's shape constants.
using MP_MaskShapeRow = void (*)(const float *shape, int y, int width, int height, uint16_t *out);

struct SMaskGeometricDriver
{
    MP_MaskShapeRow row = nullptr;
    int invertRow = -1;
    int previewRow = -1;
    int amountRow = -1;
};

int MP_RunGeometricMask(const SMaskGeometricDriver &driver, const float *shape, int width, int height,
                        const uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, const MP_Params *params);

// --- Colour-rule drivers: strength p[0], smoothing p[1], invert p[2],
// preview p[3]; the sky also its horizon in p[4][1] ---------------------------

struct SMaskColourRuleDriver
{
    float (*weight)(float hue, float saturation, float value, float tolerance) = nullptr;
    bool aboveHorizon = false; // fades out towards the horizon, 0 below it
    bool reversed = false;     // 65535 - weight: protects what the rule finds
};

int MP_RunColourRuleMask(const SMaskColourRuleDriver &driver, int width, int height, const uint16_t *source,
                         uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                         const MP_Params *params);
