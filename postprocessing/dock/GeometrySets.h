// The gradient presets of a geometry parameter: one geometry set each, in
// the order of the gradient chooser's buttons.
#pragma once

inline constexpr int kGradientPresetCount = 56;

// The 8 values of preset `index` (mode, half width, half height, hardness,
// shape, opacity, centre x, centre y); null outside 0..55.
const float *GradientPreset(int index);
