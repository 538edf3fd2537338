// Small symbols with transparency: shapes given as a colour per point,
// averaged over 4 x 4 samples per pixel so their edges are smooth.
#include "generators/pictures/PicturePainters.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
constexpr float kPi = 3.14159265358979f;

struct SRgba
{
    float r, g, b, a; // colour 0..255, coverage 0..1
};

constexpr SRgba kClear{0, 0, 0, 0};

QImage Supersampled(int width, int height, const std::function<SRgba(float, float)> &shape)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            float r = 0, g = 0, b = 0, a = 0;
            for (int s = 0; s < 16; ++s)
            {
                const SRgba c = shape(x + (0.5f + (float)(s & 3)) / 4.0f, y + (0.5f + (float)(s >> 2)) / 4.0f);
                r += c.r * c.a;
                g += c.g * c.a;
                b += c.b * c.a;
                a += c.a;
            }
            QRgb pixel = 0;
            if (a > 0.0f)
                pixel = qRgba((int)std::lround(r / a), (int)std::lround(g / a), (int)std::lround(b / a),
                              (int)std::lround(a / 16.0f * 255.0f));
            reinterpret_cast<QRgb *>(image.scanLine(y))[x] = pixel;
        }
    return image;
}

// Even-odd test against the ten corners of a five-pointed star, first point
// straight up.
bool InStar(float x, float y, float cx, float cy, float outer, float inner)
{
    float px[10], py[10];
    for (int i = 0; i < 10; ++i)
    {
        const float angle = -kPi / 2.0f + (float)i * kPi / 5.0f;
        const float radius = (i & 1) ? inner : outer;
        px[i] = cx + radius * std::cos(angle);
        py[i] = cy + radius * std::sin(angle);
    }
    bool inside = false;
    for (int i = 0, j = 9; i < 10; j = i++)
        if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
            inside = !inside;
    return inside;
}
} // namespace

QImage FilmStripPicture(int width, int height)
{
    // One frame of film per picture width: a dark base with a row of
    // sprocket holes along both edges; the frame window between them lets
    // the picture through.
    const float hole = height * 0.2f;
    return Supersampled(width, height, [=](float x, float y) -> SRgba {
        const float pitch = width / 8.0f;
        const float hx = std::fmod(x, pitch);
        const bool topRow = y > hole * 0.4f && y < hole * 1.4f;
        const bool bottomRow = y > height - hole * 1.4f && y < height - hole * 0.4f;
        if ((topRow || bottomRow) && hx > pitch * 0.3f && hx < pitch * 0.7f)
            return {235, 235, 225, 0.9f};
        const bool window = y > hole * 1.8f && y < height - hole * 1.8f && std::fmod(x + 2.0f, (float)width) > 4.0f;
        if (window)
            return {30, 24, 18, 0.25f};
        return {22, 18, 14, 0.92f};
    });
}

QImage DialPicture(int size)
{
    const float c = size / 2.0f;
    const float rim = c - 0.5f;
    return Supersampled(size, size, [=](float x, float y) -> SRgba {
        const float dx = x - c, dy = y - c;
        const float r = std::hypot(dx, dy);
        if (r > rim)
            return kClear;
        if (r > rim - 2.0f)
            return {170, 170, 170, 1.0f};
        // Angle from straight up, clockwise positive.
        const float angle = std::atan2(dx, -dy) * 180.0f / kPi;
        if (std::fabs(angle) <= 120.0f)
        {
            // The coloured scale, green (slow frames are left) to red.
            const float t = (angle + 120.0f) / 240.0f;
            if (r > rim - 6.0f && r < rim - 3.0f)
                return {60 + 180 * t, 200 - 150 * t, 50, 1.0f};
            // A tick every 24 degrees.
            const float tick = std::fabs(std::remainder(angle, 24.0f)) * kPi / 180.0f * r;
            if (r > rim - 11.0f && r < rim - 6.0f && tick < 0.7f)
                return {220, 220, 220, 1.0f};
        }
        if (r < 3.0f)
            return {200, 200, 200, 1.0f};
        return {38, 38, 42, 1.0f};
    });
}

QImage StarPicture(int quarters, int size)
{
    const float c = size / 2.0f;
    const float outer = c - 0.5f;
    const float inner = outer * 0.42f;
    // The star's horizontal extent: its two side points.
    const float left = c - outer * std::cos(kPi / 10.0f);
    const float filledTo = left + 2.0f * outer * std::cos(kPi / 10.0f) * (float)quarters / 4.0f;
    return Supersampled(size, size, [=](float x, float y) -> SRgba {
        if (!InStar(x, y, c, c + 0.6f, outer, inner))
            return kClear;
        // An edge of one pixel in a darker shade of the fill.
        const bool edge = !InStar(x, y, c, c + 0.6f, outer - 1.3f, inner - 0.6f);
        const bool filled = x < filledTo;
        if (filled)
            return edge ? SRgba{190, 130, 10, 1.0f} : SRgba{255, 200, 40, 1.0f};
        return edge ? SRgba{90, 90, 90, 1.0f} : SRgba{150, 150, 150, 1.0f};
    });
}
