// One synthetic high-contrast scene: a low sun over mountains and a lake,
// the kind of light that asks for tone mapping. Shared by every picture that
// shows a photograph, so the buttons, the benchmark and the tests all look
// at the same place.
//
// Coordinates: y runs 0 (top) to 1 (bottom); x is measured in the same
// units divided by 1.5, so a 3:2 picture spans x = 0..1 and a wider one
// simply sees more of the landscape (the ridges and ripples go on for ever).
#pragma once

#include <cstdint>
#include <vector>

struct SSceneRgb
{
    float r, g, b;
};

// Scene radiance in linear light; the sun reaches about 40 times the
// foreground's brightness.
SSceneRgb SceneRadiance(float x, float y);

float SceneLuma(const SSceneRgb &c);
// Display encoding: 0..1 limited, gamma 2.2.
float SceneGamma(float v);
// The plain development: a global curve that keeps the sun's colour, gamma
// encoded, each channel 0..1.
SSceneRgb DevelopScene(const SSceneRgb &radiance);
// The developed scene at pixel (column, row) of a width x height picture,
// with four samples per pixel to smooth the shapes' edges. `x0` shifts the
// view along the landscape.
SSceneRgb ScenePixel(int column, int row, int width, int height, float x0 = 0.0f);

// The test scene of the kernel tests: width x height x 3 interleaved 16-bit
// values, rows top-down. The landscape with four saturated colour patches
// (red, yellow, green, purple) in the foreground, so hue-dependent
// operators find every band, and a bright sun, dark shore and mid tones for
// those that work on brightness.
std::vector<uint16_t> MakeTestScene(int width, int height);
