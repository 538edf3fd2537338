// Integer hash noise for the system textures. Everything is a pure function
// of the pixel position and a seed, so a picture does not depend on how its
// rows are shared between threads. The periodic noises wrap over the
// picture's own size (993 as well as 1024): a lattice of `cells` cells is
// stretched over the width, so the last column meets the first.
#pragma once

#include <cstdint>

// The seed of a file: FNV-1a over its name.
uint32_t TextureSeed(const char *name);
uint32_t TextureHash(uint32_t x, uint32_t y, uint32_t seed);
// TextureHash mapped to [0, 1).
float TextureHash01(uint32_t x, uint32_t y, uint32_t seed);

// Smooth value noise in [0, 1] at lattice coordinates (u, v), periodic over
// `periodX` x `periodY` lattice cells.
float PeriodicValueNoise(float u, float v, int periodX, int periodY, uint32_t seed);

// Fractal sum of `octaves` value noises over a width x height picture, the
// first with `cells` cells across the width; in [0, 1], mean about 0.5.
float PeriodicFbm(float x, float y, int width, int height, int cells, int octaves, uint32_t seed);

// Distances to the nearest and second nearest feature point of a cellular
// pattern with one point per cell, in cell units, periodic over the picture.
struct SWorley
{
    float f1;
    float f2;
    uint32_t id; // hash of the nearest point's cell
};
SWorley PeriodicWorley(float x, float y, int width, int height, int cells, uint32_t seed);

float Clamp01(float v);
float SmoothStep(float edge0, float edge1, float v);
