// The steps the high-key and low-key looks share: both set the colour,
// smooth, build detail at three radii each followed by their tone curve,
// smooth again and stretch to black and white; they differ in the curve that
// lifts or sinks the tones and in the mask that confines the detail to the
// light or the dark tones. High-key then bleaches. Rows of both looks: 0
// "Intensität" I, 1 "Details", 2 "Farbe", 3 "Glättung" (High-Key: 4
// "Bleichen").
#pragma once

#include "engine/kernels/styles/StyleChain.h"

extern const SStyleStep MP_StyleHighKeySteps[11];
extern const SStyleStep MP_StyleLowKeySteps[10];
