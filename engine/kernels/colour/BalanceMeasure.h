// What the two shadow and light balance kernels share: the measurement of a
// shadow and a highlight colour from a sampled histogram of the channel
// mean, and the per-channel stretch between a low and a high point through
// three tables in MP_SharedIntLut (red, green, blue).
#pragma once

#include "engine/kernels/colour/ColourFrame.h"

// The sampling step of an image: 1 when its shorter side is at most 500
// pixels, 2 up to 1000, 3 up to 1500, else 4.
int MP_BalanceSampleStep(int width, int height);

struct SBalanceMeasure
{
    int blackBin = 0;
    int whiteBin = 65535;
    float shadow[3] = {0.0f, 0.0f, 0.0f}; // mean colour 0..1 of the shadow samples
    float light[3] = {1.0f, 1.0f, 1.0f};  // mean colour of the highlight samples
};

// On the calling thread: the histogram of trunc((R + G + B) * 0.33333) over
// every step-th pixel of every step-th row, the black bin where the darkest
// 0.25 % x shadowAmount of the samples end and the white bin where the
// brightest 0.25 % x lightAmount begin, then the mean colours of the samples
// at or below the black bin and at or above the white bin. Amounts are the
// doubled slider values (0..2). Uses MP_AuxIntLut as its histogram.
SBalanceMeasure MP_MeasureShadowLight(const uint16_t *source, int width, int height, float shadowAmount,
                                      float lightAmount);

// Runs a balance kernel on the frame with the ranges [low_c, high_c] (a high
// point not above the low point becomes low + 0.001): the three stretch
// tables in min(16, T) table jobs, then the plain worker (table lookups) or
// the blended one (effect (c - lo_c) / (hi_c - lo_c) on channels 0..1, not
// clamped before the layer method). `geometryRow` is that of one of the two
// balance kernels; the combo row precedes it.
int MP_runBalanceKernel(int geometryRow, const float *low, const float *high, int width, int height,
                        const uint16_t *source, uint16_t *destination, MP_Params *params);
