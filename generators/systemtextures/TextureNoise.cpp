/*
 * Makes repeatable noise from integer hashes of lattice cells. The periodic functions map a pixel
 * to lattice coordinates, wrap the cell indices with Wrap and hash them with the seed, so cells on
 * opposite edges get the same values and the picture tiles. PeriodicFbm stacks several layers of
 * PeriodicValueNoise, while PeriodicWorley measures distances to one hashed point per cell. No
 * state is kept between calls.
 */
#include "generators/systemtextures/TextureNoise.h"

#include <cmath>

namespace
{
int Wrap(int v, int period)
{
    // The remainder keeps the sign of `v` in C++: -1 % 8 is -1, which becomes 7 here.
    // PeriodicWorley asks for cell -1 at the left and top edges.
    const int m = v % period;
    return m < 0 ? m + period : m;
}

// Its slope is zero at 0 and 1, so neighbouring cells join without a visible crease.
float Fade(float t) { return t * t * (3.0f - 2.0f * t); }

// Cells down the picture for `cells` across: the nearest whole number, so
// the noise stays periodic over the height too.
int CellsDown(int cells, int width, int height)
{
    // 8 cells across 1024 x 768 give 6 down. The minimum of 1 keeps Wrap from dividing by zero on
    // very flat pictures.
    const int down = (int)std::lround((double)cells * height / width);
    return down < 1 ? 1 : down;
}
} // namespace

uint32_t TextureSeed(const char *name)
{
    uint32_t h = 2166136261u;
    // The cast makes characters above 127 hash alike whether `char` is signed or not.
    for (const char *p = name; *p; ++p)
        h = (h ^ (uint8_t)*p) * 16777619u;
    return h;
}

uint32_t TextureHash(uint32_t x, uint32_t y, uint32_t seed)
{
    uint32_t h = seed ^ (x * 0x8da6b343u) ^ (y * 0xd8163841u);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

float TextureHash01(uint32_t x, uint32_t y, uint32_t seed)
{
    // A float holds 24 bits exactly, so the result stays below 1; all 32 bits could round up to
    // it.
    return (float)(TextureHash(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

float PeriodicValueNoise(float u, float v, int periodX, int periodY, uint32_t seed)
{
    const float fu = std::floor(u), fv = std::floor(v);
    const int ix = (int)fu, iy = (int)fv;
    const float tx = Fade(u - fu), ty = Fade(v - fv);
    const uint32_t x0 = Wrap(ix, periodX), x1 = Wrap(ix + 1, periodX);
    const uint32_t y0 = Wrap(iy, periodY), y1 = Wrap(iy + 1, periodY);
    const float a = TextureHash01(x0, y0, seed), b = TextureHash01(x1, y0, seed);
    const float c = TextureHash01(x0, y1, seed), d = TextureHash01(x1, y1, seed);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float PeriodicFbm(float x, float y, int width, int height, int cells, int octaves, uint32_t seed)
{
    float sum = 0.0f, weight = 0.0f, amplitude = 1.0f;
    for (int o = 0; o < octaves; ++o) {
        // Doubling whole cell counts keeps every octave periodic over the picture.
        const int across = cells << o;
        const int down = CellsDown(across, width, height);
        const float u = (x + 0.5f) * across / width, v = (y + 0.5f) * down / height;
        sum += amplitude * PeriodicValueNoise(u, v, across, down, seed + 0x9e3779b9u * (uint32_t)o);
        weight += amplitude;
        amplitude *= 0.5f;
    }
    // Dividing by the summed amplitudes (1.75 for three octaves) keeps the range at 0 to 1;
    // `octaves` must be at least 1.
    return sum / weight;
}

SWorley PeriodicWorley(float x, float y, int width, int height, int cells, uint32_t seed)
{
    const int down = CellsDown(cells, width, height);
    const float u = (x + 0.5f) * cells / width, v = (y + 0.5f) * down / height;
    const int cu = (int)std::floor(u), cv = (int)std::floor(v);
    SWorley w{1e9f, 1e9f, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const uint32_t hx = Wrap(cu + dx, cells), hy = Wrap(cv + dy, down);
            // The hash uses the wrapped cell but the position uses the unwrapped one, so a point
            // across the seam lies at its short distance.
            const float px = cu + dx + TextureHash01(hx, hy, seed);
            const float py = cv + dy + TextureHash01(hx, hy, seed ^ 0x5bd1e995u);
            const float d = std::sqrt((px - u) * (px - u) + (py - v) * (py - v));
            if (d < w.f1) {
                // The former nearest point becomes the second nearest, which keeps f1 no larger
                // than f2.
                w.f2 = w.f1;
                w.f1 = d;
                w.id = TextureHash(hx, hy, seed + 1u);
            } else if (d < w.f2)
                w.f2 = d;
        }
    return w;
}

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

float SmoothStep(float edge0, float edge1, float v)
{
    // The edges must differ. With edge0 above edge1 the curve falls instead of rising.
    const float t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}
