// Layer blend methods: how an operator's result (the effect colour) is laid
// over the colour before the operator (the base colour). Colours are three
// floats (red, green, blue), nominally 0..1. Called once per pixel from band
// jobs; no state.
#pragma once

// Number of method slots (0 .. 83). 48, 49, 59 and numbers outside 0 .. 83
// leave the effect colour unchanged.
constexpr int MP_LAYERMETHOD_COUNT = 84;

// Replaces effect[0..2] by the blend of base and effect under `method` and
// copies the three channels to `result`; returns `result`. No clamping.
float *MP_calcLayerMethod(float *result, const float *base, float *effect, int method);

// The method (when method > 0), then the opacity mix with the base colour
// (opacity >= 1 keeps the method's result), then a clamp to 0..1. The colour
// is written to `effect` and copied to `result`; returns `result`.
float *MP_calcLayerMethodOpacity(float *result, const float *base, float *effect, int method, float opacity);

// The user-interface label of a method ("Blendmode Normal", ...), UTF-8; null
// for the numbers the interface does not offer (48, 49, 59, outside 0 .. 83).
const char *MP_LayerMethodLabel(int method);
