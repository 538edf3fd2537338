// Hue strength of the palette and spectrum kernels: eight hue families with
// a weight each; a pixel's strength is the sum of the weights, each weighted
// by how close the pixel's colour direction lies to the family's reference
// colour.
#pragma once

#include "engine/kernels/colour/ColourFrame.h"

constexpr int MP_HUE_FAMILIES = 8;
// Progress cadence of these kernels: after every 4th pass.
constexpr int MP_HUE_PROGRESS_EVERY = 4;

// Reads the eight weights 2 s - 1 of rows 0-7 into the block's settings 0..7.
void MP_ReadHueWeights(ColourJobBlock &block, const MP_Params &params);

// The reference colours as unit vectors, made once per job.
struct SHueStrength
{
    SHueStrength(const float (*reference)[3], const int *exponents, const float *weights);
    // I = sum of w_k s_k^n_k, s_k = 1 - (city-block distance of the direction
    // of (r, g, b) + 0.001 to colour k) * 0.3333.
    float operator()(float r, float g, float b) const;

    float unit[MP_HUE_FAMILIES][3];
    const int *exponent;
    const float *weight;
};

// The spectrum kernels' pixel: HSL saturation and lightness moved by the hue
// strength I, S' = S + sqrt(S) I and L' = L - I (1 - (2 |L - 0.5|)^4) / 2,
// both limited to 0.001 .. 1.
void MP_SpectrumColour(const SHueStrength &hues, const float *c, float *out);

// Row workers of the spectrum kernels over the given references and exponents.
void MP_SpectrumRows(const MP_Job &job, const float (*reference)[3], const int *exponents);
void MP_SpectrumRowsBlend(const MP_Job &job, const float (*reference)[3], const int *exponents, int geometryRow);
