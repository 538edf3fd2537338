// Light and pictures: soft colour light, tone gradients, vignettes, double
// exposure scenes, film frames, projection surfaces, flags, dark motifs on
// white and the light shapes on black (glows, borders, leaks, fireworks,
// spots, windows, lasers), and the colour-scheme palettes.
#include "generators/colourschemes/ColourSchemePictures.h"
#include "generators/systemtextures/PainterKit.h"

#include <cmath>

namespace
{
constexpr float kPi = 3.14159265f;

// A colour of hue `hue` (turns), saturation s, value v.
void Hue(float hue, float s, float v, float *out)
{
    for (int k = 0; k < 3; ++k) {
        const float c = 0.5f + 0.5f * std::cos(2.0f * kPi * (hue - k / 3.0f));
        out[k] = v * (1.0f - s + s * c);
    }
}

// Position in [-1, 1] with the aspect kept (y scaled by height / width).
void Centred(const STexContext &c, int x, int y, float &u, float &v)
{
    u = (2.0f * x + 1.0f) / c.width - 1.0f;
    v = ((2.0f * y + 1.0f) / c.height - 1.0f) * c.height / c.width;
}

float Gauss(float d2, float sigma) { return std::exp(-d2 / (2.0f * sigma * sigma)); }

// Distance from (u, v) to the segment a..b.
float SegmentDistance(float u, float v, float ax, float ay, float bx, float by)
{
    const float ex = bx - ax, ey = by - ay;
    float t = ((u - ax) * ex + (v - ay) * ey) / (ex * ex + ey * ey);
    t = Clamp01(t);
    return std::hypot(u - ax - t * ex, v - ay - t * ey);
}

// Dark silhouette shapes: 1 inside one of `count` (at most 8) shapes,
// anti-aliased.
float Silhouettes(const STexContext &c, float u, float v, int count, uint32_t seed)
{
    float inside = 0.0f;
    for (int k = 0; k < count && k < 8; ++k) {
        const float cx = -0.8f + 1.6f * TextureHash01(k, 1, seed + c.index);
        const float size = 0.08f + 0.2f * TextureHash01(k, 3, seed + c.index);
        if (std::fabs(u - cx) > size)
            continue;
        const float cy = (-0.8f + 1.6f * TextureHash01(k, 2, seed + c.index)) * c.height / c.width;
        const float dx = u - cx, dy = v - cy;
        const float r = std::hypot(dx, dy);
        if (r > size)
            continue;
        const uint32_t h = TextureHash(k, c.index, seed);
        const float angle = std::atan2(dy, dx);
        float edge;
        switch (h % 4) {
        case 0: // star
            edge = size * (0.5f + 0.5f * std::pow(std::fabs(std::cos(2.5f * angle)), 2.0f));
            break;
        case 1: // leaf
            edge = size * std::fabs(std::sin(angle + (h >> 8) % 6));
            break;
        case 2: // flower of petals
            edge = size * (0.6f + 0.4f * std::cos(((h >> 4) % 4 + 4) * angle));
            break;
        default:
            edge = size;
        }
        inside = std::fmax(inside, 1.0f - SmoothStep(edge - 0.006f, edge, r));
    }
    return inside;
}
} // namespace

void PaintColourLight(const STexContext &c, int y, float *rgb)
{
    // Soft coloured blobs that wrap around the picture's edges.
    for (int x = 0; x < c.width; ++x) {
        float sum[3] = {0.0f, 0.0f, 0.0f};
        for (int k = 0; k < 5; ++k) {
            const float cx = TextureHash01(k, 1, c.seed) * c.width, cy = TextureHash01(k, 2, c.seed) * c.height;
            float dx = std::fabs(x - cx), dy = std::fabs(y - cy);
            dx = std::fmin(dx, c.width - dx);
            dy = std::fmin(dy, c.height - dy);
            const float g = Gauss(dx * dx + dy * dy, c.width * (0.08f + 0.1f * TextureHash01(k, 3, c.seed)));
            float colour[3];
            Hue(TextureHash01(k, 4, c.seed), 0.8f, 1.0f, colour);
            for (int ch = 0; ch < 3; ++ch)
                sum[ch] += g * colour[ch];
        }
        for (int ch = 0; ch < 3; ++ch)
            rgb[3 * x + ch] = 1.0f - std::exp(-1.5f * sum[ch]);
    }
}

void PaintToneGradient(const STexContext &c, int y, float *rgb)
{
    // Two tones blended along a direction that turns with the number.
    const float angle = c.index * 0.6f;
    float a[3], b[3];
    Hue(TextureHash01(1, 1, c.seed), 0.6f, 0.25f, a);
    Hue(TextureHash01(2, 2, c.seed), 0.5f, 0.95f, b);
    for (int x = 0; x < c.width; ++x) {
        float u, v;
        Centred(c, x, y, u, v);
        const float t = Clamp01(0.5f + 0.5f * (u * std::cos(angle) + v * std::sin(angle)) / 1.4142f);
        for (int ch = 0; ch < 3; ++ch)
            rgb[3 * x + ch] = a[ch] + (b[ch] - a[ch]) * t;
    }
}

void PaintVignette(const STexContext &c, int y, float *rgb)
{
    // Bright centre falling off towards the edges: round, oval or rounded
    // square, softer or harder with the number.
    const float power = 2.0f + (c.index % 7) * 1.5f;
    const float squash = 1.0f + 0.15f * ((c.index / 7) % 3);
    for (int x = 0; x < c.width; ++x) {
        float u, v;
        Centred(c, x, y, u, v);
        const float d = std::pow(std::pow(std::fabs(u), power) + std::pow(std::fabs(v * squash), power), 1.0f / power);
        SetGrey(rgb, x, 1.0f - SmoothStep(0.3f + 0.03f * (c.index % 7), 1.15f, d));
    }
}

void PaintDoubleScene(const STexContext &c, int y, float *rgb)
{
    // A sky over a ridge of hills or a skyline.
    const float sky = (float)y / c.height;
    float top[3], low[3];
    Hue(TextureHash01(1, 7, c.seed), 0.5f, 0.95f, top);
    Hue(TextureHash01(2, 7, c.seed), 0.4f, 0.6f, low);
    const bool city = c.index % 2 == 1;
    for (int x = 0; x < c.width; ++x) {
        float ridge;
        if (city) {
            const int block = x / 48;
            ridge = 0.45f + 0.35f * TextureHash01(block, 3, c.seed);
        } else
            ridge = 0.4f + 0.35f * PeriodicFbm(x, 0.0f, c.width, 1, 3, 4, c.seed);
        const bool ground = sky > ridge;
        for (int ch = 0; ch < 3; ++ch)
            rgb[3 * x + ch] = ground ? 0.08f + 0.1f * PeriodicFbm(x, y, c.width, c.height, 32, 2, c.seed)
                                     : top[ch] + (low[ch] - top[ch]) * sky;
    }
}

void PaintFilmFrame(const STexContext &c, int y, float *rgb)
{
    // White where the picture shows through, black film with rounded
    // corners, sprocket holes and worn edges around it.
    const float inset = 0.05f + 0.01f * (c.index % 5);
    const float round = 0.02f + 0.01f * (c.index % 4);
    const bool holes = c.index % 3 != 0;
    for (int x = 0; x < c.width; ++x) {
        const float u = (x + 0.5f) / c.width, v = (y + 0.5f) / c.height;
        const float dx = std::fmax(std::fabs(u - 0.5f) - (0.5f - inset - round), 0.0f);
        const float dy = std::fmax(std::fabs(v - 0.5f) - (0.5f - inset * (holes ? 2.0f : 1.0f) - round), 0.0f);
        float outside = std::hypot(dx, dy) - round;
        // Worn edges: only pixels near the edge need the noise.
        if (std::fabs(outside) < 0.01f)
            outside += 0.01f * (PeriodicFbm(x, y, c.width, c.height, 24, 3, c.seed) - 0.5f);
        float value = 1.0f - SmoothStep(-0.002f, 0.002f, outside);
        if (holes && std::fabs(v - 0.5f) > 0.5f - inset * 1.6f) {
            const float pitch = 1.0f / 24.0f;
            const float hx = std::fabs(std::fmod(u, pitch) - pitch * 0.5f);
            const float hy = std::fabs(std::fabs(v - 0.5f) - (0.5f - inset * 0.8f));
            if (hx < pitch * 0.25f && hy < inset * 0.35f)
                value = 0.9f;
        }
        SetGrey(rgb, x, value);
    }
}

void PaintProjection(const STexContext &c, int y, float *rgb)
{
    // A surface for the projection: red its brightness (a wall, curtain or
    // room), green its depth (deep towards a vanishing point).
    for (int x = 0; x < c.width; ++x) {
        float u, v;
        Centred(c, x, y, u, v);
        const float depth = 1.0f - Clamp01(std::fmax(std::fabs(u), std::fabs(v)) * (1.0f + 0.1f * c.index));
        float light = 0.55f + 0.35f * PeriodicFbm(x, y, c.width, c.height, 6, 5, c.seed);
        if (c.index % 2 == 1) // folds of a curtain
            light *= 0.75f + 0.25f * std::cos(u * (8.0f + 2.0f * c.index) * kPi);
        rgb[3 * x] = light;
        rgb[3 * x + 1] = depth;
        rgb[3 * x + 2] = light * 0.9f;
    }
}

void PaintFlag(const STexContext &c, int y, float *rgb)
{
    // Stripes, crosses, diagonals and cantons in two to three colours.
    float colours[3][3];
    for (int k = 0; k < 3; ++k)
        Hue(TextureHash01(k, 9, c.seed), k == 1 ? 0.0f : 0.85f, k == 1 ? 1.0f : 0.75f, colours[k]);
    const int layout = c.index % 6;
    for (int x = 0; x < c.width; ++x) {
        const float u = (x + 0.5f) / c.width, v = (y + 0.5f) / c.height;
        int pick;
        switch (layout) {
        case 0:
            pick = (int)(v * 3.0f);
            break;
        case 1:
            pick = (int)(u * 3.0f);
            break;
        case 2: // cross off the middle
            pick = (std::fabs(u - 0.37f) < 0.07f || std::fabs(v - 0.5f) < 0.09f) ? 2 : 0;
            break;
        case 3:
            pick = v > u * c.height / c.width * 0.75f + 0.1f ? 0 : 1;
            pick = std::fabs(v - u) < 0.06f ? 2 : pick;
            break;
        case 4: // canton over stripes
            pick = (u < 0.4f && v < 0.5f) ? 2 : ((int)(v * 8.0f) & 1);
            break;
        default: // disc on a field
            pick = std::hypot((u - 0.5f) * c.width / c.height, v - 0.5f) < 0.25f ? 2 : 0;
        }
        const float cloth = 0.92f + 0.08f * PeriodicValueNoise(u * 8.0f, v * 6.0f, 8, 6, c.seed);
        for (int ch = 0; ch < 3; ++ch)
            rgb[3 * x + ch] = colours[pick > 2 ? 2 : pick][ch] * cloth;
    }
}

void PaintMotif(const STexContext &c, int y, float *rgb)
{
    // Dark shapes on white.
    const int count = 3 + c.index % 6;
    for (int x = 0; x < c.width; ++x) {
        float u, v;
        Centred(c, x, y, u, v);
        SetGrey(rgb, x, 1.0f - 0.9f * Silhouettes(c, u, v, count, c.seed));
    }
}

void PaintGlow(const STexContext &c, int y, float *rgb)
{
    // A glow: a bright core with a halo and, on some, rays.
    const int rays = (c.index % 4) * 4;
    float tint[3];
    Hue(TextureHash01(3, 3, c.seed), 0.3f * (c.index % 3), 1.0f, tint);
    for (int x = 0; x < c.width; ++x) {
        float u, v;
        Centred(c, x, y, u, v);
        const float r = std::hypot(u, v);
        float value = Gauss(r * r, 0.05f + 0.01f * (c.index % 6)) + 0.4f * Gauss(r * r, 0.3f);
        if (rays > 0)
            value += 0.3f * std::pow(std::fabs(std::cos(rays * 0.5f * std::atan2(v, u))), 30.0f) * Gauss(r * r, 0.4f);
        for (int ch = 0; ch < 3; ++ch)
            rgb[3 * x + ch] = value * tint[ch];
    }
}

void PaintBorderLight(const STexContext &c, int y, float *rgb)
{
    // Light along the picture's edges, black in the middle.
    const float width = 0.05f + 0.02f * (c.index % 6);
    for (int x = 0; x < c.width; ++x) {
        const float u = (x + 0.5f) / c.width, v = (y + 0.5f) / c.height;
        float d = std::fmin(std::fmin(u, 1.0f - u), std::fmin(v, 1.0f - v));
        if (c.index % 2 == 1) // only the top and bottom
            d = std::fmin(v, 1.0f - v);
        const float flicker = 0.8f + 0.2f * PeriodicValueNoise(u * 8.0f, v * 8.0f, 8, 8, c.seed);
        SetGrey(rgb, x, std::exp(-d / width) * flicker);
    }
}

void PaintLightLeak(const STexContext &c, int y, float *rgb)
{
    // Warm streaks leaking in from one side.
    float tint[3];
    Hue(0.02f + 0.1f * TextureHash01(1, 1, c.seed), 0.7f, 1.0f, tint);
    const int side = c.index % 4;
    for (int x = 0; x < c.width; ++x) {
        const float u = (x + 0.5f) / c.width, v = (y + 0.5f) / c.height;
        const float along = side < 2 ? v : u, across = side == 0 ? u : side == 1 ? 1.0f - u : side == 2 ? v : 1.0f - v;
        const float band = PeriodicFbm(along * c.width, 0.0f, c.width, 1, 4, 3, c.seed);
        const float value = std::exp(-across / (0.1f + 0.3f * band)) * (0.4f + 0.6f * band);
        for (int ch = 0; ch < 3; ++ch)
            rgb[3 * x + ch] = value * tint[ch];
    }
}

void PaintFirework(const STexContext &c, int y, float *rgb)
{
    // Bursts of streaks from a centre, fading outwards.
    float tint[3];
    Hue(TextureHash01(2, 2, c.seed), 0.7f, 1.0f, tint);
    const int streaks = 24 + 4 * (c.index % 6);
    for (int x = 0; x < c.width; ++x) {
        float u, v;
        Centred(c, x, y, u, v);
        const float r = std::hypot(u, v), angle = std::atan2(v, u);
        const int k = (int)std::floor((angle + kPi) / (2.0f * kPi) * streaks);
        const float centre = -kPi + (k + 0.5f) * 2.0f * kPi / streaks;
        const float length = 0.5f + 0.4f * TextureHash01(k, 5, c.seed);
        const float offset = std::fabs(angle - centre) * r;
        float value = (1.0f - SmoothStep(0.002f, 0.008f, offset)) * (r < length ? r / length : 0.0f);
        value += 0.3f * Gauss(r * r, 0.05f);
        for (int ch = 0; ch < 3; ++ch)
            rgb[3 * x + ch] = value * tint[ch];
    }
}

void PaintSpot(const STexContext &c, int y, float *rgb)
{
    // A spotlight: a disc or oval with a soft edge, sometimes off centre.
    const float ox = 0.3f * (TextureHash01(1, 6, c.seed) - 0.5f) * (c.index % 2);
    const float radius = 0.3f + 0.02f * (c.index % 12), soft = 0.05f + 0.03f * (c.index % 4);
    for (int x = 0; x < c.width; ++x) {
        float u, v;
        Centred(c, x, y, u, v);
        const float r = std::hypot((u - ox) * (1.0f + 0.3f * (c.index / 12)), v);
        SetGrey(rgb, x, 1.0f - SmoothStep(radius - soft, radius + soft, r));
    }
}

void PaintWindowLight(const STexContext &c, int y, float *rgb)
{
    // Light falling through window panes: a grid of soft bright rectangles,
    // slanted with the number.
    const int panes = 2 + c.index % 3;
    const float slant = 0.15f * (c.index % 5) - 0.3f;
    for (int x = 0; x < c.width; ++x) {
        float u, v;
        Centred(c, x, y, u, v);
        const float su = u - slant * v;
        float value = 0.0f;
        if (std::fabs(su) < 0.7f && std::fabs(v) < 0.7f) {
            const float pu = std::fabs(std::fmod((su + 0.7f) * panes / 1.4f, 1.0f) - 0.5f);
            const float pv = std::fabs(std::fmod((v + 0.7f) * panes / 1.4f, 1.0f) - 0.5f);
            value = (1.0f - SmoothStep(0.38f, 0.45f, pu)) * (1.0f - SmoothStep(0.38f, 0.45f, pv));
        }
        SetGrey(rgb, x, value * (1.0f - SmoothStep(0.6f, 0.8f, std::fmax(std::fabs(su), std::fabs(v)))));
    }
}

void PaintLaser(const STexContext &c, int y, float *rgb)
{
    // Thin bright beams fanning out from a point.
    float tint[3];
    Hue(TextureHash01(1, 8, c.seed), 0.9f, 1.0f, tint);
    const int beams = 3 + c.index % 6;
    for (int x = 0; x < c.width; ++x) {
        float u, v;
        Centred(c, x, y, u, v);
        float value = 0.0f;
        for (int k = 0; k < beams; ++k) {
            const float a = -0.5f * kPi + (k - (beams - 1) * 0.5f) * 0.25f;
            const float d = SegmentDistance(u, v, 0.0f, 0.9f, 1.8f * std::cos(a), 0.9f + 1.8f * std::sin(a));
            if (d < 0.12f)
                value += Gauss(d * d, 0.004f) + 0.3f * Gauss(d * d, 0.02f);
        }
        for (int ch = 0; ch < 3; ++ch)
            rgb[3 * x + ch] = value * tint[ch];
    }
}

void PaintHarmonic(const STexContext &c, int y, float *rgb)
{
    // The colour-scheme palette of the same number (drawn at the row's size).
    thread_local int cached = -1;
    thread_local std::vector<uint16_t> picture;
    if (cached != c.row->number) {
        picture = MakeColourSchemePicture(c.row->number);
        cached = c.row->number;
    }
    if (picture.size() != (size_t)c.width * c.height * 3)
        return;
    for (int i = 0; i < c.width * 3; ++i)
        rgb[i] = picture[(size_t)y * c.width * 3 + i] / 65535.0f;
}
