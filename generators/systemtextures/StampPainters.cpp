// Stamps and sheets: bokeh apertures, brush tips, watercolour blots, grain
// clumps and bubble rims on black, the snow atlas, the moon and the theme
// sheets. Stamps keep a black border, so a kernel that scales or rotates
// them never drags an edge along.
#include "generators/systemtextures/PainterKit.h"

#include <cmath>

namespace
{
constexpr float kStampPi = 3.14159265f;

// Centre-relative polar position of pixel (x, y) in a size x size stamp,
// radius in units of the half size.
void Polar(int x, int y, int size, float &r, float &angle)
{
    const float h = size * 0.5f;
    const float dx = (x + 0.5f - h) / h, dy = (y + 0.5f - h) / h;
    r = std::sqrt(dx * dx + dy * dy);
    angle = std::atan2(dy, dx);
}

// Radius of a regular polygon with `sides` at `angle`, 1 at the corners.
float PolygonRadius(float angle, int sides, float turn)
{
    const float sector = 2.0f * kStampPi / sides;
    float a = std::fmod(angle - turn + 20.0f * kStampPi, sector) - sector * 0.5f;
    return std::cos(sector * 0.5f) / std::cos(a);
}

// A soft-edged filled shape of radius `edge` (at this angle): 1 inside,
// falling to 0 over `soft`.
float Filled(float r, float edge, float soft) { return 1.0f - SmoothStep(edge - soft, edge, r); }

// A five- or six-armed flake of the snow atlas, radius `radius` pixels,
// centred in its 64 x 64 cell.
float Flake(int lx, int ly, int column, float radius, uint32_t seed)
{
    const float dx = lx + 0.5f - 32.0f, dy = ly + 0.5f - 32.0f;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r > radius)
        return 0.0f;
    const int arms = 6;
    const float angle = std::atan2(dy, dx) + column * 0.2f;
    const float sector = 2.0f * kStampPi / arms;
    const float a = std::fabs(std::fmod(angle + 20.0f * kStampPi, sector) - sector * 0.5f);
    const float arm = std::fabs(std::sin(a)) * r; // distance to the nearest arm
    const float width = 0.6f + radius * (0.05f + 0.02f * (column % 4));
    float v = 1.0f - SmoothStep(width * 0.5f, width, arm);
    // Side branches on even columns, a solid core on the others.
    if (column % 2 == 0) {
        const float branch = std::fabs(std::fmod(r + 0.3f * radius, radius * 0.35f) - radius * 0.17f);
        v = std::fmax(v, (1.0f - SmoothStep(0.5f, 1.2f, branch)) * (arm < r * 0.5f ? 0.8f : 0.0f));
    } else
        v = std::fmax(v, 1.0f - SmoothStep(radius * 0.15f, radius * 0.3f, r));
    const float grain = 0.85f + 0.15f * TextureHash01(lx, ly, seed + column);
    return v * grain * (1.0f - SmoothStep(radius - 1.0f, radius, r));
}
} // namespace

void PaintBubble(const STexContext &c, int y, float *rgb)
{
    // A thin bright rim with a highlight; black inside and outside.
    const float rim = 0.82f + 0.02f * c.index, thick = 0.04f + 0.012f * c.index;
    for (int x = 0; x < c.width; ++x) {
        float r, angle;
        Polar(x, y, c.width, r, angle);
        const float ring = std::exp(-((r - rim) * (r - rim)) / (thick * thick));
        const float light = 0.55f + 0.45f * std::cos(angle + 2.3f + 0.3f * c.index);
        float v = ring * light;
        const float hx = std::cos(-2.3f) * rim * 0.6f, hy = std::sin(-2.3f) * rim * 0.6f;
        const float dx = (x + 0.5f - c.width * 0.5f) / (c.width * 0.5f) - hx;
        const float dy = (y + 0.5f - c.width * 0.5f) / (c.width * 0.5f) - hy;
        v += 0.7f * std::exp(-(dx * dx + dy * dy) / 0.006f);
        SetGrey(rgb, x, r > 0.97f ? 0.0f : v);
    }
}

void PaintApertureBokeh(const STexContext &c, int y, float *rgb)
{
    // Apertures of five to nine blades, brighter at the rim, some with
    // onion rings, radius 0.8 of the half size.
    const int sides = 5 + c.index % 5;
    const float turn = c.index * 0.37f;
    const float rounded = (c.index / 5) % 2 ? 0.5f : 0.0f;
    for (int x = 0; x < c.width; ++x) {
        float r, angle;
        Polar(x, y, c.width, r, angle);
        const float edge = 0.8f * ((1.0f - rounded) * PolygonRadius(angle, sides, turn) + rounded);
        const float inside = Filled(r, edge, 0.06f);
        const float rimLight = 0.6f + 0.4f * SmoothStep(edge * 0.6f, edge, r);
        const float onion = c.index % 3 == 2 ? 0.9f + 0.1f * std::cos(r * 40.0f) : 1.0f;
        SetGrey(rgb, x, inside * rimLight * onion);
    }
}

void PaintLightBokeh(const STexContext &c, int y, float *rgb)
{
    // Discs, rings, hearts and stars.
    const int shape = c.index % 4;
    for (int x = 0; x < c.width; ++x) {
        float r, angle;
        Polar(x, y, c.width, r, angle);
        float v = 0.0f;
        const float size = 0.6f + 0.02f * (c.index / 4);
        switch (shape) {
        case 0:
            v = Filled(r, size, 0.08f);
            break;
        case 1:
            v = Filled(r, size, 0.05f) * (0.35f + 0.65f * SmoothStep(size * 0.7f, size * 0.95f, r));
            break;
        case 2: { // heart: a cardioid pointing down
            const float a = angle + kStampPi * 0.5f;
            const float edge = size * 0.55f * (1.0f - std::sin(a)) + size * 0.2f;
            v = Filled(r, edge > 0.78f ? 0.78f : edge, 0.06f);
            break;
        }
        default: {
            const float edge = size * (0.55f + 0.45f * std::pow(std::fabs(std::cos(2.5f * angle)), 3.0f));
            v = Filled(r, edge, 0.06f);
        }
        }
        SetGrey(rgb, x, v);
    }
}

void PaintBrushTip(const STexContext &c, int y, float *rgb)
{
    // Bristle dots inside an ellipse, denser towards the middle.
    const float stretch = 1.0f + 0.05f * (c.index % 8), turn = c.index * 0.4f;
    const int bristles = 20 + 4 * (c.index % 8);
    for (int x = 0; x < c.width; ++x) {
        float v = 0.0f;
        for (int k = 0; k < bristles; ++k) {
            const float a = TextureHash01(k, 1, c.seed) * 2.0f * kStampPi;
            const float d = std::sqrt(TextureHash01(k, 2, c.seed)) * 0.7f;
            const float bx = std::cos(a) * d * stretch, by = std::sin(a) * d / stretch;
            const float rx = bx * std::cos(turn) - by * std::sin(turn), ry = bx * std::sin(turn) + by * std::cos(turn);
            const float px = 32.0f + rx * 26.0f, py = 32.0f + ry * 26.0f;
            const float dist2 = (x + 0.5f - px) * (x + 0.5f - px) + (y + 0.5f - py) * (y + 0.5f - py);
            v = std::fmax(v, (0.6f + 0.4f * TextureHash01(k, 3, c.seed)) * std::exp(-dist2 / 4.0f));
        }
        float r, angle;
        Polar(x, y, c.width, r, angle);
        SetGrey(rgb, x, r > 0.9f ? 0.0f : v);
    }
}

void PaintWatercolour(const STexContext &c, int y, float *rgb)
{
    // A blot whose edge wanders with the angle and carries the pigment.
    for (int x = 0; x < c.width; ++x) {
        float r, angle;
        Polar(x, y, c.width, r, angle);
        const float u = (angle + kStampPi) / (2.0f * kStampPi) * 12.0f;
        const float edge = 0.55f + 0.25f * PeriodicValueNoise(u, 0.5f, 12, 1, c.seed) +
                           0.08f * PeriodicValueNoise(u * 4.0f, 0.5f, 48, 1, c.seed + 1u);
        const float inside = Filled(r, edge > 0.88f ? 0.88f : edge, 0.03f);
        const float pigment = 0.45f + 0.35f * SmoothStep(edge * 0.7f, edge, r) +
                              0.2f * PeriodicFbm(x, y, c.width, c.height, 8, 3, c.seed + 2u);
        SetGrey(rgb, x, inside * pigment);
    }
}

void PaintGrainClump(const STexContext &c, int y, float *rgb)
{
    // Clusters of silver grains in a round patch.
    const int grains = 12 + 4 * c.index;
    for (int x = 0; x < c.width; ++x) {
        float v = 0.0f;
        for (int k = 0; k < grains; ++k) {
            const float a = TextureHash01(k, 4, c.seed) * 2.0f * kStampPi;
            const float d = std::sqrt(TextureHash01(k, 5, c.seed)) * 22.0f;
            const float gx = 32.0f + std::cos(a) * d, gy = 32.0f + std::sin(a) * d;
            const float size = 1.0f + 2.5f * TextureHash01(k, 6, c.seed);
            const float dist = std::hypot(x + 0.5f - gx, y + 0.5f - gy);
            v = std::fmax(v, 1.0f - SmoothStep(size * 0.6f, size, dist));
        }
        SetGrey(rgb, x, v);
    }
}

void PaintSnowAtlas(const STexContext &c, int y, float *rgb)
{
    // Columns 0..7 of 64 pixels: eight flakes; rows of 64: ten size classes
    // t, each flake inside the margin 3t that the snow kernel skips. The
    // column at 512 holds ten soft masks that the kernel multiplies in.
    const int t = y / 64, ly = y % 64;
    const int margin = 3 * t < 31 ? 3 * t : 31;
    const float radius = 31.0f - margin;
    for (int x = 0; x < c.width; ++x) {
        const int column = x / 64, lx = x % 64;
        float v;
        if (column < 8)
            v = Flake(lx, ly, column, radius, c.seed);
        else {
            const float dx = lx + 0.5f - 32.0f, dy = ly + 0.5f - 32.0f;
            const float r = std::sqrt(dx * dx + dy * dy) / 31.0f;
            const float falloff = 1.0f - SmoothStep(0.2f + 0.07f * t, 1.0f, r);
            v = falloff * (0.8f + 0.2f * PeriodicFbm(x, y, c.width, c.height, 32, 2, c.seed));
        }
        SetGrey(rgb, x, v);
    }
}

void PaintMoon(const STexContext &c, int y, float *rgb)
{
    // A full moon with seas and craters, darker towards the limb, on black.
    for (int x = 0; x < c.width; ++x) {
        const float dx = (x + 0.5f) / c.width - 0.5f, dy = (y + 0.5f) / c.height - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy) / 0.45f;
        if (r >= 1.0f)
            continue;
        const float seas = SmoothStep(0.45f, 0.6f, PeriodicFbm(x, y, c.width, c.height, 3, 4, c.seed));
        float crater = 0.0f;
        const SWorley w = PeriodicWorley(x, y, c.width, c.height, 14, c.seed + 1u);
        const float size = 0.15f + 0.25f * (w.id % 100) / 100.0f;
        if (w.f1 < size)
            crater = w.f1 > size * 0.8f ? 0.15f : -0.08f;
        const float limb = std::sqrt(1.0f - r * r);
        const float v = (0.78f - 0.25f * seas + crater +
                         0.08f * PeriodicFbm(x, y, c.width, c.height, 40, 3, c.seed + 2u)) *
                        (0.55f + 0.45f * limb);
        SetGrey(rgb, x, v * (1.0f - SmoothStep(0.985f, 1.0f, r)));
    }
}

void PaintThemeSheet(const STexContext &c, int y, float *rgb)
{
    // 6 x 6 cells of 64 pixels, each a motif: a coloured shape on a tinted
    // ground, the theme choosing the hues.
    const int cy = y / 64, ly = y % 64;
    for (int x = 0; x < c.width; ++x) {
        const int cx = x / 64, lx = x % 64;
        const uint32_t h = TextureHash(cx, cy, c.seed);
        const float hue = (c.index * 90 + (h % 80)) / 360.0f * 2.0f * kStampPi;
        const float ground = 0.2f + 0.6f * ((h >> 8) % 100) / 100.0f;
        float r, angle;
        Polar(lx, ly, 64, r, angle);
        const int shape = (h >> 16) % 4;
        float inside;
        if (shape == 0)
            inside = Filled(r, 0.7f, 0.05f);
        else if (shape == 1)
            inside = Filled(r, 0.75f * PolygonRadius(angle, 3 + (h >> 20) % 4, 0.3f), 0.05f);
        else if (shape == 2)
            inside = (std::abs(lx - 32) < 22 && std::abs(ly - 32) < 12) ? 1.0f : 0.0f;
        else
            inside = 0.5f + 0.5f * std::sin(lx * 0.3f + ly * 0.2f * ((h >> 20) % 3));
        const float shapeValue = 1.0f - ground * 0.8f;
        const float v = ground + (shapeValue - ground) * inside;
        for (int k = 0; k < 3; ++k)
            rgb[3 * x + k] = Clamp01(v * (0.75f + 0.25f * std::cos(hue + k * 2.094f)));
    }
}
