// Draws the pictures of the five tone-mapping style presets: the shared
// high-contrast scene (generators/scenes) developed five ways, so the
// buttons show what each style does rather than label it. 360 x 240 pixels
// each.
//   generate_tmstyle_pictures <output folder>
//   TMStyle01 natural, 02 vivid, 03 dramatic, 04 soft, 05 monochrome
#include "generators/scenes/SceneRadiance.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr int kWidth = 360;
constexpr int kHeight = 240;

using SRgb = SSceneRgb;

float Luma(const SRgb &c) { return SceneLuma(c); }

float Gamma(float v) { return SceneGamma(v); }

// An S-curve around mid grey; strength 0 leaves the value.
float Contrast(float v, float strength)
{
    const float s = v * v * (3.0f - 2.0f * v);
    return v + (s - v) * strength;
}

SRgb Saturate(const SRgb &c, float amount)
{
    const float l = Luma(c);
    return {l + (c.r - l) * amount, l + (c.g - l) * amount, l + (c.b - l) * amount};
}

SRgb Develop(const SRgb &radiance, int style, float x, float y)
{
    const float l = Luma(radiance);
    const float vignette = 1.0f - 0.35f * (std::pow(x - 0.5f, 2.0f) + std::pow(y - 0.5f, 2.0f)) * 2.0f;
    SRgb c;
    switch (style)
    {
    case 1: // natural: a global curve that keeps the sun's colour
    {
        const float k = 1.0f / (1.0f + l);
        c = {radiance.r * k * 1.3f, radiance.g * k * 1.3f, radiance.b * k * 1.3f};
        c = {Gamma(c.r), Gamma(c.g), Gamma(c.b)};
        break;
    }
    case 2: // vivid: stronger colour and a little more punch
    {
        const float k = 1.0f / (1.0f + 0.8f * l);
        c = Saturate({radiance.r * k * 1.4f, radiance.g * k * 1.4f, radiance.b * k * 1.4f}, 1.7f);
        c = {Contrast(Gamma(c.r), 0.3f), Contrast(Gamma(c.g), 0.3f), Contrast(Gamma(c.b), 0.3f)};
        break;
    }
    case 3: // dramatic: compressed highlights, deep mid-tone contrast, dark edges
    {
        const float k = 1.0f / (1.0f + 2.0f * l);
        const float edge = vignette * vignette;
        c = Saturate({radiance.r * k * 2.0f, radiance.g * k * 1.7f, radiance.b * k * 1.4f}, 1.3f);
        c = {std::pow(Gamma(c.r), 1.8f), std::pow(Gamma(c.g), 1.8f), std::pow(Gamma(c.b), 1.8f)};
        c = {Contrast(c.r, 1.0f) * edge, Contrast(c.g, 1.0f) * edge, Contrast(c.b, 1.0f) * edge};
        break;
    }
    case 4: // soft: lifted shadows, gentle contrast, warm
    {
        const float k = 1.0f / (1.0f + 0.5f * l);
        c = {radiance.r * k + 0.08f, radiance.g * k + 0.07f, radiance.b * k + 0.05f};
        c = {Gamma(c.r) * 0.85f + 0.12f, Gamma(c.g) * 0.85f + 0.10f, Gamma(c.b) * 0.82f + 0.08f};
        break;
    }
    default: // monochrome: black and white with a faint warm tone
    {
        const float v = Contrast(Gamma(l / (1.0f + l) * 1.5f), 0.6f) * vignette;
        c = {v * 1.04f, v, v * 0.92f};
        break;
    }
    }
    return c;
}

QImage Picture(int style)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int row = 0; row < kHeight; ++row)
    {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int column = 0; column < kWidth; ++column)
        {
            // Four samples per pixel smooth the edges of the shapes.
            SRgb sum{0, 0, 0};
            for (int s = 0; s < 4; ++s)
            {
                const float x = (column + 0.25f + 0.5f * (s & 1)) / kWidth;
                const float y = (row + 0.25f + 0.5f * (s >> 1)) / kHeight;
                const SRgb c = Develop(SceneRadiance(x, y), style, x, y);
                sum = {sum.r + c.r / 4, sum.g + c.g / 4, sum.b + c.b / 4};
            }
            auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            line[column] = qRgb(byte(sum.r), byte(sum.g), byte(sum.b));
        }
    }
    return image;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: generate_tmstyle_pictures <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int style = 1; style <= 5; ++style)
    {
        const QString path = folder + QStringLiteral("/TMStyle%1.png").arg(style, 2, 10, QLatin1Char('0'));
        if (!Picture(style).save(path, "PNG"))
        {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
