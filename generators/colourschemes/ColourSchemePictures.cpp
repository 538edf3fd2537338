// Colour-scheme pictures: a palette of three hues per picture, blended
// across the columns, darkened and brightened down the rows and rippled a
// little so that every channel has a spread of values.
#include "generators/colourschemes/ColourSchemePictures.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kPi = 3.14159265358979323846;

struct SPalette
{
    double hue[3];     // degrees
    double saturation; // 0..1
    double lift;       // brightness exponent: below 1 brightens, above 1 darkens
};

// Warm and cool looks, complementary pairs, earth tones, pastels and
// near-monochrome tints.
const SPalette kPalettes[kColourSchemeCount] = {
    {{20, 35, 50}, 0.75, 0.9},    {{200, 210, 190}, 0.65, 1.0},  {{100, 80, 120}, 0.6, 1.1},
    {{30, 200, 35}, 0.7, 1.0},    {{0, 340, 20}, 0.8, 1.0},      {{270, 290, 250}, 0.55, 1.1},
    {{45, 60, 30}, 0.5, 0.8},     {{180, 170, 195}, 0.5, 0.9},   {{15, 25, 40}, 0.45, 1.2},
    {{330, 200, 50}, 0.35, 0.7},  {{120, 300, 60}, 0.6, 1.0},    {{210, 30, 220}, 0.6, 1.0},
    {{35, 40, 45}, 0.25, 1.0},    {{220, 230, 210}, 0.2, 1.0},   {{60, 50, 70}, 0.85, 0.8},
    {{0, 120, 240}, 0.5, 1.0},    {{160, 140, 40}, 0.55, 1.1},   {{300, 320, 280}, 0.65, 0.9},
    {{25, 180, 25}, 0.4, 1.3},    {{50, 230, 50}, 0.5, 0.9},     {{10, 5, 15}, 0.9, 1.2},
    {{190, 200, 20}, 0.45, 1.0},  {{90, 110, 70}, 0.45, 1.2},    {{240, 260, 0}, 0.7, 1.1},
    {{40, 20, 200}, 0.3, 0.8},    {{150, 350, 200}, 0.4, 1.0},   {{55, 45, 35}, 0.6, 1.4},
    {{230, 250, 180}, 0.75, 1.3}, {{340, 20, 300}, 0.3, 0.75},   {{0, 60, 180}, 0.25, 1.0},
};

// HSV to RGB, hue in degrees, all others 0..1.
void hsvToRgb(double hue, double s, double v, double *rgb)
{
    const double h = std::fmod(hue, 360.0) / 60.0;
    const int sector = (int)h % 6;
    const double f = h - std::floor(h);
    const double p = v * (1.0 - s), q = v * (1.0 - s * f), t = v * (1.0 - s * (1.0 - f));
    const double table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    std::copy(table[sector], table[sector] + 3, rgb);
}

// The hue at column fraction u: the three palette hues with soft borders,
// going the short way round the circle.
double hueAt(const SPalette &palette, double u)
{
    const double position = u * 2.0;
    const int first = std::min(1, (int)position);
    double t = position - first;
    t = t * t * (3.0 - 2.0 * t);
    double a = palette.hue[first], b = palette.hue[first + 1];
    if (b - a > 180.0)
        a += 360.0;
    else if (a - b > 180.0)
        b += 360.0;
    return a + (b - a) * t;
}
} // namespace

std::vector<uint16_t> MakeColourSchemePicture(int number)
{
    if (number < 1 || number > kColourSchemeCount)
        return {};
    const SPalette &palette = kPalettes[number - 1];
    const int n = kColourSchemeSize;
    std::vector<uint16_t> pixels((size_t)n * n * 3);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double u = (x + 0.5) / n, v = (y + 0.5) / n;
            // A ripple keeps neighbouring pixels apart, so that no value
            // distribution collapses to a few steps.
            const double ripple = 0.06 * std::sin(2.0 * kPi * (3.0 * u + 2.0 * v) + number);
            const double value = std::clamp(std::pow(std::clamp(v + ripple, 0.0, 1.0), palette.lift) * 0.94 + 0.03,
                                            0.0, 1.0);
            const double saturation = std::clamp(palette.saturation * (1.0 - 0.4 * std::fabs(v - 0.5)), 0.0, 1.0);
            double rgb[3];
            hsvToRgb(hueAt(palette, u), saturation, value, rgb);
            uint16_t *out = &pixels[((size_t)y * n + x) * 3];
            for (int c = 0; c < 3; ++c)
                out[c] = (uint16_t)std::lround(std::clamp(rgb[c], 0.0, 1.0) * 65535.0);
        }
    return pixels;
}
