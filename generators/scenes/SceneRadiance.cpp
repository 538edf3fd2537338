/*
 * Computes a procedural landscape from closed formulas, so the same coordinates give the same
 * colour and nothing is kept between calls. MakeTestScene asks ScenePixel for each pixel; that
 * samples SceneRadiance, compresses each sample with DevelopScene and averages the results.
 * SceneRadiance decides between sky, ridges, lake and shore from y, and gets the lake by calling
 * itself at the mirrored point.
 */
#include "generators/scenes/SceneRadiance.h"

#include <algorithm>
#include <cmath>

namespace
{
// Both the end of the sky gradient and the mirror axis of the lake, so moving it shifts both.
constexpr float kHorizon = 0.58f;
constexpr float kSunX = 0.68f, kSunY = 0.46f;

SSceneRgb Mix(const SSceneRgb &a, const SSceneRgb &b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Smaller y is higher in the picture, so the waves are subtracted from the base to raise peaks.
float Ridge(float x, float base, float a1, float f1, float a2, float f2)
{
    return base - a1 * std::sin(x * f1 + 0.7f) - a2 * std::sin(x * f2 + 2.1f) * std::sin(x * 3.3f);
}

SSceneRgb SkyAt(float x, float y)
{
    const float t = std::clamp(y / kHorizon, 0.0f, 1.0f);
    SSceneRgb sky = Mix({0.10f, 0.22f, 0.55f}, {1.6f, 0.95f, 0.45f}, t * t);
    // One x unit spans 1.5 y units; scaling x keeps the sun round.
    const float d = std::hypot((x - kSunX) * 1.5f, y - kSunY);
    const float glow = 2.5f * std::exp(-d * 9.0f);
    sky = {sky.r + glow, sky.g + glow * 0.75f, sky.b + glow * 0.35f};
    if (d < 0.035f)
        sky = {40.0f, 34.0f, 24.0f};
    // Two soft cloud bands lit from below.
    const float band = std::exp(-std::pow((y - 0.22f - 0.03f * std::sin(x * 9.0f)) * 22.0f, 2.0f)) *
                       (0.5f + 0.5f * std::sin(x * 17.0f));
    return Mix(sky, {1.2f, 0.55f, 0.45f}, band * 0.6f);
}
} // namespace

SSceneRgb SceneRadiance(float x, float y)
{
    const float far = Ridge(x, 0.50f, 0.05f, 5.0f, 0.03f, 13.0f);
    const float near = Ridge(x, 0.56f, 0.04f, 3.1f, 0.05f, 7.0f);
    if (y < kHorizon)
    {
        // The near ridge is tested first because it hides the far one.
        if (y > near)
            return {0.05f, 0.06f, 0.05f};
        if (y > far)
            return {0.16f, 0.15f, 0.22f};
        return SkyAt(x, y);
    }
    // The lake mirrors the sky, darker and rippled; a dark shore in front.
    const float shore = 0.90f + 0.03f * std::sin(x * 6.0f);
    if (y > shore)
        return {0.03f + 0.005f * std::sin(x * 40.0f), 0.05f, 0.025f};
    const float ripple = 0.004f * std::sin(y * 260.0f + x * 30.0f);
    // Reflects y about the horizon: 0.70 looks up 0.46, the sun's height. Just below the horizon
    // the ripple can push the result back into the lake, which then mirrors and darkens once more.
    const float mirrored = 2.0f * kHorizon - y + ripple;
    SSceneRgb water = SceneRadiance(x + ripple, std::max(0.0f, mirrored));
    return {water.r * 0.55f, water.g * 0.6f, water.b * 0.7f};
}

float SceneLuma(const SSceneRgb &c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

float SceneGamma(float v) { return std::pow(std::clamp(v, 0.0f, 1.0f), 1.0f / 2.2f); }

SSceneRgb DevelopScene(const SSceneRgb &radiance)
{
    // One factor for all three channels keeps their ratios until SceneGamma clips. A grey of 1
    // becomes 0.65 before gamma; greys above about 3.3 reach white.
    const float k = 1.0f / (1.0f + SceneLuma(radiance));
    const SSceneRgb c = {radiance.r * k * 1.3f, radiance.g * k * 1.3f, radiance.b * k * 1.3f};
    return {SceneGamma(c.r), SceneGamma(c.g), SceneGamma(c.b)};
}

SSceneRgb ScenePixel(int column, int row, int width, int height, float x0)
{
    const float unit = 1.5f * (float)height; // pixels per x unit
    SSceneRgb sum{0, 0, 0};
    for (int s = 0; s < 4; ++s)
    {
        // The low bit of s picks the column half and the high bit the row half, at offsets 0.25
        // and 0.75.
        const float x = x0 + (column + 0.25f + 0.5f * (s & 1)) / unit;
        const float y = (row + 0.25f + 0.5f * (s >> 1)) / (float)height;
        // Developing before averaging limits each sample to 1, so the sun cannot swamp its edge
        // pixels.
        const SSceneRgb c = DevelopScene(SceneRadiance(x, y));
        sum = {sum.r + c.r / 4, sum.g + c.g / 4, sum.b + c.b / 4};
    }
    return sum;
}

std::vector<uint16_t> MakeTestScene(int width, int height)
{
    static const SSceneRgb kPatches[] = {
        {0.85f, 0.12f, 0.10f}, {0.90f, 0.82f, 0.10f}, {0.15f, 0.70f, 0.20f}, {0.55f, 0.15f, 0.75f}};
    std::vector<uint16_t> pixels((size_t)width * height * 3);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
        {
            SSceneRgb c = ScenePixel(column, row, width, height);
            // The patches sit on the shore line, a quarter of the width each.
            const float v = (row + 0.5f) / (float)height;
            const int patch = std::min(3, column * 4 / std::max(1, width));
            // Position within the patch's own quarter, 0 to 1: at width 400, column 150 gives
            // patch 1 and u 0.505.
            const float u = (column + 0.5f) * 4.0f / (float)width - (float)patch;
            if (v > 0.72f && v < 0.86f && u > 0.2f && u < 0.8f)
            {
                // A soft ramp across the patch keeps some texture in it.
                const float shade = 0.7f + 0.3f * u;
                // Replaces the developed colour, so patch values are display values and skip the
                // gamma.
                c = {kPatches[patch].r * shade, kPatches[patch].g * shade, kPatches[patch].b * shade};
            }
            uint16_t *out = pixels.data() + ((size_t)row * width + column) * 3;
            out[0] = (uint16_t)std::lround(std::clamp(c.r, 0.0f, 1.0f) * 65535.0f);
            out[1] = (uint16_t)std::lround(std::clamp(c.g, 0.0f, 1.0f) * 65535.0f);
            out[2] = (uint16_t)std::lround(std::clamp(c.b, 0.0f, 1.0f) * 65535.0f);
        }
    return pixels;
}
